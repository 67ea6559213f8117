// Placeholder until the file system lands: enough for the core to link.
#include "dos_files.h"

namespace pc98 {
struct DosFileSystem::Impl {};
DosFileSystem::DosFileSystem(Machine& m) : m_(m) {}
DosFileSystem::~DosFileSystem() = default;
}  // namespace pc98
