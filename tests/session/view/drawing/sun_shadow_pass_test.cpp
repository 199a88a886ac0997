/*
 * Checks the two matrices that place the sun's shadow box, by projecting chosen points and
 * comparing the result with their expected place in the map. One matrix takes world positions, the
 * other takes positions relative to the drawing origin, and both must agree on the same point. The
 * box must also move in whole texels as the camera moves.
 */
#include "session/view/drawing/sun_shadow_pass.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Applies a matrix with its translation in elements 12 to 14. There is no division by w, which
// suits a parallel projection such as sunlight.
Vector3 Project(const Matrix4& m, const Vector3& p)
{
    return {p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + m.m[12], p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + m.m[13],
            p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + m.m[14]};
}

const Vector3 kSun = Vector3(0.3f, 0.9f, 0.2f) * (1.0f / std::sqrt(0.09f + 0.81f + 0.04f));

TEST(SunShadowPass, TheBoxIsCentredOnTheCameraAndReachesHalfItsSizeAndDepth)
{
    const Vector3 camera{100.25f, 70.0f, -40.5f};
    const SunShadowViews views = SunShadowViewProjections(camera, kSun, {});
    const Vector3 centre = Project(views.world, camera);
    // The map spans -1 to 1, so one texel is 2 / size. Snapping to the grid may push the centre
    // off the camera by up to that much, hence this tolerance across the map but a tight one in
    // depth.
    const float texel = 2.0f / kSunShadowMapSize;
    EXPECT_NEAR(centre.x, 0.0f, texel);
    EXPECT_NEAR(centre.y, 0.0f, texel);
    EXPECT_NEAR(centre.z, 0.5f, 1e-4f);
    EXPECT_NEAR(Project(views.world, camera + kSun * (kSunShadowDepth * 0.5f)).z, 0.0f, 1e-4f) << "towards the sun";
    EXPECT_NEAR(Project(views.world, camera - kSun * (kSunShadowDepth * 0.5f)).z, 1.0f, 1e-4f);
}

TEST(SunShadowPass, AFixedPointStaysOnTheTexelGridAsTheCameraMoves)
{
    const float texel = 2.0f / kSunShadowMapSize;
    const Vector3 point{12.0f, 64.0f, 7.0f};
    for (float step = 0.0f; step < 1.0f; step += 0.13f) {
        SCOPED_TRACE(step);
        const SunShadowViews a = SunShadowViewProjections({step, 70.0f, step * 0.7f}, kSun, {});
        const SunShadowViews b = SunShadowViewProjections({step + 0.031f, 70.0f, step * 0.7f}, kSun, {});
        const Vector3 pa = Project(a.world, point);
        const Vector3 pb = Project(b.world, point);
        const float shiftX = (pa.x - pb.x) / texel;
        const float shiftY = (pa.y - pb.y) / texel;
        // A shift by a fraction of a texel would make shadow edges shimmer while walking, so the
        // distance between the two projections must be a whole number of texels, zero included.
        EXPECT_NEAR(shiftX, std::round(shiftX), 1e-2f) << "whole texels only";
        EXPECT_NEAR(shiftY, std::round(shiftY), 1e-2f);
    }
}

TEST(SunShadowPass, TheDeviceViewTakesPositionsRelativeToTheDrawingOrigin)
{
    const Vector3 origin{1024.0f, 0.0f, -2048.0f};
    const Vector3 camera{1030.0f, 72.0f, -2040.0f};
    const SunShadowViews views = SunShadowViewProjections(camera, kSun, origin);
    // Relative to the origin this point is (9, 66, 6); the device matrix has to make up for the
    // subtracted origin.
    const Vector3 point{1033.0f, 66.0f, -2042.0f};
    const Vector3 a = Project(views.world, point);
    const Vector3 b = Project(views.device, point - origin);
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace
