// Chests filled on first opening, the finds of broken plants and the items handed to the
// player, on a small world.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "core/random.h"
#include "session/play/loot/block_finds.h"
#include "session/play/loot/chest_filling.h"
#include "session/play/loot/item_hand_over.h"
#include "session/frame/step/room_worlds.h"
#include "use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

constexpr std::int32_t kChestY = kGroundY + 1;

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// A session with three items and tiny loot tables. Each entry has a fixed count and a chance of 1,
// so what a chest holds shows which table and tier were picked, whatever the random state.
struct LootSession : UseSession {
    std::uint16_t bread = 0;
    std::uint16_t pearl = 0;
    std::uint16_t gold = 0;

    LootSession()
    {
        bread = Item("bread");
        pearl = Item("pearl");
        gold = Item("gold_coin");
        game::ChestLoot& chest = session.rules.loot.chest;
        // Tiers go up by their highest level, and the first one that reaches the chest's level is
        // used: level 1 takes the tier up to 44 and gives 3 bread, not 5.
        chest.tables["ruin"] = {Tier(44, bread, 3), Tier(219, bread, 5)};
        chest.tables["shipwreck"] = {Tier(500, pearl, 1)};
        chest.tables["dungeon_room"] = {Tier(44, bread, 2), Tier(219, pearl, 2)};
        // Keyed by the dungeon id that OpenInDungeon sets. This loot comes on top of the room's
        // table, so gold in a chest can only come from here.
        chest.exclusive["cripta"] = {{gold, 1, 1, 1.0f}};
        session.loot.random = 0xBEEFu;
    }
    std::uint16_t Item(const std::string& id)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        return AddItem(item);
    }
    // The same count serves as lower and upper bound, which leaves nothing to chance in the
    // amount.
    static game::LootTier Tier(std::int32_t maxLevel, std::uint16_t item, std::uint16_t count)
    {
        return {maxLevel, {{item, count, count, 1.0f}}};
    }
    // Null when no container exists for that block, which lets a test tell a chest that was never
    // given slots from an empty one.
    ContainerSlotList<game::ItemStack>* Chest(std::int32_t x, std::int32_t z)
    {
        return FindContainer(session.world.sideFiles.furniture.containers, MakeBlockPosKey(x, kChestY, z));
    }
    // Sums over all slots, so it doesn't matter where a stack landed or whether it was split. A
    // missing container also counts as 0.
    std::uint32_t Count(std::int32_t x, std::int32_t z, std::uint16_t item)
    {
        std::uint32_t n = 0;
        if (auto* slots = Chest(x, z))
            for (const game::ItemStack& s : *slots) n += s.item == item ? s.count : 0;
        return n;
    }
    // Opens the chest at (5, kChestY, 5) as one standing in a dungeon of that kind and level.
    std::uint32_t OpenInDungeon(DungeonChestSite::Kind kind, std::int32_t level = 10)
    {
        ChestPlace place;
        place.dungeon.kind = kind;
        place.dungeon.level = level;
        // Marks in dungeonMarks are matched against this key, so a test that wants this dungeon's
        // crypt looted must push a mark with 77.
        place.dungeon.planKey = 77;
        place.dungeon.dungeonId = "cripta";
        return FillChestOnFirstOpen(session.world, session.loot, session.dungeons.dungeonMarks, session.rules, session.items, {5, kChestY, 5}, &place);
    }
};

TEST(ChestLoot, AGeneratedChestFillsOnceOnItsFirstOpening)
{
    LootSession fixture;
    fixture.Put(5, kChestY, 5, blocks::kChest);
    // The result counts stacks put in, not items: one stack of 3 bread gives 1.
    EXPECT_EQ(FillChestOnFirstOpen(fixture.session.world, fixture.session.loot, fixture.session.dungeons.dungeonMarks, fixture.session.rules, fixture.session.items, {5, kChestY, 5}), 1u);
    EXPECT_EQ(fixture.Chest(5, 5)->size(), kChestLootSlots);
    EXPECT_EQ(fixture.Count(5, 5, fixture.bread), 3u);  // the open world's level 1: the first ruin tier
    EXPECT_EQ(FillChestOnFirstOpen(fixture.session.world, fixture.session.loot, fixture.session.dungeons.dungeonMarks, fixture.session.rules, fixture.session.items, {5, kChestY, 5}), 0u);
    EXPECT_EQ(fixture.Count(5, 5, fixture.bread), 3u);
}

