// The crypt of a won arena: its empty chests are filled from the dungeon loot of the fight's
// level, then from the dungeon's own chest table, their items' rarities rolled, and shared.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/item_stack.h"
#include "content/loot_tables.h"
#include "core/vector_math.h"
#include "world/container_slots.h"

struct DungeonPlan;
struct World;
struct DungeonPlay;

inline constexpr std::size_t kCryptChestSlots = 27;

// Every chest block in the box of a treasure room (x and z over the box, y from one below its
// floor) whose container holds nothing: its container, made or grown to `slots`, is filled from
// the tier of the level (the last tier above all). The chests filled, in that order, go to
// `filled`; the result is their count.
std::int32_t FillArenaChests(const DungeonPlan& plan, const World& world, ContainerMap<game::ItemStack>& containers,
                             const std::vector<game::LootTier>& tiers, std::int32_t level, std::size_t slots,
                             std::uint32_t& random, std::vector<Vector3i>& filled);

// Every item of a dungeon chest gets its rarity rolled at the level, with loot rank 3.
void RollDungeonChestRarities(DungeonPlay& play, std::span<game::ItemStack> slots, std::int32_t level);

// The crypt of a won arena whose plan is tracked: the chests above filled, each also from the
// structure's chest table, every item's rarity rolled at the level with loot rank 3, and every
// chest sent to the peers. The number of chests.
std::int32_t FillCryptChests(DungeonPlay& play, const DungeonPlan& plan, std::int32_t level);
