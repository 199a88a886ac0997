/*
 * Checks that burning cells and falling columns turn into instanced draws at the right places, and
 * that their meshes follow the device's life. EffectsSession gives a session a device that records
 * draws; the tests fill the fire's visible set and the list of falling columns by hand, so no
 * simulation has to run, then call DrawWorldEffects and look up the draws by mesh. Meshes come
 * from CreateMeshes at the opening or, when there are none, from the first draw.
 */
#include "session/view/drawing/world_effects_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session/frame/drawing/drawing_seams.h"
#include "session/frame/loop/room_device_release.h"
#include "session/frame/game_session.h"
#include "support/instanced_draws.h"
#include "support/mesh_tracking_device.h"
#include "world/fire_simulation.h"

namespace {

// Copies the instances of each draw as it arrives, because the pointer passed in is only good for
// the length of the call.
class DrawRecordingDevice final : public MeshTrackingDevice {
public:
    std::vector<InstancedDraw> draws;

    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }

    // The instances drawn with one mesh.
    std::vector<MeshInstance> DrawnWith(const GpuMesh& mesh) const
    {
        std::vector<MeshInstance> found;
        for (const InstancedDraw& draw : draws) {
            // A handle of 0 stands for a mesh that was not made. Without this test, such a mesh
            // would match draws that also carry 0 and the lookup would report instances wrongly.
            if (mesh.vertexBuffer != 0 && draw.mesh == mesh.vertexBuffer)
                found.insert(found.end(), draw.instances.begin(), draw.instances.end());
        }
        return found;
    }
};

// A session whose device records the draws, its camera at (100.5, 70, 100.5).
struct EffectsSession {
    AppContext app;
    GameStart start;
    std::unique_ptr<IRenderDevice> owned = std::make_unique<DrawRecordingDevice>();
    GameSession session{app, start};

    EffectsSession()
    {
        // The session holds the address of the owning pointer, not of the device, so a test can
        // swap in another owner, even an empty one, and later put this one back.
        session.device = &owned;
        session.player.camera.position = {100.5f, 70.0f, 100.5f};
    }
    DrawRecordingDevice& device() { return static_cast<DrawRecordingDevice&>(*owned); }
    // The opening's call, on whatever device the session holds then.
    void CreateMeshes() { CreateWorldEffectMeshes(session.upkeep, session.device->get()); }
};

TEST(WorldEffectsDrawing, ABurningCellAndAFallingColumnNearTheCameraAreDrawnWhereTheyAre)
{
    EffectsSession rig;
    rig.CreateMeshes();
    // Five for the fire, sand and gravel, and one per block id 1..249 for the particles.
    EXPECT_EQ(rig.device().created, 7u + 249u);

    FireSimulation& fire = rig.session.upkeep.fire;
    fire.visible.insert(MakeCellKey(104, 69, 98));
    FallingColumn column;
    column.x = 96;
    column.z = 103;
    column.y = 75.0f;
    // The blocks are listed from the bottom up and y is the height of the lowest, so the gravel is
    // drawn at 75 and the sand one block higher.
    column.blocks = {blocks::kGravel, blocks::kSand};
    rig.session.upkeep.falling.columns.push_back(column);

    DrawWorldEffects(rig.session);
    const std::vector<MeshInstance> sand = rig.device().DrawnWith(rig.session.upkeep.falling.sandMesh);
    ASSERT_EQ(sand.size(), 1u);
    EXPECT_NEAR(sand[0].x, 96.0f, 0.01f);
    EXPECT_NEAR(sand[0].y, 76.0f, 0.01f);  // the second block of the column
    EXPECT_NEAR(sand[0].z, 103.0f, 0.01f);
    EXPECT_EQ(rig.device().DrawnWith(rig.session.upkeep.falling.gravelMesh).size(), 1u);

    const std::vector<MeshInstance> glow = rig.device().DrawnWith(fire.drawing.glowMesh);
    ASSERT_EQ(glow.size(), 1u);
    // The glow is centred on its cell, with some leeway sideways, and lies just above the cell's
    // floor at 69. The falling blocks above are placed by their corner instead.
    EXPECT_NEAR(glow[0].x, 104.5f, 0.2f);
    EXPECT_NEAR(glow[0].y, 69.02f, 0.01f);
    EXPECT_NEAR(glow[0].z, 98.5f, 0.2f);
    // The flames of one cell are spread over three colours, so only their sum is fixed.
    const std::size_t tongues = rig.device().DrawnWith(fire.drawing.flameMeshYellow).size() +
                                rig.device().DrawnWith(fire.drawing.flameMeshOrange).size() +
                                rig.device().DrawnWith(fire.drawing.flameMeshRed).size();
    EXPECT_EQ(tongues, 6u);
}

// Without the opening's meshes (a device that came later) the first draw makes them.
TEST(WorldEffectsDrawing, TheFirstDrawMakesTheMeshesTheOpeningCouldNot)
{
    EffectsSession rig;
    std::unique_ptr<IRenderDevice> none;
    rig.session.device = &none;
    // The owner is empty at this point, so the creation is handed a null device and must get
    // through it without making anything.
    rig.CreateMeshes();
    rig.session.device = &rig.owned;
    rig.session.upkeep.fire.visible.insert(MakeCellKey(101, 70, 101));

    DrawWorldEffects(rig.session);
    EXPECT_EQ(rig.device().DrawnWith(rig.session.upkeep.fire.drawing.glowMesh).size(), 1u);
}

TEST(WorldEffectsDrawing, TheSessionsEndFreesTheMeshesAndADrawMakesThemAgain)
{
    EffectsSession rig;
    rig.CreateMeshes();
    ReleaseRoomDeviceResources(rig.session);
    // The device tracks what it has made and not yet freed; an empty list means the release missed
    // no mesh.
    EXPECT_TRUE(rig.device().liveMeshes.empty());

    FallingColumn column;
    column.x = 100;
    column.z = 100;
    column.y = 80.0f;
    column.blocks = {blocks::kSand};
    rig.session.upkeep.falling.columns.push_back(column);
    rig.session.upkeep.fire.visible.insert(MakeCellKey(100, 70, 100));
    DrawWorldEffects(rig.session);
    // DrawnWith finds nothing for a handle of 0, so a hit here also proves that the draw made a
    // new mesh after the release.
    EXPECT_EQ(rig.device().DrawnWith(rig.session.upkeep.falling.sandMesh).size(), 1u);
    EXPECT_EQ(rig.device().DrawnWith(rig.session.upkeep.fire.drawing.glowMesh).size(), 1u);
}

}  // namespace
