// The block sets a boss's terrain actions look at: the soil, the foliage, and what a boss
// never tears down as a built block.
#pragma once

#include "world/block_ids.h"

namespace game {

bool IsSoilBlock(BlockId id);
// Leaves, flowers, grasses, pebbles, mushrooms, dead bushes, kelp and sea grass.
bool IsFoliageBlock(BlockId id);
// Air, water, small plants, ladders, chests, furniture, crops, rails, spikes, locked gates,
// flares, placed corals and lichens, fire.
bool IsNeverBrokenBuiltBlock(BlockId id);

}  // namespace game
