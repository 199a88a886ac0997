/*
 * Checks where cities are placed, what a planned city contains and how plans are cached and found
 * again. Real terrain is used for the siting rules, while most other tests flatten the ground so
 * that a city is certain and its layout can be compared to exact offsets from its centre. Plans
 * are requested by cell, and an empty answer means the cell has no city. Answers are cached in the
 * generator, so height and settings have to be in place before the first request for a cell.
 */
#include "worldgen/city_plans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <thread>

#include "settlement_fixture.h"
#include "worldgen/feature_builders.h"

namespace {

// Returns the first building with the given id, or null when there is none. The pointer leads into
// the plan's own list, so it is valid only while the plan lives.
const StructurePlacement* FindBuilding(const CityPlan& plan, std::string_view id)
{
    for (const StructurePlacement& building : plan.buildings) {
        if (building.definition->id == id) return &building;
    }
    return nullptr;
}

// Flat ground at 271 is snowy everywhere and leaves exactly the 48 blocks a city needs
// below the height limit of 320, so every cell near the spawn has a city at its first try.
constexpr std::int32_t kSnowCityHeight = 271;

TEST(CityPlans, RealTerrainCitiesKeepTheSitingRules)
{
    PlannerWorld world(20240611, CityCatalogue());
    int cities = 0;
    for (std::int32_t cellZ = -3; cellZ <= 2; ++cellZ) {
        for (std::int32_t cellX = -3; cellX <= 2; ++cellX) {
            // Cells without a city are skipped; the counts at the end make sure that both outcomes
            // occur among the 36 cells.
            const CityPlanPtr plan = CityPlanForCell(world.generator, cellX, cellZ);
            if (plan == nullptr) continue;
            ++cities;
            // Inside its own cell, at least 160 blocks from the cell's low borders.
            EXPECT_EQ(FloorDiv(plan->x, kCityCellBlocks), cellX);
            // Floor division is needed for negative positions: block -160 belongs to cell -1,
            // while plain integer division would put it in cell 0.
            EXPECT_EQ(FloorDiv(plan->z, kCityCellBlocks), cellZ);
            EXPECT_GE(plan->x - cellX * kCityCellBlocks, 160);
            EXPECT_GE(plan->z - cellZ * kCityCellBlocks, 160);
            EXPECT_TRUE(plan->biome == biome::kPlains || plan->biome == biome::kSnowy || plan->biome == biome::kDesert);
            std::vector<std::int32_t> heights;
            // Five by five samples, 26 blocks apart, reach 52 blocks from the centre each way.
            // Biome, water and height must suit a city at all 25 points, not just in the middle.
            for (std::int32_t dz : {-52, -26, 0, 26, 52}) {
                for (std::int32_t dx : {-52, -26, 0, 26, 52}) {
                    const ColumnSample s = world.generator.SampleColumn(plan->x + dx, plan->z + dz);
                    EXPECT_EQ(s.baseBiome, plan->biome);
                    EXPECT_LE(s.water, 0.08f);
                    EXPECT_GE(s.height, 66);
                    heights.push_back(s.height);
                }
            }
            std::sort(heights.begin(), heights.end());
            EXPECT_LE(heights.back() - heights.front(), 22);
            // Index 12 is the middle of 25 sorted heights, so the city stands at the median and
            // one odd peak or pit cannot shift it much.
            EXPECT_EQ(plan->groundY, heights[12]);
            EXPECT_LT(plan->groundY + 48, world.generator.HeightLimit());
        }
    }
    EXPECT_GT(cities, 0) << "no city in 36 cells: the siting never succeeds";
    EXPECT_LT(cities, 36) << "every cell has a city: the siting tests nothing";
}

TEST(CityPlans, SameCellsGiveSamePlansInFreshGeneratorsOnAnyThread)
{
    const std::vector<StructureDefinition> catalogue = CityCatalogue();
    // Builds a new world per call, so no cached plan is shared between calls or threads. The
    // catalogue is captured by reference and outlives the threads, which are joined before the
    // test ends.
    const auto describe = [&catalogue](std::int32_t cellX, std::int32_t cellZ) {
        PlannerWorld world(-1, catalogue);
        const CityPlanPtr plan = CityPlanForCell(world.generator, cellX, cellZ);
        std::string text;
        // An empty text stands for a cell without a city.
        if (plan == nullptr) return text;
        text = std::to_string(plan->x) + "," + std::to_string(plan->z) + "," + std::to_string(plan->groundY) + "," +
               std::to_string(plan->key);
        // Buildings are written in list order, so a different order counts as a difference even if
        // the same houses stand in the same places.
        for (const StructurePlacement& b : plan->buildings) {
            text += ";" + b.definition->id + "@" + std::to_string(b.x0) + "," + std::to_string(b.z0) + "," +
                    std::to_string(b.y) + "r" + std::to_string(b.rotation) + "k" + std::to_string(b.key);
        }
        return text;
    };
    const std::array<std::array<std::int32_t, 2>, 6> cells = {{{0, 0}, {-1, -1}, {1, -2}, {-3, 2}, {2, 1}, {-2, 0}}};
    std::array<std::string, cells.size()> inOrder;
    for (std::size_t i = 0; i < cells.size(); ++i) inOrder[i] = describe(cells[i][0], cells[i][1]);
    std::array<std::string, cells.size()> threaded;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t reversed = cells.size() - 1 - i;
        // The reversed index is captured by value because it goes out of scope with the loop step;
        // the rest is shared by reference. Each thread fills a different element, so the writes do
        // not collide.
        threads.emplace_back([&, reversed] { threaded[reversed] = describe(cells[reversed][0], cells[reversed][1]); });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(inOrder, threaded);
    // Without at least one city the comparison above would pass on six empty texts.
    EXPECT_TRUE(std::any_of(inOrder.begin(), inOrder.end(), [](const std::string& s) { return !s.empty(); }));
}

TEST(CityPlans, HeadroomBelowTheHeightLimitDecides)
{
    struct Case {
        bool lowHeight;
        std::int32_t ground;
        bool city;
    };
    // Classic worlds cap the terrain at 178, which leaves too little room under 192.
    const Case cases[] = {{false, kSnowCityHeight, true}, {false, kSnowCityHeight + 1, false}, {true, 178, false}};
    // Ground plus 48 must stay below the limit: 271 + 48 = 319 fits under 320, 272 + 48 = 320 does
    // not, and 178 + 48 = 226 is far above 192.
    for (const Case& c : cases) {
        PlannerWorld world(7, CityCatalogue());
        world.Flatten(c.ground);
        world.generator.lowHeight = c.lowHeight;
        const CityPlanPtr plan = CityPlanForCell(world.generator, 0, 0);
        EXPECT_EQ(plan != nullptr, c.city) << "ground " << c.ground << " lowHeight " << c.lowHeight;
        if (plan != nullptr) {
            EXPECT_EQ(plan->groundY, c.ground);
        }
    }
}

TEST(CityPlans, LayoutOfASnowCity)
{
    PlannerWorld world(7, CityCatalogue());
    world.Flatten(kSnowCityHeight);
    const CityPlanPtr plan = CityPlanForCell(world.generator, 0, 0);
    ASSERT_NE(plan, nullptr);
    const CityPlan& city = *plan;
    const std::int32_t x = city.x;
    const std::int32_t z = city.z;
    const std::int32_t g = city.groundY;
    EXPECT_EQ(city.biome, biome::kSnowy);
    // Only the top bit is set, because both cell numbers are 0 and add nothing to the key.
    EXPECT_EQ(city.key, 0x8000000000000000ull);

    // Well, 32 plots less the two the manor of each side takes, ten guard posts.
    ASSERT_EQ(city.buildings.size(), 41u);
    for (std::size_t i = 0; i < city.buildings.size(); ++i) {
        // The building's number goes into the low bits of the city key. The cell numbers start at
        // bit 8, so 41 buildings fit without touching them.
        EXPECT_EQ(city.buildings[i].key, city.key | i);
        EXPECT_EQ(city.buildings[i].style, kNoStyle);
    }
    const StructurePlacement& well = city.buildings[0];
    EXPECT_EQ(well.definition->id, "well");
    EXPECT_EQ(well.x0, x - 2);
    EXPECT_EQ(well.z0, z - 2);
    EXPECT_EQ(well.y, g);

    // The smithy's plot lies 11 east and 25 north: turned a quarter, so x and z swap.
    const StructurePlacement* smithy = FindBuilding(city, "city_smithy");
    ASSERT_NE(smithy, nullptr);
    EXPECT_EQ(smithy->rotation, 1);
    EXPECT_EQ(smithy->width, 7);
    EXPECT_EQ(smithy->depth, 9);
    EXPECT_EQ(smithy->x0, x + 11 - 3);
    EXPECT_EQ(smithy->z0, z - 25 - 4);

    int manors = 0;
    for (const StructurePlacement& b : city.buildings) {
        if (b.definition->id != "city_manor_snowy") continue;
        ++manors;
        // The rotation tells the sides apart: the manor turned by 1 stands east. With a width of 9
        // its low corner is at x + 35, and that of the western one at x - 43.
        const int side = b.rotation == 1 ? 1 : -1;
        EXPECT_EQ(b.width, 9);
        EXPECT_EQ(b.depth, 13);
        EXPECT_EQ(b.x0, x + side * 39 - 4);
        EXPECT_EQ(b.z0, z + 32 - 6);
    }
    EXPECT_EQ(manors, 2);
    for (const StructurePlacement& b : city.buildings) {
        const std::string& id = b.definition->id;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_TRUE(id.rfind("city_", 0) == 0 || id == "well" || id == "market_stall" || id == "cabin_snow") << id;
        EXPECT_NE(id, "house_plains_small");
    }

    EXPECT_EQ(city.hasTower, 1);
    EXPECT_EQ(city.towerTop.x, x - 39);
    // This puts the tower top 16 blocks above the city ground, at 287 here.
    EXPECT_EQ(city.towerTop.y, g + 20 - 1 - 3);
    EXPECT_EQ(city.towerTop.z, z - 39);

    struct Piece {
        const char* id;
        const char* kind;
        std::int32_t dx, dz;
        std::uint8_t facing, width, depth, height;
    };
    // Offsets are from the city's centre. Pieces at z + 9 face 2 and those at z - 9 face 0. The
    // list is compared by index, so the order of the furniture is fixed too.
    const Piece pieces[] = {{"merchant_counter_weapons", "weapons", -8, 9, 2, 2, 1, 2},
                            {"merchant_counter_armor", "armor", 9, 9, 2, 2, 1, 2},
                            {"merchant_counter_food", "food", -9, -9, 0, 2, 1, 2},
                            {"merchant_counter_materials", "materials", 8, -9, 0, 2, 1, 2},
                            {"bounty_board", "", 0, 9, 2, 1, 1, 2}};
    ASSERT_EQ(city.furniture.size(), std::size(pieces));
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        const FurniturePlacement& f = city.furniture[i];
        EXPECT_EQ(f.piece, pieces[i].id);
        EXPECT_EQ(f.merchantKind, pieces[i].kind);
        EXPECT_EQ(f.x, x + pieces[i].dx);
        EXPECT_EQ(f.y, g + 1);
        EXPECT_EQ(f.z, z + pieces[i].dz);
        EXPECT_EQ(f.facing, pieces[i].facing);
        EXPECT_EQ(f.width, pieces[i].width);
        EXPECT_EQ(f.depth, pieces[i].depth);
        EXPECT_EQ(f.height, pieces[i].height);
    }

