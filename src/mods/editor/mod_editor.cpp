#include "mods/editor/mod_editor.h"

namespace screens {

// Stand-in until «Mod editor» builds the editor: the player is back on the Mods screen at
// once, with nothing written, and a new pack stays unnamed (an empty id), so the screen
// returns to its list.
bool RunModEditor(const ScreenKit&, const std::string&, mods::ModInfo&, bool, bool& saved)
{
    saved = false;
    return true;
}

}  // namespace screens
