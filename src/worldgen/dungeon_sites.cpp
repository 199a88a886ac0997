/*
 * Decides where dungeons stand and keeps the resulting plans. An ordinary dungeon comes from a
 * chain of hash-driven entrance tries that are tested against ground, distance, biome, city and
 * colossal structures; a trench dungeon goes to the deepest sampled column of its cell. The chosen
 * definition and a site request then go to the generator's planner. Lookups try the generator's
 * own cache, then the plans shared between generators, and search last; an empty result is cached
 * like a plan. The order and salts of the tries are part of the result: changing them moves
 * dungeons in the same world.
 */
#include "worldgen/dungeon_sites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/world_gen_settings.h"
#include "worldgen/biomes.h"
#include "worldgen/cell_hash.h"
#include "worldgen/colossal_queries.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/feature_builders.h"
#include "worldgen/plan_inputs.h"
#include "worldgen/plan_samples.h"
#include "worldgen/shared_plans.h"
#include "worldgen/structure_cells.h"

namespace {

// One of the eligible definitions by weight: `draw(total)` gives a number below the total of
// their weights; null when none is eligible.
template <typename Eligible, typename Draw>
const DungeonDefinition* PickWeightedDefinition(const std::vector<DungeonDefinition>& definitions,
                                                const Eligible& eligible, const Draw& draw)
{
    // Two passes over the list must see the same eligible definitions. With weights 3 and 5 the
    // total is 8; a draw of 4 fails against 3, drops to 1 and lands in the second.
    std::int64_t total = 0;
    for (const DungeonDefinition& d : definitions) {
        if (eligible(d)) total += d.weight;
    }
    // Returning here also keeps `draw` from taking a remainder by zero.
    if (total <= 0) return nullptr;
    std::int64_t pick = draw(total);
    for (const DungeonDefinition& d : definitions) {
        if (!eligible(d)) continue;
        if (pick < d.weight) return &d;
        pick -= d.weight;
    }
    return nullptr;
}

// Ordinary and trench plans share one cache map, so their keys must not meet. The trench cell mask
// keeps 29 bits, which shifted by 32 fill bits 32 to 60 and leave the marker at bit 61 alone. The
// older-cell keys keep 24 bits, below their marker in the top byte.
constexpr std::uint64_t kTrenchKeyBit = 0x2000000000000000ull;
constexpr std::uint64_t kLegacyKeyBits = 0x5A00000000000000ull;
constexpr std::uint64_t kTrenchCellMask = 0x1FFFFFFFull;
constexpr std::uint64_t kLegacyCellMask = 0xFFFFFFull;
constexpr std::uint64_t kTrenchBit = 1ull << biome::kAbyssalTrench;

constexpr std::uint32_t kPresenceSalt = 0x2BE12914u;
constexpr std::uint32_t kSpotBase = 0x4BBB72EBu;
constexpr std::uint32_t kPickBase = 0x73A53AAAu;
constexpr std::uint32_t kPassStep = 0x40C431A5u;
constexpr std::uint32_t kSpotTryStep = 0x17647639u;
constexpr std::uint32_t kPickTryStep = 0x27E9C7BFu;
constexpr std::uint32_t kSaltMix = 0xB06E2B7Du;
constexpr std::uint32_t kTrenchPickSalt = 0xCD254C00u;

// Entrance offsets run from 100 to 923 within the 1024-block cell, so an entrance keeps about 100
// blocks from each border.
constexpr std::int32_t kSiteInset = 100;
constexpr std::uint32_t kSiteSpan = 824;
constexpr std::int32_t kCandidates = 6;
constexpr float kNearChanceKm = 4.0f;
constexpr std::uint32_t kNearChance = 85;
constexpr std::uint32_t kFarChance = 50;
constexpr float kNearestEntranceKm = 0.25f;
constexpr std::int32_t kCityMargin = 24;
constexpr std::int32_t kColossalReach = 100;
// Ground samples around an entrance run from -100 to +92 blocks in steps of 12, 289 columns in
// all.
constexpr std::int32_t kGroundGrid = 17;
constexpr std::int32_t kGroundStep = 12;
constexpr std::int32_t kOrdinaryBottom = 8;
constexpr std::int32_t kTrenchBottom = -440;
// The probes fall at offsets 170, 511 and 852 in each direction.
constexpr std::int32_t kTrenchProbes = 3;
constexpr std::int32_t kTrenchProbeInset = 170;
constexpr std::int32_t kTrenchProbeStep = 341;
// The finer trench grid covers offsets 100 to 900 in steps of 32, 676 columns.
constexpr std::int32_t kDeepGrid = 26;
constexpr std::int32_t kDeepStep = 32;

const std::vector<DungeonDefinition>& Definitions(const WorldGenerator& generator)
{
    return generator.dungeonDefinitions != nullptr ? *generator.dungeonDefinitions : DungeonDefinitions();
}

// Distance from the spawn in blocks, in 32-bit floats like every site rule.
float SpawnDistance(const WorldGenerator& generator, std::int32_t x, std::int32_t z)
{
    // Widening before the subtraction keeps columns at the far ends of the 32-bit range from
    // overflowing.
    const float dx = static_cast<float>(static_cast<std::int64_t>(x) - generator.spawnX);
    const float dz = static_cast<float>(static_cast<std::int64_t>(z) - generator.spawnZ);
    return std::sqrt(dx * dx + dz * dz);
}

// Shifting by 64 or more is undefined, so a larger id yields no bit and matches no definition.
std::uint64_t BiomeBit(BiomeId id) { return id < 64 ? 1ull << id : 0ull; }

// Looks the key up in the cache (filled under the current inputs); true when found.
bool FromCache(WorldGenerator& generator, std::uint64_t key, DungeonPlanPtr& plan)
{
    MatchPlanCacheToInputs(generator, generator.dungeonPlanCache, generator.dungeonCacheInputs);
    const auto found = generator.dungeonPlanCache.find(key);
    if (found == generator.dungeonPlanCache.end()) {
        // Room is made on the miss, ahead of the caller's own insert, because the callers add to
        // the map without checking its size.
        MakeRoomInPlanCache(generator.dungeonPlanCache, kDungeonPlanCacheLimit);
        return false;
    }
    // The stored plan may be null: the cell was searched and holds nothing. Callers must go by the
    // return value, not by the pointer.
    plan = found->second;
    return true;
}

DungeonPlanPtr Plan(const WorldGenerator& generator, const DungeonDefinition& definition,
                    const DungeonSiteRequest& request)
{
    return generator.dungeonPlanner ? generator.dungeonPlanner(definition, request) : nullptr;
}

// The presence roll of a cell's ordinary dungeon, from hashes and the spawn alone.
bool CellMayHoldDungeon(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    const WorldGenSettings& settings = generator.Settings();
    if (!settings.dungeons || Definitions(generator).empty()) return false;
    const std::int32_t originX = CellOrigin(cellX, kDungeonCellBlocks);
    const std::int32_t originZ = CellOrigin(cellZ, kDungeonCellBlocks);
    // The chance is taken at the cell's centre, so it belongs to the cell and not to an entrance.
    // With a zoneDistance of 1, cells centred under 4000 blocks from the spawn roll 85 in 100, the
    // others 50.
    const float toCentre = SpawnDistance(generator, WrapAdd(originX, kDungeonCellBlocks / 2),
                                         WrapAdd(originZ, kDungeonCellBlocks / 2));
    const std::uint32_t chance = toCentre < settings.zoneDistance * kNearChanceKm * 1000.0f ? kNearChance : kFarChance;
    return CellHash(cellX, cellZ, kPresenceSalt) % 100u < chance;
}

// The entrance column the site search tries `u`-th in `pass`.
void EntranceCandidate(std::int32_t cellX, std::int32_t cellZ, std::uint32_t pass, std::uint32_t u, std::int32_t& x,
                       std::int32_t& z)
{
    // Depends on nothing but the cell, the pass and the try, which lets LaterCandidateMayReach
    // foresee exactly the entrances the search will use. The unsigned arithmetic may wrap.
    const std::uint32_t h = CellHash(cellX, cellZ, (kSpotBase + pass * kPassStep - u * kSpotTryStep) ^ kSaltMix);
    x = WrapAdd(CellOrigin(cellX, kDungeonCellBlocks), kSiteInset + static_cast<std::int32_t>((h >> 4) % kSiteSpan));
    z = WrapAdd(CellOrigin(cellZ, kDungeonCellBlocks), kSiteInset + static_cast<std::int32_t>((h >> 16) % kSiteSpan));
}

// A square the caller cares about: the site search may give up once no entrance left to
// try could reach it.
struct ReachSquare {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t reach = 0;
};

bool CandidateMayReach(std::int32_t ex, std::int32_t ez, const ReachSquare& square)
{
    // The margin covers the layout around the entrance: for a reach of 16, an entrance up to 272
    // blocks away in both x and z still counts.
    const std::int64_t within = static_cast<std::int64_t>(square.reach) + kDungeonBoxReach;
    return std::abs(static_cast<std::int64_t>(ex) - square.x) <= within &&
           std::abs(static_cast<std::int64_t>(ez) - square.z) <= within;
}

// Whether an entrance the search tries at or after try `first` (of the 2 x kCandidates) may reach.
bool LaterCandidateMayReach(std::int32_t cellX, std::int32_t cellZ, std::uint32_t first, const ReachSquare& square)
{
    for (std::uint32_t k = first; k < 2u * static_cast<std::uint32_t>(kCandidates); ++k) {
        std::int32_t ex = 0;
        std::int32_t ez = 0;
        // Both passes are numbered through as one sequence, so k = 8 is try 2 of pass 1.
        EntranceCandidate(cellX, cellZ, k / kCandidates, k % kCandidates, ex, ez);
        if (CandidateMayReach(ex, ez, square)) return true;
    }
    return false;
}

// With `square`, gives up (null, `gaveUp` set) before a try after which no entrance could reach it.
DungeonPlanPtr SearchOrdinarySite(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                                  bool skipColossal, const ReachSquare* square = nullptr, bool* gaveUp = nullptr)
{
    const std::vector<DungeonDefinition>& definitions = Definitions(generator);
    const WorldGenSettings& settings = generator.Settings();
    // The search and OrdinaryDungeonMayReach share this roll; if they differed, the quick test
    // could deny a dungeon that the search finds.
    if (!CellMayHoldDungeon(generator, cellX, cellZ)) return nullptr;

    // `skipColossal` also selects the old layout rules, so a cell planned without the colossal
    // test gets both planner flags off.
    const bool newRules = !skipColossal;
    const std::uint64_t key = DungeonSiteKey(cellX, cellZ);
    for (std::uint32_t pass = 0; pass < 2; ++pass) {
        // Dry entrances get all six tries first; sunken dungeons are considered only when none of
        // those gave a plan.
        const bool sunkenPass = pass == 1;
        for (std::uint32_t u = 0; u < static_cast<std::uint32_t>(kCandidates); ++u) {
            // Checked before each try and ahead of the ground sample, the costly part. A caller
            // that passes `square` must pass `gaveUp` too, as it is written without a test.
            if (square != nullptr &&
                !LaterCandidateMayReach(cellX, cellZ, pass * static_cast<std::uint32_t>(kCandidates) + u, *square)) {
                *gaveUp = true;
                // This null does not mean the cell is empty, only that nothing left to try matters
                // to this square.
                return nullptr;
            }
            std::int32_t x = 0;
            std::int32_t z = 0;
            EntranceCandidate(cellX, cellZ, pass, u, x, z);
            const PlannedColumn sample = PlannedSample(generator, x, z);
            if (sample.voidness > 0.5f || sample.lava > 0.5f) continue;
            // Dry entrances need a height of 67 or more and almost no water, sunken ones 60 or
            // less. Heights from 61 to 66 suit neither pass.
            if (!sunkenPass && (sample.height <= 66 || sample.water >= 0.05f)) continue;
            if (sunkenPass && sample.height > 60) continue;

            // Dividing by zoneDistance stretches the definitions' distance bands with the world:
            // at a zoneDistance of 2, an entrance 3000 blocks out counts as 1.5 km.
            const float km = SpawnDistance(generator, x, z) / 1000.0f / settings.zoneDistance;
            if (km <= kNearestEntranceKm) continue;

            // The pick needs only the sample and the hashes, so it turns an entrance down
            // before the costlier city and colossal tests.
            std::uint64_t biomes = BiomeBit(sample.baseBiome) | BiomeBit(sample.biome);
            if (!generator.lowHeight) biomes &= ~kTrenchBit;
            const auto eligible = [&](const DungeonDefinition& d) {
                // One shared biome is enough. A definition that lists the trench alone is left to
                // SearchTrenchSite, and the exclusive kmMax lets adjoining distance bands meet
                // without overlap.
                return (d.biomes & biomes) != 0 && (d.biomes & ~kTrenchBit) != 0 && d.kmMin <= km && km < d.kmMax &&
                       (d.style == kDungeonStyleSunken) == sunkenPass && d.weight > 0;
            };
            const DungeonDefinition* chosen = PickWeightedDefinition(
                definitions, eligible, [&](std::int64_t total) {
                    // The salt changes with pass and try, so a later entrance draws its definition
                    // afresh.
                    return CellHash(cellX, cellZ, (kPickBase + pass * kPassStep - u * kPickTryStep) ^ kSaltMix) % total;
                });
            if (chosen == nullptr) continue;
            if (IsInCity(generator, x, z, kCityMargin)) continue;
            if (!skipColossal && GeneratorColossalOccupiesArea(generator, x - kColossalReach, z - kColossalReach,
                                                               x + kColossalReach, z + kColossalReach)) {
                continue;
            }

            // Starts from the entrance's own height, so the lowest value can never lie above it
            // even if the grid misses that column.
            std::int32_t lowest = sample.height;
            for (std::int32_t j = 0; j < kGroundGrid; ++j) {
                for (std::int32_t i = 0; i < kGroundGrid; ++i) {
                    const std::int32_t sx = WrapAdd(x, -kSiteInset + i * kGroundStep);
                    const std::int32_t sz = WrapAdd(z, -kSiteInset + j * kGroundStep);
                    lowest = std::min(lowest, PlannedSample(generator, sx, sz).height);
                }
            }
            DungeonSiteRequest request;
            request.siteKey = key;
            request.worldSeed = generator.seed;
            request.x = x;
            request.z = z;
            request.surfaceY = sample.height;
            request.lowestSurfaceY = lowest;
            request.bottomY = kOrdinaryBottom;
            request.connectTreasureFirst = newRules;
            request.newLayout = newRules;
            // The planner may decline a site; the search then goes on with the next entrance.
            if (DungeonPlanPtr plan = Plan(generator, *chosen, request)) return plan;
        }
    }
    return nullptr;
}

DungeonPlanPtr SearchTrenchSite(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                                bool skipColossal)
{
    const std::vector<DungeonDefinition>& definitions = Definitions(generator);
    const auto deep = [](const DungeonDefinition& d) {
        return d.style == kDungeonStyleSunken && (d.biomes & kTrenchBit) != 0;
    };
    // Without a sunken definition for the trench, the cell is settled before any column is
    // sampled.
    if (std::none_of(definitions.begin(), definitions.end(), deep)) return nullptr;

    const std::int32_t originX = CellOrigin(cellX, kDungeonCellBlocks);
    const std::int32_t originZ = CellOrigin(cellZ, kDungeonCellBlocks);
    bool trench = false;
    // Nine coarse probes decide whether the 676-column scan is worth running. A trench that
    // touches none of them gives the cell no deep dungeon.
    for (std::int32_t j = 0; j < kTrenchProbes && !trench; ++j) {
        for (std::int32_t i = 0; i < kTrenchProbes && !trench; ++i) {
            const PlannedColumn s = PlannedSample(generator, WrapAdd(originX, kTrenchProbeInset + kTrenchProbeStep * i),
                                                          WrapAdd(originZ, kTrenchProbeInset + kTrenchProbeStep * j));
            trench = s.biome == biome::kAbyssalTrench;
        }
    }
    if (!trench || !generator.Settings().dungeons) return nullptr;

    bool found = false;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t depth = 0;
    for (std::int32_t j = 0; j < kDeepGrid; ++j) {
        for (std::int32_t i = 0; i < kDeepGrid; ++i) {
            const std::int32_t sx = WrapAdd(originX, kSiteInset + kDeepStep * i);
            const std::int32_t sz = WrapAdd(originZ, kSiteInset + kDeepStep * j);
            const PlannedColumn s = PlannedSample(generator, sx, sz);
            // The strict comparison keeps the first of equally deep columns in scan order, so the
            // loop order helps decide the site.
            if (s.trench > 0.9f && (!found || s.height < depth)) {
                found = true;
                x = sx;
                z = sz;
                depth = s.height;
            }
        }
    }
    if (!found || depth >= 0) return nullptr;
    if (!skipColossal && GeneratorColossalOccupiesArea(generator, x - kColossalReach, z - kColossalReach, x + kColossalReach,
                                              z + kColossalReach)) {
        return nullptr;
    }
    // Plain kilometres: zoneDistance does not scale this value as it does in SearchOrdinarySite.
    const float km = SpawnDistance(generator, x, z) / 1000.0f;
    const auto eligible = [&](const DungeonDefinition& d) {
        return deep(d) && d.kmMin <= km && km < d.kmMax && d.weight > 0;
    };
    // There is a single site and a single draw here, so a failure from this point on leaves the
    // cell without a deep dungeon.
    const DungeonDefinition* chosen = PickWeightedDefinition(
        definitions, eligible, [&](std::int64_t total) { return CellHash(cellX, cellZ, kTrenchPickSalt) % total; });
    if (chosen == nullptr) return nullptr;
    const bool newRules = !skipColossal;
    DungeonSiteRequest request;
    request.siteKey = TrenchDungeonSiteKey(cellX, cellZ);
    request.worldSeed = generator.seed;
    request.x = x;
    request.z = z;
    // The trench floor serves as both the surface and the lowest ground, because the site is
    // already the deepest sampled column.
    request.surfaceY = depth;
    request.lowestSurfaceY = depth;
    request.bottomY = kTrenchBottom;
    request.connectTreasureFirst = newRules;
    request.newLayout = newRules;
    return Plan(generator, *chosen, request);
}

bool PlanMeets(const DungeonPlan& plan, std::int64_t x, std::int64_t z, std::int64_t radius)
{
    // Both boxes include their edges, so touching is enough: a plan starting at x 110 meets a
    // square of radius 10 around 100.
    return plan.maxX >= x - radius && plan.minX <= x + radius && plan.maxZ >= z - radius && plan.minZ <= z + radius;
}

}  // namespace

