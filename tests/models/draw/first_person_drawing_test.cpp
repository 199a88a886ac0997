/*
 * Runs DrawHeldModel against a recording device and checks what was drawn, in what order and under
 * which camera. Hands sets up one race, four uploaded models and a ready state; a test changes a
 * field or two, calls Draw and reads the recorded calls. The order of the draws carries meaning:
 * index 0 is the right hand, 1 the left, 2 the held item and 3 the shield when one is shown.
 * Camera and depth calls are stored with the number of draws made so far, so their place among the
 * draws can be checked as well.
 */
#include "models/draw/first_person_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/library_fixtures.h"
#include "models/assets/model_assets.h"
#include "models/draw/matrix_chain.h"
#include "models/pose_fixtures.h"

namespace {

// These are indices into assets.heldModels, so the constructor's resize(3) must grow with them.
constexpr std::uint16_t kSword = 0;
constexpr std::uint16_t kBow = 1;
constexpr std::uint16_t kOldItem = 2;

// Records the cameras and depth clears between the model draws.
class FrameRecordingDevice : public library_test::RecordingDevice {
public:
    struct CameraCall {
        Matrix4 viewProjection;
        // Zero means that the camera was set before the first model was drawn.
        std::size_t drawsBefore = 0;
    };
    std::vector<CameraCall> cameras;
    std::vector<std::size_t> depthClears;  // draws made before each clear

    // The two origin vectors are dropped; the tests need just the matrix and its place among the
    // draws.
    void SetCameraWithOrigin(const Matrix4& viewProjection, const Vector3&, const Vector3&) override
    {
        cameras.push_back({viewProjection, draws.size()});
    }
    void ClearDepth() override { depthClears.push_back(draws.size()); }
};

// Each test builds its own Hands, so changes to the assets or the state never leak into another
// test. Fields may be changed up to the call of Draw, but a new voxel model would need an upload
// of its own.
struct Hands {
    ModelAssets assets;
    FrameRecordingDevice device;
    FirstPersonState state;
    FirstPersonView view;
    std::uint16_t shieldModel = 0;

    Hands()
    {
        assets.raceDefinitions.push_back(pose_test::FixtureBiped(assets.library));
        const std::uint16_t sword = pose_test::Solid(assets.library, "sword", 1, 12, 1, 0xFF20C020u);
        const std::uint16_t bow = pose_test::Solid(assets.library, "bow", 1, 10, 3, 0xFF2080C0u);
        const std::uint16_t old = pose_test::Solid(assets.library, "torch", 1, 4, 1, 0xFF2020C0u);
        shieldModel = pose_test::Solid(assets.library, "shield", 6, 8, 1, 0xFFC02020u);
        assets.heldModels.resize(3);
        assets.heldModels[kSword].model = sword;
        // Grip and tip are in voxels of the 1 x 12 x 1 sword: both lie on its centre column, the
        // grip at height 1 and the tip at 12, which makes the eleven voxels the hand point test
        // measures.
        assets.heldModels[kSword].grip = {0.5f, 1.0f, 0.5f};
        assets.heldModels[kSword].tip = {0.5f, 12.0f, 0.5f};
        assets.heldModels[kSword].hasTip = 1;
        assets.heldModels[kBow].model = bow;
        assets.heldModels[kOldItem].model = old;
        // The upload has to follow the last Solid call, because MeshOf tells the models apart by
        // the vertex buffers they hold after it.
        assets.library.UploadPending(&device);
        state.heldItem = kSword;
        state.holdPose = std::uint8_t(HoldPose::kSlash);
        // Assigned after the old item's model is set, so that a swap has a mesh of its own to
        // show.
        state.lastHeld = assets.heldModels[kOldItem];
        view.eye = {3.0f, 70.0f, -2.0f};
        view.aspect = 16.0f / 9.0f;
        // A marker value: a camera whose first element is 42 can be recognised as the world's
        // camera when it is set again.
        view.worldViewProjection.m[0] = 42.0f;
    }

    void Draw(HandPoint& point) { DrawHeldModel(assets, &device, state, view, point); }
    void Draw()
    {
        HandPoint point;
        Draw(point);
    }
    std::uint64_t MeshOf(std::uint16_t model) const { return assets.library.records[model].mesh.vertexBuffer; }
    // The length of the first row of the 3 x 3 part. A rotation keeps that length, so for a
    // uniformly scaled model it is the scale, whichever way the hand is turned.
    static float RowLength(const Matrix4& m) { return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]); }
    // Matrices are used with row vectors here, so the translation sits in elements 12 to 14.
    static Vector3 Origin(const Matrix4& m) { return {m.m[12], m.m[13], m.m[14]}; }
};

