// Putting a pack into the game's data folder: refused when another active pack changes one of
// the same files, game files backed up first, and everything written down in the install
// record as it happens so that taking the pack out can put the game back.
#pragma once

#include <string>

#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// Installs the pack's listed files (an active pack is taken out first and installed anew);
// `message` always receives the player's text. True when every file was installed.
bool ActivateMod(const ModPaths& paths, const ModInfo& mod, std::string& message);

}  // namespace mods
