/*
 * Checks road planning from the parts up: points and distances on one hand-made road, the trace
 * between two nodes, the road lists of whole cells, and the blocks of generated columns. Several
 * tests make two worlds from one seed and catalogue, let them reach a result by different routes
 * or on different threads, and compare the text or fingerprint. Caches live in each generator, so
 * a world that has answered a query is no longer fresh, and the order of calls is part of what is
 * tested. Counters such as wells or changed keep a test from passing on empty input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "column_fixture.h"
#include "road_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_cells.h"

namespace {

constexpr std::int32_t kSeed = 7;

std::vector<StructureDefinition> SettlementCatalogue()
{
    std::vector<StructureDefinition> list = VillageCatalogue();
    for (StructureDefinition& d : CityCatalogue()) list.push_back(std::move(d));
    return list;
}

std::string DescribeRoad(const RoadPath& road)
{
    std::string text = std::to_string(road.key) + " " + std::to_string(road.minX) + "," + std::to_string(road.minZ) +
                       "," + std::to_string(road.maxX) + "," + std::to_string(road.maxZ) + ":";
    for (const RoadPoint& p : road.points) text += " " + std::to_string(p.x) + "/" + std::to_string(p.z);
    return text;
}

// The roads of the road cells -reach..reach-1 on both axes.
std::string DescribeCells(WorldGenerator& generator, std::int32_t reach = 2)
{
    std::string text;
    for (std::int32_t cz = -reach; cz < reach; ++cz) {
        for (std::int32_t cx = -reach; cx < reach; ++cx) {
            text += "[" + std::to_string(cx) + "," + std::to_string(cz) + "]";
            for (const RoadPathPtr& road : *RoadsOfCell(generator, cx, cz)) text += DescribeRoad(*road) + ";";
        }
    }
    return text;
}

// Unlike Gate, sets no direction. Key and owner are the same number, so wells with different keys
// also have different owners.
RoadNode Well(float x, float z, std::uint64_t key)
{
    RoadNode node;
    node.position = {x, z};
    node.key = key;
    node.owner = key;
    return node;
}

RoadNode Gate(float x, float z, float dz, std::uint64_t key)
{
    RoadNode node = Well(x, z, key);
    node.direction = {0.0f, dz};
    return node;
}

}  // namespace

TEST(RoadNetwork, PointAtClampsToTheEndsAndInterpolates)
{
    const auto road = MakeRoad({{0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}});
    struct Case {
        float distance;
        float x, z, heading;
    };
    // Heading is measured from +z towards +x, so the second leg has atan2(1, 0), a quarter turn.
    // Distance 10 lies exactly on the corner and takes the heading of the leg that begins there;
    // 15 is 5 blocks into that leg, at (5, 10).
    const float quarter = std::atan2(1.0f, 0.0f);
    const Case cases[] = {{-5.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},     {4.0f, 0.0f, 4.0f, 0.0f},
                          {10.0f, 0.0f, 10.0f, quarter}, {15.0f, 5.0f, 10.0f, quarter}, {99.0f, 10.0f, 10.0f, quarter}};
    for (const Case& c : cases) {
        float heading = -1.0f;
        const RoadPoint p = road->PointAt(c.distance, &heading);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.distance;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.distance;
        EXPECT_FLOAT_EQ(heading, c.heading) << c.distance;
    }
    float heading = -1.0f;
    // One point has no leg to take a heading from, so the heading is 0. A road with no points
    // still answers, with x 0, and the heading pointer may be left out.
    const RoadPoint lone = MakeRoad({{3.0f, 4.0f}})->PointAt(7.0f, &heading);
    EXPECT_FLOAT_EQ(lone.x, 3.0f);
    EXPECT_FLOAT_EQ(heading, 0.0f);
    const RoadPoint none = RoadPath{}.PointAt(7.0f);
    EXPECT_FLOAT_EQ(none.x, 0.0f);
}

TEST(RoadNetwork, DistanceToIsTheNearestSegment)
{
    const auto road = MakeRoad({{0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}});
    // Beside a leg the distance is square to it: 2.5 across the first, 12 - 10 = 2 across the
    // second. Past an end it is measured to the end point, as in the 4-3-5 triangle from (10, 10)
    // to (14, 13).
    EXPECT_FLOAT_EQ(road->DistanceTo(2.5f, 5.0f), 2.5f);
    EXPECT_FLOAT_EQ(road->DistanceTo(5.0f, 12.0f), 2.0f);
    EXPECT_FLOAT_EQ(road->DistanceTo(0.0f, -3.0f), 3.0f);   // beyond the first end
    EXPECT_FLOAT_EQ(road->DistanceTo(14.0f, 13.0f), 5.0f);  // beyond the last end
    // A road of one point has no segment, so even a query on that point gets the far-away value
    // 1e15 instead of 0.
    EXPECT_FLOAT_EQ(MakeRoad({{1.0f, 1.0f}})->DistanceTo(1.0f, 1.0f), 1e15f);
}

TEST(RoadNetwork, TracedRoadIsTheSameWhicheverNodeAsks)
{
    PlannerWorld world(kSeed, SettlementCatalogue());
    world.Flatten(70);
    const RoadNode a = Well(10.5f, 20.5f, 5);
    const RoadNode b = Well(300.5f, 140.5f, 3);
    const RoadPathPtr ab = TraceRoad(world.generator, a, b);
    const RoadPathPtr ba = TraceRoad(world.generator, b, a);
    ASSERT_NE(ab, nullptr);
    ASSERT_NE(ba, nullptr);
    EXPECT_EQ(DescribeRoad(*ab), DescribeRoad(*ba));
    EXPECT_EQ(ab->key, RoadKey(a, b));
    // The lower key is multiplied and the higher one xored in, which makes the key independent of
    // the order of a and b.
    EXPECT_EQ(ab->key, 3u * 0x9E3779B97F4A7C15ull ^ 5u);
    // The lower key starts the road.
    EXPECT_FLOAT_EQ(ab->points.front().x, b.position.x);
    EXPECT_FLOAT_EQ(ab->points.back().x, a.position.x);
    EXPECT_FLOAT_EQ(ab->length, ab->lengths.back());
    // The box is rounded outwards: floor(10.5) = 10 and ceil(300.5) = 301. On flat ground the road
    // stays between its wells in x.
    EXPECT_EQ(ab->minX, 10);
    EXPECT_EQ(ab->maxX, 301);
}

TEST(RoadNetwork, GateRoadsLeaveForwardAndCloseNodesHaveNone)
{
    PlannerWorld world(kSeed, SettlementCatalogue());
    world.Flatten(70);
    // Faces +z from (0.5, 0.5). Its key 1 is below the well's 2, so the gate starts the road and
    // points[1] is the end of its stub, at 0.5 + 16 = 16.5.
    const RoadNode gate = Gate(0.5f, 0.5f, 1.0f, 1);
    struct Case {
        float x, z;
        bool road;
    };
    // Ahead of the gate, beside it (dot 0) and behind it; and nodes whose stubs nearly meet.
    const Case cases[] = {{40.5f, 300.5f, true}, {300.5f, 0.5f, false}, {0.5f, -300.5f, false}, {0.5f, 24.0f, false},
                          {0.5f, 24.5f, true}};
    // Straight ahead, the limit lies between 23.5 blocks (no road) and 24 (a road): past the
    // 16-block stub that leaves 7.5 or 8 blocks to the well.
    for (const Case& c : cases) {
        const RoadPathPtr road = TraceRoad(world.generator, gate, Well(c.x, c.z, 2));
        EXPECT_EQ(road != nullptr, c.road) << c.x << "," << c.z;
        if (road != nullptr) {
            // The gate, its 16-block stub straight ahead, then the inner points.
            EXPECT_FLOAT_EQ(road->points[1].z, 16.5f);
            EXPECT_FLOAT_EQ(road->points[1].x, 0.5f);
        }
    }
}

TEST(RoadNetwork, RoadsOfRealTerrainAreSameInFreshGeneratorsOnAnyThread)
{
    const std::vector<StructureDefinition> catalogue = SettlementCatalogue();
    PlannerWorld main(kSeed, catalogue);
    const std::string expected = DescribeCells(main.generator);
    EXPECT_NE(expected.find(';'), std::string::npos) << "the cells hold roads";
    // Each thread has its own generator; only the const catalogue is shared. The string is read
    // after join, so it needs no lock.
    std::string onWorker;
    std::thread worker([&catalogue, &onWorker] {
        PlannerWorld world(kSeed, catalogue);
        onWorker = DescribeCells(world.generator);
    });
    worker.join();
    EXPECT_EQ(onWorker, expected);

    // No road point comes within 52 blocks of a city centre on both axes.
    for (std::int32_t cz = -2; cz <= 1; ++cz) {
        for (std::int32_t cx = -2; cx <= 1; ++cx) {
            for (const RoadPathPtr& road : *RoadsOfCell(main.generator, cx, cz)) {
                std::vector<CityPlanPtr> cities;
                FindCitiesNear(main.generator, road->minX, road->minZ, 2000, cities);
                for (const RoadPoint& p : road->points) {
                    for (const CityPlanPtr& city : cities) {
                        EXPECT_FALSE(std::abs(std::floor(p.x) - city->x) < 53 && std::abs(std::floor(p.z) - city->z) < 53);
                    }
                }
            }
        }
    }
}

// The road planner's village wells, found by laying out a village only until it is sure to
// stay, are the wells of the cells' full plans: for new and old village layouts, for a well
// that may also stand alone, and whether or not the full plan was made first.
TEST(RoadNetwork, VillageWellOfACellIsTheWellOfItsFullPlan)
{
    struct Case {
        const char* name;
        bool legacyCells;
        bool loneWell;
    };
    const Case cases[] = {{"villages", false, false}, {"old village layouts", true, false}, {"a lone well", false, true}};
    constexpr std::int32_t kFrom = -6;
    constexpr std::int32_t kTo = 5;
    for (const Case& c : cases) {
        std::vector<StructureDefinition> catalogue = SettlementCatalogue();
        for (StructureDefinition& d : catalogue) {
            // Lets the well stand without a village while the other definitions keep their rule,
            // so a cell may hold a well that no village brought.
            if (c.loneWell && d.id == "well") d.villageOnly = false;
        }
        std::vector<std::uint64_t> legacy;
        if (c.legacyCells) {
            for (std::int32_t cz = kFrom; cz <= kTo; ++cz)
                for (std::int32_t cx = kFrom; cx <= kTo; cx += 2) legacy.push_back(CellKey(cx, cz));
            std::sort(legacy.begin(), legacy.end());
        }
        // The first generator makes full plans; wellsOnly is asked for nothing but wells, so its
        // answers cannot come from a plan made earlier.
        PlannerWorld planned(kSeed, catalogue);
        PlannerWorld wellsOnly(kSeed, catalogue);
        if (c.legacyCells) {
            planned.generator.legacyCellKeys = std::make_shared<const std::vector<std::uint64_t>>(legacy);
            wellsOnly.generator.legacyCellKeys = planned.generator.legacyCellKeys;
        }
        int wells = 0;
        for (std::int32_t cz = kFrom; cz <= kTo; ++cz) {
            for (std::int32_t cx = kFrom; cx <= kTo; ++cx) {
                PlacementList full;
                PlanStructureCell(planned.generator, cx, cz, full);
                // Stays empty for a cell without a village well, which is also what an empty
                // optional is turned into below. Wells whose key carries the city bit belong to
                // cities and are passed over.
                std::string expected;
                for (const StructurePlacement& p : full) {
                    if (p.definition->id == "well" && (p.key & kCityKeyBit) == 0) expected = DescribePlacement(p);
                }
                const std::optional<StructurePlacement> found = VillageWellOfCell(wellsOnly.generator, cx, cz);
                EXPECT_EQ(found ? DescribePlacement(*found) : std::string(), expected)
                    << c.name << ", cell " << cx << "," << cz;
                // Asked again once the full plan is made, the answer stays.
                PlacementList cached;
                StructuresOfCell(planned.generator, cx, cz, cached);
                const std::optional<StructurePlacement> again = VillageWellOfCell(planned.generator, cx, cz);
                EXPECT_EQ(again ? DescribePlacement(*again) : std::string(), expected) << c.name;
                wells += expected.empty() ? 0 : 1;
            }
        }
        EXPECT_GT(wells, 0) << c.name << ": the cells hold villages";
    }
}

// The road search lays out a village only once a road could start or end at its well. Its
// roads are the roads of a search that knew every well in reach beforehand, for new and old
// village layouts.
TEST(RoadNetwork, RoadsAreTheSameWhenOnlyTheWellsASearchAsksForAreLaidOut)
{
    const std::vector<StructureDefinition> catalogue = SettlementCatalogue();
    for (const bool legacyCells : {false, true}) {
        PlannerWorld lazy(kSeed, catalogue);
        PlannerWorld eager(kSeed, catalogue);
        // The structure cells in node reach of the road cells described.
        constexpr std::int32_t kRoadCells = 4;
        // 37 by 37 structure cells. They have to cover every node that roads of the 8 by 8 road
        // cells can reach, or eager would still have wells to find during its search; a larger
        // kRoadCells needs a wider range.
        constexpr std::int32_t kFrom = -19;
        constexpr std::int32_t kTo = 17;
        if (legacyCells) {
            std::vector<std::uint64_t> legacy;
            for (std::int32_t cz = kFrom; cz <= kTo; ++cz)
                for (std::int32_t cx = kFrom; cx <= kTo; cx += 2) legacy.push_back(CellKey(cx, cz));
            std::sort(legacy.begin(), legacy.end());
            lazy.generator.legacyCellKeys = std::make_shared<const std::vector<std::uint64_t>>(legacy);
            eager.generator.legacyCellKeys = lazy.generator.legacyCellKeys;
        }
        // The answers are dropped: the calls are made so that the wells are laid out before any
        // road is searched.
        for (std::int32_t cz = kFrom; cz <= kTo; ++cz)
            for (std::int32_t cx = kFrom; cx <= kTo; ++cx) VillageWellOfCell(eager.generator, cx, cz);
        const std::string expected = DescribeCells(eager.generator, kRoadCells);
        EXPECT_NE(expected.find(';'), std::string::npos) << "the cells hold roads";
        EXPECT_EQ(DescribeCells(lazy.generator, kRoadCells), expected) << (legacyCells ? "old village layouts" : "villages");
    }
}

// Cell lists are keyed by the 32 bits of z: cell (0, -1) is not cell (-1, -1).
TEST(RoadNetwork, CellKeysDoNotSignExtendZ)
{
    PlannerWorld world(kSeed);  // no catalogue: every real cell has no road
    // Were z = -1 widened with its sign, it would set the upper half of the key to ones, as x = -1
    // does, and cell (0, -1) would find this road.
    PlantRoads(world.generator, -1, -1, {MakeRoad({{-100.0f, -100.0f}, {-50.0f, -50.0f}})});
    EXPECT_EQ(RoadsOfCell(world.generator, -1, -1)->size(), 1u);
    EXPECT_TRUE(RoadsOfCell(world.generator, 0, -1)->empty());
    EXPECT_TRUE(RoadsOfCell(world.generator, -1, 0)->empty());
}

// A cached cell list belongs to the inputs it was planned under.
TEST(RoadNetwork, ChangedInputsEmptyTheRoadCaches)
{
    struct Case {
        const char* name;
        void (*change)(PlannerWorld&);
    };
    const Case cases[] = {
        {"spawn", [](PlannerWorld& w) { w.generator.spawnX += 1; }},
        {"cradle", [](PlannerWorld& w) { w.generator.cradleRadius += 1.0f; }},
        {"lowHeight", [](PlannerWorld& w) { w.generator.lowHeight = !w.generator.lowHeight; }},
        {"legacy", [](PlannerWorld& w) {
             w.generator.legacyCellKeys = std::make_shared<const std::vector<std::uint64_t>>(1, 42u);
         }},
        {"settings", [](PlannerWorld& w) { w.settings.roads = false; }},
        {"catalogue", [](PlannerWorld& w) { w.generator.structureCatalogue = nullptr; }},
    };
    for (const Case& c : cases) {
        PlannerWorld world(kSeed);
        PlantRoads(world.generator, 0, 0, {MakeRoad({{1.0f, 1.0f}, {50.0f, 50.0f}})});
        // The planted road must be served first; otherwise an empty answer after the change would
        // prove nothing.
        ASSERT_EQ(RoadsOfCell(world.generator, 0, 0)->size(), 1u);
        c.change(world);
        // Whichever road query comes first after the change, neither cache is stale.
        RoadBetween(world.generator, Well(0.5f, 0.5f, 1), Well(100.5f, 0.5f, 2));
        EXPECT_TRUE(RoadsOfCell(world.generator, 0, 0)->empty()) << c.name;
    }
}

TEST(RoadNetwork, IsNearRoadAndFindRoadsNear)
{
    PlannerWorld world(kSeed);
    // Runs along x = 10 and goes into the twelve cells from (-1, -2) to (1, 1): first by
    // PlantRoads, which records the inputs, then by direct writes that rely on that record.
    const auto road = MakeRoad({{10.0f, -50.0f}, {10.0f, 200.0f}}, 9);
    PlantRoads(world.generator, 0, 0, {road});
    // Neighbouring cells hold the same road.
    for (std::int32_t cz : {-1, 1, -2}) {
        for (std::int32_t cx : {-1, 0, 1}) {
            world.generator.roadCellCache[CellKey(cx, cz)] = std::make_shared<const RoadList>(RoadList{road});
        }
    }
    for (std::int32_t cx : {-1, 1}) {
        world.generator.roadCellCache[CellKey(cx, 0)] = std::make_shared<const RoadList>(RoadList{road});
    }
    // Measured from the block's centre: 12.5 - 10 = 2.5 is just near, since the limit itself
    // counts; 13.5 - 10 = 3.5 is not.
    EXPECT_TRUE(IsNearRoad(world.generator, 12, 5, 2.5f));
    EXPECT_FALSE(IsNearRoad(world.generator, 13, 5, 2.5f));
    RoadList near;
    // (100, 100) lies about 90 blocks from the line and finds the road; (200, 100), about 190
    // away, does not, although its cell lists it.
    FindRoadsNear(world.generator, 100, 100, near);
    EXPECT_EQ(near.size(), 1u);  // once, though many cells list it
    RoadList far;
    FindRoadsNear(world.generator, 200, 100, far);
    EXPECT_TRUE(far.empty());
}

// A column on a road of real terrain: paved where the line passes, the same bytes from
// fresh generators on two threads, whichever columns were generated before.
TEST(RoadNetwork, GeneratedColumnOnARoadIsPavedAndDeterministic)
{
    const std::vector<StructureDefinition> catalogue = SettlementCatalogue();
    PlannerWorld main(kSeed, catalogue);
    RoadPathPtr road;
    for (const RoadPathPtr& r : *RoadsOfCell(main.generator, 0, 0)) road = r;
    ASSERT_NE(road, nullptr);
    const RoadPoint middle = road->PointAt(road->length * 0.5f);
    // Floors twice, so negative positions work: -0.5 becomes block -1 and column -1, where plain
    // division would give column 0.
    const std::int32_t cx = FloorDiv(static_cast<std::int32_t>(std::floor(middle.x)), 32);
    const std::int32_t cz = FloorDiv(static_cast<std::int32_t>(std::floor(middle.z)), 32);

    GenerationStateGuard guard;
    TestColumn column(cx, cz);
    main.generator.GenerateColumn(cx, cz, column.slots);
    int paved = 0;
    int nearCells = 0;
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            const float u = road->DistanceTo(static_cast<float>(cx * 32 + x) + 0.5f, static_cast<float>(cz * 32 + z) + 0.5f);
            // Cells farther out belong to the ragged edge, where unpaved ground is allowed; within
            // 1.6 each cell has to be paved.
            if (u > 1.6f) continue;
            ++nearCells;
            // Walks down to the first block that is not air and judges only that one. Planks count
            // because a road crosses water on them.
            for (std::int32_t y = 200; y > 0; --y) {
                const BlockId id = column.At(x, y, z);
                if (id == blocks::kAir) continue;
                paved += id == blocks::kGravel || id == blocks::kCobblestone || id == blocks::kPlanks;
                break;
            }
        }
    }
    EXPECT_GT(nearCells, 0);
    EXPECT_EQ(paved, nearCells);

    std::uint64_t onWorker = 0;
    // A second generator on its own thread builds another column first, so leftovers in its caches
    // or thread state would change the fingerprint. The third one builds the column alone on this
    // thread.
    std::thread worker([&] {
        PlannerWorld world(kSeed, catalogue);
        TestColumn other(cx + 3, cz);
        world.generator.GenerateColumn(cx + 3, cz, other.slots);  // another column first
        TestColumn again(cx, cz);
        world.generator.GenerateColumn(cx, cz, again.slots);
        onWorker = again.Fingerprint();
    });
    worker.join();
    PlannerWorld fresh(kSeed, catalogue);
    TestColumn third(cx, cz);
    fresh.generator.GenerateColumn(cx, cz, third.slots);
    EXPECT_EQ(onWorker, column.Fingerprint());
    EXPECT_EQ(third.Fingerprint(), column.Fingerprint());
}

// Roads change only the cells near their line and keep a block clear of every village
// building: the columns at a road's ends, with roads on and off, differ nowhere else.
TEST(RoadNetwork, RoadsKeepAwayFromVillageBuildings)
{
    const std::vector<StructureDefinition> catalogue = SettlementCatalogue();
    PlannerWorld withRoads(kSeed, catalogue);
    // Alike but for the roads setting, so a block that differs between the two comes from a road.
    PlannerWorld without(kSeed, catalogue);
    without.settings.roads = false;
    GenerationStateGuard guard;
    int checkedFootprintCells = 0;
    int changed = 0;
    for (const RoadPathPtr& road : *RoadsOfCell(withRoads.generator, 0, 0)) {
        // The ends and the points 12 blocks in are where a road is closest to village buildings.
        // Columns may repeat among the four; the counters are tested only for being above 0, so
        // that does no harm.
        for (const float at : {0.0f, 12.0f, road->length - 12.0f, road->length}) {
            const RoadPoint p = road->PointAt(at);
            const std::int32_t cx = FloorDiv(static_cast<std::int32_t>(std::floor(p.x)), 32);
            const std::int32_t cz = FloorDiv(static_cast<std::int32_t>(std::floor(p.z)), 32);
            TestColumn a(cx, cz);
            TestColumn b(cx, cz);
            withRoads.generator.GenerateColumn(cx, cz, a.slots);
            without.generator.GenerateColumn(cx, cz, b.slots);
            PlacementList buildings;
            FindVillagesNear(withRoads.generator, cx * 32 + 16, cz * 32 + 16, 32, buildings);
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    const std::int32_t wx = cx * 32 + x;
                    const std::int32_t wz = cz * 32 + z;
                    bool nearBuilding = false;
                    for (const StructurePlacement& s : buildings) {
                        // The footprint is x0 to x0 + width - 1, and one block is added on each
                        // side: x0 = 10 with width 3 covers 10..12 and keeps 9..13 clear.
                        nearBuilding |= s.x0 - 1 <= wx && wx <= s.x0 + s.width && s.z0 - 1 <= wz && wz <= s.z0 + s.depth;
                    }
                    checkedFootprintCells += nearBuilding;
                    bool same = true;
                    for (std::int32_t y = 0; y < 320 && same; ++y) same = a.At(x, y, z) == b.At(x, y, z);
                    if (same) continue;
                    ++changed;
                    EXPECT_FALSE(nearBuilding) << wx << "," << wz;
                    // A lamp post stands 3.4 blocks aside; paving reaches 2.5.
                    float nearest = 1e30f;
                    for (const RoadPathPtr& other :
                         *RoadsOfCell(withRoads.generator, FloorDiv(wx, 256), FloorDiv(wz, 256))) {
                        nearest = std::fmin(nearest, other->DistanceTo(static_cast<float>(wx) + 0.5f,
                                                                       static_cast<float>(wz) + 0.5f));
                    }
                    // A post stands in the block its point falls in, whose centre can be about 0.7
                    // blocks farther off: 3.4 + 0.7 = 4.1, within 4.5.
                    EXPECT_LE(nearest, 4.5f) << wx << "," << wz;
                }
            }
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(checkedFootprintCells, 0);
}

// Two wells 899 blocks apart are linked; 900 apart they are not.
TEST(RoadNetwork, WellsUpToEightHundredNinetyNineBlocksApartAreLinked)
{
    for (const std::int32_t apart : {899, 900}) {
        // The only definition is a well that cannot stand alone, and cities and villages are off
        // below, so the two planted wells are the only nodes of the search.
        std::vector<StructureDefinition> catalogue{MakeDefinition("well", 3, 4, 3)};
        catalogue[0].villageOnly = true;
        PlannerWorld world(kSeed, catalogue);
        world.Flatten(70);
        world.settings.cities = false;
        world.settings.villages = false;
        const auto plant = [&world](std::int32_t x0, std::int32_t z0, std::uint64_t key) {
            StructurePlacement well;
            well.definition = &world.catalogue[0];
            well.x0 = x0;
            well.z0 = z0;
            well.width = 3;
            well.depth = 3;
            well.key = key;
            // Files the well under the cell that holds its corner, replacing that cell's list. The
            // two wells have to fall in different cells, or the second would replace the first.
            world.generator.structureCellCache[CellKey(FloorDiv(x0, kStructureCellBlocks),
                                                       FloorDiv(z0, kStructureCellBlocks))] =
                std::make_shared<const PlacementList>(PlacementList{well});
        };
        plant(10, 10, 0x100);
        plant(10 + apart, 10, 0x200);
        const std::shared_ptr<const RoadList> roads = RoadsOfCell(world.generator, 0, 0);
        ASSERT_EQ(roads->size(), apart == 899 ? 1u : 0u) << apart;
        if (!roads->empty()) {
            const RoadPath& road = *roads->front();
            // Roads meet a well at its centre: 10 + 3 / 2 = 11.5, and 899 further on, 910.5. The
            // well with the lower key is the start.
            EXPECT_FLOAT_EQ(road.points.front().x, 11.5f);
            EXPECT_FLOAT_EQ(road.points.back().x, 11.5f + static_cast<float>(apart));
        }
    }
}
