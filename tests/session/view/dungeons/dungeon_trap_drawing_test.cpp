#include "session/view/dungeons/dungeon_trap_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dungeons/runtime/dungeon_runtime.h"
#include "dungeons/runtime/dungeon_traps.h"
#include "models/assets/model_assets.h"
#include "render/inert_render_device.h"
#include "support/instanced_draws.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace {

struct ModelDraw {
    std::uint64_t mesh = 0;
    Matrix4 transform;
};

// Keeps the models, lights and instanced draws asked of it; every mesh it makes has indices.
class TrapDrawRecorder final : public InertRenderDevice {
public:
    std::vector<ModelDraw> models;
    std::vector<InstancedDraw> instanced;
    int lightChanges = 0;
    int meshesMade = 0;

    void DrawModel(const GpuMesh& mesh, const Matrix4& transform, std::uint32_t) override
    {
        models.push_back({mesh.vertexBuffer, transform});
    }
    // Only the number of changes is kept: the tests ask whether the light was touched at all, not
    // what it was set to.
    void SetModelLight(float, float) override { ++lightChanges; }
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        instanced.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
    GpuMesh CreateMesh(const MeshData&) override
    {
        GpuMesh mesh;
        // Handles start at 901, well away from the fixed 11, 12 and 13 of the trap models, so a
        // draw can be traced to its mesh. The index count must not be 0, as that marks a mesh that
        // has not been made.
        mesh.vertexBuffer = 900 + static_cast<std::uint64_t>(++meshesMade);
        mesh.indexCount = 36;
        return mesh;
    }
};

constexpr std::uint64_t kArmMesh = 11;
constexpr std::uint64_t kBladeMesh = 12;
constexpr std::uint64_t kDartMesh = 13;

// Takes a point in model voxels to its place in the world; the translation sits in elements 12 to
// 14.
Vector3 Transform(const Matrix4& m, const Vector3& v)
{
    return {v.x * m.m[0] + v.y * m.m[4] + v.z * m.m[8] + m.m[12], v.x * m.m[1] + v.y * m.m[5] + v.z * m.m[9] + m.m[13],
            v.x * m.m[2] + v.y * m.m[6] + v.z * m.m[10] + m.m[14]};
}

void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A runtime with one nearby plan of traps and the three trap models in the library, each
// with a mesh already up.
struct TrapDrawing {
    World world;
    DungeonRuntime runtime;
    ModelAssets assets;
    TrapDrawRecorder device;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    TrapDrawing()
    {
        runtime.nearbyPlans.push_back(plan);
        for (const std::uint64_t mesh : {kArmMesh, kBladeMesh, kDartMesh}) {
            ModelRecord record;
            record.mesh.vertexBuffer = mesh;
            record.mesh.indexCount = 36;
            // The records hold no voxels, only a ready mesh. Marked as uploaded, they need no mesh
            // from the recorder, so its count shows the puff mesh alone.
            record.meshUploaded = true;
            assets.library.records.push_back(record);
        }
        // The ids are counted back from the end of the library, so they hold whatever records it
        // may start with. They follow the order of the loop above: arm, blade, dart.
        const auto first = static_cast<std::uint16_t>(assets.library.records.size() - 3);
        runtime.traps.armModel = first;
        runtime.traps.bladeModel = static_cast<std::uint16_t>(first + 1);
        runtime.traps.dartModel = static_cast<std::uint16_t>(first + 2);
    }

    void Draw(double clock, const Vector3& camera, bool shadowPass)
    {
        DrawDungeonTraps(runtime, &assets, &device, &world, clock, camera, shadowPass);
    }
    std::vector<ModelDraw> DrawsOf(std::uint64_t mesh) const
    {
        std::vector<ModelDraw> found;
        for (const ModelDraw& draw : device.models)
            if (draw.mesh == mesh) found.push_back(draw);
        return found;
    }
};

