// The mod editor the Mods screen opens on a pack or on a new one.
#pragma once

#include <string>

#include "mods/mod_info.h"
#include "render/screen_kit.h"

namespace screens {

// Runs the editor on `mod` (an empty record and `isNew` for a pack still to be named). False
// only when the window was closed; `saved` tells whether anything was written to the pack.
// Stand-in until «Mod editor» builds the editor: nothing is shown or saved.
bool RunModEditor(const ScreenKit& kit, const std::string& dataFolder, mods::ModInfo& mod, bool isNew, bool& saved);

}  // namespace screens
