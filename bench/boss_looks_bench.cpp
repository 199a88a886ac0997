// One main pass of the boss attack boxes at their caps: burning strips filling both ground
// lists (3,000 boxes each) and the flames (1,500), with 30 bosses, one of each animation set,
// in the attacks that build their own boxes. The pass must stay within 1.5 ms and the
// allocations counter at 0 once the lists have grown.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <vector>

#include "creatures/drawing/attack_markers.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/world/creature_world.h"
#include "creatures/quiet_boss_port.h"
#include "models/pose_fixtures.h"
#include "scene/voxel_mesher.h"

namespace {

// Each strip has 60 x 7 = 420 cells, so the eight strips of one sort hold 3,360, more than the
// 3,000 boxes of a ground list.
constexpr int kStrips = 8;
constexpr int kStripLength = 60;
constexpr int kStripHalfWidth = 3;

// An attack of each animation set that shows boxes of its own: kind k runs attack kAttacks[k - 1].
constexpr std::uint8_t kAttacks[30] = {3,   1,   53,  54,  61,  61,  66,  72,  74,  81,  85,  28,  91,  98,  101,
                                       104, 110, 113, 116, 121, 124, 148, 132, 137, 140, 145, 152, 154, 158, 162};

// Rows lie 8 blocks apart and a strip is 7 cells wide, so neighbours leave one free line: row 0
// covers z -3 to 3, row 1 covers 5 to 11.
creatures::BurningGround Strip(int row, bool lava)
{
    creatures::BurningGround strip;
    const float z = static_cast<float>(row * 8);
    strip.start = {0.0f, 64.0f, z};
    strip.end = {static_cast<float>(kStripLength), 64.0f, z};
    // The extra half block makes the full width 7, the number of cells across.
    strip.halfWidth = static_cast<float>(kStripHalfWidth) + 0.5f;
    strip.remaining = 5.0f;
    strip.total = 6.0f;
    strip.lava = lava ? 1 : 0;
    // The cells are the blocks at y 63, directly below the strip's own height of 64.
    for (int x = 0; x < kStripLength; ++x)
        for (int dz = -kStripHalfWidth; dz <= kStripHalfWidth; ++dz)
            strip.cells.push_back({x, 63, row * 8 + dz});
    return strip;
}

void BM_BossBoxesAtTheirCaps(benchmark::State& state)
{
    ModelLibrary library;
    std::vector<game::CreatureSpecies> species;
    const game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
    for (int kind = 1; kind <= 30; ++kind) {
        // The reference to the new element is taken afresh on each turn, because a later push_back
        // may move the vector's contents.
        species.push_back(wolf);
        game::CreatureSpecies& boss = species.back();
        boss.boss.present = true;
        boss.dungeon = static_cast<game::BossAnimation>(kind);
        game::BossAttack attack;
        attack.kind = kAttacks[kind - 1];
        attack.radius = 6.0f;
        attack.count = 6;
        boss.boss.attacks = {attack};
    }
    MeshTrackingDevice device;
    // Comes after the wolf fixture has been given the library, so that its pending meshes are
    // there to upload.
    library.UploadPending(&device);
    creatures_testing::QuietBossPort port;

    creatures::CreatureWorld world;
    // The world keeps bare pointers to the species list and the port; both are declared before it
    // and so outlive it.
    world.species = &species;
    world.bossPort = &port;
    for (int kind = 1; kind <= 30; ++kind) {
        creatures::Creature boss;
        creatures::InitCreatureDefaults(boss);
        // The index is set first because the next line looks up the species with it. Pose and
        // attack fields follow the two initialisers, which could otherwise overwrite them.
        boss.speciesIndex = static_cast<std::uint32_t>(kind - 1);
        world.InitCreature(boss, species[boss.speciesIndex]);
        boss.awake = 1;
        boss.position = {static_cast<float>(kind * 2), 64.0f, 10.0f};
        boss.leapState = 2;
        boss.leapTarget = boss.position + Vector3{3.0f, 0.0f, 6.0f};
        boss.attackId = kAttacks[kind - 1];
        // Every boss is held 0.2 s into a 1 s attack. The loop below builds and draws without
        // stepping creatures, so each pass meets the same moment of the attack.
        boss.attackStep = 1;
        boss.attackElapsed = 0.2f;
        boss.attackDuration = 1.0f;
        world.creatures.push_back(boss);
    }
    for (int row = 0; row < kStrips; ++row) {
        world.bossEffects.burningGround.push_back(Strip(row, true));
        // Rows 8 to 15, so these strips lie beyond the lava ones, at z 64 to 120, and share no
        // cell with them.
        world.bossEffects.burningGround.push_back(Strip(row + kStrips, false));
    }
    const Vector3 camera{30.0f, 70.0f, -10.0f};
    const float planes[4][4] = {};
    // The first passes grow the lists and make the meshes.
    for (int warm = 0; warm < 3; ++warm) {
        creatures::BuildAttackMarkers(world, species, library, camera);
        creatures::DrawAttackMarkers(world, device, library, MeshSingleBlock, planes, false);
    }

    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load(std::memory_order_relaxed);
        // Only the effects clock moves between passes, by one 1/60 s frame.
        world.bossEffects.effectsClock += 1.0 / 60.0;
        creatures::BuildAttackMarkers(world, species, library, camera);
        creatures::DrawAttackMarkers(world, device, library, MeshSingleBlock, planes, false);
        allocated += bench_allocations::count.load(std::memory_order_relaxed) - before;
    }
    // Sizes left by the last build; they show how full the lists were while the pass was timed.
    const creatures::HazardInstanceLists& lists = world.effectBlocks.hazards;
    // A total over all iterations, not a share per pass, so a single allocation anywhere in the
    // run shows.
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["ground_low"] = static_cast<double>(lists.segmentLow.size());
    state.counters["ground_high"] = static_cast<double>(lists.segmentHigh.size());
    state.counters["flames"] = static_cast<double>(lists.segmentFlames.size());
}
BENCHMARK(BM_BossBoxesAtTheirCaps)->Unit(benchmark::kMicrosecond);

}  // namespace
