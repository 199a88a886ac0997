#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_edit_types.h"

// What the world's upkeep tells rooms that are not built yet, each in its plain form; the
// issue that builds the room fills the body and gives it the records it needs.

// The unique monsters hear an event (cause 1: a block broken, with the block and its centre)
// once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void WakeUniquesAt(std::uint8_t cause, BlockId block, const Vector3& point);
