// The operating-system side of the file layer: whole-file reads, durable writes,
// moves and the program's own path. Errors come back as the system's error numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Full path of the running program; empty when it cannot be had.
std::string ProgramPath();

// Reads a whole regular file of at most `capBytes` bytes into `out` (cleared first).
// False for a missing file, a folder or other non-regular entry, a file over the
// cap (checked before any memory is reserved) or a short read.
bool ReadRegularFile(const std::string& path, std::uint64_t capBytes, std::string& out);
bool ReadRegularFile(const std::string& path, std::uint64_t capBytes, std::vector<std::uint8_t>& out);

// Where a durable write stopped, with the system error number of the failing call.
enum class WriteStage { kDone, kOpenFailed, kWriteFailed, kLinkFailed };
struct WriteOutcome {
    WriteStage stage = WriteStage::kDone;
    int error = 0;
};

// Creates or truncates `path`, writes every byte, flushes it to the disk and closes it.
WriteOutcome WriteNewFileSynced(const std::string& path, const void* bytes, std::size_t size);
// The same, the file readable and writable by its owner only (also when it was there before).
WriteOutcome WritePrivateFileSynced(const std::string& path, const void* bytes, std::size_t size);
// Writes a file that must not exist yet, never leaving a partial file at `path`: the bytes
// go to a fresh temporary sibling that is flushed to the disk and then moved to `path` only
// when nothing is there (kLinkFailed with EEXIST when something is; the temporary file is
// removed on every failure, and an existing `path` is never touched).
WriteOutcome WriteNewFileNoReplace(const std::string& path, const void* bytes, std::size_t size);
// Opens `path` for appending (creating it), writes every byte at its end and flushes it.
WriteOutcome AppendToFileSynced(const std::string& path, const void* bytes, std::size_t size);

// Moves `from` over `to`, replacing an existing file, then flushes the folder of `to`.
// Returns 0 or the system error number of the move.
int ReplaceFileDurably(const std::string& from, const std::string& to);
// Moves `from` to `to` only when nothing exists at `to`, then flushes the folder of `to`.
// Returns 0 or the system error number.
int RenameNoReplace(const std::string& from, const std::string& to);
// Removes a file (not a folder); false when it could not be removed.
bool RemoveFile(const std::string& path);

// The local calendar time of now.
struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;  // 0..999
};
LocalDateTime LocalDateTimeNow();

}  // namespace platform