TEST(ChestLoot, ChestsThatAreNotTheGeneratorsStayAsTheyAre)
{
    // One that holds something already is only marked.
    LootSession holding;
    holding.Put(5, kChestY, 5, blocks::kChest);
    // The slots are made and one is filled before the first opening, so the filling finds a
    // container that isn't empty.
    GetContainerSlots(holding.session.world.sideFiles.furniture.containers, MakeBlockPosKey(5, kChestY, 5), 27)[4] =
        Stack(holding.pearl, 1);
    EXPECT_EQ(FillChestOnFirstOpen(holding.session.world, holding.session.loot, holding.session.dungeons.dungeonMarks, holding.session.rules, holding.session.items, {5, kChestY, 5}), 0u);
    // The chest is recorded as looted although nothing was added to it.
    EXPECT_EQ(holding.session.world.sideFiles.furniture.looted.count(MakeBlockPosKey(5, kChestY, 5)), 1u);
    EXPECT_EQ(holding.Count(5, 5, holding.bread), 0u);

    // One a player placed.
    LootSession placed;
    // A chest set through SetBlock counts as a player's, while the ones the other tests place with
    // Put count as generated and fill. Swapping the two calls would change the expected result.
    placed.world().SetBlock(5, kChestY, 5, blocks::kChest);
    EXPECT_EQ(FillChestOnFirstOpen(placed.session.world, placed.session.loot, placed.session.dungeons.dungeonMarks, placed.session.rules, placed.session.items, {5, kChestY, 5}), 0u);
    // Refusing a player's chest doesn't even create its container.
    EXPECT_EQ(placed.Chest(5, 5), nullptr);

    // Not a chest at all.
    LootSession none;
    EXPECT_EQ(FillChestOnFirstOpen(none.session.world, none.session.loot, none.session.dungeons.dungeonMarks, none.session.rules, none.session.items, {5, kChestY, 5}), 0u);
}

TEST(ChestLoot, TrapsAndCryptsNeverFillHoweverOftenOpened)
{
    for (DungeonChestSite::Kind kind : {DungeonChestSite::Kind::kTrap, DungeonChestSite::Kind::kCrypt}) {
        LootSession fixture;
        fixture.Put(5, kChestY, 5, blocks::kChest);
        for (int opening = 0; opening < 3; ++opening)
            EXPECT_EQ(fixture.OpenInDungeon(kind), 0u);
        // Unlike the chest that already held something, these are not recorded as looted either.
        EXPECT_TRUE(fixture.session.world.sideFiles.furniture.looted.empty());
    }
}

TEST(ChestLoot, ADungeonRoomUsesItsTableClampedLevelAndItsOwnLootUntilTheTreasureIsTaken)
{
    LootSession fixture;
    fixture.Put(5, kChestY, 5, blocks::kChest);
    // Two stacks: the pearls of the last room tier and the dungeon's own gold.
    EXPECT_EQ(fixture.OpenInDungeon(DungeonChestSite::Kind::kRoom, 600), 2u);
    EXPECT_EQ(fixture.Count(5, 5, fixture.pearl), 2u);  // no tier reaches 500: the last
    EXPECT_EQ(fixture.Count(5, 5, fixture.gold), 1u);

    LootSession taken;
    taken.Put(5, kChestY, 5, blocks::kChest);
    // The mark for 77 withholds the gold, but the room table still applies: level 10 falls in the
    // tier up to 44, giving one stack of 2 bread. As 77 is not the last mark in the list, looking
    // only at the newest one would miss it.
    taken.session.dungeons.dungeonMarks.push_back({77, kMarkCryptLooted});
    taken.session.dungeons.dungeonMarks.push_back({78, kMarkCryptLooted});  // another dungeon's crypt
    EXPECT_EQ(taken.OpenInDungeon(DungeonChestSite::Kind::kRoom, 10), 1u);
    EXPECT_EQ(taken.Count(5, 5, taken.bread), 2u);
    EXPECT_EQ(taken.Count(5, 5, taken.gold), 0u);
}

TEST(ChestLoot, AChestUnderWaterUsesTheUnderwaterTable)
{
    LootSession fixture;
    fixture.Put(5, kChestY, 5, blocks::kChest);
    // Water directly above the chest is what selects the shipwreck table. Without it the chest
    // would use the ruin table and hold bread, as in the first test.
    fixture.Put(5, kChestY + 1, 5, blocks::kWater);
    EXPECT_EQ(FillChestOnFirstOpen(fixture.session.world, fixture.session.loot, fixture.session.dungeons.dungeonMarks, fixture.session.rules, fixture.session.items, {5, kChestY, 5}), 1u);
    EXPECT_EQ(fixture.Count(5, 5, fixture.pearl), 1u);
}

// Adds one wild crop and an empty bait list to the loot session. The app points at the crops and
// fishing members of this object, so a fixture must stay where it was built: a copy's app would
// still point into the original.
struct FindsSession : LootSession {
    game::CropBook crops;
    game::FishingSet fishing;
    std::uint16_t seeds = 0;
    std::uint16_t worm = 0;

