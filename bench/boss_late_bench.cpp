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
#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/chase_breaking.h"
#include "bosses/sea/sea_boss_frame.h"
#include "bosses/sea/sea_ring_breaking.h"
#include "bosses/state/attack_cycle.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

// The late bosses with the shipped species, 32 players, stepped at 1/60 s: the eleven walking
// kinds (bell, blood priestess, trident colossus, drilling king, ring serpent, storm knight,
// lava statue, void behemoth, golem of origin, architect, magnet) each starting its next move
// the moment the last one ends (target: all eleven under 0.3 ms a step); the six swimming
// styles in deep water with no cool-down ever holding them back (target: under 0.25 ms); a
// scale-4 leviathan breaking along its body in open water, about 90,000 cells looked at and
// none breakable (target: under 0.5 ms); and the kraken's ring breaker with sixty-four angry
// chasers pressed against a wall (target: under 0.1 ms together). Every one counts the
// heap allocations of a step after the warm-up (target: none). A kind whose species is not
// shipped yet is left out and counted in `kinds_missing`.

namespace {

using Clock = std::chrono::steady_clock;
using bosses_testing::BossScene;
using creatures::Creature;

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kPlayers = 32;
constexpr std::int32_t kWarmUpSteps = 600;
// A minute of fighting lets every effect list and hit list reach the size it keeps.
constexpr std::int32_t kFightWarmUpSteps = 3600;
constexpr std::int32_t kChasers = 64;
constexpr std::uint8_t kMagnetMove = 165;
constexpr std::int32_t kCentreX = 16;
constexpr std::int32_t kCentreZ = 16;
const Vector3 kCentre{16.0f, 64.0f, 16.0f};

// One boss of the bench: the species named first, else the first shipped boss of the kind.
struct KindPick {
    std::string_view preferred;
    std::uint8_t kind;  // `anim.dungeon`; 0 with the magnet move for the magnet
};

constexpr std::array<KindPick, 11> kGroundKinds{{
    {"boss_carillon_de_amatista", 17},
    {"boss_sacerdotisa_de_sangre", 18},
    {"boss_coloso_del_tridente", 19},
    {"boss_rey_kobold", 20},
    {"boss_sierpe_del_anillo", 22},
    {"boss_caballero_de_la_tormenta", 24},
    {"boss_profeta_ceniciento", 25},
    {"boss_heraldo_del_vacio", 26},
    {"boss_golem_del_origen", 29},
    {"boss_arquitecto_del_vacio", 30},
    {"boss_coloso_imantado", 0},
}};

// The hole lurker fights every swimming boss whose style has no script of its own.
constexpr std::uint8_t kHoleLurker = 255;
constexpr std::array<KindPick, 6> kSeaKinds{{
    {"boss_idolo_de_jade", 7},
    {"boss_chaman_escamado", 10},
    {"boss_leviatan_abisal", 16},
    {"boss_reina_del_remolino", 23},
    {"boss_ojo_abisal", 28},
    {"boss_serpiente_de_las_mareas", kHoleLurker},
}};

bool HasMove(const game::CreatureSpecies& s, std::uint8_t move)
{
    return std::any_of(s.boss.attacks.begin(), s.boss.attacks.end(),
                       [&](const game::BossAttack& a) { return a.kind == move; });
}

bool IsSeaScripted(std::uint8_t kind)
{
    return std::any_of(kSeaKinds.begin(), kSeaKinds.end(),
                       [&](const KindPick& p) { return p.kind == kind && kind != kHoleLurker; });
}

bool FitsPick(const game::CreatureSpecies& s, const KindPick& pick, game::MovementType movement)
{
    if (!s.boss.present || s.boss.attacks.empty() || s.movementType != movement) return false;
    if (pick.kind == kHoleLurker) return !IsSeaScripted(s.dungeon);
    if (pick.kind == 0) return s.dungeon == 0 && HasMove(s, kMagnetMove);
    return s.dungeon == pick.kind;
}

std::int32_t PickSpecies(const std::vector<game::CreatureSpecies>& list, const KindPick& pick,
                         game::MovementType movement)
{
    std::int32_t first = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!FitsPick(list[i], pick, movement)) continue;
        if (list[i].id == pick.preferred) return static_cast<std::int32_t>(i);
        if (first < 0) first = static_cast<std::int32_t>(i);
    }
    return first;
}

