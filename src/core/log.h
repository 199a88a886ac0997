// The process-wide log: informes/registro.txt in the data root, four older logs kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A log that grows past this rolls over as at a start, so a flood cannot fill the disk.
inline constexpr std::uint64_t kLogFileCapBytes = 16u * 1024u * 1024u;

// Sets the log folder, rotates the older logs, opens registro.txt and writes its header.
// Once registro.txt holds more than `capBytes` the logs rotate again and a new one starts.
void OpenLog(const std::string& folder, std::uint64_t capBytes = kLogFileCapBytes);

// Formats one line (at most 1,023 bytes of text) and writes it with the local time. Bytes
// that are no valid UTF-8 (a peer's text, a cut inside a character) are written as U+FFFD.
// Never pass outside text as the format: use LogPrintf("%s", text).
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The folder given to OpenLog; empty before it.
std::string GetLogFolder();

// A copy of the last (at most 200) lines, oldest first, each with its time prefix.
std::vector<std::string> GetRecentLogLines();

// On the dedicated server every line is also echoed to the console.
void SetLogConsoleEcho(bool enabled);
