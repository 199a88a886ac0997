/*
 * Times the creature tick and the push pass on one generated scene that both benchmarks share. The
 * scene is built on first use: the world streams until it settles, a player position beside water
 * is chosen, and the creatures are placed around it. The placed creatures are kept as a starting
 * list that is copied into a working world, so neither benchmark changes the list for the other.
 * As creatures drift while being stepped, both loops put their starting state back at fixed
 * intervals with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/world/creature_world.h"
#include "colossal/generation_inputs.h"
#include "render/null_render_device.h"
#include "scene/chunk_meshing.h"
#include "shipped_generation.h"
#include "step_percentile.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"
#include "world/mesh_uploads.h"
#include "world/world_drawing.h"

// The creature tick on generated terrain: 200 awake creatures on land, in the air and in the
// water near the player, half of them chasing, stepped at 1/60 s on one thread (target: a
// median of at most 2 ms per step; the 99th percentile is printed). And the push pass of 300
// ground creatures crowded on a few blocks. The creatures are built and placed directly
// (defaults, identity, a habitat spot), so the scene stays the same whatever spawns later.

namespace {

using Clock = std::chrono::steady_clock;
using creatures::Creature;
using creatures::CreatureWorld;
using creatures::InitCreatureDefaults;

constexpr std::int32_t kSeed = 20240611;
constexpr std::int32_t kViewRadius = 5;
constexpr float kStep = 1.0f / 60.0f;
// Ten seconds of game time at 60 steps a second.
constexpr std::int32_t kStepsBeforeReset = 600;
constexpr double kStepBudgetMs = 2.0;

// The values index the species list, the wanted counts and the placed counts alike, so a new kind
// goes before kSpeciesCount and needs an entry in each of them.
enum SpeciesSlot : std::uint32_t { kGround, kAir, kWater, kSpeciesCount };

struct Scene {
    std::unique_ptr<World> world;
    std::vector<game::CreatureSpecies> species;
    Vector3 player;
    std::vector<Creature> start;  // the creatures as placed, restored between runs
    std::uint32_t placed[kSpeciesCount] = {};
};

// The generation is bound before the bindings are moved into the world, since they are spent after
// that. The furniture lookup answers 1 for any name, so no furniture list has to be loaded.
std::unique_ptr<World> NewWorld()
{
    WorldBindings bindings{nullptr, MakeChunkSectionMesher(), nullptr, 0};
    BindWorldGeneration(ShippedGeneration(), bindings);
    auto world = std::make_unique<World>(kSeed, 0, std::move(bindings));
    world->SetFurnitureNameLookup([](std::string_view) -> std::uint16_t { return 1; });
    world->SetViewRadius(kViewRadius);
    return world;
}

std::vector<game::CreatureSpecies> BenchSpecies()
{
    std::vector<game::CreatureSpecies> list(kSpeciesCount);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[kGround].id = "lobo_de_banco";
    list[kGround].temper = game::Temper::kHostile;
    list[kAir].id = "cuervo_de_banco";
    list[kAir].movementType = game::MovementType::kAir;
    list[kAir].style = game::BodyStyle::kFlyer;
    list[kWater].id = "pez_de_banco";
    list[kWater].movementType = game::MovementType::kWater;
    list[kWater].style = game::BodyStyle::kSwim;
    list[kWater].swimmer = true;
    return list;
}

// The water cell at sea level nearest the spawn among the loaded columns; the spawn itself
// when the area holds no sea.
Vector3 PlayerBesideWater(const World& world)
{
    const Vector3 spawn = world.GetSpawnPoint();
    Vector3 best = spawn;
    // Doubles as the mark for nothing found: real squared distances here reach 51200 at most. If
    // it is still 1e30 after the scan, the spawn point is returned unchanged.
    float bestSq = 1e30f;
    const std::int32_t reach = 32 * kViewRadius;
    // Looks at every fourth block up to 160 blocks each way, 81 by 81 cells, so a pond narrower
    // than the step can be missed.
    for (std::int32_t dz = -reach; dz <= reach; dz += 4) {
        for (std::int32_t dx = -reach; dx <= reach; dx += 4) {
            const std::int32_t x = static_cast<std::int32_t>(spawn.x) + dx;
            const std::int32_t z = static_cast<std::int32_t>(spawn.z) + dz;
            // The column test comes first, so blocks are read just where a column is loaded.
            if (!world.HasColumn(x, z) || world.GetBlock(x, 64, z) != blocks::kWater) continue;
            const float d = static_cast<float>(dx * dx + dz * dz);
            if (d < bestSq) {
                bestSq = d;
                best = {static_cast<float>(x) + 0.5f, 65.0f, static_cast<float>(z) + 0.5f};
            }
        }
    }
    if (bestSq < 1e30f) best.y = static_cast<float>(world.GetSurfaceY(static_cast<std::int32_t>(best.x),
                                                                      static_cast<std::int32_t>(best.z)));
    return best;
}

// Counts of each kind; a kind without a spot near the player gives its share to the ground.
void PlaceCreatures(Scene& scene, std::uint32_t total)
{
    // A local world that lends its placing methods. Its pointer to the species list ends with this
    // function, so the scene can still be moved afterwards.
    CreatureWorld creatures;
    creatures.species = &scene.species;
    creatures.playerPos = {scene.player.x + 1.0e5f, scene.player.y, scene.player.z};  // no spot is too near
    // Half ground, a quarter air and the rest water. Taking the rest by subtraction keeps the sum
    // exact when total does not divide by four: 7 gives 3, 1 and 3.
    const std::uint32_t wanted[kSpeciesCount] = {total / 2, total / 4, total - total / 2 - total / 4};
    std::vector<std::uint32_t> order;
    for (std::uint32_t kind : {kWater, kAir, kGround}) {
        for (std::uint32_t n = 0; n < wanted[kind]; ++n) order.push_back(kind);
    }
    std::uint32_t shortfall = 0;
    // The bound grows while the loop runs. If 4 water creatures find no spot, the loop goes on to
    // 204 and the last 4 turns are ground. Misses on the ground are not made up for, so the loop
    // ends but may place fewer than total.
    for (std::size_t k = 0; k < order.size() + shortfall; ++k) {
        const std::uint32_t kind = k < order.size() ? order[k] : kGround;
        const game::CreatureSpecies& species = scene.species[kind];
        Vector3 spot;
        bool found = false;
        for (std::int32_t attempt = 0; attempt < 8 && !found; ++attempt) {
            found = creatures.FindHabitatSpot(*scene.world, species, scene.player, 3.0f, 28.0f, spot);
        }
        if (!found) {
            if (kind != kGround && k < order.size()) ++shortfall;
            continue;
        }
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = kind;
        creatures.InitCreature(creature, species);
        // The turn number is unique, so no two creatures share a group. Turns without a spot leave
        // gaps in the numbers.
        creature.groupId = static_cast<std::int32_t>(k);
        creature.body.walkSpeed = species.speed;
        creature.body.width = species.width;
        creature.body.height = species.height;
        creature.view.yaw = 6.2831853f * creatures.RandomUnit();
        creatures.PlaceCreature(creature, species, *scene.world, spot);
        creature.awake = 1;
        creature.leader = 1;
        creature.moving = 1;
        // The size before the push is the new creature's index, so those at even indices chase,
        // whatever their kind. The timer is long enough to outlast any run.
        if (creatures.creatures.size() % 2 == 0) creature.chaseTimer = 1.0e9f;
        creatures.creatures.push_back(creature);
        ++scene.placed[kind];
    }
    scene.start = creatures.creatures;
}

// The static is built once, by whichever benchmark asks first, and before that benchmark's timed
// loop. Callers get a reference to the shared scene and must leave the starting list as it is.
Scene& SharedScene()
{
    static Scene scene = [] {
        Scene built;
        built.world = NewWorld();
        NullRenderDevice device;
        WorldDrawing drawing;
        const Vector3 spawn = built.world->GetSpawnPoint();
        // Streaming has to settle first, because the search for water and the placing below read
        // the loaded terrain. The device and the drawing serve this step alone and end with the
        // lambda.
        UpdateWorldStreaming(*built.world, drawing, spawn, &device, 1);
        while (!built.world->IsStreamingSettled()) UpdateWorldStreaming(*built.world, drawing, spawn, &device, 1);
        built.species = BenchSpecies();
        built.player = PlayerBesideWater(*built.world);
        // Needs the world, the species and the player position set above.
        PlaceCreatures(built, 200);
        return built;
    }();
    return scene;
}

// Each step is timed with its own clock as well, because percentiles need the single times and the
// library reports a mean.
void BM_CreatureTick200Awake(benchmark::State& state)
{
    Scene& scene = SharedScene();
    CreatureWorld creatures;
    std::vector<double> stepMs;
    std::int32_t steps = 0;
    for (auto _ : state) {
        // True on step 0 too, which is what fills the empty world for the first time. With 3000
        // iterations the start is restored five times.
        if (steps % kStepsBeforeReset == 0) {
            state.PauseTiming();
            creatures.creatures = scene.start;
            // Projectiles live outside the creature list, so they are cleared separately;
            // otherwise shots from the last stretch would fly on into the new one.
            creatures.projectiles.clear();
            state.ResumeTiming();
        }
        const Clock::time_point before = Clock::now();
        creatures.Tick(kStep, *scene.world, scene.species, scene.player, 12.0f);
        stepMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        ++steps;
    }
    const double p99 = Percentile(stepMs, 0.99);
    state.counters["creatures"] = static_cast<double>(scene.start.size());
    state.counters["ground"] = scene.placed[kGround];
    state.counters["air"] = scene.placed[kAir];
    state.counters["water"] = scene.placed[kWater];
    state.counters["ai_ran"] = creatures.aiCount;
    state.counters["p50_ms"] = Percentile(stepMs, 0.50);
    state.counters["p99_ms"] = p99;
    // Reported next to the measured times for comparison; going over it does not fail the run.
    state.counters["budget_ms"] = kStepBudgetMs;
    state.SetItemsProcessed(steps);
}

// 300 ground creatures on a 6 by 6 block patch of the scene's ground, all in the push list.
void BM_CreaturePushApart300Crowded(benchmark::State& state)
{
    Scene& scene = SharedScene();
    CreatureWorld creatures;
    creatures.species = &scene.species;
    const game::CreatureSpecies& species = scene.species[kGround];
    // The player's position serves if no ground creature was placed. The starting list begins with
    // any water and air creatures, so the search passes over those.
    Vector3 centre = scene.player;
    for (const Creature& placed : scene.start) {
        if (placed.speciesIndex == kGround) {
            centre = placed.position;
            break;
        }
    }
    std::vector<Creature> crowd;
    for (std::uint32_t k = 0; k < 300; ++k) {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = kGround;
        creatures.InitCreature(creature, species);
        creature.body.width = species.width;
        creature.body.height = species.height;
        // Rows of 17 at 0.35 blocks give 18 rows, about 5.6 by 6 blocks. Creature 40 is sixth in
        // row 2, counting from 0, at x - 0.9 and z - 2.3 from the centre.
        const Vector3 at{centre.x - 3.0f + 0.35f * static_cast<float>(k % 17),
                         centre.y, centre.z - 3.0f + 0.35f * static_cast<float>(k / 17)};
        creatures.PlaceCreature(creature, species, *scene.world, at);
        creature.awake = 1;
        crowd.push_back(creature);
        // The push list holds indices into the creature list. Every creature made here is kept, so
        // k is its index, and restoring the crowd leaves the list valid because the order is the
        // same.
        creatures.aiRan.push_back(k);
    }
    std::int32_t passes = 0;
    for (auto _ : state) {
        // Each pass spreads the crowd, so it is packed together again every 30 passes to keep the
        // measured work that of a dense group.
        if (passes % 30 == 0) {
            state.PauseTiming();
            creatures.creatures = crowd;
            state.ResumeTiming();
        }
        creatures.PushApart(*scene.world, scene.player, kStep);
        benchmark::DoNotOptimize(creatures.playerPush);
        ++passes;
    }
    state.counters["creatures"] = static_cast<double>(crowd.size());
    state.SetItemsProcessed(passes);
}

// The fixed count gives the percentiles 3000 samples, 30 of them above the 99th.
BENCHMARK(BM_CreatureTick200Awake)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreaturePushApart300Crowded)->Unit(benchmark::kMicrosecond);

}  // namespace
