/*
 * Builds four side planes from a view-projection matrix and checks which points and boxes they
 * keep. ExtractFrustumPlanes fills the planes, then IsPointInsideFrustum and IsBoxOutsideFrustum
 * read them. The tests go from the identity matrix, where the planes can be written down by hand,
 * to cameras whose visible region is known from simple geometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/frustum_planes.h"

namespace {

constexpr float kRightAngle = 1.5707964f;

TEST(FrustumPlanes, IdentityGivesTheUnitSquareAtAnyDepth)
{
    FrustumPlanes planes;
    ExtractFrustumPlanes(planes, IdentityMatrix4());
    // A point is inside where a*x + b*y + c*z + d is not negative, so the rows mean x >= -1, x <=
    // 1, y >= -1 and y <= 1. No row limits z, which is why depths of 500 and -500 both pass.
    const float expected[4][4] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(planes[i].a, expected[i][0]) << i;
        EXPECT_EQ(planes[i].b, expected[i][1]) << i;
        EXPECT_EQ(planes[i].c, expected[i][2]) << i;
        EXPECT_EQ(planes[i].d, expected[i][3]) << i;
    }
    EXPECT_TRUE(IsPointInsideFrustum(planes, {0.9f, -0.9f, 500.0f}));
    // Exactly on two planes: -1 + 1 = 0 still counts as inside.
    EXPECT_TRUE(IsPointInsideFrustum(planes, {1.0f, 1.0f, -500.0f}));
    EXPECT_FALSE(IsPointInsideFrustum(planes, {1.1f, 0.0f, 0.0f}));
    EXPECT_FALSE(IsPointInsideFrustum(planes, {0.0f, -1.1f, 0.0f}));
}

// A camera at (10, 70, -20) with a 90 degree field of view and a square target: the
// view widens by one block sideways for every block forward.
Camera SquareCamera(float yaw, float pitch)
{
    Camera camera;
    camera.position = {10.0f, 70.0f, -20.0f};
    camera.yaw = yaw;
    camera.pitch = pitch;
    camera.fovY = kRightAngle;
    return camera;
}

TEST(FrustumPlanes, KeepThePointsAKnownCameraSees)
{
    struct Case {
        float yaw;
        Vector3 offset;  // from the camera
        bool inside;
    };
    // At 10 blocks forward the view reaches 10 to each side, so 9 is inside and 11 outside, a
    // block clear of rounding. The point behind is rejected without a near plane: with x = 0 and z
    // = -10 the side planes x + z >= 0 and z - x >= 0 both fail.
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f, 10.0f}, true},    {0.0f, {0.0f, 0.0f, 900.0f}, true},
        {0.0f, {9.0f, 0.0f, 10.0f}, true},    {0.0f, {11.0f, 0.0f, 10.0f}, false},
        {0.0f, {-11.0f, 0.0f, 10.0f}, false}, {0.0f, {-9.0f, 9.0f, 10.0f}, true},
        {0.0f, {0.0f, 11.0f, 10.0f}, false},  {0.0f, {0.0f, -11.0f, 10.0f}, false},
        {0.0f, {0.0f, 0.0f, -10.0f}, false},  // behind the camera
        // Turned to look along +x: what was ahead is now off to the left.
        {kRightAngle, {10.0f, 0.0f, 0.0f}, true}, {kRightAngle, {0.0f, 0.0f, 10.0f}, false},
        {kRightAngle, {10.0f, 0.0f, -9.0f}, true}, {kRightAngle, {10.0f, 0.0f, 11.0f}, false},
    };
    for (const Case& c : cases) {
        const Camera camera = SquareCamera(c.yaw, 0.0f);
        FrustumPlanes planes;
        ExtractFrustumPlanes(planes, ComputeCameraViewProjection(camera, 1.0f));
        EXPECT_EQ(IsPointInsideFrustum(planes, camera.position + c.offset), c.inside)
            << "yaw " << c.yaw << " offset " << c.offset.x << ", " << c.offset.y << ", " << c.offset.z;
    }
}

TEST(FrustumPlanes, KeepTheLineOfSightAtEveryDepth)
{
    for (const float yaw : {0.0f, 0.7f, -2.5f}) {
        for (const float pitch : {0.0f, 0.6f, -1.2f}) {
            const Camera camera = SquareCamera(yaw, pitch);
            FrustumPlanes planes;
            ExtractFrustumPlanes(planes, ComputeCameraViewProjection(camera, 16.0f / 9.0f));
            for (const float depth : {0.2f, 3.0f, 250.0f, 5000.0f}) {
                EXPECT_TRUE(IsPointInsideFrustum(planes, camera.position + CameraForward(camera) * depth))
                    << yaw << " " << pitch << " " << depth;
            }
        }
    }
}

TEST(FrustumPlanes, BoxIsOutsideOnlyWhenWhollyBeyondOnePlane)
{
    const Camera camera = SquareCamera(0.0f, 0.0f);
    FrustumPlanes planes;
    ExtractFrustumPlanes(planes, ComputeCameraViewProjection(camera, 1.0f));
    const Vector3 p = camera.position;
    struct Case {
        Vector3 min;
        Vector3 max;
        bool outside;
    };
    // At forward distance 5 to 7 the right edge lies 5 to 7 blocks out. A box from x + 6 still has
    // its far corner inside at 7; one from x + 12 has none. The box around the camera has corners
    // on the inner side of each plane, so no single plane rejects it.
    const Case cases[] = {
        {{p.x - 1, p.y - 1, p.z + 5}, {p.x + 1, p.y + 1, p.z + 7}, false},    // ahead
        {{p.x + 6, p.y - 1, p.z + 5}, {p.x + 40, p.y + 1, p.z + 7}, false},   // straddles the right plane
        {{p.x + 12, p.y - 1, p.z + 5}, {p.x + 40, p.y + 1, p.z + 7}, true},   // wholly right
        {{p.x - 1, p.y - 1, p.z - 9}, {p.x + 1, p.y + 1, p.z - 3}, true},     // behind
        {{p.x - 32, p.y - 32, p.z - 32}, {p.x + 32, p.y + 32, p.z + 32}, false},  // around the camera
    };
    for (const Case& c : cases) EXPECT_EQ(IsBoxOutsideFrustum(planes, c.min, c.max), c.outside);
}

}  // namespace