// Deep water over a stone bed for the swimmers: stone to y 10, water to y 90.
void FloodScene(BossScene& scene)
{
    for (std::int32_t cx = -2; cx <= 2; ++cx) {
        for (std::int32_t cz = -2; cz <= 2; ++cz) {
            world_testing::AddColumn(
                scene.world, cx, cz,
                [](std::int32_t, std::int32_t y, std::int32_t) {
                    return y <= 10 ? blocks::kStone : y <= 90 ? blocks::kWater : blocks::kAir;
                },
                bosses_testing::kFloorSlots);
        }
    }
}

struct Fight {
    BossScene scene;
    std::vector<Vector3> players;
    std::vector<std::uint32_t> nextEntry;
    std::int32_t missing = 0;
    std::uint64_t starts = 0;
    std::uint64_t hits = 0;

    template <std::size_t N>
    Fight(const std::array<KindPick, N>& kinds, game::MovementType movement, float bossY, float playerY)
    {
        scene.species = ShippedSpecies();
        scene.creatures.species = &scene.species;
        if (movement == game::MovementType::kWater) FloodScene(scene);
        std::int32_t placed = 0;
        for (const KindPick& pick : kinds) {
            const std::int32_t index = PickSpecies(scene.species, pick, movement);
            if (index < 0) {
                ++missing;
                continue;
            }
            Creature& boss = scene.AddBoss(static_cast<std::uint32_t>(index),
                                           RingPointAround(kCentre, 14.0f, placed++, static_cast<std::int32_t>(N), bossY), 1e6f);
            boss.chaseTimer = 1e9f;
            boss.boss.bossEngaged = 1;
            boss.boss.attackOnce = 1;
            boss.body.onGround = movement == game::MovementType::kGround ? 1 : 0;
        }
        nextEntry.assign(scene.creatures.creatures.size(), 0);
        for (std::int32_t p = 0; p < kPlayers; ++p)
            players.push_back(RingPointAround(kCentre, 3.0f + static_cast<float>(p % 6), p, kPlayers, playerY));
        scene.PlaceLocalPlayer(players[0]);
        for (std::int32_t p = 1; p < kPlayers; ++p) scene.AddRemotePlayer(players[static_cast<std::size_t>(p)]);
    }

    Vector3 NearestPlayer(const Creature& boss) const { return NearestPlayerTo(players, boss.position); }

    // A walking boss with no attack starts its next entry at once, aimed at its nearest player.
    void KeepAttacking(std::size_t i, const Vector3& target)
    {
        Creature& boss = scene.creatures.creatures[i];
        if (StartNextBossAttack(scene, boss, nextEntry[i], target)) ++starts;
    }

    // What the session drains after every creature step.
    void Drain()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        hits += DrainBossStepLists(cw);
    }

    void StepWalkers()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        for (std::size_t i = 0; i < cw.creatures.size(); ++i) {
            Creature& boss = cw.creatures[i];
            const Vector3 target = NearestPlayer(boss);
            KeepAttacking(i, target);
            game::RunGroundBossAi(cw, boss, scene.species[boss.speciesIndex], scene.world, kStep, target);
        }
        Drain();
    }

    // The swimmers choose for themselves by phase and cool-down; no cool-down ever holds.
    void StepSwimmers()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        for (Creature& boss : cw.creatures) {
            boss.boss.attackCooldowns.fill(0.0f);
            const std::uint8_t before = boss.attackId;
            game::RunWaterBossAi(cw, boss, scene.species[boss.speciesIndex], scene.world, kStep, NearestPlayer(boss));
            if (boss.attackId != 0 && boss.attackId != before) ++starts;
        }
        Drain();
    }
};

