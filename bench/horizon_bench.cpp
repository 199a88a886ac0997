#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "render/inert_render_device.h"
#include "scene/generator_terrain.h"
#include "scene/horizon_builder.h"
#include "scene/horizon_tiles.h"

// The distant terrain of a generated world (seed 20240611, spawn at the origin), with the
// session's radii for a view radius of 8 columns and a 4 km horizon: one tile at each level
// of detail, one worker filling the whole horizon around the spawn, and the main thread's
// part of a frame (scheduling and drawing) with every wanted tile drawn. The frame allows
// the main thread 0.5 ms for it.

namespace {

constexpr HorizonGeneration kGeneration{0, 20240611u, 0, 0, 1500.0f};
constexpr float kLoadedRadius = (8.0f - 0.5f) * 32.0f;
constexpr float kHorizonRadius = kLoadedRadius + 4000.0f;
constexpr float kHoleRadius = kLoadedRadius - 24.0f;
const Vector3 kPlayer{16.0f, 90.0f, 16.0f};

// Hands out a handle with the index count for every mesh and counts the draws.
class CountingDevice : public InertRenderDevice {
public:
    std::uint64_t draws = 0;
    GpuMesh CreateMesh(const MeshData& data) override
    {
        GpuMesh mesh;
        mesh.vertexBuffer = ++next_;
        mesh.indexBuffer = mesh.vertexBuffer;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
    void DrawChunkMesh(const GpuMesh&, const Vector3&, float) override { ++draws; }

private:
    std::uint64_t next_ = 0;
};

// The horizon pass's camera: eye above the player looking level along +z, the near plane
// from the hole and the far plane beyond the horizon, as the session sets it.
Matrix4 HorizonViewProjection()
{
    Camera camera;
    camera.position = kPlayer;
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    camera.zNear = kHoleRadius / 2.0f;
    camera.zFar = kHorizonRadius + 600.0f;
    return ComputeCameraViewProjection(camera, 16.0f / 9.0f);
}

std::vector<HorizonTileRequest> WantedTiles()
{
    const float holeX = (0.0f + 0.5f) * 32.0f;
    const float holeZ = (0.0f + 0.5f) * 32.0f;
    return SelectHorizonTiles(kPlayer.x, kPlayer.z, holeX, holeZ, kHoleRadius, kHorizonRadius);
}

// Every wanted tile of the horizon around the player, built once for the frame benchmarks.
const std::vector<HorizonTile>& BuiltHorizon()
{
    static const std::vector<HorizonTile> tiles = [] {
        std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(kGeneration);
        std::vector<HorizonTile> built;
        for (const HorizonTileRequest& request : WantedTiles()) built.push_back(BuildHorizonTile(*terrain, request));
        return built;
    }();
    return tiles;
}

// One tile of a level at a time, walking east from the spawn so no two iterations build the
// same tile; no hole.
void BM_BuildHorizonTile(benchmark::State& state)
{
    const auto lod = static_cast<std::int32_t>(state.range(0));
    std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(kGeneration);
    std::int32_t tileX = 1;
    std::uint64_t indices = 0;
    for (auto _ : state) {
        const HorizonTile tile = BuildHorizonTile(*terrain, HorizonTileRequest{lod, tileX, 1});
        for (const MeshData& mesh : tile.meshes) indices += mesh.indices.size();
        benchmark::DoNotOptimize(tile.topY);
        tileX = tileX % 16 + 1;
    }
    state.counters["indicesPerTile"] =
        static_cast<double>(indices) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildHorizonTile)->DenseRange(0, kHorizonLevelCount - 1)->Unit(benchmark::kMillisecond);

// One worker's whole job after a start: every tile between the hole and 4 km, built one
// after the other on a terrain of its own, nearest first as the queue hands them out.
void BM_FillHorizonOneWorker(benchmark::State& state)
{
    std::vector<HorizonTileRequest> wanted = WantedTiles();
    std::sort(wanted.begin(), wanted.end(), [](const HorizonTileRequest& a, const HorizonTileRequest& b) {
        return RequestDistance(kPlayer, a) < RequestDistance(kPlayer, b);
    });
    for (auto _ : state) {
        std::unique_ptr<HorizonTerrain> terrain = MakeGeneratorHorizonTerrain(kGeneration);
        for (const HorizonTileRequest& request : wanted) {
            HorizonTile tile = BuildHorizonTile(*terrain, request);
            benchmark::DoNotOptimize(tile.topY);
        }
    }
    std::int32_t perLevel[kHorizonLevelCount] = {};
    for (const HorizonTileRequest& request : wanted) ++perLevel[request.lod];
    state.counters["tiles"] = static_cast<double>(wanted.size());
    for (int lod = 0; lod < kHorizonLevelCount; ++lod) {
        state.counters["lod" + std::to_string(lod)] = perLevel[lod];
    }
}
BENCHMARK(BM_FillHorizonOneWorker)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A builder whose worker runs but is never given a terrain, so nothing is built behind the
// frame's back; its drawn tiles are the whole built horizon, accepted as a frame would.
void FillBuilder(HorizonBuilder& builder, CountingDevice& device)
{
    builder.makeTerrain = [](const HorizonGeneration&) { return std::unique_ptr<HorizonTerrain>(); };
    StartHorizonBuilder(builder, kGeneration);
    ScheduleHorizonTiles(builder, kPlayer, kLoadedRadius, kHorizonRadius, &device);
    std::vector<HorizonTile> results = BuiltHorizon();
    for (HorizonTile& tile : results) tile.epoch = builder.epoch;
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, &device);
}

// A steady frame: every wanted tile drawn, nothing pending.
void BM_ScheduleAndDrawHorizonSteadyFrame(benchmark::State& state)
{
    CountingDevice device;
    HorizonBuilder builder;
    FillBuilder(builder, device);
    const Matrix4 viewProjection = HorizonViewProjection();
    for (auto _ : state) {
        ScheduleHorizonTiles(builder, kPlayer, kLoadedRadius, kHorizonRadius, &device);
        DrawHorizonTiles(builder, &device, viewProjection, kPlayer);
    }
    if (!builder.pending.empty()) state.SkipWithError("tiles still pending in a steady frame");
    state.counters["drawnTiles"] = static_cast<double>(builder.drawn.size());
    state.counters["drawsPerFrame"] =
        static_cast<double>(device.draws) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    StopHorizonBuilder(builder);
    ReleaseHorizonTiles(builder, &device);
}
BENCHMARK(BM_ScheduleAndDrawHorizonSteadyFrame)->Unit(benchmark::kMicrosecond);

// The frame the player crosses into the next block column: the tiles over the hole get new
// keys and go pending (the old ones stay drawn), and the worker's queue is rebuilt. The
// player steps back and forth, so every frame is such a crossing.
void BM_ScheduleAndDrawHorizonCrossingFrame(benchmark::State& state)
{
    CountingDevice device;
    HorizonBuilder builder;
    FillBuilder(builder, device);
    const Matrix4 viewProjection = HorizonViewProjection();
    const Vector3 nextColumn = kPlayer + Vector3(32.0f, 0.0f, 0.0f);
    bool across = false;
    std::uint64_t pending = 0;
    for (auto _ : state) {
        across = !across;
        const Vector3& player = across ? nextColumn : kPlayer;
        ScheduleHorizonTiles(builder, player, kLoadedRadius, kHorizonRadius, &device);
        DrawHorizonTiles(builder, &device, viewProjection, player);
        pending += builder.pending.size();
    }
    state.counters["pendingPerFrame"] =
        static_cast<double>(pending) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    StopHorizonBuilder(builder);
    ReleaseHorizonTiles(builder, &device);
}
BENCHMARK(BM_ScheduleAndDrawHorizonCrossingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
