// One main pass of the creature drawing over 200 visible creatures of every plain body family
// (walking, chasing, winding up, some armed), on a device that keeps meshes and draws nothing.
// The frame must stay within 2 ms and the allocations counter at 0.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "creatures/drawing/creature_drawing.h"
#include "creatures/world/creature_world.h"
#include "models/pose_fixtures.h"
#include "scene/voxel_mesher.h"


namespace {

constexpr int kCreatures = 200;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Builds the species, uploads their meshes, places the creatures and draws once before the loop.
// Each iteration then moves every creature a little and draws again, counting the allocations of
// both steps.
void BM_DrawTwoHundredCreatures(benchmark::State& state)
{
    const std::uint64_t atStart = bench_allocations::count.load(std::memory_order_relaxed);
    ModelLibrary library;
    std::vector<game::CreatureSpecies> species;
    const game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
    species.push_back(pose_test::FixtureBiped(library));
    species.back().rightHand.model = pose_test::Solid(library, "club", 2, 12, 2, 0xFF20C020u);
    species.back().factionPose = game::FactionPose::kSlash;
    // Five copies of the wolf that differ in body style join the armed biped at index 0, which
    // makes six species. The flyer and the swimmer also change their movement type; the other
    // three keep the wolf's.
    for (game::BodyStyle style : {game::BodyStyle::kQuadruped, game::BodyStyle::kHopper, game::BodyStyle::kFlyer,
                                  game::BodyStyle::kInsect, game::BodyStyle::kSwim}) {
        species.push_back(wolf);
        species.back().style = style;
        if (style == game::BodyStyle::kFlyer)
            species.back().movementType = game::MovementType::kAir;
        if (style == game::BodyStyle::kSwim)
            species.back().movementType = game::MovementType::kWater;
    }
    MeshTrackingDevice device;
    // Comes after the last fixture model is made, so that one call covers the models of all six
    // species.
    library.UploadPending(&device);

    creatures::CreatureWorld world;
    world.species = &species;
    world.playerPosAfter = {10.0f, 64.0f, 12.0f};
    world.creatures.reserve(kCreatures);
    for (int i = 0; i < kCreatures; ++i) {
        creatures::Creature creature;
        creatures::InitCreatureDefaults(creature);
        // The species take turns: with 200 creatures and six species, indices 0 and 1 get 34
        // creatures each and the others 33.
        creature.speciesIndex = static_cast<std::uint32_t>(i) % species.size();
        world.InitCreature(creature, species[creature.speciesIndex]);
        creature.awake = 1;
        // A grid of 20 across and 10 deep, one block apart: creature 45 stands at x = 5, z = 7.
        creature.position = {float(i % 20), 64.0f, 5.0f + float(i / 20)};
        creature.body.onGround = 1;
        // Villager and chase repeat every 3 and 2 creatures, and both divide the six species, so
        // all creatures of one species share them. The wind-up repeats every 5 and therefore
        // varies within a species.
        creature.villager = i % 3 == 0 ? 1 : 0;
        creature.chaseTimer = i % 2 == 0 ? 5.0f : 0.0f;
        creature.windUpTimer = i % 5 == 0 ? 0.4f : 0.0f;
        world.creatures.push_back(creature);
    }
    Camera camera;
    camera.position = {10.0f, 66.0f, -6.0f};
    camera.pitch = 0.1f;
    const Matrix4 viewProjection = ComputeCameraViewProjection(camera, 16.0f / 9.0f);
    // The first pass fills the burst blocks; setting up allocates plenty, so the counter is seen to count.
    creatures::DrawCreatures(world, device, library, species, viewProjection, camera.position, kFrameSeconds, false,
                             MeshSingleBlock);
    const std::uint64_t setUp = bench_allocations::count.load(std::memory_order_relaxed) - atStart;

    float clock = 0.0f;
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        // Read inside the loop, so that allocations made by the benchmark library between
        // iterations are not counted.
        const std::uint64_t before = bench_allocations::count.load(std::memory_order_relaxed);
        clock += kFrameSeconds;
        for (creatures::Creature& creature : world.creatures) {
            // The yaw swings between -1 and 1 radian, shifted by x, so creatures in the same file
            // turn together while neighbours differ.
            const float yaw = std::sin(clock + creature.position.x);
            creature.view.yaw = yaw;
            // A speed of 2 along the yaw, so each creature moves the way it faces.
            creature.velocity = {2.0f * std::sin(yaw), 0.0f, 2.0f * std::cos(yaw)};
            // Written again each frame, which holds the chasers at the same point of their swing
            // instead of letting it run out.
            creature.swingTime = creature.chaseTimer > 0.0f ? 0.3f : 0.0f;
            creature.swingStart = creature.villager;
        }
        creatures::DrawCreatures(world, device, library, species, viewProjection, camera.position, kFrameSeconds,
                                 false, MeshSingleBlock);
        allocated += bench_allocations::count.load(std::memory_order_relaxed) - before;
    }
    // The sum over all iterations, not a mean, so that a single allocation in a long run still
    // shows.
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["setup_allocations"] = static_cast<double>(setUp);
    state.counters["creatures"] = kCreatures;
}
BENCHMARK(BM_DrawTwoHundredCreatures)->Unit(benchmark::kMicrosecond);

}  // namespace
