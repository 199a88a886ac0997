// Worlds generated from the game's own mods/ folder with fixed seeds: the sites are found with
// the planners, never hard-coded, so the checks follow the content as it grows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "column_fixture.h"
#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "colossal/generation_inputs.h"
#include "support/shipped_world_content.h"
#include "worldgen/biomes.h"
#include "worldgen/city_ground.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_furniture.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/road_network.h"
#include "worldgen/settlement_furniture.h"
#include "worldgen/shared_plans.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_column_source.h"
#include "world/placed_furniture.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "world/world_queries.h"

namespace {

// The seed of all the site tests; the survey adds two more seeds. Another value moves every site,
// and the planners find them again, but the minimum counts the tests ask for must still be met
// there.
constexpr std::int32_t kSeed = 20261;
// Both the columns in a site's row and the number of rows: SiteBlock adds one row each for city,
// village, bridge, dungeon entrance, treasure room and trench, so the block has 36 columns. A new
// site needs this number and the size checks looked at together.
constexpr int kBlockSide = 6;
constexpr std::uint8_t kLastBlockVoxel = 249;  // model voxels above are markers

// A generator of the shipped content as a World's worker builds it: spawn at the origin,
// the new terrain and the settlement hook as the test asks, default world settings.
struct ShippedSource {
    // Without shared plans the generator reads this member through a pointer, so a change made
    // after construction still reaches it, as when the road test turns roads off. Declared before
    // source, it is also destroyed after it.
    WorldGenSettings settings;
    WorldColumnSource source;

    explicit ShippedSource(std::int32_t seed, bool hook = false, const std::shared_ptr<SharedPlans>& shared = nullptr)
        : source(ShippedGenerationParams(seed, hook), Inputs(shared))
    {
        // Generators that share plans must read one settings record, as a World's all do.
        static const WorldGenSettings sharedSettings;
        // With shared plans the settings member is not read, so changing it on such a source has
        // no effect. The static record has one address for all threads and outlives the generators
        // that point at it.
        source.Generator().settingsOverride = shared != nullptr ? &sharedSettings : &settings;
    }
    static GeneratorInputs Inputs(std::shared_ptr<SharedPlans> shared)
    {
        GeneratorInputs inputs = MakeGeneratorInputs(ShippedWorldContent());
        // A null pointer passes straight through and leaves the generator to plan on its own.
        inputs.sharedPlans = std::move(shared);
        return inputs;
    }
    WorldGenerator& Generator() { return source.Generator(); }
};

// Columns generated whole on demand by one generator.
struct Columns {
    // Declared first, so the guard is in place before the first column is generated and is
    // released after the columns are gone.
    GenerationStateGuard guard;
    // Held by reference: the generator must outlive this object, and its settings must be final
    // before the first lookup, because a column once built is never made again.
    WorldGenerator& generator;
    // Nothing is ever removed, so a reference returned by Column stays valid as long as this
    // object lives. A wide scan keeps all its columns in memory.
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<TestColumn>> built;

    explicit Columns(WorldGenerator& g) : generator(g) {}
    const TestColumn& Column(std::int32_t cx, std::int32_t cz)
    {
        // The key is in column coordinates, not blocks. A miss generates the whole column before
        // it is stored, so later reads of the same column cost one map lookup.
        auto found = built.find({cx, cz});
        if (found == built.end()) {
            auto column = std::make_unique<TestColumn>(cx, cz, 0);
            generator.GenerateColumn(cx, cz, column->slots);
            found = built.emplace(std::pair{cx, cz}, std::move(column)).first;
        }
        return *found->second;
    }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z)
    {
        // Floor division and the mask agree for negative positions: x = -1 lies in column -1 at
        // local cell 31, and x = -32 in the same column at cell 0. Plain division would put both x
        // = -1 and x = 1 in column 0.
        return Column(FloorDiv(x, 32), FloorDiv(z, 32)).At(x & 31, y, z & 31);
    }
};

// The cells of the 2048-block city grid, the 1024-block dungeon grid ... nearest the spawn first.
std::vector<std::pair<std::int32_t, std::int32_t>> CellsByDistance(std::int32_t reach)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    // The range is half open, so the origin is a corner shared by four cells: a reach of 4 gives
    // indices -4 to 3 and 64 cells.
    for (std::int32_t z = -reach; z < reach; ++z)
        for (std::int32_t x = -reach; x < reach; ++x) cells.emplace_back(x, z);
    // Ranks a cell by twice the distance of its centre from the origin on the farther axis, which
    // keeps the sum whole: cells 0 and -1 both rank 1, cells 1 and -2 both rank 3. The stable sort
    // leaves ties in row order, so a search picks the same site on each run.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return std::max(std::abs(2 * a.first + 1), std::abs(2 * a.second + 1)) <
               std::max(std::abs(2 * b.first + 1), std::abs(2 * b.second + 1));
    });
    return cells;
}

// Tries the 64 city cells nearest the origin and returns null when none holds a city, so callers
// check before they use the plan.
CityPlanPtr FirstCity(WorldGenerator& generator)
{
    for (const auto& [x, z] : CellsByDistance(4)) {
        if (CityPlanPtr plan = CityPlanForCell(generator, x, z)) return plan;
    }
    return nullptr;
}

// The first village of at least four placements round a well, outside cities.
PlacementList FirstVillage(WorldGenerator& generator)
{
    // Searches 40 x 40 structure cells. The result is empty when no village fits, and callers must
    // test for that before they call front().
    for (const auto& [x, z] : CellsByDistance(20)) {
        PlacementList list;
        StructuresOfCell(generator, x, z, list);
        // The size test has to come first, since front() on an empty list is undefined. The well
        // is expected as the first placement, and other tests rely on front() being the well.
        if (list.size() >= 4 && list.front().definition->id == "well" && (list.front().key & kCityKeyBit) == 0) {
            return list;
        }
    }
    return {};
}

// Plans with fewer than three rooms are passed over because the callers read rooms[2] as the
// treasure room without a further check.
DungeonPlanPtr FirstDungeon(WorldGenerator& generator, bool trench)
{
    for (const auto& [x, z] : CellsByDistance(8)) {
        DungeonPlanPtr plan = trench ? TrenchDungeonPlanAt(generator, x, z, false) : DungeonPlanAt(generator, x, z, false);
        if (plan && !plan->colossal && plan->rooms.size() >= 3) return plan;
    }
    return nullptr;
}

