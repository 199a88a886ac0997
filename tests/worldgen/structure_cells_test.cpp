/*
 * Checks how the world generator fills its 160-block structure cells: which cells a city claims,
 * where lone structures go, when a building fits on land or shore, and what the area queries
 * return. Most tests build a small world from a catalogue, often on flattened ground, ask for
 * cells and compare the lists with values worked out in the test itself. Cell lists are cached in
 * the generator, so catalogue, settings and hooks are set before the first query. Several tests
 * also count their hits, so that a world without structures cannot pass unnoticed.
 */
#include "worldgen/structure_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <thread>

#include "settlement_fixture.h"
#include "worldgen/cell_hash.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/world_column_source.h"
#include "world/world.h"

namespace {

// Set in the keys of city buildings. Keys made from cell coordinates use bits 4 to 59 at most, so
// this bit tells the two kinds apart.
constexpr std::uint64_t kTopBit = 0x8000000000000000ull;

StructureDefinition Camp()
{
    // The model is 7 wide, 5 high and 5 deep, so an odd rotation gives a footprint of 5 by 7.
    // Explorers are one of the factions allowed in the starting region, so the camp can be placed
    // near the spawn too.
    StructureDefinition camp = MakeDefinition("camp", 7, 5, 5);
    camp.faction = "explorers";
    return camp;
}

// A flat world of lone camps only: no city, no village.
struct CampWorld : PlannerWorld {
    // The seed is fixed at 99 because the World test further down builds a second generator with
    // the same number and expects the same placements. The catalogue, height and settings are all
    // in place before a test can ask for its first cell.
    explicit CampWorld(std::int32_t height = 100, StructureDefinition camp = Camp()) : PlannerWorld(99)
    {
        catalogue.push_back(std::move(camp));
        Flatten(height);
        settings.cities = false;
        settings.villages = false;
    }
};

// The first cell with a placement, scanning a square of cells.
bool FindPlacement(WorldGenerator& generator, std::int32_t from, std::int32_t to, StructurePlacement& found,
                   std::int32_t& cellX, std::int32_t& cellZ)
{
    // The loop counters are the caller's own variables, so on a hit they are left naming the cell
    // that was found. Both bounds are included. After a miss the counters have run past the end
    // and found is unchanged, so the result must be checked before any of them is used.
    for (cellZ = from; cellZ <= to; ++cellZ) {
        for (cellX = from; cellX <= to; ++cellX) {
            PlacementList list;
            StructuresOfCell(generator, cellX, cellZ, list);
            if (!list.empty()) {
                found = list.front();
                return true;
            }
        }
    }
    return false;
}

TEST(StructureCells, EmptyCatalogueLeavesEveryCellEmpty)
{
    WorldGenerator generator(5);  // the process-wide catalogue, empty at this layer
    generator.lowHeight = false;
    for (std::int32_t cellZ = -3; cellZ <= 2; ++cellZ) {
        for (std::int32_t cellX = -3; cellX <= 2; ++cellX) {
            PlacementList list;
            StructuresOfCell(generator, cellX, cellZ, list);
            EXPECT_TRUE(list.empty());
            // The point is the middle of the cell: 80 - 50 = 30 and 80 + 50 = 130 both stay within
            // its 160 blocks, so the queried square does not reach a neighbouring cell.
            EXPECT_FALSE(IsInCity(generator, cellX * 160 + 80, cellZ * 160 + 80, 50));
        }
    }
    // Six by six cells make 36 entries. The count is taken before the wide query below, whose
    // square runs from -800 to 200 and so spans cells -5 to 1, more than were scanned here.
    EXPECT_EQ(generator.structureCellCache.size(), 36u) << "empty lists are cached too";
    EXPECT_EQ(CityPlanForCell(generator, 0, 0), nullptr);
    // One blank entry goes in and one must come out: the query may neither clear the caller's list
    // nor add to it.
    PlacementList kept(1);
    FindVillagesNear(generator, -300, -300, 500, kept);
    EXPECT_EQ(kept.size(), 1u);
}

TEST(StructureCells, CitiesClaimTheCellsAroundThem)
{
    PlannerWorld world(7, CityCatalogue());
    world.catalogue.push_back(MakeDefinition("ruin", 5, 5, 5));  // a lone structure for unclaimed cells
    world.Flatten(271);
    const CityPlanPtr city = CityPlanForCell(world.generator, 0, 0);
    ASSERT_NE(city, nullptr);
    // The scan covers seven by seven cells with the city's centre in the middle one, enough to
    // meet both claimed cells and free ones around them.
    const std::int32_t first = FloorDiv(city->x, 160) - 3;
    std::size_t cityBuildings = 0;
    int claimed = 0;
    int lone = 0;
    for (std::int32_t cellZ = FloorDiv(city->z, 160) - 3; cellZ <= FloorDiv(city->z, 160) + 3; ++cellZ) {
        for (std::int32_t cellX = first; cellX <= first + 6; ++cellX) {
            const std::int32_t x0 = cellX * 160;
            const std::int32_t z0 = cellZ * 160;
            // A cell is claimed when it overlaps the square reaching 68 blocks from the city's
            // centre, 8 more than the 60 that count as inside the city. With the centre at x = 100
            // the span is 32 to 168, which touches cells 0 and 1.
            const bool near = city->x + 68 >= x0 && x0 + 159 >= city->x - 68 && city->z + 68 >= z0 &&
                              z0 + 159 >= city->z - 68;
            claimed += near ? 1 : 0;
            PlacementList list;
            StructuresOfCell(world.generator, cellX, cellZ, list);
            for (const StructurePlacement& p : list) {
                // The key's top bit has to agree with the claim in both directions: no lone
                // structure in a claimed cell and no city building in a free one.
                EXPECT_EQ((p.key & kTopBit) != 0, near) << DescribePlacement(p);
                if (near) {
                    // A building belongs to the cell that holds its lowest x and z corner, even if
                    // the rest of it reaches into the next cell. That gives it a single owner,
                    // which the total after the loops relies on.
                    EXPECT_EQ(FloorDiv(p.x0, 160), cellX);
                    EXPECT_EQ(FloorDiv(p.z0, 160), cellZ);
                    ++cityBuildings;
                } else {
                    EXPECT_EQ(p.definition->id, "ruin");
                    ++lone;
                }
            }
        }
    }
    EXPECT_EQ(cityBuildings, city->buildings.size()) << "each building lands in exactly one cell";
    // The claimed span is 137 blocks wide, so it touches at most two cells on each axis and four
    // in all. The check therefore needs a city that straddles a cell corner, where splitting its
    // buildings between cells is really put to work.
    EXPECT_GE(claimed, 4);
    EXPECT_GT(lone, 0);
}

TEST(StructureCells, LoneStructureEligibility)
{
    struct Case {
        const char* faction;
        std::uint32_t biomeMask;
        std::int32_t weight;
        bool villageOnly;
        float cradle;
        bool placed;
    };
    // The first four rows use a starting region far larger than the scanned area, which ends at
    // block -640 on one side and 639 on the other. The last four set its radius to 0, so a refusal
    // there can only come from the biome mask, the weight or the village-only flag.
    const Case cases[] = {
        {"", kEveryBiome, 8, false, 1e6f, true},
        {"explorers", kEveryBiome, 8, false, 1e6f, true},
        {"villagers", kEveryBiome, 8, false, 1e6f, true},
        {"bandits", kEveryBiome, 8, false, 1e6f, false},  // kept out of the starting region
        {"bandits", kEveryBiome, 8, false, 0.0f, true},
        {"", 0u, 8, false, 0.0f, false},
        {"", kEveryBiome, 0, false, 0.0f, false},
        {"", kEveryBiome, 8, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        StructureDefinition camp = MakeDefinition("camp", 7, 5, 5, c.biomeMask);
        camp.faction = c.faction;
        camp.weight = c.weight;
        camp.villageOnly = c.villageOnly;
        CampWorld world(100, camp);
        world.generator.SetSpawn(0, 0, c.cradle);
        int placed = 0;
        for (std::int32_t cellZ = -4; cellZ <= 3; ++cellZ) {
            for (std::int32_t cellX = -4; cellX <= 3; ++cellX) {
                PlacementList list;
                StructuresOfCell(world.generator, cellX, cellZ, list);
                // Without cities and villages a cell holds one structure or none. Since an
                // eligible structure may still leave some cells empty, the test scans 64 cells and
                // asks only whether at least one was filled.
                ASSERT_LE(list.size(), 1u);
                for (const StructurePlacement& p : list) {
                    ++placed;
                    // A lone structure uses the bare cell key with nothing added in the low four
                    // bits.
                    EXPECT_EQ(p.key, StructureCellKeyBase(cellX, cellZ));
                    EXPECT_EQ(p.style, kNoStyle);
                    EXPECT_EQ(p.y, 100);
                }
            }
        }
        EXPECT_EQ(placed > 0, c.placed) << c.faction << " weight " << c.weight << " cradle " << c.cradle;
    }
}

TEST(StructureCells, KeyBaseMasksTheCellCoordinates)
{
    EXPECT_EQ(StructureCellKeyBase(0, 0), 0u);
    // The x coordinate starts at bit 36 and z at bit 4, so cell (1, 2) gives 0x1000000020.
    EXPECT_EQ(StructureCellKeyBase(1, 2), (1ull << 36) | (2ull << 4));
    // Negative coordinates are cut to 24 bits for x and 32 bits for z before they are shifted.
    // Without the cut, the sign bits of z = -1 would run over the x field and into the top bit.
    EXPECT_EQ(StructureCellKeyBase(-1, -1), (0xFFFFFFull << 36) | (0xFFFFFFFFull << 4));
    EXPECT_EQ(StructureCellKeyBase(-1, -1) & kTopBit, 0u) << "never reads as a city key";
}

TEST(StructureCells, FitOnLandNeedsDryGroundAFloorAboveNineAndHeadroom)
{
    struct Case {
        std::int32_t ground;
        std::int32_t floorY;
        std::int32_t sizeY;
        bool lowHeight;
        bool fits;
    };
    // The lowest row of the model lies at ground - floorY: 100 - 91 = 9 is accepted and 8 is not.
    // The first free row above it is ground - floorY + sizeY, so 100 - 1 + 203 = 302 passes and
    // 303 fails. With lowHeight the same sum passes at 174 and fails at 175.
    const Case cases[] = {
        {64, 1, 5, false, false},  {65, 1, 5, false, true},     // sea-level ground is never dry land
        {100, 91, 5, false, true}, {100, 92, 5, false, false},  // the floor row at least 9 above y 0
        {100, 1, 203, false, true}, {100, 1, 204, false, false},
        {100, 1, 75, true, true},  {100, 1, 76, true, false},   // classic worlds end at 192
    };
    for (const Case& c : cases) {
        PlannerWorld world;
        world.Flatten(c.ground);
        world.generator.lowHeight = c.lowHeight;
        StructureDefinition definition = MakeDefinition("hut", 9, c.sizeY, 4);
        definition.floorY = c.floorY;
        StructurePlacement placement;
        placement.definition = &definition;
        // Rotation 3 swaps the sides, so the model of 9 by 4 covers 4 by 9 blocks. The corner is
        // the centre minus half of each side, rounded down: 10 - 2 = 8 and -10 - 4 = -14. These
        // checks run for refused rows too, so the footprint must be filled in before the ground is
        // judged.
        placement.rotation = 3;
        EXPECT_EQ(FitStructureOnLand(world.generator, placement, 10, -10), c.fits)
            << "ground " << c.ground << " floor " << c.floorY << " size " << c.sizeY;
        EXPECT_EQ(placement.width, 4);
        EXPECT_EQ(placement.depth, 9);
        EXPECT_EQ(placement.x0, 8);
        EXPECT_EQ(placement.z0, -14);
        if (c.fits) {
            EXPECT_EQ(placement.y, c.ground);
        }
    }
}

TEST(StructureCells, FitOnLandRefusesUnevenGround)
{
    // The terrain is left natural here, since flat ground could not show a refusal for unevenness.
    PlannerWorld world(31337);
    StructureDefinition slab = MakeDefinition("slab", 15, 4, 15);
    slab.maxUnevenness = 3;
    int fits = 0;
    int uneven = 0;
    // The 150 points lie on a slanted line from (-2900, -3400) to (2613, 4497), far enough apart
    // to meet different terrain.
    for (std::int32_t i = 0; i < 150; ++i) {
        const std::int32_t x = 37 * i - 2900;
        const std::int32_t z = 53 * i - 3400;
        StructurePlacement placement;
        placement.definition = &slab;
        const bool fit = FitStructureOnLand(world.generator, placement, x, z);
        std::vector<std::int32_t> heights;
        bool dry = true;
        // Offsets 0, 7 and 14 on both axes give nine samples: the corners, the edge middles and
        // the centre of the 15 by 15 slab. The sampling works after a refusal as well, because x0
        // and z0 are set either way.
        for (std::int32_t j = 0; j <= 14; j += 7) {
            for (std::int32_t k = 0; k <= 14; k += 7) {
                const ColumnSample s = world.generator.SampleColumn(placement.x0 + k, placement.z0 + j);
                dry = dry && s.height > 64 && s.water <= 0.08f;
                heights.push_back(s.height);
            }
        }
        std::sort(heights.begin(), heights.end());
        if (fit) {
            ++fits;
            EXPECT_LE(heights.back() - heights.front(), 3);
            // After sorting, index 4 of the nine heights is the median, so a single high or low
            // corner does not move the building's ground level.
            EXPECT_EQ(placement.y, heights[4]);
        } else if (dry && heights.back() - heights.front() > 3) {
            // Wet or low ground is a reason for refusal of its own, so only dry spots count as
            // proof that the unevenness limit was applied.
            ++uneven;
        }
    }
    EXPECT_GT(fits, 0);
    EXPECT_GT(uneven, 0) << "no dry but uneven ground was refused";
}

// Model cell (mx, mz) -> world column, by the stamper's footprint-to-model table.
bool WorldCellOfModelCell(const StructurePlacement& p, std::int32_t mx, std::int32_t mz, std::int32_t& x,
                          std::int32_t& z)
{
    const StructureDefinition& d = *p.definition;
    // The turn is undone by trying each footprint cell until one maps to the wanted model cell.
    // For a model of 5 by 9 at rotation 1, cell (0, 2) maps to (2, 9 - 1 - 0) = (2, 8), so model
    // cell (2, 8) stands at x0, z0 + 2.
    for (std::int32_t lz = 0; lz < p.depth; ++lz) {
        for (std::int32_t lx = 0; lx < p.width; ++lx) {
            const std::array<std::array<std::int32_t, 2>, 4> model = {
                {{lx, lz}, {lz, d.sizeZ - 1 - lx}, {d.sizeX - 1 - lx, d.sizeZ - 1 - lz}, {d.sizeX - 1 - lz, lx}}};
            if (model[p.rotation][0] == mx && model[p.rotation][1] == mz) {
                x = p.x0 + lx;
                z = p.z0 + lz;
                return true;
            }
        }
    }
    // Reached when the wanted cell lies outside the model, or when width and depth do not match
    // the rotation.
    return false;
}

TEST(StructureCells, ShoreFitPutsTheFirstRowOverWaterAndTheLastOnTheBank)
{
    PlannerWorld world(4242);
    StructureDefinition hut = MakeDefinition("fishing_hut", 5, 6, 9);
    hut.shore = true;
    int found = 0;
    // Walk out from the spawn until coasts have been met in several places.
    for (std::int32_t i = 0; i < 4000 && found < 3; i += 3) {
        const std::int32_t x = (i % 2 == 0 ? i : -i);
        const std::int32_t z = i / 2 - 700;
        const ColumnSample here = world.generator.SampleColumn(x, z);
        if (here.height < 65 || here.height > 70) continue;
        StructurePlacement placement;
        placement.definition = &hut;
        placement.rotation = static_cast<std::uint8_t>(i & 3);
        if (!FitStructureOnShore(world.generator, placement, x, z)) continue;
        ++found;
        std::int32_t bx = 0, bz = 0, wx = 0, wz = 0, mx = 0, mz = 0;
        // Column 2 is the middle of the hut's five. Model row 8 is the last and must stand on the
        // bank, while rows 0 and 3 must both be over water.
        ASSERT_TRUE(WorldCellOfModelCell(placement, 2, 8, bx, bz));
        ASSERT_TRUE(WorldCellOfModelCell(placement, 2, 0, wx, wz));
        ASSERT_TRUE(WorldCellOfModelCell(placement, 2, 3, mx, mz));
        const ColumnSample bank = world.generator.SampleColumn(bx, bz);
        EXPECT_GE(bank.height, 65);
        EXPECT_LE(bank.height, 70);
        EXPECT_LE(bank.water, 0.3f);
        EXPECT_EQ(placement.y, bank.height);
        // Ground at 64 or lower counts as water here, and so does higher ground with a water value
        // above 0.3, the same limit the bank has to stay within.
        for (const ColumnSample& w : {world.generator.SampleColumn(wx, wz), world.generator.SampleColumn(mx, mz)}) {
            EXPECT_TRUE(w.height <= 64 || w.water > 0.3f);
        }
        const bool odd = (placement.rotation & 1) != 0;
        EXPECT_EQ(placement.width, odd ? 9 : 5);
        EXPECT_EQ(placement.depth, odd ? 5 : 9);
    }
    EXPECT_EQ(found, 3) << "too few coasts found near the spawn";

    // Flat ground at 68 is within the bank's range of 65 to 70, but no cell lies at 64 or lower
    // for the first rows, so the fit must fail.
    PlannerWorld dry;
    dry.Flatten(68);
    StructurePlacement placement;
    placement.definition = &hut;
    EXPECT_FALSE(FitStructureOnShore(dry.generator, placement, 0, 0));
}

TEST(StructureCells, FindVillagesNearTouchesTheSquareEdgesAndKeepsTheList)
{
    CampWorld world;
    StructurePlacement p;
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    // Only cells with negative coordinates are searched, because rounding towards zero instead of
    // down would pick the wrong cell there.
    ASSERT_TRUE(FindPlacement(world.generator, -6, -1, p, cellX, cellZ));
    ASSERT_LT(p.x0, 0);
    ASSERT_LT(p.z0, 0);
    struct Case {
        std::int32_t x, z, radius;
        bool found;
    };
    // The two sides differ by one block. A square starting at x0 + width, just past the last
    // column, still counts as touching, while one that ends at x0 - 1 does not.
    const Case cases[] = {
        {p.x0 + p.width + 3, p.z0, 3, true},   // the square's left edge lies on x0 + width
        {p.x0 + p.width + 4, p.z0, 3, false},
        {p.x0 - 3, p.z0 + p.depth + 3, 3, true},
        {p.x0 - 4, p.z0, 3, false},
        {p.x0, p.z0 - 4, 3, false},
        {p.x0 + 2, p.z0 + 2, 0, true},
    };
    for (const Case& c : cases) {
        PlacementList out(2);  // entries already there stay
        FindVillagesNear(world.generator, c.x, c.z, c.radius, out);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out[0].definition, nullptr);
        const bool hit = std::any_of(out.begin() + 2, out.end(), [&p](const StructurePlacement& q) {
            return q.key == p.key && q.x0 == p.x0;
        });
        EXPECT_EQ(hit, c.found) << c.x << "," << c.z << " r" << c.radius;
    }

    // A wide square returns each placement of the cells it spans once.
    PlacementList wide;
    // The square runs from -1599 to -1, which is exactly cells -10 to -1 on each axis. A radius of
    // 800 would reach block 0 and bring in another row and column of cells.
    FindVillagesNear(world.generator, -800, -800, 799, wide);
    std::size_t total = 0;
    for (std::int32_t z = -10; z <= -1; ++z) {
        for (std::int32_t x = -10; x <= -1; ++x) {
            PlacementList cell;
            StructuresOfCell(world.generator, x, z, cell);
            total += cell.size();
        }
    }
    EXPECT_EQ(wide.size(), total);
    EXPECT_GT(total, 10u);
}

TEST(StructureCells, IsInCityCoversCityAndFootprintMargins)
{
    PlannerWorld cityWorld(7, CityCatalogue());
    cityWorld.Flatten(271);
    const CityPlanPtr city = CityPlanForCell(cityWorld.generator, 0, 0);
    ASSERT_NE(city, nullptr);
    CampWorld campWorld;
    StructurePlacement p;
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    ASSERT_TRUE(FindPlacement(campWorld.generator, 0, 4, p, cellX, cellZ));
    struct Case {
        WorldGenerator* generator;
        std::int32_t x, z, margin;
        bool inside;
    };
    WorldGenerator* c = &cityWorld.generator;
    WorldGenerator* s = &campWorld.generator;
    // The city is a square reaching 60 blocks each way, so the diagonal point (70, 70) is inside
    // with a margin of 10. A footprint ends at x0 + width - 1 here, so with a margin of 2 the last
    // inside column is x0 + width + 1.
    const Case cases[] = {
        {c, city->x + 60, city->z, 0, true},   {c, city->x + 61, city->z, 0, false},
        {c, city->x, city->z - 60, 0, true},   {c, city->x + 70, city->z + 70, 10, true},
        {c, city->x - 71, city->z, 10, false},
        {s, p.x0, p.z0, 0, true},              {s, p.x0 + p.width - 1, p.z0 + p.depth - 1, 0, true},
        {s, p.x0 + p.width, p.z0, 0, false},   {s, p.x0 - 1, p.z0, 0, false},
        {s, p.x0 - 2, p.z0, 2, true},          {s, p.x0 + p.width + 1, p.z0, 2, true},
        {s, p.x0 + p.width + 2, p.z0, 2, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(IsInCity(*k.generator, k.x, k.z, k.margin), k.inside)
            << (k.generator == c ? "city " : "camp ") << k.x << "," << k.z << " margin " << k.margin;
    }
}

TEST(StructureCells, SameCellsOnFreshGeneratorsAndThreads)
{
    std::vector<StructureDefinition> catalogue = VillageCatalogue();
    catalogue.push_back(Camp());
    // Each call builds its own world, so no cached cell can carry over from one run to another.
    const auto describe = [&catalogue](std::int32_t seed) {
        PlannerWorld world(seed, catalogue);
        std::string text;
        for (std::int32_t cellZ = -4; cellZ <= 3; ++cellZ) {
            for (std::int32_t cellX = -4; cellX <= 3; ++cellX) {
                PlacementList list;
                StructuresOfCell(world.generator, cellX, cellZ, list);
                for (const StructurePlacement& p : list) text += DescribePlacement(p) + "\n";
                // The bar closes each cell, so a placement that moved to a neighbouring cell would
                // change the text even if its description stayed the same.
                text += "|";
            }
        }
        return text;
    };
    // The seeds include both ends of the 32-bit range. The lowest is written as a subtraction
    // because 2147483648 does not fit an int before the minus sign is applied.
    const std::array<std::int32_t, 4> seeds = {0, -1, 2147483647, -2147483647 - 1};
    std::array<std::string, seeds.size()> inOrder;
    for (std::size_t i = 0; i < seeds.size(); ++i) inOrder[i] = describe(seeds[i]);
    std::array<std::string, seeds.size()> threaded;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // The index is captured by value because the loop changes it while threads are running.
        // Each thread writes only its own array slot, and the slots are read after all have been
        // joined.
        threads.emplace_back([&, i] { threaded[i] = describe(seeds[i]); });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(inOrder, threaded);
    for (const std::string& text : inOrder) {
        EXPECT_NE(text.find('@'), std::string::npos) << "a seed without any structure tests nothing";
    }
}

}  // namespace

TEST(StructureCells, TheWorldPassesItsGeneratorsVillagesOnAndHasNoDungeonsYet)
{
    CampWorld camps;
    GenerationParams params;
    params.seed = 99;
    auto source = std::make_unique<WorldColumnSource>(params);
    // The second generator gets the same height mode, settings and catalogue as the first. The
    // last two are pointers into camps, which is declared before the world and so outlives it.
    // They are set before the source is moved away.
    source->Generator().lowHeight = camps.generator.lowHeight;
    source->Generator().settingsOverride = &camps.settings;
    source->Generator().structureCatalogue = &camps.catalogue;
    World world;
    world.generator = std::move(source);

    PlacementList direct;
    FindVillagesNear(camps.generator, -400, -400, 400, direct);
    ASSERT_FALSE(direct.empty());
    PlacementList forwarded(1);  // the World appends too
    world.FindVillagesNear(-400, -400, 400, forwarded);
    ASSERT_EQ(forwarded.size(), direct.size() + 1);
    for (std::size_t i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(forwarded[i + 1].key, direct[i].key);
        EXPECT_EQ(forwarded[i + 1].x0, direct[i].x0);
    }

    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    EXPECT_EQ(world.FindStructurePlansNear(0, 0, 3, plans), 0);
    EXPECT_TRUE(plans.empty());
    // A World without a generator must accept the query and leave the list empty.
    World bare;
    PlacementList none;
    bare.FindVillagesNear(0, 0, 400, none);
    EXPECT_TRUE(none.empty());
}

// A colossal structure that keeps settlements away from part of the world leaves the cells it
// covers without village or lone structure, and without a well for the roads, whichever is
// asked first; the cells it leaves alone keep the plans of a world without it.
TEST(StructureCells, ColossalClaimEmptiesOnlyTheCellsItCovers)
{
    constexpr std::int32_t kSeedWithVillages = 7;
    std::vector<StructureDefinition> catalogue = VillageCatalogue();
    catalogue.push_back(Camp());
    PlannerWorld free(kSeedWithVillages, catalogue);
    PlannerWorld claimed(kSeedWithVillages, catalogue);
    PlannerWorld claimedWellsFirst(kSeedWithVillages, catalogue);
    // Cities are switched off in all three worlds, which leaves villages and lone structures as
    // the only things a cell can lose.
    for (PlannerWorld* world : {&free, &claimed, &claimedWellsFirst}) world->settings.cities = false;
    for (PlannerWorld* world : {&claimed, &claimedWellsFirst}) {
        // The hook claims each area whose lower x is negative and ignores the other bounds. It is
        // installed before the first query, since a cell planned earlier would stay in the cache
        // without the claim.
        world->generator.colossal.occupiesArea = [](WorldGenerator&, std::int32_t x0, std::int32_t, std::int32_t,
                                                    std::int32_t) { return x0 < 0; };
    }
    int keptAway = 0;
    for (std::int32_t cellZ = -5; cellZ <= 4; ++cellZ) {
        for (std::int32_t cellX = -5; cellX <= 4; ++cellX) {
            // This world is asked for the well before the cell's list, while the claimed world is
            // asked in the opposite order below. Comparing the two shows that the result does not
            // depend on which query fills the cache.
            const std::optional<StructurePlacement> wellFirst = VillageWellOfCell(claimedWellsFirst.generator, cellX, cellZ);
            const std::array<PlannerWorld*, 3> worlds = {&free, &claimed, &claimedWellsFirst};
            std::array<std::string, 3> plans;
            for (std::size_t w = 0; w < worlds.size(); ++w) {
                PlacementList list;
                StructuresOfCell(worlds[w]->generator, cellX, cellZ, list);
                for (const StructurePlacement& p : list) plans[w] += DescribePlacement(p) + "\n";
            }
            // Cell -1 starts at block -160 and is covered, while cell 0 starts at 0 and is not,
            // the same border the hook uses.
            const bool covered = CellOrigin(cellX, kStructureCellBlocks) < 0;
            const std::string where = "cell " + std::to_string(cellX) + "," + std::to_string(cellZ);
            EXPECT_EQ(plans[1], covered ? std::string() : plans[0]) << where;
            EXPECT_EQ(plans[2], plans[1]) << where;
            const std::optional<StructurePlacement> wellAfter = VillageWellOfCell(claimed.generator, cellX, cellZ);
            EXPECT_EQ(wellFirst.has_value(), wellAfter.has_value()) << where;
            if (covered) {
                EXPECT_FALSE(wellFirst.has_value()) << where;
                // Counts covered cells that do hold something in the free world. If there were
                // none, the empty lists would prove nothing about the claim.
                keptAway += plans[0].empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(keptAway, 0) << "the covered cells hold structures in a world without the colossal";
}
