#include "session/play/world_objects/session_ground_objects.h"
#include "session/frame/world_objects/ground_objects_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/server_config.h"
#include "session/frame/game_session.h"
#include "session/set_up_rig.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

DropRecord Saved(float x, float y, float z, std::uint16_t item, std::uint16_t count, float seconds)
{
    DropRecord record;
    record.x = x;
    record.y = y;
    record.z = z;
    record.stack.item = item;
    record.stack.count = count;
    record.seconds = seconds;
    return record;
}

TEST(SessionGroundObjects, SavedDropsComeToLifeOnceTheirSectionIsReady)
{
    World world;
    world_testing::AddColumn(world, 0, 0, nullptr);
    world_testing::AddColumn(world, 1, 0, nullptr, 0u);  // not generated yet
    SessionGroundObjects objects;
    std::vector<DropRecord> pending = {Saved(4.5f, 70.0f, 4.5f, 3, 2, 120.0f),
                                       Saved(40.5f, 70.0f, 4.5f, 5, 1, 30.0f)};
    RestoreSavedDrops(objects, SharedObjectLink{}, world, pending);
    ASSERT_EQ(objects.drops.drops.size(), 1u);
    EXPECT_EQ(objects.drops.drops[0].itemId, 3u);
    EXPECT_EQ(objects.drops.drops[0].count, 2u);
    EXPECT_FLOAT_EQ(objects.drops.drops[0].lifetime, 120.0f);
    EXPECT_EQ(objects.drops.drops[0].networkId, 0u);  // alone: nothing is shared
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].stack.item, 5u);

    // A save now keeps both: the live drop with its time left, the waiting one as read.
    objects.drops.drops[0].age = 100.0f;
    objects.drops.drops[0].count = 1;  // half was picked up
    std::vector<DropRecord> records = SavedDropRecords(objects.drops, pending);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].stack.count, 1u);
    EXPECT_FLOAT_EQ(records[0].seconds, 20.0f);
    EXPECT_FLOAT_EQ(records[1].x, 40.5f);
    EXPECT_FLOAT_EQ(records[1].seconds, 30.0f);

    objects.drops.drops[0].age = 119.9f;  // a drop about to vanish still keeps a second
    EXPECT_FLOAT_EQ(SavedDropRecords(objects.drops, {})[0].seconds, 1.0f);
}

TEST(SessionGroundObjects, EachSessionTakesItsOwnEpoch)
{
    SessionGroundObjects first;
    SessionGroundObjects second;
    EXPECT_NE(first.shared.epoch, second.shared.epoch);
}

// The dedicated server's own body stands in the world but keeps nothing anywhere: a drop
// beside it stays on the ground, where a player's body picks it up.
TEST(SessionGroundObjects, TheServersOwnBodyPicksUpNothing)
{
    for (const bool dedicatedServer : {true, false}) {
        set_up_testing::SetUpRig rig;
        ServerConfig config;
        GameSession session(rig.app, rig.start);
        session.server.config = dedicatedServer ? &config : nullptr;
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= 60 ? blocks::kStone : blocks::kAir;
        });
        const std::uint16_t bread = rig.items.FindByName("bread");
        DropItemStackWithVelocity(session.world.groundObjects.drops, {8.0f, 61.0f, 8.0f}, {},
                                  game::ItemStack{bread, 3}, 0.0f);
        session.player.playerBody.position = {8.2f, 61.0f, 8.0f};
        for (int step = 0; step < 30; ++step)
            StepSessionGroundDrops(GroundObjectsOf(session), 1.0f / 60.0f);
        EXPECT_EQ(session.world.groundObjects.drops.drops.size(), dedicatedServer ? 1u : 0u) << dedicatedServer;
        EXPECT_EQ(session.character.hero.inventory.CountPlain(bread), dedicatedServer ? 0u : 3u) << dedicatedServer;
    }
}

}  // namespace
