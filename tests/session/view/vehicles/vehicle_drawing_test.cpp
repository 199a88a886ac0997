/*
 * Checks what DrawVehicles sends to the render device: the parts of a vehicle, its cargo, its
 * particles and the figures of a carriage. VehicleRecordingDevice keeps the draws in the order
 * they arrive, and DrawingRig supplies a one-part cargo cart whose models can be told apart by
 * mesh handle. Models must be added to the library and uploaded before drawing, because the upload
 * gives them their handles. Several tests compare the shadow pass with the main pass, which differ
 * in reach, tinting and particles. Part animation and heap levels are checked as plain functions,
 * without a device.
 */
#include "session/view/vehicles/vehicle_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/draw/matrix_chain.h"
#include "models/model_library.h"
#include "models/pose_fixtures.h"
#include "render/inert_render_device.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/instanced_draws.h"

namespace {

// Keeps every model draw, light and instanced draw; a created mesh's handle counts up.
class VehicleRecordingDevice final : public InertRenderDevice {
public:
    // The mesh is known by its vertex buffer handle, which CreateMesh makes unique.
    struct ModelDraw {
        std::uint64_t mesh;
        std::uint32_t palette;
        Matrix4 matrix;
    };
    std::vector<ModelDraw> models;
    std::vector<InstancedDraw> instanced;
    int lightsSet = 0;
    int meshesCreated = 0;

    void DrawModel(const GpuMesh& mesh, const Matrix4& matrix, std::uint32_t palette) override
    {
        models.push_back({mesh.vertexBuffer, palette, matrix});
    }
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        // Copies the instances, since the pointer is only borrowed for the length of the call.
        instanced.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
    void SetModelLight(float, float) override { ++lightsSet; }
    GpuMesh CreateMesh(const MeshData& data) override
    {
        GpuMesh mesh;
        // Counts from 1, so two meshes never share a handle and none has the 0 of an empty mesh.
        mesh.vertexBuffer = static_cast<std::uint64_t>(++meshesCreated);
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
};

// A cargo cart whose own box, the mine-cart box and the heaps are told apart by their meshes.
struct DrawingRig {
    ModelLibrary library;
    VehicleSystem vehicles;
    VehicleRecordingDevice device;
    std::uint16_t ownBox = 0;

