// A fresh host directory for a test (drive A: of its machine, a place for dumps), removed
// with its contents afterwards, and the host file helpers the tests read and write with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pc98/machine.h"

namespace testsupport {

class TempDir {
public:
    // `leaf` starts the directory's name; a unique tail is added, so that tests running
    // side by side never share one.
    explicit TempDir(const std::string& leaf = "kavro");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The host path of `rel` under the directory.
    std::string path(const std::string& rel) const { return (root / rel).string(); }
    // Writes `bytes` to `rel`, making the directories on the way.
    void put(const std::string& rel, const std::string& bytes) const;
    void put(const std::string& rel, const std::vector<uint8_t>& bytes) const;
    std::string get(const std::string& rel) const;
    std::vector<uint8_t> get_bytes(const std::string& rel) const;
    bool exists(const std::string& rel) const { return std::filesystem::exists(root / rel); }
    void make_dir(const std::string& rel) const { std::filesystem::create_directories(root / rel); }
    // The entries directly in the directory.
    size_t entries() const;

    const std::filesystem::path root;
};

// Whole host files, by host path.
std::string read_host(const std::filesystem::path& p);
std::vector<uint8_t> read_host_bytes(const std::filesystem::path& p);
void write_host(const std::filesystem::path& p, const std::string& bytes);
void write_host(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);

// A machine configuration with the trace on and the console output dropped, to read the
// calls and port writes a piece made.
pc98::MachineConfig traced_config();

// A machine configuration with drive A: (also the current directory) on `root`, the
// console output dropped and the trace as asked.
pc98::MachineConfig drive_config(const std::filesystem::path& root, bool trace = false);

// Collects the console's output into `out` as DOS writes it (the programs' CR LF line ends
// kept, which the UTF-8 console gives the host as LF), shown as UTF-8.
void collect_dos_console(pc98::MachineConfig& cfg, std::string& out);

}  // namespace testsupport
