/*
 * Covers the two searches for a place to stand: the spawn search, which asks the generator for
 * terrain samples and needs no loaded column, and the safe surface search, which reads the blocks
 * of loaded columns. Both walk square rings outwards from a start point and answer the centre of a
 * block with the feet on top of the ground. When nothing fits, both answer the start point at a
 * fixed height, 192 for the spawn and 66 for the surface. Fake terrain makes one or two spots
 * acceptable, so the answer shows which rule accepted or refused them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "world/player_box.h"
#include "world/safe_surface_clear.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::FakeColumnSource;

namespace {

constexpr std::uint8_t kOcean = 0, kPlains = 2, kForest = 3, kRiver = 7, kDesert = 9;

// A world whose generator answers the given sample everywhere except at one
// point, which answers `special`.
World WorldWithTerrain(std::int32_t sx, std::int32_t sz, TerrainSample special, SpawnSearchShape shape = {})
{
    World world;
    auto source = std::make_unique<FakeColumnSource>();
    source->shape = shape;
    // Captures by value because the generator keeps this function after the builder's parameters
    // are gone. Ocean at height 40 fails both the height and the biome rule, so the special point
    // alone can be chosen.
    source->sample = [=](std::int32_t x, std::int32_t z) {
        if (x == sx && z == sz) return special;
        return TerrainSample{40, kOcean, 0.0f, 0.0f};
    };
    world.generator = std::move(source);
    return world;
}

void ExpectAt(const Vector3& v, float x, float y, float z)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

// The grid step is 24 blocks and the reach 6000, both measured from the start: 72 is the third
// step and 6000 the 250th, while 6024 is one step too far and 12 falls between points. The lowest
// accepted height is 67, and a fourth sample value of 0.04 passes where 0.05 does not.
TEST(SpawnSearch, FirstGreenPointOnTheGridAboveTheSea)
{
    struct Case {
        const char* what;
        std::int32_t dx, dz;
        TerrainSample sample;
        bool found;
    };
    const Case cases[] = {
        {"plains at the start", 0, 0, {80, kPlains, 0.9f, 0.0f}, true},
        {"forest on the third ring", 72, -48, {67, kForest, 0.0f, 0.04f}, true},
        {"far corner of the search", 6000, 6000, {90, kPlains, 0.0f, 0.0f}, true},
        {"beyond the search", 6024, 0, {90, kPlains, 0.0f, 0.0f}, false},
        {"off the grid", 12, 0, {90, kPlains, 0.0f, 0.0f}, false},
        {"too low", 24, 0, {66, kPlains, 0.0f, 0.0f}, false},
        {"coastal", 24, 0, {90, kPlains, 0.0f, 0.05f}, false},
        {"desert needs the loose pass", 24, 0, {90, kDesert, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        World world = WorldWithTerrain(16 + c.dx, 16 + c.dz, c.sample);
        const Vector3 spawn = world.FindSpawnPoint(16, 16);
        SCOPED_TRACE(c.what);
        if (c.found) {
            // The half block centres the point in its column and the + 1 puts the feet on the
            // surface block, so a height of 80 gives y 81.
            ExpectAt(spawn, 16.5f + c.dx, static_cast<float>(c.sample.surfaceHeight + 1), 16.5f + c.dz);
        } else {
            ExpectAt(spawn, 16.5f, 192.0f, 16.5f);
        }
    }
}

TEST(SpawnSearch, NearerRingWinsOverAFartherOne)
{
    World world;
    auto source = std::make_unique<FakeColumnSource>();
    source->sample = [](std::int32_t x, std::int32_t z) {
        const std::int32_t ring = std::max(std::abs(x), std::abs(z));
        // The two rings have different heights so that y alone names the winner: ring 240 has
        // surface 71 and spawns at 72, ring 480 has surface 72 and would spawn at 73.
        if (ring == 240 || ring == 480) return TerrainSample{70 + ring / 240, kPlains, 0.0f, 0.0f};
        return TerrainSample{40, kOcean, 0.0f, 0.0f};
    };
    world.generator = std::move(source);
    const Vector3 spawn = world.FindSpawnPoint(0, 0);
    EXPECT_EQ(spawn.y, 72.0f);
    EXPECT_EQ(std::max(std::abs(spawn.x - 0.5f), std::abs(spawn.z - 0.5f)), 240.0f);
}

TEST(SpawnSearch, ChangedSettingsShrinkTheRadiusAndAddALoosePass)
{
    SpawnSearchShape island;
    island.isDefault = false;
    island.shape = kSpawnShapeIsland;
    // The edge is far larger than the island, so the refusal at 144 shows that the island's size
    // sets the radius for this shape. Both radii here are 600 times the kilometres: 0.2 gives 120
    // and 0.5 gives 300.
    island.edgeKm = 62.0f;
    island.islandKm = 0.2f;  // radius 120 blocks
    SpawnSearchShape small;
    small.isDefault = false;
    small.edgeKm = 0.5f;  // radius 300 blocks

    struct Case {
        const char* what;
        SpawnSearchShape shape;
        std::int32_t dx;
        TerrainSample sample;
        bool found;
    };
    // Distances are multiples of the 24 block step on either side of the radius: 120 is still
    // inside 120, 144 is not, and 288 and 312 lie round 300. The loose pass accepts a third sample
    // value up to and including 0.5.
    const Case cases[] = {
        {"island: inside", island, 120, {70, kPlains, 0.0f, 0.0f}, true},
        {"island: outside", island, 144, {70, kPlains, 0.0f, 0.0f}, false},
        {"small: inside", small, 288, {70, kPlains, 0.0f, 0.0f}, true},
        {"small: outside", small, 312, {70, kPlains, 0.0f, 0.0f}, false},
        {"loose pass takes a desert", small, 48, {70, kDesert, 0.5f, 0.0f}, true},
        {"loose pass: too coastal", small, 48, {70, kDesert, 0.51f, 0.0f}, false},
        {"loose pass: never a river", small, 48, {70, kRiver, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        World world = WorldWithTerrain(c.dx, 0, c.sample, c.shape);
        const Vector3 spawn = world.FindSpawnPoint(0, 0);
        EXPECT_EQ(spawn.y, c.found ? static_cast<float>(c.sample.surfaceHeight + 1) : 192.0f) << c.what;
        if (c.found) {
            EXPECT_EQ(spawn.x, c.dx + 0.5f) << c.what;
        }
    }
}

TEST(SpawnSearch, WithoutAGeneratorTheFallbackIsHigh)
{
    World world;
    ExpectAt(world.FindSpawnPoint(-5, 7), -4.5f, 192.0f, 7.5f);
}

// Columns of sea: water up to y 62 over sand.
BlockId Sea(std::int32_t, std::int32_t y, std::int32_t)
{
    if (y < 40) return blocks::kSand;
    return y <= 62 ? blocks::kWater : 0;
}

TEST(SafeSurface, OceanEverywhereGivesTheFallback)
{
    World world;
    for (int cx = -3; cx <= 3; ++cx)
        for (int cz = -3; cz <= 3; ++cz) AddColumn(world, cx, cz, Sea);
    ExpectAt(world.FindSafeSurfaceNear(10, 10), 10.5f, 66.0f, 10.5f);
}

TEST(SafeSurface, FirstDryStandOnTheGrid)
{
    World world;
    // An island at (18, 10) of stone up to y 70; next to it a spot with a roof.
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        // The special spots must be tested before the sea, which would otherwise answer for them.
        // Standing on y 70 takes cells 71 and 72, so a block at 72 is a roof too low.
        if (x == 18 && z == 10) return y <= 70 ? blocks::kStone : 0;
        if (x == 14 && z == 14) return y <= 70 || y == 72 ? blocks::kStone : 0;  // no head room
        if (x == 10 && z == 14) return y <= 70 ? blocks::kStone : (y == 71 ? blocks::kTallGrass : 0);
        return Sea(x, y, z);
    });
    // Ring 4 holds (14, 14) without head room and (10, 14), which a tall grass does not block.
    ExpectAt(world.FindSafeSurfaceNear(10, 10), 10.5f, 71.0f, 14.5f);
    // From (22, 10): (18, 10) lies on ring 4.
    ExpectAt(world.FindSafeSurfaceNear(22, 10), 18.5f, 71.0f, 10.5f);
    // Unloaded columns never count.
    ExpectAt(world.FindSafeSurfaceNear(1000, 1000), 1000.5f, 66.0f, 1000.5f);
}

TEST(SafeSurface, TheSearchPassesOverSpotsWhereABodyStands)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId {
        return y <= 70 ? blocks::kStone : 0;
    });
    // The start point itself is dry and has head room, so it wins until a body stands there.
    const Vector3 first{10.5f, 71.0f, 10.5f};
    const Vector3 ringFour{6.5f, 71.0f, 6.5f};  // the first spot of the next ring
    struct Case {
        const char* what;
        std::vector<Vector3> bodies;
        Vector3 expected;
    };
    // Bodies block by overlapping boxes on all three axes, not by sharing a block: 0.5 and 0.4
    // aside still overlaps, 0.75 aside or 1.9 above does not. The last case shows the order within
    // a ring, where x advances before z: (6, 6), then (10, 6).
    const Case cases[] = {
        {"nobody", {}, first},
        {"one on the spot", {first}, ringFour},
        {"one half a block off it", {first + Vector3{0.5f, 0.0f, -0.4f}}, ringFour},
        {"one just past a body's width aside", {first + Vector3{0.75f, 0.0f, 0.0f}}, first},
        {"one flying over its head", {first + Vector3{0.0f, 1.9f, 0.0f}}, first},
        {"one there and one on the next ring", {first, ringFour}, Vector3{10.5f, 71.0f, 6.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 spot = FindSafeSurfaceClearOf(world, 10, 10, c.bodies);
        ExpectAt(spot, c.expected.x, c.expected.y, c.expected.z);
        for (const Vector3& body : c.bodies) EXPECT_FALSE(PlayerBoxesOverlap(spot, body));
    }
    // The plain search knows nothing of bodies and still gives the first spot.
    ExpectAt(world.FindSafeSurfaceNear(10, 10), first.x, first.y, first.z);
}

}  // namespace
