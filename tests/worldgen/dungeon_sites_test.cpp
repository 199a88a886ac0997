/*
 * Checks where dungeon sites are placed in cells of 1024 blocks, which keys they get and how plans
 * are cached. SiteWorld gives the generator a RecordingPlanner, so each site choice shows up as a
 * request, and the number of requests tells a cached answer from a newly planned one. Cache tests
 * plant a plan of their own and look for that same pointer. The tests at the end repeat the cell's
 * hash rolls to pick cells whose outcome turns on one distance alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "dungeons/dungeon_layout.h"
#include "settlement_fixture.h"
#include "worldgen/biomes.h"
#include "worldgen/cell_hash.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/plan_inputs.h"

namespace {

constexpr std::int32_t kSeed = 7;
// Biome masks hold one bit per biome id; 1ull keeps the shift 64 bits wide, which ids of 32 and
// above need.
constexpr std::uint64_t kTrenchBit = 1ull << biome::kAbyssalTrench;

std::vector<DungeonDefinition> SiteDefinitions()
{
    DungeonDefinition crypt;
    crypt.id = "cripta";
    crypt.biomes = ~kTrenchBit;
    crypt.floors = 2;
    crypt.rooms = 6;
    crypt.theme.wall = crypt.theme.wallAlt = crypt.theme.floor = crypt.theme.ceiling = crypt.theme.pillar =
        blocks::kCobblestone;
    crypt.theme.light = blocks::kLantern;
    // Copied once the shared fields are set, so only id, style and biomes differ. The sunken one
    // allows every biome, the trench included.
    DungeonDefinition sunken = crypt;
    sunken.id = "hundida";
    sunken.style = kDungeonStyleSunken;
    sunken.biomes = ~0ull;
    return {crypt, sunken};
}

// A planner that records what it is asked and answers with a small box round the entrance.
struct RecordingPlanner {
    // Requests and definitions grow together: entry n of both belongs to the same call.
    std::vector<DungeonSiteRequest> requests;
    // Points into the caller's definitions, so it is valid only while that vector is neither
    // resized nor destroyed.
    std::vector<const DungeonDefinition*> definitions;

    DungeonPlanner Function()
    {
        // Captures this, so the recorder must stay in place for as long as the generator may call
        // the function.
        return [this](const DungeonDefinition& definition, const DungeonSiteRequest& request) {
            requests.push_back(request);
            definitions.push_back(&definition);
            auto plan = MakeDungeonPlan();
            plan->definition = &definition;
            plan->siteKey = request.siteKey;
            plan->entranceX = request.x;
            plan->entranceZ = request.z;
            plan->entranceY = request.surfaceY;
            plan->minX = request.x - 10;
            plan->maxX = request.x + 10;
            plan->minZ = request.z - 10;
            plan->maxZ = request.z + 10;
            // Names the pointer-to-const type, which fixes the lambda's return type.
            return std::shared_ptr<const DungeonPlan>(std::move(plan));
        };
    }
};

// The generator holds the address of definitions and a function bound to planner, so a SiteWorld
// must not be copied or moved.
struct SiteWorld {
    std::vector<DungeonDefinition> definitions = SiteDefinitions();
    PlannerWorld world{kSeed};
    RecordingPlanner planner;

    SiteWorld()
    {
        world.generator.dungeonDefinitions = &definitions;
        world.generator.dungeonPlanner = planner.Function();
    }
};

// Puts a plan into text so that plans from different generators, which never share a pointer, can
// be compared. Cells and pieces count by number only.
std::string DescribePlan(const DungeonPlan& p)
{
    std::string text = std::to_string(p.siteKey) + "@" + std::to_string(p.entranceX) + "," +
                       std::to_string(p.entranceY) + "," + std::to_string(p.entranceZ) + " box " +
                       std::to_string(p.minX) + "," + std::to_string(p.minY) + "," + std::to_string(p.minZ) + "-" +
                       std::to_string(p.maxX) + "," + std::to_string(p.maxY) + "," + std::to_string(p.maxZ);
    for (const DungeonRoom& room : p.rooms) {
        text += " r" + std::to_string(room.kind) + ":" + std::to_string(room.minX) + "," + std::to_string(room.minY) +
                "," + std::to_string(room.minZ) + "," + std::to_string(room.maxX);
    }
    return text + " cells " + std::to_string(p.cells.size()) + " pieces " + std::to_string(p.pieces.size());
}

// One line per plan in the order found, so a different order also counts as a difference.
std::string PlansAround(WorldGenerator& generator)
{
    std::vector<DungeonPlanPtr> plans;
    FindStructurePlansNear(generator, 0, 0, 2600, plans);
    std::string text;
    for (const DungeonPlanPtr& plan : plans) text += DescribePlan(*plan) + "\n";
    return text;
}

}  // namespace

TEST(DungeonSites, KeysUseTheThirtyTwoBitsOfZ)
{
    // x fills the upper half and z the lower as 32 unsigned bits. A z of -1 widened with its sign
    // would fill the upper half as well and give cell 0, -1 the key of cell -1, -1.
    EXPECT_EQ(DungeonSiteKey(0, -1), 0x00000000FFFFFFFFull);
    EXPECT_EQ(DungeonSiteKey(-1, -1), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(DungeonSiteKey(-2, 3), 0xFFFFFFFE00000003ull);
    // In both trench keys bit 61 is set and bits 62 and 63 are clear, even for an x of -1, which
    // keeps them apart from the plain keys above.
    EXPECT_EQ(TrenchDungeonSiteKey(0, -1), 0x20000000FFFFFFFFull);
    EXPECT_EQ(TrenchDungeonSiteKey(-1, -1), 0x3FFFFFFFFFFFFFFFull);
}

// Every site found keeps the site rules and is handed to the planner as they say.
TEST(DungeonSites, RealTerrainSitesKeepTheRules)
{
    SiteWorld w;
    int found = 0;
    for (std::int32_t cz = -3; cz <= 3; ++cz) {
        for (std::int32_t cx = -3; cx <= 3; ++cx) {
            // Cleared for each cell, so the counts and back() below speak of this cell alone.
            w.planner.requests.clear();
            w.planner.definitions.clear();
            const DungeonPlanPtr plan = DungeonPlanAt(w.world.generator, cx, cz, false);
            if (plan == nullptr) {
                // The stub accepts every site, so no plan must mean that no site was offered.
                EXPECT_TRUE(w.planner.requests.empty());
                continue;
            }
            ++found;
            ASSERT_EQ(w.planner.requests.size(), 1u);  // the stub never refuses
            const DungeonSiteRequest& r = w.planner.requests.back();
            EXPECT_EQ(r.siteKey, DungeonSiteKey(cx, cz));
            EXPECT_EQ(r.worldSeed, kSeed);
            EXPECT_EQ(r.bottomY, 8);
            EXPECT_TRUE(r.connectTreasureFirst);
            EXPECT_TRUE(r.newLayout);
            // Entrances keep 100 blocks from the cell's edges: for cx -3, which starts at -3072, x
            // runs from -2972 to -2149.
            EXPECT_GE(r.x, cx * 1024 + 100);
            EXPECT_LT(r.x, cx * 1024 + 924);
            EXPECT_GE(r.z, cz * 1024 + 100);
            EXPECT_LT(r.z, cz * 1024 + 924);
            EXPECT_GT(std::hypot(static_cast<double>(r.x), static_cast<double>(r.z)), 250.0);
            const ColumnSample s = w.world.generator.SampleColumn(r.x, r.z);
            EXPECT_EQ(r.surfaceY, s.height);
            EXPECT_LE(r.lowestSurfaceY, r.surfaceY);
            // Sunken dungeons need ground at 60 or lower, the others ground above 66 that is
            // nearly dry; heights 61 to 66 suit neither.
            if (w.planner.definitions.back()->style == kDungeonStyleSunken) {
                EXPECT_LE(s.height, 60);
            } else {
                EXPECT_GT(s.height, 66);
                EXPECT_LT(s.water, 0.05f);
            }
            // Cached: asked again, the same plan without planning.
            EXPECT_EQ(DungeonPlanAt(w.world.generator, cx, cz, false), plan);
            EXPECT_EQ(w.planner.requests.size(), 1u);
        }
    }
    // 49 cells are tried; without this the test would also pass if no site were found.
    EXPECT_GT(found, 5);
}

TEST(DungeonSites, UncachedAndLegacyCellsPlanWithTheOldRulesAndLeaveTheCache)
{
    SiteWorld w;
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    DungeonPlanPtr cached;
    // Takes the first cell from 1 to 7 on row 0 that holds a dungeon.
    for (std::int32_t c = 1; c < 8 && cached == nullptr; ++c) {
        cellX = c;
        cached = DungeonPlanAt(w.world.generator, cellX, cellZ, false);
    }
    ASSERT_NE(cached, nullptr);
    const std::size_t cacheSize = w.world.generator.dungeonPlanCache.size();
    w.planner.requests.clear();
    // With true as the last argument the cell is planned anew, with both layout flags off, and the
    // cache is neither read nor written.
    const DungeonPlanPtr again = DungeonPlanAt(w.world.generator, cellX, cellZ, true);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, cached);
    ASSERT_EQ(w.planner.requests.size(), 1u);
    EXPECT_FALSE(w.planner.requests[0].newLayout);
    EXPECT_FALSE(w.planner.requests[0].connectTreasureFirst);
    EXPECT_EQ(w.world.generator.dungeonPlanCache.size(), cacheSize);
    EXPECT_EQ(DungeonPlanAt(w.world.generator, cellX, cellZ, false), cached);

    SiteWorld legacy;
    // The key has 0x5A in its top byte, x from bit 32 and z in the low 32 bits. cellX is at most 7
    // here, so it cannot reach the top byte.
    const std::uint64_t legacyKey = 0x5A00000000000000ull | (static_cast<std::uint64_t>(cellX) << 32) |
                                    static_cast<std::uint32_t>(cellZ);
    legacy.world.generator.SetLegacyCellKeys(std::make_shared<const std::vector<std::uint64_t>>(1, legacyKey));
    ASSERT_NE(DungeonPlanAt(legacy.world.generator, cellX, cellZ, false), nullptr);
    ASSERT_EQ(legacy.planner.requests.size(), 1u);
    // The last argument was false this time, so the old layout comes from the cell being listed as
    // legacy.
    EXPECT_FALSE(legacy.planner.requests[0].newLayout);
}

TEST(DungeonSites, CacheKeepsCellsApartByTheirThirtyTwoBitZ)
{
    SiteWorld w;
    WorldGenerator& g = w.world.generator;
    // The cache must first be marked as made under the current inputs; otherwise the lookup would
    // empty it and the planted plan would be lost.
    g.dungeonCacheInputs = PlanInputsFingerprint(g);
    auto fake = MakeDungeonPlan();
    // The planner never made this plan, so getting the same pointer back proves that it came from
    // the cache.
    g.dungeonPlanCache[DungeonSiteKey(-1, -1)] = fake;
    EXPECT_EQ(DungeonPlanAt(g, -1, -1, false), fake);
    EXPECT_NE(DungeonPlanAt(g, 0, -1, false), fake);
    EXPECT_NE(TrenchDungeonPlanAt(g, -1, -1, false), fake);
}

// A cached plan belongs to the inputs it was made under.
TEST(DungeonSites, ChangedInputsEmptyTheCache)
{
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*change)(SiteWorld&);
    };
    const Case cases[] = {
        {"spawn", [](SiteWorld& w) { w.world.generator.spawnZ += 1; }},
        {"cradle", [](SiteWorld& w) { w.world.generator.cradleRadius += 1.0f; }},
        {"lowHeight", [](SiteWorld& w) { w.world.generator.lowHeight = !w.world.generator.lowHeight; }},
        {"legacy", [](SiteWorld& w) {
             w.world.generator.legacyCellKeys = std::make_shared<const std::vector<std::uint64_t>>(1, 42u);
         }},
        {"settings", [](SiteWorld& w) { w.world.settings.zoneDistance = 2.0f; }},
        {"definitions", [](SiteWorld& w) { w.world.generator.dungeonDefinitions = nullptr; }},
        {"planner", [](SiteWorld& w) { w.world.generator.dungeonPlanner = nullptr; }},
    };
    for (const Case& c : cases) {
        // A new world for each case, so a change cannot carry over into the next one.
        SiteWorld w;
        WorldGenerator& g = w.world.generator;
        g.dungeonCacheInputs = PlanInputsFingerprint(g);
        auto fake = MakeDungeonPlan();
        g.dungeonPlanCache[DungeonSiteKey(0, 0)] = fake;
        // The planted plan is served before the change, so losing it afterwards is due to the
        // change.
        ASSERT_EQ(DungeonPlanAt(g, 0, 0, false), fake);
        c.change(w);
        // Without definitions or planner the answer may be null, which also differs from the
        // planted plan.
        EXPECT_NE(DungeonPlanAt(g, 0, 0, false), fake) << c.name;
    }
}

TEST(DungeonSites, SwitchedOffOrWithoutPlannerOrClassicTrenchMeansNone)
{
    SiteWorld off;
    off.world.settings.dungeons = false;
    SiteWorld noPlanner;
    noPlanner.world.generator.dungeonPlanner = nullptr;
    SiteWorld classic;
    classic.world.generator.lowHeight = true;
    for (std::int32_t c = -2; c <= 2; ++c) {
        EXPECT_EQ(DungeonPlanAt(off.world.generator, c, 1, false), nullptr);
        // The missing planner has to be noticed before it is called.
        EXPECT_EQ(DungeonPlanAt(noPlanner.world.generator, c, 1, false), nullptr);
        EXPECT_EQ(TrenchDungeonPlanAt(classic.world.generator, c, 1, false), nullptr);
    }
    // With dungeons switched off the planner is not even asked.
    EXPECT_TRUE(off.planner.requests.empty());
}

// The real planner behind the function object: the same plans from fresh generators on
// the main thread and on a worker.
TEST(DungeonSites, RealPlansAgreeOnMainThreadAndWorker)
{
    const std::vector<DungeonDefinition> definitions = SiteDefinitions();
    // Builds its world inside the call, so each thread has its own generator and shares only the
    // constant definitions.
    const auto describe = [&definitions] {
        PlannerWorld world(kSeed);
        world.generator.dungeonDefinitions = &definitions;
        world.generator.dungeonPlanner = MakeDungeonPlanner();
        return PlansAround(world.generator);
    };
    const std::string onMain = describe();
    // Two empty texts would also be equal.
    EXPECT_FALSE(onMain.empty());
    std::string onWorker;
    std::thread worker([&] { onWorker = describe(); });
    worker.join();
    EXPECT_EQ(onWorker, onMain);
}

namespace {

// The first entrance a cell tries, and a cell whose presence roll lies in [low, high).
void FirstEntrance(std::int32_t cellX, std::int32_t cellZ, std::int32_t& x, std::int32_t& z)
{
    // Repeats the site search's own roll, so a change to its hash, margin or range must be made
    // here too. The remainder 0 to 823 plus 100 gives offsets 100 to 923 within the cell.
    const std::uint32_t h = CellHash(cellX, cellZ, 0x4BBB72EBu ^ 0xB06E2B7Du);
    x = cellX * 1024 + 100 + static_cast<std::int32_t>((h >> 4) % 824);
    z = cellZ * 1024 + 100 + static_cast<std::int32_t>((h >> 16) % 824);
}

// Looks along row 2 for a cell whose roll is in the range. The search starts at 1, which leaves 0
// free to mean that none was found.
std::int32_t CellWithPresenceRoll(std::uint32_t low, std::uint32_t high)
{
    for (std::int32_t c = 1; c < 200; ++c) {
        const std::uint32_t roll = CellHash(c, 2, 0x2BE12914u) % 100u;
        if (roll >= low && roll < high) return c;
    }
    return 0;
}

}  // namespace

// An entrance 250 blocks from the spawn (0.25 km) is refused and the next one tried;
// 251 blocks away it stands.
TEST(DungeonSites, EntranceAQuarterKilometreFromSpawnIsRefused)
{
    // A roll under 50 holds a dungeon at the near and the far chance alike, so only the entrance's
    // distance decides here.
    const std::int32_t cellX = CellWithPresenceRoll(0, 50);
    ASSERT_NE(cellX, 0);
    std::int32_t x = 0;
    std::int32_t z = 0;
    FirstEntrance(cellX, 2, x, z);
    for (const std::int32_t offset : {250, 251}) {
        SiteWorld w;
        // Level ground at 70 is above the limit of 66, so height refuses no entrance.
        w.world.Flatten(70);
        // The spawn moves along x only, so its distance from the entrance is exactly the offset.
        w.world.generator.SetSpawn(x - offset, z, 0.0f);
        ASSERT_NE(DungeonPlanAt(w.world.generator, cellX, 2, false), nullptr) << offset;
        // One request even when the first entrance is refused: the refusal happens before the
        // planner is asked.
        ASSERT_EQ(w.planner.requests.size(), 1u);
        const bool first = w.planner.requests[0].x == x && w.planner.requests[0].z == z;
        EXPECT_EQ(first, offset == 251) << offset;
    }
}

// Within 4000 blocks (times zoneDistance) of the spawn a cell holds a dungeon on 85 of
// 100 rolls, beyond on 50.
TEST(DungeonSites, NearCellsHaveTheHigherChance)
{
    // Rolls 50 to 84 pass the near chance of 85 but not the far one of 50, so whether a dungeon
    // exists shows which chance was used.
    const std::int32_t cellX = CellWithPresenceRoll(50, 85);
    ASSERT_NE(cellX, 0);
    // The distance is measured from the centre of the cell, not from an entrance.
    const std::int32_t centreX = cellX * 1024 + 512;
    const std::int32_t centreZ = 2 * 1024 + 512;
    for (const std::int32_t distance : {3999, 4001}) {
        SiteWorld w;
        w.world.Flatten(70);
        w.world.generator.SetSpawn(centreX - distance, centreZ, 0.0f);
        EXPECT_EQ(DungeonPlanAt(w.world.generator, cellX, 2, false) != nullptr, distance == 3999) << distance;
    }
    SiteWorld scaled;
    scaled.world.Flatten(70);
    // Doubles the near range to 8000 blocks. At 7999 the cell still counts as near; unscaled, it
    // would be far and empty.
    scaled.world.settings.zoneDistance = 2.0f;
    scaled.world.generator.SetSpawn(centreX - 7999, centreZ, 0.0f);
    EXPECT_NE(DungeonPlanAt(scaled.world.generator, cellX, 2, false), nullptr);
}
