/*
 * Asks IsFireProtected about single blocks in worlds whose generator is a fake, where one is set,
 * and compares the answers with tables of known cases. The World owns the fake, FireZoneQueries
 * supplies the city, piece and plan answers as lambdas, and FireProtection carries the cache from
 * call to call. The table tests build a fresh FireProtection for each row, since rows that share a
 * block would otherwise share an answer. The search counters show which answers came from the
 * cache.
 */
#include "world/fire_zones.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/world.h"
#include "world_fixture.h"

namespace {

// A generator with one village piece for every search, and a count of the searches.
class VillageSource : public world_testing::FakeColumnSource {
public:
    int searches = 0;
    bool hasVillage = true;

    VillageSource()
    {
        sample = [](std::int32_t, std::int32_t) { return TerrainSample{}; };
        fill = [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; };
    }
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        // Counted before the flag is looked at, so a search that finds nothing still counts; the
        // cell test relies on this with hasVillage false.
        ++searches;
        if (hasVillage) out.push_back(StructurePlacement{});
    }
};

TEST(FireZones, SettlementsProtectUnlessThePieceIsPlain)
{
    struct Case {
        const char* name;
        bool village;
        bool plainPiece;
        bool city;
        bool expected;
    };
    const Case cases[] = {
        {"open country", false, false, false, false},
        {"village piece", true, false, false, true},
        {"plain village piece", true, true, false, false},
        {"city", false, false, true, true},
        {"city beside a plain piece", true, true, true, true},
    };
    for (const Case& c : cases) {
        World world;
        auto source = std::make_unique<VillageSource>();
        source->hasVillage = c.village;
        world.generator = std::move(source);
        FireProtection protection;
        FireZoneQueries queries;
        queries.isPlainPiece = [&](const StructurePlacement&) { return c.plainPiece; };
        queries.isInCity = [&](std::int32_t, std::int32_t, std::int32_t margin) {
            EXPECT_EQ(margin, 6);
            return c.city;
        };
        EXPECT_EQ(IsFireProtected(world, protection, queries, 5, 70, -9), c.expected) << c.name;
    }
}

TEST(FireZones, EachFourByFourCellIsAskedOnceAndNegativeCellsStayApart)
{
    World world;
    world.generator = std::make_unique<VillageSource>();
    auto& source = static_cast<VillageSource&>(*world.generator);
    source.hasVillage = false;
    FireProtection protection;
    FireZoneQueries queries;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    queries.isInCity = [&](std::int32_t x, std::int32_t z, std::int32_t) {
        asked.emplace_back(x, z);
        return x < 0;  // the city lies west of x = 0
    };
    // Same cell, any height: one search, asked at the cell's centre.
    EXPECT_TRUE(IsFireProtected(world, protection, queries, -3, 60, -3));
    EXPECT_TRUE(IsFireProtected(world, protection, queries, -4, 90, -1));
    ASSERT_EQ(asked.size(), 1u);
    // Cells start at multiples of 4 rounded down, so -3 and -4 both fall in -4..-1, whose centre
    // is -4 + 2 = -2. Division that rounds towards zero would put -3 in the cell of 0.
    EXPECT_EQ(asked[0], std::make_pair(-2, -2));
    // The cells east of it with the same negative z are other cells.
    EXPECT_FALSE(IsFireProtected(world, protection, queries, 1, 60, -3));
    EXPECT_FALSE(IsFireProtected(world, protection, queries, 4, 60, -1));
    EXPECT_EQ(asked.size(), 3u);
    // Three cells but two searches: the first cell was settled by the city answer, so no village
    // search was made for it.
    EXPECT_EQ(source.searches, 2);
}

TEST(FireZones, CellKeysKeepEachHalfToItsOwnCoordinate)
{
    // The cell is (0, -1). The -1 must fill only the low half; sign-extended to 64 bits it would
    // also set the high half and equal the key of cell (-1, -1) below.
    EXPECT_EQ(FireProtectionCellKey(0, -1), 0x00000000FFFFFFFFull);
    EXPECT_EQ(FireProtectionCellKey(-4, -1), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(FireProtectionCellKey(-4, 0), 0xFFFFFFFF00000000ull);
    EXPECT_EQ(FireProtectionCellKey(8, 12), 0x0000000200000003ull);
    EXPECT_NE(FireProtectionCellKey(0, -5), FireProtectionCellKey(-4, -5));
}

// A generator with one dungeon plan for every search. The plan type belongs to a layer
// above, so the test hands out a stand-in pointer that only the plan reader below sees.
class DungeonSource : public world_testing::FakeColumnSource {
public:
    std::shared_ptr<int> standIn = std::make_shared<int>(0);
    int searches = 0;

    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        EXPECT_EQ(radius, 3);
        ++searches;
        // Aliasing constructor: the entry shares ownership of the int while pointing at it as a
        // DungeonPlan. It must never be dereferenced.
        out.emplace_back(standIn, reinterpret_cast<const DungeonPlan*>(standIn.get()));
        return 1;
    }
};

// The heights carry a margin of 3: 20 - 3 = 17 and 40 + 3 = 43 are protected, 16 is not. Around
// the entrance the margin is 5 on each axis: (55, 69, 45) is off by 5 everywhere and protected,
// while x 56 or y 70 is off by 6 and is not.
TEST(FireZones, DungeonsProtectTheirHeightsAndTheGroundAboveTheirEntrance)
{
    struct Case {
        const char* name;
        std::int32_t x, y, z;
        bool expected;
    };
    // Rooms from y 20 to 40; the entrance at (50, 64, 50).
    const Case cases[] = {
        {"inside", 10, 30, 10, true},        {"just below", 10, 17, 10, true},
        {"too far below", 10, 16, 10, false}, {"just above", 10, 43, 10, true},
        {"surface", 10, 64, 10, false},      {"at the entrance", 55, 69, 45, true},
        {"beside the entrance", 56, 64, 50, false}, {"high over the entrance", 50, 70, 50, false},
    };
    for (const Case& c : cases) {
        World world;
        auto source = std::make_unique<DungeonSource>();
        DungeonSource& dungeons = *source;
        world.generator = std::move(source);
        FireProtection protection;
        FireZoneQueries queries;
        queries.describePlan = [](const DungeonPlan&, FirePlanExtent& out) {
            out = FirePlanExtent{0, 0, 60, 60, 20, 40, 50, 64, 50};
            return true;
        };
        EXPECT_EQ(IsFireProtected(world, protection, queries, c.x, c.y, c.z), c.expected) << c.name;
        // The dungeon answer depends on the height, so it is never cached.
        EXPECT_EQ(IsFireProtected(world, protection, queries, c.x, c.y, c.z), c.expected) << c.name;
        EXPECT_EQ(dungeons.searches, 2) << c.name;
    }
}

TEST(FireZones, TheCacheIsClearedWhenItGrowsTooLarge)
{
    World world;
    FireProtection protection;
    const FireZoneQueries queries;
    // Steps of 4 give a new cell each time, limit + 2 cells in all, so a cache that was never
    // cleared would end one entry above the bound checked below.
    for (std::int32_t i = 0; i <= static_cast<std::int32_t>(kFireProtectionCacheLimit) + 1; ++i)
        IsFireProtected(world, protection, queries, 4 * i, 0, 0);
    EXPECT_LE(protection.cache.size(), kFireProtectionCacheLimit + 1);
}

}  // namespace
