/*
 * Checks the explored map: how a surface sample is taken from a column of blocks, how columns join
 * the map around a player, and how markers are added and removed. A sample holds the block seen
 * from above, its height as a byte and the depth of water. ExploreMapAround fills whole columns
 * and RefreshMapSample rereads a single sample later; both report what they altered through the
 * map's dirty flag, changed keys and revision. One test compares the sampler with a plain scan
 * written here.
 */
#include "saves/world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "world/world.h"
#include "world/world_fixture.h"

namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

constexpr BlockId kTestGrass = blocks::kGrass;
constexpr BlockId kTestSand = blocks::kSand;
constexpr BlockId kTestStone = blocks::kStone;

TEST(WorldMapSurface, SampleTellsTheVisibleTopHeightAndWaterDepth)
{
    struct Case {
        const char* what;
        world_testing::BlockFill fill;
        MapSample expected;
    };
    // Heights are limited to 0 to 255, so 300 gives 255 and -12 gives 0. Water depth stops at 16,
    // even for a lake of 20. Kelp counts as water: blocks 14 down to 10 make a depth of 5,
    // reported as block 8. Small plants and pebbles are looked through, and a column with nothing
    // else gives {4, 0, 0}.
    const Case cases[] = {
        {"grass at 70 under a tall-grass plant",
         [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y < 70 ? kTestStone : y == 70 ? kTestGrass : y == 71 ? 17 : 0; },
         {kTestGrass, 70, 0}},
        {"a lake 20 deep", [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y < 40 ? kTestSand : y < 60 ? 8 : 0; },
         {8, 59, 16}},
        {"3 water over sand", [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y < 40 ? kTestSand : y < 43 ? 8 : 0; },
         {8, 42, 3}},
        {"kelp at the surface over water and sea grass",
         [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
             return y < 10 ? kTestSand : y == 10 ? 61 : y < 14 ? 8 : y == 14 ? 60 : 0;
         },
         {8, 14, 5}},
        {"water across a section edge", [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y < 30 ? kTestSand : y < 34 ? 8 : 0; },
         {8, 33, 4}},
        {"a top above 255", [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y <= 300 ? kTestStone : 0; },
         {kTestStone, 255, 0}},
        {"a top at -12", [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y <= -12 ? kTestStone : 0; },
         {kTestStone, 0, 0}},
        {"flowers, pebbles and mushrooms only",
         [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y == 5 ? 9 : y == 6 ? 19 : y == 7 ? 27 : y == 8 ? 86 : 0; },
         {4, 0, 0}},
        {"no block at all", nullptr, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        World world;
        // Columns are 32 blocks wide, so column (-1, 2) spans x -32 to -1 and z 64 to 95 and
        // contains the sampled point. The negative x also tests rounding down.
        AddColumn(world, -1, 2, c.fill);
        EXPECT_EQ(SampleMapSurface(world, -30, 70), c.expected) << c.what;
    }
    World empty;
    EXPECT_EQ(SampleMapSurface(empty, 0, 0), (MapSample {4, 0, 0})) << "a column not loaded";
}

TEST(WorldMapSurface, LakeDepthStopsAtTheBottomOfTheWorld)
{
    World world;
    // Water fills -448 to -441, which is 8 blocks. The count must end at the lowest height without
    // reading below it, and the height of -441 is limited to 0.
    AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId { return y < -440 ? 8 : 0; });
    EXPECT_EQ(SampleMapSurface(world, 4, 4), (MapSample {8, 0, 8}));
}

// The scan as the world's block query spells it, one lookup per height.
MapSample SampleByBlockQuery(const World& world, std::int32_t x, std::int32_t z)
{
    // Water and the two plants that count as part of it.
    const auto waterLike = [](BlockId b) { return b == 8 || b == 60 || b == 61; };
    // Blocks the map looks through, air among them. The scan passes over them until it meets
    // something else.
    const BlockId seeThrough[] = {0, 9, 10, 17, 19, 27, 28, 32, 35, 84, 85, 86};
    for (std::int32_t y = 319; y >= -448; --y) {
        const BlockId b = world.GetBlock(x, y, z);
        if (std::find(std::begin(seeThrough), std::end(seeThrough), b) != std::end(seeThrough)) continue;
        const auto height = static_cast<std::uint8_t>(std::clamp(y, 0, 255));
        if (!waterLike(b)) return {b, height, 0};
        std::uint8_t depth = 1;
        // Counts downward from the surface until 16, the bottom of the world or the first block
        // that is not water. A see-through plant also ends the count, because it is not in the
        // water list.
        for (std::int32_t below = y - 1; depth < 16 && below >= -448 && waterLike(world.GetBlock(x, below, z)); --below)
            ++depth;
        return {8, height, depth};
    }
    return {4, 0, 0};
}

