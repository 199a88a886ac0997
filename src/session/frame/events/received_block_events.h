#pragma once

#include "world/block_edit_types.h"

struct GameSession;

// Only the host's world tells the uniques of a block a received change broke.
bool ReceivedChangeWakesUniques(bool host, BlockId before, BlockId after);

// Drains the network session's block events into the world, in arrival order, then empties
// the queue: blasts with their camera shake, crop growth and planting, doors, block changes
// and furniture pieces. A guest writes what its own simulations animate quietly and
// re-meshes those sections once, after the last event. The host refuses a change that
// takes away a container still holding stacks, the world's bottom layer or a wall of a
// dungeon whose boss lives, and puts on the ground the stacks of a container a change removed.
void DrainReceivedBlockEvents(GameSession& session);
