// What the network step keeps between frames: the open chest's contents as last compared,
// and what the local player's state for the peers came to this frame (the flags byte and the
// yaw that go with its position into the network step). The sculpt texts live with the shared
// ground objects, the other players' stalls and the purchases waiting for their seller with
// the trade.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"

struct NetworkStepState {
    std::vector<game::ItemStack> lastContainerContents;
    std::uint8_t stateFlags = 0;
    float yaw = 0.0f;  // the stall's while it is open, else the camera's
};
