/*
 * Times the effect queries and the building of a burning strip on fixed scenes. The query
 * benchmark sets up eight bosses in the middle of their moves and fills the effect lists to their
 * caps with records spaced evenly on circles round one player position. It then runs ten queries
 * per iteration and advances no clock, so the scene stays at the same moment apart from the gaze
 * mark that is reset each time. The strip benchmark clears its list and builds the same strip
 * again in every iteration.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/effects/boss_hold_queries.h"
#include "bosses/effects/boss_sight_queries.h"
#include "bosses/effects/boss_weather_queries.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_zone_queries.h"
#include "bosses/effects/zone_push_queries.h"
#include "creatures/world/creature_world.h"

// What the session asks of the bosses' effects for the local player in one frame, against
// every effect list at its cap and eight bosses in the moves the queries look at: the danger
// zones, the shakes, the magnets, the pushes of every zone, the gaze, the sandstorm, the hold,
// the nearest grabber and the two weather inputs. And the largest burning strip an attack lays
// (1,400 ground cells).

namespace {

using bosses_testing::BossScene;
using creatures::BossEffectLists;

// The centre of every circle below and the position most queries are asked about; moving it moves
// the whole scene along.
const Vector3 kPlayer{8.5f, 64.0f, 8.5f};

// Point i of n on a circle of the radius round the player.
Vector3 Around(std::size_t i, std::size_t n, float radius)
{
    // Point 0 lies towards +z and the angle turns towards +x: with n = 8, point 2 is at a quarter
    // turn, so it lies at +x. The height stays that of the player.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    return kPlayer + Vector3{radius * std::sin(a), 0.0f, radius * std::cos(a)};
}

// Make receives the index and the cap, which is what Around needs to spread the records over the
// full circle. Clearing first makes the final size exactly the cap.
template <typename Record, typename Make>
void FillToCap(std::vector<Record>& list, std::size_t cap, Make make)
{
    list.clear();
    for (std::size_t i = 0; i < cap; ++i) list.push_back(make(i, cap));
}

void FillEveryList(BossEffectLists& lists)
{
    FillToCap(lists.frostRings, creatures::kMaxFrostRings, [](std::size_t i, std::size_t n) {
        creatures::FrostRing ring;
        // The centres are 9 from the player and the outer radius is 6, so the player stands 3
        // outside each of these rings.
        ring.centre = Around(i, n, 9.0f);
        ring.outerRadius = 6.0f;
        ring.innerRadius = 2.0f;
        // 0.5 is the cosine of 60 degrees.
        ring.coneCos = 0.5f;
        ring.remaining = 5.0f;
        return ring;
    });
    FillToCap(lists.shakes, creatures::kMaxShakeSources,
              [](std::size_t i, std::size_t n) { return creatures::ShakeSource{Around(i, n, 10.0f), 1.5f, 30.0f}; });
    FillToCap(lists.magnetZones, creatures::kMaxMagnetZones, [](std::size_t i, std::size_t n) {
        // The values are given by position, so reordering the fields of this type would change
        // their meaning without an error where the types still fit. The same holds for the other
        // records written in braces here.
        return creatures::MagnetZone{Around(i, n, 8.0f), 22.0f, 5.0f, 0.3f};
    });
    FillToCap(lists.gales, creatures::kMaxGaleCones, [](std::size_t i, std::size_t n) {
        return creatures::GaleCone{Around(i, n, 6.0f), Vector3{1.0f, 0.0f, 0.0f}, 12.0f, 0.8f, 9.0f};
    });
    FillToCap(lists.vortexZones, creatures::kMaxVortexZones,
              [](std::size_t i, std::size_t n) { return creatures::PullZone{Around(i, n, 4.0f), 10.0f, 4.0f}; });
    // Same record type and numbers as the vortexes, but on a circle of radius 5 instead of 4.
    FillToCap(lists.swallowZones, creatures::kMaxSwallowZonesWide,
              [](std::size_t i, std::size_t n) { return creatures::PullZone{Around(i, n, 5.0f), 10.0f, 4.0f}; });
    FillToCap(lists.whirlwinds, creatures::kMaxWhirlwinds, [](std::size_t i, std::size_t n) {
        creatures::Whirlwind wind;
        wind.centre = Around(i, n, 3.0f);
        return wind;
    });
    FillToCap(lists.sandstormZones, creatures::kMaxSandstormZones,
              [](std::size_t i, std::size_t n) { return creatures::SandstormZone{Around(i, n, 6.0f), 18.0f, 4.0f}; });
    FillToCap(lists.currentStrips, creatures::kMaxCurrentStrips, [](std::size_t i, std::size_t n) {
        return creatures::CurrentStrip{Around(i, n, 2.0f), Vector3{0.0f, 0.0f, 1.0f}, 8.0f, 2.0f, 4.0f};
    });
    FillToCap(lists.boneWalls, creatures::kMaxBoneWalls, [](std::size_t i, std::size_t n) {
        creatures::BoneWall wall;
        wall.centre = Around(i, n, 4.0f);
        wall.remaining = 5.0f;
        wall.pieceCount = 12;
        // 0xFFE sets bits 1 to 11 and leaves bit 0 clear, so eleven of the twelve pieces' bits are
        // set.
        wall.raisedPieces = 0xFFEu;
        return wall;
    });
    FillToCap(lists.planes, creatures::kMaxPlanesFields, [](std::size_t i, std::size_t n) {
        creatures::PlanesField square;
        square.centre = Around(i, n, 4.0f);
        square.remaining = 3.0f;
        return square;
    });
    FillToCap(lists.tornadoZones, creatures::kMaxTornadoZones, [](std::size_t i, std::size_t n) {
        creatures::TornadoZone zone;
        zone.centre = Around(i, n, 4.0f);
        zone.swirl = 0.6f;
        return zone;
    });
}

// Eight bosses round the player, each in one of the moves the queries read.
struct QueryScene {
    BossScene scene;
    std::vector<creatures::EntityId> ids;

    // Builds the species with its attacks first, then the bosses that refer to those attacks by
    // id, then the lists.
    QueryScene()
    {
        game::CreatureSpecies& kind = scene.NewBossSpecies("jefe_de_prueba");
        kind.giant = 1;
        // One species carries all eight attacks, so each id given to a boss below has an entry to
        // be looked up.
        for (const std::uint8_t move : {15, 18, 23, 33, 55, 66, 76, 87}) {
            game::BossAttack& entry = BossScene::AddAttack(kind, move);
            entry.radius = 20.0f;
        }
        // Moves 66 and 76 are each run by two bosses. Every value here must also be in the list
        // above.
        const std::uint8_t running[] = {15, 23, 55, 66, 76, 87, 66, 76};
        for (std::size_t i = 0; i < 8; ++i) {
            creatures::Creature& boss = scene.AddBoss(0, Around(i, 8, 12.0f));
            // Ids run from 1 to 8, so no boss has id 0.
            boss.id = static_cast<creatures::EntityId>(i + 1);
            boss.attackId = running[i];
            boss.attackStep = 1;
            // Puts every boss 40 % into step 1 of its move, since 0.4 s of 1.0 s have passed. No
            // update runs in the benchmark, so they stay there.
            boss.attackElapsed = 0.4f;
            boss.attackDuration = 1.0f;
            ids.push_back(boss.id);
        }
        FillEveryList(scene.creatures.bossEffects);
    }
};

void BM_ClientQueriesOnFullLists(benchmark::State& state)
{
    QueryScene rig;
    creatures::CreatureWorld& creatures = rig.scene.creatures;
    const Vector3 eye = kPlayer + Vector3{0.0f, 1.6f, 0.0f};
    // Looks along +z and slightly down, towards boss 0, which stands 12 blocks away in that
    // direction. The vector is not of unit length; it is about 1.02 long.
    const Vector3 view{0.0f, -0.2f, 1.0f};
    for (auto _ : state) {
        // Every gaze is judged anew, as if each were a new one.
        for (creatures::Creature& boss : creatures.creatures) boss.boss.styleMarks.presence.gazeSeen = 0;
        // The results are used for nothing else, so DoNotOptimize keeps the compiler from dropping
        // the calls. The reported time is the sum of all ten queries.
        benchmark::DoNotOptimize(game::PointInDangerZones(creatures, kPlayer));
        benchmark::DoNotOptimize(game::ScreenShakeAt(creatures, kPlayer));
        benchmark::DoNotOptimize(game::PullZonesAt(creatures, kPlayer));
        benchmark::DoNotOptimize(game::CurrentPushAt(creatures, kPlayer));
        benchmark::DoNotOptimize(game::GazePetrifyCheck(creatures, rig.scene.world, eye, view));
        benchmark::DoNotOptimize(game::SandstormIntensityAt(creatures, kPlayer));
        // The last id is 8, the boss running move 76.
        benchmark::DoNotOptimize(game::HeldPlayerAnchor(creatures, rig.ids.back()));
        benchmark::DoNotOptimize(game::NearestGrabbingCreature(creatures, kPlayer));
        benchmark::DoNotOptimize(game::BossPresenceNear(creatures, kPlayer));
        benchmark::DoNotOptimize(game::StormBossOverhead(creatures, kPlayer));
    }
}
BENCHMARK(BM_ClientQueriesOnFullLists)->Unit(benchmark::kMicrosecond);

void BM_BurningStripOf1400Cells(benchmark::State& state)
{
    BossScene scene;
    // The strip runs 72 blocks along x, with y and z constant.
    const Vector3 from{-28.0f, 64.0f, 8.0f};
    const Vector3 to{44.0f, 64.0f, 8.0f};
    std::size_t cells = 0;
    for (auto _ : state) {
        // Without this the list would carry strips over from earlier iterations, and front() below
        // would not be the one just built.
        scene.creatures.bossEffects.burningGround.clear();
        game::BuildBurningStrip(scene.creatures, scene.world, from, to, 12.0f, 5.0f, 4.0f, 10, 1, false, 0.0f);
        // Needs the build to have added a strip, as front() on an empty list is undefined. The
        // count is taken from the result, so the counter shows the size really built.
        cells = scene.creatures.bossEffects.burningGround.front().cells.size();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BurningStripOf1400Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
