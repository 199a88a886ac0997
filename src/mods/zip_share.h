// Packing one of the player's packs into a .zip archive in mis_mods/compartir, named after the
// pack's name and version, holding the whole pack folder under one top folder.
#pragma once

#include <string>

#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// True when the archive was written. `message` is always set (Spanish); `zipPath` receives the
// archive's full path once it is known, also when the write then fails.
bool ShareModAsZip(const ModPaths& paths, const ModInfo& mod, std::string& zipPath, std::string& message);

}  // namespace mods
