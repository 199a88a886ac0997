#include "screens/join_screen.h"

namespace screens {

JoinResult RunJoinScreen(const ScreenKit&, const data::ModsPrint&)
{
    return JoinResult{};
}

std::string JoinScreenNotReadyNotice() { return "Unirse a partida en LAN: aún no está disponible"; }

}  // namespace screens
