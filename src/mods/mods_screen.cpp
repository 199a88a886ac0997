#include "mods/mods_screen.h"

namespace screens {

// Filled in by the screen's own change on this branch.
bool RunModsScreen(const ScreenKit&, const std::string&, const std::vector<std::string>&, bool&,
                   bool& restartRequested)
{
    restartRequested = false;
    return true;
}

}  // namespace screens
