// Files written straight to the system without a user-space buffer, so each write
// is in the file as soon as the call returns (nothing is lost when the process dies).
// Every function here is async-signal-safe: the crash handler writes with them too.
#pragma once

#include <cstddef>

namespace platform {

inline constexpr int kNoUnbufferedFile = -1;

// Creates or truncates the file for writing; kNoUnbufferedFile on failure.
int OpenUnbufferedFile(const char* path);
// Writes every byte (retrying short writes and interruptions); false on failure,
// with errno telling why.
bool WriteUnbufferedFile(int file, const void* bytes, std::size_t size);
void CloseUnbufferedFile(int file);

}  // namespace platform