// A road point over water, where the road is a bridge.
bool FindBridge(WorldGenerator& generator, std::int32_t& x, std::int32_t& z)
{
    for (const auto& [cx, cz] : CellsByDistance(24)) {
        const auto roads = RoadsOfCell(generator, cx, cz);
        for (const RoadPathPtr& road : *roads) {
            // Walks the road in steps of four blocks, so a crossing shorter than that can be
            // stepped over; the search then goes on to the next water.
            for (float at = 0.0f; at < road->length; at += 4.0f) {
                const RoadPoint p = road->PointAt(at);
                const auto px = static_cast<std::int32_t>(std::floor(p.x));
                const auto pz = static_cast<std::int32_t>(std::floor(p.z));
                const ColumnSample sample = generator.SampleColumn(px, pz);
                // Asks for ground at least two blocks under the water surface: with the surface at
                // 63, a height of 61 counts and 62 does not. A road along a wet shore is therefore
                // not taken for a bridge.
                if (sample.height < sample.WaterSurface() - 1) {
                    x = px;
                    z = pz;
                    return true;
                }
            }
        }
    }
    return false;
}

// The nearest column of an abyssal trench on a 256-block grid.
bool FindTrenchColumn(WorldGenerator& generator, std::int32_t& x, std::int32_t& z)
{
    // Samples one column per grid point for indices -64 to 63, so about 16 km each way. A trench
    // that lies between the points is missed, and x and z keep their old values when nothing is
    // found.
    for (const auto& [i, j] : CellsByDistance(64)) {
        if (generator.SampleColumn(256 * i, 256 * j).biome == biome::kAbyssalTrench) {
            x = 256 * i;
            z = 256 * j;
            return true;
        }
    }
    return false;
}

// The nearest shallow sea bed on a 256-block grid, where kelp grows.
bool FindShallowSea(WorldGenerator& generator, std::int32_t& x, std::int32_t& z)
{
    for (const auto& [i, j] : CellsByDistance(64)) {
        const ColumnSample sample = generator.SampleColumn(256 * i, 256 * j);
        // The height band leaves several cells of water for kelp, which the ore and kelp test
        // allows up to y 62: a bed at 56 still has six cells from 57 to 62.
        if (sample.baseBiome == biome::kOcean && sample.height >= 40 && sample.height <= 56) {
            x = 256 * i;
            z = 256 * j;
            return true;
        }
    }
    return false;
}

// The 6 x 6 columns of the determinism check: one row of six through each site.
std::vector<std::pair<std::int32_t, std::int32_t>> SiteBlock()
{
    // This generator serves to find the sites and is dropped afterwards; the records are made by
    // other, fresh generators.
    ShippedSource finder(kSeed);
    WorldGenerator& g = finder.Generator();
    std::vector<std::pair<std::int32_t, std::int32_t>> rowStarts;
    const CityPlanPtr city = FirstCity(g);
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one. A missing city, village or dungeon leaves its row out, which the callers
    // notice when the block is not 36 columns long.
    EXPECT_NE(city, nullptr);
    if (city) rowStarts.emplace_back(city->x, city->z);
    const PlacementList village = FirstVillage(g);
    EXPECT_FALSE(village.empty());    if (!village.empty()) rowStarts.emplace_back(village.front().x0, village.front().z0);
    std::int32_t x = 0;
    std::int32_t z = 0;
    EXPECT_TRUE(FindBridge(g, x, z));    rowStarts.emplace_back(x, z);
    const DungeonPlanPtr dungeon = FirstDungeon(g, false);
    EXPECT_NE(dungeon, nullptr);    if (dungeon) {
        rowStarts.emplace_back(dungeon->entranceX, dungeon->entranceZ);
        // Index 2 exists because FirstDungeon returns no plan with fewer than three rooms. The
        // dungeon gives two rows, one at the entrance and one at this room.
        const DungeonRoom& treasure = dungeon->rooms[2];
        rowStarts.emplace_back(treasure.minX, treasure.minZ);
    }
    EXPECT_TRUE(FindTrenchColumn(g, x, z));    rowStarts.emplace_back(x, z);
    std::vector<std::pair<std::int32_t, std::int32_t>> block;
    for (const auto& [sx, sz] : rowStarts) {
        // The row runs along x from three columns before the site to two after it. A site at x =
        // 100 is in column 3, so its row covers columns 0 to 5.
        for (int i = 0; i < kBlockSide; ++i) block.emplace_back(FloorDiv(sx, 32) + i - kBlockSide / 2, FloorDiv(sz, 32));
    }
    return block;
}

struct ColumnRecord {
    // A fingerprint of the column's blocks, so two runs are compared without keeping the blocks
    // themselves. A mismatch tells that a column differs, not where.
    std::uint64_t blocks = 0;
    std::string furniture;  // the furniture and dungeon plans the column's centre asks for
    // Compares both fields, so a run that builds equal blocks but asks for other furniture still
    // fails.
    bool operator==(const ColumnRecord&) const = default;
};

ColumnRecord Record(ShippedSource& s, std::int32_t cx, std::int32_t cz)
{
    TestColumn column(cx, cz, 0);
    // Generation comes before the queries here, while the main thread's check in the first
    // site-block test makes the queries without generating anything. Both must give the same text.
    s.source.GenerateColumn(cx, cz, column.slots);
    ColumnRecord record;
    record.blocks = column.Fingerprint();
    std::vector<WorldFurniturePlacement> pieces;
    // The centre of the column with a reach of 16 blocks, half its width. Column 2 is asked at x =
    // 80, which spans 64 to 96.
    s.source.CollectFurniturePlacements(32 * cx + 16, 32 * cz + 16, 16, pieces);
    for (const WorldFurniturePlacement& p : pieces) {
        // The order of the pieces is part of the text, so the planners must list them in the same
        // order on each run. The main thread's check builds this text again by hand, so a change
        // of format has to be made in both places.
        record.furniture += p.piece + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                            std::to_string(p.z) + " f" + std::to_string(p.facing) + ";";
    }
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    s.source.FindStructurePlansNear(32 * cx + 16, 32 * cz + 16, 16, plans);
    // A plan is named by its site key alone; differences inside a plan show up through the blocks
    // and furniture instead.
    for (const auto& plan : plans) record.furniture += "plan " + std::to_string(plan->siteKey) + ";";
    return record;
}

