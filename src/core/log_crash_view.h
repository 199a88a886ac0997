// What the crash report reads of the log while the process dies. None of these
// takes the log mutex (the crashed thread may hold it) and all are async-signal-safe.
#pragma once

#include <cstddef>

// The log folder as given to OpenLog; "" before it (or when it is too long to keep here).
const char* CrashViewLogFolder();
// The open log file (a platform unbuffered file), or platform::kNoUnbufferedFile.
int CrashViewLogFile();

// Calls `visit` with each recent line (time prefix, no line end), oldest first.
using RecentLineVisitor = void (*)(const char* text, std::size_t length, void* context);
void VisitRecentLogLinesForCrash(RecentLineVisitor visit, void* context);
