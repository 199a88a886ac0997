/*
 * Turns a noise field into blocky cloud meshes, one per cell, and keeps those around the camera in
 * the layer's map. Cells live in field coordinates that stay put: drift is taken off the camera
 * position for the lookup and added back for the draw, so a mesh stays valid while the sky moves.
 * An update marks, builds, draws and then erases, and the erasing relies on the marks set while
 * drawing. The noise has to be set before the first update, since cells built without it stay
 * empty while they remain in the map.
 */
#include "scene/voxel_clouds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "render/shader_block_ids.h"
#include "scene/voxel_mesher.h"
#include "world/chunk_section.h"

namespace {

// Every cloud face is of one colour, so a cell's draw needs only that colour's treatments.
constexpr std::uint32_t CloudSurfacePaths()
{
    std::uint32_t paths = 0;
    for (std::uint32_t normal = 0; normal < 6; ++normal) {
        // One draw covers faces of all six directions, so their paths are joined into one mask.
        paths |= shader_blocks::SurfacePathsOfChunkFace(kCloudCellValue, normal, kCloudVoxelBlocks);
    }
    return paths;
}
constexpr std::uint32_t kCloudSurfacePaths = CloudSurfacePaths();

struct CloudCandidate {
    float distanceSquared = 0.0f;
    std::uint64_t key = 0;
    std::int32_t cx = 0;
    std::int32_t cz = 0;
};

// The cell holding a field coordinate on one axis.
std::int32_t CellFloor(float blocks)
{
    // A plain cast rounds towards zero and would put -10 in cell 0; floor gives -1.
    return static_cast<std::int32_t>(std::floor(blocks / kCloudCellBlocks));
}

}  // namespace

// Layer k (0..3) is present from the threshold plus k ninths on. As a table of float
// thresholds, a noise value written as 0.18 + k/9 reaches layer k even where the floor of
// (n - 0.18) * 9 would round it down to the layer below.
constexpr std::array<float, kCloudMaxLayers> kCloudLayerThresholds = {
    kCloudThreshold, kCloudThreshold + 1.0f / 9.0f, kCloudThreshold + 2.0f / 9.0f, kCloudThreshold + 3.0f / 9.0f};

int CloudColumnLayers(float n)
{
    // The thresholds ascend, so the count is also the height: 0.30 passes 0.18 and 0.291 but not
    // 0.402, giving 2.
    int layers = 0;
    for (const float threshold : kCloudLayerThresholds) {
        if (n >= threshold) ++layers;
    }
    return layers;
}

void InitCloudLayer(CloudLayer& layer, CloudNoise noise)
{
    layer.noise = std::move(noise);
    layer.drift = 0.0f;
    // Only the entries go here, with no device to destroy meshes on; a layer already in use needs
    // ReleaseCloudMeshes first.
    layer.cells.clear();
    layer.viewRadius = kCloudViewRadiusBlocks;
}

void AdvanceCloudDrift(CloudLayer& layer, float dtSeconds)
{
    layer.drift += dtSeconds * kCloudDriftBlocksPerSecond;
}

GpuMesh BuildCloudCell(const CloudLayer& layer, IRenderDevice& device, std::int32_t cx, std::int32_t cz)
{
    auto grid = std::make_unique<ChunkSection>();
    // The mesher takes a missing section below for stone, which would hide the undersides at y =
    // 0; an empty grid keeps them.
    const auto below = std::make_unique<ChunkSection>();
    if (layer.noise) {
        for (int k = 0; k < kCloudCellVoxels; ++k) {
            for (int i = 0; i < kCloudCellVoxels; ++i) {
                // Voxel numbers run on across cells (cell 1 starts at 32), so the noise has no
                // seam; 64 bits keep the product from overflowing.
                const auto x = static_cast<float>(static_cast<std::int64_t>(cx) * kCloudCellVoxels + i);
                const auto z = static_cast<float>(static_cast<std::int64_t>(cz) * kCloudCellVoxels + k);
                const int layers = CloudColumnLayers(layer.noise(x * kCloudNoiseScale, z * kCloudNoiseScale));
                for (int y = 0; y < layers; ++y) grid->Set(i, y, k, kCloudCellValue);
            }
        }
    }
    MeshInput input;
    input.section = grid.get();
    input.below = below.get();
    input.modelMode = true;
    const MeshData data = BuildVoxelMesh(input);
    if (data.indices.empty()) return GpuMesh{};
    return device.CreateMesh(data);
}