std::uint64_t DungeonSiteKey(std::int32_t cellX, std::int32_t cellZ) { return CellKey(cellX, cellZ); }

std::uint64_t TrenchDungeonSiteKey(std::int32_t cellX, std::int32_t cellZ)
{
    // The casts through 32-bit unsigned stop a negative cell from spreading its sign bits over the
    // rest of the key. Cell (-1, 2) becomes 0x3FFFFFFF00000002.
    return kTrenchKeyBit | ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) & kTrenchCellMask) << 32) |
           static_cast<std::uint32_t>(cellZ);
}

bool IsLegacyDungeonCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ)
{
    const std::uint64_t key = kLegacyKeyBits |
                              ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) & kLegacyCellMask) << 32) |
                              static_cast<std::uint32_t>(cellZ);
    // The list must be sorted in ascending order for the binary search. A null list means that no
    // cell counts as an old one.
    return generator.legacyCellKeys != nullptr &&
           std::binary_search(generator.legacyCellKeys->begin(), generator.legacyCellKeys->end(), key);
}

bool OrdinaryDungeonMayReach(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t x,
                             std::int32_t z, std::int32_t reach)
{
    return CellMayHoldDungeon(generator, cellX, cellZ) && LaterCandidateMayReach(cellX, cellZ, 0, {x, z, reach});
}

