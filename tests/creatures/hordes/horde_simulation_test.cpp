// The horde step: units chase along the path field around walls, strike and shoot only in
// reach and in sight, keep apart, stay still in unloaded columns, and bosses shake off
// freezes; far units are stepped coarsely and the field follows a teleported player.
#include "creatures/hordes/horde_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "creatures/horde_scene.h"

namespace creatures {
namespace {

using horde_testing::HordeScene;
using horde_testing::kGround;
using horde_testing::MakeSpecies;

// One tick at 60 steps a second. The timings in the tests below are worked out from it.
constexpr float kStep = 1.0f / 60.0f;
const Vector3 kPlayer{0.5f, kGround, 0.5f};

// One unit of the scene's first species standing at the point.
HordeUnit& PlaceUnit(HordeScene& scene, const Vector3& at)
{
    // The new unit is expected at the end of the list, so its index is the size before the spawn.
    // The returned reference points into the units vector and may dangle once another spawn makes
    // it grow.
    const std::size_t before = scene.hordes.units.size();
    // Radius 0 puts the unit on the point itself. The position passed next, where
    // HordeScene::Spawn gives the player's usual place, is set 100 blocks away so that units can
    // also be placed close to kPlayer.
    EXPECT_EQ(scene.hordes.SpawnHorde(scene.world, scene.species, &scene.combat, at, 0.0f, {at.x, at.y, at.z - 100.0f},
                                      0, 1, 1, 0, kHordeSpawnAnyDepth),
              1);
    return scene.hordes.units[before];
}

void RunFor(HordeScene& scene, float seconds, const Vector3& player = kPlayer)
{
    // Runs about 60 ticks per second of time. Rounding in the sum can add or drop one, so the
    // checks after it leave some slack.
    for (float t = 0.0f; t < seconds; t += kStep) scene.Tick(kStep, player);
}

// A wall one block thick, too tall to stand on top of.
void PutWall(HordeScene& scene, std::int32_t x0, std::int32_t x1, std::int32_t z, BlockId block)
{
    // Overwrites whatever stands there, so a call with another block replaces an earlier wall and
    // kAir takes it down.
    for (std::int32_t x = x0; x <= x1; ++x)
        for (std::int32_t y = 64; y <= 80; ++y) world_testing::PutBlock(scene.world, x, y, z, block);
}

TEST(HordeChase, UnitsFollowTheFieldThroughAGapAndStandOnTheGround)
{
    HordeScene scene;
    // A wall across the way with its only gap at x 9..11.
    PutWall(scene, -40, 8, 6, blocks::kStone);
    PutWall(scene, 12, 40, 6, blocks::kStone);
    HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 12.5f});
    // The id is kept because it stays valid however the units vector changes. FindUnit turns it
    // back into a unit after the run.
    const std::int32_t id = unit.id;
    // The detour through the gap is roughly 24 blocks. At speed 3 the unit can cover 36 in this
    // time, which leaves room for slow stretches.
    RunFor(scene, 12.0f);
    const HordeUnit* chaser = scene.hordes.FindUnit(id);
    ASSERT_NE(chaser, nullptr);
    EXPECT_LT(chaser->position.z, 6.0f);
    EXPECT_LT(std::hypot(chaser->position.x - kPlayer.x, chaser->position.z - kPlayer.z), 3.0f);
    EXPECT_FLOAT_EQ(chaser->position.y, kGround);
    // Without a field to follow it would have stayed pressed against the wall.
    EXPECT_FALSE(scene.hordes.fieldSteps.empty());
}

TEST(HordeChase, AMeleeUnitInReachStrikesThePlayer)
{
    HordeScene scene;
    // 1.7 blocks from the player, which equals the default reach.
    const HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 2.2f});
    const std::int32_t id = unit.id;
    RunFor(scene, 3.0f);
    ASSERT_FALSE(scene.hits.empty());
    EXPECT_EQ(scene.hits[0].attacker, id);
    EXPECT_FLOAT_EQ(scene.hits[0].damage, scene.hordes.FindUnit(id)->stats.damage);
    EXPECT_EQ(scene.hits[0].kind, game::DamageKind::kPhysical);
    EXPECT_NEAR(scene.hits[0].point.y, kGround + 0.9f, 1e-4f);
    EXPECT_TRUE(scene.shots.empty());
}

