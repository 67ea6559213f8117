// A machine for the settings tests: drive A: a fresh temporary directory (also the
// current directory), the console collected, the settings image zeroed as at program load.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "customizer/settings_file.h"
#include "customizer/settings_image.h"
#include "pc98/console.h"
#include "pc98/cpu.h"
#include "pc98/crt.h"
#include "pc98/machine.h"
#include "testsupport/temp_drive.h"

namespace settings_test {

using testsupport::read_host_bytes;
using testsupport::write_host;

// Blocks 1-11 of the image, as the file holds them.
inline std::vector<uint8_t> image_blocks() {
    std::vector<uint8_t> bytes;
    const auto* base = reinterpret_cast<const uint8_t*>(&cfg_settings);
    for (const CfgBlock& b : cfg_blocks)
        bytes.insert(bytes.end(), base + b.image_offset, base + b.image_offset + b.size);
    return bytes;
}

struct SettingsFixture : ::testing::Test {
    testsupport::TempDir drive{"settings"};
    std::string dir = drive.root.string();
    std::string out;
    pc98::Machine m{config()};
    pc98::MachineScope scope{m};

    pc98::MachineConfig config() {
        pc98::MachineConfig cfg = testsupport::drive_config(drive.root);
        testsupport::collect_dos_console(cfg, out);
        return cfg;
    }
    // The 16-colour board as the BIOS work area reports it.
    void set_board(bool present) {
        uint8_t caps = pc98::peekb(pc98::FarPtr(0, 0x054C));
        pc98::pokeb(pc98::FarPtr(0, 0x054C), present ? uint8_t(caps | 7) : uint8_t(caps & ~7));
    }
    void SetUp() override {
        set_board(true);
        cfg_set_defaults();
    }
    std::filesystem::path host(const std::string& name) const { return std::filesystem::path(dir) / name; }
    void set_path(const char* name) { std::strcpy(cfg_settings.path, name); }
};

}  // namespace settings_test
