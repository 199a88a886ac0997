/*
 * Checks the cloud layer, which turns a noise function into voxel columns, meshes them in cells of
 * 32 by 32 columns and keeps the cells near the camera. UpdateClouds releases cells that fell out
 * of range, builds up to six missing ones and draws those with a mesh, so a full set of 16 takes
 * three updates. The layer holds meshes that belong to the device that made them, so
 * ReleaseCloudMeshes must run with that device before another takes over. Drift moves the whole
 * field along x, which shifts the cells the camera needs.
 */
#include "scene/voxel_clouds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "support/mesh_tracking_device.h"

namespace {

// Tracks meshes like its base and also keeps every draw and the last uploaded mesh data.
class CloudRecordingDevice : public MeshTrackingDevice {
public:
    struct Draw {
        std::uint64_t mesh = 0;
        Vector3 position;
        float scale = 0.0f;
    };
    std::vector<Draw> draws;
    MeshData lastUpload;

    GpuMesh CreateMesh(const MeshData& data) override
    {
        // The data is copied before the base sees it, so a test can inspect the vertices after the
        // builder's own data is gone.
        lastUpload = data;
        return MeshTrackingDevice::CreateMesh(data);
    }
    void DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float scale) override
    {
        draws.push_back({mesh.vertexBuffer, position, scale});
    }
};

using Cell = std::pair<int, int>;

// Cells whose draw this frame shows them, taken back from the draw positions.
std::set<Cell> DrawnCells(const CloudRecordingDevice& device, float drift)
{
    std::set<Cell> cells;
    for (const auto& draw : device.draws) {
        // Undoes the placing of a cell: 32 voxels of 4 blocks make 128 blocks a cell, with the
        // drift added on x alone. Rounding to the nearest whole number hides small float errors,
        // where cutting off the fraction could land in the next cell.
        cells.insert({static_cast<int>(std::lround((draw.position.x - drift) / 128.0f)),
                      static_cast<int>(std::lround(draw.position.z / 128.0f))});
    }
    return cells;
}

// A sky overcast everywhere: every column four voxels high, so every cell has a mesh.
CloudLayer OvercastLayer()
{
    CloudLayer layer;
    InitCloudLayer(layer, [](float, float) { return 1.0f; });
    return layer;
}

TEST(VoxelClouds, ColumnHeightFollowsTheNoiseInNinthsAboveTheThreshold)
{
    struct Case {
        float n;
        int layers;
    };
    // The finite cases above the threshold follow 1 + floor((n - 0.18) * 9), held to at most 4.
    // For instance 1.5 ninths above gives 1 + 1 = 2. Infinity and NaN are listed because turning
    // them into an integer without a check is undefined in C++.
    const Case cases[] = {
        {-1.0f, 0},
        {0.17f, 0},
        {std::nextafter(0.18f, 0.0f), 0},
        {0.18f, 1},
        {0.18f + 0.5f / 9.0f, 1},
        {0.18f + 1.5f / 9.0f, 2},
        {0.18f + 2.5f / 9.0f, 3},
        {0.18f + 3.0f / 9.0f, 4},
        {1.0f, 4},
        {std::numeric_limits<float>::infinity(), 4},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloudColumnLayers(c.n), c.layers) << "n = " << c.n;
    }
}

TEST(VoxelClouds, CellKeysKeepNegativeCoordinatesApart)
{
    EXPECT_EQ(CloudCellKey(0, 1), 0x0000000000000001ull);
    EXPECT_EQ(CloudCellKey(1, 0), 0x0000000100000000ull);
    // The x lies in the upper 32 bits and the z in the lower 32, each as its unsigned bit pattern:
    // -1 gives FFFFFFFF and -2 gives FFFFFFFE.
    EXPECT_EQ(CloudCellKey(-1, -2), 0xFFFFFFFFFFFFFFFEull);
    // A negative z must not spill into the x half of the key.
    EXPECT_EQ(CloudCellKey(1, -1), 0x00000001FFFFFFFFull);
    // If z were widened with its sign, its upper bits would cover x with ones and both keys would
    // be the same.
    EXPECT_NE(CloudCellKey(1, -1), CloudCellKey(-1, -1));
}

