// The underground zone layering of block columns: depth below a wobbly reference,
// climate flags that add icy, lush and magma zones, and the caverns' own zones.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "worldgen/caverns.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/world_generator.h"

namespace {

// Compared with a sum of squares, so a cavern reaches the square root of 1.6, about 1.26 of its
// radii, from its centre.
constexpr float kCavernReach = 1.6f;  // elliptic distance within which a cavern covers a column
constexpr std::int32_t kDeepBandBlocks = 100;
constexpr std::int32_t kChunkBlocks = 32;

bool IsZoneBiome(const ColumnSample& sample, std::initializer_list<BiomeId> ids, float threshold)
{
    return sample.biomeWeight > threshold && std::find(ids.begin(), ids.end(), sample.biome) != ids.end();
}

}  // namespace

// The base biome and the temperature count whatever the threshold is; the two listed biomes also
// need enough weight.
bool IsColdZoneColumn(const ColumnSample& sample, float threshold)
{
    return sample.baseBiome == biome::kSnowy || sample.temperature < -0.5f ||
           IsZoneBiome(sample, {biome::kBlueGlacier, biome::kPermafrostWastes}, threshold);
}

bool IsWetZoneColumn(const ColumnSample& sample, float threshold)
{
    return sample.baseBiome == biome::kJungle || sample.baseBiome == biome::kSwamp ||
           IsZoneBiome(sample,
                       {biome::kBambooSanctuary, biome::kMangroveBayou, biome::kFungalCanopy, biome::kDarkwoodMire,
                        biome::kToxicBog, biome::kPrimordialForest},
                       threshold);
}

bool IsHotZoneColumn(const ColumnSample& sample, float threshold)
{
    return IsZoneBiome(sample, {biome::kVolcanicRidge, biome::kAshWasteland, biome::kInfernalCore}, threshold);
}

void ZoneRecord::Clear() { *this = ZoneRecord{}; }

void ZoneRecord::Fill(const WorldGenerator& generator, std::int32_t x, std::int32_t z, const Cavern* gathered,
                      int gatheredCount, const ColumnSample& sample, bool farFromSpawn)
{
    // The loop below appends from cavernCount, so a reused record has to drop its old entries
    // first.
    Clear();
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    for (int i = 0; i < gatheredCount && cavernCount < kZoneRecordCaverns; ++i) {
        const Cavern& cavern = gathered[i];
        // The 64-bit difference keeps coordinates at opposite ends of the range from overflowing.
        const float dx = static_cast<float>(static_cast<std::int64_t>(x) - cavern.centreX) / cavern.radiusX;
        const float dz = static_cast<float>(static_cast<std::int64_t>(z) - cavern.centreZ) / cavern.radiusZ;
        const float g = dx * dx + dz * dz;
        if (g >= kCavernReach) {
            continue;
        }
        // Half the cavern's height at this column, shrinking to nothing at the reach. Only y
        // strictly inside counts: with centreY 40, radiusY 10 and g 0, l is about 12.65, so
        // cavernLow is 28 and cavernHigh is 52.
        const float l = cavern.radiusY * std::sqrt(kCavernReach - g);
        const float centreY = static_cast<float>(cavern.centreY);
        // The record keeps a pointer, so the gathered array must outlive it: ZoneAt still reads
        // the kind through it.
        caverns[cavernCount] = &cavern;
        cavernSpread[cavernCount] = g;
        cavernLow[cavernCount] = static_cast<std::int32_t>(std::floor(centreY - l)) + 1;
        cavernHigh[cavernCount] = static_cast<std::int32_t>(std::ceil(centreY + l)) - 1;
        ++cavernCount;
    }
    // The noise shifts the weight a biome needs, so its underground zone does not follow the line
    // of its surface border.
    const float threshold = 0.55f + 0.3f * SimplexNoise2D(generator, fx * 0.05f - 233.0f, fz * 0.05f + 71.0f);
    cold = IsColdZoneColumn(sample, threshold);
    wet = IsWetZoneColumn(sample, threshold);
    hot = IsHotZoneColumn(sample, threshold);
    far = farFromSpawn;
    wobble = 4.0f * SimplexNoise2D(generator, fx * 0.03f + 17.0f, fz * 0.03f - 5.0f);
}

