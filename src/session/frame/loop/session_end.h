// The session's exit steps after the frame loop: the final save, the music, the network
// and the device let go, and the value handed back to the menu.
#pragma once

#include "session/state/opening/game_start.h"

struct GameSession;

inline constexpr char kFinalSaveReason[] = "Partida guardada";

// The exit steps in their order: the cursor released, the final save unless the load was
// aborted (a failure becomes the main menu's notice), the music reset and the focus gain
// back to 1, the kept character's hand-over flushed, the network session closed, the
// device resources released, then the exit value.
GameExit FinishSession(GameSession& session);
