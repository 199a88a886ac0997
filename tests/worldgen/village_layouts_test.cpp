/*
 * Plans villages on flat worlds and checks the resulting placement lists: order, keys, spacing,
 * style and guard posts. Some tests go through StructuresOfCell, which decides what a cell holds;
 * others call the current or the legacy layout directly to choose site and biome. Hash salts and
 * percentages are repeated here to tell which cells should hold what, so they must stay equal to
 * the planner's. Every scan over cells also requires at least one hit, since a scan that finds
 * nothing would otherwise pass.
 */
#include "worldgen/village_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settlement_fixture.h"
#include "worldgen/cell_hash.h"
#include "worldgen/city_plans.h"

namespace {

// The low four bits of a key number the placement within its cell and the rest is the cell's base.
// The well has 0, buildings 1 to 7 and 12 to 15, guard posts 8 to 11.
constexpr std::uint64_t kIndexBits = 0xF;

// Both corners are inclusive: a placement at x0 = 10 with width 5 covers 10 to 14.
struct Footprint {
    std::int32_t x0, z0, x1, z1;
};

Footprint FootprintOf(const StructurePlacement& p) { return {p.x0, p.z0, p.x0 + p.width - 1, p.z0 + p.depth - 1}; }

bool Near(const Footprint& a, const Footprint& b, std::int32_t gap)
{
    // True unless at least `gap` free blocks separate the two along x or z. With gap 5 and a
    // ending at 14, b starting at 19 is near; b starting at 20 leaves 15 to 19 free and is not.
    return a.x0 - gap <= b.x1 && a.x1 + gap >= b.x0 && a.z0 - gap <= b.z1 && a.z1 + gap >= b.z0;
}

// A flat world of villages only.
struct VillageWorld : PlannerWorld {
    // The seed is fixed, so the same cells hold villages on every run; the counts the tests
    // require depend on that.
    explicit VillageWorld(std::vector<StructureDefinition> definitions = VillageCatalogue(), std::int32_t height = 100)
        : PlannerWorld(2718, std::move(definitions))
    {
        Flatten(height);
        settings.cities = false;
    }
};

int RaceOf(const std::string& id)
{
    for (int race = 0; race < kVillageRaceCount; ++race) {
        // The underscore is part of the prefix, so a race whose name merely begins another's
        // cannot match. The index returned is also the style expected of that race's buildings.
        const std::string prefix = std::string(kVillageRaces[race]) + "_";
        if (id.rfind(prefix, 0) == 0) return race;
    }
    return -1;
}

// Judges by key alone, so it holds only for the current layout; legacy villages number straight
// through.
bool IsGuardPost(const StructurePlacement& p) { return (p.key & kIndexBits) >= 8 && (p.key & kIndexBits) <= 11; }

TEST(VillageLayouts, VillagesKeepRingsGapsKeysAndRaces)
{
    VillageWorld world;
    int villages = 0;
    int oneRace = 0;
    for (std::int32_t cellZ = -5; cellZ <= 4; ++cellZ) {
        for (std::int32_t cellX = -5; cellX <= 4; ++cellX) {
            PlacementList list;
            StructuresOfCell(world.generator, cellX, cellZ, list);
            if (list.empty()) continue;
            ++villages;
            const std::uint64_t base = StructureCellKeyBase(cellX, cellZ);
            const StructurePlacement& well = list.front();
            ASSERT_EQ(well.definition->id, "well");
            EXPECT_EQ(well.key, base);
            // The site is one block in from the well's corner on both axes. The square kept around
            // it reaches 11 blocks each way, so with the gap of 5 a building east of it starts at
            // siteX + 17 or later.
            const std::int32_t siteX = well.x0 + 1;
            const std::int32_t siteZ = well.z0 + 1;
            const Footprint wellSquare{siteX - 11, siteZ - 11, siteX + 11, siteZ + 11};

            std::vector<Footprint> buildings;
            std::vector<int> races;
            int posts = 0;
            for (std::size_t i = 1; i < list.size(); ++i) {
                const StructurePlacement& p = list[i];
                EXPECT_EQ(p.key & ~kIndexBits, base);
                if (IsGuardPost(p)) {
                    // Posts have to be numbered without gaps from 8, in list order.
                    EXPECT_EQ(p.key & kIndexBits, 8u + posts);
                    ++posts;
                    continue;
                }
                EXPECT_EQ(posts, 0) << "guard posts come last";
                // Buildings 1..7 take indices 1..7, later ones 12..15.
                const std::uint64_t k = buildings.size() + 1;
                // Skipping the four guard post indices moves building 8 to index 12 and building
                // 11 to 15, the last that four bits can hold. That is why a village is limited to
                // 11 buildings below.
                EXPECT_EQ(p.key & kIndexBits, k <= 7 ? k : k + 4);
                const Footprint f = FootprintOf(p);
                EXPECT_GE(f.x0, siteX - 46);
                EXPECT_LE(f.x1, siteX + 46);
                EXPECT_GE(f.z0, siteZ - 46);
                EXPECT_LE(f.z1, siteZ + 46);
                EXPECT_FALSE(Near(f, wellSquare, 5)) << DescribePlacement(p);
                for (const Footprint& other : buildings) EXPECT_FALSE(Near(f, other, 5)) << DescribePlacement(p);
                buildings.push_back(f);
                const int race = RaceOf(p.definition->id);
                if (p.definition->id == "farm_plot") {
                    // Farm plots belong to no race, so they carry no style and are left out of the
                    // one-race check.
                    EXPECT_EQ(p.style, kNoStyle);
                } else {
                    ASSERT_GE(race, 0) << p.definition->id;
                    EXPECT_EQ(p.style, race);
                    races.push_back(race);
                }
            }
            EXPECT_GE(buildings.size(), 3u);
            EXPECT_LE(buildings.size(), 11u);
            // Cells -5 to 4 at 160 blocks each stay within 800 blocks of the origin on each axis,
            // about 1131 on the diagonal.
            EXPECT_EQ(posts, 3) << "every site here lies within 1500 blocks of the spawn";
            if (CellHash(cellX, cellZ, 0x1BE232FA) % 100 < 20) {
                ++oneRace;
                // With farm plots only, `races` is empty; all_of is then true and the lambda,
                // which reads front(), is not run.
                EXPECT_TRUE(std::all_of(races.begin(), races.end(), [&races](int r) { return r == races.front(); }));
            }
        }
    }
    EXPECT_GT(villages, 5);
    EXPECT_GT(oneRace, 0);
}

TEST(VillageLayouts, GuardPostsByDistanceFromTheSpawn)
{
    struct Case {
        std::int32_t siteX, siteZ;
        int posts;
    };
    // The distance is a straight line and 1500 itself already counts as far. Twice 1061 squared is
    // 2251442, above 1500 squared (2250000), while twice 1060 squared is 2247200, below it.
    const Case cases[] = {{1499, 0, 3}, {1500, 0, 4}, {0, -1500, 4}, {-1061, -1061, 4}, {-1060, -1060, 3}};
    for (const Case& c : cases) {
        VillageWorld world;
        world.generator.SetSpawn(0, 0, 0.0f);
        PlacementList out;
        ASSERT_TRUE(
            LayOutVillage(world.generator, c.siteX / 160, c.siteZ / 160, c.siteX, c.siteZ, biome::kPlains, out));
        EXPECT_EQ(std::count_if(out.begin(), out.end(), IsGuardPost), c.posts) << c.siteX << "," << c.siteZ;
    }
}

TEST(VillageLayouts, FailedLayoutsLeaveTheListAsItWas)
{
    // Only the well and two shops can stand: three placements are too few.
    std::vector<StructureDefinition> sparse;
    for (const StructureDefinition& d : VillageCatalogue()) {
        if (d.id == "well" || d.id.ends_with("_smithy") || d.id.ends_with("_tavern")) sparse.push_back(d);
    }
    struct Case {
        const char* name;
        bool sparse;
        BiomeId biome;
        std::int32_t ground;
        bool laidOut;
    };
    const Case cases[] = {
        {"plains", false, biome::kPlains, 100, true},
        {"ocean has no villagers", false, biome::kOcean, 100, false},
        {"beach", false, biome::kBeach, 100, false},
        {"zone biome", false, biome::kFlowerMeadow, 100, false},
        {"three placements", true, biome::kForest, 100, false},
        {"well under water", false, biome::kPlains, 64, false},
    };
    for (const Case& c : cases) {
        VillageWorld world(c.sparse ? sparse : VillageCatalogue(), c.ground);
        // The list starts with a recognisable entry, so a failed layout that cleared it or left
        // half a village behind would be noticed.
        StructurePlacement sentinel;
        sentinel.x0 = 12345;
        PlacementList out = {sentinel};
        EXPECT_EQ(LayOutVillage(world.generator, 0, 0, 80, 80, c.biome, out), c.laidOut) << c.name;
        if (!c.laidOut) {
            ASSERT_EQ(out.size(), 1u) << c.name;
            EXPECT_EQ(out[0].x0, 12345);
        } else {
            // The sentinel plus the smallest village of four placements, the well and three
            // buildings.
            EXPECT_GE(out.size(), 5u);
        }
    }
}

TEST(VillageLayouts, CellFallsBackToALoneStructureWhenTheVillageFails)
{
    std::vector<StructureDefinition> catalogue;
    for (const StructureDefinition& d : VillageCatalogue()) {
        if (d.id == "well" || d.id.ends_with("_smithy")) catalogue.push_back(d);
    }
    // The camp is what the cell can fall back on; the well and smithies alone are too few for a
    // village.
    catalogue.push_back(MakeDefinition("camp", 5, 5, 5));
    VillageWorld world(catalogue);
    int cells = 0;
    for (std::int32_t cellZ = -5; cellZ <= 4; ++cellZ) {
        for (std::int32_t cellX = -5; cellX <= 4; ++cellX) {
            const bool site = CellHash(cellX, cellZ, 958832070) % 100 < 55;
            const bool village = CellHash(cellX, cellZ, 0x61486587) % 100 < 28;
            // Both hashes must pass, which is expected of about 15 in 100 cells (0.55 * 0.28).
            if (!site || !village) continue;
            ++cells;
            PlacementList list;
            StructuresOfCell(world.generator, cellX, cellZ, list);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0].definition->id, "camp");
            // A lone structure uses index 0, the one a village gives its well.
            EXPECT_EQ(list[0].key, StructureCellKeyBase(cellX, cellZ));
        }
    }
    EXPECT_GT(cells, 0);
}