    ASSERT_EQ(city.guardStations.size(), 10u);
    // The first station is raised 8 blocks above the ground level, while the last stands directly
    // on the ground at g + 1.
    EXPECT_EQ(city.guardStations[0].x, x + 20);
    EXPECT_EQ(city.guardStations[0].y, g + 8);
    EXPECT_EQ(city.guardStations[0].z, z + 47);
    EXPECT_EQ(city.guardStations[9].x, x - 4);
    EXPECT_EQ(city.guardStations[9].y, g + 1);
    EXPECT_EQ(city.guardStations[9].z, z - 42);
    for (std::size_t k = 0; k < 10; ++k) {
        // The posts follow the well and the 30 plot buildings, so station k belongs to building 31
        // + k and shares its position.
        const StructurePlacement& post = city.buildings[31 + k];
        EXPECT_EQ(post.definition->id, "city_guard_post");
        EXPECT_EQ(post.x0, city.guardStations[k].x);
        EXPECT_EQ(post.z0, city.guardStations[k].z);
        EXPECT_EQ(post.y, city.guardStations[k].y);
        EXPECT_EQ(post.width, 1);
        EXPECT_EQ(post.depth, 1);
    }
}

TEST(CityPlans, MissingDefinitionsOnlyLeaveTheirBuildingsOut)
{
    struct Case {
        std::string_view missing;
        std::size_t buildings;
        const char* first;
        bool tower;
    };
    // The full city has 41 buildings. Without the manor its two spare plots are filled, giving 43;
    // without the posts ten are gone, giving 31. The other three cases lose just one, so nothing
    // takes the place of the missing building.
    const Case cases[] = {
        {"city_manor_snowy", 43, "well", true},  // the manor's plots get ordinary houses
        {"well", 40, "market_stall", true},      // numbering starts at 0 with the first plot
        {"city_guard_post", 31, "well", true},
        {"city_tower", 40, "well", false},
        {"city_smithy", 40, "well", true},
    };
    for (const Case& c : cases) {
        PlannerWorld world(7, Without(CityCatalogue(), {c.missing}));
        world.Flatten(kSnowCityHeight);
        const CityPlanPtr plan = CityPlanForCell(world.generator, 0, 0);
        ASSERT_NE(plan, nullptr) << c.missing;
        EXPECT_EQ(plan->buildings.size(), c.buildings) << c.missing;
        EXPECT_EQ(plan->buildings.front().definition->id, c.first) << c.missing;
        // Number 0 adds nothing to the key, so the first building carries the plan's own key even
        // when the well is missing.
        EXPECT_EQ(plan->buildings.front().key, plan->key) << c.missing;
        EXPECT_EQ(plan->hasTower != 0, c.tower) << c.missing;
        // Stations do not depend on the post's definition: all ten are there even when no post can
        // be built.
        EXPECT_EQ(plan->guardStations.size(), 10u) << c.missing;
        EXPECT_EQ(FindBuilding(*plan, c.missing), nullptr) << c.missing;
    }
}

