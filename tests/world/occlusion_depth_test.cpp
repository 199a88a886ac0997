#include <gtest/gtest.h>

#include "world/occlusion_depth.h"

namespace {

// A camera at the origin looking along +z with a square view, on a 64 x 64 grid.
OcclusionDepth LookingAlongZ()
{
    Camera camera;
    camera.position = {0.0f, 0.0f, 0.0f};
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    camera.fovY = 1.5707964f;
    OcclusionDepth depth;
    depth.Begin(ComputeCameraViewProjection(camera, 1.0f), camera.position, 64, 64);
    return depth;
}

struct Box {
    Vector3 low;
    Vector3 high;
};

// A wall 10 blocks wide and high, 10 to 11 blocks ahead, and boxes judged against it.
TEST(OcclusionDepth, HidesOnlyWhatLiesWhollyBehindAWall)
{
    const Box wall{{-5.0f, -5.0f, 10.0f}, {5.0f, 5.0f, 11.0f}};
    struct Case {
        const char* what;
        Box box;
        bool hidden;
    };
    const Case cases[] = {
        {"behind the wall", {{-2.0f, -2.0f, 30.0f}, {2.0f, 2.0f, 34.0f}}, true},
        {"seen past the wall's edge", {{20.0f, -2.0f, 30.0f}, {24.0f, 2.0f, 34.0f}}, false},
        {"partly past the wall's edge", {{-2.0f, 8.0f, 30.0f}, {2.0f, 20.0f, 34.0f}}, false},
        {"touching the wall's back", {{-2.0f, -2.0f, 11.0f}, {2.0f, 2.0f, 14.0f}}, true},
        {"reaching through the wall", {{-2.0f, -2.0f, 9.0f}, {2.0f, 2.0f, 14.0f}}, false},
        {"in front of the wall", {{-2.0f, -2.0f, 5.0f}, {2.0f, 2.0f, 6.0f}}, false},
        {"around the camera", {{-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}}, false},
        {"behind the camera", {{-2.0f, -2.0f, -30.0f}, {2.0f, 2.0f, -26.0f}}, false},
    };
    OcclusionDepth depth = LookingAlongZ();
    depth.AddBox(wall.low, wall.high, 0);
    for (const Case& c : cases) EXPECT_EQ(depth.IsBoxHidden(c.box.low, c.box.high), c.hidden) << c.what;
}

// Two half walls that meet hide what is behind the seam; with a gap of one block between
// them, what is behind the gap shows.
TEST(OcclusionDepth, AdjoiningBoxesCoverTheirSeamButNotAGap)
{
    const Box behind{{-1.0f, -1.0f, 30.0f}, {1.0f, 1.0f, 32.0f}};
    for (const float gap : {0.0f, 1.0f}) {
        OcclusionDepth depth = LookingAlongZ();
        depth.AddBox({-20.0f, -20.0f, 10.0f}, {0.0f, 20.0f, 11.0f}, 0);
        depth.AddBox({gap, -20.0f, 10.0f}, {20.0f, 20.0f, 11.0f}, 0);
        EXPECT_EQ(depth.IsBoxHidden(behind.low, behind.high), gap == 0.0f) << gap;
    }
}

// The picture is read while it is being built: boxes judged after the left half of a wall
// (which reads the tiles they cover, whole or in part) show, and the same boxes judged again
// once the right half is drawn over those tiles are hidden.
TEST(OcclusionDepth, BoxesJudgedBetweenDrawsSeeWhatIsDrawnAfter)
{
    const Box cases[] = {
        {{-40.0f, -40.0f, 40.0f}, {40.0f, 40.0f, 44.0f}},  // most of the screen: whole tiles
        {{3.0f, -2.0f, 30.0f}, {5.0f, 2.0f, 32.0f}},       // behind the right half, parts of tiles
        {{-1.0f, 6.0f, 30.0f}, {1.5f, 7.0f, 31.0f}},       // across the seam, parts of tiles
    };
    OcclusionDepth depth = LookingAlongZ();
    depth.AddBox({-20.0f, -20.0f, 10.0f}, {0.0f, 20.0f, 11.0f}, 0);
    for (const Box& box : cases) EXPECT_FALSE(depth.IsBoxHidden(box.low, box.high)) << box.low.x;
    depth.AddBox({0.0f, -20.0f, 10.0f}, {20.0f, 20.0f, 11.0f}, 0);
    for (const Box& box : cases) EXPECT_TRUE(depth.IsBoxHidden(box.low, box.high)) << box.low.x;
}

// A wall drawn only by the face the camera cannot see hides nothing, nor does a face left out
// or a box the camera stands in.
TEST(OcclusionDepth, OnlyDrawnFacesTowardsTheCameraHide)
{
    const Box behind{{-2.0f, -2.0f, 30.0f}, {2.0f, 2.0f, 34.0f}};
    constexpr std::uint8_t kNearFace = 1u << 4;  // -z, towards the camera
    struct Case {
        const char* what;
        Box wall;
        std::uint8_t leaveOut;
    };
    const Case cases[] = {
        {"near face left out", {{-20.0f, -20.0f, 10.0f}, {20.0f, 20.0f, 11.0f}}, kNearFace},
        {"camera inside", {{-20.0f, -20.0f, -5.0f}, {20.0f, 20.0f, 11.0f}}, 0},
        {"near face in front of the near plane", {{-20.0f, -20.0f, 0.05f}, {20.0f, 20.0f, 11.0f}}, 0},
    };
    for (const Case& c : cases) {
        OcclusionDepth depth = LookingAlongZ();
        depth.AddBox(c.wall.low, c.wall.high, c.leaveOut);
        EXPECT_FALSE(depth.IsBoxHidden(behind.low, behind.high)) << c.what;
    }
}

// The ground the camera stands over reaches behind it: the part in front of the near plane
// is cut off and the rest still hides what lies under it.
TEST(OcclusionDepth, GroundReachingBehindTheCameraHidesWhatIsUnderIt)
{
    OcclusionDepth depth = LookingAlongZ();
    depth.AddBox({-50.0f, -4.0f, -50.0f}, {50.0f, -1.6f, 50.0f}, 0);
    EXPECT_TRUE(depth.IsBoxHidden({-2.0f, -10.0f, 10.0f}, {2.0f, -5.0f, 14.0f}));
    EXPECT_FALSE(depth.IsBoxHidden({-2.0f, -2.0f, 10.0f}, {2.0f, 2.0f, 14.0f}));
}

}  // namespace
