// Making a new pack folder in mis_mods, reading a pack again after it was edited, and
// deleting a pack (taken out of the game first).
#pragma once

#include <string>

#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// A fresh folder in mis_mods named after the typed name, with a template mod.json and an
// empty "mods" folder; true when it exists and was read back into `newMod`.
bool CreateNewMod(const ModPaths& paths, const std::string& displayName, ModInfo& newMod, std::string& message);
// Reads the pack's folder again, keeping the id and state it was listed with; false leaves it untouched.
bool ReloadModInfo(ModInfo& mod);
// Takes the pack out of the game if active and deletes its folder, which must lie directly
// in mis_mods; true when the folder is gone.
bool DeleteMod(const ModPaths& paths, const ModInfo& mod, std::string& message);

}  // namespace mods
