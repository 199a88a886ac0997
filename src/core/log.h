// The process-wide log: informes/registro.txt in the data root, four older logs kept.
#pragma once

#include <string>
#include <vector>

// Sets the log folder, rotates the older logs, opens registro.txt and writes its header.
void OpenLog(const std::string& folder);

// Formats one line (at most 1,023 bytes of text) and writes it with the local time.
// Never pass outside text as the format: use LogPrintf("%s", text).
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The folder given to OpenLog; empty before it.
std::string GetLogFolder();

// A copy of the last (at most 200) lines, oldest first, each with its time prefix.
std::vector<std::string> GetRecentLogLines();

// On the dedicated server every line is also echoed to the console.
void SetLogConsoleEcho(bool enabled);
