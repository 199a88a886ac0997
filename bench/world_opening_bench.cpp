#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "colossal/generation_inputs.h"
#include "shipped_generation.h"
#include "net/lan_session.h"
#include "render/null_render_device.h"
#include "scene/chunk_meshing.h"
#include "session/frame/opening/loading_wait.h"
#include "session/frame/opening/player_placement.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"

// A new world of the shipped mods/ content set up as the session does: the player placed at
// radius 6 through the loading wait on the null device. Reports the whole set-up and the
// longest gap between two loading frames of the column wait, which the 12 ms streaming bursts
// bound, apart from the one spawn search that runs under its own "Buscando tierra firme" frame.

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kOpeningRadius = 6;
constexpr char kSpawnSearchTitle[] = "Buscando tierra firme";

void BM_NewWorldSetUpAtRadiusSix(benchmark::State& state)
{
    double longestGapMs = 0.0;
    double spawnSearchMs = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        WorldBindings bindings{nullptr, MakeChunkSectionMesher(), nullptr, kWorkersForMachine};
        BindWorldGeneration(ShippedGeneration(), bindings);
        World world(kSeed, 0, std::move(bindings));
        WorldDrawing drawing;
        world.SetFurnitureNameLookup([](std::string_view) -> std::uint16_t { return 1; });
        world.SetViewRadius(kOpeningRadius);
        NullRenderDevice device;
        LanSession lan;
        std::int64_t lastPump = 0;
        Clock::time_point lastFrame = Clock::now();
        LoadingWaitContext context{world, drawing, &device, lan, lastPump, {}};
        std::string previousTitle;
        context.drawFrame = [&](float, const std::string& title, const std::string&) {
            const Clock::time_point now = Clock::now();
            const double gapMs = std::chrono::duration<double, std::milli>(now - lastFrame).count();
            double& longest = previousTitle == kSpawnSearchTitle ? spawnSearchMs : longestGapMs;
            longest = std::max(longest, gapMs);
            previousTitle = title;
            lastFrame = now;
            frames += 1.0;
            return true;
        };
        const Placement placement = PlacePlayer(context, std::nullopt);
        benchmark::DoNotOptimize(placement.position);
        state.PauseTiming();
        UnloadAllColumns(world, drawing, &device);
        state.ResumeTiming();
    }
    state.counters["longest_frame_gap_ms"] = longestGapMs;
    state.counters["spawn_search_ms"] = spawnSearchMs;
    state.counters["loading_frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewWorldSetUpAtRadiusSix)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
