// The console orders about the players: `list` (who is on) and `kick` (sends one away).
#pragma once

#include <string>
#include <string_view>

class LanSession;

// "N/M jugadores" (M the players the host admits), then ": " and the names joined with ", "
// when someone is on, and a line end.
std::string ListConnectedPlayers(const LanSession& lan);

// Sends away the connected player of that name (ASCII case aside; of two, the later slot),
// logging "Servidor: echado …". The console's answer; empty when someone went.
std::string KickPlayerNamed(LanSession& lan, std::string_view name);
