/*
 * Checks what a death takes from the hero at each loss level. DeathLossLevel picks the level, then
 * BuildDeathDrops removes stacks from the inventory it is given and returns them as loose drops or
 * as a grave. Level 0 takes nothing, 1 a share of the listed items, 2 that share plus some random
 * whole stacks, and 3 and 4 everything. The random state is passed by reference and moves on with
 * a draw, so the same seed and inventory give the same loss.
 */
#include "session/play/death/death_drops.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/difficulty.h"

namespace {

constexpr std::uint16_t kCoin = 1;
constexpr std::uint16_t kStone = 2;
constexpr std::uint16_t kSword = 3;
constexpr std::uint32_t kSeed = 0x1234567u;

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// One listed item, the coin, lost by the given share. randomItems is how many whole stacks the
// medium level may pick on top of that.
game::DeathRules Rules(float share, std::int32_t randomItems)
{
    game::DeathRules rules;
    rules.coinLoss = share;
    rules.mediumItems = randomItems;
    rules.coins = {kCoin};
    return rules;
}

TEST(DeathDrops, TheLevelInForceTakesTheHerosOwnUnlessForced)
{
    struct Case {
        std::uint8_t world, hero;
        bool forced;
        // Without force the hero's level counts whether it is higher or lower than the world's, so
        // it is neither the larger nor the smaller of the two. With force the world's 1 beats the
        // hero's 3.
        std::uint8_t level;
    } const cases[] = {{1, 3, false, 3}, {3, 1, false, 3}, {1, 3, true, 1}, {0, 0, false, 0}};
    for (const Case& c : cases) EXPECT_EQ(DeathLossLevel(c.world, c.hero, c.forced), c.level);
}

TEST(DeathDrops, ASharedLevelDropsTheTruncatedShareOfTheListedItems)
{
    struct Case {
        const char* name;
        std::uint16_t coins;
        float share;
        std::uint16_t dropped;  // 0: nothing falls
        // The share is cut down to a whole number: 151 * 0.5 = 75.5 drops 75 and keeps 76. One
        // coin gives 0.5, so 0, and then no stack may be added at all.
        std::uint16_t kept;
    } const cases[] = {
        {"7 at one half", 7, 0.5f, 3, 4},
        {"151 at one half", 151, 0.5f, 75, 76},
        {"a single coin stays", 1, 0.5f, 0, 1},
        {"the whole share", 9, 1.0f, 9, 0},
    };
    for (const Case& c : cases) {
        // With no random picks the medium level has to behave just like level 1.
        for (std::uint8_t level : {std::uint8_t{1}, std::uint8_t{2}}) {
            game::Inventory inventory;
            inventory.slots[4] = Stack(kCoin, c.coins);
            inventory.slots[5] = Stack(kStone, 7);  // not listed: untouched at level 1
            std::uint32_t random = kSeed;
            const DeathDrops drops = BuildDeathDrops(level, inventory, Rules(c.share, 0), random);
            if (c.dropped == 0) {
                EXPECT_TRUE(drops.dropped.empty()) << c.name;
            } else {
                ASSERT_EQ(drops.dropped.size(), 1u) << c.name;
                EXPECT_EQ(drops.dropped[0].item, kCoin);
                EXPECT_EQ(drops.dropped[0].count, c.dropped) << c.name;
            }
            EXPECT_EQ(inventory.slots[4].count, c.kept) << c.name;
            // When the whole share goes, the slot must become truly empty and not stay as a coin
            // stack of 0.
            EXPECT_EQ(inventory.slots[4].IsEmpty(), c.kept == 0) << c.name;
            EXPECT_EQ(inventory.slots[5].count, 7u);
            EXPECT_TRUE(drops.grave.empty());
            EXPECT_FALSE(drops.lostForGood);
        }
    }
}

// Each stack outside the hotbar has one reason to be spared, so a single forgotten check shows up
// as one changed slot.
TEST(DeathDrops, TheMediumLevelNeverTakesTheHotbarSpecialWornOrListedStacks)
{
    game::Inventory inventory;
    for (std::uint32_t slot = 0; slot < game::kHotbarSlots; ++slot) inventory.slots[slot] = Stack(kStone, 5);
    inventory.slots[9] = Stack(kSword, 1);
    inventory.slots[9].level = 3;  // upgraded
    inventory.slots[10] = Stack(kSword, 1);
    inventory.slots[10].sculpt = "0a";
    inventory.slots[11] = Stack(kSword, 1);
    inventory.slots[11].wear = 2;  // cracked
    inventory.slots[12] = Stack(kSword, 1);
    inventory.slots[12].rarity = 1;
    inventory.slots[13] = Stack(kSword, 1);
    inventory.slots[13].affixes[2] = 4;
    // Half of one coin is 0, so the share leaves it. The random picks have to skip it as well,
    // because listed items are lost by share only.
    inventory.slots[50] = Stack(kCoin, 1);  // listed, and too few to share
    inventory.equipment[0] = Stack(kSword, 1);
    const game::Inventory before = inventory;
    std::uint32_t random = kSeed;
    // 36 picks are far more than the stacks outside the hotbar, so any stack that wrongly counted
    // as a candidate would be drawn.
    const DeathDrops drops = BuildDeathDrops(2, inventory, Rules(0.5f, 36), random);
    EXPECT_TRUE(drops.dropped.empty());
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot)
        EXPECT_TRUE(inventory.slots[slot].SameItemAs(before.slots[slot]) &&
                    inventory.slots[slot].count == before.slots[slot].count)
            << "slot " << slot;
    EXPECT_EQ(inventory.equipment[0].item, kSword);
}

