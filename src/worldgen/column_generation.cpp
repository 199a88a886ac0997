#include "worldgen/world_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "content/world_gen_settings.h"
#include "worldgen/cave_passes.h"
#include "worldgen/caverns.h"
#include "worldgen/deep_layers.h"
#include "worldgen/cell_hash.h"
#include "worldgen/column_scratch.h"
#include "worldgen/feature_builders.h"
#include "worldgen/generation_access.h"
#include "worldgen/noise.h"
#include "worldgen/structure_passes.h"
#include "worldgen/surface_passes.h"

namespace {

constexpr int kColumnEdge = 32;
constexpr std::int32_t kBedrockTopY = 2;
constexpr std::int32_t kDarkStoneBelowY = 24;
constexpr std::int32_t kHighestZoneRock = 97;
constexpr float kCavernReach = 1.6f;

// Reads the underground zone of one block column in rising y: the zone is looked up
// again only at its boundaries and the ice and moss patterns once per 4-block cell.
struct ZoneReader {
    const WorldGenerator* generator = nullptr;
    const ZoneRecord* record = nullptr;
    std::array<std::int32_t, kMaxZoneBoundaries> boundaries{};
    int boundaryCount = 0;
    int boundaryIndex = 0;
    std::int32_t nextBoundary = -1;
    std::int32_t heightLimit = 0;
    UndergroundZone zone = zone::kUpper;
    bool inCavern = false;
    float worldX = 0.0f;
    float worldZ = 0.0f;
    std::int32_t noiseCell = -100;
    float noiseLow = 0.0f;
    float noiseHigh = 0.0f;

    float PatternNoise(std::int32_t cell) const
    {
        return SimplexNoise3D(*generator, worldX * 0.09f, static_cast<float>(4 * cell) * 0.12f + 37.0f, worldZ * 0.09f);
    }

    // The ice and moss pattern value at y, interpolated within its 4-block cell.
    float Pattern(std::int32_t y)
    {
        const std::int32_t cell = y >> 2;
        if (cell != noiseCell) {
            noiseLow = cell == noiseCell + 1 ? noiseHigh : PatternNoise(cell);
            noiseHigh = PatternNoise(cell + 1);
            noiseCell = cell;
        }
        return noiseLow + (noiseHigh - noiseLow) * static_cast<float>(y & 3) * 0.25f;
    }

    // After StoneAt(y): the last y up to which the zone (and so StoneAt, but in the patterned
    // zones) stays as it is at y.
    std::int32_t ZoneRunEnd() const { return nextBoundary - 1; }
    bool Patterned() const { return zone == zone::kIcy || zone == zone::kLush; }

