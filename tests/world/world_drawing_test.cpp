#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/inert_render_device.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "render/shader_block_ids.h"
#include "world/world.h"
#include "world/world_drawing.h"

namespace {

struct MeshDraw {
    std::uint64_t handle;
    Vector3 position;
    float scale;
    std::uint32_t surfacePaths = shader_blocks::kAllSurfacePaths;
    std::vector<IndexRun> runs;  // none: the whole mesh
};

struct InstancedDraw {
    std::uint64_t handle;
    std::uint32_t count;
    float sway;
};

constexpr std::uint64_t kPropMeshBase = 100000;

// A device that draws nothing and records the section and instanced draws in order. A
// created mesh's handle is kPropMeshBase plus its vertex count, so a prop model built
// with kind + 1 vertices is recognised by its kind.
class RecordingDevice final : public InertRenderDevice {
public:
    std::vector<MeshDraw> meshDraws;
    std::vector<InstancedDraw> instancedDraws;
    int meshesCreated = 0;
    std::uint32_t sampleGrid = 0;  // the scene's samples along each side; 0: the device does not tell

    bool SceneSampleGrid(std::uint32_t& width, std::uint32_t& height) override
    {
        width = sampleGrid;
        height = sampleGrid;
        return sampleGrid > 0;
    }

    void DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float scale) override
    {
        meshDraws.push_back({mesh.vertexBuffer, position, scale, shader_blocks::kAllSurfacePaths, {}});
    }
    void DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float scale, const IndexRun* runs,
                           std::uint32_t runCount, std::uint32_t surfacePaths) override
    {
        meshDraws.push_back({mesh.vertexBuffer, position, scale, surfacePaths, {runs, runs + runCount}});
    }
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance*, std::uint32_t count, float sway) override
    {
        instancedDraws.push_back({mesh.vertexBuffer, count, sway});
    }
    GpuMesh CreateMesh(const MeshData& data) override
    {
        ++meshesCreated;
        GpuMesh mesh;
        mesh.vertexBuffer = kPropMeshBase + data.vertices.size();
        mesh.indexBuffer = mesh.vertexBuffer;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }

    std::set<std::uint64_t> DrawnHandles() const
    {
        std::set<std::uint64_t> handles;
        for (const MeshDraw& draw : meshDraws) handles.insert(draw.handle);
        return handles;
    }
};

// All four side planes are (0, 0, 0, 1): nothing is outside.
Matrix4 SeeEverything()
{
    Matrix4 m;
    m.m[15] = 1.0f;
    return m;
}

// Left and right planes keep x0 <= x <= x1; bottom and top keep everything.
Matrix4 SlabAlongX(float x0, float x1)
{
    Matrix4 m;
    m.m[0] = 1.0f;                  // column 0: x
    m.m[12] = -(x0 + x1) / 2.0f;    // column 0: constant
    m.m[15] = (x1 - x0) / 2.0f;     // column 3: constant
    return m;
}

GpuMesh FakeMesh(std::uint64_t handle)
{
    GpuMesh mesh;
    mesh.vertexBuffer = handle;
    mesh.indexBuffer = handle;
    mesh.indexCount = 6;
    return mesh;
}

// Slot s of column (cx, cz), ready and without a section (an open, all-air slot), with a
// full mesh of the given handle (0 for none).
SectionSlot& ReadySlot(World& world, WorldDrawing& drawing, std::int32_t cx, std::int32_t cz, int s,
                       std::uint64_t handle = 0)
{
    SectionSlot& slot = world.blocks.columns[ColumnKey(cx, cz)].slots[static_cast<std::size_t>(s)];
    slot.ready = 1;
    if (handle != 0) drawing.sectionMeshes.columns[ColumnKey(cx, cz)][static_cast<std::size_t>(s)].mesh = FakeMesh(handle);
    return slot;
}

// Turns a slot into a meshed section whose faces see through as given.
void MakeMeshedSection(SectionSlot& slot, std::int32_t cx, std::int32_t cz, int s,
                       const std::array<std::uint8_t, 6>& visibility)
{
    slot.section = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
    slot.hasMesh = 1;
    slot.faceVisibility = visibility;
}

// Prop models with kind + 1 vertices, so their handles tell the kind.
void GiveSimplePropModels(WorldDrawing& drawing)
{
    drawing.buildPropModel = [](int kind) {
        MeshData data;
        data.vertices.resize(static_cast<std::size_t>(kind) + 1);
        data.indices = {0, 0, 0};
        return data;
    };
}

// Prop models one block wide and four high at 1/8 block a voxel: corners 0..8 across, 0..32 up.
void GiveTallPlantModels(WorldDrawing& drawing)
{
    drawing.buildPropModel = [](int) {
        MeshData data;
        data.vertices = {MakeChunkVertex(0, 0, 0, 0, 3, 1, 0, 15), MakeChunkVertex(8, 32, 8, 0, 3, 1, 0, 15)};
        data.indices = {0, 1, 1};
        return data;
    };
}

// At (16, 48, 16) in column (0, 0), looking along +x with a field of view of 90 degrees.
Camera CameraAlongX()
{
    Camera camera;
    camera.position = {16.0f, 48.0f, 16.0f};
    camera.yaw = 1.5707964f;
    camera.pitch = 0.0f;
    camera.fovY = 1.5707964f;
    return camera;
}

