/*
 * Checks how a boss finds the ring it guards and how an angle on that ring becomes a world point
 * and back. The first test gives the search a fake generator that returns prepared plans and
 * counts the searches, so the stored answer can be told from a fresh look. The second test skips
 * the search, writes a frame straight into the boss and sends angles through the point, polar and
 * turn functions in four facings. Both meet in the boss's arenaFrame, which the search fills and
 * the polar functions read.
 */
#include "bosses/geometry/arena_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../boss_fixture.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "core/vector_math.h"
#include "world/world_fixture.h"
#include "worldgen/dungeon_plan.h"

namespace {

using bosses_testing::BossScene;

// A generator whose every plan search returns the plans a test gave it, and counts searches.
class PlanSource : public world_testing::FakeColumnSource {
public:
    // A search hands these over in order, so their order decides which plan the finder meets
    // first; tests swap the list between calls.
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    int searches = 0;

    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        // The centre of the search is ignored, but its radius must be 2; a mismatch fails the test
        // that is running and still returns the plans.
        EXPECT_EQ(radius, 2);
        ++searches;
        out.insert(out.end(), plans.begin(), plans.end());
        return static_cast<std::int32_t>(plans.size());
    }
};

// A colossal plan of the shape, guarded by the boss id, centred at (100, -40), facing 3.
struct ColossalFixture {
    // Both plans keep a pointer to this member, so the fixture must outlive their use, and a
    // copied fixture's plan would still point into the first one.
    ColossalDefinition definition;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    ColossalFixture(ColossalShape shape, const std::string& boss)
    {
        definition.shape = shape;
        definition.boss = boss;
        definition.ring = {240, -120, 14, 55, 36};
        auto colossal = std::make_shared<ColossalPlan>();
        colossal->definition = &definition;
        colossal->originX = 100;
        colossal->originZ = -40;
        colossal->facing = 3;
        plan->definition = &definition;
        plan->colossal = colossal;
    }
};

TEST(BossArenaFrame, FindsItsRingOnceAndKeepsTheAnswer)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("ouroboros");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    auto source = std::make_unique<PlanSource>();
    // Taken before the move: the world owns the source from then on, and this reference stays good
    // only while the world keeps it.
    PlanSource& plans = *source;
    scene.world.generator = std::move(source);
    ColossalFixture other(kShapeAnillo, "otro_jefe");
    ColossalFixture notRing(kShapeRaiz, "ouroboros");
    ColossalFixture ring(kShapeAnillo, "ouroboros");
    // One plan has the right shape with another boss, one the right boss with another shape, and
    // the match comes last, so a finder that takes the first plan or checks a single field fails.
    plans.plans = {other.plan, notRing.plan, ring.plan};

    ASSERT_TRUE(game::FindBossArena(boss, s, scene.world));
    EXPECT_EQ(boss.boss.arenaState, 1);
    const creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    EXPECT_FLOAT_EQ(frame.originX, 100.0f);
    EXPECT_FLOAT_EQ(frame.originZ, -40.0f);
    EXPECT_EQ(frame.facing, 3);
    EXPECT_FLOAT_EQ(frame.ringRadius, 240.0f);
    // The definition's second ring value is -120, yet the frame holds -66, so the height is
    // derived and not copied like the radii.
    EXPECT_FLOAT_EQ(frame.ringY, -66.0f);
    EXPECT_FLOAT_EQ(frame.tubeRadius, 14.0f);
    EXPECT_FLOAT_EQ(frame.arenaRadius, 55.0f);
    EXPECT_TRUE(game::FindBossArena(boss, s, scene.world));
    EXPECT_EQ(plans.searches, 1);

    // A boss that met no ring on its first look never looks again, even when one appears.
    creatures::Creature& far = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    plans.plans = {other.plan};
    EXPECT_FALSE(game::FindBossArena(far, s, scene.world));
    EXPECT_EQ(far.boss.arenaState, 2);
    plans.plans = {ring.plan};
    EXPECT_FALSE(game::FindBossArena(far, s, scene.world));
    // Four calls for two bosses cost two searches: a hit (state 1) and a miss (state 2) are both
    // remembered in the creature.
    EXPECT_EQ(plans.searches, 2);
}

TEST(BossArenaFrame, PolarOfARingPointGivesItsAngleAndTheRadiusInEveryFacing)
{
    BossScene scene;
    scene.NewBossSpecies("anillo");
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    // The origin lies far from the boss at (0, 64, 0), so a function that measured from the boss
    // instead of the frame would show.
    frame.originX = 500.0f;
    frame.originZ = -300.0f;
    frame.ringRadius = 220.0f;
    frame.ringY = 10.0f;
    // The angles stop short of ±π, where one direction has two values and a right answer could
    // come back 2π away.
    const float angles[] = {-3.1f, -kPi / 2.0f, -0.4f, 0.0f, 0.7f, kPi / 2.0f, 2.5f, 3.1f};
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        frame.facing = facing;
        for (const float theta : angles) {
            const Vector3 p = game::ArenaPointAt(boss, theta);
            EXPECT_FLOAT_EQ(p.y, 10.0f);
            float distance = 0.0f;
            const float back = game::ArenaLocalPolar(boss, p, distance);
            EXPECT_NEAR(back, theta, 2e-4f) << int(facing) << " " << theta;
            EXPECT_NEAR(distance, 220.0f, 1e-2f) << int(facing) << " " << theta;
            // The turn is the ring's tangent: the point's change over a small angle, over R.
            const Vector3 ahead = game::ArenaPointAt(boss, theta + 1e-3f);
            const Vector3 turn = game::ArenaTurn(boss, theta);
            // The step of 0.001 rad moves the point 0.22 blocks. The chord's own error is about
            // 0.0005 and float rounding near 500 adds a few ten-thousandths, both well under the
            // 0.005 allowed.
            EXPECT_NEAR(turn.x, (ahead.x - p.x) / (1e-3f * 220.0f), 5e-3f) << int(facing);
            EXPECT_NEAR(turn.z, (ahead.z - p.z) / (1e-3f * 220.0f), 5e-3f) << int(facing);
            EXPECT_FLOAT_EQ(turn.y, 0.0f);
        }
    }
    // The facing turns the local plane: angle 0 lies along +x, +z, -x, -z of the world.
    const Vector3 expected[] = {{720.0f, 10.0f, -300.0f}, {500.0f, 10.0f, -80.0f}, {280.0f, 10.0f, -300.0f},
                                {500.0f, 10.0f, -520.0f}};
    // The round trip above would also pass if both directions shared a wrong facing, so fixed
    // points pin it down: facing 1 gives z = -300 + 220 = -80, facing 2 gives x = 500 - 220 = 280.
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        frame.facing = facing;
        const Vector3 p = game::ArenaPointAt(boss, 0.0f);
        EXPECT_NEAR(p.x, expected[facing].x, 1e-3f) << int(facing);
        EXPECT_NEAR(p.z, expected[facing].z, 1e-3f) << int(facing);
    }
}

}  // namespace