TEST(VoxelClouds, CellMeshesOnlyTheColumnsAboveTheThresholdInTheCloudColour)
{
    // One column, at voxel (3, 5) of cell (2, -1), reaches three voxels; the rest is clear.
    CloudLayer layer;
    InitCloudLayer(layer, [](float x, float z) {
        // Dividing by the noise scale brings back whole voxel coordinates. The wanted column is at
        // x 2 * 32 + 3 = 67 and z -32 + 5 = -27.
        const bool hit = std::lround(x / kCloudNoiseScale) == 2 * 32 + 3 &&
                         std::lround(z / kCloudNoiseScale) == -1 * 32 + 5;
        // A noise of 0.5 lies 2.88 ninths above the threshold, which gives the three voxels of
        // height.
        return hit ? 0.5f : 0.0f;
    });
    CloudRecordingDevice device;
    const GpuMesh mesh = BuildCloudCell(layer, device, 2, -1);
    ASSERT_NE(mesh.vertexBuffer, 0u);
    EXPECT_EQ(mesh.indexCount, 36u);  // one box, six merged faces
    ASSERT_FALSE(device.lastUpload.vertices.empty());
    for (const ChunkVertex& v : device.lastUpload.vertices) {
        // Unpacks the corner position, six bits for each axis. These are corners and not voxels,
        // so voxel 3 spans 3 to 4 on x, and three voxels of height reach y 3.
        const std::uint32_t x = v.packed & 63u, y = (v.packed >> 6) & 63u, z = (v.packed >> 12) & 63u;
        EXPECT_TRUE(x == 3 || x == 4) << x;
        EXPECT_TRUE(y <= 3) << y;
        EXPECT_TRUE(z == 5 || z == 6) << z;
        EXPECT_EQ((v.packed >> 23) & 255u, kCloudCellValue);
    }

    CloudLayer clear;
    InitCloudLayer(clear, [](float, float) { return 0.0f; });
    EXPECT_EQ(BuildCloudCell(clear, device, 0, 0).indexCount, 0u);
    // The count is still 1 from the first cell: a cell without clouds doesn't create a mesh at
    // all.
    EXPECT_EQ(device.created, 1u);
}

TEST(VoxelClouds, AtTheOriginSixteenCellsAreBuiltNearestFirstOverThreeFrames)
{
    CloudLayer layer = OvercastLayer();
    CloudRecordingDevice device;
    const Vector3 camera{0.0f, 80.0f, 0.0f};

    // Six cells a frame give 6, 12 and then the last four. The fourth frame shows that nothing
    // more is built once the set is complete.
    const std::uint64_t expectedCreated[] = {6, 12, 16, 16};
    const std::size_t expectedDrawn[] = {6, 12, 16, 16};
    std::set<Cell> previous;
    for (int frame = 0; frame < 4; ++frame) {
        device.draws.clear();
        UpdateClouds(layer, &device, camera);
        EXPECT_EQ(device.created, expectedCreated[frame]) << "frame " << frame;
        ASSERT_EQ(device.draws.size(), expectedDrawn[frame]) << "frame " << frame;
        const std::set<Cell> drawn = DrawnCells(device, 0.0f);
        // Cells drawn in one frame must still be drawn in the next. The comparison needs sorted
        // ranges, which the sets provide.
        EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), previous.begin(), previous.end()));
        for (const auto& draw : device.draws) {
            EXPECT_EQ(draw.position.y, 172.0f);
            EXPECT_EQ(draw.scale, 4.0f);
        }
        if (frame == 0) {
            // The four cells round the camera, then the two nearest of the next ring by key.
            const std::set<Cell> first = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {0, 1}, {0, -2}};
            EXPECT_EQ(drawn, first);
        }
        if (frame == 2) {
            for (const Cell& c : drawn) {
                EXPECT_TRUE(c.first >= -2 && c.first <= 1 && c.second >= -2 && c.second <= 1);
            }
        }
        previous = drawn;
    }
    EXPECT_EQ(layer.cells.size(), 16u);
    EXPECT_EQ(device.destroyed, 0u);
}

