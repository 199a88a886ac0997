// The guards' checks of every frame on the host and in solo play: a hit on a resident,
// goods taken out of a settlement's chest in a guard's sight, and the wanted records' expiry.
#pragma once

#include <cstdint>
#include <vector>

#include "content/inventory.h"
#include "session/play/crime/wanted_list.h"
#include "session/state/crime/settlement_watch.h"
#include "world/block_ids.h"

namespace game {
struct PriceBook;
}

inline constexpr std::int32_t kNoHitEntity = -1;
inline constexpr float kTheftRange = 16.0f;
inline constexpr float kLeastTheft = 0.5f;  // copper: anything less is no theft nor credit kept

// The creature the local player's last hit landed on (then forgotten): a resident of a
// settlement makes the player wanted there, for 30 + 2 × the zone level copper.
void CheckResidentHit(CrimeWorld& crime, std::int32_t& lastHitEntity);

// The open container, when one is open: its cell, the block there and its stacks.
struct OpenChest {
    Vector3i cell;
    BlockId block = blocks::kAir;
    const std::vector<game::ItemStack>* stacks = nullptr;  // null: no container is open
};
// Deposits into a settlement's chest become credit; a drop in its value beyond the credit,
// seen by a guard, is a theft of three times the value taken.
void WatchOpenChest(CrimeWorld& crime, ChestWatch& watch, const OpenChest& chest, const game::PriceBook& prices);