TEST(CityPlans, NoCatalogueOrSwitchedOffMeansNoCities)
{
    PlannerWorld empty(7);
    empty.Flatten(kSnowCityHeight);
    // The world has suitable ground but was given no catalogue, so the missing city is not due to
    // the terrain.
    EXPECT_EQ(CityPlanForCell(empty.generator, 0, 0), nullptr);

    PlannerWorld off(7, CityCatalogue());
    off.Flatten(kSnowCityHeight);
    off.settings.cities = false;
    EXPECT_EQ(CityPlanForCell(off.generator, 0, 0), nullptr);
    EXPECT_EQ(off.generator.cityPlanCache.size(), 1u) << "empty answers are cached too";
}

TEST(CityPlans, CacheKeepsPlansAndEmptiesWholePastItsLimit)
{
    PlannerWorld world(7, CityCatalogue());
    world.Flatten(kSnowCityHeight);
    const CityPlanPtr first = CityPlanForCell(world.generator, 0, 0);
    ASSERT_NE(first, nullptr);
    // Pointer equality: the second request hands back the same plan object, not an equal copy.
    EXPECT_EQ(CityPlanForCell(world.generator, 0, 0), first);

    // Switching cities off afterwards shows which answers come from the cache.
    world.settings.cities = false;
    // Adds as many empty answers as the limit allows beside the plan for cell 0, 0, so the cache
    // ends one above its limit without being cleared.
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(kCityPlanCacheLimit); ++i) {
        CityPlanForCell(world.generator, i, 1000);
    }
    EXPECT_EQ(world.generator.cityPlanCache.size(), kCityPlanCacheLimit + 1);
    EXPECT_EQ(CityPlanForCell(world.generator, 0, 0), first);
    // Cell 0, 0 has to be asked for before this line, since the insertion drops its plan along
    // with the rest.
    CityPlanForCell(world.generator, -5, -5);  // the next insertion clears the cache first
    EXPECT_EQ(world.generator.cityPlanCache.size(), 1u);
    // With its entry gone the cell is planned anew, and now that cities are off the answer is
    // empty.
    EXPECT_EQ(CityPlanForCell(world.generator, 0, 0), nullptr);
    EXPECT_EQ(first->buildings.size(), 41u) << "a handed-out plan outlives the cache";
}

