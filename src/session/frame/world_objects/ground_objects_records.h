// The frame's glue to the ground objects: their records gathered from the whole session.
#pragma once

#include "session/play/world_objects/session_ground_objects.h"

struct GameSession;

GroundObjectsRecords GroundObjectsOf(GameSession& session);
