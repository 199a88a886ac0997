// One game session from the menu's start to its exit value: the set-up, the frame loop and
// the exit steps. The only entry the application calls into the session.
#pragma once

#include "session/state/opening/game_start.h"

struct AppContext;

// One game session from opening or joining a world to leaving it: the set-up phases,
// the frame loop until the player leaves, the window closes or the server is told to
// stop, then the final save. Returns 0 back to the menu, 1 to quit, 2 to run again at
// once after the host was lost.
GameExit RunGame(AppContext& context, const GameStart& start);