// The vent's cycle at `seconds` into its 4 s.
double VentTime(const DungeonTrap& vent, double seconds)
{
    // Each vent runs its cycle shifted by 0 to 3.996 s, taken from its hash. Subtracting that
    // shift cancels it, and the extra full cycle of 4 s keeps the clock from going negative. With
    // a hash remainder of 250 the shift is 1 s, so 0.8 s into the cycle gives a clock of 3.8, and
    // 3.8 + 1 = 4.8 is again 0.8 into a cycle.
    return 4.0 + seconds - static_cast<double>(TrapHash(vent) % 1000u) * 0.004;
}

// The arm hangs from the pivot 4 blocks above the floor and the blade's top meets its
// bottom 2.5 blocks further, both turned across the corridor by the swing.
TEST(DungeonTrapDrawing, APendulumSwingsFromItsPivotAcrossItsCorridor)
{
    TrapDrawing scene;
    scene.plan->traps.push_back({2, 40, 30, 20, 1, 0, 1});  // a corridor along x
    const DungeonTrap& trap = scene.plan->traps[0];
    const double clock = 12.3;
    scene.Draw(clock, {40.0f, 31.0f, 25.0f}, false);
    ASSERT_EQ(scene.DrawsOf(kArmMesh).size(), 1u);
    ASSERT_EQ(scene.DrawsOf(kBladeMesh).size(), 1u);
    const float angle = PendulumAngle(trap, clock);
    // The middle of the trap's cell across the floor, and 30 + 4 in height.
    const Vector3 pivot{40.5f, 34.0f, 20.5f};
    const Vector3 down{0.0f, -std::cos(angle), 0.0f};
    const Vector3 across{0.0f, 0.0f, -std::sin(angle)};  // (dz, -dx) for a corridor along x
    // The arm is 32 voxels tall and 2.5 blocks long: its top centre must land on the pivot and its
    // bottom centre 2.5 blocks along the swing. Checking both ends fixes scale and turn together.
    ExpectNear(Transform(scene.DrawsOf(kArmMesh)[0].transform, {2.5f, 32.0f, 2.5f}), pivot);
    ExpectNear(Transform(scene.DrawsOf(kArmMesh)[0].transform, {2.5f, 0.0f, 2.5f}),
               pivot + (down + across) * 2.5f);
    // The blade is 32 voxels wide and 19 high, so this is the middle of its top edge, which has to
    // meet the arm's lower end at every angle.
    ExpectNear(Transform(scene.DrawsOf(kBladeMesh)[0].transform, {16.0f, 19.0f, 2.5f}),
               pivot + (down + across) * 2.5f);
    EXPECT_GE(scene.device.lightChanges, 2) << "lit where it hangs, then back to daylight";
}

TEST(DungeonTrapDrawing, ADartPointsWhereItFlies)
{
    TrapDrawing scene;
    scene.runtime.traps.darts.push_back({5.0f, 6.0f, 7.0f, 20.0f, 0.0f, 0.0f, 3.0f, 0});
    scene.Draw(0.0, {0.0f, 0.0f, 0.0f}, false);
    ASSERT_EQ(scene.DrawsOf(kDartMesh).size(), 1u);
    const Matrix4 m = scene.DrawsOf(kDartMesh)[0].transform;
    // The dart model is 9 voxels long along z. Its middle sits at the dart's position, and its
    // tip, 4.5 voxels ahead, lands 0.225 blocks further along x, the way it flies: 0.05 blocks a
    // voxel.
    ExpectNear(Transform(m, {1.5f, 1.5f, 4.5f}), {5.0f, 6.0f, 7.0f});
    ExpectNear(Transform(m, {1.5f, 1.5f, 9.0f}), {5.225f, 6.0f, 7.0f});
}

