#pragma once

#include "session/opening/game_start.h"

struct AppContext;

// One game session from opening or joining a world to leaving it. This is the
// least form the program paths need: the session itself comes with later work.

// Runs one whole session. Least form: logs that the session is not built yet
// and returns to the menu.
GameExit RunGame(AppContext& context, const GameStart& start);
