// The companion's look around: the nearest tree block it can reach and the nearest stone
// block it can mine, within 18 blocks sideways and 4 up or down of its feet.
#pragma once

#include "core/vector_math.h"
#include "world/block_ids.h"

struct World;

namespace creatures {

struct Companion;

bool IsCompanionTreeBlock(BlockId block);
bool IsCompanionStoneBlock(BlockId block);

// Sets treeFound/treePoint and stoneFound/stonePoint from the blocks around the feet; a found
// point is the block's centre. A block walled in on the sides it checks is skipped.
void ScanAroundCompanion(Companion& companion, const World& world);

}  // namespace creatures
