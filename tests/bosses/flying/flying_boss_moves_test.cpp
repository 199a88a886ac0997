/*
 * Tries the helpers that winged bosses move and aim with, one at a time: flying toward a goal past
 * terrain, turning, the attack clock, the search for a perch, the lightning mark and the blocks a
 * flyer passes through. The functions are called directly on a frame made from the boss, without
 * the script that would choose moves, so one call to a moving helper stands for one step. A frame
 * is made once and used again, and what the calls change is read from the creature itself. Each
 * test builds its own terrain first, as the results depend on the heights of its pillars, pits and
 * hills.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scene.h"

namespace {

using creatures::Creature;
using flying_testing::FlyingScene;
using flying_testing::kFloor;

constexpr float kDt = bosses_testing::kStep;

TEST(FlyingBossMoves, FlyingIntoAHillStopsSidewaysAndClimbsUntilItClears)
{
    struct Case {
        float speciesSpeed;
        float climbPerSecond;  // max(6, flight speed)
    };
    // One species slower than the least climb and one faster: max(6, 2) = 6 and max(6, 9) = 9.
    for (const Case c : {Case{2.0f, 6.0f}, Case{9.0f, 9.0f}}) {
        FlyingScene scene;
        scene.NewFlyer("roc_de_prueba").speed = c.speciesSpeed;
        scene.Fill(3, 64, -6, 6, 89, 6, blocks::kStone);  // a hill whose top stands at 90
        Creature& boss = scene.AddFlyer(0, {0.5f, 70.0f, 0.5f});
        game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
        const Vector3 beyond{12.5f, 70.0f, 0.5f};
        float highestX = boss.position.x;
        int climbs = 0;
        // From 70 the boss has 20 blocks to climb, about 200 steps at 6 blocks/s; the limit of 600
        // only keeps a stuck boss from looping forever.
        for (int i = 0; i < 600 && boss.position.y < 90.0f; ++i) {
            const float before = boss.position.y;
            game::FlyToward(frame, beyond, 12.0f, 3.0f, 2.0f);
            // Recorded only below the hill's top, because above it the boss is free to cross the
            // hill's edge at x 3.
            if (boss.position.y < 90.0f) highestX = std::max(highestX, boss.position.x);
            // A step blocked by the hill is known by its sideways speed being exactly zero; only
            // such steps are held to the climb rate, 0.1 blocks a step at 6 blocks/s and 0.15 at
            // 9.
            if (boss.velocity.x == 0.0f && boss.velocity.z == 0.0f) {
                ++climbs;
                EXPECT_NEAR(boss.position.y - before, c.climbPerSecond * kDt, 1e-4f) << c.speciesSpeed;
            }
        }
        EXPECT_GT(climbs, 0) << c.speciesSpeed;
        EXPECT_LT(highestX, 3.0f) << "below its top it never entered the hill";
        EXPECT_GE(boss.position.y, 90.0f) << c.speciesSpeed;
        // The goal is lifted to y 92, over the top at 90; the old one at 70 would draw the boss
        // down again.
        for (int i = 0; i < 600; ++i) game::FlyToward(frame, beyond + Vector3{0.0f, 22.0f, 0.0f}, 12.0f, 3.0f, 2.0f);
        EXPECT_NEAR(boss.position.x, beyond.x, 0.1f) << "over the top and on toward the goal";
        // The physics body must move along with the creature, or collisions would be worked out at
        // its old place.
        EXPECT_FLOAT_EQ(boss.body.position.y, boss.position.y);
    }
}

TEST(FlyingBossMoves, AFlyerNeverSinksBelowSixtyFourPlusItsClearance)
{
    for (const float clearance : {0.0f, 0.5f, 4.0f}) {
        FlyingScene scene;
        scene.NewFlyer("roc_de_prueba");
        // The pit leaves open air down to the goal at 41, so it is the height limit and not a
        // block that has to stop the boss.
        scene.Fill(-8, 40, -8, 8, 63, 8, blocks::kAir);  // a pit: its floor stands at 40
        Creature& boss = scene.AddFlyer(0, {0.5f, 80.0f, 0.5f});
        game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
        float lowest = boss.position.y;
        for (int i = 0; i < 900; ++i) {
            game::FlyToward(frame, {0.5f, 41.0f, 0.5f}, 10.0f, 4.0f, clearance);
            lowest = std::min(lowest, boss.position.y);
        }
        // Compared for equality and not just as a lower bound: the boss must get all the way down
        // to the limit, 64.5 for a clearance of 0.5, without passing it on any step.
        EXPECT_FLOAT_EQ(lowest, kFloor + clearance) << clearance;
        EXPECT_GE(boss.velocity.y, 0.0f) << "the fall is stopped, not kept";
    }
}

TEST(FlyingBossMoves, TurningFollowsThePointOrTheFlightAndIgnoresWhatIsTooNearOrTooSlow)
{
    FlyingScene scene;
    scene.NewFlyer("roc_de_prueba");
    Creature& boss = scene.AddFlyer(0, {0.5f, 80.0f, 0.5f});
    game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
    // About 0.09 blocks away horizontally. At a rate of 50 even one call would swing the boss
    // visibly, so a yaw still at 0 means that the point was ignored.
    game::TurnTowardPoint(frame, boss.position + Vector3{0.09f, 0.0f, -0.02f}, 50.0f);
    EXPECT_FLOAT_EQ(boss.Yaw(), 0.0f);
    for (int i = 0; i < 300; ++i) game::TurnTowardPoint(frame, boss.position + Vector3{10.0f, 5.0f, 0.0f}, 4.0f);
    // A point along +x lies at yaw π/2; the 5 blocks of height in the offset don't count.
    EXPECT_NEAR(boss.Yaw(), 1.5708f, 1e-3f);
    EXPECT_FLOAT_EQ(boss.targetYaw, boss.Yaw());

    // The speed is well over 3 blocks/s in all, but only 0.49 of it is horizontal, and that part
    // alone decides.
    boss.velocity = {0.0f, 3.0f, -0.49f};
    game::TurnWithFlight(frame, 50.0f);
    EXPECT_NEAR(boss.Yaw(), 1.5708f, 1e-3f) << "slower than 0.5 blocks/s horizontally";
    boss.velocity = {0.0f, 0.0f, -2.0f};
    for (int i = 0; i < 300; ++i) game::TurnWithFlight(frame, 4.0f);
    // Straight back is π or -π depending on the way it turned, both the same heading, hence the
    // absolute value.
    EXPECT_NEAR(std::fabs(boss.Yaw()), 3.14159f, 1e-3f);
}

TEST(FlyingBossMoves, AttackStepsLastAtLeastAShortestStep)
{
    FlyingScene scene;
    game::CreatureSpecies& s = scene.NewFlyer("roc_de_prueba");
    FlyingScene::AddAttack(s, game::flyer_moves::kDive).cooldown = 4.0f;
    Creature& boss = scene.AddFlyer(0, {0.5f, 80.0f, 0.5f});
    game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
    // Leftovers of an earlier attack, set by hand: starting a new one must clear both the flag and
    // the value.
    boss.boss.attackFlag = 1;
    boss.boss.attackValue = 3.0f;
    game::StartFlyingBossAttack(frame, 0, game::flyer_moves::kDive, 0.0f);
    EXPECT_EQ(boss.attackId, game::flyer_moves::kDive);
    EXPECT_EQ(boss.attackVariant, 0);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);
    EXPECT_EQ(boss.boss.attackFlag, 0);
    EXPECT_FLOAT_EQ(boss.boss.attackValue, 0.0f);
    // Time left over from the step before. If it were kept, the new step would end on the second
    // tick below instead of the third.
    boss.attackElapsed = 0.02f;
    game::NextBossAttackStep(frame, 0.0f);
    EXPECT_EQ(boss.attackStep, 1);
    EXPECT_FLOAT_EQ(boss.attackElapsed, 0.0f);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.05f);
    // Ticks of 1/60 s: two make 0.033 s, still short of 0.05, and the third reaches it.
    EXPECT_FALSE(game::AdvanceAttackClock(frame));
    EXPECT_FALSE(game::AdvanceAttackClock(frame));
    EXPECT_TRUE(game::AdvanceAttackClock(frame));
}

TEST(FlyingBossMoves, APerchIsTheHighestFittingSpotOfTwentyFourTriesAndNeverTheBareFloor)
{
    struct Case {
        const char* name;
        float minY;
        float maxY;
        std::optional<float> height;
    };
    // The tops stand at 70 and 72. A band up to 71 shuts out the higher one and leaves 70, while a
    // band from 73 shuts out both and must give no spot at all.
    const Case cases[] = {
        {"any height", -1e6f, 1e6f, 72.0f},
        {"the high pillar above the band", 60.0f, 71.0f, 70.0f},
        {"both pillars below the band", 73.0f, 90.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        FlyingScene scene;
        scene.NewFlyer("roc_de_prueba");
        // Two broad pillars on the ring 5 to 20 blocks out: their tops stand at 70 and 72.
        scene.Fill(-20, 64, -20, 20, 69, -5, blocks::kStone);
        // The pillars are this broad so that the search's few tries are sure enough to meet both
        // of them.
        scene.Fill(-20, 64, 5, 20, 71, 20, blocks::kStone);
        Creature& boss = scene.AddFlyer(0, {0.5f, 90.0f, 0.5f});
        game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
        const std::optional<Vector3> spot = game::FindPerchSpot(frame, {0.5f, 64.0f, 0.5f}, 20.0f, c.minY, c.maxY);
        ASSERT_EQ(spot.has_value(), c.height.has_value()) << c.name;
        // Reached without a spot only in the case that expects none; the assertion above has
        // already stopped any other.
        if (!spot) continue;
        EXPECT_FLOAT_EQ(spot->y, *c.height) << c.name;
        // A fraction of 0.5 means the middle of a block, so the flyer doesn't sit on an edge.
        EXPECT_FLOAT_EQ(spot->x - std::floor(spot->x), 0.5f) << c.name;
        EXPECT_FLOAT_EQ(spot->z - std::floor(spot->z), 0.5f) << c.name;
    }

    FlyingScene flat;
    flat.NewFlyer("roc_de_prueba");
    Creature& boss = flat.AddFlyer(0, {0.5f, 90.0f, 0.5f});
    game::FlyingBossFrame frame = flat.FrameOf(boss, flat.creatures.playerPos);
    EXPECT_FALSE(game::FindPerchSpot(frame, {0.5f, 64.0f, 0.5f}, 20.0f, -1e6f, 1e6f)) << "64 is below 65";
    EXPECT_FALSE(game::FindPerchSpot(frame, {500.5f, 64.0f, 0.5f}, 20.0f, -1e6f, 1e6f)) << "nothing loaded there";
}

// The higher pillar under a crown of leaves, a pool or a tuft of grass is no perch: the flyer
// would sit in them, not on the stone under them, so the lower bare pillar wins.
TEST(FlyingBossMoves, APerchIsNeverInsideWhatCoversTheGround)
{
    struct Case {
        const char* name;
        BlockId cover;       // over the high pillar, from y 70
        std::int32_t layers;
        std::int32_t gap;    // air between the pillar's top and the cover
        float height;
    };
    const Case cases[] = {
        {"bare", blocks::kAir, 0, 0, 70.0f},
        {"a crown of leaves", blocks::kLeaves, 2, 4, 68.0f},
        {"a pool", blocks::kWater, 2, 0, 68.0f},
        {"tall grass", blocks::kTallGrass, 1, 0, 68.0f},
    };
    for (const Case& c : cases) {
        FlyingScene scene;
        scene.NewFlyer("roc_de_prueba");
        scene.Fill(-20, 64, -20, 20, 69, -5, blocks::kStone);  // top at 70
        scene.Fill(-20, 64, 5, 20, 67, 20, blocks::kStone);    // top at 68
        // The cover's last layer is at 70 + gap + layers - 1: 71 for the pool, 70 for the grass.
        // With no layers that would fall below the first, so the bare case skips the fill.
        if (c.layers > 0) scene.Fill(-20, 70 + c.gap, -20, 20, 70 + c.gap + c.layers - 1, -5, c.cover);
        Creature& boss = scene.AddFlyer(0, {0.5f, 90.0f, 0.5f});
        game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
        const std::optional<Vector3> spot = game::FindPerchSpot(frame, {0.5f, 64.0f, 0.5f}, 20.0f, -1e6f, 1e6f);
        ASSERT_TRUE(spot.has_value()) << c.name;
        EXPECT_FLOAT_EQ(spot->y, c.height) << c.name;
    }
}

TEST(FlyingBossMoves, ALightningMarkLandsOnTheGroundUnderItsSpotAndIsShownAfresh)
{
    FlyingScene scene;
    scene.NewFlyer("roc_de_prueba");
    scene.Fill(4, 64, 4, 4, 69, 4, blocks::kStone);  // a post standing to 70
    Creature& boss = scene.AddFlyer(0, {0.5f, 90.0f, 0.5f});
    game::FlyingBossFrame frame = scene.FrameOf(boss, scene.creatures.playerPos);
    // The age of an earlier mark; the new one must start again from zero, or it would come down
    // too soon.
    boss.boss.flying.strikeAge = 0.3f;
    // The given height, 66, is inside the post, and the mark has to rise to its top at 70. The
    // second mark gives 66 over bare ground and has to drop to the floor, so the height passed in
    // is only where the search begins.
    game::MarkLightningStrike(frame, 4.5f, 4.5f, 66.0f);
    EXPECT_EQ(boss.attackAnimating, 1);
    EXPECT_FLOAT_EQ(boss.attackAnimTime, 0.0f);
    EXPECT_FLOAT_EQ(boss.boss.flying.strikeAge, 0.0f);
    EXPECT_FLOAT_EQ(boss.leapTarget.y, 70.0f);
    game::MarkLightningStrike(frame, -6.5f, 2.5f, 66.0f);
    EXPECT_FLOAT_EQ(boss.leapTarget.x, -6.5f);
    EXPECT_FLOAT_EQ(boss.leapTarget.y, kFloor);
    EXPECT_FLOAT_EQ(boss.leapTarget.z, 2.5f);
    // Starts half a block under the post's top, inside stone, and must still come out on top.
    EXPECT_FLOAT_EQ(game::FlyerGroundPoint(scene.world, {4.5f, 69.5f, 4.5f}).y, 70.0f);
}

TEST(FlyingBossMoves, OnlyAirWaterAndPlantsLetAFlyerThrough)
{
    int through = 0;
    for (int id = 0; id < 256; ++id) through += game::IsFlyThroughBlock(static_cast<BlockId>(id)) ? 1 : 0;
    // Counted over all 256 ids, so a block that is let through or shut out by mistake shows up
    // even when it isn't among the samples below.
    EXPECT_EQ(through, 44);
    for (const BlockId open : {blocks::kAir, blocks::kWater, blocks::kPineLeaves, blocks::kFire, blocks::kRail}) {
        EXPECT_TRUE(game::IsFlyThroughBlock(open)) << static_cast<int>(open);
    }
    for (const BlockId solid : {blocks::kStone, blocks::kGlass, blocks::kWood, blocks::kSand}) {
        EXPECT_FALSE(game::IsFlyThroughBlock(solid)) << static_cast<int>(solid);
    }
}

}  // namespace
