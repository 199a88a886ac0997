/*
 * Fills the empty chests of a dungeon's treasure rooms and gets them ready for the players.
 * FillArenaChests finds the chests, rolls the tier loot and hands back their cells;
 * FillCryptChests then goes through those cells to add the structure's own loot, roll rarities,
 * mark the chests and send them. The draws advance the session's one loot state, so changing their
 * order changes what later rolls give.
 */
#include "session/play/dungeons/arena_chests.h"

#include <algorithm>
#include <span>

#include "content/item_definition.h"
#include "core/random.h"
#include "rules/rarity_rolls.h"
#include "session/play/dungeons/dungeon_play.h"
#include "session/play/loot/chest_filling.h"
#include "session/play/network/shared_containers.h"
#include "session/state/loot/session_loot.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"

namespace {

constexpr std::uint32_t kCryptLootRank = 3;

// A chest without a container yet counts as empty, just like one whose stacks are all empty.
bool HoldsNothing(const ContainerSlotList<game::ItemStack>* slots)
{
    return slots == nullptr || std::all_of(slots->begin(), slots->end(),
                                           [](const game::ItemStack& stack) { return IsEmptyStack(stack); });
}

}  // namespace

void RollDungeonChestRarities(DungeonPlay& play, std::span<game::ItemStack> slots, std::int32_t level)
{
    const game::ItemRegistry* items = play.fight.items;
    if (items == nullptr) return;
    const game::RarityRules& rules = RarityRulesInForce(play.fight.rules, items);
    const float luck = game::LootLuck(rules, level, kCryptLootRank);
    // Holds `play` by reference, so the session's own state advances with each draw and not a
    // copy.
    const game::RandomSource random = [&play] { return DrawSessionRandom(play.loot.random); };
    for (game::ItemStack& stack : slots) {
        if (IsEmptyStack(stack)) continue;
        // An item the registry does not know keeps its stack as it is.
        const game::ItemDefinition* definition = items->Get(stack.item);
        if (definition != nullptr) game::RollItemRarity(rules, *definition, stack, luck, level, 0, random);
    }
}

std::int32_t FillArenaChests(const DungeonPlan& plan, const World& world, ContainerMap<game::ItemStack>& containers,
                             const std::vector<game::LootTier>& tiers, std::int32_t level, std::size_t slots,
                             std::uint32_t& random, std::vector<Vector3i>& filled)
{
    std::int32_t count = 0;
    for (const DungeonRoom& room : plan.rooms) {
        if (room.kind != kRoomTreasure) continue;
        // The upper bounds are exclusive: with minY 10 and maxY 14 the heights 9 to 13 are
        // searched.
        for (std::int32_t y = room.minY - 1; y < room.maxY; ++y)
            for (std::int32_t z = room.minZ; z < room.maxZ; ++z)
                for (std::int32_t x = room.minX; x < room.maxX; ++x) {
                    if (world.GetBlock(x, y, z) != blocks::kChest) continue;
                    const BlockPosKey key = MakeBlockPosKey(x, y, z);
                    // Protects what a chest already holds: a single stack in it is enough to leave
                    // the chest alone and out of the count.
                    if (!HoldsNothing(FindContainer(containers, key))) continue;
                    ContainerSlotList<game::ItemStack>& chest = GetContainerSlots(containers, key, slots);
                    game::RollDungeonLoot(tiers, level, chest, random);
                    filled.push_back({x, y, z});
                    ++count;
                }
    }
    return count;
}

std::int32_t FillCryptChests(DungeonPlay& play, const DungeonPlan& plan, std::int32_t level)
{
    SessionWorld& world = play.fight.world;
    if (world.world == nullptr) return 0;
    const game::LootTables& loot = play.fight.rules.loot;
    ContainerMap<game::ItemStack>& containers = world.sideFiles.furniture.containers;
    std::vector<Vector3i> chests;
    const std::int32_t count = FillArenaChests(plan, *world.world, containers, loot.dungeonTiers, level,
                                               kCryptChestSlots, play.loot.random, chests);
    // A plan without a definition gives an empty id, and its chests then get the tier loot alone.
    const std::string structureId = plan.definition != nullptr ? plan.definition->id : std::string();
    for (const Vector3i& cell : chests) {
        // FillArenaChests returns positions only, so the container is looked up again by its cell.
        ContainerSlotList<game::ItemStack>& slots =
            GetContainerSlots(containers, MakeBlockPosKey(cell.x, cell.y, cell.z), kCryptChestSlots);
        if (!structureId.empty()) game::RollExclusiveLoot(loot.chest, structureId, slots, play.loot.random);
        // Has to come after both loot rolls, so that the structure's own items get a rarity too,
        // and before the sending below, so that the peers receive the final stacks.
        RollDungeonChestRarities(play, slots, level);
        MarkChestFilled(world, cell);
        SendContainerAt(world.groundObjects.shared, play.fight.shared, play.fight.lan, slots, cell);
    }
    return count;
}
