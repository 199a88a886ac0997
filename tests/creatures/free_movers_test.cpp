/*
 * Steps flying and swimming creatures through small hand-built worlds and checks their motion
 * after each step. Tests set up a species first, then add a creature, then call Step with a player
 * position, which is far off when the creature should mind its own business and near when it
 * should attack. Many checks compare the state before a step with the state after it, to catch the
 * moment a destination, perch or wind-up changes. PoolScene adds a walled body of water for the
 * swimmers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "creature_ai_scene.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/free_movers.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"

namespace creatures {
namespace {

using ai_testing::AiScene;
using ai_testing::kStep;

// Rounds down instead of casting directly, since a cast goes towards zero and would put -0.5 in
// cell 0 instead of cell -1.
bool InWater(const World& world, const Vector3& p)
{
    return IsWaterCell(world.GetBlock(static_cast<std::int32_t>(std::floor(p.x)),
                                      static_cast<std::int32_t>(std::floor(p.y)),
                                      static_cast<std::int32_t>(std::floor(p.z))));
}

// Returns the species itself, so a test can still change its height band, temper or speed before
// adding the creature.
game::CreatureSpecies& NewFlyer(AiScene& scene, const char* id, game::WanderBehavior behavior)
{
    game::CreatureSpecies& s = scene.NewSpecies(id);
    s.movementType = game::MovementType::kAir;
    s.behavior = behavior;
    s.flyHeightMin = 2.0f;
    s.flyHeightMax = 4.0f;
    s.height = 0.6f;
    s.width = 0.6f;
    return s;
}

TEST(FlyingCreature, ReachesAndRepicksDestinationsWithinItsHeightBand)
{
    struct Case {
        const char* name;
        bool overWater;  // a deep pool under the whole flight area
    };
    for (const Case c : {Case{"over ground", false}, Case{"over deep water", true}}) {
        SCOPED_TRACE(c.name);
        AiScene scene;
        NewFlyer(scene, "gaviota", game::WanderBehavior::kHover);
        // The water replaces the ground from y 40 to 64, yet the expected floor stays at 64: the
        // flyer must not take the pool's bed as its ground.
        if (c.overWater) scene.Fill(0, 40, 0, 31, 64, 31, blocks::kWater);
        const float floor = 64.0f;  // the ground's top, and the lowest floor of every flyer
        const std::uint32_t index = scene.Add(0, {16.5f, 67.0f, 16.5f});
        Vector3 aim = scene.At(index).aimPoint;
        std::int32_t picks = 0;
        for (std::int32_t step = 0; step < 60 * 40; ++step) {
            // Taken before the step, because the new destination is chosen inside it and the
            // distance that matters is the one to the old destination.
            const Vector3 before = scene.At(index).position;
            scene.Step(index, {-20.0f, 64.0f, -20.0f});
            const Creature& f = scene.At(index);
            // The body may dip to 65.2, lower than the band from 66 to 68 that destinations are
            // picked from.
            ASSERT_GE(f.position.y, floor + 0.6f * 2.0f - 1e-4f) << step;
            ASSERT_TRUE(f.Yaw() > -kPi && f.Yaw() <= kPi);
            const Vector3 newAim = f.aimPoint;
            if (newAim.x == aim.x && newAim.y == aim.y && newAim.z == aim.z) continue;
            // A new destination only once the old one is reached, around home, in the band.
            EXPECT_LT((before - aim).Length(), 0.5f + 3.0f * kStep * 4.0f) << step;
            EXPECT_LE(std::fabs(newAim.x - f.homePoint.x), 3.5f);
            EXPECT_LE(std::fabs(newAim.z - f.homePoint.z), 3.5f);
            EXPECT_GE(newAim.y, floor + 2.0f - 1e-4f);
            EXPECT_LE(newAim.y, floor + 4.0f + 1e-4f);
            aim = newAim;
            ++picks;
        }
        // Keeps the test from passing with a flyer that never picks anything new, as the checks
        // above would then be skipped.
        EXPECT_GE(picks, 5);
    }
}

TEST(FlyingCreature, PerchesExactlyOnAFlowerThenTakesOff)
{
    AiScene scene;
    game::CreatureSpecies& s = NewFlyer(scene, "mariposa", game::WanderBehavior::kFlowers);
    s.flyHeightMin = 0.5f;
    s.flyHeightMax = 1.5f;
    // Flowers of two kinds cover 21 by 21 cells around the start in a checkerboard, so a landing
    // place is near wherever the flyer goes.
    for (std::int32_t x = 6; x <= 26; ++x)
        for (std::int32_t z = 6; z <= 26; ++z) {
            scene.Put(x, 64, z, (x + z) % 2 == 0 ? blocks::kFlowerRed : blocks::kFlowerYellow);
        }
    const std::uint32_t index = scene.Add(0, {16.5f, 65.5f, 16.5f});
    std::int32_t landings = 0;
    std::int32_t perchStart = -1;
    Vector3 perchPoint;
    for (std::int32_t step = 0; step < 60 * 60; ++step) {
        // Read before the step, so that landing, staying perched and taking off can be told apart
        // by comparing it with the state after.
        const bool wasPerched = scene.At(index).perched != 0;
        scene.Step(index, {-20.0f, 64.0f, -20.0f});
        const Creature& f = scene.At(index);
        if (!wasPerched && f.perched != 0) {
            ++landings;
            perchStart = step;
            perchPoint = f.position;
            // The flower's cell starts at y 64 and the perch is 0.42 above that, in the middle of
            // the cell.
            EXPECT_FLOAT_EQ(f.position.y, 64.42f);
            EXPECT_FLOAT_EQ(f.position.x - std::floor(f.position.x), 0.5f);
            EXPECT_FLOAT_EQ(f.position.z - std::floor(f.position.z), 0.5f);
            EXPECT_GE(f.idleTimer, 3.0f);
            EXPECT_LE(f.idleTimer, 9.0f);
        } else if (wasPerched && f.perched != 0) {
            // Compared exactly, since a perched flyer must not drift at all.
            EXPECT_EQ(f.position.x, perchPoint.x);
            EXPECT_EQ(f.position.y, perchPoint.y);
            EXPECT_EQ(f.velocity.Length(), 0.0f);
        } else if (wasPerched && f.perched == 0) {
            const float seconds = static_cast<float>(step - perchStart) * kStep;
            // Two steps of slack on either side, because the perch is counted in whole steps while
            // the timer holds any value from 3 to 9.
            EXPECT_GE(seconds, 3.0f - 2.0f * kStep);
            EXPECT_LE(seconds, 9.0f + 2.0f * kStep);
        }
    }
    // A second landing also proves that the flyer left its first perch.
    EXPECT_GE(landings, 2);
}

TEST(FlyingCreature, AHostileFlyerCirclesThenDivesAndStrikes)
{
    AiScene scene;
    game::CreatureSpecies& s = NewFlyer(scene, "murcielago_vampiro", game::WanderBehavior::kWander);
    s.temper = game::Temper::kHostile;
    s.speed = 5.0f;
    const Vector3 player{16.5f, 64.0f, 16.5f};
    const std::uint32_t index = scene.Add(0, {22.5f, 68.0f, 16.5f});
    // Far longer than the 1800 steps of the test need, so the chase does not lapse by itself.
    scene.At(index).chaseTimer = 1000.0f;
    float circlingFarthest = 0.0f;
    std::int32_t circlingSteps = 0;
    std::int32_t firstWindUp = -1;
    for (std::int32_t step = 0; step < 60 * 30; ++step) {
        const float windUpBefore = scene.At(index).windUpTimer;
        scene.Step(index, player);
        const Creature& f = scene.At(index);
        if (firstWindUp < 0 && f.windUpTimer > 0.0f) {
            firstWindUp = step;
            EXPECT_FLOAT_EQ(f.windUpTimer, 0.45f);
            EXPECT_EQ(f.swingStart, 1);
        }
        // A fresh reload time with no wind-up before the step marks the stretch between two dives.
        if (f.reloadTimer > 0.49f && windUpBefore <= 0.0f) {
            // Between dives it heads for its circle, 7 blocks out and 3 above its lowest flight.
            ++circlingSteps;
            EXPECT_NEAR(DistanceXZ(f.aimPoint, player), 7.0f, 1e-3f);
            EXPECT_NEAR(f.aimPoint.y, player.y + 2.0f + 3.0f, 1e-3f);
            circlingFarthest = std::max(circlingFarthest, DistanceXZ(f.position, player));
        }
    }
    ASSERT_GE(firstWindUp, 0);
    ASSERT_GE(scene.creatures.playerHits.size(), 3u);
    for (const PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_EQ(hit.attacker, scene.At(index).id);
        // The allowed distance is 0.15 + 1.4 + 0.6 = 2.15, measured from a point 1 above the
        // player's position.
        EXPECT_LT((hit.point - (player + Vector3{0.0f, 1.0f, 0.0f})).Length(), 0.3f * 0.5f + 1.4f + 0.6f + 1e-3f);
    }
    EXPECT_GT(circlingSteps, 100);
    // More than the 2.15 allowed for a hit, so the flyer really draws away between dives instead
    // of hanging over the player.
    EXPECT_GT(circlingFarthest, 2.5f);
}

TEST(FlyingCreature, ColumnBlockedTestsEveryCellOfTheBody)
{
    AiScene scene;
    scene.Put(5, 66, 5, blocks::kStone);
    // The stone fills y 66 to 67. A body from 64 to 65.5 stays below it, while one from 64.5 ends
    // at exactly 66, and touching that cell already counts. The third case starts inside the
    // ground, and the last stands right on top of the stone.
    EXPECT_FALSE(ColumnBlocked(scene.world, {5.5f, 64.0f, 5.5f}, 1.5f));
    EXPECT_TRUE(ColumnBlocked(scene.world, {5.5f, 64.5f, 5.5f}, 1.5f));
    EXPECT_TRUE(ColumnBlocked(scene.world, {5.5f, 63.5f, 5.5f}, 0.2f));
    EXPECT_FALSE(ColumnBlocked(scene.world, {5.5f, 67.0f, 5.5f}, 3.0f));
}

// A pool of the sea (water 50..64, surface 65) or an inland pond (water 50..57), walled
// up to y 64 around.
struct PoolScene : AiScene {
    // An index, used through At, instead of a reference into the creature list.
    std::uint32_t swimmer = 0;

    PoolScene(bool inland, game::Temper temper)
    {
        // The order matters: a solid block first, then water one cell further in, which leaves a
        // wall one cell thick. The pond then has the water's place above y 57 cleared to air.
        Fill(3, 50, 3, 28, 64, 28, blocks::kStone);
        Fill(4, 50, 4, 27, inland ? 57 : 64, 27, blocks::kWater);
        if (inland) Fill(4, 58, 4, 27, 64, 27, blocks::kAir);
        game::CreatureSpecies& s = NewSpecies("trucha");
        s.movementType = game::MovementType::kWater;
        s.swimmer = true;
        s.temper = temper;
        s.height = 0.5f;
        s.width = 0.6f;
        s.depthMin = 2.0f;
        s.depthMax = 6.0f;
        swimmer = Add(0, {15.5f, inland ? 54.0f : 60.0f, 15.5f});
        // A pond's surface is written on the creature itself, with its flag set. For the sea the
        // flag stays 0 and the height is 65.
        At(swimmer).hasWaterSurface = inland ? 1 : 0;
        At(swimmer).waterSurfaceY = inland ? 58.0f : 65.0f;
    }
};

TEST(SwimmingCreature, CruisesInItsDepthBandAndNeverLeavesTheWater)
{
    struct Case {
        const char* name;
        bool inland;
        float surface;
        float lowestAim;
        float highestAim;
    };
    // In numbers, the sea allows destinations from y 58.5 to 62.5 and the pond from 50.3 to 57.3.
    const Case cases[] = {
        // The sea: 65 - depth - height, between depthMin 2 and depthMax 6.
        {"sea", false, 65.0f, 65.0f - 6.0f - 0.5f, 65.0f - 2.0f - 0.5f},
        // A pond: from its bottom + 0.3 to its top - height - 0.2.
        {"pond", true, 58.0f, 50.3f, 58.0f - 0.5f - 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoolScene scene(c.inland, game::Temper::kPassive);
        Vector3 aim = scene.At(scene.swimmer).aimPoint;
        std::int32_t picks = 0;
        for (std::int32_t step = 0; step < 60 * 90; ++step) {
            scene.Step(scene.swimmer, {40.0f, 64.0f, 40.0f});
            const Creature& f = scene.At(scene.swimmer);
            ASSERT_TRUE(InWater(scene.world, f.position)) << step;
            // Also tested at half the body's height of 0.5, so the swimmer cannot pass with just
            // its lowest point under water.
            ASSERT_TRUE(InWater(scene.world, f.position + Vector3{0.0f, 0.25f, 0.0f})) << step;
            // The position stays at least 0.65 below the surface: at most 64.35 in the sea and
            // 57.35 in the pond.
            ASSERT_LE(f.position.y, c.surface - 0.5f - 0.15f + 1e-4f) << step;
            ASSERT_TRUE(f.Yaw() > -kPi && f.Yaw() <= kPi);
            if (f.aimPoint.x == aim.x && f.aimPoint.y == aim.y && f.aimPoint.z == aim.z) continue;
            aim = f.aimPoint;
            ++picks;
            EXPECT_GE(aim.y, c.lowestAim - 1e-4f);
            EXPECT_LE(aim.y, c.highestAim + 1e-4f);
        }
        EXPECT_GE(picks, 5);
    }
}

TEST(SwimmingCreature, AMoveOutOfTheWaterBecomesAVerticalMoveOrNone)
{
    PoolScene scene(false, game::Temper::kPassive);
    Creature& f = scene.At(scene.swimmer);
    f.position = {5.0f, 62.0f, 15.5f};  // near the west wall
    // Outlasts the 600 steps, so the swimmer is drawn towards the same unreachable point
    // throughout.
    f.lookTimer = 1000.0f;
    f.lookPoint = {-10.0f, 70.0f, 15.5f};  // on land, beyond the wall and above the sea
    for (std::int32_t step = 0; step < 60 * 10; ++step) {
        scene.Step(scene.swimmer, {40.0f, 64.0f, 40.0f});
        ASSERT_TRUE(InWater(scene.world, f.position)) << step;
        ASSERT_LE(f.position.y, 65.0f - 0.5f - 0.15f + 1e-4f);
    }
    // The water begins at x 4, so together with the check in the loop this places it between 4 and
    // 4.6.
    EXPECT_LT(f.position.x, 4.6f);  // pressed against the wall, still in the pool
}

TEST(SwimmingCreature, AHostileSwimmerChasesInTheWaterAndFleesAHitFromTheShore)
{
    struct Case {
        const char* name;
        Vector3 player;
        float sinceHit;
        bool chases;
        bool flees;
    };
    // A sinceHit of 1e9 stands for no recent blow and 0.1 for a fresh one. The last two rows
    // differ in nothing else, so the blow alone must cause the flight.
    const Case cases[] = {
        {"player swimming near", {19.5f, 60.0f, 15.5f}, 1e9f, true, false},
        {"player on the shore", {30.5f, 65.0f, 15.5f}, 1e9f, false, false},
        {"struck from the shore", {30.5f, 65.0f, 15.5f}, 0.1f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoolScene scene(false, game::Temper::kHostile);
        scene.Fill(29, 64, 0, 31, 64, 31, blocks::kStone);  // the shore the player stands on
        Creature& f = scene.At(scene.swimmer);
        f.stats.sinceHit = c.sinceHit;
        const Vector3 start = f.position;
        scene.Step(scene.swimmer, c.player);
        EXPECT_EQ(f.chaseTimer > 0.0f, c.chases);
        EXPECT_EQ(f.fleeTimer > 0.0f, c.flees);
        if (c.flees) {
            EXPECT_FLOAT_EQ(f.fleeTimer, 5.0f);
            // The flight has to show in the movement too: 120 steps must gain over 1.5 blocks from
            // the player.
            for (std::int32_t step = 0; step < 120; ++step) scene.Step(scene.swimmer, c.player);
            EXPECT_GT(DistanceXZ(f.position, c.player), DistanceXZ(start, c.player) + 1.5f);
        }
        if (c.chases) {
            std::int32_t step = 0;
            for (; step < 60 * 5 && scene.creatures.playerHits.empty(); ++step) {
                // Renewed before every step, so that the chase cannot run out before the strike
                // lands.
                f.chaseTimer = 1.0f;
                scene.Step(scene.swimmer, c.player);
            }
            ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
            // A strike needs its wind-up first, so the hit may not come sooner than 0.45 after the
            // chase began.
            EXPECT_GE(static_cast<float>(step) * kStep, 0.45f);
        }
    }
}

}  // namespace
}  // namespace creatures
