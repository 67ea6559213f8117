// The machine's DOS name resolver, on a name of any bytes (Shift-JIS as programs give
// them). A full path is in DOS's form (drive, root backslash, no "." or ".." left, no
// empty component) and resolves to itself; a host path never leaves its drive's
// directory; a file created under the name is inside the drive, opens by the same name,
// and is listed in its directory under a name that opens it too.
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/rig.h"
#include "pc98/dos_files.h"
#include "pc98/host_text.h"

namespace {

namespace fs = std::filesystem;

void make_seeds() {
    fuzz::put_texts({
        {"PLAIN.NAM", "A:\\WORK\\FILE.TXT"},
        {"DOTS.NAM", "..\\..\\.\\SUB/./NAME.EXT"},
        {"LONG.NAM", "abcdefghij.text"},
        {"SJIS.NAM", "\x95\x5c\\\x93\xfa\x96\x7b.TXT"},  // 表\日本.TXT
    });
}

const std::string kData = "DATA";

std::string drive_a() { return fuzz::drive_root() + "/A"; }

// The components of a full path after its "X:\", read by Shift-JIS character: a trail
// byte 5Ch is no separator.
std::vector<std::string> components(const std::string& full) {
    if (full.size() <= 3) return {};
    std::vector<std::string> parts{""};
    for (size_t i = 3; i < full.size(); ++i) {
        if (full[i] == '\\') {
            parts.emplace_back();
            continue;
        }
        parts.back() += full[i];
        if (pc98::sjis_is_lead(uint8_t(full[i])) && i + 1 < full.size()) parts.back() += full[++i];
    }
    return parts;
}

void require_dos_form(const std::string& full, const std::string& name) {
    fuzz::require(full.size() >= 3 && full[0] >= 'A' && full[0] <= 'Z' && full[1] == ':' && full[2] == '\\',
                  "the full path of '" + name + "' starts with its drive and root");
    for (const std::string& part : components(full))
        fuzz::require(!part.empty() && part != "." && part != "..",
                      "the full path '" + full + "' holds an empty, '.' or '..' component");
}

bool inside_drive(const std::string& host) {
    const std::string root = fs::path(drive_a()).lexically_normal().string();
    const std::string path = fs::path(host).lexically_normal().string();
    return path == root || path.rfind(root + "/", 0) == 0;
}

// The file created under `name` reads kData.
bool opens_with_data(pc98::DosFileSystem& files, const std::string& name) {
    uint16_t handle = 0, done = 0;
    if (files.open(name, 0, handle) != 0) return false;
    char buf[8] = {};
    files.read(handle, buf, sizeof buf, done);
    files.close(handle);
    return std::string(buf, done) == kData;
}

void check_created(pc98::DosFileSystem& files, const std::string& name, const std::string& full) {
    uint16_t handle = 0, done = 0;
    if (files.create(name, 0, handle) != 0) return;
    files.write(handle, kData.data(), uint16_t(kData.size()), done);
    files.close(handle);
    fuzz::require(opens_with_data(files, name), "the file created as '" + name + "' opens by that name");
    std::string dir = full.substr(0, 3);
    const std::vector<std::string> parts = components(full);
    for (size_t i = 0; i + 1 < parts.size(); ++i) dir += parts[i] + "\\";
    pc98::FindData found{};
    bool listed = false;
    for (uint16_t e = files.find_first(dir + "*.*", 0, found); e == 0 && !listed; e = files.find_next(found))
        listed = opens_with_data(files, dir + found.name);
    fuzz::require(listed, "the file created as '" + name + "' is listed under a name that opens it");
}

void check(const uint8_t* data, size_t size) {
    fs::create_directories(drive_a() + "/WORK/SUB");
    pc98::MachineConfig cfg = fuzz::drive_config();
    cfg.drive_roots[0] = drive_a();
    cfg.host_cwd = drive_a() + "/WORK";
    pc98::Machine m(cfg);
    pc98::DosFileSystem& files = m.files();
    const std::string name(reinterpret_cast<const char*>(data), size);

    std::string full, again, host;
    if (files.full_path(name, full) == 0) {
        require_dos_form(full, name);
        fuzz::require(files.full_path(full, again) == 0 && again == full, "the full path '" + full + "' resolves to itself");
    }
    if (files.host_path(name, host) == 0)
        fuzz::require(inside_drive(host), "'" + name + "' resolves to '" + host + "' outside its drive");
    if (!full.empty()) check_created(files, name, full);
    fuzz::require(fuzz::drive_entries() == std::vector<std::string>{"A"}, "a file was made outside the drive");
}

}  // namespace

const fuzz::Target fuzz::target = {nullptr, make_seeds, check};
