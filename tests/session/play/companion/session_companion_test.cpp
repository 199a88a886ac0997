/*
 * Checks how a companion takes items from the session's ground drops and puts its own there. Each
 * test owns the list and lends it by pointer, so a take or a drop shows up directly in that list.
 */
#include "session/play/companion/session_companion.h"

#include <gtest/gtest.h>

#include "session/state/world_objects/ground_drops.h"

namespace {

// A drop is local while its network id stays 0; the shared drop in the first test gets another id
// and must be left alone.
GroundDrop Lying(const Vector3& at, std::uint16_t item, std::uint16_t count, std::uint32_t networkId = 0)
{
    GroundDrop drop;
    drop.position = at;
    drop.itemId = item;
    drop.count = count;
    drop.networkId = networkId;
    return drop;
}

TEST(SessionCompanionGround, TakesOneOfTheNearestLocalDropOfTheItem)
{
    constexpr std::uint16_t kLog = 40;
    constexpr std::uint16_t kStone = 41;
    const Vector3 point{5.5f, 64.0f, 0.5f};
    GroundDrops drops;
    drops.drops = {
        Lying({5.5f, 64.0f, 0.6f}, kStone, 1),       // nearest, but another item
        Lying({5.6f, 64.0f, 0.5f}, kLog, 1, 0x101),  // the host's shared drop
        Lying({6.5f, 64.0f, 0.5f}, kLog, 2),
        Lying({5.5f, 62.0f, 0.5f}, kLog, 1),
    };
    SessionCompanionGround ground;
    ground.drops = &drops;
    // The two local logs lie 1 and 2 blocks from the point, so the stack of two is used up over
    // two takes before the lower one goes on the third.
    ASSERT_TRUE(ground.Take(point, kLog));
    ASSERT_EQ(drops.drops.size(), 4u);
    EXPECT_EQ(drops.drops[2].count, 1);  // one of the two went
    EXPECT_EQ(drops.drops[3].count, 1);

    ASSERT_TRUE(ground.Take(point, kLog));
    ASSERT_EQ(drops.drops.size(), 3u);  // the emptied drop is gone
    ASSERT_TRUE(ground.Take(point, kLog));
    ASSERT_EQ(drops.drops.size(), 2u);
    // Only the shared one is left: not the companion's to take.
    EXPECT_FALSE(ground.Take(point, kLog));
    EXPECT_FALSE(ground.Take({20.0f, 64.0f, 0.5f}, kStone));  // too far
}

TEST(SessionCompanionGround, WhatItDropsLiesThereForItToTakeBack)
{
    GroundDrops drops;
    SessionCompanionGround ground;
    ground.drops = &drops;
    ground.Drop({3.5f, 64.5f, 3.5f}, 7);
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(drops.drops[0].itemId, 7);
    EXPECT_EQ(drops.drops[0].count, 1);
    // The take point is half a block below the drop point, so the two need not match exactly.
    EXPECT_TRUE(ground.Take({3.5f, 64.0f, 3.5f}, 7));
    EXPECT_TRUE(drops.drops.empty());
}

}  // namespace