// Every column of `order` on its own fresh generator per thread, `threads` threads sharing the list
// and, when given, the plans of `shared`.
std::vector<ColumnRecord> Records(const std::vector<std::pair<std::int32_t, std::int32_t>>& order, bool reverse,
                                  int threads, const std::shared_ptr<SharedPlans>& shared = nullptr)
{
    // Sized before the threads start. Each worker then writes to elements no other worker touches
    // and the vector never grows, so no lock is needed.
    std::vector<ColumnRecord> records(order.size());
    auto work = [&](int t) {
        // Each worker has its own guard and its own source, made on the thread that uses them; the
        // optional plans are what the workers have in common.
        GenerationStateGuard guard;
        ShippedSource s(kSeed, true, shared);
        // Deals the columns out in turn: with four threads, worker 1 takes n = 1, 5, 9 up to 33,
        // nine of the 36. Neighbouring columns of a row thus come from different generators, which
        // is where a dependence on order would show.
        for (std::size_t n = t; n < order.size(); n += threads) {
            // Reversing changes the order of work but not the place of the result: n = 0 makes
            // column 35 and stores it at index 35, so forward and backward runs compare element by
            // element.
            const std::size_t i = reverse ? order.size() - 1 - n : n;
            records[i] = Record(s, order[i].first, order[i].second);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work, t);
    // The workers hold references to the locals of this function, so all of them must be joined
    // before it returns.
    for (std::thread& thread : pool) thread.join();
    return records;
}

// The site block and its columns made in order on one thread with fresh generators: the
// reference both site-block cases compare with, made once for the program and never changed.
struct SiteReference {
    // Runs parallel to forward: forward[i] is the record of the column block[i].
    std::vector<std::pair<std::int32_t, std::int32_t>> block;
    std::vector<ColumnRecord> forward;
};

const SiteReference& SiteBlockReference()
{
    // A local static is initialised once, by whichever test comes first, so either test can also
    // run alone. Failures in the site search are reported under that first test.
    static const SiteReference reference = [] {
        SiteReference made;
        made.block = SiteBlock();
        made.forward = Records(made.block, false, 1);
        return made;
    }();
    return reference;
}

TEST(ShippedWorld, SiteBlockIsTheSameInAnyOrderOnAnyThread)
{
    const auto& [block, forward] = SiteBlockReference();
    // Stops here when a site row is missing, since the comparisons after it would cover fewer
    // sites than the test promises.
    ASSERT_EQ(block.size(), static_cast<std::size_t>(kBlockSide * kBlockSide));
    // In order on one thread, then backwards on four, each run with fresh generators.
    EXPECT_EQ(forward, Records(block, true, 4));
    std::size_t furnished = 0;
    for (const ColumnRecord& r : forward) furnished += !r.furniture.empty();
    // One row has six columns, so more than six furnished columns means that at least two of the
    // rows asked for furniture or plans.
    EXPECT_GT(furnished, 6u) << "the city, village and dungeon rows ask for furniture";

    // The main thread's generator, used for queries only, answers like the workers.
    GenerationStateGuard guard;
    // Built with the settlement hook on, like the workers' sources, so that both sides answer with
    // the same inputs.
    ShippedSource main(kSeed, true);
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::vector<WorldFurniturePlacement> pieces;
        main.source.CollectFurniturePlacements(32 * block[i].first + 16, 32 * block[i].second + 16, 16, pieces);
        std::vector<std::shared_ptr<const DungeonPlan>> plans;
        main.source.FindStructurePlansNear(32 * block[i].first + 16, 32 * block[i].second + 16, 16, plans);
        std::string text;
        for (const WorldFurniturePlacement& p : pieces) {
            // Must stay the same, character for character, as the text Record builds.
            text += p.piece + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                    " f" + std::to_string(p.facing) + ";";
        }
        for (const auto& plan : plans) text += "plan " + std::to_string(plan->siteKey) + ";";
        EXPECT_EQ(text, forward[i].furniture) << block[i].first << "," << block[i].second;
    }
}

TEST(ShippedWorld, SiteBlockIsTheSameWhenItsGeneratorsSharePlans)
{
    // The reference was made without shared plans, so equality shows that sharing changes nothing
    // in the result.
    const auto& [block, alone] = SiteBlockReference();
    ASSERT_EQ(block.size(), static_cast<std::size_t>(kBlockSide * kBlockSide));
    // Four workers racing for the same plans, then a second pass that finds them all made.
    const auto shared = std::make_shared<SharedPlans>();
    EXPECT_EQ(Records(block, true, 4, shared), alone);
    // Three workers in forward order split the columns differently from four going backwards, so a
    // plan is often used by a worker that did not make it.
    EXPECT_EQ(Records(block, false, 3, shared), alone);
}

