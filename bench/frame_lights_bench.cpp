#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "creatures/world/creature_world.h"
#include "session/view/fx/frame_lights.h"

// The session's own lights and the effects' creature spheres of one drawn frame round 600
// creatures, one in ten a unique monster, with a spell charging and a levelled item held
// (target: under 0.1 ms per frame).

namespace {

constexpr int kCreatures = 600;
constexpr int kUniqueEvery = 10;

struct BenchScene {
    creatures::SpeciesList species;
    creatures::CreatureWorld world;
    SessionLightInputs inputs;

    BenchScene()
    {
        for (int i = 0; i < 2; ++i) {
            game::CreatureSpecies& s = species.emplace_back();
            game::InitCreatureSpecies(s);
        }
        species[1].unique.valid = true;
        world.creatures.reserve(kCreatures);
        for (int i = 0; i < kCreatures; ++i) {
            creatures::Creature& c = world.creatures.emplace_back();
            creatures::InitCreatureDefaults(c);
            c.id = i;
            c.speciesIndex = i % kUniqueEvery == 0 ? 1 : 0;
            // Spread over a square 120 blocks wide round the camera: most within reach.
            c.position = {static_cast<float>(i % 25) * 5.0f - 60.0f, 64.0f, static_cast<float>(i / 25) * 5.0f - 60.0f};
            c.view.yaw = static_cast<float>(i) * 0.1f;
            c.awake = 1;
        }
        inputs.charging = true;
        inputs.charge = 0.4f;
        inputs.ringCentre = {0.0f, 64.0f, 0.0f};
        inputs.ringColour = 0x66CCFF;
        inputs.handPoint = {0.4f, 65.2f, 0.3f};
        inputs.heldLevel = 12;
    }
};

void BM_FrameLightsAndSpheres(benchmark::State& state)
{
    BenchScene scene;
    const Vector3 camera{0.0f, 65.6f, 0.0f};
    std::vector<PointLight> lights;
    std::vector<CreatureSphere> spheres;
    double clock = 0.0;
    for (auto _ : state) {
        lights.clear();
        spheres.clear();
        scene.inputs.clock = clock;
        AddSessionLights(lights, scene.inputs, &scene.world, scene.species, camera);
        AddCreatureSpheres(spheres, scene.world, scene.species, camera);
        benchmark::DoNotOptimize(lights.data());
        benchmark::DoNotOptimize(spheres.data());
        clock += 1.0 / 60.0;
    }
    state.counters["lights"] = static_cast<double>(lights.size());
    state.counters["spheres"] = static_cast<double>(spheres.size());
}
BENCHMARK(BM_FrameLightsAndSpheres)->Unit(benchmark::kMicrosecond);

}  // namespace
