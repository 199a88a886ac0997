#pragma once

#include "render/screen_kit.h"

struct Settings;

namespace screens {

// The options screen on the settings; false when the program is to quit.
// Least form: the screen comes with later work, so it returns at once.
bool RunOptionsScreen(const ScreenKit& kit, Settings& settings);

}  // namespace screens
