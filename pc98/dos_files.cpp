// The file system's drives and current directories, and its INT 21h functions.
#include "dos_files.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "dos_files_impl.h"
#include "host_text.h"

namespace pc98 {

namespace {

constexpr size_t kMaxCurrentDir = 63;  // the 64-byte buffer of AH=47h with its NUL
constexpr size_t kMaxNameArg = 1024;   // how far a name argument is read

// The canonical form of a host directory, or "" when it is none.
std::string host_directory(const std::string& path) {
    char buf[PATH_MAX];
    struct stat st;
    if (path.empty() || !::realpath(path.c_str(), buf) || ::stat(buf, &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return {};
    return buf;
}

// The components of `path` below `root` as their aliases; false when `path` is not under
// `root` or has a component without an alias.
bool dos_components_below(const std::string& root, const std::string& path,
                          std::vector<std::string>& out) {
    std::string rest;
    if (root == "/") {
        rest = path.substr(1);
    } else if (path == root) {
        rest = {};
    } else if (path.compare(0, root.size() + 1, root + "/") == 0) {
        rest = path.substr(root.size() + 1);
    } else {
        return false;
    }
    out.clear();
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        auto alias = DosFileSystem::listed_name(rest.substr(start, end - start));
        if (!alias) return false;
        out.push_back(std::move(*alias));
        start = end + 1;
    }
    return true;
}

std::string join_dos(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "\\" : "") + parts[i];
    return s;
}

}  // namespace

uint8_t dos_attributes(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return kAttrDirectory;
    return (st.st_mode & S_IWUSR) ? kAttrArchive : kAttrArchive | kAttrReadOnly;
}

bool host_file_read_only(const std::string& host_path) {
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && (dos_attributes(st) & kAttrReadOnly);
}

void DosFileSystem::Impl::init_drives(const MachineConfig& c) {
    for (size_t d = 0; d < roots.size(); ++d) roots[d] = host_directory(c.drive_roots[d]);
    std::string here = host_directory(c.host_cwd);
    std::vector<std::string> parts;
    HostName h;
    // A directory on the way whose alias another entry answers to cannot be named: the
    // program starts at the root then, as when the directory is not on the drive.
    if (valid_drive(0) && dos_components_below(roots[0], here, parts) &&
        resolve(DosPath{0, parts}, h) == kDosOk && h.exists && h.path == here)
        cwd[0] = parts;
    handles.fill(HandleSlot{HandleSlot::Kind::Device, -1, 2});
    for (size_t i = 5; i < handles.size(); ++i) handles[i] = HandleSlot{};
}

DosFileSystem::DosFileSystem(Machine& m) : m_(m), impl_(std::make_unique<Impl>(m)) {
    impl_->init_drives(m.config());
    impl_->faults = m.config().disk_faults;
    impl_->search_end = m.config().search_end;
    // The default disk transfer area gets a place of its own, so that a search before
    // any AH=1Ah cannot overwrite the program's static data.
    m.dos().set_dta(m.reserve_static("dos-default-dta", sizeof(FindData)));
    install();
}

DosFileSystem::~DosFileSystem() = default;

uint16_t DosFileSystem::set_current_drive(int drive) {
    if (!impl_->valid_drive(drive)) return kDosInvalidDrive;
    drive_ = drive;
    return kDosOk;
}

uint16_t DosFileSystem::current_dir(int drive, std::string& out) const {
    if (!impl_->valid_drive(drive)) return kDosInvalidDrive;
    out = join_dos(impl_->cwd[size_t(drive)]);
    return kDosOk;
}

uint16_t DosFileSystem::change_dir(const std::string& dos_path) {
    DosPath p;
    if (uint16_t err = impl_->parse(dos_path, drive_, p)) return err;
    HostName h;
    if (Impl::cut(p) != kDosOk || impl_->resolve(p, h) != kDosOk || !h.exists || !h.is_dir)
        return kDosPathNotFound;
    for (std::string& part : p.parts) part = sjis_upper(part);
    if (join_dos(p.parts).size() > kMaxCurrentDir) return kDosPathNotFound;
    impl_->cwd[size_t(p.drive)] = std::move(p.parts);
    return kDosOk;
}

void DosFileSystem::install() {
    Dos& dos = m_.dos();
    Memory& mem = m_.mem;
    auto name_at = [&mem](uint16_t seg, uint16_t off) {
        return mem.read_string(FarPtr(seg, off), kMaxNameArg);
    };

    // Drives and the disk transfer area.
    dos.register_function(0x0E, [this](Regs& r, SRegs&) {
        set_current_drive(r.h.dl);  // an invalid drive leaves the current one
        r.h.al = 26;
    });
    dos.register_function(0x19, [this](Regs& r, SRegs&) { r.h.al = uint8_t(drive_); });
    dos.register_function(0x1A, [this](Regs& r, SRegs& s) { m_.dos().set_dta(FarPtr(s.ds, r.x.dx)); });
    dos.register_function(0x2F, [this](Regs& r, SRegs& s) {
        s.es = m_.dos().dta().seg;
        r.x.bx = m_.dos().dta().off;
    });
    dos.register_function(0x36, [this](Regs& r, SRegs&) {
        DiskFree f{};
        if (disk_free(r.h.dl, f) != kDosOk) {
            r.x.ax = 0xFFFF;
            return;
        }
        r.x.ax = f.sectors_per_cluster;
        r.x.bx = f.free_clusters;
        r.x.cx = f.bytes_per_sector;
        r.x.dx = f.total_clusters;
    });

    // Directories.
    dos.register_function(0x3B, [this, name_at](Regs& r, SRegs& s) {
        dos_result(r, change_dir(name_at(s.ds, r.x.dx)));
    });
    dos.register_function(0x47, [this, &mem](Regs& r, SRegs& s) {
        std::string dir;
        uint16_t err = current_dir(r.h.dl == 0 ? drive_ : r.h.dl - 1, dir);
        if (!err && dir.size() > kMaxCurrentDir) err = kDosPathNotFound;
        if (!err) mem.write_string(FarPtr(s.ds, r.x.si), dir);
        dos_result(r, err);
    });

    // Handles.
    auto with_handle = [](Regs& r, uint16_t err, uint16_t handle) {
        if (!err) r.x.ax = handle;
        dos_result(r, err);
    };
    dos.register_function(0x3C, [this, name_at, with_handle](Regs& r, SRegs& s) {
        uint16_t h = 0;
        uint16_t err = create(name_at(s.ds, r.x.dx), r.x.cx, h);
        with_handle(r, err, h);
    });
    dos.register_function(0x3D, [this, name_at, with_handle](Regs& r, SRegs& s) {
        uint16_t h = 0;
        uint16_t err = open(name_at(s.ds, r.x.dx), r.h.al, h);
        with_handle(r, err, h);
    });
    dos.register_function(0x3E, [this](Regs& r, SRegs&) { dos_result(r, close(r.x.bx)); });
    dos.register_function(0x3F, [this, &mem, with_handle](Regs& r, SRegs& s) {
        std::vector<uint8_t> buf(r.x.cx);
        uint16_t done = 0;
        uint16_t err = read(r.x.bx, buf.data(), r.x.cx, done);
        mem.write(FarPtr(s.ds, r.x.dx), buf.data(), done);
        with_handle(r, err, done);
    });
    dos.register_function(0x40, [this, &mem, with_handle](Regs& r, SRegs& s) {
        std::vector<uint8_t> buf(r.x.cx);
        mem.read(FarPtr(s.ds, r.x.dx), buf.data(), buf.size());
        uint16_t done = 0;
        uint16_t err = write(r.x.bx, buf.data(), r.x.cx, done);
        with_handle(r, err, done);
    });
    dos.register_function(0x42, [this](Regs& r, SRegs&) {
        uint32_t pos = 0;
        uint16_t err = seek(r.x.bx, r.h.al, int32_t(uint32_t(r.x.cx) << 16 | r.x.dx), pos);
        if (!err) {
            r.x.ax = uint16_t(pos);
            r.x.dx = uint16_t(pos >> 16);
        }
        dos_result(r, err);
    });

    // Names.
    dos.register_function(0x41, [this, name_at](Regs& r, SRegs& s) {
        dos_result(r, remove(name_at(s.ds, r.x.dx)));
    });
    dos.register_function(0x43, [this, name_at](Regs& r, SRegs& s) {
        std::string name = name_at(s.ds, r.x.dx);
        uint16_t attrib = 0;
        if (r.h.al == 0) {
            uint16_t err = get_attributes(name, attrib);
            if (!err) r.x.cx = attrib;
            dos_result(r, err);
        } else {
            dos_result(r, r.h.al == 1 ? set_attributes(name, r.x.cx)
                                        : uint16_t(kDosInvalidFunction));
        }
    });
    dos.register_function(0x56, [this, name_at](Regs& r, SRegs& s) {
        dos_result(r, rename(name_at(s.ds, r.x.dx), name_at(s.es, r.x.di)));
    });

    // Searches into the disk transfer area.
    dos.register_function(0x4E, [this, &mem, name_at](Regs& r, SRegs& s) {
        FindData found{};
        uint16_t err = find_first(name_at(s.ds, r.x.dx), r.x.cx, found);
        if (!err || err == kDosNoMoreFiles) mem.write(m_.dos().dta(), &found, sizeof found);
        if (!err) r.x.ax = 0;
        dos_result(r, err);
    });
    dos.register_function(0x4F, [this, &mem](Regs& r, SRegs&) {
        FindData data;
        mem.read(m_.dos().dta(), &data, sizeof data);
        uint16_t err = find_next(data);
        mem.write(m_.dos().dta(), &data, sizeof data);
        if (!err) r.x.ax = 0;
        dos_result(r, err);
    });
}

}  // namespace pc98
