#include "mods/mods_screen.h"

namespace screens {

bool RunModsScreen(const ScreenKit&, const std::string&, std::vector<std::string>&, bool& changed, bool& restart)
{
    changed = false;
    restart = false;
    return true;
}

std::string ModsScreenNotReadyNotice() { return "Mods: aún no está disponible"; }

}  // namespace screens