TEST(ShippedWorld, GeneratorsOfOneWorldUseTheOnePlanAndOtherInputsPlanTheirOwn)
{
    const auto shared = std::make_shared<SharedPlans>();
    GenerationStateGuard guard;
    ShippedSource first(kSeed, false, shared);
    ShippedSource second(kSeed, false, shared);
    std::pair<std::int32_t, std::int32_t> cityCell{0, 0};
    std::pair<std::int32_t, std::int32_t> dungeonCell{0, 0};
    CityPlanPtr city;
    DungeonPlanPtr dungeon;
    for (const auto& [x, z] : CellsByDistance(4)) {
        // The assignment inside the condition runs just while no city has been found, so the first
        // hit and its cell are kept as the loop goes on for the dungeon. The same indices serve
        // both grids although their cells differ in size.
        if (!city && (city = CityPlanForCell(first.Generator(), x, z))) cityCell = {x, z};
        if (!dungeon && (dungeon = DungeonPlanAt(first.Generator(), x, z, false))) dungeonCell = {x, z};
    }
    ASSERT_NE(city, nullptr);
    ASSERT_NE(dungeon, nullptr);
    // Compares addresses, not contents: an equal plan made a second time would fail. It shows that
    // the second generator took the plan the first one had made.
    EXPECT_EQ(CityPlanForCell(second.Generator(), cityCell.first, cityCell.second).get(), city.get());
    EXPECT_EQ(DungeonPlanAt(second.Generator(), dungeonCell.first, dungeonCell.second, false).get(), dungeon.get());

    // A world of another seed or spawn on the same shelves plans what it would alone.
    struct OtherInputs {
        const char* name;
        std::int32_t seed;
        std::int32_t spawnX;
    };
    // Kept the same for both cases, so that the spawn case differs from the first world in the
    // spawn position alone.
    const float cradle = ShippedGenerationParams(kSeed, false).cradleDistance;
    for (const OtherInputs& other : {OtherInputs{"seed", kSeed + 1, 0}, OtherInputs{"spawn", kSeed, 4000}}) {
        ShippedSource sharing(other.seed, false, shared);
        ShippedSource lone(other.seed, false);
        // Both sources get the spawn before the first plan is asked for, so no plan is made for
        // the old position.
        sharing.source.SetSpawnArea(other.spawnX, 0, cradle);
        lone.source.SetSpawnArea(other.spawnX, 0, cradle);
        const CityPlanPtr theirs = CityPlanForCell(sharing.Generator(), cityCell.first, cityCell.second);
        const CityPlanPtr alone = CityPlanForCell(lone.Generator(), cityCell.first, cityCell.second);
        // A null plan passes this check, because city is known not to be null. Whether there
        // should be a plan at all is settled by the next check, against the generator that shares
        // nothing.
        EXPECT_NE(theirs.get(), city.get()) << other.name;
        // Both must be null or neither, which has to hold before the fields of both are read.
        ASSERT_EQ(theirs == nullptr, alone == nullptr) << other.name;
        if (theirs) {
            // The two plans are separate objects, so position and ground height are compared
            // instead of the addresses.
            EXPECT_EQ(std::tie(theirs->x, theirs->z, theirs->groundY), std::tie(alone->x, alone->z, alone->groundY))
                << other.name;
        }
        const DungeonPlanPtr dungeonTheirs = DungeonPlanAt(sharing.Generator(), dungeonCell.first, dungeonCell.second, false);
        const DungeonPlanPtr dungeonAlone = DungeonPlanAt(lone.Generator(), dungeonCell.first, dungeonCell.second, false);
        EXPECT_NE(dungeonTheirs.get(), dungeon.get()) << other.name;
        ASSERT_EQ(dungeonTheirs == nullptr, dungeonAlone == nullptr) << other.name;
        if (dungeonTheirs) {
            EXPECT_EQ(std::tie(dungeonTheirs->siteKey, dungeonTheirs->entranceX, dungeonTheirs->entranceZ),
                      std::tie(dungeonAlone->siteKey, dungeonAlone->entranceX, dungeonAlone->entranceZ))
                << other.name;
        }
    }
}

TEST(ShippedWorld, FirstCityHasItsWallsGatesLaddersPlazaModelsAndGuardPosts)
{
    ShippedSource s(kSeed);
    const CityPlanPtr plan = FirstCity(s.Generator());
    ASSERT_NE(plan, nullptr);
    Columns area(s.Generator());
    // Offsets count from the plan's centre, with up = 0 at the ground block itself; the first cell
    // above the ground is up = 1.
    auto rel = [&](std::int32_t dx, std::int32_t up, std::int32_t dz) {
        return area.At(plan->x + dx, plan->groundY + up, plan->z + dz);
    };
    auto inFootprint = [&](std::int32_t x, std::int32_t z) {
        for (const StructurePlacement& b : plan->buildings) {
            // The far edges are exclusive: a building at x0 = 10 with width 5 covers x = 10 to 14.
            if (x >= b.x0 && x < b.x0 + b.width && z >= b.z0 && z < b.z0 + b.depth) return true;
        }
        return false;
    };
    // The wall ring: one wall block six high on every side; gates five high under the walk.
    const BlockId wall = rel(47, 1, 20);
    EXPECT_FALSE(IsSoftSurfaceBlock(wall));
    for (const std::int32_t up : {1, 4, 6}) {
        EXPECT_EQ(rel(47, up, 20), wall) << up;
        EXPECT_EQ(rel(-47, up, -20), wall) << up;
        EXPECT_EQ(rel(-20, up, -47), wall) << up;
        EXPECT_EQ(rel(20, up, 47), wall) << up;
    }
    // The gates in the two walls across the z axis: five cells wide, open from 1 to 5, with the
    // sixth layer of the wall running on above them.
    for (const std::int32_t side : {47, -47}) {
        for (std::int32_t dx = -2; dx <= 2; ++dx) {
            for (std::int32_t up = 1; up <= 5; ++up) EXPECT_EQ(rel(dx, up, side), blocks::kAir) << dx << " " << up;
            EXPECT_EQ(rel(dx, 6, side), wall) << dx;
        }
    }
    // Two ladders on the inner side of each wall, two blocks in from the wall line at 47. They are
    // seven cells high, one more than the wall, so they reach past its top block.
    for (const auto& [dx, dz] : {std::pair{9, 45}, std::pair{-9, 45}, std::pair{9, -45}, std::pair{-9, -45},
                                 std::pair{45, 9}, std::pair{45, -9}, std::pair{-45, 9}, std::pair{-45, -9}}) {
        for (std::int32_t up = 1; up <= 7; ++up) EXPECT_EQ(rel(dx, up, dz), blocks::kLadder) << dx << "," << dz;
    }
    // The plaza: a checkerboard of two paving blocks at the ground height, off the footprints.
    std::array<BlockId, 2> paving{blocks::kAir, blocks::kAir};
    int paved = 0;
    for (std::int32_t dz = -12; dz <= 12; ++dz) {
        for (std::int32_t dx = -12; dx <= 12; ++dx) {
            if (inFootprint(plan->x + dx, plan->z + dz)) continue;
            // The parity of dx + dz picks the colour. The mask also works for negative sums: -3 &
            // 1 is 1, where -3 % 2 would be -1 and index outside the array.
            BlockId& expected = paving[(dx + dz) & 1];
            // The first free cell of each colour sets what the rest must match, so the test does
            // not name the paving blocks.
            if (expected == blocks::kAir) expected = rel(dx, 0, dz);
            EXPECT_EQ(rel(dx, 0, dz), expected) << dx << "," << dz;
            ++paved;
        }
    }
    // The square has 625 cells; this makes sure the footprints leave enough of them for the
    // pattern to mean something.
    EXPECT_GT(paved, 200);
    // Needed because the reference is read anew as long as it is air, so a plaza of nothing but
    // air would match itself everywhere.
    EXPECT_NE(paving[0], blocks::kAir);

    // Every footprint cell holds the model turned by its placement.
    int turned = 0;
    for (const StructurePlacement& b : plan->buildings) {
        const StructureDefinition& d = *b.definition;
        turned += b.rotation != 0;
        for (std::int32_t lz = 0; lz < b.depth; ++lz) {
            for (std::int32_t lx = 0; lx < b.width; ++lx) {
                // Finds the model cell behind a footprint cell. For a model 5 wide and 3 deep with
                // rotation 1, the footprint is 3 by 5: cell (0, 0) reads model (0, 2) and cell (2,
                // 4) reads model (4, 0). Rotation 2 mirrors both axes.
                std::int32_t mx = lx;
                std::int32_t mz = lz;
                if (b.rotation == 1) mx = lz, mz = d.sizeZ - 1 - lx;
                if (b.rotation == 2) mx = d.sizeX - 1 - lx, mz = d.sizeZ - 1 - lz;
                if (b.rotation == 3) mx = d.sizeX - 1 - lz, mz = lx;
                for (std::int32_t row = 0; row < d.sizeY; ++row) {
                    // The voxels run along x first, then up, then along z. In a model with sizeX 5
                    // and sizeY 4, cell x 1, row 2, z 1 is at 1 + 5 * (2 + 4 * 1) = 31.
                    const std::uint8_t v = d.voxels[mx + d.sizeX * (row + d.sizeY * mz)];
                    // An empty voxel says nothing about the world, so whatever stands there is
                    // accepted. Markers are skipped too, except the interior marker, which must
                    // have become air.
                    if (v == kStructureVoxelEmpty || (v > kLastBlockVoxel && v != kStructureVoxelInterior)) continue;
                    const BlockId expected = v == kStructureVoxelInterior ? blocks::kAir : v;
                    // Row floorY of the model lies at b.y: with floorY 1 and y 70, row 0 is at 69.
                    // ASSERT stops at the first wrong cell, which keeps a misplaced model from
                    // reporting thousands.
                    ASSERT_EQ(area.At(b.x0 + lx, b.y - d.floorY + row, b.z0 + lz), expected)
                        << d.id << " r" << int(b.rotation) << " at " << lx << "," << row << "," << lz;
                }
            }
        }
    }
    // Makes sure several buildings were really turned; with unturned ones alone the rotation
    // formulas above would go untested.
    EXPECT_GT(turned, 2);

    // A loop over no stations would pass without checking anything.
    ASSERT_FALSE(plan->guardStations.empty());
    for (const CityPoint& station : plan->guardStations) {
        bool found = false;
        for (const StructurePlacement& b : plan->buildings) {
            found = found || (b.definition->id == "city_guard_post" && station.x >= b.x0 &&
                              station.x < b.x0 + b.width && station.z >= b.z0 && station.z < b.z0 + b.depth);
        }
        EXPECT_TRUE(found) << station.x << "," << station.z;
    }
}

