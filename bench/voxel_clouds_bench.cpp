#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "scene/voxel_clouds.h"
#include "render/inert_render_device.h"
#include "worldgen/noise.h"
#include "worldgen/world_generator.h"

// One cloud update at the field origin on an empty layer: the six nearest cells built from
// the generator's fractal noise (seed 7331), meshed and handed to a device that keeps
// nothing but handles. The frame allows it 2 ms.

namespace {

// Keeps nothing; counts the meshes it is handed.
class CountingDevice : public InertRenderDevice {
public:
    std::uint64_t created = 0;
    GpuMesh CreateMesh(const MeshData& data) override
    {
        ++created;
        GpuMesh mesh;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
};

void BM_UpdateCloudsBuildsSixCells(benchmark::State& state)
{
    // A generator of the cloud seed carries the permutation seeded from it.
    auto generator = std::make_unique<WorldGenerator>(kCloudNoiseSeed);
    const WorldGenerator& noiseSource = *generator;
    CloudNoise noise = [&noiseSource](float x, float z) {
        return FractalNoise2D(noiseSource, x, z, kCloudNoiseOctaves, kCloudNoiseLacunarity, kCloudNoiseGain);
    };
    CountingDevice device;
    CloudLayer layer;
    InitCloudLayer(layer, noise);
    const Vector3 camera{0.0f, 90.0f, 0.0f};
    for (auto _ : state) {
        UpdateClouds(layer, &device, camera);
        state.PauseTiming();
        if (layer.cells.size() != 6) state.SkipWithError("expected six cells");
        ReleaseCloudMeshes(layer, &device);
        state.ResumeTiming();
    }
    state.counters["cellsWithMesh"] = static_cast<double>(device.created) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UpdateCloudsBuildsSixCells)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame with all sixteen cells built: only the drawing and the range bookkeeping.
void BM_UpdateCloudsSteadyFrame(benchmark::State& state)
{
    CloudLayer layer;
    InitCloudLayer(layer, [](float, float) { return 1.0f; });
    CountingDevice device;
    for (int frame = 0; frame < 3; ++frame) UpdateClouds(layer, &device, Vector3{});
    for (auto _ : state) {
        UpdateClouds(layer, &device, Vector3{});
    }
    ReleaseCloudMeshes(layer, &device);
}
BENCHMARK(BM_UpdateCloudsSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
