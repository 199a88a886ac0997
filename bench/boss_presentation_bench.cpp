#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "audio/sound_requests.h"
#include "bosses/boss_fixture.h"
#include "bosses/effects/later_attack_effects.h"
#include "world/particle_system.h"

// The looks of eight bosses near the local player in one 1/60 s step of the attack-effects
// pass: the generic attacks' particles, sounds and frozen ground, the body styles (a flyer's
// shadow, a dragon's embers, a giant's prints, a crawler's dust) and the frost trail. Two each
// of a frost beast, a storm flyer, a dragon and a giant, every one walking or circling and
// running through all its moves, four steps of 0.4 s each. The falling hazards' warning cells,
// other bosses' effect blocks and the ground marks are kept near their caps so the looks meet
// full lists (target: the eight under 1 ms a step). Counts the heap allocations of a step.

namespace {

using Clock = std::chrono::steady_clock;
using bosses_testing::BossScene;
using creatures::Creature;

constexpr float kStep = 1.0f / 60.0f;
constexpr float kStepSeconds = 0.4f;  // of every attack step
constexpr std::uint8_t kStepsPerAttack = 4;
constexpr std::int32_t kWarmUpSteps = 600;
const Vector3 kCentre{8.0f, 64.0f, 8.0f};

struct Kind {
    const char* id;
    game::MovementType movement;
    std::uint8_t flight;
    std::uint8_t giant;
    std::uint8_t trail;
    float width;
    float hover;  // above the ground
    std::vector<std::uint8_t> moves;
};

const std::array<Kind, 4> kKinds{{
    {"bestia_helada", game::MovementType::kGround, 0, 0, 1, 1.6f, 0.0f, {7, 8, 9, 10, 12}},
    {"roc_de_prueba", game::MovementType::kAir, 1, 0, 0, 6.0f, 14.0f, {13, 14, 15, 16, 17, 18, 19}},
    {"dragon_de_prueba", game::MovementType::kAir, 2, 0, 0, 8.0f, 10.0f, {36, 37, 38, 39, 40, 41, 42, 43, 35}},
    {"gigante_de_prueba", game::MovementType::kGround, 0, 1, 1, 3.0f, 0.0f, {28, 29, 30, 31, 32, 33, 34}},
}};

struct Presentation {
    BossScene scene;
    ParticleSystem particles;
    audio::SoundRequests sounds;  // what the looks ask to be heard, emptied each step as the frame's drain would
    std::vector<float> clocks;
    std::uint64_t emitted = 0;

    Presentation()
    {
        for (const Kind& kind : kKinds) {
            game::CreatureSpecies& s = scene.NewBossSpecies(kind.id);
            s.movementType = kind.movement;
            s.flight = kind.flight;
            s.giant = kind.giant;
            s.trail = kind.trail;
            s.width = kind.width;
            for (const std::uint8_t move : kind.moves) BossScene::AddAttack(s, move).count = 5;
            if (kind.giant != 0) {
                game::ModelPart hand;
                hand.bone = game::BoneId::kHandR;
                hand.at = {8.0f, 10.0f, 0.0f};
                s.parts.push_back(hand);
                s.boneIndex[static_cast<std::size_t>(game::BoneId::kHandR)] = 0;
            }
        }
        for (std::uint32_t i = 0; i < 8; ++i) {
            const Kind& kind = kKinds[i % kKinds.size()];
            Creature& boss = scene.AddBoss(i % kKinds.size(), kCentre + Vector3{0.0f, kind.hover, 0.0f});
            boss.body.onGround = kind.hover > 0.0f ? 0 : 1;
            clocks.push_back(0.37f * static_cast<float>(i));
        }
        scene.creatures.particles = &particles;
        scene.PlaceLocalPlayer(kCentre);
        scene.creatures.bossEffects.frostPatches.resize(150);
    }

