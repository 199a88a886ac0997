// Taking in the packs the player drops into mis_mods as .zip archives: each archive is unpacked
// into a scratch folder, every pack inside becomes (or updates) a folder of mis_mods, and the
// archive is moved aside into mis_mods/zips_sacados.
#pragma once

#include <string>
#include <vector>

#include "mods/mod_paths.h"

namespace mods {

// Handles every .zip directly in mis_mods, appending one Spanish text per event to `messages`.
// Writes only under mis_mods; each archive and each pack reports for itself.
void AddModsFromZip(const ModPaths& paths, std::vector<std::string>& messages);

}  // namespace mods