UndergroundZone ZoneRecord::ZoneAt(std::int32_t y, bool& inCavern) const
{
    // Where caverns overlap the first one stored wins, so the gathering order matters.
    for (int i = 0; i < cavernCount; ++i) {
        if (y >= cavernLow[i] && y <= cavernHigh[i]) {
            inCavern = true;
            return static_cast<UndergroundZone>(caverns[i]->kind);
        }
    }
    inCavern = false;
    const float q = static_cast<float>(y) + wobble;
    // The order of these tests sets the priority. Magma in a hot column hides icy and lush up to q
    // 40, and icy goes before lush: in a cold and wet column q 30 is icy, while q 18 is still
    // lush.
    if (far && q < 14.0f) return zone::kVoid;
    if (q < 15.0f || (hot && q < 40.0f)) return zone::kMagma;
    if (cold && q >= 20.0f && q <= 60.0f) return zone::kIcy;
    if (wet && q >= 15.0f && q <= 36.0f) return zone::kLush;
    if (q < 44.0f) return zone::kDeep;
    if (q < 60.0f) return zone::kMiddle;
    return zone::kUpper;
}

int ZoneRecord::Boundaries(std::array<std::int32_t, kMaxZoneBoundaries>& out) const
{
    // The first y on the far side of each threshold of ZoneAt.
    const auto above = [this](float limit) { return static_cast<std::int32_t>(std::ceil(limit - wobble)); };
    // ZoneAt tests most limits with <, but icy and lush end with <=, hence two helpers. With
    // wobble 0, above(60) is 60, where middle ends, and past(60) is 61, where icy ends.
    const auto past = [this](float limit) { return static_cast<std::int32_t>(std::floor(limit - wobble)) + 1; };
    int count = 0;
    // The limits are listed whatever the column's flags are, so the zone need not change at each
    // of them. A new limit in ZoneAt needs an entry here, and kMaxZoneBoundaries must hold these
    // eight plus two for each cavern.
    out[count++] = above(14.0f);
    out[count++] = above(15.0f);
    out[count++] = above(20.0f);
    out[count++] = past(36.0f);
    out[count++] = above(40.0f);
    out[count++] = above(44.0f);
    out[count++] = above(60.0f);
    out[count++] = past(60.0f);
    for (int i = 0; i < cavernCount; ++i) {
        out[count++] = cavernLow[i];
        out[count++] = cavernHigh[i] + 1;
    }
    // Insertion sort into ascending order; equal values stay as duplicates.
    for (int i = 1; i < count; ++i) {
        const std::int32_t value = out[i];
        int j = i - 1;
        for (; j >= 0 && out[j] > value; --j) {
            out[j + 1] = out[j];
        }
        out[j + 1] = value;
    }
    return count;
}

UndergroundZone WorldGenerator::UndergroundZoneAt(std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (y < 0) {
        static constexpr UndergroundZone kBandZones[] = {zone::kUpper, zone::kDeep, zone::kMagma, zone::kVoid};
        const float reference = 8.0f * SimplexNoise2D(*this, static_cast<float>(x) * 0.015f + 311.0f,
                                                      static_cast<float>(z) * 0.015f - 77.0f);
        // With reference 0, y -1 gives band 0 and y -250 gives band 2, magma. The clamp also
        // catches a reference below y, which would give band -1.
        const float band = std::floor((reference - static_cast<float>(y)) / static_cast<float>(kDeepBandBlocks));
        return kBandZones[static_cast<int>(std::clamp(band, 0.0f, 3.0f))];
    }
    const std::int32_t cellX = FloorDiv(x, kCavernCellBlocks);
    const std::int32_t cellZ = FloorDiv(z, kCavernCellBlocks);
    std::array<Cavern, 9> gathered{};
    int gatheredCount = 0;
    for (std::int32_t dz = -1; dz <= 1; ++dz) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            Cavern cavern;
            // Added as unsigned, so a cell at the edge of the range wraps instead of overflowing.
            const std::int32_t cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(cellX) + dx);
            const std::int32_t cz = static_cast<std::int32_t>(static_cast<std::uint32_t>(cellZ) + dz);
            if (CavernAt(cx, cz, cavern)) {
                gathered[gatheredCount++] = cavern;
            }
        }
    }
    // Measured from the middle of the chunk, so the blocks of one chunk agree on the flag.
    const double toX = static_cast<double>(kChunkBlocks) * FloorDiv(x, kChunkBlocks) + 16 - spawnX;
    const double toZ = static_cast<double>(kChunkBlocks) * FloorDiv(z, kChunkBlocks) + 16 - spawnZ;
    const bool farFromSpawn = std::sqrt(toX * toX + toZ * toZ) * 0.001 > kFarZoneKm;
    ZoneRecord record;
    record.Fill(*this, x, z, gathered.data(), gatheredCount, SampleColumn(x, z), farFromSpawn);
    bool inCavern = false;
    return record.ZoneAt(y, inCavern);
}
