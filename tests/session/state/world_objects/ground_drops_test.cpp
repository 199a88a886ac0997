/*
 * Exercises items lying in a small world: how they are added, fall, get pulled in, are picked up,
 * burn, expire and are shared by network id. The drop functions add to a list limited to
 * kGroundDropsMax, and UpdateGroundDrops moves that list on by one step, with a DropPickup that
 * carries the player, the inventory and the notices. Drops without a network id go straight into
 * the inventory, while shared ones only leave a request. Tests read and edit the list by index, so
 * they rely on the order of its entries.
 */
#include "session/state/world_objects/ground_drops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

// Waits in the tests are counted in these steps, so a change here shifts every step count below.
constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kFloorY = 60;  // the top stone block; drops rest at y 61

// GoogleTest builds a new fixture for each test, so drops, inventory and notices start afresh.
// Within one test they carry over from one Run to the next.
struct DropFixture : ::testing::Test {
    game::ItemRegistry items;
    std::uint16_t stone = game::kNoItem;
    std::uint16_t stick = game::kNoItem;
    World world;
    GroundDrops drops;
    game::Inventory inventory;
    std::vector<PickupNotice> notices;

    DropFixture()
    {
        stone = Add("stone");
        stick = Add("stick");
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloorY ? blocks::kStone : blocks::kAir;
        });
    }

    std::uint16_t Add(const char* id)
    {
        game::ItemDefinition item;
        item.id = id;
        // Register needs a text to write to; the tests keep only the item number it returns.
        std::string message;
        return items.Register(std::move(item), message);
    }

    // Steps every drop `steps` times with the player standing at `player`.
    void Run(int steps, const Vector3& player, float magnet = 0.0f)
    {
        // Built anew on each Run so that the player can move between runs, while the inventory and
        // notices stay those of the fixture.
        DropPickup pickup{player, inventory, items, notices, magnet};
        for (int i = 0; i < steps; ++i)
            UpdateGroundDrops(drops, kStep, world, pickup);
    }

    void FillInventoryWithSticks()
    {
        // Full slots of another item leave no room for stone. A test that wants some room then
        // changes a single slot.
        for (game::ItemStack& slot : inventory.slots) {
            slot.item = stick;
            slot.count = game::kDefaultMaxStack;
        }
    }
};

// Out of reach of touch and magnet, so that only falling, burning or expiry acts on the drops.
const Vector3 kFarAway{1000.0f, 61.0f, 1000.0f};

TEST_F(DropFixture, AFullListEvictsTheSoonestExpiringOrdinaryDrop)
{
    // 510 ordinary drops of decreasing time left, and two long-lived ones with little left.
    for (int i = 0; i < 510; ++i)
        DropItemWithLifetime(drops, {4.0f, 61.0f, 4.0f}, stone, 1, 300.0f - 0.1f * static_cast<float>(i % 300));
    // With the 510 above, these two fill the list to its limit of 512. Their lifetime of 3600 s
    // sets them apart from ordinary drops, which are evicted first.
    DropItemWithLifetime(drops, {5.0f, 61.0f, 5.0f}, stone, 2, 3600.0f);
    DropItemWithLifetime(drops, {5.0f, 61.0f, 5.0f}, stone, 3, 3600.0f);
    drops.drops[510].age = 3599.0f;  // long-lived, 1 s left: still kept while ordinary drops exist
    ASSERT_EQ(drops.drops.size(), kGroundDropsMax);
    // Entry 299 has 300 - 29.9 = 270.1 s, the least of the ordinary ones. Entry 300 begins again
    // at 300 s, so the two can be told apart when it moves up.
    const float soonest = drops.drops[299].lifetime;  // the first of the two with the least time left

    DropItem(drops, {6.0f, 61.0f, 6.0f}, stick, 7);  // the 513th

    // One went and one came. Eviction closes the gap by moving the later entries up, unlike expiry
    // and removal by network id, where the last entry fills the hole.
    ASSERT_EQ(drops.drops.size(), kGroundDropsMax);
    EXPECT_EQ(drops.drops.back().itemId, stick);
    EXPECT_FLOAT_EQ(drops.drops[298].lifetime, 300.0f - 0.1f * 298.0f);  // order of the rest kept
    EXPECT_FLOAT_EQ(drops.drops[299].lifetime, 300.0f);                   // the next one moved up
    EXPECT_NE(drops.drops[299].lifetime, soonest);
    std::size_t longLived = 0;
    // Ordinary lifetimes here reach 300 at most, so a longer one marks the two special drops,
    // including the one with 1 s left.
    for (const GroundDrop& drop : drops.drops)
        longLived += drop.lifetime > 300.0f ? 1 : 0;
    EXPECT_EQ(longLived, 2u);
}

