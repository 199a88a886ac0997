// The frame's glue to the Dark Velk moves: their records gathered from the whole session, and
// the keys of the frame read from the window.
#pragma once

#include "session/play/darkvelk/darkvelk_moves.h"

struct GameSession;

DarkVelkRecords DarkVelkRecordsOf(GameSession& session);

// Reads the keys from the window and runs the moves; nothing without a window.
void RunSessionDarkVelk(GameSession& session);
