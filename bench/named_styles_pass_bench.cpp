/*
 * Builds one crowded scene, then alternates an untimed preparation with a timed update of the
 * attack effects. The preparation refills the hazard lists and moves each boss's clock on by one
 * step, so it must come before every update, in the warm-up as well. Only the update counts
 * towards the time and the allocations. The clocks and the scene's creatures are parallel lists,
 * joined by index.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "bosses/boss_fixture.h"
#include "bosses/effects/attack_effects_pass.h"
#include "shipped_boss_species.h"

// One 1/60 s step of the whole attack-effects pass at its worst: one shipped boss of each of the
// twenty-eight named styles within 96 blocks of the local player, each running through all its
// attacks (four steps of 0.4 s each), with 31 more players round it and every self-timed hazard
// list held at its cap (12 whirlwinds, 64 scarabs, 64 burning strips of 1,400 cells, 24 basalt
// columns, 16 fences, 4 bone walls, 24 falling hazards, 4 blueprint walls), so every spawn meets
// a full list and every hazard is tested against 32 players. The per-step zones (tornadoes,
// magnets, currents, swallows, sandstorms) are what the bosses add. Target: under 2 ms a step,
// no heap allocation once warm.

namespace {

using Clock = std::chrono::steady_clock;
using bosses_testing::BossScene;
using creatures::Creature;

constexpr float kStep = 1.0f / 60.0f;
constexpr float kStepSeconds = 0.4f;
constexpr std::uint8_t kStepsPerAttack = 4;
// Ten simulated seconds, in which a boss goes through about six attacks of 1.6 s.
constexpr std::int32_t kWarmUpSteps = 600;
// Both ends are included, which makes 28 styles; they are compared with a species' dungeon number.
constexpr std::uint8_t kFirstNamedStyle = 3;
constexpr std::uint8_t kLastNamedStyle = 30;
constexpr std::size_t kPlayers = 32;
// Floats near 1e9 are 64 apart, so taking 1/60 from this value leaves it unchanged.
constexpr float kForever = 1e9f;
const Vector3 kCentre{8.0f, 64.0f, 8.0f};

// Point i of n evenly spaced on a level ring, starting towards +z. An i equal to n comes round to
// point 0, which lets segments from i to i + 1 close the ring. For i = 1, n = 4 and radius 8 the
// point is about (16, 64, 8).
Vector3 Around(std::size_t i, std::size_t n, float radius)
{
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    return kCentre + Vector3{radius * std::sin(a), 0.0f, radius * std::cos(a)};
}

// Adds only what is missing and leaves the records already there alone. Each new record is placed
// by the list's current size, so after a removal from the middle it takes the last place on the
// ring, not the vacant one.
template <typename Record, typename Make>
void TopUp(std::vector<Record>& list, std::size_t cap, Make make)
{
    while (list.size() < cap) list.push_back(make(list.size(), cap));
}

// The scene holds a pointer to its own species list, so this object must stay where it was built:
// a copy would still point into the old one.
struct WorstPass {
    BossScene scene;
    std::vector<float> clocks;

    WorstPass()
    {
        scene.species = ShippedSpecies();
        scene.creatures.species = &scene.species;
        // The first species that has the style and a boss with attacks is taken. A style without
        // one adds no boss, which shows in the "bosses" counter.
        for (std::uint8_t style = kFirstNamedStyle; style <= kLastNamedStyle; ++style) {
            for (std::uint32_t s = 0; s < scene.species.size(); ++s) {
                const game::CreatureSpecies& species = scene.species[s];
                if (species.dungeon != style || !species.boss.present || species.boss.attacks.empty()) continue;
                const std::size_t slot = clocks.size();
                // Bosses stand at 12, 17, 22 or 27 blocks in turn; slot 5, for example, is at 17.
                Creature& boss = scene.AddBoss(s, Around(slot, 28, 12.0f + static_cast<float>(slot % 4) * 5.0f));
                boss.body.onGround = 1;
                // Staggered starts put the bosses in different steps: slot 4 begins at 1.16 s, in
                // step 2 of its first attack.
                clocks.push_back(0.29f * static_cast<float>(slot));
                break;
            }
        }
        scene.PlaceLocalPlayer(kCentre);
        // Counting starts at 1 because the local player is the first of the 32.
        for (std::size_t i = 1; i < kPlayers; ++i) scene.AddRemotePlayer(Around(i, kPlayers, 6.0f));
    }

    // Boss i plays its attacks in turn, each in four steps.
    void Move(std::size_t i)
    {
        Creature& boss = scene.creatures.creatures[i];
        const game::CreatureSpecies& s = scene.species[boss.speciesIndex];
        const float t = clocks[i] += kStep;
        // At t = 7.0 the step index is 17, so the boss is in its attack number 4 (wrapped to 1 if
        // it has three), step 1, with 0.2 s elapsed. The constructor admits no boss without
        // attacks, so the remainder never divides by zero.
        const auto stepIndex = static_cast<std::uint32_t>(t / kStepSeconds);
        boss.attackId = s.boss.attacks[(stepIndex / kStepsPerAttack) % s.boss.attacks.size()].kind;
        boss.attackStep = static_cast<std::uint8_t>(stepIndex % kStepsPerAttack);
        boss.attackElapsed = t - static_cast<float>(stepIndex) * kStepSeconds;
        boss.attackDuration = kStepSeconds;
        boss.leapTarget = kCentre;  // the strike point, set
        boss.attackAnimating = 1;
    }

    // The self-timed lists kept at their caps, their records lasting, outside the measured step.
    void FillLists()
    {
        creatures::BossEffectLists& lists = scene.creatures.bossEffects;
        TopUp(lists.whirlwinds, creatures::kMaxWhirlwinds, [](std::size_t i, std::size_t n) {
            creatures::Whirlwind wind;
            wind.anchor = wind.centre = Around(i, n, 5.0f);
            wind.remaining = wind.total = kForever;
            return wind;
        });
        TopUp(lists.scarabs, creatures::kMaxScarabs, [](std::size_t i, std::size_t n) {
            creatures::Scarab scarab;
            scarab.position = Around(i, n, 7.0f);
            scarab.life = kForever;
            return scarab;
        });
        TopUp(lists.burningGround, creatures::kMaxBurningGround, [](std::size_t i, std::size_t n) {
            creatures::BurningGround strip;
            strip.start = Around(i, n, 4.0f);
            // Each strip ends where the next begins, and the last one closes the ring.
            strip.end = Around(i + 1, n, 4.0f);
            strip.halfWidth = 1.5f;
            // 90 s is 5,400 steps, not kForever; a strip the pass removes is put back by the next
            // top-up.
            strip.remaining = strip.total = 90.0f;
            strip.cells.assign(creatures::kMaxEffectCells, creatures::GroundCell{8, 63, 8});
            return strip;
        });
        TopUp(lists.basaltColumns, creatures::kMaxBasaltColumns, [](std::size_t i, std::size_t n) {
            creatures::BasaltColumn column;
            column.position = Around(i, n, 9.0f);
            column.standingTime = kForever;
            return column;
        });
        TopUp(lists.fences, creatures::kMaxLightningFences, [](std::size_t i, std::size_t n) {
            creatures::LightningFence fence;
            fence.coilA = Around(i, n, 8.0f);
            fence.coilB = Around(i + 1, n, 8.0f);
            fence.remaining = fence.total = kForever;
            return fence;
        });
        TopUp(lists.boneWalls, creatures::kMaxBoneWalls, [](std::size_t i, std::size_t n) {
            creatures::BoneWall wall;
            wall.centre = Around(i, n, 10.0f);
            wall.remaining = wall.total = kForever;
            wall.pieceCount = 31;
            // Bits 1 to 30 are set and bit 0 is clear, so 30 of the 31 pieces are marked.
            wall.raisedPieces = (1ull << 31) - 2;
            return wall;
        });
        TopUp(lists.hazards, creatures::kMaxFallingHazards, [](std::size_t i, std::size_t n) {
            creatures::FallingHazard rock;
            rock.landing = Around(i, n, 3.0f);
            rock.start = rock.landing + Vector3{0.0f, 20.0f, 0.0f};
            rock.flightTime = kForever;
            return rock;
        });
        TopUp(lists.planes, creatures::kMaxPlanesFields, [](std::size_t i, std::size_t n) {
            creatures::PlanesField walls;
            walls.centre = Around(i, n, 11.0f);
            walls.remaining = walls.total = kForever;
            return walls;
        });
        // The clocks advance here and not in Pass, so a Pass without a FillLists before it would
        // see the bosses standing still in time.
        for (std::size_t i = 0; i < scene.creatures.creatures.size(); ++i) Move(i);
    }

    void Pass() { game::UpdateAttackEffects(scene.creatures, kStep, scene.world, scene.species); }
};

void BM_NamedStylesWholePassWorstStep(benchmark::State& state)
{
    WorstPass pass;
    for (std::int32_t i = 0; i < kWarmUpSteps; ++i) {
        pass.FillLists();
        pass.Pass();
    }
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    std::uint64_t zones = 0;
    for (auto _ : state) {
        pass.FillLists();
        // Read after FillLists, whose new records and strip cells may allocate, so that only the
        // pass is counted.
        const std::uint64_t before = bench_allocations::count.load();
        const auto start = Clock::now();
        pass.Pass();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench_allocations::count.load() - before;
        const creatures::BossEffectLists& lists = pass.scene.creatures.bossEffects;
        zones += lists.tornadoZones.size() + lists.magnetZones.size() + lists.currentStrips.size() +
                 lists.swallowZones.size() + lists.sandstormZones.size();
        // The hits would otherwise pile up from one step to the next; clearing the list keeps its
        // storage.
        pass.scene.creatures.playerHits.clear();
        ++steps;
    }
    const double perStep = 1.0 / static_cast<double>(steps);
    state.counters["bosses"] = static_cast<double>(pass.scene.creatures.creatures.size());
    state.counters["allocs_per_step"] = static_cast<double>(allocations) * perStep;
    state.counters["zones_per_step"] = static_cast<double>(zones) * perStep;
}
// Manual time makes the library report what SetIterationTime was given, which leaves out FillLists
// and the counting.
BENCHMARK(BM_NamedStylesWholePassWorstStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
