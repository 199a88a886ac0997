#pragma once

#include "session/opening/game_start.h"

struct GameSession;

inline constexpr char kFinalSaveReason[] = "Partida guardada";

// The exit steps in their order: the cursor released, the final save unless the load was
// aborted (a failure becomes the main menu's notice), the network session closed, then
// the exit value.
GameExit FinishSession(GameSession& session);