TEST_F(DropFixture, OnlyLongLivedDropsLeftEvictTheOneWithLeastTimeLeft)
{
    for (std::size_t i = 0; i < kGroundDropsMax; ++i)
        DropItemWithLifetime(drops, {4.0f, 61.0f, 4.0f}, stone, 1, 3600.0f);
    // 3550 s are left here against 3600 s for the others, which makes this the one to go.
    drops.drops[100].age = 50.0f;
    drops.drops[200].age = 50.0f;  // equal time left: the earlier goes
    DropItemStackWithVelocity(drops, {4.0f, 61.0f, 4.0f}, {}, game::ItemStack{stick, 1}, 0.0f);
    ASSERT_EQ(drops.drops.size(), kGroundDropsMax);
    // Entry 100 now holds the former 101, whose age is 0, and the former 200 has moved up to 199.
    EXPECT_FLOAT_EQ(drops.drops[100].age, 0.0f);
    EXPECT_FLOAT_EQ(drops.drops[199].age, 50.0f);
}

TEST_F(DropFixture, TheScatterDependsOnlyOnThePositionAndEmptyStacksAreIgnored)
{
    DropItem(drops, {3.25f, 70.0f, 8.5f}, stone, 1);
    // Another item and another count from the same spot must fly off the same way.
    DropItem(drops, {3.25f, 70.0f, 8.5f}, stick, 4);
    // A count of 0 and the kNoItem below add nothing, so only the first two drops end up in the
    // list.
    DropItem(drops, {3.25f, 70.0f, 8.5f}, stick, 0);
    DropItem(drops, {3.25f, 70.0f, 8.5f}, game::kNoItem, 3);
    ASSERT_EQ(drops.drops.size(), 2u);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.x, drops.drops[1].velocity.x);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.z, drops.drops[1].velocity.z);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.y, 5.0f);
    const float horizontal = std::hypot(drops.drops[0].velocity.x, drops.drops[0].velocity.z);
    // The direction is left open and only the speed is checked: 1.5 sideways along with the 5.0
    // upwards.
    EXPECT_NEAR(horizontal, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(drops.drops[0].pickupDelay, 0.35f);
    EXPECT_FLOAT_EQ(drops.drops[0].lifetime, 300.0f);
}

TEST_F(DropFixture, ADropTouchedAfterItsDelayGoesIntoTheInventory)
{
    DropItemStackWithVelocity(drops, {8.0f, 61.0f, 8.0f}, {}, game::ItemStack{stone, 5}, 0.35f);
    const Vector3 player{8.2f, 61.2f, 8.0f};
    // The delay of 0.35 s is 21 steps: 20 make 0.333 s and leave the drop alone, and two more
    // bring it to 0.367 s.
    Run(20, player);  // 0.33 s: still waiting
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(inventory.CountPlain(stone), 0u);
    Run(2, player);
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(inventory.CountPlain(stone), 5u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].itemId, stone);
    EXPECT_EQ(notices[0].count, 5u);
}

TEST_F(DropFixture, TheMagnetReachesAtLeastThreePointTwoBlocks)
{
    struct Case {
        float distance;
        float magnet;
        bool pulled;
    };
    const Case cases[] = {{3.0f, 0.0f, true}, {3.5f, 0.0f, false}, {5.5f, 6.0f, true}, {6.5f, 6.0f, false}};
    for (const Case& c : cases) {
        // The cases share one fixture, so the drop of the case before must go first.
        drops.drops.clear();
        DropItemStackWithVelocity(drops, {10.0f, 61.0f, 10.0f}, {}, game::ItemStack{stone, 1}, 0.0f);
        Run(1, {10.0f + c.distance, 61.0f, 10.0f}, c.magnet);
        ASSERT_EQ(drops.drops.size(), 1u);
        // The player stands on the +x side and the drop starts at rest, so one step shows the pull
        // in velocity.x. With magnet 0 the reach is still 3.2: 3.0 is pulled and 3.5 is not.
        EXPECT_EQ(drops.drops[0].velocity.x > 11.9f, c.pulled) << c.distance << " magnet " << c.magnet;
    }
}