    // Every model is added before UploadPending, so that one call gives them all their meshes and
    // MeshOf can tell them apart. The heaps grow in equal steps, from 0.25 for the lowest level to
    // 1.0 for the fourth.
    DrawingRig()
    {
        ownBox = library.AddGenerated("test/own_box", BuildCargoHeapModel(0.4f));
        vehicles.minecartBoxModel = library.AddGenerated("test/minecart_box", BuildCargoHeapModel(0.6f));
        for (int level = 0; level < kCargoHeapLevels; ++level)
            vehicles.cargoHeapModels[static_cast<std::size_t>(level)] =
                library.AddGenerated("test/heap", BuildCargoHeapModel(0.25f * static_cast<float>(level + 1)));
        vehicles.library = &library;
        library.UploadPending(&device);
        VehicleDefinition cart;
        cart.isCart = true;
        cart.hasCargo = true;
        VehiclePart& box = cart.parts.emplace_back();
        box.name = "box";
        box.model = ownBox;
        // Pivot and place are both in voxels, ten to a block, so a place 4 up puts the box 0.4
        // above the vehicle's position.
        box.pivot = {10.0f, 0.0f, 5.0f};
        box.at = {0.0f, 4.0f, 0.0f};
        vehicles.definitions.push_back(cart);
    }
    // The reference points into the vector and lasts only until the next Add, which may move the
    // instances.
    VehicleInstance& Add(const Vector3& at, float fill)
    {
        VehicleInstance& instance = vehicles.instances.emplace_back();
        instance.id = vehicles.nextId++;
        instance.position = at;
        instance.cargoFill = fill;
        return instance;
    }
    std::uint64_t MeshOf(std::uint16_t model) const { return library.records[model].mesh.vertexBuffer; }
};

bool SameMatrix(const Matrix4& a, const Matrix4& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > 1e-5f) return false;
    return true;
}

// The four inputs all differ, so a part that read the wrong one would give another matrix. The
// wheel is matched by the start of its name: "wheel_front_left" turns but "whee" does not, and
// "paddle_wheel" follows the stroke instead. The drill's 1.2 is three times the wheel spin of 0.4.
TEST(VehicleDrawing, PartsTurnByTheirNames)
{
    VehicleInstance instance;
    instance.stroke = 0.7f;
    instance.wheelSpin = 0.4f;
    instance.rudderAngle = -0.3f;
    instance.sailAngle = 0.9f;
    struct Case {
        const char* name;
        Matrix4 expected;
    } const cases[] = {
        {"wheel", MakeRotationX(0.4f)},
        {"wheel_front_left", MakeRotationX(0.4f)},
        {"whee", IdentityMatrix4()},
        {"paddle_wheel", MakeRotationX(0.7f)},
        {"drill", MakeRotationZ(1.2f)},
        {"propeller", MakeRotationZ(0.7f)},
        {"rudder", RotationYMatrix4(-0.3f)},
        {"sail_top", RotationYMatrix4(0.9f)},
        {"hull", IdentityMatrix4()},
        {"oar_l", MultiplyMatrix4(MakeRotationZ(0.16f * std::cos(0.7f) + 0.12f),
                                  RotationYMatrix4(-0.55f * std::sin(0.7f)))},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameMatrix(VehiclePartAnimation(c.name, instance), c.expected)) << c.name;
}

// The fill is split into four equal steps, each including its upper end: 0.25 is still level 0,
// while 0.26 is already level 1. A fill of 0.01 or less shows no heap, -1, and one above 1 stays
// at the top level, 3.
TEST(VehicleDrawing, TheCargoFillPicksTheHeap)
{
    struct Case {
        float fill;
        int level;
    } const cases[] = {{0.3f, 1}, {0.001f, -1}, {0.01f, -1}, {0.25f, 0}, {0.26f, 1}, {1.0f, 3}, {3.0f, 3}};
    for (const Case& c : cases) EXPECT_EQ(CargoHeapLevel(c.fill), c.level) << c.fill;
}

TEST(VehicleDrawing, APartsPivotLandsOnItsPlaceInTheVehicle)
{
    DrawingRig rig;
    rig.Add({10.0f, 60.0f, -4.0f}, 0.0f);
    DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {}, kVehicleDrawDistance, false);
    // An empty cart has no heap, so its box is the only model drawn.
    ASSERT_EQ(rig.device.models.size(), 1u);
    const Matrix4& matrix = rig.device.models[0].matrix;
    // The pivot in the model has to land on the vehicle's position plus the part's place: 60 + 0.4
    // = 60.4 in height.
    const Vector3 pivot = matrix_chain::TransformPoint({10.0f, 0.0f, 5.0f}, matrix);
    EXPECT_NEAR(pivot.x, 10.0f, 1e-4f);
    EXPECT_NEAR(pivot.y, 60.4f, 1e-4f);
    EXPECT_NEAR(pivot.z, -4.0f, 1e-4f);
    const Vector3 voxelOver = matrix_chain::TransformPoint({11.0f, 0.0f, 5.0f}, matrix);
    EXPECT_NEAR(voxelOver.x - pivot.x, 0.1f, 1e-4f);
}

