/*
 * Searches one region for open sea that can hold a structure and reports the first spot that
 * passes. The region's hash picks where a walk over a 15 by 15 grid begins, and a second hash
 * shifts each spot off its grid point. A spot then meets the distance band, the terrain samples
 * and the settlement and claim tests, and is dropped at the first failure.
 */
#include "colossal/sea_site.h"

#include <array>
#include <cmath>

#include "colossal/colossal_siting.h"
#include "colossal/colossal_plan.h"
#include "content/world_gen_settings.h"
#include "core/random.h"
#include "core/vector_math.h"
#include "worldgen/column_sample.h"

namespace {

// The 15 by 15 grid: t % 15 steps along x and t / 15 along z, so this must stay the square of that
// 15.
constexpr std::uint32_t kSeaSpots = 225;

// Trenches, holes and lava lakes are no sea to stand a structure in.
bool IsPlainWater(const ColumnSample& sample)
{
    return sample.trench <= 0.0f && sample.voidness <= 0.5f && sample.lava <= 0.5f;
}

// Deep enough at the centre, and every ring sample below the shore line.
bool IsOpenSea(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t x, std::int32_t z)
{
    const ColumnSample centre = generator.SampleColumn(x, z);
    if (centre.height > 52 || !IsPlainWater(centre)) return false;
    constexpr double kTwoPiExact = 2.0 * kPiDouble;
    const std::array<std::int32_t, 2> counts = {8, 16};
    // The inner ring is fixed at 110 blocks; the outer one lies 8 blocks inside the footprint and
    // so follows the definition.
    const std::array<double, 2> radii = {110.0, static_cast<double>(definition.footprintRadius - 8)};
    for (std::size_t ring = 0; ring < counts.size(); ++ring) {
        for (std::int32_t i = 0; i < counts[ring]; ++i) {
            const double angle = kTwoPiExact * i / counts[ring];
            const ColumnSample sample =
                generator.SampleColumn(x + static_cast<std::int32_t>(std::trunc(std::cos(angle) * radii[ring])),
                                       z + static_cast<std::int32_t>(std::trunc(std::sin(angle) * radii[ring])));
            if (sample.height >= 61 || !IsPlainWater(sample)) return false;
        }
    }
    return true;
}

}  // namespace

bool FindSeaSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                 std::int32_t rx, std::int32_t rz, std::uint32_t rollState, std::int32_t& outX, std::int32_t& outZ)
{
    const auto p = static_cast<std::uint32_t>(definition.priority);
    const std::uint32_t start = HashCoordinates(rx, static_cast<std::int32_t>(31u * p + 29u), rz, rollState);
    for (std::uint32_t k = 0; k < kSeaSpots; ++k) {
        // 97 shares no factor with 225, so the steps spread over the whole grid: a start of 200
        // goes on to 72, then 169.
        const std::uint32_t t = (start + 97u * k) % kSeaSpots;
        const std::uint32_t c = HashCoordinates(rx + static_cast<std::int32_t>(t), static_cast<std::int32_t>(p + 41u),
                                                rz, rollState);
        // For t = 17 the steps are 2 and 1, so x lies 1472 to 1600 and z 960 to 1088 blocks into
        // the region.
        const std::int32_t x = rx * kColossalRegionBlocks + 448 + static_cast<std::int32_t>(t % 15u) * 512 +
                               static_cast<std::int32_t>(c % 129u);
        const std::int32_t z = rz * kColossalRegionBlocks + 448 + static_cast<std::int32_t>(t / 15u) * 512 +
                               static_cast<std::int32_t>((c >> 8) % 129u);
        const double dx = static_cast<double>(x) - generator.spawnX;
        const double dz = static_cast<double>(z) - generator.spawnZ;
        const double km = std::sqrt(dx * dx + dz * dz) * 0.001 / generator.Settings().zoneDistance;
        // The band includes kmMin and excludes kmMax, so bands that touch never share a distance.
        if (km < definition.kmMin || km >= definition.kmMax) continue;
        // The ground samples first: the claim tests lay out dungeons, villages and cities.
        if (!IsOpenSea(generator, definition, x, z)) continue;
        if (!IsColossalSiteClear(generator, x, z, definition.footprintRadius)) continue;
        if (!IsColossalSiteUnclaimed(generator, definitionIndex, rx, rz, x, z, definition.footprintRadius)) continue;
        outX = x;
        outZ = z;
        return true;
    }
    // outX and outZ are left as they were when no spot passes.
    return false;
}