TEST_F(DropFixture, AFullInventoryLeavesTheRestHoppingAndWaiting)
{
    FillInventoryWithSticks();
    inventory.slots[3].item = stone;
    // The only slot with room for stone, so 2 of the 5 go in and 3 stay on the ground.
    inventory.slots[3].count = game::kDefaultMaxStack - 2;  // room for 2 of 5
    DropItemStackWithVelocity(drops, {8.0f, 61.0f, 8.0f}, {}, game::ItemStack{stone, 5}, 0.0f);
    const Vector3 player{8.0f, 61.3f, 8.0f};
    Run(1, player);
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(drops.drops[0].count, 3u);
    // What did not fit waits a whole second, which keeps the drop from trying again on each step.
    EXPECT_FLOAT_EQ(drops.drops[0].pickupDelay, 1.0f);
    EXPECT_GT(drops.drops[0].position.y, 61.0f);  // it hopped
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].count, 2u);
    // 55 steps are about 0.92 s, so a second notice would mean that the delay was not kept.
    Run(55, player);  // inside the second of waiting: not retried
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(DropFixture, ASharedDropOnlyAsksEveryPointThreeSeconds)
{
    DropItemStackWithVelocity(drops, {8.0f, 61.0f, 8.0f}, {}, game::ItemStack{stone, 5}, 0.0f);
    // Any id other than 0 makes the drop a shared one, which the update may not put into the
    // inventory itself.
    drops.drops[0].networkId = 0x01020003u;
    const Vector3 player{8.0f, 61.3f, 8.0f};
    Run(30, player);  // 0.5 s
    // Asked on the first step and again after 0.3 s; a third request would be due at 0.6 s, past
    // these 30 steps. The drop stays in the list meanwhile.
    EXPECT_EQ(drops.pickupRequests, (std::vector<std::uint32_t>{0x01020003u, 0x01020003u}));
    EXPECT_EQ(inventory.CountPlain(stone), 0u);
    ASSERT_EQ(drops.drops.size(), 1u);

    drops.pickupRequests.clear();
    FillInventoryWithSticks();
    Run(30, player);  // nothing would fit: no request
    EXPECT_TRUE(drops.pickupRequests.empty());
}

TEST_F(DropFixture, FallingDropsLandBurnOnMagmaAndVanishBelowTheWorld)
{
    // One magma block in the floor, right below the second drop; the first one lands on plain
    // stone.
    world_testing::PutBlock(world, 20, kFloorY, 20, blocks::kMagma);
    DropItemStackWithVelocity(drops, {8.5f, 64.0f, 8.5f}, {}, game::ItemStack{stone, 1}, 0.0f);
    DropItemStackWithVelocity(drops, {20.5f, 64.0f, 20.5f}, {}, game::ItemStack{stick, 2}, 0.0f);
    Run(120, kFarAway);
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_FLOAT_EQ(drops.drops[0].position.y, 61.0f);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.y, 0.0f);

    drops.drops.clear();
    DropItemStackWithVelocity(drops, {20.5f, 64.0f, 20.5f}, {}, game::ItemStack{stick, 2}, 0.0f);
    DropPickup pickup{kFarAway, inventory, items, notices, 0.0f};
    std::size_t burnedSeen = 0;
    for (int i = 0; i < 120; ++i) {
        UpdateGroundDrops(drops, kStep, world, pickup);
        // Added up over all 120 steps. A total of 1 shows that the list holds a burned drop for
        // one update only, and that a stack of 2 is one entry.
        burnedSeen += drops.burned.size();
    }
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(burnedSeen, 1u);

    World open;  // ready empty sections all the way down
    // The sections have to be ready, because a drop in one that is not would hang still and never
    // reach the bottom.
    world_testing::AddColumn(open, 0, 0, nullptr);
    DropItemStackWithVelocity(drops, {4.5f, -460.0f, 4.5f}, {}, game::ItemStack{stone, 1}, 0.0f);
    for (int i = 0; i < 60 && !drops.drops.empty(); ++i)
        UpdateGroundDrops(drops, kStep, open, pickup);
    EXPECT_TRUE(drops.drops.empty());
}

