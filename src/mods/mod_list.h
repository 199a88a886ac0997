// The player's packs as the Mods screen lists them, each with whether it is in the game.
#pragma once

#include <vector>

#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

ModStateKind ModState(const ModPaths& paths, const ModInfo& mod);
// Every pack of mis_mods and every installed pack whose folder is elsewhere, states filled,
// sorted by name without regard to case.
std::vector<ModInfo> ListMods(const ModPaths& paths);

}  // namespace mods
