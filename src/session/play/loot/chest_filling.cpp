/*
 * Decides once per chest what loot it gets. The guards in FillChestOnFirstOpen rule out chests
 * that must not be filled, ChooseRoll turns the place into a table, level and luck, the table roll
 * puts stacks into the slots, and RollRarities then goes over the gear among them. The furniture
 * store's looted set keeps a chest from being filled twice. Table and rarity rolls share the
 * loot's random state, so their order affects the results.
 */
#include "session/play/loot/chest_filling.h"

#include <algorithm>
#include <span>
#include <string>

#include "content/item_definition.h"
#include "content/loot_tables.h"
#include "core/random.h"
#include "rules/rarity_rolls.h"
#include "session/play/loot/chest_sites.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "world/block_ids.h"
#include "world/container_slots.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kLowestLootLevel = 1;
constexpr std::int32_t kHighestLootLevel = 500;
constexpr std::uint32_t kOpenLuck = 0;     // the rank luck of a chest in the open
constexpr std::uint32_t kDungeonLuck = 2;  // ... and of a dungeon room's chest

struct ChestRoll {
    std::string table;
    std::string extraKey;  // the dungeon whose own loot joins in; empty for none
    std::int32_t level = 1;
    std::uint32_t luckSource = kOpenLuck;
};

bool IsWaterLike(BlockId block)
{
    // Kelp and sea grass stand in water in place of a water block, so they must count as water
    // too.
    return IsWaterBlock(block) || block == blocks::kKelp || block == blocks::kSeaGrass;
}

bool CryptLooted(std::span<const DungeonMark> marks, std::uint64_t planKey)
{
    // The mark must match both the plan's key and the kind, so looting one crypt leaves the loot
    // of other dungeons as it is.
    return std::find(marks.begin(), marks.end(), DungeonMark{planKey, kMarkCryptLooted}) != marks.end();
}

std::string TableFor(const game::ChestLoot& chest, const std::optional<VillageChestSite>& village,
                     const World& world, const Vector3i& position)
{
    // In a village the structure's own table wins over the faction's, and the default serves when
    // neither is listed. The water test below is not reached there.
    if (village) {
        if (const auto found = chest.structureTables.find(village->structureName); found != chest.structureTables.end())
            return found->second;
        if (const auto found = chest.factionTables.find(village->faction); found != chest.factionTables.end())
            return found->second;
        return chest.defaultTable;
    }
    const BlockId above = world.GetBlock(position.x, position.y + 1, position.z);
    return IsWaterLike(above) ? chest.underwaterTable : chest.defaultTable;
}

// Where the chest stands decides its table and level; none for a chest that never fills.
std::optional<ChestRoll> ChooseRoll(const World& world, std::span<const DungeonMark> marks, const game::ChestLoot& chest,
                                    const Vector3i& position, const ChestPlace& place)
{
    ChestRoll roll;
    const DungeonChestSite& site = place.dungeon;
    switch (site.kind) {
    case DungeonChestSite::Kind::kTrap:
    case DungeonChestSite::Kind::kCrypt: return std::nullopt;
    case DungeonChestSite::Kind::kRoom:
        roll.table = kDungeonRoomTable;
        roll.level = site.level;
        roll.luckSource = kDungeonLuck;
        // The extra key stays empty once the crypt is looted, but the room's chest still rolls on
        // the common dungeon table.
        if (!CryptLooted(marks, site.planKey)) roll.extraKey = site.dungeonId;
        return roll;
    case DungeonChestSite::Kind::kNone: break;
    }
    roll.level = world.ZoneLevelAt(position.x, position.z);
    roll.table = TableFor(chest, place.village, world, position);
    return roll;
}

void RollRarities(SessionLoot& loot, const SessionRuleState& ruleState, const game::ItemRegistry* items,
                  std::span<game::ItemStack> slots, const ChestRoll& roll)
{
    if (items == nullptr) return;
    const game::RarityRules& rules = RarityRulesInForce(ruleState, items);
    // With fewer than two rarities there is nothing to choose between.
    if (rules.rarities.size() < 2) return;
    const float luck = game::LootLuck(rules, roll.level, roll.luckSource);
    const game::RandomSource random = [&loot] { return DrawSessionRandom(loot.random); };
    for (game::ItemStack& stack : slots) {
        // Only single items that can be equipped are rolled; a stack of two or more stays as the
        // table made it.
        if (stack.IsEmpty() || stack.count != 1) continue;
        const game::ItemDefinition* definition = items->Get(stack.item);
        if (definition == nullptr || !game::HasEquipClass(*definition)) continue;
        game::RollItemRarity(rules, *definition, stack, luck, roll.level, 0, random);
    }
}

}  // namespace

void MarkChestFilled(SessionWorld& world, const Vector3i& position)
{
    world.sideFiles.furniture.looted.insert(MakeBlockPosKey(position.x, position.y, position.z));
}

ChestPlace ChestPlaceIn(const World& world, const Vector3i& chest)
{
    ChestPlace place;
    place.dungeon = DungeonChestSiteIn(world, chest);
    if (place.dungeon.kind == DungeonChestSite::Kind::kNone)
        place.village = VillageChestSiteIn(world, chest);
    return place;
}

std::uint32_t FillChestOnFirstOpen(SessionWorld& sessionWorld, SessionLoot& loot, std::span<const DungeonMark> marks,
                                   const SessionRuleState& rules, const game::ItemRegistry* items,
                                   const Vector3i& position, const ChestPlace* knownPlace)
{
    const game::ChestLoot& chest = rules.loot.chest;
    if (chest.tables.empty() || sessionWorld.world == nullptr) return 0;
    FurnitureStore& store = sessionWorld.sideFiles.furniture;
    const BlockPosKey key = MakeBlockPosKey(position.x, position.y, position.z);
    const World& world = *sessionWorld.world;
    BlockId edited = blocks::kAir;
    // Refuses a chest that was filled before, a position that holds no chest, and a chest found
    // among the world's edits, since that one was placed and not generated.
    if (store.looted.count(key) != 0 || world.GetBlock(position.x, position.y, position.z) != blocks::kChest ||
        (world.FindEditedBlock(position.x, position.y, position.z, edited) && edited == blocks::kChest))
        return 0;
    if (const ContainerSlotList<game::ItemStack>* held = FindContainer(store.containers, key)) {
        // A chest that already holds something is marked at once, so emptying it later does not
        // earn a fill.
        if (std::any_of(held->begin(), held->end(), [](const game::ItemStack& s) { return !s.IsEmpty(); })) {
            MarkChestFilled(sessionWorld, position);
            return 0;
        }
    }
    const ChestPlace place = knownPlace != nullptr ? *knownPlace : ChestPlaceIn(world, position);
    std::optional<ChestRoll> roll = ChooseRoll(world, marks, chest, position, place);
    // Returns without a mark, so the place is judged again at the next opening.
    if (!roll) return 0;
    // A zone level of 0 becomes 1 and one of 620 becomes 500 before the table roll and the luck
    // use it.
    roll->level = std::clamp(roll->level, kLowestLootLevel, kHighestLootLevel);

    ContainerSlotList<game::ItemStack>& slots = GetContainerSlots(store.containers, key, kChestLootSlots);
    const int added = game::RollChestTable(chest, roll->table, roll->level, roll->extraKey, slots, loot.random);
    RollRarities(loot, rules, items, slots, *roll);
    // Marked even when the table gave nothing, so an empty result is final.
    MarkChestFilled(sessionWorld, position);
    return static_cast<std::uint32_t>(std::max(added, 0));
}
