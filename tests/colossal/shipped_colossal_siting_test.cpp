// The shipped colossal kinds as a new world meets them: for each of three seeds a structure
// opens within 4 km of the spawn, and each shape stands in the 3 x 3 regions round the spawn
// of one seed at least. The world, its spawn search and its generator are the game's own.
// The plans of a few regions round the origin are pinned for two seeds, so a cheaper site
// search must find the same sites and lay out the same plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "dungeons/world_generation_content.h"
#include "support/shipped_colossals.h"
#include "support/shipped_world_content.h"
#include "world/chunk_job_pool.h"
#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeeds[] = {1337, 20261, 424242};

// The first eight kinds hold the first priorities; the fourteen of the second half come after
// them, with a rule of their own.
struct KindGroup {
    std::int32_t firstPriority;
    std::int32_t lastPriority;
    double nearestEntranceBlocks;  // for every seed, one of the group opens nearer than this
};
constexpr KindGroup kFirstKinds = {1, 8, 4000.0};
constexpr KindGroup kLaterKinds = {9, 22, 5000.0};

struct Standing {
    std::string id;
    std::int32_t priority = 0;
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    double blocks = 0.0;  // from the spawn to the entrance
};

// Every shipped structure in the 3 x 3 regions round the spawn of a new world of `seed`.
std::vector<Standing> PlanRoundTheSpawn(std::int32_t seed)
{
    WorldBindings bindings;
    bindings.makeColumnSource =
        MakeWorldColumnSourceFactory(MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    bindings.dangerBands = &ShippedWorldContent().danger;
    bindings.workerThreads = 0;
    bindings.drawn = false;
    World world(seed, 0, std::move(bindings));
    // The game names its furniture to the generator, which then plans as the game's does.
    world.SetFurnitureNameLookup([](std::string_view) { return std::uint16_t{0}; });
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    EXPECT_NE(source, nullptr);
    if (source == nullptr) return {};
    WorldGenerator& generator = source->Generator();
    const double spawnX = world.spawnPoint.x;
    const double spawnZ = world.spawnPoint.z;
    const auto homeX = static_cast<std::int32_t>(std::floor(spawnX / kColossalRegionBlocks));
    const auto homeZ = static_cast<std::int32_t>(std::floor(spawnZ / kColossalRegionBlocks));
    std::vector<Standing> standing;
    for (std::int32_t rz = homeZ - 1; rz <= homeZ + 1; ++rz) {
        for (std::int32_t rx = homeX - 1; rx <= homeX + 1; ++rx) {
            for (std::int32_t index = 0; index < static_cast<std::int32_t>(ShippedColossals().size()); ++index) {
                const ColossalDefinition& d = ShippedColossals()[static_cast<std::size_t>(index)];
                const auto plan = ColossalPlanForRegion(generator, rx, rz, index, false);
                if (plan == nullptr) continue;
                standing.push_back({d.id, d.priority, rx, rz,
                                    std::hypot(plan->entranceX - spawnX, plan->entranceZ - spawnZ)});
            }
        }
    }
    return standing;
}

// The structures of the group's kinds round the spawn of `seed`. Both groups read the same
// worlds, and planning the later kinds plans the earlier ones their sites must leave clear,
// so each seed's world is planned once for the program and both groups read that answer.
std::vector<Standing> StandingRoundTheSpawn(std::int32_t seed, const KindGroup& group)
{
    static std::map<std::int32_t, std::vector<Standing>> planned;
    auto all = planned.find(seed);
    if (all == planned.end()) all = planned.emplace(seed, PlanRoundTheSpawn(seed)).first;
    std::vector<Standing> standing;
    for (const Standing& one : all->second)
        if (one.priority >= group.firstPriority && one.priority <= group.lastPriority) standing.push_back(one);
    return standing;
}

// Each kind of the group stands round the spawn of one seed at least, and one of the group opens
// near enough for every seed.
void ExpectGroupStandsRoundTheSpawns(const KindGroup& group)
{
    std::vector<const ColossalDefinition*> kinds;
    for (const ColossalDefinition& d : ShippedColossals())
        if (d.priority >= group.firstPriority && d.priority <= group.lastPriority) kinds.push_back(&d);
    ASSERT_FALSE(kinds.empty());
    std::vector<int> seedsHolding(kinds.size(), 0);
    for (const std::int32_t seed : kSeeds) {
        const std::vector<Standing> standing = StandingRoundTheSpawn(seed, group);
        double nearest = 1e30;
        std::string line;  // the nearest of each shape
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            const Standing* best = nullptr;
            for (const Standing& one : standing)
                if (one.id == kinds[index]->id && (best == nullptr || one.blocks < best->blocks)) best = &one;
            if (best == nullptr) continue;
            ++seedsHolding[index];
            nearest = std::min(nearest, best->blocks);
            char part[96];
            std::snprintf(part, sizeof part, " %s %.2f", best->id.c_str(), best->blocks / 1000.0);
            line += part;
        }
        std::printf("seed %d, km from the spawn:%s\n", seed, line.c_str());
        EXPECT_LT(nearest, group.nearestEntranceBlocks) << "seed " << seed << ":" << line;
    }
    for (std::size_t index = 0; index < kinds.size(); ++index)
        EXPECT_GE(seedsHolding[index], 1) << kinds[index]->id << " stands round no seed's spawn";
}

