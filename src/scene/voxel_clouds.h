#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/hash.h"
#include "core/vector_math.h"
#include "render/render_device.h"

// The blocky cloud layer over the world: a field of 128x128-block cells, each a flat slab
// of voxels 4 blocks wide built from noise, drifting along +x. Cells are built nearest
// first, a few per frame, around the camera and released when they leave its range.
// Main thread only.

// The noise the clouds read, bound by the owner: fractal simplex noise over a permutation
// seeded with kCloudNoiseSeed, with kCloudNoiseOctaves octaves, lacunarity and gain below,
// at the coordinates given. The generator's noise lives in a layer above this one, so it
// arrives as a function object; an empty one leaves the sky clear.
using CloudNoise = std::function<float(float x, float z)>;

inline constexpr std::int32_t kCloudNoiseSeed = 7331;  // every world has the same clouds
inline constexpr int kCloudNoiseOctaves = 3;
inline constexpr float kCloudNoiseLacunarity = 2.0f;
inline constexpr float kCloudNoiseGain = 0.5f;
inline constexpr float kCloudNoiseScale = 0.045f;  // per voxel

inline constexpr float kCloudCellBlocks = 128.0f;
inline constexpr int kCloudCellVoxels = 32;
inline constexpr float kCloudVoxelBlocks = 4.0f;  // the draw scale
inline constexpr float kCloudBaseHeight = 172.0f;
inline constexpr int kCloudMaxLayers = 4;
inline constexpr float kCloudThreshold = 0.18f;
inline constexpr std::uint8_t kCloudCellValue = 18;  // the world palette's cloud colour
inline constexpr float kCloudDriftBlocksPerSecond = 1.6f;
inline constexpr float kCloudViewRadiusBlocks = 230.0f;
inline constexpr int kCloudBuildsPerFrame = 6;

struct CloudCell {
    GpuMesh mesh;
    bool built = false;
    bool seen = false;  // scratch of one update
};

struct CloudLayer {
    CloudNoise noise;
    float drift = 0.0f;  // blocks along +x
    // Keyed by CloudCellKey.
    std::unordered_map<std::uint64_t, CloudCell, Fnv1aKeyHash> cells;
    float viewRadius = kCloudViewRadiusBlocks;
};

// Cell x in the high 32 bits, cell z in the low 32 bits, each as its 32-bit pattern.
constexpr std::uint64_t CloudCellKey(std::int32_t cx, std::int32_t cz)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(cz));
}

// Voxels stacked in a column of noise value n: none below the threshold, then one more
// per ninth above it, at most four.
int CloudColumnLayers(float n);

// Drift 0, no cells, the view radius of 230 blocks.
void InitCloudLayer(CloudLayer& layer, CloudNoise noise);

void AdvanceCloudDrift(CloudLayer& layer, float dtSeconds);

// Builds up to six missing cells nearest first, draws the built cells of the range and
// releases the cells that left it. A null device changes nothing.
void UpdateClouds(CloudLayer& layer, IRenderDevice* device, const Vector3& camera);

// The device mesh of one cell; empty when no column reaches the threshold.
GpuMesh BuildCloudCell(const CloudLayer& layer, IRenderDevice& device, std::int32_t cx, std::int32_t cz);

// Destroys every cell's mesh (when a device is given) and empties the map; the next update
// rebuilds on whatever device it is given.
void ReleaseCloudMeshes(CloudLayer& layer, IRenderDevice* device);
