/*
 * Tests how picked-up stacks turn into HUD notices and goal counters. A rig queues one pick-up at
 * a time and runs TakePickedUpItems over it, while its notices and counters live on between
 * pick-ups, so a later one can join an earlier notice. Time passes by lowering the notices' timers
 * directly.
 */
#include "session/play/progression/picked_up_items.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/item_registry.h"
#include "rules/goals.h"
#include "support/shipped_item_registry.h"

namespace {

struct PickupsRig {
    const game::ItemRegistry& items = ShippedItemRegistry();
    std::uint16_t stone = ShippedItemId("stone");
    std::uint16_t dirt = ShippedItemId("dirt");
    std::vector<PickupNotice> pickedUp;
    std::vector<HudPickup> notices;
    game::GoalCounters counters;

    void Take(std::uint16_t item, std::uint16_t count, std::uint8_t rarity = 0)
    {
        pickedUp.push_back({item, count, rarity});
        TakePickedUpItems(pickedUp, notices, counters, items);
    }
    void Age(float seconds)
    {
        for (HudPickup& notice : notices)
            notice.secondsLeft -= seconds;
    }
};

TEST(PickedUpItems, AQuickSecondPickUpAddsToTheNewestNotice)
{
    struct Case {
        float between;
        std::uint8_t secondRarity;
        std::size_t notices;
        std::uint32_t newestCount;
    };
    // A notice starts with 2.5 s, so a wait of 1.0 leaves 1.5 and joins, while 1.4 leaves 1.1 and
    // does not. The last row has 2.3 s left, so the rarity alone keeps it apart.
    const Case cases[] = {
        {1.0f, 0, 1, 5},  // 1.5 s left: one notice of 5, shown 2.5 s again
        {1.4f, 0, 2, 2},  // 1.1 s left: too late to join
        {0.2f, 1, 2, 2},  // another rarity is another notice
    };
    for (const Case& c : cases) {
        PickupsRig rig;
        ASSERT_NE(rig.stone, game::kNoItem);
        rig.Take(rig.stone, 3);
        rig.Age(c.between);
        rig.Take(rig.stone, 2, c.secondRarity);
        ASSERT_EQ(rig.notices.size(), c.notices) << c.between;
        EXPECT_EQ(rig.notices.back().count, c.newestCount);
        EXPECT_FLOAT_EQ(rig.notices.back().secondsLeft, kPickupNoticeSeconds);
        EXPECT_EQ(game::GoalCounter(rig.counters, "obtain", "stone"), 5u) << "every pick-up counts";
        EXPECT_TRUE(rig.pickedUp.empty());
    }
}

TEST(PickedUpItems, AtMostSixNoticesAndUnknownItemsAreDropped)
{
    PickupsRig rig;
    // Stone and dirt alternate so that no pick-up matches the newest notice and joins it. Counts 1
    // to 7 show which notice was pushed out.
    for (int i = 0; i < 7; ++i)
        rig.Take(i % 2 == 0 ? rig.stone : rig.dirt, static_cast<std::uint16_t>(i + 1));
    ASSERT_EQ(rig.notices.size(), 6u);
    EXPECT_EQ(rig.notices.front().count, 2u) << "the oldest went";
    // Registered ids lie below Count(), so this one is unknown. It must neither add a notice nor
    // push out an old one.
    rig.Take(static_cast<std::uint16_t>(rig.items.Count()), 4);
    EXPECT_EQ(rig.notices.size(), 6u);
    EXPECT_EQ(rig.notices.back().count, 7u);
}

}  // namespace
