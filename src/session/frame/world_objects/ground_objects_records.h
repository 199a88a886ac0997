#pragma once

#include "session/play/world_objects/session_ground_objects.h"

struct GameSession;

// The frame's glue to the ground objects: their records gathered from the whole session.
GroundObjectsRecords GroundObjectsOf(GameSession& session);