TEST(VoxelClouds, DriftingOneCellReleasesTheHighColumnAndBuildsTheLowOne)
{
    CloudLayer layer = OvercastLayer();
    CloudRecordingDevice device;
    const Vector3 camera{0.0f, 80.0f, 0.0f};
    for (int frame = 0; frame < 3; ++frame) UpdateClouds(layer, &device, camera);
    ASSERT_EQ(layer.cells.size(), 16u);

    // 80 seconds at 1.6 blocks make 128, one whole cell. The field has moved towards positive x
    // under a still camera, so the wanted cells go from -2..1 to -3..0.
    AdvanceCloudDrift(layer, 80.0f);  // 1.6 blocks a second
    ASSERT_FLOAT_EQ(layer.drift, 128.0f);
    device.draws.clear();
    UpdateClouds(layer, &device, camera);

    EXPECT_EQ(device.destroyed, 4u);
    for (int cz = -2; cz <= 1; ++cz) {
        EXPECT_EQ(layer.cells.count(CloudCellKey(1, cz)), 0u) << cz;
        EXPECT_EQ(layer.cells.count(CloudCellKey(-3, cz)), 1u) << cz;
    }
    // 16 cells plus the four of the new column. Four is below the limit of six a frame, so a
    // single update completes the set.
    EXPECT_EQ(device.created, 20u);
    EXPECT_EQ(device.liveMeshes.size(), 16u);
    // The kept cells are drawn where the field has carried them.
    const std::set<Cell> drawn = DrawnCells(device, layer.drift);
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_EQ(drawn.count({0, 0}), 1u);
    EXPECT_EQ(drawn.count({1, 0}), 0u);
}

TEST(VoxelClouds, NullDeviceChangesNothing)
{
    CloudLayer layer = OvercastLayer();
    CloudRecordingDevice device;
    UpdateClouds(layer, &device, Vector3{0.0f, 80.0f, 0.0f});
    ASSERT_EQ(layer.cells.size(), 6u);

    // The camera is now far from all six cells. Without a device their meshes can't be destroyed,
    // so the entries must stay or the handles would be lost.
    UpdateClouds(layer, nullptr, Vector3{10000.0f, 80.0f, 10000.0f});
    EXPECT_EQ(layer.cells.size(), 6u);
    EXPECT_EQ(device.liveMeshes.size(), 6u);

    CloudLayer fresh = OvercastLayer();
    UpdateClouds(fresh, nullptr, Vector3{});
    EXPECT_TRUE(fresh.cells.empty());
}

TEST(VoxelClouds, ReleaseDestroysEveryMeshAndTheNextUpdateRebuildsTheNearestSix)
{
    CloudLayer layer = OvercastLayer();
    CloudRecordingDevice device;
    for (int frame = 0; frame < 3; ++frame) UpdateClouds(layer, &device, Vector3{});
    ReleaseCloudMeshes(layer, &device);
    EXPECT_TRUE(layer.cells.empty());
    EXPECT_TRUE(device.liveMeshes.empty());
    EXPECT_EQ(device.destroyed, 16u);

    // A new device after a renderer switch.
    CloudRecordingDevice next;
    // The layer keeps its noise function through the release, so it can be used again without
    // another InitCloudLayer, and the limit of six cells a frame applies afresh.
    UpdateClouds(layer, &next, Vector3{});
    EXPECT_EQ(next.created, 6u);
    EXPECT_EQ(layer.cells.size(), 6u);
}

TEST(VoxelClouds, EmptyCellsAreKeptButNeverDrawnNorRebuilt)
{
    int noiseCalls = 0;
    CloudLayer layer;
    InitCloudLayer(layer, [&noiseCalls](float, float) {
        ++noiseCalls;
        return 0.0f;
    });
    CloudRecordingDevice device;
    for (int frame = 0; frame < 3; ++frame) UpdateClouds(layer, &device, Vector3{});
    EXPECT_EQ(layer.cells.size(), 16u);
    // One noise call for each column of each cell. The empty cells must stay in the map, as they
    // would otherwise be sampled again on every update.
    EXPECT_EQ(noiseCalls, 16 * 32 * 32);
    device.draws.clear();
    UpdateClouds(layer, &device, Vector3{});
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(noiseCalls, 16 * 32 * 32);
}

}  // namespace
