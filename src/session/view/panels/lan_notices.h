// What a player in a networked game reads of the network itself: the notice that the game
// is open on the local network, and the question asked before the host closes the LAN game
// or a guest leaves the host's.
#pragma once

#include <string>

#include "session/state/hud/hud_messages.h"
#include "session/state/panels/session_menus.h"

inline constexpr char kLanOpenNoAddressNotice[] = "Partida abierta en tu red local";

// Tells a host that just opened the game to the LAN how others join: with this computer's
// address `address` when known (the log gets it too), else only that the game is open.
void AnnounceLanOpen(HudMessageList& messages, const std::string& address);

// Fills and opens the leave question of a host (`host`) or of a joined player; it opens on
// "No, seguir jugando", so a confirm pressed at once keeps playing. The mouse resting at
// (`mouseX`, `mouseY`), over whatever entry the list is drawn under it, changes nothing until
// it moves. The caller discards the window's pending presses.
void OpenLanLeaveDialog(SessionDialog& dialog, bool host, float mouseX, float mouseY);
