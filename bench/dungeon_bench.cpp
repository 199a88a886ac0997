#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeons/runtime/dungeon_rooms.h"
#include "dungeons/runtime/dungeon_room_scene.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The host's dungeon frame with 64 tracked plans and 32 players, each standing in a running
// room of its own plan: the local player's and the others' room checks and the reseal of every
// active room (target: under 0.2 ms), and the same frame when the plans are fetched again, which
// happens every 30 frames (target: under 1 ms).

namespace {

constexpr std::int32_t kPlans = 64;
constexpr std::int32_t kPlayers = 32;
constexpr std::int32_t kSpacing = 64;  // blocks between two plans, 8 to a row

struct DungeonBench {
    DungeonDefinition definition;
    World world;
    dungeon_testing::PlanSource* source = nullptr;
    DungeonRuntime runtime;
    Vector3 local;
    std::vector<Vector3> others;
    std::vector<Vector3> everyone;
    std::vector<EncounterStart> encounters;
    BlockChangeList changes;

    DungeonBench()
    {
        definition.name = "Cripta olvidada";
        definition.faction = "undead";
        for (std::int32_t cx = -1; cx <= 8 * kSpacing / 32; ++cx)
            for (std::int32_t cz = -1; cz <= 8 * kSpacing / 32; ++cz)
                world_testing::AddColumn(
                    world, cx, cz,
                    [](std::int32_t, std::int32_t y, std::int32_t) {
                        return y < dungeon_testing::kFloor ? blocks::kStone : blocks::kAir;
                    },
                    dungeon_testing::kSlots);
        auto generator = std::make_unique<dungeon_testing::PlanSource>();
        source = generator.get();
        world.generator = std::move(generator);
        for (std::int32_t i = 0; i < kPlans; ++i)
            source->plans.push_back(dungeon_testing::MakeScenePlan(&definition, dungeon_testing::kSiteKey + i,
                                                                   (i % 8) * kSpacing, (i / 8) * kSpacing));
        RefreshTrackedDungeons(runtime, source->plans, world, nullptr);
        // Each player in the key room of a plan of its own.
        for (std::int32_t i = 0; i < kPlayers; ++i) {
            const Vector3 p{6.0f + static_cast<float>((i % 8) * kSpacing), static_cast<float>(dungeon_testing::kFloor),
                            26.0f + static_cast<float>((i / 8) * kSpacing)};
            everyone.push_back(p);
            if (i == 0)
                local = p;
            else
                others.push_back(p);
        }
        Frame();  // every room entered and barred
        encounters.clear();
        changes.clear();
    }

    void Frame()
    {
        UpdateNearbyDungeons(runtime, local, world, nullptr, encounters, &changes);
        UpdateDungeonsNearOthers(runtime, others, world, nullptr, encounters, &changes);
        ResealActiveRooms(runtime, everyone, world, &changes);
    }
};

void BM_DungeonFrame(benchmark::State& state)
{
    DungeonBench bench;
    for (auto _ : state) {
        bench.runtime.nearbyTimer = 2.0f;  // no fetch this frame
        bench.runtime.othersTimer = 2.0f;
        bench.Frame();
        benchmark::DoNotOptimize(bench.runtime.currentRoom);
    }
    state.counters["tracked"] = static_cast<double>(bench.runtime.tracked.size());
    state.counters["writes"] = static_cast<double>(bench.changes.size());
}
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMicrosecond);

void BM_DungeonFetchFrame(benchmark::State& state)
{
    DungeonBench bench;
    for (auto _ : state) {
        bench.runtime.nearbyTimer = 0.0f;  // both lists fetched again
        bench.runtime.othersTimer = 0.0f;
        bench.Frame();
        benchmark::DoNotOptimize(bench.runtime.othersPlans.size());
    }
    state.counters["tracked"] = static_cast<double>(bench.runtime.tracked.size());
    state.counters["othersPlans"] = static_cast<double>(bench.runtime.othersPlans.size());
}
BENCHMARK(BM_DungeonFetchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