    // The zone's rock at y, or air where the plain stone rule applies.
    BlockId StoneAt(std::int32_t y)
    {
        if (y >= nextBoundary) {
            zone = record->ZoneAt(y, inCavern);
            while (boundaryIndex < boundaryCount && boundaries[boundaryIndex] <= y) {
                ++boundaryIndex;
            }
            nextBoundary = boundaryIndex < boundaryCount ? boundaries[boundaryIndex] : heightLimit;
        }
        switch (zone) {
        case zone::kUpper: return blocks::kLimestone;
        case zone::kMiddle: return blocks::kSlate;
        case zone::kDeep: return inCavern ? blocks::kCalcite : blocks::kAir;
        case zone::kIcy: return Pattern(y) > (inCavern ? -0.35f : -0.05f) ? blocks::kBlueIce : blocks::kAir;
        case zone::kLush: return Pattern(y) > 0.2f ? blocks::kMossyStone : blocks::kAir;
        case zone::kMagma: return blocks::kBasalt;
        case zone::kVoid: return blocks::kVoidStone;
        default: return blocks::kAir;
        }
    }
};

// Each surface layer of StrataBlock reaches this many blocks under the top.
constexpr std::int32_t kCanyonBandsDepth = 34;
constexpr std::int32_t kVolcanicCrustDepth = 24;
constexpr std::int32_t kRockCrustDepth = 14;
constexpr std::int32_t kSandstoneDepth = 12;
constexpr std::int32_t kGlacierCrustDepth = 6;
constexpr std::int32_t kFillerDepth = 3;

// The rock where no zone rock lies.
BlockId PlainStoneAt(std::int32_t y) { return y < kDarkStoneBelowY ? blocks::kDarkStone : blocks::kStone; }

// The block of the column's strata at y (0 <= y <= h) for a column that is not a void hole.
BlockId StrataBlock(std::int32_t y, std::int32_t h, std::int32_t rockTop, const SurfaceChoice& surface,
                    const ColumnSample& sample, ZoneReader& zones)
{
    if (y <= kBedrockTopY) return blocks::kDarkStone;
    if (y == h) return surface.topBlock;
    if (surface.canyonBands && y >= h - kCanyonBandsDepth) {
        return static_cast<BlockId>(CanyonStrataBlock(y, surface.canyonPhase));
    }
    if (surface.volcanicCrust && y >= h - kVolcanicCrustDepth) {
        return y == h - 1 && surface.topBlock == blocks::kMagma ? surface.topBlock : blocks::kBasalt;
    }
    if (surface.glacierCrust && y >= h - kGlacierCrustDepth) return blocks::kBlueIce;
    if ((surface.stormRock || surface.voidRock) && y >= h - kRockCrustDepth) {
        if (y >= h - kFillerDepth) return surface.fillerBlock;
        return surface.stormRock ? blocks::kStormRock : blocks::kVoidStone;
    }
    if (y >= h - kFillerDepth) return surface.fillerBlock;
    if (sample.desert > 0.5f && y >= h - kSandstoneDepth) return blocks::kSandstone;
    if (y < rockTop) {
        const BlockId stone = zones.StoneAt(y);
        if (stone != blocks::kAir) return stone;
    }
    return PlainStoneAt(y);
}

// The deepest of the column's surface layers: below h minus this StrataBlock lays only rock.
std::int32_t SurfaceLayersDepth(const SurfaceChoice& surface, const ColumnSample& sample)
{
    std::int32_t depth = kFillerDepth;
    if (surface.canyonBands) depth = std::max(depth, kCanyonBandsDepth);
    if (surface.volcanicCrust) depth = std::max(depth, kVolcanicCrustDepth);
    if (surface.glacierCrust) depth = std::max(depth, kGlacierCrustDepth);
    if (surface.stormRock || surface.voidRock) depth = std::max(depth, kRockCrustDepth);
    if (sample.desert > 0.5f) depth = std::max(depth, kSandstoneDepth);
    return depth;
}

// Lays block ids in rising y up one block column of freshly cleared sections, as
// SetColumnBlock does within 0..top, each section looked up once per 32 blocks.
template <typename BlockAt>
void LayColumnUp(ColumnView column, int x, int z, std::int32_t from, std::int32_t to, BlockAt&& blockAt)
{
    for (std::int32_t y = from; y <= to;) {
        ChunkSection* section = column[y >> 5];
        const std::int32_t sectionTop = std::min(to, y | 31);
        if (section == nullptr) {
            for (; y <= sectionTop; ++y) blockAt(y);
            continue;
        }
        std::int32_t laid = 0;
        for (; y <= sectionTop; ++y) {
            const BlockId id = blockAt(y);
            BlockId& cell = section->blocks[SectionIndex(x, y & 31, z)];
            laid += cell == blocks::kAir && id != blocks::kAir ? 1 : 0;
            laid -= cell != blocks::kAir && id == blocks::kAir ? 1 : 0;
            cell = id;
        }
        section->nonAirCount += laid;
        section->dirty = 1;
    }
}

// Lays one id at y from..to up one block column, as LayColumnUp lays it, a section's cells
// walked by their stride.
void LayRunUp(ColumnView column, int x, int z, std::int32_t from, std::int32_t to, BlockId id)
{
    const int strideY = SectionIndex(0, 1, 0);
    const bool solid = id != blocks::kAir;
    for (std::int32_t y = from; y <= to;) {
        ChunkSection* section = column[y >> 5];
        const std::int32_t sectionTop = std::min(to, y | 31);
        if (section == nullptr) {
            y = sectionTop + 1;
            continue;
        }
        BlockId* cell = section->blocks.data() + SectionIndex(x, y & 31, z);
        std::int32_t changed = 0;
        for (; y <= sectionTop; ++y, cell += strideY) {
            changed += (*cell == blocks::kAir) == solid ? 1 : 0;
            *cell = id;
        }
        section->nonAirCount += solid ? changed : -changed;
        section->dirty = 1;
    }
}

// The rock of y from..to (0 <= from), all below the column's surface layers, as StrataBlock
// lays it there: dark stone at the bottom, the zones' rock below rockTop, plain stone above
// (dark below y 24). Each zone's run is laid whole; the ice and moss patterns block by block.
void LayDeepRock(ColumnView column, int x, int z, std::int32_t from, std::int32_t to, std::int32_t rockTop,
                 ZoneReader& zones)
{
    const auto lay = [&](std::int32_t low, std::int32_t high, BlockId id) { LayRunUp(column, x, z, low, high, id); };
    const auto layPlain = [&](std::int32_t low, std::int32_t high) {
        lay(low, std::min(high, kDarkStoneBelowY - 1), blocks::kDarkStone);
        lay(std::max(low, kDarkStoneBelowY), high, blocks::kStone);
    };
    std::int32_t y = from;
    if (y <= kBedrockTopY) {
        lay(y, std::min(to, kBedrockTopY), blocks::kDarkStone);
        y = kBedrockTopY + 1;
    }
    while (y <= to && y < rockTop) {
        const BlockId stone = zones.StoneAt(y);
        const std::int32_t runEnd = std::min({to, rockTop - 1, zones.ZoneRunEnd()});
        if (zones.Patterned()) {
            LayColumnUp(column, x, z, y, runEnd, [&](std::int32_t at) {
                const BlockId patterned = zones.StoneAt(at);
                return patterned != blocks::kAir ? patterned : PlainStoneAt(at);
            });
        } else if (stone != blocks::kAir) {
            lay(y, runEnd, stone);
        } else {
            layPlain(y, runEnd);
        }
        y = runEnd + 1;
    }
    layPlain(y, to);
}

void GatherCaverns(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, ColumnScratch& scratch)
{
    scratch.cavernCount = 0;
    const std::int32_t bx = FloorDiv(x0, kCavernCellBlocks);
    const std::int32_t bz = FloorDiv(z0, kCavernCellBlocks) - 2;
    int slot = 0;
    for (std::int32_t cz = bz; cz <= bz + 5; ++cz) {
        for (std::int32_t cx = bx - 2; cx <= bx + 3; ++cx) {
            CavernCacheEntry& entry = scratch.cavernGrid[slot++];
            entry.present = generator.CavernAt(cx, cz, entry.cavern);
            if (!entry.present) {
                continue;
            }
            // In 64 bits: the boxes of the outermost caverns reach past the 32-bit range.
            const Cavern& c = entry.cavern;
            const std::int64_t mx = 4 + static_cast<std::int64_t>(kCavernReach * c.radiusX);
            const std::int64_t mz = 4 + static_cast<std::int64_t>(kCavernReach * c.radiusZ);
            const std::int64_t centreX = c.centreX;
            const std::int64_t centreZ = c.centreZ;
            if (centreX + mx >= x0 && centreX - mx < static_cast<std::int64_t>(x0) + kColumnEdge &&
                centreZ + mz >= z0 && centreZ - mz < static_cast<std::int64_t>(z0) + kColumnEdge) {
                scratch.caverns[scratch.cavernCount++] = c;
            }
        }
    }
}

}  // namespace