bool OrdinaryDungeonReaches(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t x,
                            std::int32_t z, std::int32_t reach)
{
    if (!OrdinaryDungeonMayReach(generator, cellX, cellZ, x, z, reach)) return false;
    const std::uint64_t key = DungeonSiteKey(cellX, cellZ);
    DungeonPlanPtr plan;
    // A known plan, null included, answers without a search. The generator's own cache is asked
    // first, and the shared plans only when it misses.
    const bool known = FromCache(generator, key, plan) ||
                       (generator.sharedPlans != nullptr &&
                        generator.sharedPlans->dungeons.Find(PlanInputsFingerprint(generator), key, plan));
    if (!known) {
        const ReachSquare square{x, z, reach};
        bool gaveUp = false;
        // The square can end the search early but never changes which try wins, so a finished
        // search gives the same plan as DungeonPlanAt and may be stored under the same key.
        plan = SearchOrdinarySite(generator, cellX, cellZ, IsLegacyDungeonCell(generator, cellX, cellZ), &square,
                                  &gaveUp);
        // Leaves before anything is stored. Keeping this null would make the cell look empty to
        // later callers whose squares the dungeon does reach.
        if (gaveUp) return false;
        plan = SharedPlanOr(generator, &SharedPlans::dungeons, key, [&] { return plan; });
        generator.dungeonPlanCache.emplace(key, plan);
    }
    return plan != nullptr && PlanMeets(*plan, x, z, reach);
}

