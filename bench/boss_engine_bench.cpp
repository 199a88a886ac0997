/*
 * Steps a small boss arena or its effect lists by hand and reports the time measured round each
 * pass with a steady clock. In the first benchmark a step gives each idle boss its next move, runs
 * its AI toward the nearest player, then drains the lists the step filled. The second borrows the
 * arena for its world, species and player positions, leaves the bosses unstepped, and copies a
 * full set of effect lists back in before each pass. Both warm up untimed first, so growth of the
 * lists is over before allocations are counted.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "boss_fight_terms.h"
#include "nearest_player.h"
#include "bosses/boss_fixture.h"
#include "bosses/effects/attack_effects_pass.h"
#include "bosses/boss_ai_steps.h"
#include "bosses/state/attack_cycle.h"
#include "creatures/world/boss_effect_records.h"

// The boss engine's two per-step passes with 32 players: four walking bosses that attack
// without pause (each starts its next move as soon as the last one ends) stepped at 1/60 s
// (target: the four under 0.25 ms a step), and the attack-effects pass with every effect
// list at its cap (target: under 0.5 ms a step, up to four steps in a 16.7 ms frame). Both
// count the heap allocations of a step after the warm-up (target: none).

namespace {

using Clock = std::chrono::steady_clock;
using bosses_testing::BossScene;
using creatures::Creature;

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kPlayers = 32;
constexpr std::int32_t kBosses = 4;
// At 1/60 s a step this is ten simulated seconds.
constexpr std::int32_t kWarmUpSteps = 600;

// The ogre's blows and rushes, in the order each boss cycles through them.
constexpr std::uint8_t kMoves[] = {2, 4, 5, 3, 1};

// One index i names a boss both in `scene.creatures.creatures` and in `nextMove`, so the four
// bosses have to be the first creatures in the scene.
struct Arena {
    BossScene scene;
    std::vector<Vector3> players;
    std::vector<std::uint32_t> nextMove;
    std::uint64_t starts = 0;
    std::uint64_t hits = 0;

    Arena()
    {
        game::CreatureSpecies& ogre = scene.NewBossSpecies("ogro_de_banco");
        for (const std::uint8_t move : kMoves) {
            game::BossAttack& entry = BossScene::AddAttack(ogre, move);
            // KeepAttacking passes the same 0.4 s when it starts a move; change the two together.
            entry.windup = 0.4f;
            entry.min = 2.0f;
            entry.max = 14.0f;
            entry.radius = 4.0f;
            entry.cooldown = 0.0f;
        }
        ogre.boss.ravage = true;
        for (std::int32_t i = 0; i < kBosses; ++i) {
            // Quarter turns on a ring of radius 12 round (8, 8): boss 0 stands at x 8, z 20 and
            // boss 1 at x 20, z 8.
            const float a = static_cast<float>(i) * 1.5707964f;
            Creature& boss =
                scene.AddBoss(0, Vector3{8.0f + 12.0f * std::sin(a), 64.0f, 8.0f + 12.0f * std::cos(a)}, 5000.0f);
            // Too large to run down: floats near 1e9 lie 64 apart, so taking 1/60 off leaves the
            // value as it was.
            boss.chaseTimer = 1e9f;
            boss.boss.bossEngaged = 1;
            boss.boss.attackOnce = 1;
            boss.body.onGround = 1;
        }
        nextMove.assign(kBosses, 0);
        for (std::int32_t p = 0; p < kPlayers; ++p) {
            // One 32nd of a full turn per player, at radii from 3 to 7, inside the ring of bosses.
            // Player 8 is a quarter turn round at radius 3 + 8 % 5 = 6, so at x 14, z 8.
            const float a = static_cast<float>(p) * 0.19634954f;
            const float r = 3.0f + static_cast<float>(p % 5);
            players.push_back(Vector3{8.0f + r * std::sin(a), 64.0f, 8.0f + r * std::cos(a)});
        }
        // Player 0 is the local one and the other 31 are remote. `players` keeps the same
        // positions for the nearest-player search, so moving a player means changing both.
        scene.PlaceLocalPlayer(players[0]);
        for (std::int32_t p = 1; p < kPlayers; ++p) scene.AddRemotePlayer(players[static_cast<std::size_t>(p)]);
    }

    // A boss with no attack starts its next move at once.
    void KeepAttacking(std::size_t i)
    {
        Creature& boss = scene.creatures.creatures[i];
        if (boss.attackId != 0) return;
        game::BossStep step = scene.StepOf(boss);
        // The slot serves as index into kMoves and as the species' attack entry, which works
        // because the constructor adds the entries in kMoves order. The count goes up after use:
        // starts 0 to 4 take slots 0 to 4, and start 5 takes slot 0 again.
        const std::uint32_t slot = nextMove[i]++ % static_cast<std::uint32_t>(std::size(kMoves));
        game::StartBossAttack(step, static_cast<std::int32_t>(slot), kMoves[slot], 0.4f);
        ++starts;
    }

    Vector3 NearestPlayer(const Creature& boss) const { return NearestPlayerTo(players, boss.position); }

    // A boss gets its new move before its AI runs, so the move's first step falls in the same
    // pass.
    void StepBosses()
    {
        creatures::CreatureWorld& cw = scene.creatures;
        // Bounded by kBosses rather than the list's size, so a creature added behind the four is
        // not stepped.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kBosses); ++i) {
            KeepAttacking(i);
            Creature& boss = cw.creatures[i];
            game::RunGroundBossAi(cw, boss, scene.species[0], scene.world, kStep, NearestPlayer(boss));
        }
        // What the session drains after every creature step.
        hits += DrainBossStepLists(cw);
    }
};

void BM_FourGroundBossesAttacking(benchmark::State& state)
{
    Arena arena;
    for (std::int32_t i = 0; i < kWarmUpSteps; ++i) arena.StepBosses();
    std::uint64_t steps = 0;
    // Starts and hits of the warm-up are dropped, since the rates below divide by the timed steps
    // alone.
    arena.starts = 0;
    arena.hits = 0;
    const std::uint64_t allocationsBefore = bench_allocations::count.load();
    for (auto _ : state) {
        const auto start = Clock::now();
        arena.StepBosses();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++steps;
    }
    const std::uint64_t allocations = bench_allocations::count.load() - allocationsBefore;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    // Starts divided by simulated boss-seconds, not by measured time: 600 steps are 10 s, or 40
    // boss-seconds for four bosses, so 40 starts would give 1.0.
    state.counters["attacks_per_boss_second"] =
        static_cast<double>(arena.starts) / (static_cast<double>(steps) * kStep * kBosses);
    state.counters["hits_per_step"] = static_cast<double>(arena.hits) / static_cast<double>(steps);
}
BENCHMARK(BM_FourGroundBossesAttacking)->UseManualTime()->Unit(benchmark::kMicrosecond);

template <typename Record>
void FillTo(std::vector<Record>& list, std::size_t cap, const Record& record)
{
    // Replaces whatever the list held, so its size is exactly the cap.
    list.assign(cap, record);
}

// Every list at its cap, its records spread over the players and far from expiring.
creatures::BossEffectLists FullLists(const std::vector<Vector3>& players)
{
    using namespace creatures;
    BossEffectLists lists;
    // One spot anchors all the records below: player 1, an eighth of a quarter turn round at
    // radius 4, near x 8.8, z 11.9.
    const Vector3 at = players[1];
    PendingLightning bolt;
    bolt.position = at;
    // A million seconds is 60 million steps away, so the bolt stays pending; the other 1e6 times
    // below serve the same end.
    bolt.delayLeft = 1e6f;
    FillTo(lists.lightning, kMaxPendingLightning, bolt);
    // No lifetime is set here, nor for the tornado, debris and shake records. They keep their
    // defaults, and the refill before each pass brings back any that ended.
    GaleCone gale;
    gale.origin = at;
    gale.direction = Vector3{0.0f, 0.0f, 1.0f};
    FillTo(lists.gales, kMaxGaleCones, gale);
    LobbedGlob glob;
    glob.start = at + Vector3{0.0f, 6.0f, 0.0f};
    glob.target = at;
    glob.flightTime = 1e6f;
    FillTo(lists.globs, kMaxLobbedGlobsWide, glob);
    PoisonPool pool;
    pool.centre = at;
    pool.remaining = pool.total = 1e6f;
    FillTo(lists.poisonPools, kMaxPoisonPools, pool);
    FallingIceBlock ice;
    ice.start = at + Vector3{0.0f, 8.0f, 0.0f};
    ice.landing = at;
    ice.flightTime = 1e6f;
    FillTo(lists.iceBlocks, kMaxFallingIceBlocks, ice);
    FallingHazard hazard;
    hazard.start = at + Vector3{0.0f, 8.0f, 0.0f};
    hazard.landing = at;
    hazard.flightTime = 1e6f;
    FillTo(lists.hazards, kMaxFallingHazards, hazard);
    MineCart cart;
    cart.start = at;
    cart.end = at + Vector3{30.0f, 0.0f, 0.0f};
    cart.position = at;
    cart.speed = 0.0f;
    // Has to match the distance from start to end, 30 blocks along x.
    cart.trackLength = 30.0f;
    cart.lifetime = 1e6f;
    FillTo(lists.mineCarts, kMaxMineCarts, cart);
    BasaltColumn column;
    column.position = at;
    column.standingTime = 1e6f;
    FillTo(lists.basaltColumns, kMaxBasaltColumns, column);
    Whirlwind wind;
    wind.anchor = wind.centre = at;
    wind.remaining = wind.total = 1e6f;
    FillTo(lists.whirlwinds, kMaxWhirlwinds, wind);
    Scarab scarab;
    scarab.position = at;
    scarab.life = 1e6f;
    FillTo(lists.scarabs, kMaxScarabs, scarab);
    BoneWall wall;
    wall.centre = at;
    wall.remaining = wall.total = 1e6f;
    FillTo(lists.boneWalls, kMaxBoneWalls, wall);
    TornadoZone tornado;
    tornado.centre = at;
    FillTo(lists.tornadoZones, kMaxTornadoZones, tornado);
    LightningFence fence;
    fence.coilA = at;
    fence.coilB = at + Vector3{6.0f, 0.0f, 0.0f};
    fence.remaining = fence.total = 1e6f;
    FillTo(lists.fences, kMaxLightningFences, fence);
    PlanesField planes;
    planes.centre = at;
    planes.remaining = planes.total = 1e6f;
    FillTo(lists.planes, kMaxPlanesFields, planes);
    FrostRing ring;
    ring.centre = at;
    ring.outerRadius = 6.0f;
    ring.remaining = ring.total = 1e6f;
    FillTo(lists.frostRings, kMaxFrostRings, ring);
    BurningGround strip;
    strip.start = at;
    strip.end = at + Vector3{8.0f, 0.0f, 0.0f};
    strip.halfWidth = 1.0f;
    strip.remaining = strip.total = 1e6f;
    FillTo(lists.burningGround, kMaxBurningGround, strip);
    DebrisBlock debris;
    debris.corner = at;
    debris.size = 0.5f;
    debris.block = 1;
    FillTo(lists.debris, kMaxDebrisBlocksStacked, debris);
    FrostPatch patch;
    patch.position = at;
    patch.remaining = patch.total = 1e6f;
    FillTo(lists.frostPatches, kMaxFrostPatches, patch);
    ShakeSource shake;
    shake.position = at;
    shake.strength = 1.0f;
    shake.radius = 20.0f;
    FillTo(lists.shakes, kMaxShakeSources, shake);
    return lists;
}

void BM_AttackEffectsPassFullLists(benchmark::State& state)
{
    Arena arena;
    const creatures::BossEffectLists full = FullLists(arena.players);
    creatures::CreatureWorld& cw = arena.scene.creatures;
    cw.bossEffects = full;
    // Refills and clears just as the timed loop does, so the warm-up grows the same storage that
    // the timed passes use.
    for (std::int32_t i = 0; i < kWarmUpSteps; ++i) {
        cw.bossEffects = full;
        game::UpdateAttackEffects(cw, kStep, arena.scene.world, arena.scene.species);
        cw.playerHits.clear();
    }
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        cw.bossEffects = full;  // back at every cap, in storage the lists already hold
        cw.playerHits.clear();
        // Read after the refill and the clear, so only what the pass itself allocates is counted.
        const std::uint64_t before = bench_allocations::count.load();
        const auto start = Clock::now();
        game::UpdateAttackEffects(cw, kStep, arena.scene.world, arena.scene.species);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench_allocations::count.load() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
// Manual time makes the library report the span given to SetIterationTime, which leaves the refill
// out of the result.
BENCHMARK(BM_AttackEffectsPassFullLists)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
