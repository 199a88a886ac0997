/*
 * Pins the creature pattern helpers to hand-worked results, each test calling them directly with
 * literal arguments and no world or device. The points share one convention: angle 0 looks along
 * +z and a growing angle turns towards +x, so x takes the sine and z the cosine. Tests that
 * compare points go through ExpectPoint; scalar results are checked in place. Changing a constant
 * inside a helper therefore means working the matching rows out again.
 */
#include "creatures/ai/point_patterns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace creatures {
namespace {

// The label tells apart the many calls made from one test, and the non-fatal checks let the
// remaining rows run after a mismatch.
void ExpectPoint(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(PointPatterns, BlinkCycle)
{
    struct Case {
        float t;
        float value;
    };
    const Case cases[] = {
        {-1.0f, 1.0f},  // negative times count as 0
        {0.05f, 1.0f}, {0.2f, 0.0f}, {1.5f, 0.0f}, {1.55f, 1.0f},
        {1.6f, 0.55f},  // the slow half flashes begin
        {2.35f, 0.55f},  // 1.3 × 2.35 = 3.055
        {3.5f, 0.0f},    // dark
        {4.25f, 1.0f},   // the cycle restarts
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BlinkFactor(c.t), c.value) << c.t;
    }
}

TEST(PointPatterns, OverlapPushBetweenPlayerAndBody)
{
    float nx = 0.0f;
    float nz = 0.0f;
    // nx and nz are outputs: the direction from the first point to the second, here +x. The push
    // grows as the gap closes, from 2.4 at half a block to 4.0 at almost none.
    EXPECT_NEAR(OverlapPush({0, 64, 0}, {0.5f, 64, 0}, 0.5f, 2.0f, nx, nz), 2.4f, 1e-5f);
    EXPECT_FLOAT_EQ(nx, 1.0f);
    EXPECT_FLOAT_EQ(OverlapPush({0, 64, 0}, {0.001f, 64, 0.0f}, 0.5f, 2.0f, nx, nz), 4.0f);
    // Coincident points have no direction between them, so +z is expected instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(OverlapPush({0, 64, 0}, {0.0f, 64, 0.0f}, 0.5f, 2.0f, nx, nz), 4.0f);
    EXPECT_FLOAT_EQ(nz, 1.0f);
    // Standing on top of the body, the body above the player's head, or out of reach.
    EXPECT_FLOAT_EQ(OverlapPush({0, 65.9f, 0}, {0.2f, 64, 0}, 0.5f, 2.0f, nx, nz), 0.0f);
    EXPECT_FLOAT_EQ(OverlapPush({0, 64, 0}, {0.2f, 65.7f, 0}, 0.5f, 2.0f, nx, nz), 0.0f);
    // Each axis is only 0.6 apart, but the flat distance is sqrt(0.72), about 0.85, which is out
    // of reach.
    EXPECT_FLOAT_EQ(OverlapPush({0, 64, 0}, {0.6f, 64, 0.6f}, 0.5f, 2.0f, nx, nz), 0.0f);
}

TEST(PointPatterns, SegmentDistance)
{
    // Height is ignored: the 9 in y adds nothing to the distance of 1.
    EXPECT_FLOAT_EQ(DistanceToSegmentXZ({1, 9, 1}, {0, 0, 0}, {2, 0, 0}), 1.0f);
    // Past the end the nearest point is the end itself: 5 - 2 = 3.
    EXPECT_FLOAT_EQ(DistanceToSegmentXZ({5, 0, 0}, {0, 0, 0}, {2, 0, 0}), 3.0f);
    // A segment this short counts as its first point, giving exactly 5 for the 3-4-5 triangle;
    // measuring to the far end would give about 4.9994.
    EXPECT_FLOAT_EQ(DistanceToSegmentXZ({3, 0, 4}, {0, 0, 0}, {0.001f, 0, 0}), 5.0f);
    // Rounds down where a plain cast would give 0, which matters for block cells at negative
    // coordinates.
    EXPECT_EQ(FloorToInt(-0.5f), -1);
}

TEST(PointPatterns, PatternsFollowTheirFormulas)
{
    const Vector3 c{10.0f, 64.0f, 20.0f};
    const float pi = 3.14159265f;
    // It is the argument -0.3, not 0, that puts slot 0 exactly on +z.
    ExpectPoint(RingPoint(c, -0.3f, 2.0f, 0, 4), {10.0f, 64.0f, 22.0f}, "ring start");
    ExpectPoint(RingPoint(c, -0.3f, 2.0f, 1, 4), {12.0f, 64.0f, 20.0f}, "ring quarter");
    // A count of 0 must not divide by zero; the result equals slot 0 of a real ring.
    ExpectPoint(RingPoint(c, -0.3f, 2.0f, 0, 0), {10.0f, 64.0f, 22.0f}, "ring of none");
    ExpectPoint(QuarterTurnPoint(c, 0.0f, 3.0f, 2), {10.0f, 64.0f, 17.0f}, "quarter turn");
    ExpectPoint(QuarterTurnDirection(0.0f, 1), {1.0f, 0.0f, 0.0f}, "quarter direction");
    ExpectPoint(SpiralPoint(c, 0.0f, 0), {10.0f, 64.0f, 24.0f}, "spiral");
    ExpectPoint(ScatterPointThirds(c, 5, 0), c, "thirds centre");
    ExpectPoint(ScatterPointMod13(c, 5, 0), c, "mod13 centre");
    ExpectPoint(ScatterPointGolden(c, 17, 0), c, "golden centre");
    // 2.0944 radians is a third of a turn, at radius 2.6.
    ExpectPoint(ScatterPointThirds(c, 13, 1), {10.0f + 2.6f * std::sin(2.0944f), 64.0f, 20.0f + 2.6f * std::cos(2.0944f)},
                "thirds");
    ExpectPoint(ScatterPointScaled(c, 0, 10.0f, 0), {10.0f, 64.0f, 21.8f}, "scaled centre ring");
    ExpectPoint(ScatterPointWide(c, 0, 0, true), {10.0f, 64.0f, 23.0f}, "wide");
    ExpectPoint(ScatterPointWide(c, 0, 0, false), c, "not wide");
    ExpectPoint(ScatterPointOctant(c, 0, 2.0f, 0), {10.0f, 64.0f, 20.9f}, "octant");
    ExpectPoint(ScatterPointOctant(c, 0, 2.0f, 3), {10.0f + 2.0f * std::sin(3 * pi / 4),
                                                    64.0f, 20.0f + 2.0f * std::cos(3 * pi / 4)},
                "octant far");
    // Heading +z: slot 0 on the left (−x), slot 1 on the right, slot 2 a row further on.
    ExpectPoint(FlankSlotPoint(c, 0.0f, 1.0f, 0), {7.2f, 64.0f, 21.5f}, "flank 0");
    ExpectPoint(FlankSlotPoint(c, 0.0f, 1.0f, 1), {12.8f, 64.0f, 21.5f}, "flank 1");
    // Even slots share the left side: from slot 0 to slot 2 the sideways offset grows from 2.8 to
    // 3.8 and the forward one from 1.5 to 3.0.
    ExpectPoint(FlankSlotPoint(c, 0.0f, 1.0f, 2), {6.2f, 64.0f, 23.0f}, "flank 2");
}

TEST(PointPatterns, LinesAndFans)
{
    const Vector3 c{0.0f, 64.0f, 0.0f};
    const Vector3 t{0.0f, 70.0f, 10.0f};
    // Three slots across the target: the middle one bowed back, the others forward.
    ExpectPoint(LineFormationPoint(c, t, 1, 3), {0.0f, 70.0f, 10.8f}, "line middle");
    ExpectPoint(LineFormationPoint(c, t, 0, 3), {-2.2f, 70.0f, 10.0f - 0.8f - 0.12f}, "line left");
    ExpectPoint(LinePointTowards(c, 1.0f, t, 0, 3), {0.0f, 64.0f, 1.8f}, "towards first");
    // The target is 10 away, so the last slot lies 1.5 beyond it.
    ExpectPoint(LinePointTowards(c, 1.0f, t, 2, 3), {0.0f, 64.0f, 11.5f}, "towards last");
    // With start and target equal there is no direction to follow, so +z is used.
    ExpectPoint(LinePointTowards(c, 1.0f, c, 0, 1), {0.0f, 64.0f, 3.8f}, "towards itself");
    EXPECT_FLOAT_EQ(FanAngle(1.0f, 0, 3), 1.0f - 0.32f);
    // The width is in degrees and the result in radians. Both 2 and -1 stop at the edges of the
    // sweep, half of 90 degrees to either side.
    EXPECT_FLOAT_EQ(SweepAngle(0.0f, 90.0f, 2.0f), 3.14159265f / 4.0f);
    EXPECT_FLOAT_EQ(SweepAngle(0.0f, 90.0f, -1.0f), -3.14159265f / 4.0f);
    // The last of three slots in a 180-degree fan is 90 degrees off the middle, so +z becomes +x;
    // the distance 4 times 0.5 gives 2, and the height stays 66.
    ExpectPoint(FanPointAround(c, {0.0f, 66.0f, 4.0f}, 180.0f, 2, 3, 0.5f), {2.0f, 66.0f, 0.0f}, "fan end");
    ExpectPoint(FanPointAround(c, {0.0f, 66.0f, 4.0f}, 180.0f, 0, 1, 1.0f), {0.0f, 66.0f, 4.0f}, "fan single");
    EXPECT_FLOAT_EQ(ChainSegmentOffset(2, 0.5f), 0.65f);
}

TEST(PointPatterns, SpheresAgainstViewPlanes)
{
    // Four planes facing inwards around the z axis, scaled to show they need not be unit length.
    const float planes[4][4] = {{2, 0, 0, 10}, {-2, 0, 0, 10}, {0, 3, 0, 15}, {0, -3, 0, 15}};
    EXPECT_TRUE(SphereInsideViewPlanes(planes, {0, 0, 0}, 1.0f));
    EXPECT_TRUE(SphereInsideViewPlanes(planes, {-5.5f, 0, 0}, 1.0f));   // straddles the plane
    EXPECT_FALSE(SphereInsideViewPlanes(planes, {-6.5f, 0, 0}, 1.0f));
    EXPECT_FALSE(SphereInsideViewPlanes(planes, {0, 7.0f, 0}, 1.0f));
}

}  // namespace
}  // namespace creatures
