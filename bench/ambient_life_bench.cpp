/*
 * Times four workloads against prepared state, one benchmark each. The two scenery benchmarks
 * share one world and one populated scenery, each built on first use and kept for the whole run,
 * so the step benchmark also moves on the state that the collect benchmark reads. The liquid and
 * thermal benchmarks own their effects and refill them with the timer paused, so only the update
 * call is timed.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "creatures/ambient/critter_field.h"
#include "creatures/ambient/fish_schools.h"
#include "models/draw/liquid_effects.h"
#include "render/inert_render_device.h"
#include "scene/thermal_effects.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The scenery life and the liquid and thermal effects at their fullest: 28 fish schools with
// critters at density 3 and far life, one step and one frame's collection; the liquid step
// with 320 particles and 24 rings; the thermal step with 3000 motes.

namespace {

// Three neighbouring slot bits, from the slot of y 0 upwards.
constexpr std::uint32_t kLowSlots = (1u << kSlotOfYZero) | (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));
constexpr float kStep = 1.0f / 60.0f;

// Deep sea on one half, grass land at y 70 on the other.
World& SeaAndLand()
{
    // Built once and never freed, so references to it stay valid until the program ends. The loops
    // add 10 x 10 columns, from -5 to 4 on both axes.
    static World* world = [] {
        auto* w = new World();
        for (int cz = -5; cz < 5; ++cz)
            for (int cx = -5; cx < 5; ++cx)
                world_testing::AddColumn(
                    *w, cx, cz,
                    [](std::int32_t x, std::int32_t y, std::int32_t) -> BlockId {
                        // Water fills y 21 to 63, 43 blocks deep over stone.
                        if (x < 40) return y <= 20 ? blocks::kStone : (y <= 63 ? blocks::kWater : blocks::kAir);
                        return y < 69 ? blocks::kStone : (y == 69 ? blocks::kGrass : blocks::kAir);
                    },
                    kLowSlots);
        return w;
    }();
    return *world;
}

struct Scenery {
    creatures::FishSchools fish;
    creatures::CritterField critters;
};

Scenery& Populated()
{
    // The warm-up runs inside the initialiser, so later callers get the same object without paying
    // for it again.
    static Scenery* scenery = [] {
        auto* s = new Scenery();
        s->fish.farLife = true;
        s->critters.farLife = true;
        s->critters.density = 3.0f;
        // The callback does nothing, so no sound work enters the timing.
        s->critters.playSound = [](std::uint16_t, const Vector3&, float, float, float, float) {};
        const World& world = SeaAndLand();
        // 1200 steps of 1/60 s make 20 simulated seconds in which the schools and colonies can
        // fill. The viewer at x 40.5 stands on the first column of land, right beside the sea that
        // ends at x 39.
        for (int i = 0; i < 60 * 20; ++i) {
            creatures::UpdateFishSchools(s->fish, kStep, world, {40.5f, 70.0f, 0.5f}, false);
            creatures::UpdateCritters(s->critters, kStep, world, {40.5f, 70.0f, 0.5f}, {10.0f, false, false});
        }
        return s;
    }();
    return *scenery;
}

void BM_FishAndCrittersStep(benchmark::State& state)
{
    // Fetched before the loop, which keeps the warm-up out of the measured time.
    Scenery& s = Populated();
    const World& world = SeaAndLand();
    for (auto _ : state) {
        creatures::UpdateFishSchools(s.fish, kStep, world, {40.5f, 70.0f, 0.5f}, false);
        creatures::UpdateCritters(s.critters, kStep, world, {40.5f, 70.0f, 0.5f}, {10.0f, false, false});
    }
    // These are the sizes after the last step, not averages over the run.
    state.counters["schools"] = static_cast<double>(s.fish.schools.size());
    state.counters["fish"] = static_cast<double>(s.fish.fish.size());
    state.counters["colonies"] = static_cast<double>(s.critters.colonies.size());
    state.counters["critters"] = static_cast<double>(s.critters.critterList.size());
}
BENCHMARK(BM_FishAndCrittersStep)->Unit(benchmark::kMillisecond);

void BM_FishAndCrittersCollect(benchmark::State& state)
{
    Scenery& s = Populated();
    InertRenderDevice device;
    for (auto _ : state) {
        // The eye is 1.6 above the ground at y 70. Nothing steps the scenery in this loop, so each
        // iteration collects the same state.
        creatures::CollectFishInstances(s.fish, &device, {40.5f, 71.6f, 0.5f});
        creatures::CollectCritterInstances(s.critters, &device, {40.5f, 71.6f, 0.5f});
    }
}
BENCHMARK(BM_FishAndCrittersCollect)->Unit(benchmark::kMillisecond);

void BM_LiquidStepFull(benchmark::State& state)
{
    World world;  // nothing to scan: the step is the particles' and rings'
    LiquidEffects effects;
    for (auto& frames : effects.splashModelIds) frames.fill(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Ends only if the spawn calls add rings until the cap is reached.
        while (effects.rings.size() < kMaxSplashRings)
            SpawnLiquidSplash(effects, 0.5f, 64.0f, 0.5f, false, 0.0f, 1.0f, 1.0f, false);
        LiquidEmitter emitter;
        emitter.y = 64.0f;
        // The kind follows the current size and cycles through 0 to 3: with 6 live particles the
        // next one gets kind 2.
        while (effects.liveParticles.size() < kMaxLiquidParticles)
            SpawnLiquidParticle(effects, emitter, static_cast<std::uint8_t>(effects.liveParticles.size() % 4));
        state.ResumeTiming();
        UpdateLiquidEffects(effects, kStep, world, {0.5f, 64.0f, 0.5f}, false);
    }
}
BENCHMARK(BM_LiquidStepFull)->Unit(benchmark::kMillisecond);

void BM_ThermalStepFull(benchmark::State& state)
{
    ThermalEffects effects;
    game::ThermalRules rules;
    // The rule and the source below carry the same three values, 132, 12 and 400, and have to be
    // changed together.
    rules.sources.push_back({132, 12.0f, 400.0f});
    const game::FoundThermalSource source{0, 0, 64, 132, 12.0f, 400.0f};
    // Answers 0 for every cell, so the block lookups cost next to nothing and no World is needed.
    const auto air = [](std::int32_t, std::int32_t, std::int32_t) -> BlockId { return 0; };
    std::size_t stepped = 0;
    for (auto _ : state) {
        // Topped up before each step, so every step moves the full 3000 rather than the few left.
        state.PauseTiming();
        while (effects.motes.size() < kMaxThermalMotes) SpawnThermalMote(effects, source, 4.0f);
        // Read before the update, which may remove motes, so the counter tells how many went into
        // the step.
        stepped = effects.motes.size();
        state.ResumeTiming();
        UpdateThermalEffects(effects, kStep, air, {0.5f, 64.0f, 0.5f}, rules);
    }
    state.counters["motes"] = static_cast<double>(stepped);
}
BENCHMARK(BM_ThermalStepFull)->Unit(benchmark::kMillisecond);

}  // namespace