// Multiplies the row vector (p, 1) by the matrix. The result is not yet divided; w comes back
// through the reference and the caller divides by it to get the depth.
Vector3 ClipPoint(const Matrix4& m, const Vector3& p, float& w)
{
    const float* e = m.m;
    w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
    return {p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
            p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
}

// Both early exits are checked: no race in the first half, no device in the second. The same
// HandPoint passes through both calls, so its x still being 1 at the end shows that neither wrote
// to it.
TEST(FirstPersonHands, WithoutRacesOrDeviceNothingIsDrawnAndTheCameraStays)
{
    Hands h;
    h.assets.raceDefinitions.clear();
    HandPoint point;
    point.point = {1.0f, 2.0f, 3.0f};
    h.Draw(point);
    EXPECT_TRUE(h.device.draws.empty());
    EXPECT_TRUE(h.device.cameras.empty());
    EXPECT_TRUE(h.device.depthClears.empty());
    EXPECT_FALSE(point.valid);

    Hands again;
    DrawHeldModel(again.assets, nullptr, again.state, again.view, point);
    EXPECT_FLOAT_EQ(point.point.x, 1.0f);
}

// Exactly two camera calls are expected. The first comes before any draw and gives the hands their
// own depth range, and the second carries the marker 42 and hands the world's camera back to
// whatever is drawn next.
TEST(FirstPersonHands, OwnDepthRangeFirstThenTheWorldCameraBack)
{
    Hands h;
    h.Draw();
    ASSERT_EQ(h.device.depthClears.size(), 1u);
    EXPECT_EQ(h.device.depthClears[0], 0u) << "the depth is cleared before the hands";
    ASSERT_EQ(h.device.cameras.size(), 2u);
    EXPECT_EQ(h.device.cameras[0].drawsBefore, 0u);
    EXPECT_FLOAT_EQ(h.device.cameras[1].viewProjection.m[0], 42.0f) << "the world's camera is restored";

    // Straight ahead (yaw and pitch 0 look along +z) 0.02 lies on the near plane, 64 on the far.
    struct Depth {
        float distance;
        float clip;
    };
    for (const Depth d : {Depth{0.02f, 0.0f}, Depth{64.0f, 1.0f}}) {
        float w = 0.0f;
        // The matrix takes world positions, so the test point is the eye plus a distance along +z.
        // After the division by w the near plane must give 0 and the far plane 1.
        const Vector3 clip = ClipPoint(h.device.cameras[0].viewProjection, h.view.eye + Vector3{0, 0, d.distance}, w);
        EXPECT_NEAR(clip.z / w, d.clip, 1e-4f) << d.distance;
    }
}

TEST(FirstPersonHands, HandAndItemScalesComeFromTheRaceOrItsVoxelSize)
{
    struct Case {
        float handScale, itemScale;
        float expectedHand, expectedItem;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.045f, 0.042f}, {0.08f, 0.05f, 0.08f, 0.05f}};
    for (const Case& c : cases) {
        Hands h;
        h.assets.raceDefinitions[0].firstPersonHandScale = c.handScale;
        h.assets.raceDefinitions[0].firstPersonItemScale = c.itemScale;
        h.assets.heldModels[kSword].scale = 2.0f;
        h.Draw();
        ASSERT_EQ(h.device.draws.size(), 3u) << "right hand, left hand, sword";
        EXPECT_NEAR(Hands::RowLength(h.device.draws[0].model), c.expectedHand, 1e-5f);
        EXPECT_NEAR(Hands::RowLength(h.device.draws[1].model), c.expectedHand, 1e-5f);
        EXPECT_EQ(h.device.draws[2].mesh, h.MeshOf(h.assets.heldModels[kSword].model));
        EXPECT_NEAR(Hands::RowLength(h.device.draws[2].model), 2.0f * c.expectedItem, 1e-5f);
    }
}

// At 0.1 on the swap clock the item is still state.lastHeld, at 0.2 it is already the sword. The
// switch lies somewhere between the two; the test does not pin the exact moment.
TEST(FirstPersonHands, ASwapShowsTheOldItemForItsFirstMoments)
{
    struct Case {
        float swapClock;
        std::uint16_t item;
    };
    for (const Case c : {Case{0.1f, kOldItem}, Case{0.2f, kSword}}) {
        Hands h;
        h.state.pose.swapClock = c.swapClock;
        h.Draw();
        ASSERT_EQ(h.device.draws.size(), 3u);
        EXPECT_EQ(h.device.draws[2].mesh, h.MeshOf(h.assets.heldModels[c.item].model)) << c.swapClock;
    }
}

