// One crash report per dying process: "fallo_YYYYMMDD_HHMMSS.txt" in the log folder
// (or the current folder before OpenLog), with the cause, the stack and the last log
// lines, plus the notice "ultimo_fallo.txt" that the next start takes and announces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_read.h"

// Routes memory and arithmetic faults, bad instructions, abort, terminate, uncaught
// exceptions and pure virtual calls into the report. Call once, right after OpenLog,
// on the main thread (its stack gets the alternate stack that reports overflows).
void InstallCrashHandlers();

// The program's own fatal error: writes the report and ends the process. Never returns.
[[noreturn]] void RaiseFatalError();

// The full path of the report named by the notice, or empty when there was no notice.
// The notice file is deleted; at most its first 199 bytes are read.
std::string TakeLastCrashNotice();

// Where a code address lies: "module+0x<offset>", or "0x<address>" outside every module.
// Async-signal-safe. Writes at most capacity - 1 bytes and a terminating zero; returns the length.
inline constexpr std::size_t kCodePlaceBytes = 400;
std::size_t DescribeCodeAddress(std::uintptr_t address, char* out, std::size_t capacity);

// The plain UTF-8 to UTF-16 conversion (an empty text gives an empty text).
inline std::u16string Utf8ToWide(std::string_view text)
{
    return Utf8ToUtf16(text);
}