TEST(VillageLayouts, LegacyCellsKeepTheOlderLayout)
{
    struct Case {
        BiomeId biome;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {biome::kPlains, {"house_plains_small", "house_plains_large", "farm_plot", "market_stall"}},
        {biome::kSnowy, {"cabin_snow", "market_stall"}},
        {biome::kDesert, {"house_desert", "market_stall"}},
    };
    for (const Case& c : cases) {
        VillageWorld world;
        PlacementList out;
        // Site -400, 380 lies in cell -3, 2 at 160 blocks per cell; the negative coordinate also
        // exercises the key base.
        ASSERT_TRUE(LayOutLegacyVillage(world.generator, -3, 2, -400, 380, c.biome, out));
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out[0].definition->id, "well");
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_EQ(out[i].style, kNoStyle);
            // Keys follow list order with no indices set aside for guard posts.
            EXPECT_EQ(out[i].key, StructureCellKeyBase(-3, 2) | i);
            EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), out[i].definition->id), c.ids.end());
        }
    }

    // Without a well the older villages still stand on their houses.
    VillageWorld noWell(Without(VillageCatalogue(), {"well"}));
    PlacementList out;
    EXPECT_TRUE(LayOutLegacyVillage(noWell.generator, 0, 0, 80, 80, biome::kDesert, out));
    EXPECT_EQ(out.size(), 4u);
    EXPECT_FALSE(LayOutLegacyVillage(noWell.generator, 0, 0, 80, 80, biome::kForest, out));
    // Without the desert house only the market stall is left for this biome, which is not enough,
    // and the single entry already in `kept` has to survive.
    VillageWorld stallOnly(Without(VillageCatalogue(), {"well", "house_desert"}));
    PlacementList kept(1);
    EXPECT_FALSE(LayOutLegacyVillage(stallOnly.generator, 0, 0, 80, 80, biome::kDesert, kept));
    EXPECT_EQ(kept.size(), 1u);
}

