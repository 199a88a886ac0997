#pragma once

#include "world/ray_pick.h"

struct GameSession;

// The block the camera aims at, as far as the hand reaches from the eye: what the use key
// acts on and what the name under the crosshair names.
BlockRayHit PickBlockFromCamera(const GameSession& session, bool passPlants);