// Warms up, then times one step per iteration and counts its heap allocations; the steps timed.
template <typename Step>
std::uint64_t TimeSteps(benchmark::State& state, Step step, std::int32_t warmUp = kWarmUpSteps)
{
    for (std::int32_t i = 0; i < warmUp; ++i) step();
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        const auto start = Clock::now();
        step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench_allocations::count.load() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    return steps;
}

template <typename Step>
void TimeFight(benchmark::State& state, Fight& fight, Step step)
{
    const auto resetAfterWarmUp = [&, warm = std::int32_t{0}]() mutable {
        if (warm++ == kFightWarmUpSteps) {
            fight.starts = 0;
            fight.hits = 0;
        }
        step();
    };
    const std::uint64_t steps = TimeSteps(state, resetAfterWarmUp, kFightWarmUpSteps);
    const auto bosses = static_cast<double>(std::max<std::size_t>(1, fight.scene.creatures.creatures.size()));
    state.counters["bosses"] = static_cast<double>(fight.scene.creatures.creatures.size());
    state.counters["kinds_missing"] = static_cast<double>(fight.missing);
    state.counters["attacks_per_boss_second"] =
        static_cast<double>(fight.starts) / (static_cast<double>(steps) * kStep * bosses);
    state.counters["hits_per_step"] = static_cast<double>(fight.hits) / static_cast<double>(steps);
}

void BM_ElevenLateWalkersAttacking(benchmark::State& state)
{
    Fight fight(kGroundKinds, game::MovementType::kGround, 64.0f, 64.0f);
    TimeFight(state, fight, [&] { fight.StepWalkers(); });
}
BENCHMARK(BM_ElevenLateWalkersAttacking)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SixSeaBossesFighting(benchmark::State& state)
{
    Fight fight(kSeaKinds, game::MovementType::kWater, 50.0f, 52.0f);
    TimeFight(state, fight, [&] { fight.StepSwimmers(); });
}
BENCHMARK(BM_SixSeaBossesFighting)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One swimming boss alone in deep water, the first shipped one of the kind, at the size scale.
struct LoneSwimmer {
    BossScene scene;
    std::int32_t missing = 0;

    LoneSwimmer(std::uint8_t kind, float scale)
    {
        scene.species = ShippedSpecies();
        scene.creatures.species = &scene.species;
        FloodScene(scene);
        const std::int32_t index = PickSpecies(scene.species, KindPick{"", kind}, game::MovementType::kWater);
        if (index < 0) {
            missing = 1;
            return;
        }
        Creature& boss = scene.AddBoss(static_cast<std::uint32_t>(index), Vector3{kCentre.x, 50.0f, kCentre.z}, 1e6f);
        boss.scale = scale;
        boss.chaseTimer = 1e9f;
        boss.boss.bossEngaged = 1;
        scene.PlaceLocalPlayer(Vector3{kCentre.x, 52.0f, kCentre.z + 10.0f});
    }

    Creature* Boss() { return scene.creatures.creatures.empty() ? nullptr : &scene.creatures.creatures[0]; }
};

constexpr std::uint8_t kLeviathan = 16;
constexpr std::uint8_t kKraken = 28;
constexpr float kLeviathanScale = 4.0f;

