/*
 * Turns a place in the world into a whole-number zone level. Distance from the spawn point,
 * divided by the generator's zone distance, gives a base level, which a factor built from biome,
 * height and smooth regional noise then scales. The column query ends there, the position query
 * adds night and depth, and the plan query picks one position and passes it on. These level
 * queries read one settings table reached through the zones and finish in the same clamp; the band
 * query uses the same distance but returns the band itself.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/random.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

constexpr float kMinRegionalCellKm = 0.1f;
constexpr std::int32_t kGlacierHeight = 152;
constexpr std::uint32_t kRegionalSeedMix = 0xDA46E7u;
constexpr float kShallowDepthStartY = 64.0f;
constexpr float kShallowDepthMaxBlocks = 64.0f;
constexpr float kDeepestY = static_cast<float>(kMinBlockY);
constexpr std::int32_t kDeepFloorStartY = -4;
constexpr std::int32_t kDeepFloorStepBlocks = 100;
// Distance added to the deep floor's band lookup by depth step, in km.
constexpr std::array<float, 4> kDeepFloorKm = {4.0f, 10.0f, 20.0f, 40.0f};
constexpr float kMinZoneLevel = 1.0f;
constexpr float kMaxZoneLevel = 500.0f;
constexpr int kPlanAnchorRoomKind = 2;


// Maps the low 16 bits of the corner's hash onto -1 to 1: 0 gives -1 and 65535 gives 1. The value
// depends on corner and seed alone, so regional cells that share a corner meet without a step.
float RegionalCorner(std::int32_t i, std::int32_t j, std::int32_t seed)
{
    const std::uint32_t h = HashCoordinates(i, j, 0, static_cast<std::uint32_t>(seed) ^ kRegionalSeedMix);
    return static_cast<float>(h & 0xFFFFu) / 65535.0f * 2.0f - 1.0f;
}

std::int32_t ClampAndRound(float level)
{
    // The negated test also catches NaN, which fails every ordered comparison and would make the
    // integer cast below undefined.
    if (!(level >= kMinZoneLevel)) return static_cast<std::int32_t>(kMinZoneLevel);
    if (level > kMaxZoneLevel) return static_cast<std::int32_t>(kMaxZoneLevel);
    return static_cast<std::int32_t>(level + 0.5f);
}

}  // namespace

const DangerBandTable& DangerBandsOf(const WorldZones& zones)
{
    // Without the danger settings of the content layer there are no bands.
    static const DangerBandTable kNoBands;
    return zones.dangerCache != nullptr ? *zones.dangerCache : kNoBands;
}

float World::ZoneFactor(std::int32_t x, std::int32_t z, const TerrainSample& sample) const
{
    const DangerBandTable& table = DangerBandsOf(zones);
    float c = sample.biome < kDangerBiomeCount ? table.biomeBonus[sample.biome] : 0.0f;
    // High ground and biome do not add up; the larger bonus wins.
    if (sample.surfaceHeight >= kGlacierHeight) c = std::max(c, table.glacier);

    const float cell = std::max(table.regionalCellKm, kMinRegionalCellKm) * kBlocksPerKm;
    const float u = static_cast<float>(x) / cell;
    const float v = static_cast<float>(z) / cell;
    // Floor, not truncation: u = -0.25 belongs to cell -1 with fraction 0.75, so the noise runs on
    // evenly across zero.
    const float fu0 = std::floor(u);
    const float fv0 = std::floor(v);
    const auto iu = static_cast<std::int32_t>(fu0);
    const auto iv = static_cast<std::int32_t>(fv0);
    const float su = Smooth(u - fu0);
    const float sv = Smooth(v - fv0);
    const float n = Lerp(Lerp(RegionalCorner(iu, iv, seed), RegionalCorner(iu + 1, iv, seed), su),
                         Lerp(RegionalCorner(iu, iv + 1, seed), RegionalCorner(iu + 1, iv + 1, seed), su), sv);
    return c + table.regional * n;
}

const DangerBandTable& World::DangerBands() const { return DangerBandsOf(zones); }

std::int32_t World::ZoneLevelAt(std::int32_t x, std::int32_t z) const
{
    const float zoneDistance = generator ? generator->ZoneDistance() : 1.0f;
    const float d = std::hypot(static_cast<float>(x) - spawnPoint.x, static_cast<float>(z) - spawnPoint.z);
    const float base = DangerLevelAtDistance(DangerBandsOf(zones), d / zoneDistance);
    const TerrainSample sample = generator ? generator->SampleTerrain(x, z) : TerrainSample{};
    return ClampAndRound(base * (ZoneFactor(x, z, sample) + 1.0f));
}

std::int32_t World::ZoneLevelAtPosition(const Vector3& p, bool atNight) const
{
    const DangerBandTable& table = DangerBandsOf(zones);
    const float zoneDistance = generator ? generator->ZoneDistance() : 1.0f;
    const auto ix = static_cast<std::int32_t>(std::floor(p.x));
    const auto iz = static_cast<std::int32_t>(std::floor(p.z));
    const float d = std::hypot(p.x - spawnPoint.x, p.z - spawnPoint.z) / zoneDistance;

    const TerrainSample sample = generator ? generator->SampleTerrain(ix, iz) : TerrainSample{};
    float f = ZoneFactor(ix, iz, sample);
    if (atNight) f += table.night;
    // At y = 34 the depth is 30 blocks, which adds three times depthPer10; the cap of 64 blocks is
    // reached at y = 0.
    if (p.y < kShallowDepthStartY) f += std::min(kShallowDepthStartY - p.y, kShallowDepthMaxBlocks) * table.depthPer10 / 10.0f;

    float level = DangerLevelAtDistance(table, d) * (f + 1.0f);
    if (p.y < 0.0f) level += std::min(p.y / kDeepestY, 1.0f) * table.depthLevels;
    const auto v = static_cast<std::int32_t>(std::floor(p.y));
    if (v < kDeepFloorStartY) {
        const std::int32_t k = std::clamp(v / -kDeepFloorStepBlocks, 0, 3);
        // For v = -250, k is 2 and the level is at least that of a distance 20 km greater. Neither
        // the factor nor the night scales this floor, and it can raise the level but not lower it.
        level = std::max(level, DangerLevelAtDistance(table, d + kDeepFloorKm[static_cast<std::size_t>(k)] * kBlocksPerKm));
    }
    return ClampAndRound(level);
}

std::int32_t World::ZoneLevelOfPlan(const Vector3i& origin, bool hasColossalDetails,
                                    const std::vector<PlanRoomBox>& rooms) const
{
    if (hasColossalDetails) {
        for (const PlanRoomBox& room : rooms) {
            if (room.kind != kPlanAnchorRoomKind) continue;
            const Vector3 centre(static_cast<float>((room.x0 + room.x1) / 2), static_cast<float>(room.y0),
                                 static_cast<float>((room.z0 + room.z1) / 2));
            // The first room of the anchor kind decides, at its lowest y; without one the plan
            // falls through to its origin.
            return ZoneLevelAtPosition(centre, false);
        }
    }
    return ZoneLevelAtPosition(Vector3(static_cast<float>(origin.x) + 0.5f, static_cast<float>(origin.y) + 1.0f,
                                       static_cast<float>(origin.z) + 0.5f),
                               false);
}

const DangerBand* World::DangerBandAt(std::int32_t x, std::int32_t z) const
{
    const float zoneDistance = generator ? generator->ZoneDistance() : 1.0f;
    const float d = std::hypot(static_cast<float>(x) - spawnPoint.x, static_cast<float>(z) - spawnPoint.z);
    // The band lookup takes km, while DangerLevelAtDistance above is given blocks.
    return DangerBandAtKm(DangerBandsOf(zones), d / zoneDistance / kBlocksPerKm);
}
