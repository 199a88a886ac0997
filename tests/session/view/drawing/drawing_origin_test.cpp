/*
 * Tests the draw origin, which stays put while the camera is near and jumps in steps of 1024 on x
 * and z once either is more than 768 away. The result of each call is fed into the next, as the
 * origin depends on its previous value.
 */
#include <gtest/gtest.h>

#include "session/view/drawing/drawing_origin.h"

namespace {

// Walks the camera from x = 700 to x = 800 a tenth of a block at a time.
float OriginAfterWalk(bool noOriginProbe, float& firstMoveAt)
{
    Vector3 origin;
    firstMoveAt = -1.0f;
    for (int step = 0; step <= 1000; ++step) {
        const Vector3 camera{700.0f + 0.1f * static_cast<float>(step), 70.0f, 12.0f};
        origin = FollowDrawOrigin(origin, camera, noOriginProbe);
        // Keeps the first move only; -1 means that none happened.
        if (firstMoveAt < 0.0f && origin.x != 0.0f)
            firstMoveAt = camera.x;
    }
    return origin.x;
}

TEST(DrawOrigin, FollowsTheCameraOnceItIsMoreThan768Away)
{
    float firstMoveAt = 0.0f;
    EXPECT_EQ(OriginAfterWalk(false, firstMoveAt), 1024.0f);
    EXPECT_GT(firstMoveAt, 768.0f);
    // Steps of 0.1 put the first position past the limit near 768.1.
    EXPECT_LT(firstMoveAt, 768.2f);
}

TEST(DrawOrigin, StaysAtZeroWithTheNoOriginProbe)
{
    float firstMoveAt = 0.0f;
    EXPECT_EQ(OriginAfterWalk(true, firstMoveAt), 0.0f);
    EXPECT_LT(firstMoveAt, 0.0f);
    const Vector3 far = FollowDrawOrigin({}, {-90000.0f, 10.0f, 50000.0f}, true);
    EXPECT_EQ(far.x, 0.0f);
    EXPECT_EQ(far.z, 0.0f);
}

TEST(DrawOrigin, SnapsBothAxesToTheNearestStepWithYZero)
{
    struct Case {
        Vector3 origin;
        Vector3 camera;
        Vector3 expected;
    };
    // In the last case 1793 - 1024 = 769 exceeds 768, and 1793 / 1024 = 1.75 rounds to 2, giving
    // 2048.
    const Case cases[] = {
        {{}, {100.0f, 60.0f, -769.0f}, {0.0f, 0.0f, -1024.0f}},           // z alone is far: x snaps to 0
        {{}, {-2600.0f, 60.0f, 3000.0f}, {-3072.0f, 0.0f, 3072.0f}},      // a jump snaps to the nearest
        {{1024.0f, 0.0f, 0.0f}, {1790.0f, 60.0f, 5.0f}, {1024.0f, 0.0f, 0.0f}},  // 766 away: stays
        {{1024.0f, 0.0f, 0.0f}, {1793.0f, 60.0f, 5.0f}, {2048.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 origin = FollowDrawOrigin(c.origin, c.camera, false);
        EXPECT_EQ(origin.x, c.expected.x) << c.camera.x << ", " << c.camera.z;
        EXPECT_EQ(origin.y, 0.0f);
        EXPECT_EQ(origin.z, c.expected.z) << c.camera.x << ", " << c.camera.z;
    }
}

}  // namespace
