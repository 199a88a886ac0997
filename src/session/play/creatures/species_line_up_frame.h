// The developer's review line-up of the species in the session's creature world.
#pragma once

#include "core/vector_math.h"

struct ModelAssets;
struct SessionWorld;

// One group of every species that has creatures, stood in rows before the player's feet,
// facing back along the view; nothing without a world or models.
void LineUpSessionSpecies(SessionWorld& world, const ModelAssets* models, const Vector3& playerFeet, float yaw);
