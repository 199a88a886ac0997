#pragma once

#include "session/play/creatures/creature_world_frame.h"

struct GameSession;

// The frame's glue to the creature room: the room's records gathered from the whole session.
CreatureFrameRecords CreatureRecordsOf(GameSession& session);
