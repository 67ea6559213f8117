// The inside of DosFileSystem, shared by its source files: drives, DOS names parsed
// into components, host resolution, the handle table and the directory listings.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dos_files.h"
#include "host_dir_index.h"

namespace pc98 {

// Shift-JIS helpers for names: scanning is by characters, so a trail byte equal to a
// separator (95h 5Ch) never splits a name.
std::vector<std::string> split_dos_components(const std::string& s);
std::string sjis_upper(const std::string& s);
// The byte index just after the last separator ("\", "/" or a drive's ":"), 0 if none.
size_t dos_name_start(const std::string& s);
// A name or pattern as its 11 bytes of 8 name and 3 extension characters, blank-padded;
// in a pattern "*" fills the rest of its part with "?", which matches any byte.
std::string dos_fcb_form(const std::string& s);
bool fcb_match(const std::string& pattern, const std::string& name);
// The host path of the entry `name` of the host directory `dir`.
std::string join_host(const std::string& dir, const std::string& name);
// One component in its 8.3 form, the form DOS cuts every name to before it looks it up
// or stores it: the name part cut to 8 bytes and the extension to 3 (a double-byte
// character is never split), a trailing dot dropped. Nothing when DOS refuses it: a
// wildcard or another character DOS does not allow, a second dot, an empty name part.
std::optional<std::string> dos_stored_name(const std::string& part);

// The DOS attributes of a host entry: directory, or archive plus read-only when the owner
// may not write it.
uint8_t dos_attributes(const struct stat& st);

// A DOS name resolved to its drive and its components from the root.
struct DosPath {
    int drive = 0;
    std::vector<std::string> parts;  // Shift-JIS, ".", ".." and empty parts resolved
};

// Where a resolved name lies on the host.
struct HostName {
    std::string path;  // UTF-8
    bool exists = false;
    bool is_dir = false;
};

// One entry of a directory listing as find first/next deliver it.
struct DirEntry {
    std::string name;  // 8.3 Shift-JIS, upper case
    uint8_t attrib = 0;
    uint16_t time = 0, date = 0;
    uint32_t size = 0;
};

struct HandleSlot {
    enum class Kind { Free, Device, File };
    Kind kind = Kind::Free;
    int fd = -1;         // File: the host descriptor
    uint8_t access = 2;  // 0 read, 1 write, 2 both
};

struct DosFileSystem::Impl {
    explicit Impl(Machine& m) : m(m) {}
    ~Impl();

    Machine& m;
    std::array<std::string, 26> roots;  // host directories; empty: an invalid drive
    std::array<std::vector<std::string>, 26> cwd;  // upper-case components
    std::array<HandleSlot, kMaxHandles> handles;
    DiskFaults faults;
    uint64_t bytes_written = 0;  // toward faults.fill_after

    // The host's read and write with the faults applied.
    ssize_t host_read(int fd, char* buf, size_t n);
    ssize_t host_write(int fd, const char* buf, size_t n);

    // Directories that searches ran in, the find data holds the index: the host path,
    // and whether it is a drive's root as the program named it (one host directory can
    // be the root of one drive and a subdirectory on another).
    struct SearchDir {
        std::string host;
        bool is_root;
        bool operator==(const SearchDir&) const = default;
    };
    std::vector<SearchDir> search_dirs;
    // The readings of the directories name lookups and searches looked in.
    mutable HostDirIndex names;
    // The reading the last search listed, held while searches go on in it.
    int listed_dir = -1;
    HostDirIndex::Reading listed;
    int listed_fd = -1;  // that directory, open to ask about its entries
    uint16_t search_end = 0xFFFF;  // the position at which every search ends

    bool valid_drive(int d) const { return d >= 0 && d < 26 && !roots[d].empty(); }
    void init_drives(const MachineConfig& c);

    // Parses a DOS name against the current drive and directory: 0 or 0Fh.
    uint16_t parse(const std::string& name, int current_drive, DosPath& out) const;
    // Cuts every component to its 8.3 form (dos_stored_name): 0, 2 (DOS refuses the
    // last, a wildcard for one, so no directory is read for it) or 3 (one before it).
    static uint16_t cut(DosPath& p);
    // Finds the host entry that answers to each component of a cut name: 0, 2 (the last
    // is not valid) or 3.
    uint16_t resolve(const DosPath& p, HostName& out) const;
    uint16_t resolve_name(const std::string& name, int current_drive, HostName& out) const;
    // The same for a name to be created: 0, 3 (also for a name DOS refuses) or 0Fh.
    uint16_t resolve_created(const std::string& name, int current_drive, DosPath& p,
                             HostName& out) const;
    // The two names of a rename or a replacement, the first an existing entry, the second
    // on the same drive (the entry that answers to it, or a new one of its 8.3 form): 0,
    // 2, 3 or 11h.
    uint16_t resolve_move(const std::string& from, const std::string& to, int current_drive,
                          HostName& hf, HostName& ht) const;
    // Renames hf's host file to ht's, keeping the name index current; whether it moved.
    bool move_host(const HostName& hf, const HostName& ht) const;
    // Puts hf's file in ht's place in one step, the data on the disk first: 0 or 5 (a
    // directory, or a read-only file in the place).
    uint16_t put_in_place(const HostName& hf, const HostName& ht) const;

    // The temporary files of saves under way: the host path and the target, resolved
    // from the root with every component in its 8.3 form.
    struct TempFile {
        std::string host;
        DosPath target;
    };
    std::map<int, TempFile> temps;
    int next_temp = 0;       // the key of the next temporary file
    unsigned temp_names = 0;  // host names tried for temporary files so far

    int search_dir_id(const SearchDir& dir);
    // The reading a search of that directory lists: the one held while `fresh` is false
    // and it is of that directory, else the index's.
    const HostDirTable* listing(int dir_id, bool fresh);
    // Fills an entry from the host (the listed directory's `host` entry, "" for the
    // directory itself): false when it is gone or neither a file nor a directory.
    bool stat_entry(const char* host, DirEntry& e) const;

    HandleSlot* slot(uint16_t handle);
    int free_handle() const;
    // Opens the host file of a resolved name (open(2) flags) into the lowest free handle.
    uint16_t open_host(const HostName& h, int flags, uint8_t access, uint16_t& handle);
};

}  // namespace pc98