// Slot 15 holds y 32..63; the camera at y 40 is in it.
constexpr int kSlot = 15;
constexpr std::uint64_t kNear = 1;   // column (0, 0): the camera's column, open
constexpr std::uint64_t kWall = 2;   // column (1, 0): a meshed section
constexpr std::uint64_t kBeyond = 3; // column (2, 0): open, reachable only through the wall

TEST(WorldDrawing, FloodFillStopsAtClosedFacesUnlessItDoesNotRun)
{
    constexpr std::uint8_t kPlusX = 1u << 1;
    constexpr std::uint8_t kPlusY = 1u << 3;
    struct Case {
        const char* name;
        Vector3 camera;
        std::array<std::uint8_t, 6> wallVisibility;
        std::uint8_t cameraColumnRemote;
        std::uint8_t occlusionCulling;
        std::set<std::uint64_t> drawn;
    };
    const std::array<std::uint8_t, 6> closed{};
    const Case cases[] = {
        {"closed wall", {16, 40, 16}, closed, 0, 1, {kNear, kWall}},
        {"entered -x face sees +x", {16, 40, 16}, {kPlusX, 0, 0, 0, 0, 0}, 0, 1, {kNear, kWall, kBeyond}},
        {"entered -x face sees only +y", {16, 40, 16}, {kPlusY, 0, 0, 0, 0, 0}, 0, 1, {kNear, kWall}},
        {"only the +x face is open", {16, 40, 16}, {0, 0x3F, 0, 0, 0, 0}, 0, 1, {kNear, kWall}},
        {"camera inside the closed section", {48, 40, 16}, closed, 0, 1, {kNear, kWall, kBeyond}},
        {"camera at y 319 still searches", {16, 319.5f, 16}, closed, 0, 1, {}},
        {"camera above y 319", {16, 320, 16}, closed, 0, 1, {kNear, kWall, kBeyond}},
        {"camera below y -448", {16, -448.5f, 16}, closed, 0, 1, {kNear, kWall, kBeyond}},
        {"camera column remote only", {16, 40, 16}, closed, 1, 1, {kWall, kBeyond}},
        {"camera column not loaded", {-16, 40, 16}, closed, 0, 1, {kNear, kWall, kBeyond}},
        {"occlusion culling off", {16, 40, 16}, closed, 0, 0, {kNear, kWall, kBeyond}},
    };
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = c.occlusionCulling;
        ReadySlot(world, drawing, 0, 0, kSlot, kNear);
        MakeMeshedSection(ReadySlot(world, drawing, 1, 0, kSlot, kWall), 1, 0, kSlot, c.wallVisibility);
        ReadySlot(world, drawing, 2, 0, kSlot, kBeyond);
        world.blocks.columns[ColumnKey(0, 0)].remoteOnly = c.cameraColumnRemote;
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), c.camera);
        EXPECT_EQ(device.DrawnHandles(), c.drawn) << c.name;
        EXPECT_EQ(drawing.drawnSections, c.drawn.size()) << c.name;
    }
}

// The camera of column (0, 0) looks along +x at a section of column (1, 0) whose opaque boxes
// stand between it and the section of column (2, 0); the flood fill passes the open slots, so
// only the depth picture decides.
TEST(WorldDrawing, ASectionWhollyBehindOpaqueBoxesIsNotDrawn)
{
    constexpr std::uint8_t kSwaysEverySide = 0x0F;
    const OccluderBox whole{{0, 0, 0}, {32, 32, 32}, 0};
    struct Case {
        const char* name;
        std::vector<OccluderBox> wall;
        std::uint32_t sampleGrid;
        bool furnitureBeyond;
        std::set<std::uint64_t> drawn;
    };
    const Case cases[] = {
        {"a whole wall", {whole}, 64, false, {kWall}},
        {"a wall of leaves, pulled in by their sway", {{{0, 0, 0}, {32, 32, 32}, kSwaysEverySide}}, 64, false, {kWall}},
        {"a wall with a slit a block wide",
         {{{0, 0, 0}, {32, 32, 15}, 0}, {{0, 0, 16}, {32, 32, 32}, 0}}, 64, false, {kWall, kBeyond}},
        {"a wall that does not reach the top",
         {{{0, 0, 0}, {32, 8, 32}, 0}}, 64, false, {kWall, kBeyond}},
        {"a device that tells no sample grid", {whole}, 0, false, {kWall, kBeyond}},
        {"furniture behind the wall", {whole}, 64, true, {kWall, kBeyond}},
    };
    const Camera camera = CameraAlongX();
    const Matrix4 view = ComputeCameraViewProjection(camera, 1.0f);
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        ReadySlot(world, drawing, 0, 0, kSlot);
        ReadySlot(world, drawing, 1, 0, kSlot, kWall);
        SectionSlot& beyond = ReadySlot(world, drawing, 2, 0, kSlot, kBeyond);
        for (const std::int32_t cx : {1, 2}) {
            SectionGpuMeshes& gpu = drawing.sectionMeshes.columns[ColumnKey(cx, 0)][static_cast<std::size_t>(kSlot)];
            gpu.bounds = whole;
        }
        drawing.sectionMeshes.columns[ColumnKey(1, 0)][static_cast<std::size_t>(kSlot)].occluders = c.wall;
        if (c.furnitureBeyond) beyond.placedModels.push_back({80, 40, 16, blocks::kFurniture, 0, 1});
        RecordingDevice device;
        device.sampleGrid = c.sampleGrid;
        DrawWorld(drawing, world, &device, view, camera.position);
        EXPECT_EQ(device.DrawnHandles(), c.drawn) << c.name;
    }
}