TEST(HordeChase, AShooterFiresOnlyWithTheTargetInSight)
{
    game::CreatureSpecies archer = MakeSpecies("archer", 16.0f);
    // Speed 0 keeps the archer at its place, 10 blocks from the player and within its range of 16,
    // so the wall alone decides whether it fires.
    archer.speed = 0.0f;
    HordeScene scene({archer});
    PutWall(scene, -40, 40, 6, blocks::kStone);
    HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 10.5f});
    const std::int32_t id = unit.id;
    RunFor(scene, 3.0f);
    EXPECT_TRUE(scene.shots.empty());
    // Without sight the wind-up isn't started either, so no shot is waiting for the wall to go.
    EXPECT_FLOAT_EQ(scene.hordes.FindUnit(id)->windUp, 0.0f);

    // Leaves stop the shot as well, though a body walks through them.
    PutWall(scene, -40, 40, 6, blocks::kLeaves);
    RunFor(scene, 3.0f);
    EXPECT_TRUE(scene.shots.empty());

    PutWall(scene, -40, 40, 6, blocks::kAir);
    // Stops at the first shot, so shots[0] is the one under test. The 5 s limit keeps a failure
    // from looping forever.
    for (float t = 0.0f; t < 5.0f && scene.shots.empty(); t += kStep) scene.Tick(kStep);
    ASSERT_FALSE(scene.shots.empty());
    EXPECT_EQ(scene.shots[0].attacker, id);
    EXPECT_FLOAT_EQ(scene.shots[0].aimPoint.z, kPlayer.z);
    // Yaw is atan2(dx, dz), so 0 faces +z. Here dx is 0 and dz is -10, which gives pi: the archer
    // faces -z, toward the player.
    EXPECT_FLOAT_EQ(scene.shots[0].yaw, std::atan2(0.0f, kPlayer.z - 10.5f));
}

// Sight is needed at the end of the wind-up as well as at its start. When it is lost in between,
// no shot comes out but the cool-down starts all the same.
TEST(HordeChase, AShooterThatLosesSightInItsWindUpSpendsTheShot)
{
    game::CreatureSpecies archer = MakeSpecies("archer", 16.0f);
    archer.speed = 0.0f;
    HordeScene scene({archer});
    HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 10.5f});
    const std::int32_t id = unit.id;
    // Ticks until the wind-up has just begun, so that the wall goes up in the middle of it.
    for (float t = 0.0f; t < 5.0f && scene.hordes.FindUnit(id)->windUp <= 0.0f; t += kStep) scene.Tick(kStep);
    ASSERT_GT(scene.hordes.FindUnit(id)->windUp, 0.0f);
    PutWall(scene, -40, 40, 6, blocks::kStone);
    for (float t = 0.0f; t < 2.0f && scene.hordes.FindUnit(id)->windUp > 0.0f; t += kStep) scene.Tick(kStep);
    EXPECT_TRUE(scene.shots.empty());
    // The cool-down must be at least 0.85 of the ranged interval, less 0.1 s for any time already
    // run off.
    EXPECT_GT(scene.hordes.FindUnit(id)->coolDown, 0.85f * scene.hordes.rules.rangedInterval - 0.1f);
}

TEST(HordeStatus, AFrozenUnitOnlyDriftsWithItsKnockBack)
{
    HordeScene scene;
    HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 4.5f});
    // A freeze far longer than the run, with every other piece of state set to a known value, so
    // each one can be seen to stand still or go on: wind-up and yaw hold, while the cool-down
    // falls from 1.0 to about 0.9.
    unit.stats.frozenTimer = 10.0f;
    unit.windUp = 0.3f;
    unit.coolDown = 1.0f;
    unit.yaw = 1.0f;
    unit.knockback = {4.0f, 0.0f, 0.0f};
    const float x = unit.position.x;
    RunFor(scene, 0.1f);
    EXPECT_FLOAT_EQ(unit.windUp, 0.3f);
    EXPECT_FLOAT_EQ(unit.yaw, 1.0f);
    EXPECT_LT(unit.coolDown, 0.95f);
    // The push of 4 blocks a second could carry it 0.4 blocks in 0.1 s. The lower bound leaves
    // room for the push to fade.
    EXPECT_GT(unit.position.x, x + 0.1f);
    EXPECT_NEAR(unit.position.z, 4.5f, 1e-4f);
    EXPECT_TRUE(scene.hits.empty());
}

// Frozen at most 1.5 s, then 6 s in which every freeze is shaken off at once.
TEST(HordeStatus, ABossShakesOffAFreezeAndIsImmuneAfterwards)
{
    HordeScene scene({MakeSpecies("giant", 0.0f, true)});
    HordeUnit& boss = PlaceUnit(scene, {0.5f, kGround, 30.5f});
    boss.stats.frozenTimer = 5.0f;
    scene.Tick(kStep);
    // The 5 s freeze is cut to the cap on the first tick after it was set.
    EXPECT_LE(boss.stats.frozenTimer, 1.5f);
    EXPECT_GT(boss.stats.frozenTimer, 1.4f);
    // Just short of the cap, so the boss must still be frozen. The next 0.3 s carry it past the
    // end and a little way into its immunity.
    RunFor(scene, 1.35f);
    EXPECT_GT(boss.stats.frozenTimer, 0.0f);
    RunFor(scene, 0.3f);
    EXPECT_FLOAT_EQ(boss.stats.frozenTimer, 0.0f);

    RunFor(scene, 1.0f);
    boss.stats.frozenTimer = 5.0f;
    // The immunity earned by a freeze covers stuns too: one tick clears both timers.
    boss.stats.stunTimer = 5.0f;
    scene.Tick(kStep);
    EXPECT_FLOAT_EQ(boss.stats.frozenTimer, 0.0f);
    EXPECT_FLOAT_EQ(boss.stats.stunTimer, 0.0f);

    // Together with the time already passed this comes to about 6.2 s since the thaw, just beyond
    // the 6 s, so a freeze takes hold again.
    RunFor(scene, 5.0f);
    boss.stats.frozenTimer = 5.0f;
    scene.Tick(kStep);
    // The tolerance is far below one step of 1/60 s, so the tick that cuts the freeze must not
    // also count it down.
    EXPECT_NEAR(boss.stats.frozenTimer, 1.5f, 1e-4f);
}

