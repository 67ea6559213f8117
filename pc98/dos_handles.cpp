// DOS file handles over host descriptors; handles 0-4 are the standard devices.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "console.h"
#include "dos_files_impl.h"
#include "host_text.h"

namespace pc98 {

namespace {

constexpr uint16_t kDosNotSameDevice = 0x11;

enum StdHandle : uint16_t { kStdin = 0, kStdout = 1, kStderr = 2 };

uint16_t open_error() {
    return errno == ENOENT ? kDosFileNotFound : errno == EMFILE ? kDosTooManyHandles
                                                                : kDosAccessDenied;
}

void write_stderr(const char* buf, size_t n, ConsoleMode mode) {
    std::string_view bytes(buf, n);
    std::optional<std::string> text;
    if (mode == ConsoleMode::Utf8) text = sjis_to_utf8(bytes);
    std::string_view out = text ? std::string_view(*text) : bytes;
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

// Writes what the host holds of a file (or directory) to its disk.
bool sync_host_file(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

ssize_t DosFileSystem::Impl::host_read(int fd, char* buf, size_t n) {
    if (faults.read_fail_at != DiskFaults::kNever) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= 0 && uint64_t(at) >= faults.read_fail_at) {
            errno = EIO;
            return -1;
        }
        if (at >= 0) n = size_t(std::min<uint64_t>(n, faults.read_fail_at - uint64_t(at)));
    }
    return ::read(fd, buf, n);
}

ssize_t DosFileSystem::Impl::host_write(int fd, const char* buf, size_t n) {
    if (faults.fill_after != DiskFaults::kNever) {
        n = size_t(std::min<uint64_t>(n, faults.fill_after - std::min(bytes_written, faults.fill_after)));
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
    }
    const ssize_t put = ::write(fd, buf, n);
    if (put > 0) bytes_written += uint64_t(put);
    return put;
}

void DosFileSystem::set_disk_faults(const DiskFaults& faults) {
    impl_->faults = faults;
    impl_->bytes_written = 0;
}

DosFileSystem::Impl::~Impl() {
    for (HandleSlot& h : handles)
        if (h.kind == HandleSlot::Kind::File) ::close(h.fd);
    if (listed_fd >= 0) ::close(listed_fd);
    for (const auto& [key, temp] : temps) ::unlink(temp.host.c_str());  // saves never ended
}

HandleSlot* DosFileSystem::Impl::slot(uint16_t handle) {
    if (handle >= kMaxHandles || handles[handle].kind == HandleSlot::Kind::Free) return nullptr;
    return &handles[handle];
}

int DosFileSystem::Impl::free_handle() const {
    for (int i = 0; i < kMaxHandles; ++i)
        if (handles[size_t(i)].kind == HandleSlot::Kind::Free) return i;
    return -1;
}

uint16_t DosFileSystem::Impl::open_host(const HostName& h, int flags, uint8_t access,
                                        uint16_t& handle) {
    int free = free_handle();
    if (free < 0) return kDosTooManyHandles;
    int fd = ::open(h.path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return open_error();
    handles[size_t(free)] = HandleSlot{HandleSlot::Kind::File, fd, access};
    handle = uint16_t(free);
    return kDosOk;
}

uint16_t DosFileSystem::create(const std::string& dos_name, uint16_t /*attrib*/,
                               uint16_t& handle) {
    DosPath p;
    HostName h;
    if (uint16_t err = impl_->resolve_created(dos_name, drive_, p, h)) return err;
    if (h.is_dir || (h.exists && host_file_read_only(h.path))) return kDosAccessDenied;
    if (h.exists) return impl_->open_host(h, O_RDWR | O_TRUNC, 2, handle);
    uint16_t err = kDosOk;
    impl_->names.change(h.path, HostDirIndex::Change::Adds, [&] {
        err = impl_->open_host(h, O_RDWR | O_CREAT | O_TRUNC, 2, handle);
        return err == kDosOk;
    });
    return err;
}

uint16_t DosFileSystem::open(const std::string& dos_name, uint8_t mode, uint16_t& handle) {
    uint8_t access = mode & 7;
    if (access > 2) return kDosInvalidAccess;
    HostName h;
    if (uint16_t err = impl_->resolve_name(dos_name, drive_, h)) return err;
    if (!h.exists) return kDosFileNotFound;
    if (h.is_dir || (access != 0 && host_file_read_only(h.path))) return kDosAccessDenied;
    static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    return impl_->open_host(h, kFlags[access], access, handle);
}

uint16_t DosFileSystem::close(uint16_t handle) {
    HandleSlot* h = impl_->slot(handle);
    if (!h) return kDosInvalidHandle;
    if (h->kind == HandleSlot::Kind::File) ::close(h->fd);
    *h = HandleSlot{};
    return kDosOk;
}

uint16_t DosFileSystem::read(uint16_t handle, void* buf, uint16_t n, uint16_t& done) {
    done = 0;
    HandleSlot* h = impl_->slot(handle);
    if (!h) return kDosInvalidHandle;
    if (h->access == 1) return kDosAccessDenied;
    if (h->kind == HandleSlot::Kind::Device) {
        if (handle == kStdin) done = uint16_t(m_.console().read_stdin(static_cast<char*>(buf), n));
        return kDosOk;
    }
    auto* out = static_cast<char*>(buf);
    while (done < n) {
        ssize_t got = impl_->host_read(h->fd, out + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return kDosAccessDenied;
        if (got == 0) break;
        done = uint16_t(done + got);
    }
    return kDosOk;
}

uint16_t DosFileSystem::write(uint16_t handle, const void* buf, uint16_t n, uint16_t& done) {
    done = 0;
    HandleSlot* h = impl_->slot(handle);
    if (!h) return kDosInvalidHandle;
    if (h->access == 0) return kDosAccessDenied;
    const auto* in = static_cast<const char*>(buf);
    if (h->kind == HandleSlot::Kind::Device) {
        if (handle == kStdin || handle == kStdout) m_.console().write(std::string_view(in, n));
        if (handle == kStderr) write_stderr(in, n, m_.config().console);
        done = n;
        return kDosOk;
    }
    if (n == 0) {  // a write of nothing cuts the file at the current position
        off_t at = ::lseek(h->fd, 0, SEEK_CUR);
        return at >= 0 && ::ftruncate(h->fd, at) == 0 ? kDosOk : kDosAccessDenied;
    }
    while (done < n) {
        ssize_t put = impl_->host_write(h->fd, in + done, n - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;  // a full disk: DOS reports the shorter count
        done = uint16_t(done + put);
    }
    return kDosOk;
}

uint16_t DosFileSystem::seek(uint16_t handle, uint8_t whence, int32_t offset, uint32_t& pos) {
    pos = 0;
    HandleSlot* h = impl_->slot(handle);
    if (!h) return kDosInvalidHandle;
    if (whence > 2) return kDosInvalidFunction;
    if (h->kind == HandleSlot::Kind::Device) return kDosOk;
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    off_t at = ::lseek(h->fd, offset, kWhence[whence]);
    if (at < 0 || at > off_t(UINT32_MAX)) return kDosInvalidFunction;
    pos = uint32_t(at);
    return kDosOk;
}

uint16_t DosFileSystem::remove(const std::string& dos_name) {
    HostName h;
    if (uint16_t err = impl_->resolve_name(dos_name, drive_, h)) return err;
    if (!h.exists) return kDosFileNotFound;
    if (h.is_dir || host_file_read_only(h.path)) return kDosAccessDenied;
    bool removed = impl_->names.change(h.path, HostDirIndex::Change::Removes,
                                       [&] { return ::unlink(h.path.c_str()) == 0; });
    return removed ? kDosOk : kDosAccessDenied;
}

uint16_t DosFileSystem::Impl::resolve_move(const std::string& from, const std::string& to,
                                           int current_drive, HostName& hf, HostName& ht) const {
    DosPath pf, pt;
    if (uint16_t err = parse(from, current_drive, pf)) return err;
    if (uint16_t err = parse(to, current_drive, pt)) return err;
    if (uint16_t err = cut(pf)) return err;
    if (cut(pt) != kDosOk) return kDosPathNotFound;
    if (pf.drive != pt.drive) return kDosNotSameDevice;
    if (uint16_t err = resolve(pf, hf)) return err;
    if (!hf.exists) return kDosFileNotFound;
    if (resolve(pt, ht) != kDosOk) return kDosPathNotFound;
    return kDosOk;
}

// The host rename, told to the name index: the source's name leaves its directory and
// the target's name is in its own (already there when a file is replaced).
bool DosFileSystem::Impl::move_host(const HostName& hf, const HostName& ht) const {
    using Change = HostDirIndex::Change;
    return names.change(hf.path, Change::Removes, [&] {
        return names.change(ht.path, Change::Adds,
                            [&] { return ::rename(hf.path.c_str(), ht.path.c_str()) == 0; });
    });
}

uint16_t DosFileSystem::rename(const std::string& from, const std::string& to) {
    HostName hf, ht;
    if (uint16_t err = impl_->resolve_move(from, to, drive_, hf, ht)) return err;
    if (ht.exists) return kDosAccessDenied;
    return impl_->move_host(hf, ht) ? kDosOk : kDosAccessDenied;
}

uint16_t DosFileSystem::replace(const std::string& from, const std::string& to) {
    HostName hf, ht;
    if (uint16_t err = impl_->resolve_move(from, to, drive_, hf, ht)) return err;
    return impl_->put_in_place(hf, ht);
}

uint16_t DosFileSystem::Impl::put_in_place(const HostName& hf, const HostName& ht) const {
    if (hf.is_dir || ht.is_dir || (ht.exists && host_file_read_only(ht.path)))
        return kDosAccessDenied;
    // The data reaches the disk before the name moves, and the directory after it, so a
    // crash at any moment leaves the old file or the new one under the name.
    if (!sync_host_file(hf.path, O_RDONLY) || !move_host(hf, ht)) return kDosAccessDenied;
    sync_host_file(ht.path.substr(0, ht.path.find_last_of('/') + 1), O_RDONLY | O_DIRECTORY);
    return kDosOk;
}

uint16_t DosFileSystem::get_attributes(const std::string& dos_name, uint16_t& attrib) {
    HostName h;
    if (uint16_t err = impl_->resolve_name(dos_name, drive_, h)) return err;
    struct stat st;
    if (!h.exists || ::stat(h.path.c_str(), &st) != 0) return kDosFileNotFound;
    attrib = dos_attributes(st);
    return kDosOk;
}

uint16_t DosFileSystem::set_attributes(const std::string& dos_name, uint16_t attrib) {
    HostName h;
    if (uint16_t err = impl_->resolve_name(dos_name, drive_, h)) return err;
    struct stat st;
    if (!h.exists || ::stat(h.path.c_str(), &st) != 0) return kDosFileNotFound;
    if (S_ISDIR(st.st_mode)) return kDosOk;
    // Only the read-only bit has a host form: the owner's write permission.
    mode_t mode = st.st_mode & 07777;
    mode = (attrib & kAttrReadOnly) ? mode & ~mode_t(0222) : mode | S_IWUSR;
    return ::chmod(h.path.c_str(), mode) == 0 ? kDosOk : kDosAccessDenied;
}

}  // namespace pc98
