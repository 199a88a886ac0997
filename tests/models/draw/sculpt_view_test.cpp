/*
 * Checks the sculpting view: its orbiting camera, the picking of cells by ray, edits to the cut
 * list, and drawing. Start opens the view on a library model with its cuts, budget, position and
 * yaw. UpdateHover stores the cell and face a ray meets; AddCut then fills the cell in front of
 * that face and RemoveCut takes out the hovered cut, so both depend on a valid hover.
 * DrawSculptView creates meshes the view keeps, and ReleaseSculptView gives them back to the
 * device.
 */
#include "models/draw/sculpt_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "models/library_fixtures.h"
#include "models/draw/matrix_chain.h"
#include "models/draw/sculpted_weapons.h"
#include "models/model_library.h"
#include "support/instanced_draws.h"

namespace {

using Cell = std::array<std::int32_t, 3>;

// A library whose model 0 is a solid 2 x 2 x 2 block, and a view opened on it at (10, 5, 3).
struct ViewFixture {
    ModelLibrary library;
    SculptView view;

    explicit ViewFixture(float baseYaw = 0.0f)
    {
        // The record has to exist before Start, which is told to open model 0.
        library.records.push_back({});
        library.records[0].name = "blade";
        library.records[0].model = library_test::SolidModel(2, 2, 2, 1, PackRgba(200, 200, 200, 255));
        view.Start(0, {}, 8, {10.0f, 5.0f, 3.0f}, baseYaw);
    }

