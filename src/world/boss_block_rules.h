// The block classes a boss's breaking reads besides `World::BossMayBreakBlock` and
// `World::BossMayOpenTrench`.
#pragma once

#include "world/block_ids.h"

// Water, kelp and sea grass: a boss never empties them into a room.
bool IsBossWetBlock(BlockId id);
// A cell through which trench water would spill out (air, small plants, ladders, rails, flares,
// placed corals and lichens, fire and the ids above it).
bool IsBossTrenchOpenBlock(BlockId id);