// The camera of column (0, 0) looks along +x at the section of column (1, 0); an opaque box
// fills x 36..52 of it. The section is drawn, and so is a plant in front of the box; one
// behind it shows only when the device tells no sample grid to judge on.
TEST(WorldDrawing, APlantWhollyBehindOpaqueBoxesIsNotDrawn)
{
    const Camera camera = CameraAlongX();
    const Matrix4 view = ComputeCameraViewProjection(camera, 1.0f);
    for (const std::uint32_t grid : {64u, 0u}) {
        World world;
        WorldDrawing drawing;
        GiveTallPlantModels(drawing);
        ReadySlot(world, drawing, 0, 0, kSlot);
        SectionSlot& slot = ReadySlot(world, drawing, 1, 0, kSlot, kWall);
        SectionGpuMeshes& gpu = drawing.sectionMeshes.columns[ColumnKey(1, 0)][static_cast<std::size_t>(kSlot)];
        gpu.bounds = {{0, 0, 0}, {32, 32, 32}, 0};
        gpu.occluders = {{{4, 0, 0}, {20, 32, 32}, 0}};
        slot.propInstances[0] = {{33.0f, 46.0f, 15.5f, 0.125f}, {58.0f, 46.0f, 15.5f, 0.125f}};
        RecordingDevice device;
        device.sampleGrid = grid;
        DrawWorld(drawing, world, &device, view, camera.position);
        EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{kWall})) << grid;
        ASSERT_EQ(device.instancedDraws.size(), 1u) << grid;
        EXPECT_EQ(device.instancedDraws[0].count, grid > 0 ? 1u : 2u) << grid;
    }
}

// The same wall: the section's -x faces on plane 2, in front of its opaque box, and on plane
// 30, far behind it. Only the first goes out when the device tells a sample grid.
TEST(WorldDrawing, FacesOnPlanesWhollyBehindOpaqueBoxesAreNotDrawn)
{
    const Camera camera = CameraAlongX();
    const Matrix4 view = ComputeCameraViewProjection(camera, 1.0f);
    MeshData faces;
    for (const std::uint32_t plane : {2u, 30u}) {
        const auto base = static_cast<std::uint32_t>(faces.vertices.size());
        for (const auto& [y, z] : {std::pair{15u, 15u}, {15u, 16u}, {16u, 16u}, {16u, 15u}}) {
            faces.vertices.push_back(MakeChunkVertex(plane, y, z, kFaceNegX, 3, 1, 0, 15));
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) faces.indices.push_back(base + i);
    }
    SectionFaceOrder order;
    ArrangeSectionFaces(faces, 1.0f, order);
    ASSERT_TRUE(order.Arranged());
    for (const std::uint32_t grid : {64u, 0u}) {
        World world;
        WorldDrawing drawing;
        ReadySlot(world, drawing, 0, 0, kSlot);
        ReadySlot(world, drawing, 1, 0, kSlot, kWall);
        SectionGpuMeshes& gpu = drawing.sectionMeshes.columns[ColumnKey(1, 0)][static_cast<std::size_t>(kSlot)];
        gpu.mesh.indexCount = 12;
        gpu.order = order;
        gpu.bounds = {{0, 0, 0}, {32, 32, 32}, 0};
        gpu.occluders = {{{4, 0, 0}, {20, 32, 32}, 0}};
        RecordingDevice device;
        device.sampleGrid = grid;
        DrawWorld(drawing, world, &device, view, camera.position);
        ASSERT_EQ(device.meshDraws.size(), 1u) << grid;
        std::vector<std::uint32_t> planes;
        for (const IndexRun& run : device.meshDraws[0].runs) {
            for (std::uint32_t i = run.first; i < run.first + run.count; i += 6) {
                planes.push_back(faces.vertices[faces.indices[i]].packed & 63u);
            }
        }
        const std::vector<std::uint32_t> expected = grid > 0 ? std::vector<std::uint32_t>{2} : std::vector<std::uint32_t>{2, 30};
        EXPECT_EQ(planes, expected) << grid;
    }
}

TEST(WorldDrawing, SearchNeverTurnsBackAlongATravelledAxis)
{
    // Above the camera, slot 16 is not ready, so slot 17 of the camera's column could only be
    // reached by going +x, up twice and back -x; the search does not turn back.
    World world;
    WorldDrawing drawing;
    ReadySlot(world, drawing, 0, 0, kSlot);
    ReadySlot(world, drawing, 0, 0, kSlot + 2, 10);
    ReadySlot(world, drawing, 1, 0, kSlot);
    ReadySlot(world, drawing, 1, 0, kSlot + 1);
    ReadySlot(world, drawing, 1, 0, kSlot + 2, 11);
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
    EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{11}));
}

