// The options screen of the front end: the options list in a frame loop of its own. The menu
// loop runs it; every change goes straight into the settings it is handed.
#pragma once

#include "render/screen_kit.h"
#include "screens/options/options_panel.h"

struct Settings;

namespace screens {

// The front-end options screen on the settings, with a fresh panel each time it is
// entered. True when the player goes back to the main menu, false when the window closed.
bool RunOptionsScreen(const ScreenKit& kit, Settings& settings, const OptionsEffects& effects);

}  // namespace screens
