// Taking an active pack out of the game's data folder. Everything is driven by the pack's
// install record, never by its folder: added files go, replaced game files come back from
// the backups, created folders go when empty, and files changed since the install stay.
#pragma once

#include <string>

#include "mods/install_record.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// Whether the game's copy of a recorded file still holds what the pack put there. A path
// without a recorded hash counts as unchanged; a missing or unreadable copy as changed.
bool IsUnchangedSinceInstall(const ModPaths& paths, const InstallRecord& record, const std::string& relativePath);

// Takes the pack out; `message` always receives the player's text. False when it was not
// active or a file could not be removed or restored (the record then stays for a retry).
bool DeactivateMod(const ModPaths& paths, const ModInfo& mod, std::string& message);

}  // namespace mods