TEST(VehicleDrawing, ACargoCartShowsTheMinecartBoxAndItsTintedHeapOnlyInTheMainPass)
{
    for (const bool shadow : {false, true}) {
        DrawingRig rig;
        // The colour is set through the returned reference at once, before the second Add can make
        // it stale.
        rig.Add({0.0f, 60.0f, 0.0f}, 0.3f).cargoColour = MakeColorRgba8(200, 40, 10, 255);
        rig.Add({4.0f, 60.0f, 0.0f}, 0.001f);
        DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {}, kVehicleShadowDistance, shadow);
        std::vector<std::uint64_t> meshes;
        for (const auto& draw : rig.device.models) meshes.push_back(draw.mesh);
        const std::uint64_t box = rig.MeshOf(rig.vehicles.minecartBoxModel);
        const std::uint64_t heap = rig.MeshOf(rig.vehicles.cargoHeapModels[1]);
        // The first cart gives the shared mine-cart box and the heap of level 1 for its fill of
        // 0.3; the second, nearly empty, gives the box alone. The cart's own box is not drawn in
        // either pass.
        EXPECT_EQ(meshes, (std::vector<std::uint64_t>{box, heap, box})) << shadow;
        EXPECT_EQ(rig.vehicles.tintedCargoModels.size(), shadow ? 0u : 1u);
        const std::uint32_t plainPage = rig.library.records[rig.vehicles.cargoHeapModels[1]].palettePage;
        // The main pass draws the heap with a palette page of its own for the tint, while the
        // shadow pass keeps the model's plain page and makes no tinted copy.
        EXPECT_EQ(rig.device.models[1].palette != plainPage, !shadow) << shadow;
    }
}

TEST(VehicleDrawing, EachPassDrawsOnlyTheVehiclesWithinItsDistance)
{
    struct Case {
        float distance;
        bool shadow;
        std::size_t drawn;
    } const cases[] = {{kVehicleShadowDistance, true, 1}, {kVehicleDrawDistance, false, 2}};
    // Distance is measured on the ground plane: the first cart is at the root of 70² + 30², about
    // 76, and its height of 300 does not count. The shadow pass reaches only that one; the main
    // pass also takes the cart at 150 but not the one at 170.
    for (const Case& c : cases) {
        DrawingRig rig;
        rig.Add({70.0f, 300.0f, 30.0f}, 0.0f);  // 76 blocks off horizontally, far above
        rig.Add({0.0f, 60.0f, -150.0f}, 0.0f);
        rig.Add({0.0f, 60.0f, 170.0f}, 0.0f);
        DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {}, c.distance, c.shadow);
        EXPECT_EQ(rig.device.models.size(), c.drawn) << c.shadow;
    }
}

// The default life of 0.5 out of 1 is the moment when a particle shows its full size.
VehicleParticle Particle(std::uint8_t kind, const Vector3& at, float life = 0.5f)
{
    VehicleParticle particle;
    particle.kind = kind;
    particle.position = at;
    particle.life = life;
    particle.maxLife = 1.0f;
    particle.size = 0.2f;
    return particle;
}

TEST(VehicleDrawing, ParticlesGoOutAsOneInstancedDrawPerKind)
{
    DrawingRig rig;
    // Each kind gets one particle more than its number: 1, 2 and 3. The landed one below brings
    // kind 0 to 2, while the distant and the faded one add nothing, hence 2, 2, 3.
    for (std::uint8_t kind = 0; kind < 3; ++kind)
        for (int i = 0; i <= kind; ++i) rig.vehicles.particles.push_back(Particle(kind, {5.0f + i, 60.0f, 0.0f}));
    rig.vehicles.particles.push_back(Particle(0, {0.0f, 60.0f, 161.0f}));  // beyond the distance
    rig.vehicles.particles.push_back(Particle(1, {6.0f, 60.0f, 0.0f}, 0.0f));  // faded out
    VehicleParticle landed = Particle(0, {8.0f, 55.0f, 0.0f});
    landed.landed = 1;
    // A landed particle is drawn by the water level and not by its own height of 55: 0.02 above
    // it, at 61.02.
    landed.waterLevel = 61.0f;
    rig.vehicles.particles.push_back(landed);
    DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {0.0f, 60.0f, 0.0f}, kVehicleDrawDistance, false);
    ASSERT_EQ(rig.device.instanced.size(), 3u);
    std::vector<std::size_t> counts;
    for (const auto& draw : rig.device.instanced) counts.push_back(draw.instances.size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 3}));
    const float size = 0.2f;  // half-way through its life a particle shows its whole size
    const MeshInstance& spray = rig.device.instanced[0].instances[0];
    EXPECT_NEAR(spray.w, -size, 1e-5f);
    // The instance's height is half a size under the particle's own: 60 - 0.1 = 59.9.
    EXPECT_NEAR(spray.y, 60.0f - size / 2.0f, 1e-5f);
    EXPECT_NEAR(rig.device.instanced[0].instances[1].y, 61.02f - size / 2.0f, 1e-4f);
    // Kind 2 is told apart by a w below -64, where the first kind carries just its negated size.
    for (const MeshInstance& dust : rig.device.instanced[2].instances) EXPECT_LT(dust.w, -64.0f);
}