// Tree wood from the ground up at least four cells: a trunk, not a bush stem or a wall post.
bool TrunkAt(Columns& area, std::int32_t x, std::int32_t z, std::int32_t ground)
{
    // The ground block itself is not looked at: for ground 70 the cells 71 to 74 must all be logs,
    // and one other block among them means no trunk.
    for (std::int32_t y = ground + 1; y <= ground + 4; ++y) {
        if (!IsTreeLogBlock(area.At(x, y, z))) return false;
    }
    return true;
}

TEST(ShippedWorld, VillageKeepsTreesOffItsWell)
{
    ShippedSource s(kSeed);
    const PlacementList village = FirstVillage(s.Generator());
    // FirstVillage returns an empty list when it finds nothing, so this also guards the front()
    // call that follows.
    ASSERT_GE(village.size(), 4u);
    const StructurePlacement& well = village.front();
    const std::int32_t wellX = well.x0 + well.width / 2;
    const std::int32_t wellZ = well.z0 + well.depth / 2;
    // Trees keep their sites 44 blocks off; a wide trunk reaches one block nearer.
    constexpr std::int32_t kClear = 43;
    Columns area(s.Generator());
    int looked = 0;
    for (std::int32_t z = wellZ - kClear; z <= wellZ + kClear; ++z) {
        for (std::int32_t x = wellX - kClear; x <= wellX + kClear; ++x) {
            const std::int64_t dx = x - wellX;
            const std::int64_t dz = z - wellZ;
            // Keeps to the inside of the circle: a cell exactly 43 blocks away is left out.
            if (dx * dx + dz * dz >= kClear * kClear) continue;
            bool built = false;
            for (const StructurePlacement& p : village) {
                // The footprint plus one cell on each side, so a building at x0 = 10 with width 5
                // masks x = 9 to 15. Logs that belong to a building are not taken for trees.
                built = built || (x >= p.x0 - 1 && x <= p.x0 + p.width && z >= p.z0 - 1 && z <= p.z0 + p.depth);
            }
            if (built) continue;
            ++looked;
            EXPECT_FALSE(TrunkAt(area, x, z, s.Generator().SampleColumn(x, z).height)) << x << "," << z;
        }
    }
    // The circle holds about 5,800 cells, so more than half of them must remain after the
    // buildings are masked.
    EXPECT_GT(looked, 3000);
}

bool IsPaving(BlockId id) { return id == blocks::kGravel || id == blocks::kCobblestone; }

