// Questions about placed pieces and players under the crosshair.
#pragma once

#include <cstdint>
#include <span>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "world/container_slots.h"

struct World;

struct AimedPlayerHit {
    float distance = 0.0f;
    std::int32_t slot = -1;  // -1: none
};
// The nearest player box (0.7 wide, 1.85 high) the ray meets at a distance of 0 or more;
// `slot` is the index into `playerFeet`. The bare hand's strike finds its player with it.
AimedPlayerHit AimedPlayer(const Vector3& eye, const Vector3& direction, float maxDistance,
                           std::span<const Vector3> playerFeet);

// The container of the piece covering the block (or at the block when no piece covers
// it) holds a non-empty stack; the session then shows "Vacíalo antes de romperlo".
bool ContainerHasItems(const World& world, const ContainerMap<game::ItemStack>& containers, const Vector3i& block);

