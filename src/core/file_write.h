#pragma once

#include <cstddef>
#include <string>

// The write side of the file layer: atomic replaces, appends, deletes, and the
// process-wide background disk writer used while a deferred-writes scope is open.

// Writes `path`.tmp, flushes it to disk and moves it over `path` (5 tries, 20 ms apart).
bool WriteFileAtomic(const std::string& path, const void* bytes, std::size_t size, std::string& message);
bool AppendToFile(const std::string& path, const void* bytes, std::size_t size, std::string& message);

// What savers call: queued for the disk writer on a deferring thread, else done now.
bool WriteFileAtomicOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message);
bool AppendToFileOrQueue(const std::string& path, const void* bytes, std::size_t size, std::string& message);
void DeleteFileOrQueue(const std::string& path);

// Moves a damaged file aside as path + ".damaged-YYYYMMDD-HHMMSS" (or another
// suffix such as ".dañado-"), never overwriting anything. Returns the new path, or empty.
std::string MoveDamagedFileAside(const std::string& path, const std::string& suffix = ".damaged-");