TEST_F(DropFixture, WallsStopSidewaysMotionAndCeilingsDoNotStopRisingDrops)
{
    world_testing::PutBlock(world, 9, 64, 8, blocks::kStone);
    DropItemStackWithVelocity(drops, {8.9f, 64.5f, 8.5f}, {6.0f, 0.0f, 0.0f}, game::ItemStack{stone, 1}, 0.0f);
    // 6 blocks a second are 0.1 a step, which would take the drop from 8.9 into the block at 9. It
    // keeps its x and loses the sideways speed, but goes on falling.
    Run(2, kFarAway);
    EXPECT_FLOAT_EQ(drops.drops[0].position.x, 8.9f);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.x, 0.0f);
    EXPECT_LT(drops.drops[0].position.y, 64.5f);

    drops.drops.clear();
    world_testing::PutBlock(world, 4, 66, 4, blocks::kStone);
    // 20 blocks a second are 0.33 a step, so the drop goes from 65.8 past 66 into the block above
    // it.
    DropItemStackWithVelocity(drops, {4.5f, 65.8f, 4.5f}, {0.0f, 20.0f, 0.0f}, game::ItemStack{stone, 1}, 0.0f);
    Run(1, kFarAway);
    EXPECT_GT(drops.drops[0].position.y, 66.0f);
}

TEST_F(DropFixture, DropsInSectionsNotReadyStayWhereTheyAre)
{
    World partial;
    // The last argument marks no section as ready. Half a second of steps must then leave the drop
    // at 70, where it would otherwise fall.
    world_testing::AddColumn(partial, 0, 0, nullptr, 0u);  // no slot ready
    DropItemStackWithVelocity(drops, {4.5f, 70.0f, 4.5f}, {}, game::ItemStack{stone, 1}, 0.0f);
    DropPickup pickup{kFarAway, inventory, items, notices, 0.0f};
    for (int i = 0; i < 30; ++i)
        UpdateGroundDrops(drops, kStep, partial, pickup);
    EXPECT_FLOAT_EQ(drops.drops[0].position.y, 70.0f);
}

TEST_F(DropFixture, ExpiredDropsGoAndTheLastTakesTheFreedPlace)
{
    // 0.01 s is less than one step of about 0.0167 s, so both stones expire in the same update and
    // the stick has to be moved into a freed place.
    DropItemWithLifetime(drops, {4.5f, 61.0f, 4.5f}, stone, 1, 0.01f);
    DropItemWithLifetime(drops, {5.5f, 61.0f, 5.5f}, stone, 2, 0.01f);
    DropItem(drops, {6.5f, 61.0f, 6.5f}, stick, 3);
    Run(1, kFarAway);
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(drops.drops[0].itemId, stick);
    // Each survivor was stepped exactly once although it moved during the update.
    EXPECT_FLOAT_EQ(drops.drops[0].age, kStep);
}

TEST_F(DropFixture, NetworkIdsFindRemoveAndClear)
{
    DropItem(drops, {4.5f, 61.0f, 4.5f}, stone, 1);
    DropItem(drops, {5.5f, 61.0f, 5.5f}, stick, 6);
    DropItem(drops, {6.5f, 61.0f, 6.5f}, stone, 2);
    // The first drop keeps id 0, which the lookups below must treat as no id at all instead of
    // finding that drop.
    drops.drops[1].networkId = 7;
    drops.drops[2].networkId = 8;
    EXPECT_FALSE(HasDropWithNetworkId(drops, 0));
    EXPECT_FALSE(RemoveDropByNetworkId(drops, 0));
    game::ItemStack taken;
    // The stack is handed out through the optional pointer, so the caller can still use what was
    // removed.
    ASSERT_TRUE(RemoveDropByNetworkId(drops, 7, &taken));
    EXPECT_EQ(taken.item, stick);
    EXPECT_EQ(taken.count, 6u);
    EXPECT_EQ(drops.drops[1].networkId, 8u);  // the last took its place
    EXPECT_FALSE(RemoveDropByNetworkId(drops, 7));
    // A request still waiting, to show that clearing the ids empties the request list too.
    drops.pickupRequests.push_back(8);
    ClearDropNetworkIds(drops);
    EXPECT_FALSE(HasDropWithNetworkId(drops, 8));
    EXPECT_TRUE(drops.pickupRequests.empty());
}

}  // namespace
