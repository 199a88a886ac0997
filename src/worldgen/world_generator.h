// The terrain generator of one seed and the plan caches it holds; each thread owns its own.
// The World, the chunk workers and the distant terrain build from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/hash.h"
#include "world/chunk_section.h"
#include "world/colossal_footprint.h"
#include "world/colossal_stages.h"
#include "worldgen/caverns.h"
#include "worldgen/column_sample.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/structure_placement.h"
#include "worldgen/surface_choice.h"

struct OreVeinSet;
struct WorldGenerator;
struct WorldGenSettings;

// Plans made by the settlement, dungeon, road and colossal planners; the generator
// only holds them, shared and unchanging once made.
struct CityPlan;
struct DungeonPlan;
struct RoadPath;
struct ColossalDefinition;
struct ColossalState;
struct SharedPlans;

// Where the dungeon planner is asked to lay out a dungeon, as the site search measured it.
struct DungeonSiteRequest {
    std::uint64_t siteKey = 0;
    std::int32_t worldSeed = 0;
    std::int32_t x = 0;  // the entrance
    std::int32_t z = 0;
    std::int32_t surfaceY = 0;
    std::int32_t lowestSurfaceY = 0;  // lowest ground around the site
    std::int32_t bottomY = 0;         // the deepest a level may lie
    bool connectTreasureFirst = false;
    bool newLayout = false;
};

// The dungeon planner lives above the generator; whoever builds a generator hands it in
// as this function object. Empty: no dungeon is planned.
using DungeonPlanner =
    std::function<std::shared_ptr<const DungeonPlan>(const DungeonDefinition&, const DungeonSiteRequest&)>;

// The colossal structures' planners and carvers live above the generator; whoever builds a
// generator hands them in (through `GeneratorInputs`) as these plain functions. A null
// member: no colossal structure (only bare tools and tests build such a generator).
struct ColossalCode {
    // Carves every colossal plan reaching column (cx, cz) into the given slots within
    // [yMin, yMax); with surface heights (32 x 32, index z * 32 + x) the clean-up runs after.
    void (*carveColumn)(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yMin,
                        std::int32_t yMax, const std::int32_t* surfaceHeights) = nullptr;
    // Appends the plans whose box meets the square of `reach` around (x, z).
    void (*collectNear)(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t reach,
                        std::vector<std::shared_ptr<const DungeonPlan>>& out) = nullptr;
    // True when a structure that keeps settlements away covers part of [x0, x1] x [z0, z1].
    bool (*occupiesArea)(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, std::int32_t x1,
                         std::int32_t z1) = nullptr;
    // Fills `out` (emptied first) with what the World reads of the plans reaching the square.
    void (*collectFootprints)(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t margin,
                              std::vector<ColossalFootprintRef>& out) = nullptr;
    // The block a plan's stage puts at world (x, y, z) over `current`; `current` where it puts none.
    BlockId (*stageBlock)(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                          BlockId current) = nullptr;
    // The colossal definitions in registry order; null: none.
    const std::vector<ColossalDefinition>* definitions = nullptr;
};

// A colossal structure's site as the site cache keeps it; x = kNoColossalSite is none.
inline constexpr std::int32_t kNoColossalSite = -2147483647 - 1;
struct ColossalSiteSpot {
    std::int32_t x = kNoColossalSite;
    std::int32_t z = 0;
};

// The noise permutation: 0..255 shuffled, then repeated so index sums need no wrap.
using NoisePermutation = std::array<std::uint8_t, 512>;

// A plan cache keyed by a 64-bit cell key; it is emptied whole once it holds more
// than its limit, never trimmed entry by entry.
template <typename Value>
using PlanCache = std::unordered_map<std::uint64_t, Value, Fnv1aKeyHash>;

inline constexpr std::size_t kStructureCellCacheLimit = 4096;
inline constexpr std::size_t kDungeonPlanCacheLimit = 256;
inline constexpr std::size_t kCavernCacheLimit = 16384;
inline constexpr std::size_t kCityPlanCacheLimit = 4096;
inline constexpr std::size_t kRoadCellCacheLimit = 1024;
inline constexpr std::size_t kRoadPathCacheLimit = 16384;
inline constexpr std::size_t kColossalRegionCacheLimit = 2048;
inline constexpr std::size_t kColossalSiteCacheLimit = 4096;

inline constexpr std::int32_t kClassicHeightLimit = 192;
inline constexpr std::int32_t kHeightLimit = 320;

