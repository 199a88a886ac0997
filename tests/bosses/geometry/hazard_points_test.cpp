#include "bosses/geometry/hazard_points.h"

#include <gtest/gtest.h>

#include "../boss_fixture.h"

namespace {

using bosses_testing::BossScene;

constexpr float kNear = 1e-4f;

TEST(BossHazardPoints, LobbedHazardsArcAndDroppedOnesHangThenFall)
{
    creatures::FallingHazard lobbed;
    lobbed.lit = 1;
    lobbed.start = {0.0f, 64.0f, 0.0f};
    lobbed.landing = {10.0f, 66.0f, 0.0f};
    lobbed.flightTime = 1.0f;
    lobbed.elapsed = 0.5f;  // the top of the arc: 1.5 + 0.15 × 10 above the straight line
    const Vector3 top = game::MovingHazardPoint(lobbed);
    EXPECT_NEAR(top.x, 5.0f, kNear);
    EXPECT_NEAR(top.y, 65.0f + 3.0f, kNear);
    lobbed.elapsed = 2.0f;
    EXPECT_NEAR(game::MovingHazardPoint(lobbed).y, 66.0f, kNear) << "landed";

    creatures::FallingHazard dropped = lobbed;
    dropped.lit = 0;
    dropped.start = {3.0f, 80.0f, 3.0f};
    dropped.landing = {3.0f, 64.0f, 3.0f};
    struct Case {
        float elapsed;
        float y;
    };
    // Travel 1 s: it hangs until 0.55 s, then falls along the square of the time share.
    const Case cases[] = {{0.0f, 80.0f}, {0.55f, 80.0f}, {0.775f, 76.0f}, {1.0f, 64.0f}, {3.0f, 64.0f}};
    for (const Case& c : cases) {
        dropped.elapsed = c.elapsed;
        EXPECT_NEAR(game::MovingHazardPoint(dropped).y, c.y, kNear) << c.elapsed;
    }
}

TEST(BossHazardPoints, BurningStripSpreadsOverItsRampAndNarrowsAtItsEnd)
{
    creatures::BurningGround strip;
    strip.halfWidth = 2.0f;
    strip.total = 10.0f;
    strip.rampIn = 2.0f;
    struct Case {
        float remaining;
        float rampIn;
        float width;
    };
    const Case cases[] = {
        {10.0f, 2.0f, 0.5f},   // a quarter at its start
        {9.0f, 2.0f, 1.25f},   // 0.25 + 0.75 × 1/2
        {5.0f, 2.0f, 2.0f},    // full once ramped
        {0.75f, 2.0f, 1.0f},   // half in the middle of its last 1.5 s
        {10.0f, 0.0f, 2.0f},   // no ramp: full at once
        {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        strip.remaining = c.remaining;
        strip.rampIn = c.rampIn;
        EXPECT_NEAR(game::EffectFadeFactor(strip), c.width, kNear) << c.remaining;
    }
}

TEST(BossHazardPoints, BasaltColumnCountsOnlyOnceRisen)
{
    BossScene scene;
    creatures::BasaltColumn column;
    column.position = {0.0f, 64.0f, 0.0f};
    column.warningTime = 0.6f;
    column.radius = 1.5f;
    column.elapsed = 0.84f;
    scene.creatures.bossEffects.basaltColumns.push_back(column);
    const Vector3 onTop{1.0f, 66.0f, 0.0f};
    EXPECT_FALSE(game::PointOnRisenColumn(scene.creatures, onTop)) << "0.24 s past its delay";
    scene.creatures.bossEffects.basaltColumns[0].elapsed = 0.86f;
    EXPECT_TRUE(game::PointOnRisenColumn(scene.creatures, onTop));
    struct Case {
        Vector3 point;
        bool on;
    };
    const Case cases[] = {
        {{1.84f, 66.0f, 0.0f}, true},    // within radius + 0.35
        {{1.86f, 66.0f, 0.0f}, false},
        {{0.0f, 62.5f, 0.0f}, false},    // the lower bound is strict
        {{0.0f, 62.6f, 0.0f}, true},
        {{0.0f, 68.0f, 0.0f}, false},    // the upper bound is strict
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::PointOnRisenColumn(scene.creatures, c.point), c.on) << c.point.x << " " << c.point.y;
    }
}

}  // namespace