TEST(FirstPersonHands, AShieldIsHeldWithOneHandedItemsOnlyAndKeepsTheLungeOffTheSwordHand)
{
    // Draws one frame with the given shield, swing age and pose. It returns the right hand's
    // position and hands back the number of draws through the reference.
    const auto rightHandWith = [](bool shield, float swingAge, std::uint8_t pose, std::size_t& draws) {
        Hands h;
        if (shield) h.state.shield.model = h.shieldModel;
        h.state.holdPose = pose;
        h.state.pose.swingAgeShown = swingAge;
        h.Draw();
        draws = h.device.draws.size();
        // The count is tested first because draws[3] exists only when a shield was drawn; the
        // callers check the count itself.
        if (shield && draws == 4) {
            EXPECT_EQ(h.device.draws[3].mesh, h.MeshOf(h.shieldModel));
        }
        return Hands::Origin(h.device.draws[0].model);
    };
    std::size_t draws = 0;
    // A swing age of 10 stands for a swing long over, so this is the resting position the two
    // lunges are compared with.
    const Vector3 atRest = rightHandWith(true, 10.0f, std::uint8_t(HoldPose::kSlash), draws);
    EXPECT_EQ(draws, 4u) << "hands, sword, shield";
    const Vector3 lungeWithShield = rightHandWith(true, 0.1f, std::uint8_t(HoldPose::kSlash), draws);
    EXPECT_NEAR((lungeWithShield - atRest).Length(), 0.0f, 1e-6f);
    const Vector3 lungeBare = rightHandWith(false, 0.1f, std::uint8_t(HoldPose::kSlash), draws);
    EXPECT_GT((lungeBare - atRest).Length(), 0.05f);
    // The shield model is still set in the state here; the two-handed pose alone must keep it from
    // being drawn.
    rightHandWith(true, 10.0f, std::uint8_t(HoldPose::kHeavy), draws);
    EXPECT_EQ(draws, 3u) << "a two-handed item leaves the shield off";
}

TEST(FirstPersonHands, ABowSitsInTheLeftHand)
{
    Hands h;
    h.state.heldItem = kBow;
    h.state.holdPose = std::uint8_t(HoldPose::kBow);
    h.Draw();
    ASSERT_EQ(h.device.draws.size(), 3u) << "both hands and the bow";
    // Yaw and pitch 0: camera space is world space moved to the eye; the bow's grip is its origin.
    const Vector3 bow = Hands::Origin(h.device.draws[2].model) - h.view.eye;
    // A negative x is the left side: the sword's grip sits at +0.3 in the hand point test. With
    // the eye at (3, 70, -2) the bow's origin is at (2.82, 69.8, -1.32) in the world.
    EXPECT_NEAR(bow.x, -0.18f, 1e-5f);
    EXPECT_NEAR(bow.y, -0.2f, 1e-5f);
    EXPECT_NEAR(bow.z, 0.68f, 1e-5f);
}

// Three outcomes are kept apart. An item with a tip sets the point and marks it valid, an item
// without one clears valid but leaves the coordinates, and an empty hand leaves the whole
// HandPoint as it was.
TEST(FirstPersonHands, TheHandPointIsTheTipOfADrawnItem)
{
    Hands h;
    HandPoint point;
    h.Draw(point);
    ASSERT_TRUE(point.valid);
    ASSERT_EQ(h.device.draws.size(), 3u);
    // The tip lies eleven voxels of the drawn sword from its grip, which sits at the hand.
    const Vector3 grip = matrix_chain::TransformPoint(h.assets.heldModels[kSword].grip, h.device.draws[2].model);
    // A distance does not depend on how the sword is turned, so it checks the tip without
    // repeating the pose: 11 voxels of 0.042 are 0.462 blocks.
    EXPECT_NEAR((point.point - grip).Length(), 11.0f * 0.042f, 1e-4f);
    EXPECT_NEAR((grip - h.view.eye - Vector3{0.3f, -0.29f, 0.64f}).Length(), 0.0f, 1e-4f);

    Hands noTip;
    noTip.assets.heldModels[kSword].hasTip = 0;
    HandPoint kept;
    kept.valid = true;
    kept.point = {9.0f, 9.0f, 9.0f};
    noTip.Draw(kept);
    EXPECT_FALSE(kept.valid);
    EXPECT_FLOAT_EQ(kept.point.x, 9.0f);

    Hands empty;
    // No entry of heldModels has this index, so it counts as holding nothing and just the two
    // hands are drawn.
    empty.state.heldItem = 0xFFFF;
    HandPoint untouched;
    untouched.valid = true;
    untouched.point = {9.0f, 9.0f, 9.0f};
    empty.Draw(untouched);
    EXPECT_EQ(empty.device.draws.size(), 2u) << "the hands alone";
    EXPECT_TRUE(untouched.valid);
    EXPECT_FLOAT_EQ(untouched.point.y, 9.0f);
}

}  // namespace
