// The frame's glue to the creature room: the room's records gathered from the whole session.
#pragma once

#include "session/play/creatures/creature_world_frame.h"

struct GameSession;

CreatureFrameRecords CreatureRecordsOf(GameSession& session);
