#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.h"
#include "boss_fight_terms.h"
#include "nearest_player.h"
#include "shipped_boss_species.h"
#include "bosses/boss_ai_steps.h"
#include "bosses/boss_fixture.h"
#include "bosses/state/attack_cycle.h"

// The five winged bosses with the shipped species (the storm roc, the cauldron dragon, the
// feathered serpent, the eye of the sky and the fallen star), 32 players on the ground below
// them, stepped at 1/60 s through the winged step, each starting its next entry the moment the
// last one ends so that every move of its list runs in turn (target: all five within 0.3 ms a
// step). Counts the heap allocations of a step after a minute of fighting (target: none). A
// boss whose species is not shipped is left out and counted in `bosses_missing`.

namespace {

using Clock = std::chrono::steady_clock;
using bosses_testing::BossScene;
using creatures::Creature;

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kPlayers = 32;
// A minute of fighting lets every effect list and hit list reach the size it keeps.
constexpr std::int32_t kWarmUpSteps = 3600;
const Vector3 kCentre{16.0f, 64.0f, 16.0f};
constexpr float kBossHeight = 80.0f;

constexpr std::array<std::string_view, 5> kWinged{
    "boss_roc_de_la_tormenta", "boss_dragon_del_caldero", "boss_serpiente_emplumada",
    "boss_ojo_del_cielo",      "boss_astro_caido",
};

std::int32_t FindShipped(const std::vector<game::CreatureSpecies>& list, std::string_view id)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id && list[i].boss.present && !list[i].boss.attacks.empty()) return static_cast<std::int32_t>(i);
    return -1;
}

struct SkyFight {
    BossScene scene;
    std::vector<Vector3> players;
    std::vector<std::uint32_t> nextEntry;
    std::int32_t missing = 0;
    std::uint64_t starts = 0;
    std::uint64_t hits = 0;

    SkyFight()
    {
        scene.species = ShippedSpecies();
        scene.creatures.species = &scene.species;
        std::int32_t placed = 0;
        for (const std::string_view id : kWinged) {
            const std::int32_t index = FindShipped(scene.species, id);
            if (index < 0) {
                ++missing;
                continue;
            }
            Creature& boss = scene.AddBoss(static_cast<std::uint32_t>(index),
                                           RingPointAround(kCentre, 14.0f, placed++, static_cast<std::int32_t>(kWinged.size()),
                                                     kBossHeight),
                                           1e6f);
            boss.scale = scene.species[static_cast<std::size_t>(index)].boss.scale;
            boss.chaseTimer = 1e9f;
            boss.boss.bossEngaged = 1;
        }
        nextEntry.assign(scene.creatures.creatures.size(), 0);
        for (std::int32_t p = 0; p < kPlayers; ++p)
            players.push_back(RingPointAround(kCentre, 3.0f + static_cast<float>(p % 6), p, kPlayers, kCentre.y));
        scene.PlaceLocalPlayer(players[0]);
        for (std::int32_t p = 1; p < kPlayers; ++p) scene.AddRemotePlayer(players[static_cast<std::size_t>(p)]);
    }

    // A boss with no attack running starts its next entry at once, aimed at its nearest player.
    void KeepAttacking(std::size_t i, const Vector3& target)
    {
        Creature& boss = scene.creatures.creatures[i];
        boss.chaseTimer = 1e9f;  // never let the fight go cold
        if (StartNextBossAttack(scene, boss, nextEntry[i], target)) ++starts;
    }

    void Step()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        for (std::size_t i = 0; i < cw.creatures.size(); ++i) {
            Creature& boss = cw.creatures[i];
            const Vector3 target = NearestPlayerTo(players, boss.position);
            KeepAttacking(i, target);
            game::RunFlyingBossAi(cw, boss, scene.species[boss.speciesIndex], scene.world, kStep, target);
        }
        // What the session drains after every creature step.
        hits += DrainBossStepLists(cw);
    }
};

void BM_FiveWingedBossesAttacking(benchmark::State& state)
{
    SkyFight fight;
    for (std::int32_t i = 0; i < kWarmUpSteps; ++i) fight.Step();
    fight.starts = 0;
    fight.hits = 0;
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        const auto start = Clock::now();
        fight.Step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench_allocations::count.load() - before;
        ++steps;
    }
    const auto bosses = static_cast<double>(std::max<std::size_t>(1, fight.scene.creatures.creatures.size()));
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["bosses"] = static_cast<double>(fight.scene.creatures.creatures.size());
    state.counters["bosses_missing"] = static_cast<double>(fight.missing);
    state.counters["attacks_per_boss_second"] =
        static_cast<double>(fight.starts) / (static_cast<double>(steps) * kStep * bosses);
    state.counters["hits_per_step"] = static_cast<double>(fight.hits) / static_cast<double>(steps);
}
BENCHMARK(BM_FiveWingedBossesAttacking)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