void BM_ScaleFourLeviathanBreakingInOpenWater(benchmark::State& state)
{
    LoneSwimmer sea(kLeviathan, kLeviathanScale);
    creatures::CreatureWorld& cw = sea.scene.creatures;
    std::uint64_t broken = 0;
    const auto step = [&] {
        if (Creature* boss = sea.Boss()) {
            broken += game::BreakBlocksAlongBody(cw, *boss, sea.scene.species[boss->speciesIndex], sea.scene.world,
                                                 kStep, true, 1.0f);
        }
        cw.changeRequests.brokenBlocks.clear();
        cw.changeRequests.bossBreaks.clear();
        cw.changeRequests.bossFloods.clear();
    };
    const std::uint64_t steps = TimeSteps(state, step);
    state.counters["kinds_missing"] = static_cast<double>(sea.missing);
    state.counters["broken_per_step"] = static_cast<double>(broken) / static_cast<double>(steps + kWarmUpSteps);
}
BENCHMARK(BM_ScaleFourLeviathanBreakingInOpenWater)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Sixty-four chasing bosses, each pressed against a stone wall right in front of it, as the
// chase breaker meets them in a crowded fight (the wall stays: breaks are only queued).
struct ChasersAtAWall {
    BossScene scene;

    ChasersAtAWall()
    {
        // A boss that does not break rooms smashes the walls in its way while it chases.
        scene.NewBossSpecies("bruto_de_banco").boss.breakRoom = false;
        for (std::int32_t x = -40; x < 72; ++x)
            for (std::int32_t y = 64; y < 68; ++y) scene.Put(x, y, kCentreZ + 1, blocks::kStone);
        for (std::int32_t i = 0; i < kChasers; ++i) {
            Creature& chaser =
                scene.AddBoss(0, Vector3{-30.0f + 1.5f * static_cast<float>(i), 64.0f, kCentre.z + 0.5f}, 500.0f);
            chaser.chaseTimer = 1e9f;
            chaser.body.onGround = 1;
        }
        scene.PlaceLocalPlayer(Vector3{static_cast<float>(kCentreX), 64.0f, kCentre.z + 12.0f});
    }

    std::uint32_t Step()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        std::uint32_t broken = 0;
        for (Creature& chaser : cw.creatures)
            broken += game::BreakBlocksWhileChasing(cw, chaser, scene.species[0], scene.world, kStep);
        cw.changeRequests.brokenBlocks.clear();
        cw.changeRequests.bossBreaks.clear();
        return broken;
    }
};

// The kraken's ring breaker in one step of its fight, as its script calls it.
void BreakKrakenRing(LoneSwimmer& sea)
{
    Creature* boss = sea.Boss();
    if (boss == nullptr) return;
    creatures::CreatureWorld& cw = sea.scene.creatures;
    const game::CreatureSpecies& species = sea.scene.species[boss->speciesIndex];
    game::BossStep step = sea.scene.StepOf(*boss);
    game::SeaBossFrame frame{cw, *boss, species, sea.scene.world, kStep, cw.playerPos,
                             static_cast<std::uint8_t>(step.usable), step.life, static_cast<std::uint8_t>(step.phase),
                             true, species.height * boss->scale, 0.0f, 1.0f, 0.5f, 0.0f, Vector3{0.0f, 0.0f, 1.0f},
                             0.0f, step, nullptr, false};
    game::BreakSeaBossRing(frame, game::kKrakenRingHeight * boss->scale, 4.0f);
    cw.changeRequests.brokenBlocks.clear();
    cw.changeRequests.bossBreaks.clear();
    cw.changeRequests.bossFloods.clear();
}

void BM_KrakenRingAndSixtyFourChasers(benchmark::State& state)
{
    LoneSwimmer sea(kKraken, 1.0f);
    if (Creature* kraken = sea.Boss()) kraken->scale = sea.scene.species[kraken->speciesIndex].boss.scale;
    ChasersAtAWall crowd;
    std::uint64_t broken = 0;
    const auto step = [&] {
        BreakKrakenRing(sea);
        broken += crowd.Step();
    };
    const std::uint64_t steps = TimeSteps(state, step);
    state.counters["kinds_missing"] = static_cast<double>(sea.missing);
    state.counters["broken_per_step"] = static_cast<double>(broken) / static_cast<double>(steps + kWarmUpSteps);
}
BENCHMARK(BM_KrakenRingAndSixtyFourChasers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
