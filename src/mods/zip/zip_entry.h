// One entry of a zip archive in memory, as the reader gives it and the writer takes it, and
// the limits both keep so that every archive the game writes it can also read.
#pragma once

#include <cstdint>
#include <string>

namespace mods {

// path: relative, UTF-8, '/' the only separator; a folder entry ends with '/' and has no data.
struct ZipEntry {
    std::string path;
    std::string data;
};

inline constexpr std::uint64_t kZipArchiveCapBytes = 134217728;   // the whole .zip file
inline constexpr std::uint64_t kZipContentsCapBytes = 268435456;  // the files' bytes together
inline constexpr std::uint32_t kZipEntryCap = 20000;

// The refusals the writer shares with the reader (the player reads them after the archive's name).
inline constexpr const char* kZipTooManyEntriesText = "tiene demasiados archivos";
inline constexpr const char* kZipTooLargeText = "es demasiado grande";

}  // namespace mods
