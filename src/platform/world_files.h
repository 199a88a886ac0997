// What the world folders need of the system: an exclusive lock on an open
// file, the freedesktop trash, full paths and entropy for new seeds.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Opens (creating) `path` and takes an exclusive lock that lasts until the
// descriptor is closed or the process ends; -1 when another holder has it (`error`
// EWOULDBLOCK) or the file cannot be opened (`error` the system's error number). The
// file stays on disk.
int OpenExclusiveLockFile(const std::string& path, int& error);
// The system's error number that says another holder has the lock.
bool IsLockHeldError(int error);
// Closes a descriptor from OpenExclusiveLockFile (its lock goes with it); -1 is ignored.
void CloseLockFile(int descriptor);

// The absolute, resolved form of an existing path; false when it cannot be
// resolved or is PATH_MAX characters or longer.
bool ResolveFullPath(const std::string& path, std::string& out);

// Moves a file or folder into the user's trash ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash) with its .trashinfo record. 0 or the system error number.
int MoveToTrash(const std::string& fullPath);

// Bits that differ from one call and one process to the next: the monotonic
// clock in nanoseconds, the milliseconds since boot and the process id.
struct SeedEntropy {
    std::uint64_t counter = 0;
    std::uint64_t milliseconds = 0;
    std::uint64_t processId = 0;
};
SeedEntropy ReadSeedEntropy();

}  // namespace platform