TEST(WorldDrawing, MarksOfAnEarlierFrameDoNotCount)
{
    World world;
    WorldDrawing drawing;
    ReadySlot(world, drawing, 0, 0, kSlot, kNear);
    MakeMeshedSection(ReadySlot(world, drawing, 1, 0, kSlot, kWall), 1, 0, kSlot, {});
    ReadySlot(world, drawing, 2, 0, kSlot, kBeyond);
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), {48, 40, 16});  // inside the wall: sees both sides
    EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{kNear, kWall, kBeyond}));

    device.meshDraws.clear();
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
    EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{kNear, kWall}));
}

TEST(WorldDrawing, FrameCounterSkipsZeroWhenItWraps)
{
    struct Case {
        std::int32_t before;
        std::int32_t after;
    };
    const Case cases[] = {
        {-1, 1},
        {0, 1},
        {41, 42},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.frameCounter = c.before;
        ReadySlot(world, drawing, 0, 0, kSlot, kNear);
        // Far away and unreachable, with marks of a column never visited (stamp 0).
        ReadySlot(world, drawing, 5, 0, kSlot, kBeyond);
        world.blocks.columns[ColumnKey(5, 0)].visibleSections = 0xFFFFFFu;
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
        EXPECT_EQ(drawing.frameCounter, c.after) << c.before;
        EXPECT_EQ(world.blocks.columns[ColumnKey(0, 0)].visitStamp, c.after) << c.before;
        EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{kNear})) << c.before;
    }
}

TEST(WorldDrawing, FarColumnsUseTheHalfOrQuarterMesh)
{
    constexpr std::uint64_t kFull = 1;
    constexpr std::uint64_t kHalf = 2;
    constexpr std::uint64_t kQuarter = 3;
    struct Case {
        std::int32_t halfDistance;
        std::int32_t quarterDistance;
        std::int32_t cx;
        std::int32_t cz;
        bool hasHalf;
        bool hasQuarter;
        std::uint64_t drawn;
        float scale;
    };
    const Case cases[] = {
        {4, 8, 3, 0, true, true, kFull, 1.0f},
        {4, 8, 4, 0, true, true, kHalf, 2.0f},
        {4, 8, 5, 0, true, true, kHalf, 2.0f},
        {4, 8, -2, -5, true, true, kHalf, 2.0f},  // the larger of the two column distances counts
        {4, 8, 8, 0, true, true, kQuarter, 4.0f},
        {4, 8, 9, 0, true, true, kQuarter, 4.0f},
        {4, 8, 9, 0, true, false, kHalf, 2.0f},   // no quarter mesh: the half mesh
        {4, 8, 9, 0, false, true, kFull, 1.0f},   // no half mesh: the full mesh
        {0, 8, 9, 0, true, true, kFull, 1.0f},    // distance meshes off
        {4, 0, 9, 0, true, true, kHalf, 2.0f},    // quarter meshes off
    };
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = 0;
        world.meshes.halfMeshDistance = c.halfDistance;
        world.meshes.quarterMeshDistance = c.quarterDistance;
        ReadySlot(world, drawing, c.cx, c.cz, kSlot, kFull);
        SectionGpuMeshes& gpu = drawing.sectionMeshes.columns[ColumnKey(c.cx, c.cz)][kSlot];
        if (c.hasHalf) gpu.meshHalf = FakeMesh(kHalf);
        if (c.hasQuarter) gpu.meshQuarter = FakeMesh(kQuarter);
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
        const std::string label = std::to_string(c.cx) + "," + std::to_string(c.cz) + " half " +
                                  std::to_string(c.halfDistance) + " quarter " + std::to_string(c.quarterDistance);
        ASSERT_EQ(device.meshDraws.size(), 1u) << label;
        const MeshDraw& draw = device.meshDraws[0];
        EXPECT_EQ(draw.handle, c.drawn) << label;
        EXPECT_EQ(draw.scale, c.scale) << label;
        EXPECT_EQ(draw.position.x, 32.0f * static_cast<float>(c.cx)) << label;
        EXPECT_EQ(draw.position.y, c.drawn == kFull ? 32.0f : 33.0f) << label;  // distance meshes one block up
        EXPECT_EQ(draw.position.z, 32.0f * static_cast<float>(c.cz)) << label;
        EXPECT_EQ(drawing.drawnSections, 1u) << label;
    }
}

TEST(WorldDrawing, SectionsAreDrawnNearestFirst)
{
    World world;
    WorldDrawing drawing;
    drawing.occlusionCulling = 0;
    // Section centres from the camera at (16, 40, 16): 104, 8, 96.3, 51.2 and 72 blocks.
    ReadySlot(world, drawing, 0, 0, 18, 5);
    ReadySlot(world, drawing, 0, 0, 15, 1);
    ReadySlot(world, drawing, 3, 0, 15, 4);
    ReadySlot(world, drawing, 1, -1, 14, 2);
    ReadySlot(world, drawing, -2, 1, 15, 3);
    // Props only: listed, but no section mesh to draw.
    ReadySlot(world, drawing, 1, 0, 15).propInstances[0].push_back({16, 40, 16, 0.125f});
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
    std::vector<std::uint64_t> order;
    for (const MeshDraw& draw : device.meshDraws) order.push_back(draw.handle);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(drawing.drawnSections, 5u);
    EXPECT_EQ(drawing.drawList.size(), 6u);
}

