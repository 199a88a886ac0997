// Planning of the large caverns, at most one per 112-block cell, with the shafts that
// open some of them to the surface.

#include "worldgen/caverns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/structure_cells.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::uint32_t kPresenceSalt = 0x48F46ACBu;
constexpr std::uint32_t kShapeSalt = 0x210AA30Cu;
constexpr std::uint32_t kHeightSalt = 0xD137138Eu;
constexpr std::uint32_t kShaftSalt = 0xF920DB4Du;
constexpr std::uint32_t kCavernPercent = 62;
constexpr std::uint32_t kShaftPercent = 40;
constexpr std::uint32_t kVoidVariantPercent = 35;
// Centres lie 26 to 85 blocks into their cell. With a horizontal radius of up to 28, a cavern can
// still pass the cell edge by a block or two, so a column near an edge may belong to the
// neighbour's cavern.
constexpr std::int32_t kCentreMarginBlocks = 26;
constexpr std::uint32_t kCentreSpanBlocks = 60;
constexpr float kFloorShare = 0.55f;  // of the vertical radius, from the centre down to the floor
constexpr std::int32_t kVoidFloorLevel = 3;
constexpr std::int32_t kHighestCentre = 92;
constexpr std::int32_t kRoofUnderSurfaceBlocks = 14;
constexpr std::int32_t kShaftLandHeight = 66;
constexpr std::int32_t kShaftCityMarginBlocks = 10;

// The first hash of a cavern cell; the seed enters the caverns only here.
std::uint32_t CavernCellHash(std::int32_t seed, std::int32_t cellX, std::int32_t cellZ)
{
    return CaveWorldSalt(seed) * 0x9E3779B9u ^ static_cast<std::uint32_t>(cellZ) * 0xCB1AB31Fu ^
           static_cast<std::uint32_t>(cellX) * 0x8DA6B343u;
}

// The order of the tests decides: a floor below 15 is magma in any climate, and climate goes
// before plain depth. A floor at 30 is magma in a hot column, icy in a cold one, lush in a wet one
// and deep otherwise.
std::int32_t CavernKind(const ColumnSample& centre, std::int32_t floorLevel)
{
    constexpr float kBiomeShare = 0.55f;
    if (floorLevel < 15 || (IsHotZoneColumn(centre, kBiomeShare) && floorLevel < 40)) return zone::kMagma;
    if (IsColdZoneColumn(centre, kBiomeShare) && floorLevel <= 60) return zone::kIcy;
    if (IsWetZoneColumn(centre, kBiomeShare) && floorLevel <= 40) return zone::kLush;
    if (floorLevel < 44) return zone::kDeep;
    if (floorLevel < 60) return zone::kMiddle;
    return zone::kUpper;
}

bool IsShaftLand(const ColumnSample& sample)
{
    return sample.height >= kShaftLandHeight && sample.water <= 0.02f && sample.voidness <= 0.5f &&
           sample.lava <= 0.5f;
}

// The opening and its four neighbours a few blocks out must all be dry land outside a city.
bool ShaftFits(WorldGenerator& generator, const Cavern& cavern)
{
    // The cast drops the half block, so a radius of 2.5 samples 6 blocks out and a radius of 4
    // samples 8 blocks out.
    const std::int32_t k = static_cast<std::int32_t>(cavern.shaftRadius) + 4;
    const std::array<std::array<std::int32_t, 2>, 5> offsets = {{{0, 0}, {k, 0}, {-k, 0}, {0, k}, {0, -k}}};
    for (const auto& offset : offsets) {
        const ColumnSample ground =
            generator.SampleColumn(WrapAdd(cavern.shaftX, offset[0]), WrapAdd(cavern.shaftZ, offset[1]));
        if (!IsShaftLand(ground)) {
            return false;
        }
    }
    return !IsInCity(generator, cavern.shaftX, cavern.shaftZ, kShaftCityMarginBlocks);
}

}  // namespace

