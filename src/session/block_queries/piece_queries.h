#pragma once

#include <cstdint>
#include <span>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "world/container_slots.h"

namespace game {
struct Inventory;
}
struct PlacedFurniture;
struct World;

// Questions about placed pieces, players under the crosshair and the player's own items.

// The box of a player's body: x and z ± half the width, y from the feet up to the height.
struct BodyBox {
    Vector3 feet;
    float halfWidth = 0.3f;
    float height = 1.75f;
};

// The neighbour to the right of the block as the player standing at `player` sees it.
Vector3i WidePieceSecondCell(const Vector3& player, std::int32_t x, std::int32_t z);
// That neighbour at the block's height is passable, not water, kelp or sea grass, not
// covered by a piece, and clear of the player's box.
bool IsSecondCellFree(const World& world, const Vector3i& block, const BodyBox& player);
// The open piece (a door or container in its open state) first met along the view ray
// in steps of 0.1 within 5.5 of the player point; null when none.
const PlacedFurniture* AimedOpenPiece(const World& world, const Vector3& eye, float yaw, float pitch,
                                      const Vector3& playerPoint, float maxDistance);

struct AimedPlayerHit {
    float distance = 0.0f;
    std::int32_t slot = -1;  // -1: none
};
// The nearest player box (0.7 wide, 1.85 high) the ray meets at a distance of 0 or more.
// A strike on another player finds its target with it once «Multiplayer II: playing together and the dedicated server» lands.
AimedPlayerHit AimedPlayer(const Vector3& eye, const Vector3& direction, float maxDistance,
                           std::span<const Vector3> playerFeet);

// The container of the piece covering the block (or at the block when no piece covers
// it) holds a non-empty stack; the session then shows "Vacíalo antes de romperlo".
bool ContainerHasItems(const World& world, const ContainerMap<game::ItemStack>& containers, const Vector3i& block);

// The first slot holding the item loses one; false when none holds it.
bool ConsumeOneItem(game::Inventory& inventory, std::uint16_t item);