    // The boss walks or circles round the centre and plays its moves in turn.
    void Move(std::size_t i)
    {
        Creature& boss = scene.creatures.creatures[i];
        const game::CreatureSpecies& s = scene.species[boss.speciesIndex];
        const float t = clocks[i] += kStep;
        const float angle = 0.25f * t + static_cast<float>(i);
        const float radius = 6.0f + static_cast<float>(i);
        const Vector3 before = boss.position;
        boss.position = {kCentre.x + radius * std::sin(angle), boss.position.y, kCentre.z + radius * std::cos(angle)};
        boss.velocity = (boss.position - before) * (1.0f / kStep);
        boss.view.yaw = angle + 1.5708f;
        const auto stepIndex = static_cast<std::uint32_t>(t / kStepSeconds);
        boss.attackId = s.boss.attacks[(stepIndex / kStepsPerAttack) % s.boss.attacks.size()].kind;
        boss.attackStep = static_cast<std::uint8_t>(stepIndex % kStepsPerAttack);
        boss.attackElapsed = t - static_cast<float>(stepIndex) * kStepSeconds;
        boss.attackDuration = kStepSeconds;
    }

    // What the pass does before the looks: the per-step lists emptied (and the other effects'
    // share of them put back), the ground marks aged.
    void StartPass()
    {
        creatures::BossEffectLists& lists = scene.creatures.bossEffects;
        lists.shakes.clear();
        lists.vortexZones.clear();
        lists.warningCells.assign(450, creatures::GroundCell{});
        lists.debris.assign(150, creatures::DebrisBlock{});
        for (creatures::FrostPatch& mark : lists.frostPatches) mark.remaining -= kStep;
        std::erase_if(lists.frostPatches, [](const creatures::FrostPatch& mark) { return mark.remaining <= 0.0f; });
        while (lists.frostPatches.size() < 150) lists.frostPatches.emplace_back();
        emitted += particles.particles.size();
        particles.particles.clear();
        sounds.pending.clear();
        for (std::size_t i = 0; i < scene.creatures.creatures.size(); ++i) Move(i);
    }

    void Looks()
    {
        const game::EffectContext context{scene.creatures, scene.world, &sounds};
        for (Creature& boss : scene.creatures.creatures) {
            const bool newStep = boss.attackId != boss.boss.seenAttackId || boss.attackStep != boss.boss.seenAttackStep;
            boss.boss.seenAttackId = boss.attackId;
            boss.boss.seenAttackStep = boss.attackStep;
            const game::CreatureEffects effects{context, boss, scene.species[boss.speciesIndex], kStep, newStep};
            game::PresentGenericAttack(effects);
            game::PresentBodyStyle(effects);
            game::RunFrostTrail(effects);
        }
    }
};

void BM_EightBossesLooksInOneStep(benchmark::State& state)
{
    Presentation presentation;
    for (std::int32_t i = 0; i < kWarmUpSteps; ++i) {
        presentation.StartPass();
        presentation.Looks();
    }
    presentation.emitted = 0;
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    std::uint64_t cells = 0;
    std::uint64_t blocks = 0;
    for (auto _ : state) {
        presentation.StartPass();
        const std::uint64_t before = bench_allocations::count.load();
        const auto start = Clock::now();
        presentation.Looks();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += bench_allocations::count.load() - before;
        cells += presentation.scene.creatures.bossEffects.warningCells.size();
        blocks += presentation.scene.creatures.bossEffects.debris.size();
        ++steps;
    }
    const auto perStep = [steps](std::uint64_t n) { return static_cast<double>(n) / static_cast<double>(steps); };
    state.counters["allocs_per_step"] = perStep(allocations);
    state.counters["particles_per_step"] = perStep(presentation.emitted);
    state.counters["warning_cells"] = perStep(cells);
    state.counters["effect_blocks"] = perStep(blocks);
    state.counters["ground_marks"] = static_cast<double>(presentation.scene.creatures.bossEffects.frostPatches.size());
}
BENCHMARK(BM_EightBossesLooksInOneStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
