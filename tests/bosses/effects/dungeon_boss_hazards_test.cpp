// The hazards a dungeon boss leaves at its strike point: when they launch, which entry serves
// them, how full lists cut a volley short, and where the dropped ones hang and land.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/strike_launch.h"
#include "creatures/ai/point_patterns.h"

namespace {

using effects_testing::EffectsBossScene;
using effects_testing::AddAttack;

// Each test gives the boss's kind its attack entries, places the boss, sets an attack and step,
// aims at a strike point and runs a launch pass, then reads the effect lists the pass filled. The
// passes share one piece of state, the boss's mark of the point already launched. A test that
// launches twice at the same spot must therefore clear the aim and run a pass in between. Expected
// numbers are spelled out as sums of distances from the boss, who stands at x 0.5, z 0.5.
constexpr std::uint8_t kCaveIn = 47;
constexpr std::uint8_t kBomb = 48;
constexpr std::uint8_t kCannons = 51;
constexpr std::uint8_t kMineCart = 60;
constexpr std::uint8_t kOrbs = 69;
constexpr std::uint8_t kStampede = 90;
constexpr std::uint8_t kAnvil = 92;
constexpr std::uint8_t kColumns = 94;
constexpr std::uint8_t kLava = 95;
constexpr float kFloor = EffectsBossScene::kFloor;

// Rounds down rather than toward zero, so a point at x -0.5 falls in block -1. A plain cast would
// give block 0, and a pit or wall meant for a scattered point west of the origin would miss it.
std::int32_t Block(float v) { return static_cast<std::int32_t>(std::floor(v)); }

struct DungeonScene : EffectsBossScene {
    // The style goes into the kind before any test places the boss. The plain base scene leaves it
    // unset, and such a boss launches no hazards at all.
    explicit DungeonScene(std::uint8_t style = 1) { kind->dungeon = style; }
};

TEST(StrikePointHazards, APointLaunchesOnceAndAgainOnlyWhenMovedMoreThanHalfABlock)
{
    DungeonScene scene;
    AddAttack(*scene.kind, kCaveIn).count = 2;
    scene.PlaceBoss();
    scene.Attack(kCaveIn, 0, 0.0f, 1.0f);

    struct Row {
        const char* what;
        bool set;
        float x;          // of the strike point, z stays 6.5
        std::size_t rocks;  // new rocks this pass
    };
    // The distance counts from the last launch, not from the last pass. The rows step from 0.5 to
    // 0.9, 1.0 and 1.1: measured pass to pass, no step would exceed half a block and the fifth row
    // would launch nothing. At 1.0 the distance is exactly 0.5, which is not yet enough.
    const Row rows[] = {
        {"placed", true, 0.5f, 2},         {"kept still", true, 0.5f, 0},
        {"moved 0.4", true, 0.9f, 0},      {"moved 0.5 in all from the launch", true, 1.0f, 0},
        {"moved 0.6 from the launch", true, 1.1f, 2}, {"cleared", false, 1.1f, 0},
        {"set again on the same spot", true, 1.1f, 2},
    };
    for (const Row& row : rows) {
        // Emptied before each pass, so the size afterwards counts just the rocks of this row.
        scene.Lists().hazards.clear();
        if (row.set) {
            scene.Aim({row.x, kFloor, 6.5f});
        } else {
            // The pass that follows with no aim set forgets the mark, which is why the last row
            // launches again without having moved.
            scene.ClearAim();
        }
        scene.LaunchStrikePoint();
        EXPECT_EQ(scene.Lists().hazards.size(), row.rocks) << row.what;
    }
}

// The mark belongs to the strike point and not to the attack: a pass that finds nothing to launch
// uses the point up just the same.
TEST(StrikePointHazards, AnAttackWithoutAVolleyStillTakesThePointAsLaunched)
{
    DungeonScene scene;
    AddAttack(*scene.kind, 1);
    AddAttack(*scene.kind, kCaveIn);
    scene.PlaceBoss();
    scene.Attack(1, 0);
    scene.Aim({0.5f, kFloor, 6.5f});
    scene.LaunchStrikePoint();
    EXPECT_TRUE(scene.Lists().hazards.empty());
    // The cave-in that follows at the same point finds it launched already.
    scene.Attack(kCaveIn, 0);
    scene.LaunchStrikePoint();
    EXPECT_TRUE(scene.Lists().hazards.empty());
    // The set mark shows that the cave-in was held back because its point had been used, not for
    // want of an entry.
    EXPECT_EQ(scene.Boss().boss.lastLaunchSet, 1);
}

// Here the pass leaves even the mark alone. That differs from a styled boss whose attack has no
// volley, where the mark is set although the list stays empty.
TEST(StrikePointHazards, ABossWithoutADungeonStyleLaunchesNothingAndKeepsNoMark)
{
    EffectsBossScene scene;
    AddAttack(*scene.kind, kCaveIn);
    scene.PlaceBoss();
    scene.Attack(kCaveIn, 0);
    scene.Aim({0.5f, kFloor, 6.5f});
    scene.LaunchStrikePoint();
    EXPECT_TRUE(scene.Lists().hazards.empty());
    EXPECT_EQ(scene.Boss().boss.lastLaunchSet, 0);
}

TEST(StrikePointHazards, DynamiteTakesTheEntryOfItsVariantWhateverTheOrderOfTheList)
{
    DungeonScene scene;
    // Two entries share one attack number and are told apart by their count. Each is filled in
    // before the next is added, so no reference is used after the list of attacks may have grown.
    game::BossAttack& volley = AddAttack(*scene.kind, kBomb);
    volley.count = 9;  // clamped to 5 sticks
    volley.radius = 4.0f;
    volley.delay = 0.5f;
    game::BossAttack& single = AddAttack(*scene.kind, kBomb);
    single.count = 1;
    single.radius = 2.5f;
    single.delay = 2.0f;
    single.damage = 2.0f;
    scene.PlaceBoss();

    struct Case {
        std::uint8_t step;
        std::size_t sticks;
        float radius;
        float firstFuse;
        float damage;
    };
    // Step 0 is served by the single stick, which stands second in the list, and step 4 by the
    // volley, which stands first. Damage is 10 times the entry's factor: 10 * 2 = 20 for the
    // single stick, and 10 for the volley, which keeps the default factor.
    const Case cases[] = {{0, 1, 2.5f, 2.0f, 20.0f}, {4, 5, 4.0f, 0.5f, 10.0f}};
    for (const Case& c : cases) {
        scene.Lists().hazards.clear();
        // Both cases aim at the same spot. Without this pass on a cleared aim the second case
        // would find its point already launched and get no sticks.
        scene.ClearAim();
        scene.LaunchStrikePoint();
        scene.Attack(kBomb, c.step);
        scene.Aim({0.5f, kFloor, 8.5f});
        scene.LaunchStrikePoint();
        const auto& sticks = scene.Lists().hazards;
        ASSERT_EQ(sticks.size(), c.sticks) << int(c.step);
        for (std::size_t i = 0; i < sticks.size(); ++i) {
            EXPECT_EQ(sticks[i].lit, 1);
            EXPECT_FLOAT_EQ(sticks[i].radius, c.radius);
            EXPECT_FLOAT_EQ(sticks[i].damage, c.damage);
            // The sticks go off one after another, 0.35 apart. The fifth of the volley has a fuse
            // of 0.5 + 4 * 0.35 = 1.9.
            EXPECT_NEAR(sticks[i].fuse, c.firstFuse + 0.35f * static_cast<float>(i), 1e-5f);
            EXPECT_FLOAT_EQ(sticks[i].landing.y, kFloor);
        }
    }
    // The fan of five turns the sticks out to both sides of the strike point.
    const auto& fan = scene.Lists().hazards;
    // The list still holds the volley of the last case. Its middle stick, index 2, flies straight
    // at the strike point, and the first and last land on opposite sides of it.
    EXPECT_LT(fan.front().landing.x, 0.0f);
    EXPECT_GT(fan.back().landing.x, 1.0f);
    EXPECT_NEAR(fan[2].landing.x, 0.5f, 1e-4f);
}

TEST(StrikePointHazards, AFullListCutsAVolleyShort)
{
    DungeonScene scene;
    AddAttack(*scene.kind, kCaveIn).count = 4;
    scene.PlaceBoss();
    scene.Attack(kCaveIn, 0);
    // One place is left below the limit of 24, so of the four rocks asked for a single one gets
    // in.
    scene.Lists().hazards.resize(23);
    scene.Aim({0.5f, kFloor, 6.5f});
    scene.LaunchStrikePoint();
    EXPECT_EQ(scene.Lists().hazards.size(), 24u);
}

TEST(StrikePointHazards, TheFifthMineCartTakesThePlaceOfTheOldestEvenWhileItRolls)
{
    DungeonScene scene;
    AddAttack(*scene.kind, kMineCart).speed = 0.5f;
    scene.PlaceBoss();
    scene.Attack(kMineCart, 1);
    // Four carts fill the list. Their ids run from 100 to 103, so the test can tell which one had
    // to leave.
    for (std::int32_t i = 0; i < 4; ++i) {
        creatures::MineCart cart;
        cart.sourceId = 100 + i;
        scene.Lists().mineCarts.push_back(cart);
    }
    scene.Aim({0.5f, kFloor, 12.5f});
    scene.LaunchStrikePoint();
    const auto& carts = scene.Lists().mineCarts;
    ASSERT_EQ(carts.size(), 4u);
    // Cart 100 is gone and 101 has moved to the front: the others keep their order and the new
    // cart joins at the back.
    EXPECT_EQ(carts[0].sourceId, 101);
    const creatures::MineCart& made = carts.back();
    EXPECT_EQ(made.sourceId, 7);
    EXPECT_FLOAT_EQ(made.speed, 3.0f);  // never slower than 3 blocks a second
    // The track starts 0.6 + 1.1 + 0.8 = 2.5 ahead of the boss, at z 3.0. The strike point is 12
    // away from him, which leaves 9.5 of track.
    EXPECT_NEAR(made.start.z, 0.5f + 0.6f + 1.1f + 0.8f, 1e-4f);
    EXPECT_NEAR(made.trackLength, 12.0f - 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(made.end.y, made.start.y);
}

TEST(StrikePointHazards, LavaColumnsArePlatformsThatHurtNobody)
{
    struct Case {
        std::uint8_t attack;
        float damage;
        float launch;
        float radius;
        float standing;
    };
    // Columns take their values from their entry: damage 10 * 2, launch from height, standing time
    // from pool. Lava stands for windup, seconds and 3 more, 3 + 6 + 3 = 12. Its radius of 2.6 and
    // launch of 1.2 are set nowhere in its entry.
    const Case cases[] = {{kColumns, 20.0f, 4.0f, 2.0f, 15.0f}, {kLava, 0.0f, 1.2f, 2.6f, 3.0f + 6.0f + 3.0f}};
    for (const Case& c : cases) {
        DungeonScene scene(13);
        // Both entries are present in both cases, so a column built from the wrong one would show
        // up in the expected values.
        game::BossAttack& columns = AddAttack(*scene.kind, kColumns);
        columns.count = 3;
        columns.radius = 2.0f;
        columns.damage = 2.0f;
        columns.height = 4.0f;
        columns.pool = 15.0f;
        game::BossAttack& lava = AddAttack(*scene.kind, kLava);
        lava.count = 3;
        lava.windup = 3.0f;
        lava.seconds = 6.0f;
        scene.PlaceBoss();
        scene.Attack(c.attack, 1);
        scene.Aim({0.5f, kFloor, 10.5f});
        scene.LaunchStrikePoint();
        const auto& raised = scene.Lists().basaltColumns;
        ASSERT_EQ(raised.size(), 3u) << int(c.attack);
        for (const creatures::BasaltColumn& column : raised) {
            EXPECT_FLOAT_EQ(column.damage, c.damage);
            EXPECT_FLOAT_EQ(column.launch, c.launch);
            EXPECT_FLOAT_EQ(column.radius, c.radius);
            EXPECT_FLOAT_EQ(column.standingTime, c.standing);
            EXPECT_FLOAT_EQ(column.position.y, kFloor);
            EXPECT_FALSE(column.cells.empty());
        }
    }
}

TEST(StrikePointHazards, ColumnsNeedLevelGroundInSightOfTheStrikePoint)
{
    DungeonScene scene(13);
    AddAttack(*scene.kind, kColumns).count = 3;
    scene.PlaceBoss();
    const Vector3 strike{0.5f, kFloor, 10.5f};
    // Column 1 would stand in a pit 4 blocks deep; column 2 behind a wall.
    const Vector3 low = creatures::ScatterPointWide(strike, 7, 1, false);
    for (std::int32_t y = 60; y <= 63; ++y) scene.Put(Block(low.x), y, Block(low.z), blocks::kAir);
    const Vector3 hidden = creatures::ScatterPointWide(strike, 7, 2, false);
    const Vector3 between = (strike + hidden) * 0.5f;
    for (std::int32_t y = 64; y < 68; ++y) scene.Put(Block(between.x), y, Block(between.z), blocks::kStone);
    scene.Attack(kColumns, 1);
    scene.Aim(strike);
    scene.LaunchStrikePoint();
    ASSERT_EQ(scene.Lists().basaltColumns.size(), 1u);
    // Column 0 stands on the strike point itself, which is level and in plain sight, so it is the
    // one that remains.
    EXPECT_FLOAT_EQ(scene.Lists().basaltColumns[0].position.x, strike.x);
}

TEST(StrikePointHazards, AnAnvilSparkOutOfSightOfTheStrikePointIsNotSpawned)
{
    DungeonScene scene(13);
    AddAttack(*scene.kind, kAnvil).count = 3;
    scene.PlaceBoss();
    const Vector3 strike{0.5f, kFloor, 10.5f};
    const Vector3 hidden = creatures::ScatterPointThirds(strike, 7, 1);
    // The wall goes halfway between the strike point and the landing of spark 1, so it cuts that
    // line of sight and leaves the other two open.
    const Vector3 between = (strike + hidden) * 0.5f;
    for (std::int32_t y = 64; y < 70; ++y) scene.Put(Block(between.x), y, Block(between.z), blocks::kStone);
    // Only the hammering step rains sparks.
    scene.Attack(kAnvil, 1);
    scene.Aim(strike);
    scene.LaunchStrikePoint();
    EXPECT_TRUE(scene.Lists().hazards.empty());

    // The pass for step 1 dropped no sparks but still marked the point. It has to be cleared
    // first, or step 2 would find the same point used and drop nothing either.
    scene.ClearAim();
    scene.LaunchStrikePoint();
    scene.Attack(kAnvil, 2);
    scene.Aim(strike);
    scene.LaunchStrikePoint();
    const auto& sparks = scene.Lists().hazards;
    ASSERT_EQ(sparks.size(), 2u);
    for (const creatures::FallingHazard& spark : sparks) {
        EXPECT_EQ(spark.spark, 1);
        // Checks that the missing spark is the hidden one: neither of the two left lands within a
        // block of that spot.
        EXPECT_GT(std::hypot(spark.landing.x - hidden.x, spark.landing.z - hidden.z), 1.0f);
    }
}

TEST(StrikePointHazards, DroppedHazardsHangUnderTheCeilingOrHighAboveWithoutOne)
{
    struct Case {
        std::uint8_t attack;
        std::int32_t ceiling;  // blocks above the floor, 0 none
        float startAbove;      // the first item's start over its landing
    };
    // Under a ceiling 6 blocks up an item starts 0.6 below it, at 5.4. Without one a stampede
    // chunk starts at 10 and a cave-in rock at 9. A high ceiling does not raise the start: 12 -
    // 0.6 would be 11.4, yet the rock stays at 9.
    const Case cases[] = {
        {kStampede, 6, 5.4f}, {kStampede, 0, 10.0f}, {kStampede, 21, 10.0f},
        {kCaveIn, 6, 5.4f},   {kCaveIn, 12, 9.0f},   {kCaveIn, 0, 9.0f},
    };
    for (const Case& c : cases) {
        DungeonScene scene;
        AddAttack(*scene.kind, c.attack).count = 1;
        scene.PlaceBoss();
        // One block is enough as a ceiling, because column 0, 10 is the one that holds the strike
        // point at 0.5, 10.5.
        if (c.ceiling > 0) scene.Put(0, 64 + c.ceiling, 10, blocks::kStone);
        scene.Attack(c.attack, 1, 0.2f, 1.0f);
        scene.Aim({0.5f, kFloor, 10.5f});
        scene.LaunchStrikePoint();
        ASSERT_EQ(scene.Lists().hazards.size(), 1u) << int(c.attack) << " " << c.ceiling;
        const creatures::FallingHazard& item = scene.Lists().hazards[0];
        EXPECT_NEAR(item.start.y - item.landing.y, c.startAbove, 1e-4f) << int(c.attack) << " " << c.ceiling;
        EXPECT_EQ(item.lit, 0);
    }
}

TEST(StrikePointHazards, StampedeChunksAreIceAndTheCaveInWaitsForTheWindDown)
{
    DungeonScene scene;
    game::BossAttack& stampede = AddAttack(*scene.kind, kStampede);
    stampede.count = 2;
    stampede.delay = 1.0f;
    stampede.damage = 2.0f;
    scene.PlaceBoss();
    scene.Attack(kStampede, 1);
    scene.Aim({0.5f, kFloor, 10.5f});
    scene.LaunchStrikePoint();
    const auto& chunks = scene.Lists().hazards;
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[1].ice, 1);
    // The second chunk takes the entry's delay of 1.0 plus 0.45 and 0.15, so 1.6 in all. Its
    // damage is 10 * 2 * 0.4 = 8.
    EXPECT_NEAR(chunks[1].flightTime, 1.0f + 0.45f + 0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(chunks[1].damage, 10.0f * 2.0f * 0.4f);

    DungeonScene rocks;
    AddAttack(*rocks.kind, kCaveIn).count = 2;
    rocks.PlaceBoss();
    // The step is 0.5 into its 2.0, so 1.5 remain. The first rock lands 0.3 after the step ends,
    // at 1.8, and the second 0.12 later, at 1.92.
    rocks.Attack(kCaveIn, 1, 0.5f, 2.0f);
    rocks.Aim({0.5f, kFloor, 10.5f});
    rocks.LaunchStrikePoint();
    ASSERT_EQ(rocks.Lists().hazards.size(), 2u);
    EXPECT_NEAR(rocks.Lists().hazards[0].flightTime, 1.5f + 0.3f, 1e-5f);
    EXPECT_NEAR(rocks.Lists().hazards[1].flightTime, 1.5f + 0.3f + 0.12f, 1e-5f);
}

TEST(StrikePointHazards, TheMineGolemsCaveInFallsInARowTowardTheTarget)
{
    DungeonScene scene(5);
    AddAttack(*scene.kind, kCaveIn).count = 3;
    scene.PlaceBoss();
    // With 0.1 of the step left, the usual rule would give the first rock 0.1 + 0.3 = 0.4. In this
    // style it takes 0.6, and each further rock 0.3 more.
    scene.Attack(kCaveIn, 1, 0.0f, 0.1f);
    scene.Aim({0.5f, kFloor, 10.5f});
    scene.LaunchStrikePoint();
    const auto& rocks = scene.Lists().hazards;
    ASSERT_EQ(rocks.size(), 3u);
    // The boss's reach is 1.7, so the row runs from z 3.0 to z 12.0, which is 1.5 past the strike
    // point. The middle rock lands at 7.5, and all keep to x 0.5 with no scatter.
    const float reach = 1.2f * 0.5f + 1.1f;
    const float firstZ = 0.5f + reach + 0.8f;
    const float lastZ = 0.5f + 10.0f + 1.5f;
    const float expected[] = {firstZ, (firstZ + lastZ) * 0.5f, lastZ};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(rocks[i].landing.x, 0.5f, 1e-4f);
        EXPECT_NEAR(rocks[i].landing.z, expected[i], 1e-4f);
        EXPECT_NEAR(rocks[i].flightTime, 0.6f + 0.3f * static_cast<float>(i), 1e-5f);
    }
}

TEST(StrikePointHazards, OrbsLandShortThenBounceOnToTheFullFan)
{
    DungeonScene scene;
    game::BossAttack& orbs = AddAttack(*scene.kind, kOrbs);
    orbs.count = 1;
    orbs.pool = 5.0f;
    scene.PlaceBoss();
    scene.Attack(kOrbs, 1);
    scene.Aim({0.5f, kFloor + 3.0f, 10.5f});  // aimed above the floor: the landings keep to it
    scene.LaunchStrikePoint();
    ASSERT_EQ(scene.Lists().globs.size(), 1u);
    const creatures::LobbedGlob& orb = scene.Lists().globs[0];
    EXPECT_EQ(orb.bounces, 1);
    // The first landing is 6 of the 10 blocks along the way, at z 6.5, and the bounce covers the
    // remaining 4 to z 10.5.
    EXPECT_NEAR(orb.target.z, 0.5f + 6.0f, 1e-4f);
    EXPECT_NEAR(orb.bounceTarget.z, 10.5f, 1e-4f);
    EXPECT_FLOAT_EQ(orb.target.y, kFloor);
    EXPECT_FLOAT_EQ(orb.bounceTarget.y, kFloor);
    EXPECT_FLOAT_EQ(orb.cloudTime, 5.0f);
}

TEST(StrikePointHazards, CannonBallsFlyFromTheHullPortsToTheScatteredPoints)
{
    DungeonScene scene(3);
    // The entry asks for more balls than there are ports, so the count is cut to six.
    AddAttack(*scene.kind, kCannons).count = 9;  // six ports at most
    scene.PlaceBoss();
    // A wall at x 3, to the boss's right (+x at yaw 0), stops the even ports' walk.
    for (std::int32_t z = -6; z <= 6; ++z) {
        for (std::int32_t y = 64; y < 70; ++y) scene.Put(3, y, z, blocks::kStone);
    }
    scene.Attack(kCannons, 1);
    const Vector3 strike{0.5f, kFloor, 14.5f};
    scene.Aim(strike);
    scene.LaunchStrikePoint();
    const auto& balls = scene.Lists().hazards;
    ASSERT_EQ(balls.size(), 6u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // Ball i takes scattered point i around the strike point, so the order of the ports fixes
        // which ball lands where.
        const Vector3 expected = creatures::ScatterPointThirds(strike, 7, static_cast<std::int32_t>(i));
        EXPECT_NEAR(balls[i].landing.x, expected.x, 1e-4f);
        EXPECT_EQ(balls[i].cannonball, 1);
    }
    // Port 0: 1.5 behind, 0.7 short of the wall, 0.8 above 0.8 of the height.
    EXPECT_NEAR(balls[0].start.x, 0.5f + 2.5f - 0.7f, 1e-4f);
    EXPECT_NEAR(balls[0].start.z, 0.5f - 1.5f, 1e-4f);
    EXPECT_NEAR(balls[0].start.y, kFloor + 0.8f * 2.4f + 0.8f, 1e-4f);
    // Port 4 sits 4.5 ahead; port 5, on the left, finds no wall and lies 10 out.
    EXPECT_NEAR(balls[4].start.z, 0.5f + 4.5f, 1e-4f);
    EXPECT_NEAR(balls[5].start.x, 0.5f - 10.0f, 1e-4f);
}

}  // namespace
