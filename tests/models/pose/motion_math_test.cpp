/*
 * Holds the scalar easing, angle wrapping and Euler rotation helpers to values worked out by hand.
 * The cases include the boundaries, such as an angle of exactly pi, a dt of 0 and a rate high
 * enough to finish in one call. The rotation test sends points through a local row-vector
 * transform, so it checks the matrix layout together with the order of the turns.
 */
#include "core/vector_math.h"
#include "models/pose/motion_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Treats the point as a row vector: elements 0 to 2 are where +x lands and 12 to 14 are the
// translation. Read the other way round, a pure rotation would turn backwards.
Vector3 Apply(const Vector3& p, const Matrix4& m)
{
    const float* e = m.m;
    return {p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
            p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
}

TEST(MotionMath, WrapAngleIsHalfOpen)
{
    struct Case {
        float angle;
        float expected;
    };
    // -20 needs three full turns, -20 + 18.85 = -1.15, so adding 2 pi once is not enough.
    const Case cases[] = {
        {kPi, -kPi}, {-kPi, -kPi}, {0.0f, 0.0f}, {3.0f * kPi / 2.0f, -kPi / 2.0f},
        {-3.0f * kPi / 2.0f, kPi / 2.0f}, {7.0f, 7.0f - 2.0f * kPi}, {-20.0f, -20.0f + 6.0f * kPi},
    };
    for (const Case& c : cases) {
        const float wrapped = WrapAngle(c.angle);
        EXPECT_NEAR(wrapped, c.expected, 1e-5f) << c.angle;
        EXPECT_GE(wrapped, -kPi);
        EXPECT_LT(wrapped, kPi);
    }
}

TEST(MotionMath, ClampAndSmoothstep)
{
    EXPECT_EQ(Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Clamp(2.0f, -1.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(0.25f, -1.0f, 1.0f), 0.25f);
    EXPECT_EQ(Smoothstep(-0.5f), 0.0f);
    EXPECT_EQ(Smoothstep(1.5f), 1.0f);
    // 0.25 squared x (3 - 2 x 0.25) = 0.0625 x 2.5.
    EXPECT_FLOAT_EQ(Smoothstep(0.25f), 0.15625f);
}

TEST(MotionMath, ExpApproachMovesByTheExponentialShare)
{
    EXPECT_EQ(ExpApproach(0.3f, 1.0f, 10.0f, 0.0f), 0.3f);
    // exp(-1000) underflows to 0 in float, so the whole distance is covered.
    EXPECT_EQ(ExpApproach(0.3f, 1.0f, 1000.0f, 1.0f), 1.0f);
    EXPECT_NEAR(ExpApproach(0.0f, 1.0f, 10.0f, 0.1f), 1.0f - std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(ExpApproach(2.0f, 0.0f, 5.0f, 0.2f), 2.0f * std::exp(-1.0f), 1e-6f);
}

TEST(MotionMath, ExpApproachAngleTakesTheShortWay)
{
    // From 3 toward -3 the short way crosses pi: a difference of 2pi - 6, about +0.283.
    const float moved = ExpApproachAngle(3.0f, -3.0f, 1000.0f, 1.0f);
    // The result is not wrapped back: it ends near 3.283, just past pi.
    EXPECT_NEAR(moved, 3.0f + (2.0f * kPi - 6.0f), 1e-5f);
    EXPECT_GT(moved, 3.0f);
    EXPECT_EQ(ExpApproachAngle(3.0f, -3.0f, 10.0f, 0.0f), 3.0f);
}

TEST(MotionMath, RotationFromEulerTurnsAboutZThenXThenY)
{
    const float q = kPi / 2.0f;
    struct Case {
        Vector3 angles;
        Vector3 point;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, q, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns +z toward +x
        {{q, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, q}, {1, 0, 0}, {0, 1, 0}},
        // +x: about z to +y, about x to +z, about y to +x.
        {{q, q, q}, {1, 0, 0}, {1, 0, 0}},
        // +z: z leaves it, x takes it to -y, y leaves -y.
        {{q, q, q}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Apply(c.point, RotationFromEuler(c.angles));
        EXPECT_NEAR(turned.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(turned.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(turned.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