// The terrain generator of one seed. Every block of the world derives from it; one
// instance belongs to one thread (the World's, each chunk worker's, the distant-terrain
// builder's) and is never shared. What several generators share is read-only.
struct WorldGenerator {
    NoisePermutation permutation{};
    std::int32_t seed = 0;
    // Content overrides; null means the process-wide tables.
    const std::vector<StructureDefinition>* structureCatalogue = nullptr;
    const std::vector<DungeonDefinition>* dungeonDefinitions = nullptr;
    // The run's ore veins, loaded at start-up with the generation content; null: the built-in ones.
    const OreVeinSet* oreVeins = nullptr;
    // Lays out the dungeon of a site; must be pure (same answer on every thread).
    DungeonPlanner dungeonPlanner;
    // The colossal structures' code; see ColossalCode.
    ColossalCode colossal;
    // The stage of each colossal structure, as the World last published it; null: all at 0.
    std::shared_ptr<const ColossalStageList> colossalStages;
    // The World has a settlement callback installed: furniture placeholders are written.
    bool settlementHook = false;
    // Classic terrain of worlds made by an older generator version.
    bool lowHeight = true;
    // Cells an older world already showed or changed, sorted and free of duplicates.
    std::shared_ptr<const std::vector<std::uint64_t>> legacyCellKeys;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
    float cradleRadius = 0.0f;  // blocks

    PlanCache<std::shared_ptr<const std::vector<StructurePlacement>>> structureCellCache;
    PlanCache<std::optional<StructurePlacement>> villageWellCache;  // the cells' village wells (road nodes)
    PlanCache<std::shared_ptr<const DungeonPlan>> dungeonPlanCache;
    PlanCache<CavernCacheEntry> cavernCache;
    PlanCache<std::shared_ptr<const CityPlan>> cityPlanCache;
    PlanCache<std::shared_ptr<const std::vector<std::shared_ptr<const RoadPath>>>> roadCellCache;
    PlanCache<std::shared_ptr<const RoadPath>> roadPathCache;
    PlanCache<std::shared_ptr<const DungeonPlan>> colossalPlanCache;  // empty pointers too
    PlanCache<ColossalSiteSpot> colossalSiteCache;
    PlanCache<ColossalFootprintRef> colossalFootprintCache;  // by structure key
    std::shared_ptr<ColossalState> colossalState;
    // The settlement, dungeon and road plans the generators of one world share (shared_plans.h);
    // null: this generator makes every plan itself.
    std::shared_ptr<SharedPlans> sharedPlans;
    // The input fingerprints the road and dungeon-site caches were filled under.
    std::uint64_t roadCacheInputs = 0;
    std::uint64_t dungeonCacheInputs = 0;

    // The run's world-generation settings, loaded at start-up with the generation content;
    // null: the defaults (tools and tests give their own).
    const WorldGenSettings* settingsOverride = nullptr;

    explicit WorldGenerator(std::int32_t worldSeed);

    // Options.
    void SetSpawn(std::int32_t x, std::int32_t z, float radius);
    void SetLegacyCellKeys(std::shared_ptr<const std::vector<std::uint64_t>> keys);
    // True when the world already had region (rx, rz) of a colossal kind of this priority.
    bool IsLegacyColossalRegion(std::int32_t rx, std::int32_t rz, std::int32_t priority) const;
    std::int32_t HeightLimit() const { return lowHeight ? kClassicHeightLimit : kHeightLimit; }
    std::uint64_t AdjustStructureKey(std::uint64_t key) const;
    const WorldGenSettings& Settings() const;
    const OreVeinSet& OreVeins() const;

    // Column sampler.
    ColumnSample SampleColumnRaw(std::int32_t x, std::int32_t z, bool heightOnly) const;
    ColumnSample SampleColumn(std::int32_t x, std::int32_t z) const;
    // SampleColumn of the edge x edge block columns from (x0, z0), z outer, into `out`: each raw
    // sample is made once and the banks read their neighbours among them.
    void SampleColumnGrid(std::int32_t x0, std::int32_t z0, int edge, ColumnSample* out) const;

    // River and lake levels (caches are per thread).
    float RiverField(std::int32_t x, std::int32_t z) const;
    float RiverChannelLevel(std::int32_t x, std::int32_t z, float v) const;
    float RiverCellLevel(std::int32_t cellX, std::int32_t cellZ) const;
    float RiverDiscLevel(std::int32_t cellX, std::int32_t cellZ) const;
    float SettledRiverLevel(std::int32_t x, std::int32_t z, float fallback) const;

    // Surface of one block column; slope is the largest height step to its four neighbours.
    SurfaceChoice ChooseSurface(const ColumnSample& sample, std::int32_t x, std::int32_t z, std::int32_t y,
                                std::int32_t slope) const;

    // Caverns and underground zones.
    bool CavernAt(std::int32_t cellX, std::int32_t cellZ, Cavern& out);
    bool PlanCavern(std::int32_t cellX, std::int32_t cellZ, Cavern& out);
    UndergroundZone UndergroundZoneAt(std::int32_t x, std::int32_t y, std::int32_t z);

    // Fills the given sections of column (cx, cz); null slots are left alone.
    void GenerateColumn(std::int32_t cx, std::int32_t cz, const std::array<ChunkSection*, kColumnSlotCount>& sections);
};

// Empties `cache` when it holds more than `limit` entries, before an insertion.
template <typename Value>
void MakeRoomInPlanCache(PlanCache<Value>& cache, std::size_t limit)
{
    if (cache.size() > limit) {
        cache.clear();
    }
}