// The puffs of every vent share one glowing instanced draw, 48 a vent; they rise with the
// phase and stop below a phase of 0.02.
TEST(DungeonTrapDrawing, VentsPuffGlowingInOneInstancedDrawWhileTheirPhaseLasts)
{
    struct Case {
        double intoCycle;
        std::size_t puffs;
    };
    // The first case falls while the gas is out. The second is so early in the cycle that the
    // phase is still under its limit, and the third comes after the gas has ended; in both, no
    // draw may be made at all, not even an empty one.
    for (const Case c : {Case{0.8, 96}, Case{0.005, 0}, Case{2.5, 0}}) {
        SCOPED_TRACE(c.intoCycle);
        TrapDrawing scene;
        // Two vents of one cell (one crossing): the same cycle.
        scene.plan->traps.push_back({3, 10, 30, 10, 1, 0, 1});
        scene.plan->traps.push_back({3, 10, 30, 10, 0, 1, 1});
        scene.Draw(VentTime(scene.plan->traps[0], c.intoCycle), {11.0f, 40.0f, 10.0f}, false);
        if (c.puffs == 0) {
            EXPECT_TRUE(scene.device.instanced.empty());
            continue;
        }
        ASSERT_EQ(scene.device.instanced.size(), 1u);
        const InstancedDraw& draw = scene.device.instanced[0];
        EXPECT_EQ(scene.device.meshesMade, 1) << "the puff mesh made on first need";
        EXPECT_FLOAT_EQ(draw.sway, 0.0f);
        EXPECT_EQ(draw.instances.size(), c.puffs);
        for (const MeshInstance& puff : draw.instances) {
            // The fourth component carries two things: a value below -64 marks the puff as
            // glowing, and what lies beyond -64 is its size. So -64.5 is a glowing puff half a
            // block across.
            EXPECT_LE(puff.w, -64.01f) << "emissive, at least 0.01 across";
            const float size = -puff.w - 64.0f;
            // An instance is placed by its corner, so half the size is added to get the centre.
            // Centres must lie between 30.05 and about 32.23, that is from just above the floor to
            // a little over two blocks up.
            EXPECT_GE(puff.y + size / 2.0f, 30.05f);
            EXPECT_LE(puff.y + size / 2.0f, 30.05f + 99.0f * 0.022f + 1e-3f);
            // The distance is measured from the middle of the vent's cell at 10.5, and has to stay
            // between 0.2 and about 1.88 blocks.
            const float spread = std::hypot(puff.x + size / 2.0f - 10.5f, puff.z + size / 2.0f - 10.5f);
            EXPECT_GE(spread, 0.2f - 1e-3f);
            EXPECT_LE(spread, 0.2f + 99.0f * 0.017f + 1e-3f);
        }
    }
}

// Into the shadow map go the pendulums and darts, without their light and without the gas;
// traps beyond 48 blocks of the camera are not drawn at all.
TEST(DungeonTrapDrawing, TheShadowPassTakesPendulumsAndDartsOnlyAndFarTrapsAreSkipped)
{
    TrapDrawing scene;
    scene.plan->traps.push_back({2, 0, 30, 0, 1, 0, 1});
    scene.plan->traps.push_back({3, 2, 30, 0, 1, 0, 1});
    scene.plan->traps.push_back({2, 60, 30, 0, 1, 0, 1});  // 60 blocks away
    scene.runtime.traps.darts.push_back({1.0f, 31.0f, 1.0f, 0.0f, 0.0f, 20.0f, 3.0f, 1});
    // The clock is set to a moment when this vent does puff in the ordinary pass, so the lack of
    // an instanced draw is due to the shadow pass and not to the phase.
    scene.Draw(VentTime(scene.plan->traps[1], 0.8), {0.5f, 32.0f, 0.5f}, true);
    EXPECT_EQ(scene.DrawsOf(kBladeMesh).size(), 1u);
    EXPECT_EQ(scene.DrawsOf(kArmMesh).size(), 1u);
    EXPECT_EQ(scene.DrawsOf(kDartMesh).size(), 1u);
    EXPECT_TRUE(scene.device.instanced.empty());
    EXPECT_EQ(scene.device.lightChanges, 0);
    EXPECT_EQ(scene.device.meshesMade, 0);
}