// A land cell of a road at a distance from its line: the block centre at 2.5 blocks is paved or
// cleared, at 2.6 blocks the column is what the same world without roads has.
TEST(ShippedWorld, RoadPavesTwoAndAHalfBlocksFromItsLineAndNoFurther)
{
    ShippedSource withRoads(kSeed);
    ShippedSource without(kSeed);
    // Has to happen before the first column or road is asked of this generator; it works because
    // the generator points at this settings record.
    without.settings.roads = false;
    WorldGenerator& g = withRoads.Generator();
    Columns paved(g);
    Columns bare(without.Generator());
    int near = 0;
    int far = 0;
    int changed = 0;
    for (const auto& [cx, cz] : CellsByDistance(24)) {
        if (near >= 6 && far >= 6) break;
        for (const RoadPathPtr& road : *RoadsOfCell(g, cx, cz)) {
            // Stays 20 blocks away from both ends, so roads of 40 blocks or less are not sampled.
            // The counts are tested per sample point, so one point may take them past six.
            for (float at = 20.0f; at + 20.0f < road->length && (near < 6 || far < 6); at += 37.0f) {
                const RoadPoint p = road->PointAt(at);
                const auto px = static_cast<std::int32_t>(std::floor(p.x));
                const auto pz = static_cast<std::int32_t>(std::floor(p.z));
                if (IsInCity(g, px, pz, 16)) continue;
                RoadList nearby;
                FindRoadsNear(g, px, pz, nearby);
                for (std::int32_t dz = -4; dz <= 4; ++dz) {
                    for (std::int32_t dx = -4; dx <= 4; ++dx) {
                        const std::int32_t x = px + dx;
                        const std::int32_t z = pz + dz;
                        // Takes the nearest of all roads around, not just the one being walked: a
                        // cell 2.6 blocks from this road may be paved by another that crosses it.
                        float distance = 1e9f;
                        for (const RoadPathPtr& r : nearby) {
                            distance = std::min(distance, r->DistanceTo(static_cast<float>(x) + 0.5f,
                                                                        static_cast<float>(z) + 0.5f));
                        }
                        // Two narrow bands on either side of the limit. A centre at 2.45 must be
                        // paved or cleared, one at 2.65 must be untouched, and one at 2.55 is not
                        // judged.
                        const bool isNear = distance > 2.4f && distance <= 2.5f;
                        const bool isFar = distance >= 2.6f && distance < 2.7f;
                        if (!isNear && !isFar) continue;
                        const ColumnSample sample = g.SampleColumn(x, z);
                        // Leaves out water and low shore, where the road may be a bridge and the
                        // ground rule does not apply. With the water surface at 63, a height of 65
                        // is the lowest that counts.
                        if (sample.height <= sample.WaterSurface() + 1) continue;
                        PlacementList buildings;
                        FindVillagesNear(g, x, z, 6, buildings);
                        // Village buildings change the ground too, so cells within six blocks of
                        // one would not show the work of the road alone.
                        if (!buildings.empty()) continue;
                        const std::int32_t y = sample.height;
                        if (isNear) {
                            ++near;
                            const bool cleared = paved.At(x, y + 1, z) == blocks::kAir;
                            EXPECT_TRUE(IsPaving(paved.At(x, y, z)) || cleared) << x << "," << z;
                            // Counts the near cells where the roads made a difference. Air above
                            // the ground satisfies the check before this by itself, so this count
                            // is what proves that roads alter the land.
                            changed += paved.At(x, y, z) != bare.At(x, y, z) ||
                                       paved.At(x, y + 1, z) != bare.At(x, y + 1, z);
                        } else {
                            ++far;
                            // Trees keep 3.5 blocks off a road, so only the ground is compared.
                            for (std::int32_t up = -1; up <= 0; ++up) {
                                EXPECT_EQ(paved.At(x, y + up, z), bare.At(x, y + up, z)) << x << "," << z << " " << up;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(near, 6);
    EXPECT_GE(far, 6);
    EXPECT_GT(changed, 0);
}

// What an ore may replace: the host rocks of the upper and deep layers, and what the floor
// dressing of a cave turns them into in a world without ores.
bool IsRockUnderAnOre(BlockId id)
{
    // The ore test fails for an ore in any rock not named here, so a new host rock in the content
    // needs its own case. Each extra case also makes that test more lenient.
    switch (id) {
    case blocks::kStone: case blocks::kDarkStone: case blocks::kMossyStone: case blocks::kMarble:
    case blocks::kObsidian: case blocks::kDuskObsidian: case blocks::kBasalt: case blocks::kVoidStone:
    case blocks::kLimestone: case blocks::kSlate: case blocks::kCalcite:
    case blocks::kGravel: case blocks::kMycelium: case blocks::kSnow: case blocks::kGlowLichen:
    case blocks::kVoidGlow: case blocks::kMagma:
        return true;
    default:
        return false;
    }
}

TEST(ShippedWorld, DeepFloorVoidStoneOresInHostRockKelpUnder63)
{
    ShippedSource s(kSeed);
    ShippedSource bare(kSeed);
    // A set with no veins and a weight for the empty choice gives a world without veins. The
    // generator keeps just the address, so it must be set before the first column is made.
    OreVeinSet none;
    none.emptyWeight = 1;
    bare.Generator().oreVeins = &none;
    std::int32_t tx = 0;
    std::int32_t tz = 0;
    ASSERT_TRUE(FindTrenchColumn(s.Generator(), tx, tz));
    std::int32_t sx = 0;
    std::int32_t sz = 0;
    ASSERT_TRUE(FindShallowSea(s.Generator(), sx, sz));
    const DungeonPlanPtr dungeon = FirstDungeon(s.Generator(), false);
    ASSERT_NE(dungeon, nullptr);
    // The spawn, a trench, a dungeon and a shallow sea column.
    Columns area(s.Generator());
    Columns without(bare.Generator());
    int ores = 0;
    int kelp = 0;
    for (const auto& [cx, cz] : {std::pair{0, 0}, std::pair{FloorDiv(tx, 32), FloorDiv(tz, 32)},
                                 std::pair{FloorDiv(dungeon->entranceX, 32), FloorDiv(dungeon->entranceZ, 32)},
                                 std::pair{FloorDiv(sx, 32), FloorDiv(sz, 32)}}) {
        // The same column from the same seed with and without veins: the plain one shows what
        // stood in a cell before an ore took it.
        const TestColumn& column = area.Column(cx, cz);
        const TestColumn& plain = without.Column(cx, cz);
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                // The three lowest layers must be solid void stone in each of these columns; the
                // search for ores and kelp starts right above them.
                for (std::int32_t y = -448; y <= -446; ++y) ASSERT_EQ(column.At(x, y, z), blocks::kVoidStone) << y;
                for (std::int32_t y = -445; y < kHeightLimit; ++y) {
                    const BlockId id = column.At(x, y, z);
                    if (id == blocks::kKelp) {
                        ++kelp;
                        EXPECT_LE(y, 62);
                    }
                    if (!IsOreBlock(id)) continue;
                    ++ores;
                    const BlockId before = plain.At(x, y, z);
                    // The same ore in both worlds is accepted, since it then did not come from the
                    // veins that were switched off.
                    EXPECT_TRUE(before == id || IsRockUnderAnOre(before))
                        << int(id) << " over " << int(before) << " at " << x << "," << y << "," << z;
                }
            }
        }
    }
    // The checks in the loop run just where an ore or kelp is met, so these counts keep the test
    // from passing on columns that have none.
    EXPECT_GT(ores, 50);
    EXPECT_GT(kelp, 0);
}

TEST(ShippedWorld, DungeonEntranceAndTreasureRoomAreCarved)
{
    ShippedSource s(kSeed);
    const DungeonPlanPtr plan = FirstDungeon(s.Generator(), false);
    ASSERT_NE(plan, nullptr);
    Columns area(s.Generator());
    // What an open cell holds depends on the dungeon: one that is flooded throughout has water
    // where others have air.
    const BlockId inside = plan->definition->flood == kDungeonFloodAll ? blocks::kWater : blocks::kAir;
    // The stair's top cell is open; a mine's rails run through it.
    const BlockId top = area.At(plan->entranceX, plan->entranceY, plan->entranceZ);
    EXPECT_TRUE(top == inside || (plan->definition->style == kDungeonStyleMine && top == blocks::kRail)) << int(top);
    const DungeonRoom& treasure = plan->rooms[2];
    const std::int32_t cx = (treasure.minX + treasure.maxX) / 2;
    const std::int32_t cz = (treasure.minZ + treasure.maxZ) / 2;
    // The chest stands on the room's lowest level, two blocks from the middle along z. A change in
    // where the builder puts it must be followed here.
    EXPECT_EQ(area.At(cx, treasure.minY, cz + 2), blocks::kChest);
    // A cell by the corner of the room, one above the lowest level, to show that the space is open
    // out to its edge and not just around the chest.
    EXPECT_EQ(area.At(treasure.minX, treasure.minY + 1, treasure.minZ + 1), inside);
}

// What the planners place over the 16 x 16 km round the spawn of three seeds: plans only.
struct Survey {
    int cities = 0;
    int villages = 0;
    int lone = 0;
    int roads = 0;
    // Indexed by the style number of the dungeon definition, so styles must stay 0 to 2 or this
    // array has to grow.
    std::array<int, 3> styles{};  // crypt, mine, sunken
};

Survey SurveyAroundTheSpawn(std::int32_t seed)
{
    constexpr std::int32_t kHalfKm = 8000;
    Survey out;
    {
        GenerationStateGuard guard;
        ShippedSource s(seed);
        WorldGenerator& g = s.Generator();
        int seedCities = 0;
        // Integer division cuts toward zero: with cells of 2048 blocks, 8000 gives 3, so the loop
        // covers cells -3 to 2 on each axis, 36 in all. The same bounds are used for the other
        // grids with their own cell sizes.
        for (std::int32_t z = -kHalfKm / kCityCellBlocks; z < kHalfKm / kCityCellBlocks; ++z)
            for (std::int32_t x = -kHalfKm / kCityCellBlocks; x < kHalfKm / kCityCellBlocks; ++x)
                seedCities += CityPlanForCell(g, x, z) != nullptr;
        std::array<int, 3> seedStyles{};
        for (std::int32_t z = -kHalfKm / kDungeonCellBlocks; z < kHalfKm / kDungeonCellBlocks; ++z) {
            for (std::int32_t x = -kHalfKm / kDungeonCellBlocks; x < kHalfKm / kDungeonCellBlocks; ++x) {
                // Both planners are asked for each cell, so one cell can add two dungeons to the
                // count.
                for (const bool trench : {false, true}) {
                    const DungeonPlanPtr plan =
                        trench ? TrenchDungeonPlanAt(g, x, z, true) : DungeonPlanAt(g, x, z, true);
                    if (plan && plan->definition) ++seedStyles[plan->definition->style];
                }
            }
        }
        // Settlements on every second cell on each axis; roads, which are traced, on every 32nd.
        int seedVillages = 0;
        int seedLone = 0;
        // A step of two on both axes visits a quarter of the cells, as the printed summary says;
        // change them together.
        for (std::int32_t z = -kHalfKm / kStructureCellBlocks; z < kHalfKm / kStructureCellBlocks; z += 2) {
            for (std::int32_t x = -kHalfKm / kStructureCellBlocks; x < kHalfKm / kStructureCellBlocks; x += 2) {
                PlacementList list;
                PlanStructureCell(g, x, z, list);
                // An empty list must be dropped before front() is read. Cells taken by a city are
                // left out, because cities are counted above.
                if (list.empty() || (list.front().key & kCityKeyBit) != 0) continue;
                if (list.front().definition->id == "well") {
                    ++seedVillages;
                } else if (!list.front().definition->villageOnly) {
                    ++seedLone;
                }
            }
        }
        int seedRoads = 0;
        // A step of 32 on both axes gives one cell in 1024. A road is counted once for each
        // sampled cell that lists it, so the figure measures coverage, not the number of different
        // roads.
        for (std::int32_t z = -kHalfKm / kRoadCellBlocks; z < kHalfKm / kRoadCellBlocks; z += 32)
            for (std::int32_t x = -kHalfKm / kRoadCellBlocks; x < kHalfKm / kRoadCellBlocks; x += 32)
                seedRoads += static_cast<int>(RoadsOfCell(g, x, z)->size());
        out.cities = seedCities;
        out.villages = seedVillages;
        out.lone = seedLone;
        out.roads = seedRoads;
        out.styles = seedStyles;
    }
    return out;
}

// Three seeds on their own threads, each with its own generator.
TEST(ShippedWorld, SurveyOfThePlannersRoundTheSpawn)
{
    const std::array<std::int32_t, 3> seeds{kSeed, 7, 99991};
    std::array<Survey, 3> surveys;
    std::vector<std::thread> pool;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // Takes i by value, because the loop changes it while the threads start. Each thread fills
        // its own slot, and the slots are read after the joins.
        pool.emplace_back([&surveys, &seeds, i] { surveys[i] = SurveyAroundTheSpawn(seeds[i]); });
    }
    for (std::thread& thread : pool) thread.join();
    Survey total;
    for (std::size_t n = 0; n < seeds.size(); ++n) {
        const Survey& v = surveys[n];
        std::cout << "seed " << seeds[n] << ": " << v.cities << " cities; in a quarter of the cells " << v.villages
                  << " villages and " << v.lone << " lone prefabs; " << v.roads
                  << " roads touching a 1024th of the road cells; dungeons: " << v.styles[0] << " crypts, " << v.styles[1]
                  << " mines and " << v.styles[2] << " sunken dungeons\n";
        // Villages, lone prefabs and some dungeon must turn up for each seed. Cities, roads and
        // the single styles are rarer in the sample, so they are required just in the sum over the
        // three seeds.
        EXPECT_GT(v.villages, 0) << seeds[n];
        EXPECT_GT(v.lone, 0) << seeds[n];
        EXPECT_GT(v.styles[0] + v.styles[1] + v.styles[2], 0) << seeds[n];
        total.cities += v.cities;
        total.roads += v.roads;
        for (int i = 0; i < 3; ++i) total.styles[i] += v.styles[i];
    }
    EXPECT_GT(total.cities, 0);
    EXPECT_GT(total.roads, 0);
    for (int i = 0; i < 3; ++i) EXPECT_GT(total.styles[i], 0) << "style " << i;
}

}  // namespace

namespace {

std::array<ChunkSection*, kColumnSlotCount> Pointers(const ColumnSections& sections)
{
    std::array<ChunkSection*, kColumnSlotCount> out{};
    // The pointers are borrowed: the sections stay owned by the caller and must live as long as
    // the array is used. An empty slot stays null.
    for (int s = 0; s < kColumnSlotCount; ++s) out[s] = sections[s].get();
    return out;
}

// A World bound to the shipped content places the furniture of a village and of a dungeon
// when their columns load, once the session has given it a furniture-name lookup.
TEST(ShippedWorld, WorldPlacesSettlementAndDungeonFurnitureWhenAColumnLoads)
{
    constexpr std::uint16_t kItem = 321;
    WorldBindings bindings;
    BindWorldGeneration(ShippedWorldContent(), bindings);
    // With no worker threads the test generates the columns itself, on its own thread and in a
    // known order.
    bindings.workerThreads = 0;
    World world(kSeed, 0, bindings);
    // Compares addresses: the world must use the danger table of the content itself, not an equal
    // copy.
    ASSERT_EQ(&world.DangerBands(), &ShippedWorldContent().danger);
    const auto sx = static_cast<std::int32_t>(world.spawnPoint.x);
    const auto sz = static_cast<std::int32_t>(world.spawnPoint.z);

    std::vector<WorldFurniturePlacement> wanted;
    std::vector<StructurePlacement> village;
    world.FindVillagesNear(sx, sz, 2400, village);
    for (const StructurePlacement& p : village) {
        if (p.definition->id != "well") continue;
        // Searches around the corner of each well and stops at the first village that has
        // furniture there, since a village may have none near its well.
        world.generator->CollectFurniturePlacements(p.x0, p.z0, 16, wanted);
        if (!wanted.empty()) break;
    }
    ASSERT_FALSE(wanted.empty());
    // Copied before the dungeon search below clears and refills the same list.
    std::vector<WorldFurniturePlacement> pieces = {wanted.front()};
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    world.FindStructurePlansNear(sx, sz, 3000, plans);
    for (const auto& plan : plans) {
        for (const PlannedFurniture& piece : plan->pieces) {
            wanted.clear();
            // Asks the world for the placement at the exact cell of a planned piece. This turns
            // the plan's entry into the same kind of record as the village piece, so one loop can
            // check both.
            world.generator->CollectFurniturePlacements(piece.x, piece.z, 0, wanted);
            if (!wanted.empty()) break;
        }
        if (!wanted.empty()) break;
    }
    ASSERT_FALSE(wanted.empty()) << "no furnished dungeon near the spawn";
    pieces.push_back(wanted.front());

    for (const WorldFurniturePlacement& placement : pieces) {
        const WorldFurniturePlacement* piece = &placement;
        SCOPED_TRACE(piece->piece);
        const std::int32_t cx = FloorDiv(piece->x, 32);
        const std::int32_t cz = FloorDiv(piece->z, 32);
        // Without a lookup the column carries no furniture cells and no piece is placed.
        {
            // A new world for each piece, because the other one keeps the lookup it gets below and
            // would already have it when the second piece is tried.
            World plain(kSeed, 0, bindings);
            ColumnSections sections;
            // Slots count from the bottom of the world, while a section wants its height index
            // relative to y = 0, hence the subtraction.
            for (int s = 0; s < kColumnSlotCount; ++s) sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
            plain.generator->GenerateColumn(cx, cz, Pointers(sections));
            EXPECT_NE(sections[SlotOfY(piece->y)]->blocks[SectionIndex(piece->x & 31, piece->y & 31, piece->z & 31)],
                      blocks::kFurniture);
        }
        // Any name that is not empty gives the same item number, so the test does not depend on
        // which furniture the session knows.
        world.SetFurnitureNameLookup([](std::string_view name) { return name.empty() ? kNoFurnitureItem : kItem; });
        ColumnSections sections;
        for (int s = 0; s < kColumnSlotCount; ++s) sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
        world.generator->GenerateColumn(cx, cz, Pointers(sections));
        // Has to follow the generation of the column, whose sections it is given. The piece can
        // then be found in the world's store, where the checks below look for it.
        world.PlaceColumnFurniture(cx, cz, sections);
        const PlacedFurniture* placed = FindPieceAt(world.marks.pieceStore, piece->x, piece->y, piece->z);
        // ASSERT, because the lines after it read through the pointer.
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->item, kItem);
        EXPECT_EQ(placed->facing, piece->facing);
        EXPECT_EQ(placed->width, piece->width);
    }
}

}  // namespace
