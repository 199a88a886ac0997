#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "colossal/generation_inputs.h"
#include "settled_world.h"
#include "shipped_generation.h"
#include "platform/system_info.h"
#include "render/null_render_device.h"
#include "scene/chunk_meshing.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

// A generated world of the shipped mods/ content (every generation pass, furniture placed as
// columns load) streamed around its spawn with the chunk workers this machine gets: how long
// a new world takes to settle, what one streaming frame costs the main thread, and what the
// loaded world at the widest usual radius holds in memory.

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kSeed = 20240611;
constexpr std::int32_t kWideRadius = 12;
constexpr auto kSettleLimit = std::chrono::seconds(120);
constexpr auto kFramePeriod = std::chrono::microseconds(16667);  // 60 frames a second
constexpr std::int32_t kWalkColumns = 10;
constexpr int kFramesPerWalkedColumn = 30;  // 32 blocks in half a second: a fast ride
// What the streaming frame may spend: installs, dispatch, then uploads and relighting together.
constexpr double kFrameBudgetMs = 1.5 + 1.4 + 2.0;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::unique_ptr<World> NewWorld(std::int32_t radius)
{
    WorldBindings bindings{nullptr, MakeChunkSectionMesher(), nullptr, kWorkersForMachine};
    BindWorldGeneration(ShippedGeneration(), bindings);
    auto world = std::make_unique<World>(kSeed, 0, std::move(bindings));
    // Every furniture name resolves, as with the session's lookup.
    world->SetFurnitureNameLookup([](std::string_view) -> std::uint16_t { return 1; });
    world->SetViewRadius(radius);
    return world;
}


double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// From construction (spawn search included) to the last wanted section meshed.
void BM_NewWorldSettles(benchmark::State& state)
{
    const auto radius = static_cast<std::int32_t>(state.range(0));
    NullRenderDevice device;
    std::size_t columns = 0;
    for (auto _ : state) {
        std::unique_ptr<World> world = NewWorld(radius);
        WorldDrawing drawing;
        if (!StreamUntilSettled(*world, drawing, world->GetSpawnPoint(), device)) {
            state.SkipWithError("the world did not settle");
            return;
        }
        columns = world->blocks.columns.size();
        state.PauseTiming();
        world.reset();  // stopping the workers is not part of settling
        state.ResumeTiming();
    }
    state.counters["columns"] = static_cast<double>(columns);
    state.counters["workers"] = ChunkWorkerCount(platform::LogicalProcessorCount());
}

// The main thread's time in UpdateStreaming per frame at 60 frames a second, from a new
// world until it settles (range 0), then while the player rides ten columns east (range 1).
void BM_StreamingFrameMs(benchmark::State& state)
{
    const bool riding = state.range(0) == 1;
    NullRenderDevice device;
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<World> world = NewWorld(kWideRadius);
        WorldDrawing drawing;
        Vector3 position = world->GetSpawnPoint();
        if (riding && !StreamUntilSettled(*world, drawing, position, device)) {
            state.SkipWithError("the world did not settle");
            return;
        }
        state.ResumeTiming();
        const Vector3 start = position;
        const int rideFrames = riding ? kWalkColumns * kFramesPerWalkedColumn : 0;
        const Clock::time_point deadline = Clock::now() + kSettleLimit;
        Clock::time_point nextFrame = Clock::now();
        for (int frame = 0;; ++frame) {
            if (frame <= rideFrames) {
                position.x = start.x + 32.0f * static_cast<float>(frame) / kFramesPerWalkedColumn;
            } else if (world->IsStreamingSettled()) {
                break;
            }
            if (Clock::now() > deadline) {
                state.SkipWithError("the world did not settle");
                return;
            }
            const Clock::time_point before = Clock::now();
            UpdateWorldStreaming(*world, drawing, position, &device, 1);
            const Clock::time_point after = Clock::now();
            frameMs.push_back(MillisecondsBetween(before, after));
            nextFrame += kFramePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    state.counters["max_ms"] = Percentile(frameMs, 1.0);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

// What the loaded world holds on the CPU at radius 12 once settled: columns with their slots
// and height maps, block sections, and the per-section lists of props, special blocks and emitters.
void BM_LoadedWorldMemory(benchmark::State& state)
{
    NullRenderDevice device;
    std::uint64_t columnBytes = 0;
    std::uint64_t sectionBytes = 0;
    std::uint64_t listBytes = 0;
    std::uint64_t sections = 0;
    std::size_t columns = 0;
    for (auto _ : state) {
        std::unique_ptr<World> world = NewWorld(kWideRadius);
        WorldDrawing drawing;
        if (!StreamUntilSettled(*world, drawing, world->GetSpawnPoint(), device)) {
            state.SkipWithError("the world did not settle");
            return;
        }
        state.PauseTiming();
        columns = world->blocks.columns.size();
        columnBytes = 0;
        sectionBytes = 0;
        listBytes = 0;
        sections = 0;
        for (const auto& [key, column] : world->blocks.columns) {
            columnBytes += sizeof(key) + sizeof(ChunkColumn);
            for (const SectionSlot& slot : column.slots) {
                if (slot.section) {
                    sectionBytes += sizeof(ChunkSection);
                    ++sections;
                }
                for (const std::vector<MeshInstance>& props : slot.propInstances) {
                    listBytes += props.capacity() * sizeof(MeshInstance);
                }
                listBytes += slot.placedModels.capacity() * sizeof(PlacedModelRecord);
                listBytes += slot.emitters.capacity() * sizeof(std::uint16_t);
            }
        }
        world.reset();
        state.ResumeTiming();
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["columns"] = static_cast<double>(columns);
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["column_MiB"] = static_cast<double>(columnBytes) / kMiB;
    state.counters["section_MiB"] = static_cast<double>(sectionBytes) / kMiB;
    state.counters["list_MiB"] = static_cast<double>(listBytes) / kMiB;
    state.counters["total_MiB"] = static_cast<double>(columnBytes + sectionBytes + listBytes) / kMiB;
}

BENCHMARK(BM_NewWorldSettles)->Arg(6)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewWorldSettles)->Arg(kWideRadius)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StreamingFrameMs)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadedWorldMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