TEST(WorldMapSurface, SamplesMatchAScanThroughTheBlockQuery)
{
    // Mixed terrain with sections missing from the column, as streaming leaves them.
    const BlockId palette[] = {0, 0, 0, 17, 9, 8, 60, 61, 8, 8, 3, 1, 35, 86, 5};
    // A fixed mix of the position, so each run builds the same terrain; the unsigned casts make
    // overflow wrap instead of being undefined. Above 40 + (x & 15) one block in seven may take
    // one of the first five palette entries, all see-through, so the surface lies lower. Below
    // that the whole palette is used.
    const auto fill = [&](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                                static_cast<std::uint32_t>(z) * 83492791u;
        if (y > 40 + (x & 15)) return (h % 7 == 0) ? palette[h % 5] : BlockId {0};
        return palette[(h >> 4) % std::size(palette)];
    };
    World world;
    // Each mask bit keeps one section of 32 heights, counted from -448. Groups of four are kept
    // and dropped in turn, so the scan must cross gaps.
    AddColumn(world, 3, -2, fill, 0x00F0F0F0u);
    // Steps of 3 and 5 visit 11 rows of 7 points, both odd and even coordinates, at a fraction of
    // the cost of all 1024.
    for (std::int32_t z = -64; z < -32; z += 3)
        for (std::int32_t x = 96; x < 128; x += 5)
            EXPECT_EQ(SampleMapSurface(world, x, z), SampleByBlockQuery(world, x, z)) << x << "," << z;
}

TEST(WorldMapExplore, NearestRingsFirstSkippingUnloadedAndMappedColumns)
{
    const auto ground = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId { return y <= 64 ? kTestGrass : 0; };
    World world;
    // Loads the centre and the 16 columns of ring 2, leaving ring 1 empty. Bit 16 keeps only the
    // section starting at height 64, where the top of the ground lies.
    for (std::int32_t cz = -2; cz <= 2; ++cz)
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            if (std::abs(cx) == 2 || std::abs(cz) == 2 || (cx == 0 && cz == 0)) AddColumn(world, cx, cz, ground, 1u << 16);
    // Rounding toward zero would put x = -0.5 in column 0, which is loaded, and the check for an
    // unloaded own column would fail.
    const Vector3 player(-0.5f, 70.0f, 3.0f);  // in column (-1, 0)
    const Vector3 centre(10.0f, 70.0f, 10.0f);

    WorldMap map;
    // A negative radius covers nothing, not even the player's own column.
    EXPECT_EQ(ExploreMapAround(map, world, centre, -1, 2), 0u);
    EXPECT_EQ(ExploreMapAround(map, world, player, 0, 2), 0u) << "its own column is not loaded";
    EXPECT_FALSE(map.dirty);

    EXPECT_EQ(ExploreMapAround(map, world, centre, 0, 2), 1u);
    EXPECT_TRUE(map.dirty);
    EXPECT_EQ(map.changed, (MapColumnKeys {MapColumnKey(0, 0)}));
    EXPECT_EQ(map.columns.at(MapColumnKey(0, 0))[17], (MapSample {kTestGrass, 64, 0}));

    // Ring 1 is not loaded at all; ring 2 is visited row by row from dz = -2.
    EXPECT_EQ(ExploreMapAround(map, world, centre, 5, 2), 2u);
    EXPECT_EQ(map.columns.size(), 3u);
    EXPECT_EQ(map.columns.count(MapColumnKey(-2, -2)), 1u);
    EXPECT_EQ(map.columns.count(MapColumnKey(-1, -2)), 1u);
    // A limit of 100 is more than remains: 16 columns in ring 2 less the 2 already taken gives 14,
    // and the next call finds none.
    EXPECT_EQ(ExploreMapAround(map, world, centre, 5, 100), 14u);
    EXPECT_EQ(map.columns.size(), 17u);
    EXPECT_EQ(map.changed.size(), 17u);
    EXPECT_EQ(ExploreMapAround(map, world, centre, 5, 100), 0u);
}