ColumnScratch& ThreadColumnScratch()
{
    thread_local std::unique_ptr<ColumnScratch> scratch = std::make_unique<ColumnScratch>();
    return *scratch;
}

void WorldGenerator::GenerateColumn(std::int32_t cx, std::int32_t cz,
                                    const std::array<ChunkSection*, kColumnSlotCount>& sections)
{
    const std::int32_t limit = HeightLimit();
    threadGeneration.heightLimit = limit;

    // Nothing above y 0 is generated without the y-0 section.
    if (sections[kSlotOfYZero] == nullptr) {
        GenerateDeepLayers(*this, cx, cz, sections);
        return;
    }
    ColumnScratch& scratch = ThreadColumnScratch();
    const std::int32_t x0 = cx * kColumnEdge;
    const std::int32_t z0 = cz * kColumnEdge;

    // The border samples of the outermost columns wrap around the 32-bit range. The deep
    // pass reads its surface heights from them too.
    SampleColumnGrid(WrapAdd(x0, -1), WrapAdd(z0, -1), kSampleGridEdge, scratch.samples.data());
    GenerateDeepLayers(*this, cx, cz, sections, scratch.samples.data());

    for (int slot = kColumnSlotCount - 1; slot >= kSlotOfYZero; --slot) {
        if (sections[slot] != nullptr) {
            ClearSection(*sections[slot]);
        }
    }
    ColumnView column = ColumnOrigin(sections.data());

    const WorldGenSettings& settings = Settings();
    scratch.worldSalt = CaveWorldSalt(seed);
    GatherCaverns(*this, x0, z0, scratch);

    const double toCentreX = static_cast<double>(static_cast<std::int64_t>(x0) - spawnX + 16);
    const double toCentreZ = static_cast<double>(static_cast<std::int64_t>(z0) - spawnZ + 16);
    scratch.distanceKm = static_cast<float>(std::sqrt(toCentreZ * toCentreZ + toCentreX * toCentreX) * 0.001);
    scratch.far = scratch.distanceKm / settings.zoneDistance > kFarZoneKm;

    ZoneReader zones;
    zones.generator = this;
    zones.heightLimit = limit;

    for (int z = 0; z < kColumnEdge; ++z) {
        for (int x = 0; x < kColumnEdge; ++x) {
            const ColumnSample& sample = scratch.SampleAt(x, z);
            const std::int32_t h = sample.height;
            scratch.surfaceHeights[z * kColumnEdge + x] = h;
            std::int32_t slope = 0;
            for (const DirectionStep& step : kAxisDirections) {
                slope = std::max(slope, std::abs(h - scratch.SampleAt(x + step.dx, z + step.dz).height));
            }
            const std::int32_t wx = x0 + x;
            const std::int32_t wz = z0 + z;
            const SurfaceChoice surface = ChooseSurface(sample, wx, wz, h, slope);

            ZoneRecord& record = scratch.zoneRecords[z * kColumnEdge + x];
            record.Fill(*this, wx, wz, scratch.caverns.data(), scratch.cavernCount, sample, scratch.far);
            zones.record = &record;
            zones.boundaryCount = record.Boundaries(zones.boundaries);
            zones.boundaryIndex = 0;
            zones.nextBoundary = -1;
            zones.noiseCell = -100;
            zones.worldX = static_cast<float>(wx);
            zones.worldZ = static_cast<float>(wz);

            const std::int32_t top = std::min(h, limit - 1);
            if (surface.voidColumn) {
                for (std::int32_t y = 0; y <= top; ++y) {
                    SetColumnBlock(column, x, y, z, y == h ? surface.topBlock : blocks::kVoidStone);
                }
                continue;
            }
            const std::int32_t rockTop = std::min(h - 8, kHighestZoneRock);
            // Below its surface layers the column is rock; the zone reader is still asked in rising y.
            const std::int32_t deepTop = std::min(top, h - SurfaceLayersDepth(surface, sample) - 1);
            LayDeepRock(column, x, z, 0, deepTop, rockTop, zones);
            LayColumnUp(column, x, z, std::max(deepTop + 1, 0), top,
                        [&](std::int32_t y) { return StrataBlock(y, h, rockTop, surface, sample, zones); });

            // Water, lava or sludge above the surface up to the water surface.
            BlockId fluid = blocks::kWater;
            if (sample.lava > 0.5f) {
                fluid = blocks::kMagma;
            } else if (sample.biome == biome::kToxicBog && surface.biomeCore) {
                fluid = blocks::kToxicSludge;
            }
            const std::int32_t fluidTop = sample.voidness > 0.15f ? h : sample.WaterSurface();
            for (std::int32_t y = std::max(h + 1, 0); y <= fluidTop; ++y) {
                BlockId id = fluid;
                if (fluid == blocks::kToxicSludge && y == kSeaLevel &&
                    SimplexNoise2D(*this, static_cast<float>(wx) * 0.15f + 51.0f, static_cast<float>(wz) * 0.15f) >
                        0.45f) {
                    id = blocks::kToxicMud;  // floating mud patches
                }
                SetColumnBlock(column, x, y, z, id);
            }
        }
    }

    CarveCavesAndOres(*this, column, x0, z0, scratch);
    DressSurface(*this, column, x0, z0, scratch);
    GrowVegetation(*this, column, x0, z0, scratch);
    BuildColumnStructures(*this, cx, cz, sections, scratch.surfaceHeights.data());
}
