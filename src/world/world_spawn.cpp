/*
 * Finds places to put a player by walking square rings outward from a requested column, so a fit
 * in a nearer ring wins over one farther out. FindSpawnPoint judges only the generator's terrain
 * samples and does not read the block store, while FindSafeSurfaceClearOf tests the world's blocks
 * and keeps off the given bodies. Both search through VisitSquareRing and return a fixed-height
 * position over the requested column when nothing fits.
 */
#include <algorithm>

#include "world/player_box.h"
#include "world/safe_surface_clear.h"
#include "world/world.h"

namespace {

inline constexpr std::int32_t kSpawnGridBlocks = 24;
inline constexpr std::int32_t kDefaultSpawnRadiusBlocks = 6000;
inline constexpr std::int32_t kMinSpawnRadiusBlocks = 24;
inline constexpr float kSpawnRadiusShareOfEdge = 0.6f;
inline constexpr std::int32_t kMinSpawnSurface = 67;
inline constexpr float kMaxCoastMeasureA = 0.5f;
inline constexpr float kMaxCoastMeasureB = 0.05f;
inline constexpr float kSpawnFallbackY = 192.0f;

inline constexpr std::int32_t kSafeGridBlocks = 4;
inline constexpr std::int32_t kSafeRadiusBlocks = 72;
inline constexpr float kSafeFallbackY = 66.0f;

inline constexpr std::uint8_t kBiomeOcean = 0;
inline constexpr std::uint8_t kBiomePlains = 2;
inline constexpr std::uint8_t kBiomeForest = 3;
inline constexpr std::uint8_t kBiomeRiver = 7;

bool AcceptsSpawn(const TerrainSample& sample, bool loosePass)
{
    const bool greenBiome = sample.biome == kBiomePlains || sample.biome == kBiomeForest;
    // The loose pass adds the other biomes except ocean and river, with measureA at most 0.5. The
    // height and measureB limits below hold in both passes.
    const bool looseBiome = loosePass && sample.biome != kBiomeOcean && sample.biome != kBiomeRiver &&
                            sample.measureA <= kMaxCoastMeasureA;
    return (greenBiome || looseBiome) && sample.surfaceHeight >= kMinSpawnSurface &&
           sample.measureB < kMaxCoastMeasureB;
}

// Visits the border of the square at Chebyshev distance d on a grid, row by row,
// until visit returns true; gives whether it did.
template <class Visit>
bool VisitSquareRing(std::int32_t d, std::int32_t grid, const Visit& visit)
{
    // The distance d must be a multiple of grid, or the rows never land on d and the far edge is
    // missed.
    for (std::int32_t j = -d; j <= d; j += grid) {
        const bool edgeRow = j == -d || j == d;
        // Inner rows step by 2 * d and so touch only their two ends. With d = 48 and grid = 24,
        // rows -48 and 48 visit five points each and the three rows between visit two each, 16 in
        // all.
        for (std::int32_t i = -d; i <= d; i += edgeRow ? grid : 2 * d) {
            if (visit(i, j)) return true;
            if (d == 0) break;
        }
    }
    return false;
}

}  // namespace

Vector3 World::FindSpawnPoint(std::int32_t x, std::int32_t z) const
{
    const Vector3 fallback(static_cast<float>(x) + 0.5f, kSpawnFallbackY, static_cast<float>(z) + 0.5f);
    if (!generator) return fallback;

    const SpawnSearchShape shape = generator->SpawnShape();
    std::int32_t radius = kDefaultSpawnRadiusBlocks;
    int passes = 1;
    if (!shape.isDefault) {
        const float km = shape.shape == kSpawnShapeIsland ? std::min(shape.islandKm, shape.edgeKm) : shape.edgeKm;
        // An edge of 5 km gives 5 * 1000 * 0.6 = 3000 blocks; one of 20 km gives 12000, which the
        // clamp cuts to 6000.
        const float blocksWide = km * 1000.0f * kSpawnRadiusShareOfEdge;
        radius = static_cast<std::int32_t>(std::clamp(blocksWide, static_cast<float>(kMinSpawnRadiusBlocks),
                                                      static_cast<float>(kDefaultSpawnRadiusBlocks)));
        // The loose pass starts only after the strict one has covered the whole radius, so a
        // distant plains or forest column beats a nearby one of another biome.
        passes = 2;
    }

    for (int pass = 0; pass < passes; ++pass) {
        Vector3 found;
        for (std::int32_t d = 0; d <= radius; d += kSpawnGridBlocks) {
            const bool hit = VisitSquareRing(d, kSpawnGridBlocks, [&](std::int32_t i, std::int32_t j) {
                const TerrainSample sample = generator->SampleTerrain(x + i, z + j);
                if (!AcceptsSpawn(sample, pass == 1)) return false;
                found = Vector3(static_cast<float>(x + i) + 0.5f, static_cast<float>(sample.surfaceHeight + 1),
                                static_cast<float>(z + j) + 0.5f);
                return true;
            });
            if (hit) return found;
        }
    }
    return fallback;
}

// With no bodies given, the overlap test is false for every spot, so only the blocks decide.
Vector3 World::FindSafeSurfaceNear(std::int32_t x, std::int32_t z) const { return FindSafeSurfaceClearOf(*this, x, z, {}); }

Vector3 FindSafeSurfaceClearOf(const World& world, std::int32_t x, std::int32_t z, std::span<const Vector3> bodyFeet)
{
    const auto taken = [bodyFeet](const Vector3& spot) {
        return std::any_of(bodyFeet.begin(), bodyFeet.end(),
                           [&spot](const Vector3& feet) { return PlayerBoxesOverlap(spot, feet); });
    };
    for (std::int32_t d = 0; d <= kSafeRadiusBlocks; d += kSafeGridBlocks) {
        Vector3 found;
        const bool hit = VisitSquareRing(d, kSafeGridBlocks, [&](std::int32_t i, std::int32_t j) {
            const std::int32_t px = x + i;
            const std::int32_t pz = z + j;
            const std::int32_t h = world.GetSurfaceY(px, pz);
            if (h <= kSurfaceFallbackY) return false;
            // The cell under the feet must hold a body up, and the two cells from h upward must
            // let it through.
            if (IsPassableBlock(world.GetBlock(px, h - 1, pz))) return false;
            if (!IsPassableBlock(world.GetBlock(px, h, pz)) || !IsPassableBlock(world.GetBlock(px, h + 1, pz))) return false;
            const Vector3 spot(static_cast<float>(px) + 0.5f, static_cast<float>(h), static_cast<float>(pz) + 0.5f);
            if (taken(spot)) return false;
            found = spot;
            return true;
        });
        if (hit) return found;
    }
    return Vector3(static_cast<float>(x) + 0.5f, kSafeFallbackY, static_cast<float>(z) + 0.5f);
}
