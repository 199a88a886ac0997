#pragma once

#include <cstdint>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "world/container_slots.h"
#include "world/world_coords.h"

// Containers whose position lies outside the world's height (stale entries, and vehicle
// storage parked at y 30000 until the saved vehicles are created again) are dropped once
// when a session opens its world.

namespace game {

using ItemContainers = ContainerMap<ItemStack>;

// The inverse of MakeBlockPosKey: x and z as signed 24-bit fields, y from its 16-bit offset.
Vector3i UnpackBlockKey(BlockPosKey key);

// -448 <= y <= 319, as one unsigned comparison.
constexpr bool IsWorldHeight(std::int32_t y)
{
    return static_cast<std::uint32_t>(y - kMinBlockY) <= static_cast<std::uint32_t>(kMaxBlockY - kMinBlockY);
}

// Removes every container outside the world's height with its contents; nothing is
// dropped or logged. A joined client leaves the store to its host. Returns how many went.
std::size_t RemoveContainersOutsideHeight(ItemContainers& containers, bool joinedAsClient);

}  // namespace game
