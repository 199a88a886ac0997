// Taking in the packs the player drops into mis_mods as .zip archives: each archive is unpacked
// into a scratch folder, every pack inside becomes (or updates) a folder of mis_mods, and the
// archive is moved aside into mis_mods/zips_sacados.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "mods/mod_paths.h"

namespace mods {

// How far an import has gone, for a screen drawing it from another thread: the archive being
// handled (counted from 1) of how many, and the entries of that archive unpacked so far.
struct ZipImportProgress {
    std::atomic<std::int32_t> archive {0};
    std::atomic<std::int32_t> archives {0};
    std::atomic<std::int32_t> entriesDone {0};
    std::atomic<std::int32_t> entries {0};
    std::atomic<bool> finished {false};
};

// Handles every .zip directly in mis_mods, appending one Spanish text per event to `messages`.
// Writes only under mis_mods; each archive and each pack reports for itself. `progress` is
// kept up to date as it goes and marked finished at the end.
void AddModsFromZip(const ModPaths& paths, std::vector<std::string>& messages, ZipImportProgress& progress);

}  // namespace mods