    FindsSession()
    {
        seeds = Item("wheat_seeds");
        worm = Item("worm");
        game::CropDefinition wheat;
        wheat.id = "wheat";
        wheat.seedItem = seeds;
        wheat.wildChance = 0.3f;
        crops.crops.push_back(wheat);
        app.farming = &crops;
        app.fishing = &fishing;
        // In spring the wheat's 0.3 becomes 0.6, and in other seasons it stays 0.3.
        session.rules.tuning.climate.springWildFinds = 2.0f;
    }
    // A state whose first draw lies in [0.3, 0.6): a find only when the chance is doubled.
    static std::uint32_t StateDrawingBetween(float low, float high)
    {
        // The draw advances a copy, and the untouched seed is returned, so the code under test
        // repeats the same first draw. Only a hit ends the search, so the range must be one the
        // generator reaches.
        for (std::uint32_t seed = 1;; ++seed) {
            std::uint32_t state = seed;
            const float u = DrawSessionRandom(state);
            if (u >= low && u < high) return seed;
        }
    }
    std::size_t Drops() const { return session.world.groundObjects.drops.drops.size(); }
};

TEST(BlockFinds, SpringDoublesTheWildSeedChance)
{
    struct Case {
        std::uint32_t day;  // 0 is spring, 8 summer
        std::size_t finds;
    } const cases[] = {{0, 1}, {8, 0}};
    for (const Case& c : cases) {
        FindsSession fixture;
        fixture.session.world.clock.day = c.day;
        fixture.session.world.clock.hour = 12.0f;
        // Set after the constructor, which puts its own value there. A draw of 0.45, for example,
        // is below spring's 0.6 but not below summer's 0.3. The bait list is empty here, so a drop
        // can only be a seed.
        fixture.session.loot.random = FindsSession::StateDrawingBetween(0.3f, 0.6f);
        RollBlockBreakFinds(fixture.session.world, fixture.session.loot, fixture.session.rules, fixture.session.app, {3, kGroundY + 1, 3}, blocks::kTallGrass);
        EXPECT_EQ(fixture.Drops(), c.finds) << "day " << c.day;
    }
}

TEST(BlockFinds, OnlyWildBlocksGiveSeedsAndBaitComesFromItsBlock)
{
    FindsSession fixture;
    fixture.fishing.baitDrops.push_back({blocks::kDirt, fixture.worm, 1.0f});
    // With certainty on both sides, a missing drop can only be due to the kind of block, not to an
    // unlucky draw.
    fixture.crops.crops[0].wildChance = 1.0f;
    RollBlockBreakFinds(fixture.session.world, fixture.session.loot, fixture.session.rules, fixture.session.app, {3, kGroundY, 3}, blocks::kDirt);  // no small plant: only bait
    ASSERT_EQ(fixture.Drops(), 1u);
    EXPECT_EQ(fixture.session.world.groundObjects.drops.drops[0].itemId, fixture.worm);
    // The flower is not the bait's block, so the one new drop must be the seed.
    RollBlockBreakFinds(fixture.session.world, fixture.session.loot, fixture.session.rules, fixture.session.app, {3, kGroundY + 1, 3}, blocks::kFlowerRed);
    ASSERT_EQ(fixture.Drops(), 2u);
    EXPECT_EQ(fixture.session.world.groundObjects.drops.drops[1].itemId, fixture.seeds);
}

TEST(ItemHandOver, WhatFitsIsShownAndTheRestFallsAtTheFeet)
{
    LootSession fixture;
    const std::uint16_t stick = fixture.Item("stick");
    game::Inventory& inventory = fixture.session.character.hero.inventory;
    // Returns a copy of the list, so each call shows the drops as they are at that moment and must
    // be repeated after every hand-over.
    const auto drops = [&] { return fixture.session.world.groundObjects.drops.drops; };

    // A count of 0 and the item 0xFFFF are both ignored: nothing falls and no notice appears.
    GiveItemOrDrop(HandOverOf(fixture.session), stick, 0);
    GiveItemOrDrop(HandOverOf(fixture.session), 0xFFFF, 5);
    EXPECT_TRUE(drops().empty());
    EXPECT_TRUE(fixture.session.hud.pickupNotices.empty());

    // 36 usable slots of 99: all but 4 taken, so 10 leave 6 over.
    for (std::uint32_t slot = 0; slot < 36; ++slot) inventory.slots[slot] = Stack(fixture.bread, 99);
    inventory.slots[7] = Stack(stick, 95);
    GiveItemOrDrop(HandOverOf(fixture.session), stick, 10);
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_EQ(drops()[0].count, 6u);
    ASSERT_EQ(fixture.session.hud.pickupNotices.size(), 1u);
    // The notice tells what went into the inventory, 99 - 95 = 4, not the 10 handed over.
    EXPECT_EQ(fixture.session.hud.pickupNotices[0].count, 4u);
    EXPECT_FLOAT_EQ(fixture.session.hud.pickupNotices[0].secondsLeft, 2.5f);

    GiveItemOrDrop(HandOverOf(fixture.session), stick, 150);  // nothing fits: all fall, no notice
    ASSERT_EQ(drops().size(), 2u);
    // The 4 sticks before filled slot 7, so no room is left. The 150 fall as a single drop, even
    // though a slot holds at most 99.
    EXPECT_EQ(drops()[1].count, 150u);
    EXPECT_EQ(fixture.session.hud.pickupNotices.size(), 1u);
}

}  // namespace