TEST(WorldDrawing, SectionsOutsideTheFrustumAreLeftOut)
{
    // The slab keeps 0 <= x <= 60: columns -1 (touching x 0), 0 and 1 stay, -2 and 2 go.
    for (const std::uint8_t culling : {std::uint8_t{0}, std::uint8_t{1}}) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = culling;
        GiveSimplePropModels(drawing);
        for (std::int32_t cx = -2; cx <= 2; ++cx) ReadySlot(world, drawing, cx, 0, kSlot, static_cast<std::uint64_t>(cx + 10));
        SectionSlot& outside = world.blocks.columns[ColumnKey(2, 0)].slots[kSlot];
        outside.placedModels.push_back({70, 40, 10, blocks::kChest, 0, kNoFurnitureItem});
        outside.propInstances[3].push_back({70, 40, 10, 0.125f});
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SlabAlongX(0.0f, 60.0f), {16, 40, 16});
        EXPECT_EQ(device.DrawnHandles(), (std::set<std::uint64_t>{9, 10, 11})) << int(culling);
        EXPECT_TRUE(drawing.placedModels.empty()) << int(culling);
        EXPECT_TRUE(device.instancedDraws.empty()) << int(culling);
    }
}

TEST(WorldDrawing, SectionsWhollyBeyondTheFogAreLeftOut)
{
    // The camera at (16, 40, 16) in slot 15 (y 32..63); the fog ends 50 blocks away, and a
    // section still counts while its nearest point lies within one block more.
    struct Case {
        std::int32_t cx;
        std::int32_t cz;
        int slot;
        bool seen;
    };
    const Case cases[] = {
        {0, 0, kSlot, true},       // the camera's own section
        {2, 0, kSlot, true},       // 48 blocks along +x
        {-2, 0, kSlot, true},      // 48 blocks along -x
        {3, 0, kSlot, false},      // 80 blocks
        {0, -3, kSlot, false},     // 80 blocks along -z
        {1, 1, kSlot, true},       // 16 along x and z: 22.6 blocks
        {2, 2, kSlot, false},      // 48 along x and z: 67.9 blocks
        {0, 0, kSlot + 1, true},   // 24 blocks up
        {0, 0, kSlot + 2, false},  // 56 blocks up
        {0, 0, kSlot - 2, true},   // 40 blocks down
    };
    for (const float sight : {50.0f, std::numeric_limits<float>::infinity()}) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = 0;
        drawing.sightDistance = sight;
        std::set<std::uint64_t> expected;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            ReadySlot(world, drawing, c.cx, c.cz, c.slot, i + 1);
            if (c.seen || std::isinf(sight)) expected.insert(i + 1);
        }
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
        EXPECT_EQ(device.DrawnHandles(), expected) << sight;
        EXPECT_EQ(drawing.drawnSections, expected.size()) << sight;
    }
}

// Arranged faces of the given surface kinds, one -x face at plane 32 each: a camera at x < 32
// in the mesh's units sees them all.
SectionFaceOrder OneFacePerKind(std::initializer_list<std::uint32_t> kinds)
{
    SectionFaceOrder order;
    std::uint32_t first = 0;
    for (const std::uint32_t paths : kinds) {
        SurfaceFaces faces;
        faces.surfacePaths = paths;
        faces.firstQuad = first++;
        faces.planesBelow[kFaceOrderPlanes] = 1;  // side -x: one face below plane 33
        order.surfaces.push_back(faces);
    }
    return order;
}

TEST(WorldDrawing, SectionDrawsGoOutByKindNearestFirstWithinAKind)
{
    World world;
    WorldDrawing drawing;
    drawing.occlusionCulling = 0;
    const std::uint32_t leaves = shader_blocks::kPathLeaves;
    const std::uint32_t water = shader_blocks::kPathWater;
    ReadySlot(world, drawing, 0, 0, kSlot, 1);  // nearest
    ReadySlot(world, drawing, 2, 0, kSlot, 2);
    ReadySlot(world, drawing, 1, 0, kSlot, 3);
    drawing.sectionMeshes.columns[ColumnKey(0, 0)][kSlot].order = OneFacePerKind({0, leaves});
    drawing.sectionMeshes.columns[ColumnKey(2, 0)][kSlot].order = OneFacePerKind({0, water, leaves});
    drawing.sectionMeshes.columns[ColumnKey(1, 0)][kSlot].order = OneFacePerKind({leaves});
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 40, 16});
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    for (const MeshDraw& draw : device.meshDraws) order.emplace_back(draw.handle, draw.surfacePaths);
    const std::vector<std::pair<std::uint64_t, std::uint32_t>> byKind = {
        {1, 0}, {2, 0}, {2, water}, {1, leaves}, {3, leaves}, {2, leaves}};
    EXPECT_EQ(order, byKind);
    EXPECT_EQ(drawing.drawnSections, 3u);
}

