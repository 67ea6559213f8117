// MS-DOS files, names and directories over host directories: drives, the current
// directory, DOS names cut to 8.3 and resolved to the host entries that answer to them
// (case-insensitive, Shift-JIS names shown as UTF-8 on the host), handles, directory
// searches with 8.3 names and wildcards, free space, full paths. The INT 21h functions
// and the C library's streams both use it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dos.h"
#include "machine.h"

namespace pc98 {

#pragma pack(push, 1)
// The MS-DOS find data in the disk transfer area (43 bytes).
struct FindData {
    uint8_t reserved[21];  // the search's own state
    uint8_t attrib;
    uint16_t time;
    uint16_t date;
    uint32_t size;
    char name[13];  // 8.3 name, upper case, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(FindData) == 43);

inline constexpr uint8_t kAttrReadOnly = 0x01;
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;

inline constexpr int kMaxHandles = 20;  // handles 0-4 are the standard devices

struct DiskFree {
    uint16_t sectors_per_cluster;
    uint16_t free_clusters;
    uint16_t bytes_per_sector;
    uint16_t total_clusters;
};

// Is the host file at `host_path` read-only for DOS (attribute 01h): a file without its
// owner's write permission. DOS refuses to delete it, open it for writing, create over it
// or rename onto it, whoever runs the program: the permission bits are read here rather
// than asked of the host, which lets its superuser write anything.
bool host_file_read_only(const std::string& host_path);

class DosFileSystem {
public:
    explicit DosFileSystem(Machine& m);
    ~DosFileSystem();

    // Drives are numbered 0 = A:. The current directory is kept without drive and without
    // leading backslash ("HOME\U\WORK"; "" at the root).
    int current_drive() const { return drive_; }
    uint16_t set_current_drive(int drive);
    uint16_t current_dir(int drive, std::string& out) const;
    uint16_t change_dir(const std::string& dos_path);

    // The full DOS form "A:\DIR\NAME" of a name (".", ".." and both separators resolved,
    // never above the root); an error for an invalid drive or a result over `max` bytes.
    uint16_t full_path(const std::string& dos_name, std::string& out, size_t max = 256) const;
    // The host path of a DOS name: every component cut to its 8.3 form, then the host
    // entry that answers to it (the exact name, else the entry whose alias it is: one
    // that is its alias but for ASCII case, else the first in byte order), the rest in
    // the 8.3 form as given, converted to UTF-8.
    uint16_t host_path(const std::string& dos_name, std::string& out) const;
    // The alias of a host entry: the DOS (Shift-JIS, 8.3 upper-case) name it answers to
    // and is listed under, if it has one.
    static std::optional<std::string> listed_name(const std::string& host_name);

    // Handles. Every name is cut to its 8.3 form as DOS stores it: its name part cut to
    // 8 bytes and its extension to 3, a trailing dot dropped. A name DOS refuses
    // (wildcards, characters DOS does not allow, a second dot) is not looked up: error 2
    // (3 to create or rename to it). A created or renamed-to name that a host entry
    // answers to is that entry; a new one gets the 8.3 form in the case given.
    uint16_t create(const std::string& dos_name, uint16_t attrib, uint16_t& handle);
    uint16_t open(const std::string& dos_name, uint8_t mode, uint16_t& handle);
    uint16_t close(uint16_t handle);
    uint16_t read(uint16_t handle, void* buf, uint16_t n, uint16_t& done);
    uint16_t write(uint16_t handle, const void* buf, uint16_t n, uint16_t& done);
    // Replaces the disk's faults (first those of the configuration); the count of bytes
    // written toward a full disk starts again.
    void set_disk_faults(const DiskFaults& faults);
    uint16_t seek(uint16_t handle, uint8_t whence, int32_t offset, uint32_t& pos);
    uint16_t remove(const std::string& dos_name);
    uint16_t rename(const std::string& from, const std::string& to);
    // The C library's replacement (no INT 21h function has it): puts the file `from` in
    // the place of the name `to` in one step on the host, whether a file of that name
    // exists or not; a directory or a read-only file of that name is refused (5).
    uint16_t replace(const std::string& from, const std::string& to);
    // The C library's temporary file of a save of `target` (no INT 21h function has it):
    // created new, never over an existing file, in the host directory the name lies in,
    // under a host name that begins with a dot (so no DOS name reaches it and no listing
    // shows it), and opened into a handle for reading and writing; `temp` names it to
    // end_temp. Errors as create gives them. A temporary file that is never ended is
    // removed when the machine ends.
    uint16_t create_temp(const std::string& target, uint16_t& handle, int& temp);
    // Ends a temporary file whose handle is closed: with `put_in_place` it takes the place
    // of its target as replace puts a file (5 when that is refused, the temporary file
    // then removed); without, it is removed.
    uint16_t end_temp(int temp, bool put_in_place);
    uint16_t get_attributes(const std::string& dos_name, uint16_t& attrib);
    // Only the read-only bit has an effect (the host's write permission).
    uint16_t set_attributes(const std::string& dos_name, uint16_t attrib);

    // Directory searches; the state of a search lives in the find data's reserved bytes.
    uint16_t find_first(const std::string& pattern, uint16_t attrib, FindData& out);
    uint16_t find_next(FindData& data);

    // Free space of a drive (0 = current, 1 = A:), clamped to what the numbers hold.
    uint16_t disk_free(int drive, DiskFree& out) const;

    // Does an 8.3 name match a DOS pattern ("*" fills the rest of its part with "?")?
    static bool wildcard_match(const std::string& pattern, const std::string& name);

private:
    void install();
    struct Impl;
    Machine& m_;
    int drive_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc98