TEST(VillageLayouts, StructureCellUsesTheLegacyLayoutForLegacyCells)
{
    VillageWorld normal;
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    PlacementList village;
    const auto hasOlderLayout = [&normal](const PlacementList& list) {
        if (list.empty()) return false;
        // One block in from the first placement's corner is the village site, where the base biome
        // decides whether a legacy layout exists.
        const BiomeId b = normal.generator.SampleColumn(list[0].x0 + 1, list[0].z0 + 1).baseBiome;
        return b == biome::kPlains || b == biome::kSnowy || b == biome::kDesert;
    };
    // The condition tests the list of the previous pass, so cellX and cellZ still name the
    // matching cell when the loop stops. For i = 37 the cell is 2, -2.
    for (std::int32_t i = 0; i < 100 && !hasOlderLayout(village); ++i) {
        cellX = i % 10 - 5;
        cellZ = i / 10 - 5;
        village.clear();
        StructuresOfCell(normal.generator, cellX, cellZ, village);
    }
    ASSERT_TRUE(hasOlderLayout(village));
    // Requires a styled building, proving that this cell gets the current layout when it is not
    // marked as legacy.
    ASSERT_TRUE(std::any_of(village.begin(), village.end(),
                            [](const StructurePlacement& p) { return p.style != kNoStyle; }));

    VillageWorld legacy;
    // Same seed and terrain as `normal`, so this one key accounts for the different layout.
    legacy.generator.SetLegacyCellKeys(
        std::make_shared<const std::vector<std::uint64_t>>(std::vector<std::uint64_t>{CellKey(cellX, cellZ)}));
    PlacementList old;
    StructuresOfCell(legacy.generator, cellX, cellZ, old);
    ASSERT_GE(old.size(), 2u);
    EXPECT_TRUE(std::all_of(old.begin(), old.end(), [](const StructurePlacement& p) { return p.style == kNoStyle; }));
    EXPECT_EQ(old.back().key & kIndexBits, old.size() - 1) << "older villages number their buildings in list order";
}

}  // namespace