DungeonPlanPtr DungeonPlanAt(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, bool uncached)
{
    const std::uint64_t key = DungeonSiteKey(cellX, cellZ);
    DungeonPlanPtr plan;
    // Placed ahead of the lookup so that old-rule plans neither come from the cache nor enter it.
    if (uncached) return SearchOrdinarySite(generator, cellX, cellZ, true);
    if (FromCache(generator, key, plan)) return plan;
    plan = SharedPlanOr(generator, &SharedPlans::dungeons, key, [&] {
        return SearchOrdinarySite(generator, cellX, cellZ, IsLegacyDungeonCell(generator, cellX, cellZ));
    });
    // Stores null results as well, which spares cells without a dungeon a repeated search.
    generator.dungeonPlanCache.emplace(key, plan);
    return plan;
}

DungeonPlanPtr TrenchDungeonPlanAt(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, bool uncached)
{
    // Generators with lowHeight have no trench dungeons, cached or not; SearchOrdinarySite drops
    // the trench biome for them as well.
    if (generator.lowHeight) return nullptr;
    const std::uint64_t key = TrenchDungeonSiteKey(cellX, cellZ);
    DungeonPlanPtr plan;
    if (uncached) return SearchTrenchSite(generator, cellX, cellZ, true);
    if (FromCache(generator, key, plan)) return plan;
    plan = SharedPlanOr(generator, &SharedPlans::dungeons, key, [&] {
        // An old cell skips the colossal test and keeps the old layout, the same rule as for
        // ordinary dungeons.
        return SearchTrenchSite(generator, cellX, cellZ, IsLegacyDungeonCell(generator, cellX, cellZ));
    });
    generator.dungeonPlanCache.emplace(key, plan);
    return plan;
}

void FindStructurePlansNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                            std::vector<DungeonPlanPtr>& out)
{
    // A layout can spill over its cell's border, so neighbouring cells are asked too. At x 1000
    // with radius 50 the scan runs from 850 to 1150 and visits cells 0 and 1. The 64-bit sum keeps
    // squares near the coordinate limits from overflowing.
    const std::int64_t reach = static_cast<std::int64_t>(radius) + kSiteInset;
    const auto cell = [](std::int64_t v) { return static_cast<std::int32_t>(FloorDiv64(v, kDungeonCellBlocks)); };
    for (std::int32_t cz = cell(z - reach); cz <= cell(z + reach); ++cz) {
        for (std::int32_t cx = cell(x - reach); cx <= cell(x + reach); ++cx) {
            // Takes each plan by value, since the elements of a braced list are const and could
            // not be moved into `out`.
            for (DungeonPlanPtr plan : {DungeonPlanAt(generator, cx, cz, false), TrenchDungeonPlanAt(generator, cx, cz, false)}) {
                // The wider scan brings in plans that stay clear of the square, so each one's
                // bounds are tested against the caller's own radius.
                if (plan != nullptr && PlanMeets(*plan, x, z, radius)) out.push_back(std::move(plan));
            }
        }
    }
    GeneratorColossalsNear(generator, x, z, radius, out);
}
