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

}  // namespace screens