    // The world centre of a model cell, as the view places the model.
    Vector3 CellCentre(const Cell& cell) const
    {
        // Going through the view's own matrix keeps test rays aimed correctly for any base yaw.
        // The added half reaches the middle of a cell, since cell n spans n to n + 1.
        const Matrix4 m = SculptModelMatrix(view, *library.GetModel(0));
        return matrix_chain::TransformPoint(Vector3{cell[0] + 0.5f, cell[1] + 0.5f, cell[2] + 0.5f}, m);
    }
};

class InstanceRecordingDevice : public library_test::RecordingDevice {
public:
    std::vector<InstancedDraw> instanced;
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        // The instances are copied because the pointer is only lent for the call, and the tests
        // look at them after drawing has finished.
        instanced.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
};

// The clamped values are what is stored, so later turns start from the limit. Distance goes from
// 3.2 to 1.4 instead of -6.8, and adding 20 then stops at 7. Yaw starts at 0.6 and is not wrapped,
// so turning by 10 gives 10.6.
TEST(SculptView, OrbitHoldsPitchAndDistanceInTheirRangesAndTurnsWithoutLimit)
{
    ViewFixture f;
    f.view.Orbit(10.0f, 5.0f, -10.0f);
    EXPECT_FLOAT_EQ(f.view.pitch, 1.3f);
    EXPECT_FLOAT_EQ(f.view.distance, 1.4f);
    EXPECT_FLOAT_EQ(f.view.yawOffset, 10.6f);
    f.view.Orbit(0.0f, -9.0f, 20.0f);
    EXPECT_FLOAT_EQ(f.view.pitch, -1.2f);
    EXPECT_FLOAT_EQ(f.view.distance, 7.0f);

    // A new opening keeps where the player left the camera, and forgets the hover.
    f.view.hoverValid = true;
    // Start replaces the cuts and the budget but leaves pitch and distance alone.
    f.view.Start(0, {{2, 0, 0, 1}}, 14, {0.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(f.view.pitch, -1.2f);
    EXPECT_FLOAT_EQ(f.view.distance, 7.0f);
    EXPECT_FALSE(f.view.hoverValid);
    EXPECT_EQ(f.view.cuts.size(), 1u);
    EXPECT_EQ(f.view.budget, 14);
}

TEST(SculptView, TheCameraLooksAtTheTargetFromItsOrbit)
{
    ViewFixture f;
    // A fresh view is already turned by 0.6, so the angles are zeroed to put the eye straight
    // along +z from the target.
    f.view.yawOffset = 0.0f;
    f.view.pitch = 0.0f;
    const Vector3 eye = SculptCameraEye(f.view);
    EXPECT_FLOAT_EQ(eye.x, 10.0f);
    EXPECT_FLOAT_EQ(eye.y, 5.0f);
    EXPECT_FLOAT_EQ(eye.z, 3.0f + 3.2f);
    // Looking back along -z is half a turn, which may come out as plus or minus pi, so only the
    // size is compared.
    EXPECT_NEAR(std::fabs(SculptCameraYaw(f.view)), std::numbers::pi_v<float>, 1e-5f);
    EXPECT_NEAR(SculptCameraPitch(f.view), 0.0f, 1e-6f);

    // From above the camera looks down by its elevation (positive pitch looks down).
    f.view.pitch = 0.7f;
    f.view.yawOffset = 1.1f;
    EXPECT_NEAR(SculptCameraPitch(f.view), 0.7f, 1e-5f);
    const Vector3 fromEye = f.view.target - SculptCameraEye(f.view);
    EXPECT_NEAR(SculptCameraYaw(f.view), std::atan2(fromEye.x, fromEye.z), 1e-6f);
}

TEST(SculptView, ARayAlongXMeetsTheFaceItEntersAndAddsTheCellBeforeIt)
{
    ViewFixture f;
    const Vector3 centre = f.CellCentre({0, 1, 0});
    f.view.UpdateHover(f.library, centre - Vector3{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(f.view.hoverValid);
    EXPECT_EQ(f.view.hoverCell, (Cell{0, 1, 0}));
    // The normal points back towards the ray's origin, and the new cut goes to hovered cell plus
    // normal: (0, 1, 0) + (-1, 0, 0) = (-1, 1, 0).
    EXPECT_EQ(f.view.hoverNormal, (Cell{-1, 0, 0}));
    ASSERT_TRUE(f.view.AddCut(f.library, 5));
    ASSERT_EQ(f.view.cuts.size(), 1u);
    EXPECT_EQ(f.view.cuts[0], (SculptCut{-1, 1, 0, 5}));
    EXPECT_TRUE(f.view.hoverValid) << "the hover stays for the next cut";

    // The new cut is what the same ray now meets first.
    f.view.UpdateHover(f.library, centre - Vector3{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(f.view.hoverCell, (Cell{-1, 1, 0}));
}

TEST(SculptView, PickingFollowsTheWeaponsTurn)
{
    // Turned a quarter, the model's +x runs along world -z; a ray straight down onto each cell
    // of the top layer finds that cell through its top face.
    ViewFixture f(std::numbers::pi_v<float> / 2.0f);
    // All four cells are tried because a turn in the wrong direction would still hit the block,
    // only in a different cell.
    for (const Cell cell : {Cell{0, 1, 0}, Cell{1, 1, 0}, Cell{0, 1, 1}, Cell{1, 1, 1}}) {
        const Vector3 above = f.CellCentre(cell) + Vector3{0.0f, 1.0f, 0.0f};
        std::array<std::int32_t, 3> hit{};
        std::array<std::int32_t, 3> normal{};
        ASSERT_TRUE(PickSculptCell(f.view, f.library, above, {0.0f, -1.0f, 0.0f}, hit, normal));
        EXPECT_EQ(hit, cell);
        EXPECT_EQ(normal, (Cell{0, 1, 0}));
    }
}

TEST(SculptView, RaysThatFindNothing)
{
    ViewFixture f;
    std::array<std::int32_t, 3> cell{};
    std::array<std::int32_t, 3> normal{};
    const Vector3 inside = f.CellCentre({1, 1, 1});
    // A start inside a filled cell has no face through which the ray enters, so there would be no
    // normal to build on.
    EXPECT_FALSE(PickSculptCell(f.view, f.library, inside, {1.0f, 0.0f, 0.0f}, cell, normal)) << "starts inside";
    EXPECT_FALSE(PickSculptCell(f.view, f.library, inside + Vector3{0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, cell, normal))
        << "points away";
    EXPECT_FALSE(PickSculptCell(f.view, f.library, inside + Vector3{0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, cell, normal))
        << "no direction";
    // The ray below points straight down at the block and would hit it in an open view, so only
    // the closed state can make it fail.
    f.view.active = false;
    EXPECT_FALSE(PickSculptCell(f.view, f.library, inside + Vector3{0.0f, 2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, cell, normal))
        << "closed";
}

TEST(SculptView, CutsThatMayNotBeAddedChangeNothing)
{
    struct Case {
        const char* name;
        std::uint8_t material;
        std::int32_t budget;
        Cell normal;  // the hovered face of cell (0, 0, 0)
    };
    const Case cases[] = {
        {"no material", 0, 8, {-1, 0, 0}},
        {"budget used up", 3, 0, {-1, 0, 0}},
        {"inside the weapon", 3, 8, {1, 0, 0}},  // (1, 0, 0) is a voxel of the blade
    };
    for (const Case& c : cases) {
        ViewFixture f;
        f.view.budget = c.budget;
        // The hover is set by hand, so AddCut has to apply its rules itself and cannot lean on
        // picking to have filtered the cell.
        f.view.hoverValid = true;
        f.view.hoverCell = {0, 0, 0};
        f.view.hoverNormal = c.normal;
        EXPECT_FALSE(f.view.AddCut(f.library, c.material)) << c.name;
        EXPECT_TRUE(f.view.cuts.empty()) << c.name;
    }
}

// RemoveCut returns the material number of the cut it took out. 0 is no valid material, so it can
// mean that nothing was removed.
TEST(SculptView, RemovingGivesTheMaterialBackOnlyForACut)
{
    ViewFixture f;
    f.view.cuts = {{-1, 0, 0, 2}, {-1, 1, 0, 7}, {2, 0, 0, 4}};
    f.view.hoverValid = true;
    f.view.hoverCell = {0, 0, 0};  // a voxel of the weapon itself
    EXPECT_EQ(f.view.RemoveCut(f.library), 0);
    EXPECT_EQ(f.view.cuts.size(), 3u);

    f.view.hoverCell = {-1, 1, 0};
    EXPECT_EQ(f.view.RemoveCut(f.library), 7);
    // The hovered cell no longer exists after removal, so the hover is dropped and a second call
    // does nothing until the next UpdateHover. AddCut, by contrast, keeps it.
    EXPECT_FALSE(f.view.hoverValid);
    EXPECT_EQ(f.view.cuts, (std::vector<SculptCut>{{-1, 0, 0, 2}, {2, 0, 0, 4}})) << "the others keep their order";
    EXPECT_EQ(f.view.RemoveCut(f.library), 0) << "no hover";
}

TEST(SculptView, DrawingShowsTheWeaponTheDottedBoxAndThePreview)
{
    ViewFixture f;
    InstanceRecordingDevice device;
    SculptCache cache;
    // The weapon's mesh has to be on the device before drawing, or there would be no weapon draw
    // to count.
    f.library.UploadPending(&device);
    DrawSculptView(f.view, &device, f.library, cache);
    ASSERT_EQ(device.draws.size(), 1u) << "the weapon";
    ASSERT_EQ(device.instanced.size(), 1u) << "no hover: no preview";
    // The box has four edges along each axis with five dots on each, from -1 to 3, so 4 x (5 + 5 +
    // 5) = 60.
    EXPECT_EQ(device.instanced[0].instances.size(), 60u) << "a 2 x 2 x 2 box runs from -1 to 3 on each axis";
    EXPECT_FLOAT_EQ(device.instanced[0].instances[0].w, -64.022f);
    EXPECT_NE(f.view.dotMesh.indexCount, 0u);

    // A cut beyond the box widens it by its cell; a hover adds the pulsing preview.
    f.view.cuts = {{-1, 0, 0, 1}};
    f.view.hoverValid = true;
    f.view.hoverCell = {-1, 0, 0};
    f.view.hoverNormal = {-1, 0, 0};
    // The recording keeps growing across draws, so it is cleared to make entry 0 the box and entry
    // 1 the preview of the second draw.
    device.instanced.clear();
    DrawSculptView(f.view, &device, f.library, cache);
    ASSERT_EQ(device.instanced.size(), 2u);
    EXPECT_EQ(device.instanced[0].instances.size(), 4u * (6 + 5 + 5)) << "x from -2 to 3";
    ASSERT_EQ(device.instanced[1].instances.size(), 1u);
    // The preview's value moves with the pulse, so a range is checked where the box dots have a
    // fixed number.
    EXPECT_LT(device.instanced[1].instances[0].w, -64.0f);
    EXPECT_GT(device.instanced[1].instances[0].w, -64.1f);

    const std::uint64_t meshes = device.liveMeshes.size();
    ReleaseSculptView(f.view, &device);
    // Exactly two meshes go, and the weapon models held by the library and the cache stay alive.
    EXPECT_EQ(device.liveMeshes.size(), meshes - 2);

    SculptView closed;
    DrawSculptView(closed, &device, f.library, cache);
    EXPECT_FLOAT_EQ(closed.clock, 0.0f) << "a closed view draws nothing";
}

}  // namespace
