// The content-pack screen the main menu opens: the player's packs, a pack's card with its
// actions, the pack check's report, and the restart that makes the changes take effect.
#pragma once

#include <string>
#include <vector>

#include "render/screen_kit.h"

namespace screens {

// Runs the Mods screen on the game's data folder with the problem lines of this start's
// content load. `modsChanged` is only ever set (an action changed what the game loads at
// start); `restartRequested` is set when the player asked to restart now, and the
// process-wide restart request with it. False when the window was closed.
bool RunModsScreen(const ScreenKit& kit, const std::string& dataFolder, const std::vector<std::string>& loadProblems,
                   bool& modsChanged, bool& restartRequested);

}  // namespace screens