TEST(WorldMapExplore, RefreshRereadsTheOneSampleOfAMappedColumn)
{
    World world;
    AddColumn(world, -1, -1, [](std::int32_t y) -> BlockId { return y <= 10 ? kTestStone : 0; });
    WorldMap map;
    // The column is loaded but not yet explored; a refresh must not put it on the map.
    RefreshMapSample(map, world, -1, -1);
    EXPECT_TRUE(map.columns.empty()) << "a column not on the map stays off it";
    EXPECT_FALSE(map.dirty);

    const std::uint64_t unexplored = map.revision;
    ASSERT_EQ(ExploreMapAround(map, world, Vector3(-1.0f, 0.0f, -1.0f), 0, 2), 1u);
    EXPECT_NE(map.revision, unexplored) << "a new column is a change drawings must see";
    // Cleared by hand, so that what is seen afterwards comes from the refresh and not from
    // exploring.
    map.changed.clear();
    map.dirty = false;
    const std::uint64_t explored = map.revision;
    RefreshMapSample(map, world, -1, -1);
    EXPECT_EQ(map.revision, explored) << "the same sample read again changes nothing drawn";
    // Samples lie two blocks apart, 16 to a row. In its column (-1, -1) is local (31, 31), which
    // halves to (15, 15) and gives index 15 * 16 + 15 = 255, read from block (-2, -2).
    PutBlock(world, -2, 20, -2, kTestSand);  // the block sampled for (-1, -1)
    RefreshMapSample(map, world, -1, -1);
    const MapColumn& column = map.columns.at(MapColumnKey(-1, -1));
    EXPECT_EQ(column[255], (MapSample {kTestSand, 20, 0}));
    // The neighbouring sample keeps its old height: only one entry was read again.
    EXPECT_EQ(column[254], (MapSample {kTestStone, 10, 0}));
    EXPECT_TRUE(map.dirty);
    EXPECT_EQ(map.changed.count(MapColumnKey(-1, -1)), 1u);
    EXPECT_NE(map.revision, explored);
}

TEST(WorldMapMarkers, LikeMarkersNearbyAreRefused)
{
    WorldMap map;
    ASSERT_TRUE(AddMapMarker(map, {0, 0, 0, "Campamento", false}));
    ASSERT_TRUE(AddMapMarker(map, {3, 100, 100, "Tu eco", true}));
    map.dirty = false;
    struct Case {
        MapMarker marker;
        bool added;
    };
    // For the first number 0 the name does not matter, and a distance of 96 is still refused while
    // 97 is accepted. For 3 the name must match too, and the reach is shorter: 5 away is refused
    // and 9 away is accepted. A different first number does not conflict. The rows share one map,
    // so accepted markers stay for later rows.
    const Case cases[] = {
        {{0, 90, 0, "Otro nombre", false}, false},
        {{0, 96, 0, "Otro", false}, false},
        {{0, 97, 0, "Otro", false}, true},
        {{3, 105, 100, "Tu eco", false}, false},
        {{3, 105, 100, "Donde moriste", false}, true},
        {{1, 100, 100, "Tu eco", false}, true},
        {{3, 109, 100, "Tu eco", false}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddMapMarker(map, c.marker), c.added) << c.marker.name << " at " << c.marker.x;
    }
    EXPECT_TRUE(map.dirty);
    // The two from the start and the four accepted rows.
    EXPECT_EQ(map.markers.size(), 6u);
    EXPECT_EQ(map.markers[1].name, "Tu eco");
    // The refused marker of the same name had its flag off, and the one already there keeps its
    // own.
    EXPECT_TRUE(map.markers[1].flag);
}

TEST(WorldMapMarkers, RemovalByPlaceOrByNameKeepsTheOthersInOrder)
{
    WorldMap map;
    map.markers = {{1, 0, 0, "Norte (incursión)", false},
                   {1, 10, 0, "Torre", false},
                   {3, 0, 0, "Tu eco", false},
                   {1, 500, 0, "Sur (incursión)", false},
                   {1, 2, -2, "Cerca", false},
                   {1, 3, 0, "Lejos", false}};
    // Both the first number and the name must match. None of the markers numbered 3 has this text,
    // so nothing is removed and dirty stays false.
    EXPECT_EQ(RemoveMapMarkersNamed(map, 3, " (incursión)"), 0u);
    EXPECT_FALSE(map.dirty);
    EXPECT_EQ(RemoveMapMarkersNamed(map, 1, " (incursión)"), 2u);
    EXPECT_TRUE(map.dirty);
    ASSERT_EQ(map.markers.size(), 4u);

    map.dirty = false;
    // Takes "Cerca" at (2, -2) but not "Lejos" at (3, 0). "Tu eco" stands exactly on the spot and
    // stays, because its first number is 3.
    RemoveMapMarkersNear(map, 1, 0, 0);
    EXPECT_TRUE(map.dirty);
    ASSERT_EQ(map.markers.size(), 3u);
    EXPECT_EQ(map.markers[0].name, "Torre");
    EXPECT_EQ(map.markers[1].name, "Tu eco");
    EXPECT_EQ(map.markers[2].name, "Lejos");

    map.dirty = false;
    RemoveMapMarkersNear(map, 2, 0, 0);
    EXPECT_TRUE(map.dirty) << "set even when nothing went";
}

}  // namespace