TEST(DeathDrops, TheMediumLevelTakesWholePlainStacksByTheSeededDraw)
{
    // The three stacks hold the same item, and their counts 11, 12 and 13 tell them apart. None is
    // listed, so whatever drops comes from the draw. The random state is the caller's, so a test
    // can see it move.
    const auto build = [](std::int32_t picks, std::uint32_t& random) {
        game::Inventory inventory;
        inventory.slots[20] = Stack(kStone, 11);
        inventory.slots[40] = Stack(kStone, 12);
        inventory.slots[95] = Stack(kStone, 13);
        DeathDrops drops = BuildDeathDrops(2, inventory, Rules(0.5f, picks), random);
        std::uint32_t left = 0;
        for (const game::ItemStack& stack : inventory.slots) left += stack.IsEmpty() ? 0 : 1;
        return std::pair{drops, left};
    };
    std::uint32_t random = kSeed;
    const auto [two, leftAfterTwo] = build(2, random);
    EXPECT_NE(random, kSeed);
    ASSERT_EQ(two.dropped.size(), 2u);
    EXPECT_EQ(leftAfterTwo, 1u);
    // Equal counts would mean that one stack was picked twice. Counts from 11 to 13 also show that
    // no stack was split.
    EXPECT_NE(two.dropped[0].count, two.dropped[1].count);  // two different whole stacks
    for (const game::ItemStack& stack : two.dropped) EXPECT_TRUE(stack.count >= 11 && stack.count <= 13);

    std::uint32_t again = kSeed;
    const DeathDrops same = build(2, again).first;
    ASSERT_EQ(same.dropped.size(), 2u);
    EXPECT_EQ(same.dropped[0].count, two.dropped[0].count);  // the same seed picks the same stacks
    EXPECT_EQ(same.dropped[1].count, two.dropped[1].count);

    // More picks than candidates: every candidate goes and the picks stop.
    std::uint32_t more = kSeed;
    // Five picks meet three candidates. The draw has to stop once none is left, or it would choose
    // from an empty list.
    const auto [all, leftAfterAll] = build(5, more);
    EXPECT_EQ(all.dropped.size(), 3u);
    EXPECT_EQ(leftAfterAll, 0u);
}

// Levels 3 and 4 take the same things in the same order and differ only in lostForGood.
TEST(DeathDrops, TheGraveLevelsTakeEverythingEquipmentFirst)
{
    for (std::uint8_t level : {std::uint8_t{3}, std::uint8_t{4}}) {
        game::Inventory inventory;
        inventory.equipment[1] = Stack(kSword, 1);
        inventory.equipment[8] = Stack(kSword, 1);
        inventory.slots[0] = Stack(kStone, 3);
        inventory.slots[100] = Stack(kCoin, 9);
        std::uint32_t random = kSeed;
        const DeathDrops drops = BuildDeathDrops(level, inventory, Rules(0.5f, 2), random);
        EXPECT_TRUE(drops.dropped.empty());
        ASSERT_EQ(drops.grave.size(), 4u);
        // graveSlots runs beside grave, entry for entry. Worn pieces come first and have the same
        // marker in place of a slot, so their equipment position is not kept here; the others keep
        // their slot number.
        const std::vector<std::uint16_t> slots{kWornGraveIndex, kWornGraveIndex, 0, 100};
        EXPECT_EQ(drops.graveSlots, slots);
        // The coins go whole, all 9, as the share of one half does not apply to a grave.
        EXPECT_EQ(drops.grave[3].count, 9u);
        EXPECT_EQ(drops.lostForGood, level == 4);
        EXPECT_TRUE(std::all_of(inventory.slots.begin(), inventory.slots.end(),
                                [](const game::ItemStack& s) { return s.IsEmpty(); }));
        EXPECT_TRUE(std::all_of(inventory.equipment.begin(), inventory.equipment.end(),
                                [](const game::ItemStack& s) { return s.IsEmpty(); }));
        EXPECT_EQ(random, kSeed);  // no draw
    }
}

TEST(DeathDrops, ThePeacefulLevelTakesNothing)
{
    game::Inventory inventory;
    // At level 1 these coins would lose 20, so an unchanged 40 shows that the level is looked at
    // before the share.
    inventory.slots[3] = Stack(kCoin, 40);
    inventory.equipment[0] = Stack(kSword, 1);
    std::uint32_t random = kSeed;
    const DeathDrops drops = BuildDeathDrops(0, inventory, Rules(0.5f, 2), random);
    EXPECT_TRUE(drops.dropped.empty());
    EXPECT_TRUE(drops.grave.empty());
    EXPECT_EQ(inventory.slots[3].count, 40u);
    EXPECT_EQ(inventory.equipment[0].item, kSword);
}

}  // namespace