TEST(WorldDrawing, HideableModelBlocksReachTheFarLimit)
{
    struct Case {
        std::int32_t halfDistance;
        std::int32_t viewRadius;
        BlockId id;
        std::int32_t distance;  // from the camera to the block's centre along x
        bool listed;
    };
    const Case cases[] = {
        // Far limit (6 + 1) x 32 = 224 without distance meshes.
        {0, 6, blocks::kCrate, 223, true},
        {0, 6, blocks::kCrate, 225, false},
        {0, 6, blocks::kCactus, 200, true},
        {0, 6, blocks::kDwarfPillar, 200, true},
        {0, 6, blocks::kCobaltBeam, 200, true},
        {0, 6, blocks::kChest, 79, true},
        {0, 6, blocks::kChest, 81, false},
        {0, 6, blocks::kFence, 81, false},
        // (4 + 1) x 32 x 1.42 = 227.2 with distance meshes from 4 columns.
        {4, 6, blocks::kCrate, 227, true},
        {4, 6, blocks::kCrate, 228, false},
        {4, 6, blocks::kChest, 81, false},
        // A short view still keeps 80.
        {0, 1, blocks::kCrate, 79, true},
        {0, 1, blocks::kCrate, 81, false},
    };
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = 0;
        world.meshes.halfMeshDistance = c.halfDistance;
        world.streaming.viewRadius = c.viewRadius;
        const PlacedModelRecord block{c.distance, 40, 0, c.id, 2, kNoFurnitureItem};
        ReadySlot(world, drawing, 0, 0, kSlot).placedModels.push_back(block);
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), {0.5f, 40.5f, 0.5f});
        const std::string label = std::to_string(c.id) + " at " + std::to_string(c.distance) + " half " +
                                  std::to_string(c.halfDistance);
        ASSERT_EQ(drawing.placedModels.size(), c.listed ? 1u : 0u) << label;
        if (c.listed) {
            const PlacedModelRecord& seen = drawing.placedModels[0];
            EXPECT_EQ(seen.x, block.x) << label;
            EXPECT_EQ(seen.block, block.block) << label;
            EXPECT_EQ(seen.state, block.state) << label;
        }
    }
}

// Camera distance to the centre (112, 16, 16) of section (3, slot 14, 0), as a share of
// the plant range with its margin (96 + 27.84).
Vector3 CameraAtShare(float share) { return {112.0f - share * (96.0f + 27.84f), 16.0f, 16.0f}; }

TEST(WorldDrawing, PlantsThinWithDistanceAndDensity)
{
    constexpr int kInstances = 40;
    struct Case {
        float density;
        float share;
        int drawn;  // 0 for no instanced draw at all
    };
    const Case cases[] = {
        {1.0f, 0.8f, 40},   // full density: every instance
        {0.5f, 0.8f, 5},    // 4 x 2: every 8th
        {0.5f, 0.55f, 10},  // 2 x 2
        {0.5f, 0.2f, 20},   // 1 x 2
        {0.25f, 0.2f, 10},  // 1 x 4
        {0.3f, 0.8f, 4},    // 4 x truncation of 3.83: every 12th
        {0.0f, 0.2f, 0},
        {1.0f, 1.05f, 0},   // beyond the entry limit
    };
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.occlusionCulling = 0;
        drawing.plantDensity = c.density;
        GiveSimplePropModels(drawing);
        const Vector3 camera = CameraAtShare(c.share);
        // Instances at the camera, so only the thinning decides.
        SectionSlot& slot = ReadySlot(world, drawing, 3, 0, 14);
        slot.propInstances[0].assign(kInstances, MeshInstance{camera.x, camera.y, camera.z, 0.125f});
        RecordingDevice device;
        DrawWorld(drawing, world, &device, SeeEverything(), camera);
        const std::string label = "density " + std::to_string(c.density) + " share " + std::to_string(c.share);
        if (c.drawn == 0) {
            EXPECT_TRUE(device.instancedDraws.empty()) << label;
            continue;
        }
        ASSERT_EQ(device.instancedDraws.size(), 1u) << label;
        EXPECT_EQ(device.instancedDraws[0].count, static_cast<std::uint32_t>(c.drawn)) << label;
        EXPECT_EQ(device.instancedDraws[0].handle, kPropMeshBase + 1) << label;
    }
}

TEST(WorldDrawing, PlantsWhollyOutsideTheFrustumAreLeftOut)
{
    // A plant one block wide and four high (8 x 32 voxels of 1/8 block) reaches 1.5 blocks past
    // its model as it may sway. The slab keeps 0 <= x <= 60: a plant at x 30 is in view, one at
    // 61 reaches back into it, one at 63 and one at -3 lie wholly outside.
    World world;
    WorldDrawing drawing;
    drawing.occlusionCulling = 0;
    GiveTallPlantModels(drawing);
    SectionSlot& slot = ReadySlot(world, drawing, 1, 0, kSlot);
    for (const float x : {30.0f, 61.0f, 63.0f}) slot.propInstances[0].push_back({x, 40.0f, 16.0f, 0.125f});
    ReadySlot(world, drawing, -1, 0, kSlot).propInstances[0].push_back({-3.0f, 40.0f, 16.0f, 0.125f});
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SlabAlongX(0.0f, 60.0f), {16, 40, 16});
    ASSERT_EQ(device.instancedDraws.size(), 1u);
    EXPECT_EQ(device.instancedDraws[0].count, 2u);
}