// Writes an empty cavern to `out` first and the finished one only at the end, so a false return
// never leaves a half-planned cavern behind. The cell's choices come from salted hashes, but the
// ground height, the spawn and the settings also shape the result.
bool WorldGenerator::PlanCavern(std::int32_t cellX, std::int32_t cellZ, Cavern& out)
{
    out = Cavern{};
    const std::uint32_t c = CavernCellHash(seed, cellX, cellZ);
    const std::uint32_t d = MixHash(c ^ kPresenceSalt);
    if (d % 100 >= kCavernPercent) {
        return false;
    }
    Cavern cavern;
    cavern.centreX = WrapAdd(CellOrigin(cellX, kCavernCellBlocks),
                             kCentreMarginBlocks + static_cast<std::int32_t>((d >> 7) % kCentreSpanBlocks));
    cavern.centreZ = WrapAdd(CellOrigin(cellZ, kCavernCellBlocks),
                             kCentreMarginBlocks + static_cast<std::int32_t>((d >> 15) % kCentreSpanBlocks));
    const ColumnSample centre = SampleColumn(cavern.centreX, cavern.centreZ);
    if (centre.voidness > 0.5f) {
        return false;
    }

    const std::uint32_t e = MixHash(c ^ kShapeSalt);
    // Horizontal radii run from 16 to 28 blocks, the vertical one from 11 to 20.
    cavern.radiusX = static_cast<float>(16 + e % 13);
    cavern.radiusZ = static_cast<float>(16 + (e >> 4) % 13);
    cavern.radiusY = static_cast<float>(11 + (e >> 8) % 10);

    const double toX = static_cast<double>(cavern.centreX) - spawnX;
    const double toZ = static_cast<double>(cavern.centreZ) - spawnZ;
    // Blocks become km before the scaling: 6000 blocks from the spawn with a zone distance of 2
    // count as 3, which is not yet far.
    const double scaledKm = std::sqrt(toX * toX + toZ * toZ) * 0.001 / Settings().zoneDistance;
    if (scaledKm > kFarZoneKm && (e >> 12) % 100 < kVoidVariantPercent) {
        cavern.radiusY += 4.0f;
        // The centre is derived from the fixed floor. A vertical radius of 15 gives 3 + 8 = 11,
        // and the floor stays at 3.
        cavern.centreY = 3 + static_cast<std::int32_t>(kFloorShare * cavern.radiusY);
        cavern.floorLevel = kVoidFloorLevel;
        cavern.kind = zone::kVoid;
    } else {
        const std::int32_t radiusY = static_cast<std::int32_t>(cavern.radiusY);
        // The lowest centre keeps the floor at 7 or above; the highest keeps the roof at or below
        // 92 and 14 blocks under the surface at the centre.
        const std::int32_t low = 7 + static_cast<std::int32_t>(kFloorShare * cavern.radiusY);
        const std::int32_t high = std::min(kHighestCentre - radiusY, centre.height - radiusY - kRoofUnderSurfaceBlocks);
        // No room leaves the cell without a cavern, and also keeps the count below from reaching
        // zero. With radiusY 20 under a surface at 50, low is 18 and high is 16.
        if (high < low) {
            return false;
        }
        // The larger of two picks biases the centre upward.
        const std::uint32_t n = static_cast<std::uint32_t>(high - low + 1);
        cavern.centreY = low + static_cast<std::int32_t>(std::max((e >> 16) % n, MixHash(c ^ kHeightSalt) % n));
        cavern.floorLevel = cavern.centreY - static_cast<std::int32_t>(kFloorShare * cavern.radiusY);
        cavern.kind = CavernKind(centre, cavern.floorLevel);
    }
    // The multiplication binds before the xor. The floor wave and the pillar count read this
    // value, so changing it reshapes both.
    cavern.hash = d ^ e * 0x9E3779B9u;
    cavern.hasShaft = false;

    if ((d >> 25) % 100 < kShaftPercent) {
        const std::uint32_t l = MixHash(c ^ kShaftSalt);
        const std::int32_t stepsX = static_cast<std::int32_t>(l % 61) - 30;
        const std::int32_t stepsZ = static_cast<std::int32_t>((l >> 6) % 61) - 30;
        // The shaft moves at most 30 percent of the radius from the centre, so it opens over the
        // cavern. With 30 steps and radiusX 28 the shift is -8.4, cut to -8 and negated below,
        // which puts the shaft 8 blocks beyond the centre.
        const float shiftX = -0.01f * static_cast<float>(stepsX) * cavern.radiusX;
        const float shiftZ = -0.01f * static_cast<float>(stepsZ) * cavern.radiusZ;
        cavern.shaftX = WrapAdd(cavern.centreX, -static_cast<std::int32_t>(shiftX));
        cavern.shaftZ = WrapAdd(cavern.centreZ, -static_cast<std::int32_t>(shiftZ));
        cavern.shaftRadius = 2.5f + 0.5f * static_cast<float>((l >> 12) & 3u);
        // A shaft that does not fit costs the cavern only its opening. Its position and radius
        // stay filled in, so readers must test hasShaft before using them.
        cavern.hasShaft = ShaftFits(*this, cavern);
    }
    out = cavern;
    return true;
}

bool WorldGenerator::CavernAt(std::int32_t cellX, std::int32_t cellZ, Cavern& out)
{
    // Tested before the cache, so nothing is planned or stored while caves are off.
    if (!Settings().caves) {
        out = Cavern{};
        return false;
    }
    const std::uint64_t key = CellKey(cellX, cellZ);
    if (auto found = cavernCache.find(key); found != cavernCache.end()) {
        out = found->second.cavern;
        return found->second.present;
    }
    MakeRoomInPlanCache(cavernCache, kCavernCacheLimit);
    CavernCacheEntry entry;
    // Cells without a cavern are cached too, with `present` false, which spares them a new plan
    // while the entry stays.
    entry.present = PlanCavern(cellX, cellZ, entry.cavern);
    cavernCache.emplace(key, entry);
    out = entry.cavern;
    return entry.present;
}