void UpdateClouds(CloudLayer& layer, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr) return;
    const float radius = layer.viewRadius;
    const float px = camera.x - layer.drift;
    const float pz = camera.z;
    const std::int32_t x0 = CellFloor(px - radius);
    const std::int32_t x1 = CellFloor(px + radius);
    const std::int32_t z0 = CellFloor(pz - radius);
    const std::int32_t z1 = CellFloor(pz + radius);

    for (auto& [key, cell] : layer.cells) cell.seen = false;

    // A cell's centre is at most about 91 blocks from its corners, so one extra cell width admits
    // every cell touching the view circle and drops only far corners of the square.
    const float buildDistance = radius + kCloudCellBlocks;
    const float buildDistanceSquared = buildDistance * buildDistance;
    std::vector<CloudCandidate> candidates;
    for (std::int32_t cz = z0; cz <= z1; ++cz) {
        for (std::int32_t cx = x0; cx <= x1; ++cx) {
            const float dx = (static_cast<float>(cx) + 0.5f) * kCloudCellBlocks - px;
            const float dz = (static_cast<float>(cz) + 0.5f) * kCloudCellBlocks - pz;
            const float d2 = dx * dx + dz * dz;
            if (d2 > buildDistanceSquared) continue;
            const std::uint64_t key = CloudCellKey(cx, cz);
            const auto found = layer.cells.find(key);
            if (found != layer.cells.end() && found->second.built) continue;
            candidates.push_back({d2, key, cx, cz});
        }
    }
    // Equal distances fall back to the unique key, so the order does not depend on the scan or the
    // sort.
    std::sort(candidates.begin(), candidates.end(), [](const CloudCandidate& a, const CloudCandidate& b) {
        return a.distanceSquared != b.distanceSquared ? a.distanceSquared < b.distanceSquared : a.key < b.key;
    });
    // Nothing is queued: 20 missing cells take four updates, each searching afresh.
    const std::size_t builds = std::min<std::size_t>(candidates.size(), kCloudBuildsPerFrame);
    for (std::size_t n = 0; n < builds; ++n) {
        CloudCell& cell = layer.cells[candidates[n].key];
        cell.mesh = BuildCloudCell(layer, *device, candidates[n].cx, candidates[n].cz);
        cell.built = true;
    }

    for (std::int32_t cz = z0; cz <= z1; ++cz) {
        for (std::int32_t cx = x0; cx <= x1; ++cx) {
            const auto found = layer.cells.find(CloudCellKey(cx, cz));
            if (found == layer.cells.end() || !found->second.built) continue;
            CloudCell& cell = found->second;
            // Marked before the empty check; otherwise cells of clear sky would be erased below
            // and meshed again.
            cell.seen = true;
            if (cell.mesh.indexCount == 0) continue;
            const Vector3 position{static_cast<float>(cx) * kCloudCellBlocks + layer.drift, kCloudBaseHeight,
                                   static_cast<float>(cz) * kCloudCellBlocks};
            const IndexRun whole{0, cell.mesh.indexCount};
            device->DrawChunkMeshRuns(cell.mesh, position, kCloudVoxelBlocks, &whole, 1, kCloudSurfacePaths);
        }
    }

    for (auto it = layer.cells.begin(); it != layer.cells.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        device->DestroyMesh(it->second.mesh);
        it = layer.cells.erase(it);
    }
}

void ReleaseCloudMeshes(CloudLayer& layer, IRenderDevice* device)
{
    if (device != nullptr) {
        for (auto& [key, cell] : layer.cells) device->DestroyMesh(cell.mesh);
    }
    // Noise and drift stay, so rebuilt clouds return in the same place.
    layer.cells.clear();
}
