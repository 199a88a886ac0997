// The content-pack screen the main menu opens, and the menu's notice while that screen is not built.
#pragma once

#include <string>
#include <vector>

#include "render/screen_kit.h"

namespace screens {

// The content-pack screen; false when the program is to quit. `changed` is
// set when packs were changed, `restart` when the player asked to restart the
// game now (the process-wide restart request is then set too). Least form:
// the screen comes with later work, so it returns at once with nothing changed.
bool RunModsScreen(const ScreenKit& kit, const std::string& dataFolder, std::vector<std::string>& problems,
                   bool& changed, bool& restart);

// The main menu's line on coming back from the Mods screen with nothing changed while the
// screen is not built, so the choice does not look as if it did nothing. Goes with «Mods
// manager and pack checker», which builds the screen.
std::string ModsScreenNotReadyNotice();

}  // namespace screens
