// The items lying in the world: spawned with a small scatter, aged and expired, pulled
// to the player, put into the inventory on contact, falling, carried by currents and
// burned on magma. Shared drops (a network id) are only reported when touched.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"

namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game
struct World;
struct WaterSimulation;

inline constexpr std::size_t kGroundDropsMax = 512;
inline constexpr float kDropLifetimeSeconds = 300.0f;
inline constexpr float kDropPickupDelaySeconds = 0.35f;

struct GroundDrop {
    Vector3 position;  // the drop's base
    Vector3 velocity;  // blocks per second
    std::uint16_t itemId = 0xFFFF;
    std::uint16_t count = 0;  // authoritative while lying; the stack's own count is not used
    float age = 0.0f;
    float pickupDelay = kDropPickupDelaySeconds;
    float lifetime = kDropLifetimeSeconds;
    game::ItemStack stack;
    std::uint32_t networkId = 0;  // 0 for a purely local drop
    float requestCooldown = 0.0f;
};

struct BurnedDrop {
    std::uint16_t itemId = 0xFFFF;
    std::uint16_t count = 0;
    Vector3 position;
};

struct PickupNotice {
    std::uint16_t itemId = 0xFFFF;
    std::uint16_t count = 0;  // what was actually added
    std::uint8_t rarity = 0;
};

struct GroundDrops {
    const WaterSimulation* liquid = nullptr;  // none: no currents
    std::vector<GroundDrop> drops;            // at most kGroundDropsMax
    std::vector<BurnedDrop> burned;           // of the last update
    std::vector<std::uint32_t> pickupRequests;  // shared ids touched; emptied by the session
    std::uint32_t carriedByLiquid = 0;          // drops a current moved in the last update
};

void DropItem(GroundDrops& drops, const Vector3& position, std::uint16_t itemId, std::uint16_t count);
void DropItemWithLifetime(GroundDrops& drops, const Vector3& position, std::uint16_t itemId, std::uint16_t count,
                          float lifetime);
// One scattered drop; an empty stack is ignored. A full list evicts one drop first.
void DropItemStack(GroundDrops& drops, const Vector3& position, const game::ItemStack& stack);
void DropItemStackWithLifetime(GroundDrops& drops, const Vector3& position, const game::ItemStack& stack,
                               float lifetime);
// No scatter: thrown stacks, remainders handed back, objects received from peers.
void DropItemStackWithVelocity(GroundDrops& drops, const Vector3& position, const Vector3& velocity,
                               const game::ItemStack& stack, float pickupDelay);

// What the player's step hands the update.
struct DropPickup {
    Vector3 point;  // where the player picks up
    game::Inventory& inventory;
    const game::ItemRegistry& items;
    std::vector<PickupNotice>& notices;
    float magnetRadius = 0.0f;  // the worn magnet total; below 3.2 counts as 3.2
};

// One simulation step of every drop, in list order.
void UpdateGroundDrops(GroundDrops& drops, float dt, const World& world, DropPickup& pickup);

// Removes the first drop with that id (the last takes its place), copying its stack
// with the drop's item and count when `stackOut` is given; false for id 0 or none.
bool RemoveDropByNetworkId(GroundDrops& drops, std::uint32_t id, game::ItemStack* stackOut = nullptr);
// Whether a drop carries that network id (shared ground drops are matched by it).
bool HasDropWithNetworkId(const GroundDrops& drops, std::uint32_t id);
// Every drop becomes local again.
void ClearDropNetworkIds(GroundDrops& drops);
GroundDrop* NewestDrop(GroundDrops& drops);