TEST(ShippedColossalSiting, EachFirstKindStandsNearTheSpawnOfOneSeedAndOneOpensWithin4Km)
{
    std::size_t first = 0;
    for (const ColossalDefinition& d : ShippedColossals())
        if (d.priority <= kFirstKinds.lastPriority) ++first;
    EXPECT_EQ(first, 8u);
    ExpectGroupStandsRoundTheSpawns(kFirstKinds);
}

TEST(ShippedColossalSiting, EachLaterKindStandsNearTheSpawnOfOneSeedAndOneOpensWithin5Km)
{
    ExpectGroupStandsRoundTheSpawns(kLaterKinds);
}

struct Digest {
    std::uint64_t hash = 1469598103934665603ull;
    std::int32_t planned = 0;
    void Add(std::int64_t value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
};

// Every definition's plan in the 2 x 2 regions round the origin, asked of a fresh generator as
// the first chunk worker asks, region by region in definition order; null where none stands.
struct PlanRoundTheOrigin {
    std::int32_t rx = 0;
    std::int32_t rz = 0;
    std::int32_t index = 0;
    std::shared_ptr<const DungeonPlan> plan;
};

std::vector<PlanRoundTheOrigin> PlanTheRegionsRoundTheOrigin(std::int32_t seed)
{
    WorldColumnSource source(ShippedGenerationParams(seed), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    std::vector<PlanRoundTheOrigin> plans;
    for (std::int32_t rz = -1; rz <= 0; ++rz)
        for (std::int32_t rx = -1; rx <= 0; ++rx)
            for (std::int32_t index = 0; index < static_cast<std::int32_t>(ShippedColossals().size()); ++index)
                plans.push_back({rx, rz, index, ColossalPlanForRegion(source.Generator(), rx, rz, index, false)});
    return plans;
}

// The plans are immutable and a fresh generator's are the same whichever case asks first, so
// the pinned plans and the bounds test read one planning of each seed.
const std::vector<PlanRoundTheOrigin>& PlansRoundTheOriginOf(std::int32_t seed)
{
    static std::map<std::int32_t, std::vector<PlanRoundTheOrigin>> planned;
    auto found = planned.find(seed);
    if (found == planned.end()) found = planned.emplace(seed, PlanTheRegionsRoundTheOrigin(seed)).first;
    return found->second;
}

// The site, the box and the size of each plan round the origin go into one hash.
Digest PlansRoundTheOrigin(std::int32_t seed)
{
    Digest digest;
    for (const PlanRoundTheOrigin& one : PlansRoundTheOriginOf(seed)) {
        const std::shared_ptr<const DungeonPlan>& plan = one.plan;
        digest.Add(plan != nullptr ? 1 : 0);
        if (plan == nullptr) continue;
        ++digest.planned;
        for (const std::int64_t value :
             {std::int64_t{plan->entranceX}, std::int64_t{plan->entranceY}, std::int64_t{plan->entranceZ},
              std::int64_t{plan->minX}, std::int64_t{plan->minY}, std::int64_t{plan->minZ},
              std::int64_t{plan->maxX}, std::int64_t{plan->maxY}, std::int64_t{plan->maxZ},
              static_cast<std::int64_t>(plan->rooms.size()), static_cast<std::int64_t>(plan->cells.size()),
              static_cast<std::int64_t>(plan->siteKey)})
            digest.Add(value);
    }
    return digest;
}

TEST(ShippedColossalPlans, RegionsRoundTheOriginKeepTheirPinnedPlans)
{
    struct Pinned {
        std::int32_t seed;
        std::int32_t planned;
        std::uint64_t hash;
    };
    constexpr Pinned kPinned[] = {
        {20261, 53, 17278028138850159197ull},
        {1337, 44, 7186168871913589122ull},
    };
    for (const Pinned& pinned : kPinned) {
        const Digest digest = PlansRoundTheOrigin(pinned.seed);
        EXPECT_EQ(digest.planned, pinned.planned) << "seed " << pinned.seed;
        EXPECT_EQ(digest.hash, pinned.hash) << "seed " << pinned.seed;
    }
}

// The colossal site test skips the cells whose dungeon cannot reach and stops a site search
// once no entrance left could: every shipped dungeon laid out here stays within the reach it
// counts on, a cell it skips holds none that reaches, and the stopped search answers as the full one.
TEST(ShippedColossalPlans, DungeonsStayWithinTheReachTheSiteTestSkipsBy)
{
    WorldColumnSource source(ShippedGenerationParams(20261), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    WorldGenerator& generator = source.Generator();
    WorldColumnSource asking(ShippedGenerationParams(20261), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    std::int32_t laidOut = 0;
    std::int32_t reaching = 0;
    std::int64_t farthest = 0;
    for (std::int32_t cz = -6; cz < 6; ++cz) {
        for (std::int32_t cx = -6; cx < 6; ++cx) {
            const DungeonPlanPtr plan = DungeonPlanAt(generator, cx, cz, false);
            if (plan != nullptr) {
                ++laidOut;
                for (const std::int64_t d : {std::int64_t{plan->entranceX} - plan->minX,
                                             std::int64_t{plan->maxX} - plan->entranceX,
                                             std::int64_t{plan->entranceZ} - plan->minZ,
                                             std::int64_t{plan->maxZ} - plan->entranceZ})
                    farthest = std::max(farthest, d);
            }
            // Sites round the cell at a few reaches: a skipped cell never hides a reaching box.
            for (const std::int32_t reach : {0, 40, 300}) {
                for (std::int32_t step = -2; step <= 6; ++step) {
                    const std::int32_t x = cx * kDungeonCellBlocks + step * 160;
                    const std::int32_t z = cz * kDungeonCellBlocks + (4 - step) * 160;
                    const bool meets = plan != nullptr && plan->maxX >= x - reach && plan->minX <= x + reach &&
                                       plan->maxZ >= z - reach && plan->minZ <= z + reach;
                    reaching += meets ? 1 : 0;
                    EXPECT_EQ(OrdinaryDungeonReaches(asking.Generator(), cx, cz, x, z, reach), meets)
                        << "cell " << cx << "," << cz << " site " << x << "," << z << " reach " << reach;
                    if (OrdinaryDungeonMayReach(generator, cx, cz, x, z, reach)) continue;
                    if (plan == nullptr) continue;
                    EXPECT_FALSE(plan->maxX >= x - reach && plan->minX <= x + reach && plan->maxZ >= z - reach &&
                                 plan->minZ <= z + reach)
                        << "cell " << cx << "," << cz << " site " << x << "," << z << " reach " << reach;
                }
            }
        }
    }
    EXPECT_GT(laidOut, 40);
    EXPECT_GT(reaching, 10);
    EXPECT_LT(farthest, kDungeonBoxReach) << "farthest box edge " << farthest;
}

// The near query and the area test skip a definition whose plan bounds miss the square: every
// shipped plan round the origin lies within its bounds, and the near query at points by the
// region edges finds exactly the plans whose box reaches, as the full list of plans says.
TEST(ShippedColossalPlans, PlansStayWithinTheBoundsTheNearQuerySkipsBy)
{
    std::vector<std::shared_ptr<const DungeonPlan>> all;
    for (const PlanRoundTheOrigin& one : PlansRoundTheOriginOf(20261)) {
        const std::shared_ptr<const DungeonPlan>& plan = one.plan;
        if (plan == nullptr) continue;
        const ColossalArea bounds = ColossalPlanBounds(ShippedColossals()[static_cast<std::size_t>(one.index)], one.rx, one.rz);
        EXPECT_TRUE(plan->minX >= bounds.minX && plan->maxX <= bounds.maxX && plan->minZ >= bounds.minZ &&
                    plan->maxZ <= bounds.maxZ)
            << "region " << one.rx << "," << one.rz << " definition " << one.index;
        all.push_back(plan);
    }
    WorldColumnSource asking(ShippedGenerationParams(20261), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    for (const auto& [x, z, reach] : {std::array<std::int32_t, 3>{0, 0, 16}, {-300, 500, 16}, {600, -450, 300},
                                      {-7900, -200, 200}, {2000, 7900, 40}, {-4000, -4000, 4000}}) {
        std::vector<std::shared_ptr<const DungeonPlan>> found;
        CollectColossalsNear(asking.Generator(), x, z, reach, found);
        std::vector<std::uint64_t> foundKeys;
        for (const auto& plan : found) foundKeys.push_back(plan->siteKey);
        std::vector<std::uint64_t> reachingKeys;
        for (const auto& plan : all) {
            if (plan->maxX >= x - reach && plan->minX <= x + reach && plan->maxZ >= z - reach && plan->minZ <= z + reach)
                reachingKeys.push_back(plan->siteKey);
        }
        std::sort(foundKeys.begin(), foundKeys.end());
        std::sort(reachingKeys.begin(), reachingKeys.end());
        EXPECT_EQ(foundKeys, reachingKeys) << "point " << x << "," << z << " reach " << reach;
    }
}

// The village test of a colossal site plans only the cells that may hold a village or a city's
// buildings; it must answer as the full list of placements round the site does.
TEST(ShippedColossalPlans, VillageTestAgreesWithTheFullListOfPlacements)
{
    WorldColumnSource skipping(ShippedGenerationParams(1337), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    WorldColumnSource listing(ShippedGenerationParams(1337), MakeGeneratorInputs(ShippedWorldContent(), ShippedColossals()));
    std::int32_t near = 0;
    std::int32_t clear = 0;
    for (std::int32_t j = -4; j <= 4; ++j) {
        for (std::int32_t i = -4; i <= 4; ++i) {
            const std::int32_t x = i * 700 + 37;
            const std::int32_t z = j * 700 - 91;
            for (const std::int32_t reach : {120, 420}) {
                PlacementList placements;
                FindVillagesNear(listing.Generator(), x, z, reach, placements);
                bool expected = false;
                for (const StructurePlacement& placement : placements) expected |= placement.style != kNoStyle;
                EXPECT_EQ(VillageBuildingNear(skipping.Generator(), x, z, reach), expected)
                    << "site " << x << "," << z << " reach " << reach;
                ++(expected ? near : clear);
            }
        }
    }
    EXPECT_GT(near, 3);
    EXPECT_GT(clear, 3);
}

}  // namespace
