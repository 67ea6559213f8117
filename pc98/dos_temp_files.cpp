// The temporary files of the C library's safe saves: each one new, beside its target on
// the host, under a dot name that no DOS name reaches and no listing shows, written through
// a handle like any file (so the disk's faults apply), then put in the target's place or
// removed.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

#include "dos_files_impl.h"

namespace pc98 {

namespace {

// How many names a save tries before it gives up: each name taken already (a left-over
// of an interrupted save, another program's save) costs one try.
constexpr int kTempNameTries = 100;

// ".TARGET.save-PID-N": the target's host name, cut at a character so that the whole fits
// a host name, and a tail that another process or another save of this one never makes.
std::string temp_host_name(const std::string& target_leaf, unsigned n) {
    const std::string tail = ".save-" + std::to_string(::getpid()) + "-" + std::to_string(n);
    size_t keep = std::min(target_leaf.size(), size_t(NAME_MAX) - 1 - tail.size());
    while (keep > 0 && keep < target_leaf.size() && (uint8_t(target_leaf[keep]) & 0xC0) == 0x80)
        --keep;  // a UTF-8 continuation byte: the character starts before it
    return "." + target_leaf.substr(0, keep) + tail;
}

}  // namespace

uint16_t DosFileSystem::create_temp(const std::string& target, uint16_t& handle, int& temp) {
    DosPath p;
    HostName h;
    if (uint16_t err = impl_->resolve_created(target, drive_, p, h)) return err;
    if (p.parts.empty()) return kDosAccessDenied;  // a root is a directory
    const size_t slash = h.path.rfind('/');
    const std::string dir = slash == 0 ? "/" : h.path.substr(0, slash);
    const std::string leaf = h.path.substr(slash + 1);
    for (int tries = 0; tries < kTempNameTries; ++tries) {
        HostName made{join_host(dir, temp_host_name(leaf, impl_->temp_names++)), false, false};
        uint16_t err = kDosOk;
        bool taken = false;
        impl_->names.change(made.path, HostDirIndex::Change::Adds, [&] {
            errno = 0;
            err = impl_->open_host(made, O_RDWR | O_CREAT | O_EXCL, 2, handle);
            taken = err == kDosAccessDenied && errno == EEXIST;
            return err == kDosOk;
        });
        if (taken) continue;
        if (err) return err;
        temp = impl_->next_temp++;
        impl_->temps[temp] = Impl::TempFile{std::move(made.path), std::move(p)};
        return kDosOk;
    }
    return kDosAccessDenied;
}

uint16_t DosFileSystem::end_temp(int temp, bool put_in_place) {
    auto it = impl_->temps.find(temp);
    if (it == impl_->temps.end()) return kDosFileNotFound;
    const Impl::TempFile file = std::move(it->second);
    impl_->temps.erase(it);
    const HostName from{file.host, true, false};
    uint16_t err = kDosOk;
    if (put_in_place) {
        HostName to;
        err = impl_->resolve(file.target, to);
        if (!err) err = impl_->put_in_place(from, to);
        if (!err) return kDosOk;
    }
    impl_->names.change(file.host, HostDirIndex::Change::Removes,
                        [&] { return ::unlink(file.host.c_str()) == 0; });
    return err == kDosFileNotFound ? uint16_t(kDosPathNotFound) : err;
}

}  // namespace pc98