TEST(CityPlans, NegativeCellsAndTheirKeys)
{
    PlannerWorld world(7, CityCatalogue());
    world.Flatten(kSnowCityHeight);
    std::vector<CityPlanPtr> found;
    // Block -1 lies in cell -1, but with radius 0 the search reaches only 60 blocks, less than the
    // distance to the nearest possible centre.
    FindCitiesNear(world.generator, -1, -1, 0, found);
    EXPECT_TRUE(found.empty()) << "the centre of cell -1 lies at least 160 blocks from block -1";
    const CityPlanPtr plan = CityPlanForCell(world.generator, -1, -1);
    ASSERT_NE(plan, nullptr);
    EXPECT_GE(plan->x, -2048 + 160);
    // The centre also keeps 160 blocks from the high border, which for cell -1 is block 0.
    EXPECT_LE(plan->x, -160);
    // A cell number of -1 is stored as 24 one bits, so its sign cannot spill into the neighbouring
    // parts of the key. The shifts bind tighter than the bars.
    EXPECT_EQ(plan->key, 0x8000000000000000ull | 0xFFFFFFull << 32 | 0xFFFFFFull << 8);
}

TEST(CityPlans, FindCitiesNearReachesSixtyBlocksBeyondTheRadius)
{
    PlannerWorld world(7, CityCatalogue());
    world.Flatten(kSnowCityHeight);
    const CityPlanPtr plan = CityPlanForCell(world.generator, 0, 0);
    ASSERT_NE(plan, nullptr);
    struct Case {
        std::int32_t dx, dz, radius;
        bool found;
    };
    // The reach is radius + 60 on each axis separately and includes its edge, so it is a square:
    // 60, 60 is found although it is about 85 blocks away in a straight line. With radius 100, 160
    // is still found and 161 is not.
    const Case cases[] = {{60, 60, 0, true}, {-60, -60, 0, true}, {61, 0, 0, false},
                          {0, -61, 0, false}, {161, 0, 100, false}, {160, -160, 100, true}};
    for (const Case& c : cases) {
        std::vector<CityPlanPtr> found = {nullptr};  // an entry already there stays
        FindCitiesNear(world.generator, plan->x + c.dx, plan->z + c.dz, c.radius, found);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), nullptr);
        // A count of exactly one also rules out the same city being added twice.
        EXPECT_EQ(std::count(found.begin(), found.end(), plan), c.found ? 1 : 0) << c.dx << "," << c.dz;
    }
}

}  // namespace
