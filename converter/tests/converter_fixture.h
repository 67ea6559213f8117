// A machine whose drive A: is a fresh host directory, on which the converter runs as a
// program with arguments or typed input; the console output is collected as UTF-8.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "converter/cnv_main.h"
#include "old_data_set.h"
#include "pc98/machine.h"
#include "pc98/runner.h"
#include "testsupport/temp_drive.h"

namespace cnv_test {

class ConverterTest : public ::testing::Test {
protected:
    std::string path(const std::string& rel) const { return dir_.path(rel); }
    void put(const std::string& rel, const std::string& bytes) const { dir_.put(rel, bytes); }
    std::string get(const std::string& rel) const { return dir_.get(rel); }
    bool exists(const std::string& rel) const { return dir_.exists(rel); }
    size_t entries() const { return dir_.entries(); }

    void put_set(const std::string& base, const OldSet& s) const {
        put(base + ".KVE", s.header.bytes());
        put(base + ".KVT", s.cells);
        put(base + ".KVG", s.objects);
    }

    // Runs the program (main: the converter unless given) and returns its exit status.
    int run(std::vector<std::string> args, std::string typed = {},
            int (*main)(int, char**) = cnv_main) {
        out.clear();
        input_ = std::move(typed);
        pc98::MachineConfig cfg = testsupport::drive_config(dir_.root);
        cfg.console_out = [this](std::string_view s) { out += s; };
        cfg.console_in = [this](char* buf, size_t n) {
            size_t k = std::min(n, input_.size());
            input_.copy(buf, k);
            input_.erase(0, k);
            return k;
        };
        pc98::Machine m(cfg);
        pc98::RunSettings settings;
        settings.args = std::move(args);
        return pc98::run_in_machine(m, pc98::ProgramSpec{"CONVERT", main}, settings);
    }

    // Converts the set as DATA to OUT and takes the result apart.
    Kvr convert(const OldSet& s) {
        put_set("DATA", s);
        int status = run({"DATA", "OUT"});
        EXPECT_EQ(status, 0) << out;
        return parse_kvr(get("OUT.KVR"));
    }

    std::string out;

private:
    testsupport::TempDir dir_{"convert"};
    std::string input_;
};

}  // namespace cnv_test
