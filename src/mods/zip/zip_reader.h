// Reads a whole .zip archive into memory: stored and deflated entries, the subset ordinary
// archivers write. Strict about what could harm the player: names that could leave the
// extraction folder, encrypted entries, archives too large for memory, data that does not
// match its declared size or checksum. Each refusal is one Spanish text for the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mods/zip/zip_entry.h"

namespace mods {

// Reads the file at `path` (at most 128 MiB). Entries are cleared first, then appended in
// central-directory order. False with one message in `error`; the entries read before the
// failure stay, and the caller treats the whole archive as failed.
bool ReadZipArchive(const std::string& path, std::vector<ZipEntry>& entries, std::string& error);
// The same over an archive's bytes already in memory.
bool ReadZipArchiveBytes(std::string_view archive, std::vector<ZipEntry>& entries, std::string& error);

}  // namespace mods
