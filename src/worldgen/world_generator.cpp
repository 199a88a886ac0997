/*
 * Seeds a generator and keeps its own plan caches in step with its options. The constructor
 * derives the noise permutation from the world seed. A new spawn area empties all the plan caches
 * and a new list of legacy cells all but two, so plans held there under the old options are not
 * reused. The other methods only read: they look up legacy regions, adjust old keys, and fall back
 * to built-in settings and ore veins when no override is set.
 */
#include "worldgen/world_generator.h"

#include <algorithm>
#include <utility>

#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "core/list_keys.h"
#include "worldgen/noise.h"

namespace {

// A generator handed no settings makes the world of the defaults.
const WorldGenSettings kBuiltInSettings;

constexpr float kCacheLoadFactor = 1.0f;

// A classic-terrain placement key whose top five bits are 00001 reads as a city building key.
constexpr std::uint64_t kTopFiveBitsMask = 0xF800000000000000ull;
constexpr std::uint64_t kOldBuildingKeyBits = 0x0800000000000000ull;
constexpr std::uint64_t kTopFourBits = 0xF000000000000000ull;

// Leaves out the cavern and city caches, which SetSpawn empties itself because they depend on the
// spawn but not on the legacy cells.
void ClearStructureCaches(WorldGenerator& generator)
{
    generator.structureCellCache.clear();
    generator.villageWellCache.clear();
    generator.dungeonPlanCache.clear();
    generator.roadCellCache.clear();
    generator.roadPathCache.clear();
    generator.colossalPlanCache.clear();
    generator.colossalSiteCache.clear();
    generator.colossalFootprintCache.clear();
}

}  // namespace

WorldGenerator::WorldGenerator(std::int32_t worldSeed) : seed(worldSeed)
{
    SeedSimplexPermutation(permutation, worldSeed);
    structureCellCache.max_load_factor(kCacheLoadFactor);
    villageWellCache.max_load_factor(kCacheLoadFactor);
    dungeonPlanCache.max_load_factor(kCacheLoadFactor);
    cavernCache.max_load_factor(kCacheLoadFactor);
    cityPlanCache.max_load_factor(kCacheLoadFactor);
    roadCellCache.max_load_factor(kCacheLoadFactor);
    roadPathCache.max_load_factor(kCacheLoadFactor);
    colossalPlanCache.max_load_factor(kCacheLoadFactor);
    colossalFootprintCache.max_load_factor(kCacheLoadFactor);
    colossalSiteCache.max_load_factor(kCacheLoadFactor);
}

void WorldGenerator::SetSpawn(std::int32_t x, std::int32_t z, float radius)
{
    spawnX = x;
    spawnZ = z;
    cradleRadius = radius;
    ClearStructureCaches(*this);
    cavernCache.clear();
    cityPlanCache.clear();
}

void WorldGenerator::SetLegacyCellKeys(std::shared_ptr<const std::vector<std::uint64_t>> keys)
{
    legacyCellKeys = std::move(keys);
    // City and cavern plans do not depend on the legacy cells.
    ClearStructureCaches(*this);
}

bool WorldGenerator::IsLegacyColossalRegion(std::int32_t rx, std::int32_t rz, std::int32_t priority) const
{
    // The binary search relies on the list being sorted; with no list, no region counts as legacy.
    return legacyCellKeys != nullptr && std::binary_search(legacyCellKeys->begin(), legacyCellKeys->end(),
                                                           ColossalRegionLegacyKey(rx, rz, priority));
}

std::uint64_t WorldGenerator::AdjustStructureKey(std::uint64_t key) const
{
    // Only classic terrain is adjusted, and the low 59 bits stay as they are: 0x0800000000000001
    // becomes 0xF800000000000001, which no longer matches the building pattern.
    if (lowHeight && (key & kTopFiveBitsMask) == kOldBuildingKeyBits) {
        return key | kTopFourBits;
    }
    return key;
}

const WorldGenSettings& WorldGenerator::Settings() const
{
    return settingsOverride != nullptr ? *settingsOverride : kBuiltInSettings;
}

const OreVeinSet& WorldGenerator::OreVeins() const { return oreVeins != nullptr ? *oreVeins : BuiltInOreVeins(); }
