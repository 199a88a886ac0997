#pragma once

#include <cstdint>

#include "world/block_ids.h"

// What fire makes of each block: how readily it catches, how long it burns and what it
// leaves behind.

// The base chance per 0.5 s fire step that a burning neighbour sets the block alight; 0 for
// blocks that never burn.
float Flammability(BlockId id);

// Whether a fire may take the cell: a flammable block, or air and the small plants.
bool CanHoldFire(BlockId id);

// Seconds a new fire burns, by the block it replaces; r is one uniform draw in [0, 1].
float FireBurnSeconds(BlockId replaced, float r);

// A burning tree trunk (not bamboo) leaves charred wood instead of air.
bool LeavesCharredWood(BlockId replaced);
