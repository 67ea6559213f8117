#include "testsupport/temp_drive.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "pc98/host_text.h"

namespace testsupport {
namespace {

std::filesystem::path make_temp_dir(const std::string& leaf) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (leaf + ".XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

}  // namespace

TempDir::TempDir(const std::string& leaf) : root(make_temp_dir(leaf)) {}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void TempDir::put(const std::string& rel, const std::string& bytes) const {
    std::filesystem::create_directories((root / rel).parent_path());
    write_host(root / rel, bytes);
}

void TempDir::put(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    put(rel, std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> read_host_bytes(const std::filesystem::path& p) {
    const std::string bytes = read_host(p);
    return {bytes.begin(), bytes.end()};
}

void write_host(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    write_host(p, std::string(bytes.begin(), bytes.end()));
}

std::string TempDir::get(const std::string& rel) const { return read_host(root / rel); }

std::vector<uint8_t> TempDir::get_bytes(const std::string& rel) const {
    return read_host_bytes(root / rel);
}

size_t TempDir::entries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root)) ++n;
    return n;
}

std::string read_host(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_host(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

pc98::MachineConfig traced_config() {
    pc98::MachineConfig cfg;
    cfg.trace = true;
    cfg.console_out = [](std::string_view) {};
    return cfg;
}

pc98::MachineConfig drive_config(const std::filesystem::path& root, bool trace) {
    pc98::MachineConfig cfg = traced_config();
    cfg.drive_roots[0] = root.string();
    cfg.host_cwd = root.string();
    cfg.trace = trace;
    return cfg;
}

void collect_dos_console(pc98::MachineConfig& cfg, std::string& out) {
    cfg.console = pc98::ConsoleMode::Sjis;
    cfg.console_out = [&out](std::string_view s) {
        out += pc98::sjis_to_utf8(s).value_or(std::string(s));
    };
}

}  // namespace testsupport