TEST(HordeStatus, AUnitInAnUnloadedColumnStaysPut)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(1), 1);
    HordeUnit& unit = scene.hordes.units[0];
    // Spawned on loaded ground first, then moved far outside it. The player is moved along to 20
    // blocks in x and z, so distance isn't what holds the unit still.
    unit.position = {500.5f, 70.0f, 500.5f};
    unit.fallSpeed = -4.0f;
    RunFor(scene, 0.5f, {480.5f, 70.0f, 480.5f});
    EXPECT_FLOAT_EQ(unit.position.x, 500.5f);
    EXPECT_FLOAT_EQ(unit.position.y, 70.0f);
    // The fall speed is cleared, not merely paused, so the unit doesn't resume an old fall later.
    EXPECT_FLOAT_EQ(unit.fallSpeed, 0.0f);
}

TEST(HordeCrowd, TwoUnitsOnOneSpotAreMovedApartAlongX)
{
    HordeScene scene;
    PlaceUnit(scene, {0.5f, kGround, 20.5f});
    PlaceUnit(scene, {0.5f, kGround, 20.5f});
    // Both references are taken after the second spawn, which may have moved the first unit in
    // memory.
    HordeUnit& first = scene.hordes.units[0];
    HordeUnit& second = scene.hordes.units[1];
    // An exact match has distance 0 and so gives no direction to push in. The fixed x axis settles
    // it: the earlier unit goes to -x and the later one to +x.
    second.position = first.position;
    scene.hordes.ResolveOverlaps(scene.world, kPlayer);
    EXPECT_LT(first.position.x, 0.5f);
    EXPECT_GT(second.position.x, 0.5f);
    EXPECT_FLOAT_EQ(first.position.z, 20.5f);
    EXPECT_FLOAT_EQ(second.position.z, 20.5f);
}

TEST(HordeCrowd, AHordeSpreadsOutInsteadOfPilingUp)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(40, {0.5f, kGround, 12.5f}, 3.0f), 40);
    RunFor(scene, 6.0f);
    const std::vector<HordeUnit*> living = scene.Living();
    float closest = 100.0f;
    for (std::size_t i = 0; i < living.size(); ++i)
        for (std::size_t j = i + 1; j < living.size(); ++j)
            closest = std::min(closest, std::hypot(living[i]->position.x - living[j]->position.x,
                                                   living[i]->position.z - living[j]->position.z));
    // Less than the width of 0.7, so neighbours may overlap a little in the crush but not share a
    // spot.
    EXPECT_GT(closest, 0.3f);
    for (const HordeUnit* unit : living)
        EXPECT_GE(std::hypot(unit->position.x - kPlayer.x, unit->position.z - kPlayer.z), 0.9f);
}

TEST(HordeSteps, FarUnitsWaitForTheirCoarseStepUnlessItIsOff)
{
    struct Case {
        float farStep;
        std::int32_t ticks;
        bool moved;
    };
    // A far unit saves up time until farStep is reached: 5 ticks make 0.083 s and 7 make 0.117 s,
    // on either side of 0.1. Six would land on the limit itself, where rounding decides. With
    // farStep 0 the first tick already moves it.
    const Case cases[] = {{0.1f, 1, false}, {0.1f, 5, false}, {0.1f, 7, true}, {0.0f, 1, true}};
    for (const Case& c : cases) {
        HordeScene scene;
        scene.hordes.rules.farStep = c.farStep;
        HordeUnit& unit = PlaceUnit(scene, {0.5f, kGround, 60.5f});
        for (std::int32_t i = 0; i < c.ticks; ++i) scene.Tick(kStep);
        EXPECT_EQ(unit.position.z < 60.5f, c.moved) << c.farStep << " after " << c.ticks;
    }
}

TEST(HordeSteps, TheFieldFollowsATeleportedPlayer)
{
    HordeScene scene;
    ASSERT_EQ(scene.Spawn(3), 3);
    scene.Tick(kStep);
    // The field is 97 cells wide with the player's block in the middle, so its origin is 0 - 48 =
    // -48. After the teleport to x 30.5 it is 30 - 48 = -18. Cell 48 + 48 × 97 is the centre, zero
    // steps from the player.
    EXPECT_EQ(scene.hordes.fieldOriginX, -48);
    EXPECT_EQ(scene.hordes.fieldSteps[48 + 48 * 97], 0);
    scene.Tick(kStep, {30.5f, kGround, 0.5f});
    EXPECT_EQ(scene.hordes.fieldOriginX, -18);
    EXPECT_EQ(scene.hordes.fieldSteps[48 + 48 * 97], 0);
}

}  // namespace
}  // namespace creatures
