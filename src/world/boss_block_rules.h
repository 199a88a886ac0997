// The block classes a boss's breaking reads besides `World::BossMayBreakBlock` and
// `World::BossMayOpenTrench`.
#pragma once

#include <cstdint>

#include "world/block_ids.h"

struct ColumnCursor;

// Water, kelp and sea grass: a boss never empties them into a room.
bool IsBossWetBlock(BlockId id);
// A cell through which trench water would spill out (air, small plants, ladders, rails, flares,
// placed corals and lichens, fire and the ids above it).
bool IsBossTrenchOpenBlock(BlockId id);

// `World::BossMayBreakBlock` read through a cursor: a body's candidates lie close together, so
// their columns are found once.
bool BossMayBreakBlockAt(ColumnCursor& blocks, std::int32_t x, std::int32_t y, std::int32_t z);