TEST(WorldDrawing, UnderwaterPlantsUseTheShorterRange)
{
    World world;
    WorldDrawing drawing;
    drawing.occlusionCulling = 0;
    drawing.plantDensity = 0.5f;
    GiveSimplePropModels(drawing);
    const Vector3 camera{16.0f, 16.0f, 16.0f};
    // Section (1, slot 14, 0) 32 blocks away: inside the sea grass entry limit of 47.84,
    // at 0.67 of it (step 2, n = 4). Every 4th instance is looked at; instance 4 lies 25
    // blocks away, beyond the 20-block sea grass range, so only 0, 8 and 12 remain.
    SectionSlot& near = ReadySlot(world, drawing, 1, 0, 14);
    near.propInstances[11].assign(16, MeshInstance{camera.x, camera.y, camera.z, 0.125f});
    near.propInstances[11][4].x += 25.0f;
    // Section (2, slot 14, 0) 64 blocks away: outside the sea grass limit, inside the grass one.
    SectionSlot& far = ReadySlot(world, drawing, 2, 0, 14);
    far.propInstances[11].assign(4, MeshInstance{camera.x, camera.y, camera.z, 0.125f});
    far.propInstances[0].assign(8, MeshInstance{camera.x, camera.y, camera.z, 0.125f});
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), camera);
    ASSERT_EQ(device.instancedDraws.size(), 2u);
    EXPECT_EQ(device.instancedDraws[0].handle, kPropMeshBase + 1);   // kind 0
    EXPECT_EQ(device.instancedDraws[0].count, 2u);                    // 64 / 123.84: step 2, n = 4 of 8
    EXPECT_EQ(device.instancedDraws[1].handle, kPropMeshBase + 12);  // kind 11
    EXPECT_EQ(device.instancedDraws[1].count, 3u);
    EXPECT_FLOAT_EQ(device.instancedDraws[1].sway, 0.7f);
}

TEST(WorldDrawing, EachPropKindIsOneBatchWithItsSway)
{
    const float sways[kPropKindCount] = {1.0f,  1.0f,  1.0f, 1.0f, 0.0f,  0.0f, 0.25f, 0.25f, 1.0f,
                                         1.0f,  0.25f, 0.7f, 0.7f, 0.85f, 0.85f, 1.0f, 1.0f,  1.0f};
    World world;
    WorldDrawing drawing;
    drawing.occlusionCulling = 0;
    GiveSimplePropModels(drawing);
    for (std::int32_t cx = 0; cx < 2; ++cx) {
        SectionSlot& slot = ReadySlot(world, drawing, cx, 0, 14);
        for (auto& list : slot.propInstances) list.push_back({16, 16, 16, 0.125f});
    }
    RecordingDevice device;
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 16, 16});
    DrawWorld(drawing, world, &device, SeeEverything(), {16, 16, 16});
    EXPECT_EQ(device.meshesCreated, kPropKindCount);  // built once
    ASSERT_EQ(device.instancedDraws.size(), 2u * kPropKindCount);
    for (int kind = 0; kind < kPropKindCount; ++kind) {
        const InstancedDraw& draw = device.instancedDraws[static_cast<std::size_t>(kind)];
        EXPECT_EQ(draw.handle, kPropMeshBase + static_cast<std::uint64_t>(kind) + 1) << kind;
        EXPECT_EQ(draw.count, 2u) << kind;
        EXPECT_FLOAT_EQ(draw.sway, sways[kind]) << kind;
    }
}

// One block's six faces at cells 15..16 of the camera's section (world y 47..48), each a
// quad on its plane with its own normal.
MeshData OneBlockFaces()
{
    MeshData faces;
    for (std::uint32_t normal = kFacePosX; normal <= kFaceNegZ; ++normal) {
        const std::uint32_t axis = normal / 2;
        const std::uint32_t plane = normal % 2 == 0 ? 16 : 15;
        const auto base = static_cast<std::uint32_t>(faces.vertices.size());
        for (const auto& [u, v] : {std::pair{15u, 15u}, {15u, 16u}, {16u, 16u}, {16u, 15u}}) {
            std::uint32_t at[3] = {u, v, u};
            at[axis] = plane;
            at[(axis + 1) % 3] = u;
            at[(axis + 2) % 3] = v;
            faces.vertices.push_back(MakeChunkVertex(at[0], at[1], at[2], normal, 3, 1, 0, 15));
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) faces.indices.push_back(base + i);
    }
    return faces;
}

// The normals of the faces a device was sent, decoded from the arranged mesh.
std::set<std::uint32_t> DrawnNormals(const RecordingDevice& device, const MeshData& faces)
{
    std::set<std::uint32_t> normals;
    for (const MeshDraw& draw : device.meshDraws) {
        for (const IndexRun& run : draw.runs) {
            for (std::uint32_t i = run.first; i < run.first + run.count; i += 6) {
                normals.insert((faces.vertices[faces.indices[i]].packed >> 18) & 7u);
            }
        }
    }
    return normals;
}