TEST(DungeonTrapDrawing, AMissingModelIsNotDrawnAndNoDeviceDrawsNothing)
{
    TrapDrawing scene;
    scene.plan->traps.push_back({2, 0, 30, 0, 1, 0, 1});
    scene.runtime.traps.armModel = kNoModel;
    scene.runtime.traps.dartModel = kNoModel;
    scene.runtime.traps.darts.push_back({1.0f, 31.0f, 1.0f, 0.0f, 0.0f, 20.0f, 3.0f, 0});
    scene.Draw(0.0, {0.5f, 32.0f, 0.5f}, false);
    // Each model is looked at on its own: a pendulum without its arm still shows the blade, and
    // the dart without a model is left out.
    EXPECT_EQ(scene.device.models.size(), 1u) << "the blade alone";
    scene.runtime.traps.bladeModel = kNoModel;
    scene.device.models.clear();
    scene.Draw(0.0, {0.5f, 32.0f, 0.5f}, false);
    EXPECT_TRUE(scene.device.models.empty());
    // There is nothing to compare here; the call only has to return when it is given a null
    // device.
    DrawDungeonTraps(scene.runtime, &scene.assets, nullptr, &scene.world, 0.0, {}, false);
}

// At load the shipped models are looked up by name and the puff mesh is made once; a
// release before the device goes leaves it to be made again by the next drawing.
TEST(DungeonTrapDrawing, TheShippedModelsLoadAndThePuffMeshIsMadeAgainAfterARelease)
{
    World world;
    DungeonRuntime runtime;
    ModelAssets assets;
    TrapDrawRecorder device;
    // The folder has to be set before the resources are created, because the models are read from
    // it during that call.
    assets.library.modelsFolder = (testing_support::SourceFolder() / "mods" / "models").string();
    std::vector<std::string> problems;
    CreateDungeonTrapResources(runtime, &assets, &device, problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const std::uint16_t id : {runtime.traps.bladeModel, runtime.traps.armModel, runtime.traps.dartModel}) {
        ASSERT_NE(id, kNoModel);
        EXPECT_NE(assets.library.records[id].mesh.indexCount, 0u) << assets.library.records[id].name;
    }
    const VoxelModel& blade = assets.library.records[runtime.traps.bladeModel].model;
    // These sizes are the ones the tests above rely on for the blade's top centre (16, 19) and the
    // dart's middle at 4.5. A model of another size would hang or fly off its place.
    EXPECT_EQ(blade.sizeX, 32);
    EXPECT_EQ(blade.sizeY, 19);
    EXPECT_EQ(assets.library.records[runtime.traps.dartModel].model.sizeZ, 9);
    EXPECT_EQ(runtime.traps.puffMesh.indexCount, 36u);
    // The room for the puffs is reserved at load, so that the list need not grow while drawing.
    EXPECT_GE(runtime.traps.puffInstances.capacity(), kGasPuffReserve);
    const int made = device.meshesMade;
    CreateDungeonTrapResources(runtime, &assets, &device, problems);
    EXPECT_EQ(device.meshesMade, made) << "nothing made twice";
    ReleaseDungeonTrapMeshes(runtime, &device);
    // An index count of 0 is what tells the next drawing that the mesh has to be made again.
    EXPECT_EQ(runtime.traps.puffMesh.indexCount, 0u);

    auto plan = std::make_shared<DungeonPlan>();
    plan->traps.push_back({3, 0, 30, 0, 1, 0, 1});
    runtime.nearbyPlans.push_back(plan);
    // The camera stands at the origin, about 30 blocks below the vent and so within the 48 that
    // are drawn.
    DrawDungeonTraps(runtime, &assets, &device, &world, VentTime(plan->traps[0], 0.8), {}, false);
    EXPECT_EQ(runtime.traps.puffMesh.indexCount, 36u) << "made again by the drawing";
    EXPECT_EQ(device.instanced.size(), 1u);
}

}  // namespace
