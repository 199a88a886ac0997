// The frame's glue to the death screen: the window's keys taken, the answer carried out
// (the pause menu, the respawn, the leave).
#pragma once

#include "session/play/upkeep/death_screen.h"

struct GameSession;

// The session's death screen with the window's keys; a session nobody could answer (no
// window, the dedicated server) respawns at once.
void RunDeathScreenInput(GameSession& session);