// The camera stands below the block and on its -x, -z side: it sees the -x, -y and -z faces.
// A shadow map needs the faces the sun sees, wherever the camera is; with only the camera's a
// block high above throws the thin shadow of its bottom face under a low sun.
TEST(WorldDrawing, ShadowCastersAreTheFacesTurnedTowardsTheLight)
{
    MeshData faces = OneBlockFaces();
    SectionFaceOrder order;
    ArrangeSectionFaces(faces, 1.0f, order);
    ASSERT_TRUE(order.Arranged());
    const Vector3 camera{4.0f, 36.0f, 4.0f};
    struct Case {
        const char* name;
        Vector3 towardsLight;
        std::set<std::uint32_t> normals;
    };
    const Case cases[] = {
        {"sun towards +x +z", {0.5f, 0.8f, 0.33f}, {kFacePosX, kFacePosY, kFacePosZ}},
        {"sun towards -x +z", {-0.5f, 0.8f, 0.33f}, {kFaceNegX, kFacePosY, kFacePosZ}},
        {"low sun towards +x -z", {0.9f, 0.1f, -0.42f}, {kFacePosX, kFacePosY, kFaceNegZ}},
    };
    const auto world = [&] {
        auto made = std::make_unique<World>();
        auto drawing = std::make_unique<WorldDrawing>();
        ReadySlot(*made, *drawing, 0, 0, kSlot, kNear);
        SectionGpuMeshes& gpu = drawing->sectionMeshes.columns[ColumnKey(0, 0)][static_cast<std::size_t>(kSlot)];
        gpu.mesh.indexCount = static_cast<std::uint32_t>(faces.indices.size());
        gpu.order = order;
        gpu.bounds = {{0, 0, 0}, {32, 32, 32}, 0};
        return std::make_pair(std::move(made), std::move(drawing));
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        const auto [made, drawing] = world();
        DrawShadowCasters(*drawing, *made, &device, SeeEverything(), camera, c.towardsLight);
        EXPECT_EQ(DrawnNormals(device, faces), c.normals) << c.name;
    }
    RecordingDevice seen;
    const auto [made, drawing] = world();
    DrawWorld(*drawing, *made, &seen, SeeEverything(), camera);
    EXPECT_EQ(DrawnNormals(seen, faces), (std::set<std::uint32_t>{kFaceNegX, kFaceNegY, kFaceNegZ}));
}

// What the camera cannot see may still throw a shadow on what it sees: a section behind a
// closed wall, beyond the fog or behind the opaque boxes of the depth picture is left out of
// the camera's drawing but not of the light's. Only the light's own view bounds the casters.
TEST(WorldDrawing, ShadowCastersAreEverySectionInTheLightsView)
{
    struct Case {
        const char* name;
        bool closedWall;
        float sight;
        std::uint32_t sampleGrid;
        std::set<std::uint64_t> seen;
    };
    const float anywhere = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"behind a closed wall", true, anywhere, 0, {kNear, kWall}},
        {"beyond the fog", false, 40.0f, 0, {kNear, kWall}},
        {"behind the wall's opaque boxes", false, anywhere, 64, {kNear, kWall}},
    };
    const Camera camera = CameraAlongX();
    const Matrix4 view = ComputeCameraViewProjection(camera, 1.0f);
    constexpr std::uint64_t kOutsideTheLight = 4;  // column (-3, 0): x -96..-64
    for (const Case& c : cases) {
        World world;
        WorldDrawing drawing;
        drawing.sightDistance = c.sight;
        ReadySlot(world, drawing, 0, 0, kSlot, kNear);
        SectionSlot& wall = ReadySlot(world, drawing, 1, 0, kSlot, kWall);
        if (c.closedWall) MakeMeshedSection(wall, 1, 0, kSlot, {});
        ReadySlot(world, drawing, 2, 0, kSlot, kBeyond);
        ReadySlot(world, drawing, -3, 0, kSlot, kOutsideTheLight);
        for (const std::int32_t cx : {0, 1, 2}) {
            drawing.sectionMeshes.columns[ColumnKey(cx, 0)][static_cast<std::size_t>(kSlot)].bounds = {{0, 0, 0}, {32, 32, 32}, 0};
        }
        drawing.sectionMeshes.columns[ColumnKey(1, 0)][static_cast<std::size_t>(kSlot)].occluders = {{{0, 0, 0}, {32, 32, 32}, 0}};
        RecordingDevice seen;
        seen.sampleGrid = c.sampleGrid;
        DrawWorld(drawing, world, &seen, view, camera.position);
        EXPECT_EQ(seen.DrawnHandles(), c.seen) << c.name;
        RecordingDevice light;
        light.sampleGrid = c.sampleGrid;
        DrawShadowCasters(drawing, world, &light, SlabAlongX(-40.0f, 200.0f), camera.position, {0.5f, 0.8f, 0.33f});
        EXPECT_EQ(light.DrawnHandles(), (std::set<std::uint64_t>{kNear, kWall, kBeyond})) << c.name;
    }
}

TEST(WorldDrawing, NothingHappensWithoutADevice)
{
    World world;
    WorldDrawing drawing;
    ReadySlot(world, drawing, 0, 0, kSlot, kNear);
    DrawWorld(drawing, world, nullptr, SeeEverything(), {16, 40, 16});
    EXPECT_EQ(drawing.frameCounter, 0);
    EXPECT_TRUE(drawing.drawList.empty());
    EXPECT_EQ(drawing.propMeshesBuilt, 0);
}

}  // namespace
