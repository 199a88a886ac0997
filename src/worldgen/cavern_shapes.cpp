// The shapes every pass that touches a cavern agrees on: its floor, its pillars and
// the mouths of its shafts.

#include <cmath>

#include "worldgen/caverns.h"
#include "worldgen/cell_hash.h"
#include "worldgen/noise.h"

namespace {

// Mixed into the pillar hash so that its picks differ from other hashes of the same centre.
constexpr std::uint32_t kPillarSalt = 0x6999BFAFu;
constexpr float kFloorWaveBlocks = 3.0f;
constexpr float kShaftMouthMargin = 1.5f;

}  // namespace

std::int32_t CavernFloorAt(const WorldGenerator& generator, const Cavern& cavern, std::int32_t x, std::int32_t z)
{
    // The cavern's hash shifts the noise by 0 to 96 units, so neighbouring caverns seldom share a
    // floor pattern. The factor 0.07 makes one noise unit about 14 blocks long.
    const float wave = SimplexNoise2D(generator, static_cast<float>(cavern.hash % 97u) + static_cast<float>(x) * 0.07f,
                                      static_cast<float>(z) * 0.07f - 41.0f);
    return cavern.floorLevel + static_cast<std::int32_t>(std::round(kFloorWaveBlocks * wave));
}

bool IsInCavernPillar(const Cavern& cavern, std::int32_t x, std::int32_t z)
{
    if (cavern.kind == zone::kVoid) {
        return false;
    }
    const std::uint32_t pillars = ((cavern.hash >> 20) & 3u) + 1u;
    for (std::uint32_t i = 0; i < pillars; ++i) {
        // Each pillar is drawn afresh from the cavern's centre and its index, so separate columns
        // agree on it without storing anything.
        const std::uint32_t h = MixHash(static_cast<std::uint32_t>(cavern.centreX) * 0x8DA6B343u ^ i * 0xD8163841u ^
                                        static_cast<std::uint32_t>(cavern.centreZ) * 0xCB1AB31Fu ^ kPillarSalt);
        const double angle = static_cast<double>(h % 628u) * 0.01;
        // A reach of 0.2 to 0.59 of the radii keeps pillars off both the centre and the wall. At
        // angle 0, reach 0.5 and radiusX 20, the pillar stands 10 blocks along x.
        const double reach = static_cast<double>((h >> 10) % 40u) * 0.01 + 0.2;
        const double radius = static_cast<double>((h >> 16) & 3u) * 0.5 + 1.6;
        const double px = static_cast<double>(cavern.centreX) + std::cos(angle) * reach * cavern.radiusX;
        const double pz = static_cast<double>(cavern.centreZ) + std::sin(angle) * reach * cavern.radiusZ;
        const double dx = static_cast<double>(x) - px;
        const double dz = static_cast<double>(z) - pz;
        if (dx * dx + dz * dz < radius * radius) {
            return true;
        }
    }
    return false;
}

bool IsNearCavernShaft(const CavernCacheEntry* grid, int gridCells, std::int32_t x, std::int32_t z, float margin)
{
    for (int i = 0; i < gridCells; ++i) {
        const CavernCacheEntry& entry = grid[i];
        if (!entry.present || !entry.cavern.hasShaft) {
            continue;
        }
        // Radius 2.5 with margin 2 gives a reach of 6 blocks; a point exactly at the reach counts
        // as outside.
        const double reach = entry.cavern.shaftRadius + kShaftMouthMargin + margin;
        const double dx = static_cast<double>(x) - entry.cavern.shaftX;
        const double dz = static_cast<double>(z) - entry.cavern.shaftZ;
        if (reach * reach > dz * dz + dx * dx) {
            return true;
        }
    }
    return false;
}
