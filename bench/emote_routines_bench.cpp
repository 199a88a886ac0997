// One frame of emotes for 32 dancers, each on its own dance-list row and moment, some of them
// cross-fading into the next emote. The allocations counter must stay 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "models/pose/emote_playback.h"
#include "models/pose/emote_table.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

constexpr std::size_t kDancers = 32;
constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Dancer {
    PoseState state;
    ModelPose pose;
    std::int32_t emote = 0;
    float seconds = 0.0f;
};

// The biped every dancer is, and the dancers, each on its own row of the dance list at its
// own moment.
struct DanceFloor {
    ModelLibrary library;
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    std::size_t count = 0;
    std::array<Dancer, kDancers> dancers{};

    DanceFloor()
    {
        DanceList(count);
        for (std::size_t i = 0; i < kDancers; ++i) {
            InitMovementTuning(dancers[i].state);
            dancers[i].emote = static_cast<std::int32_t>(i % count);
            dancers[i].seconds = 0.37f * static_cast<float>(i);
        }
    }
};

void BM_EmoteRoutinesThirtyTwoDancers(benchmark::State& state)
{
    DanceFloor stage;
    const game::CreatureSpecies& biped = stage.biped;
    const std::size_t count = stage.count;
    auto& dancers = stage.dancers;
    const std::uint64_t atStart = bench_allocations::count.load(std::memory_order_relaxed);
    std::uint64_t frames = 0;
    for (auto _ : state) {
        ++frames;
        for (std::size_t i = 0; i < kDancers; ++i) {
            Dancer& dancer = dancers[i];
            dancer.seconds += kFrameSeconds;
            // Every few seconds a dancer switches to the next emote and cross-fades into it.
            if (dancer.seconds > 6.0f + static_cast<float>(i % 5)) {
                dancer.emote = static_cast<std::int32_t>((static_cast<std::size_t>(dancer.emote) + 1) % count);
                dancer.seconds = 0.0f;
            }
            ResetModelPose(dancer.pose);
            PlayEmote(biped, dancer.seconds, dancer.emote, kFrameSeconds, dancer.state, dancer.pose);
        }
        benchmark::DoNotOptimize(dancers[0].pose.slots[kSlotHandR].offset.y);
    }
    const std::uint64_t allocated = bench_allocations::count.load(std::memory_order_relaxed) - atStart;
    if (allocated != 0)
        state.SkipWithError("the emote routines allocated");
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["dancers"] = static_cast<double>(kDancers);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_EmoteRoutinesThirtyTwoDancers)->Unit(benchmark::kMicrosecond);

// The same dancers posed whole, so the emote's share of a character's pose shows.
void BM_PoseThirtyTwoDancers(benchmark::State& state)
{
    DanceFloor stage;
    const game::CreatureSpecies& biped = stage.biped;
    auto& dancers = stage.dancers;
    PoseParams params;
    InitPoseParams(params);
    params.isPlayer = 1;
    for (auto _ : state) {
        for (Dancer& dancer : dancers) {
            dancer.seconds += kFrameSeconds;
            PoseParams mine = params;
            mine.emoteIndex = static_cast<std::int16_t>(dancer.emote);
            mine.emoteTime = dancer.seconds;
            PoseModel(biped, mine, kFrameSeconds, dancer.state, dancer.pose);
        }
        benchmark::DoNotOptimize(dancers[0].pose.slots[kSlotHandR].offset.y);
    }
    state.counters["dancers"] = static_cast<double>(kDancers);
}
BENCHMARK(BM_PoseThirtyTwoDancers)->Unit(benchmark::kMicrosecond);

}  // namespace
