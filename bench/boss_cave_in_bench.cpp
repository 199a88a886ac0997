#include <benchmark/benchmark.h>

#include <cstdint>

#include "bosses/boss_ai_steps.h"
#include "bosses/boss_fixture.h"
#include "bosses/choice/cave_in_strut.h"
#include "creatures/world/creature_record.h"
#include "world/block_ids.h"

// The dungeon boss's search for a strut to knock out, at the entry's `max` of 64 blocks: a
// scan of every column within 64 blocks, three rows each (about 40,000 block reads when no
// strut is near). Target: under 0.5 ms in one 1/60 s step, both the search alone and the whole
// step of a boss whose only move is the cave-in.

namespace {

using bosses_testing::BossScene;

constexpr float kReach = 64.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr std::uint8_t kCaveIn = 47;
const Vector3 kBossFeet{16.5f, 64.0f, 16.5f};

// The worst case, a hall with no strut at all, and a mine whose props stand 24 blocks apart.
void AddMineProps(BossScene& scene)
{
    for (std::int32_t x = -40; x <= 72; x += 24) {
        for (std::int32_t z = -40; z <= 72; z += 24) {
            if (x == 8 && z == 8) continue;
            for (std::int32_t y = 64; y <= 66; ++y) scene.Put(x, y, z, blocks::kPlanks);
        }
    }
}

void BM_CaveInStrutSearch(benchmark::State& state)
{
    BossScene scene;
    if (state.range(0) != 0) AddMineProps(scene);
    std::int64_t found = 0;
    for (auto _ : state) {
        Vector3 strut;
        found += game::FindCaveInStrut(scene.world, kBossFeet, kReach, strut) ? 1 : 0;
        benchmark::DoNotOptimize(strut);
    }
    state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CaveInStrutSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole step of a mine boss due to look for a strut, its target within reach.
void BM_CaveInChoiceStep(benchmark::State& state)
{
    BossScene scene;
    if (state.range(0) != 0) AddMineProps(scene);
    game::CreatureSpecies& chief = scene.NewBossSpecies("capataz_de_banco");
    chief.dungeon = 2;
    game::BossAttack& entry = BossScene::AddAttack(chief, kCaveIn);
    entry.max = kReach;
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet, 5000.0f);
    boss.chaseTimer = 1e9f;
    boss.boss.bossEngaged = 1;
    boss.body.onGround = 1;
    const Vector3 target = kBossFeet + Vector3{0.0f, 0.0f, 20.0f};
    scene.PlaceLocalPlayer(target);
    std::int64_t started = 0;
    for (auto _ : state) {
        boss.attackId = 0;
        boss.boss.attackTally = 0.0f;
        boss.boss.musterMask = 0xFF;
        boss.body.onGround = 1;
        game::RunGroundBossAi(scene.creatures, boss, scene.species[0], scene.world, kStep, target);
        started += boss.attackId == kCaveIn ? 1 : 0;
    }
    state.counters["started_share"] = static_cast<double>(started) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CaveInChoiceStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
