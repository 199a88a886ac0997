#pragma once

#include "session/state/loop/frame_state.h"
#include "session/state/opening/game_start.h"

// The value a session returns: 2 for a lost host, 1 to quit, 0 back to the menu.
// Leaving after the window closed during a loading screen quits.
GameExit ChooseGameExit(const SessionFlow& flow);
