/*
 * Draws fires through a recording device and checks the meshes made, the instance lists left in
 * the drawing state and the order of the draws. A test puts cell keys into the simulation's
 * visible set, calls DrawFires with a camera position and reads the lists or the recorded draws.
 * No world and no simulation step are needed, because the drawing works from the visible set and
 * the clock.
 */
#include "world/fire_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/mesh_tracking_device.h"
#include "world/fire_simulation.h"

namespace {

// Records every instanced draw: which mesh, and the instances.
class DrawRecordingDevice : public MeshTrackingDevice {
public:
    struct Draw {
        // The handle of the mesh's vertex buffer, which is enough to tell the five meshes apart.
        std::uint64_t mesh;
        std::vector<MeshInstance> instances;
    };
    std::vector<Draw> draws;

    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        EXPECT_EQ(sway, 0.0f);
        // Copies the instances, so that a record doesn't depend on the caller's array after the
        // call.
        draws.push_back({mesh.vertexBuffer, std::vector<MeshInstance>(instances, instances + count)});
    }
};

// One quad per mesh, enough for the device to hand out a handle; notes the colours asked for.
FireSimulation MakeFire(std::vector<std::uint8_t>* colours)
{
    FireSimulation fire;
    // The pointer is captured by value, so the vector has to outlive the simulation. Null means
    // that nobody wants the colours.
    fire.drawing.mesher = [colours](std::uint8_t colour) {
        if (colours) colours->push_back(colour);
        MeshData data;
        data.vertices.resize(4);
        data.indices = {0, 1, 2, 0, 2, 3};
        return data;
    };
    fire.clock = 12.3f;
    return fire;
}

TEST(FireDrawing, MeshesAreMadeOnFirstUseInTheFireColours)
{
    std::vector<std::uint8_t> colours;
    FireSimulation fire = MakeFire(&colours);
    DrawRecordingDevice device;
    DrawFires(fire, &device, {});  // nothing visible: nothing made
    // A null device is accepted and makes nothing.
    DrawFires(fire, nullptr, {});
    EXPECT_EQ(device.created, 0u);
    fire.visible.insert(MakeCellKey(1, 2, 3));
    DrawFires(fire, &device, {});
    DrawFires(fire, &device, {});
    // Two draws ask for five colours in total, so the meshes are made together at the first
    // visible fire and then kept.
    EXPECT_EQ(colours, (std::vector<std::uint8_t>{240, 241, 242, 243, 245}));
    EXPECT_EQ(device.created, 5u);
    DestroyFireMeshes(fire.drawing, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

// Smoke has a shorter reach than the flames. The cameras stand 0, 60 and 96.1 blocks from the
// middle of the cell along z: the second has lost the smoke, the third the whole fire.
TEST(FireDrawing, EachNearFireHasSixTonguesAGlowAndSmokeDrawnInOrder)
{
    struct Case {
        const char* name;
        Vector3 camera;
        std::size_t smoke;
        std::size_t tongues;
    };
    const Case cases[] = {
        {"close", {0.5f, 10.0f, 0.5f}, 1, 6},
        {"beyond the smoke", {0.5f, 10.0f, 60.5f}, 0, 6},
        {"out of reach", {0.5f, 10.0f, 96.6f}, 0, 0},
    };
    for (const Case& c : cases) {
        FireSimulation fire = MakeFire(nullptr);
        fire.visible.insert(MakeCellKey(0, 10, 0));
        DrawRecordingDevice device;
        DrawFires(fire, &device, c.camera);
        const FireDrawing& d = fire.drawing;
        EXPECT_EQ(d.smokeList.size(), c.smoke) << c.name;
        // One glow goes with six tongues, so 6 / 6 gives one glow and 0 / 6 none.
        EXPECT_EQ(d.glowList.size(), c.tongues / 6) << c.name;
        EXPECT_EQ(d.yellowList.size() + d.orangeList.size() + d.redList.size(), c.tongues) << c.name;
        // Flames and glow are emissive (scale below -64), smoke is not.
        for (const auto* list : {&d.glowList, &d.yellowList, &d.orangeList, &d.redList})
            for (const MeshInstance& i : *list) EXPECT_LT(i.w, -64.0f) << c.name;
        for (const MeshInstance& i : d.smokeList) {
            EXPECT_GT(i.w, 0.0f);
            // The fire's cell spans 10 to 11 in height, so smoke starts at least 0.1 above it.
            EXPECT_GE(i.y, 11.1f);
        }
        std::vector<std::uint64_t> order;
        for (const auto& draw : device.draws) order.push_back(draw.mesh);
        std::vector<std::uint64_t> expected;
        // This is the required order: smoke, glow, then yellow, orange and red. An empty list must
        // cause no draw, so it adds nothing to the expected handles.
        const std::pair<const GpuMesh*, std::size_t> lists[] = {
            {&d.smokeMesh, d.smokeList.size()},         {&d.glowMesh, d.glowList.size()},
            {&d.flameMeshYellow, d.yellowList.size()}, {&d.flameMeshOrange, d.orangeList.size()},
            {&d.flameMeshRed, d.redList.size()}};
        for (const auto& [mesh, size] : lists)
            if (size > 0) expected.push_back(mesh->vertexBuffer);
        EXPECT_EQ(order, expected) << c.name;
    }
}

TEST(FireDrawing, AtMost768FiresAreDrawn)
{
    FireSimulation fire = MakeFire(nullptr);
    // A square of 30 by 30 fires around the camera. The farthest is about 21 blocks away, well
    // within reach, so the cap and not the distance leaves out 132 of the 900.
    for (std::int32_t i = 0; i < 900; ++i) fire.visible.insert(MakeCellKey(i % 30, 10, i / 30));
    DrawRecordingDevice device;
    DrawFires(fire, &device, {15.0f, 10.0f, 15.0f});
    EXPECT_EQ(fire.drawing.glowList.size(), 768u);
}

TEST(FireDrawing, TonguesRiseAndChangeColourWithAge)
{
    FireSimulation fire = MakeFire(nullptr);
    fire.visible.insert(MakeCellKey(4, 20, -7));
    DrawRecordingDevice device;
    // Moving the clock through three seconds shows the tongues at many ages; a single moment would
    // test just a few heights.
    for (float clock = 0.0f; clock < 3.0f; clock += 0.1f) {
        fire.clock = clock;
        DrawFires(fire, &device, {4.0f, 20.0f, -7.0f});
        const FireDrawing& d = fire.drawing;
        // Height decides the colour. Measured from 20.02, just above the cell's floor, yellow
        // stays below 0.25 and red starts at 0.6, with orange between them. The 1e-4 allows for
        // float rounding.
        for (const MeshInstance& i : d.yellowList) EXPECT_LT(i.y, 20.02f + 0.25f + 1e-4f);
        for (const MeshInstance& i : d.redList) EXPECT_GE(i.y, 20.02f + 0.6f - 1e-4f);
        for (const auto* list : {&d.yellowList, &d.orangeList, &d.redList}) {
            for (const MeshInstance& i : *list) {
                // Instances may lie up to 0.3 outside the cell on its low side but not past its
                // high side, also at negative z.
                EXPECT_GT(i.x, 4.0f - 0.3f);
                EXPECT_LT(i.x, 5.0f);
                EXPECT_GT(i.z, -7.0f - 0.3f);
                EXPECT_LT(i.z, -6.0f);
            }
        }
    }
}

}  // namespace
