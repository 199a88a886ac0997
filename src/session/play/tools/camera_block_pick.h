// The block the camera aims at within the hand's reach, for the use key and the crosshair's
// name. Reads the player's camera and body and the world.
#pragma once

#include "world/ray_pick.h"

struct SessionPlayer;
struct World;

// The block the camera aims at, as far as the hand reaches from the eye: what the use key
// acts on and what the name under the crosshair names. Reads the player's camera and body.
BlockRayHit PickBlockFromCamera(const SessionPlayer& player, const World& world, bool passPlants);
