#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_edit_types.h"

// What the world's upkeep tells rooms that are not built yet, each in its plain form; the
// issue that builds the room fills the body and gives it the records it needs.

// Steam and hiss where water met lava, with the block the meeting left,
// once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void PlayLiquidContact(const Vector3i& cell, BlockId block);