// The shadow pass runs first, while no particle mesh exists yet. The main pass then makes the
// meshes of all three kinds at once, although a single kind has a particle to draw.
TEST(VehicleDrawing, TheShadowPassMakesNoParticleMeshesAndDrawsNoParticles)
{
    DrawingRig rig;
    rig.vehicles.particles.push_back(Particle(0, {3.0f, 60.0f, 0.0f}));
    const int meshesBefore = rig.device.meshesCreated;
    DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {0.0f, 60.0f, 0.0f}, kVehicleShadowDistance, true);
    EXPECT_EQ(rig.device.meshesCreated, meshesBefore);
    EXPECT_TRUE(rig.device.instanced.empty());
    EXPECT_EQ(rig.device.lightsSet, 0);
    DrawVehicles(rig.vehicles, &rig.device, rig.library, nullptr, {0.0f, 60.0f, 0.0f}, kVehicleDrawDistance, false);
    EXPECT_EQ(rig.device.meshesCreated, meshesBefore + 3);
    EXPECT_EQ(rig.device.instanced.size(), 1u);
}

// A carriage with no parts of its own, so every model draw is one of its figures.
std::size_t FigureDraws(std::size_t animals, const char* driver, bool withSpecies)
{
    ModelLibrary library;
    std::vector<game::CreatureSpecies> species{pose_test::FixtureWolf(library), pose_test::FixtureBiped(library)};
    VehicleRecordingDevice device;
    // Comes after the species are built, because building them adds their models to the library.
    library.UploadPending(&device);
    VehicleSystem vehicles;
    // Without the species list no figure can be looked up, so the carriage draws nothing.
    if (withSpecies) vehicles.species = &species;
    VehicleDefinition carriage;
    carriage.isCarriage = true;
    carriage.teamAnimal = "wolf";
    carriage.teamAt.assign(animals, Vector3{});
    carriage.teamDriver = driver;
    vehicles.definitions.push_back(carriage);
    VehicleInstance& instance = vehicles.instances.emplace_back();
    instance.id = 1;
    instance.animationTime = 0.05f;
    DrawVehicles(vehicles, &device, library, nullptr, {}, kVehicleDrawDistance, false);
    EXPECT_EQ(instance.animationTime, withSpecies ? 0.0f : 0.05f);  // the main pass took it as its step
    return device.models.size();
}

TEST(VehicleDrawing, ACarriageDrawsItsAnimalsAndOnlyTheFiguresItNames)
{
    const std::size_t oneWolf = FigureDraws(1, "", true);
    // Without this the comparisons below would also hold if nothing were drawn, as 0 equals twice
    // 0.
    ASSERT_GT(oneWolf, 0u);
    EXPECT_EQ(FigureDraws(2, "", true), 2 * oneWolf);
    EXPECT_EQ(FigureDraws(3, "", true), 2 * oneWolf);  // two draught animals at most
    EXPECT_GT(FigureDraws(2, "fixture_biped", true), 2 * oneWolf);
    // An unknown driver's name is passed over and the animals are still drawn.
    EXPECT_EQ(FigureDraws(2, "nobody_known", true), 2 * oneWolf);
    EXPECT_EQ(FigureDraws(2, "fixture_biped", false), 0u);
}

}  // namespace
