// Hands items to the local player: what fits goes into the inventory with a pickup
// notice, what does not falls at the player's feet and is shared with the peers. The
// "obtain" goal counts the whole count. Touches the hero, the ground drops and the
// HUD's pickup notices.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "session/state/world_objects/shared_ground_objects.h"

struct HudPickup;
struct SessionCharacter;
struct SessionGroundObjects;
namespace game {
struct ItemRegistry;
}  // namespace game

// Where handed items go; the frame builds it.
struct ItemHandOver {
    const game::ItemRegistry* items = nullptr;  // null: nothing is handed over
    SessionCharacter& character;
    SessionGroundObjects& objects;
    SharedObjectLink link;  // how new drops reach the peers
    Vector3 feet;           // where the player stands
    std::vector<HudPickup>& notices;
};

void GiveItemOrDrop(const ItemHandOver& handOver, std::uint16_t item, std::uint32_t count);
