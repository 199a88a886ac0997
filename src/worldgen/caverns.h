// Underground zones above y 0, the large caverns (at most one per 112-block cell)
// that impose their own zone, and the ravines (at most one per 176-block cell).
#pragma once

#include <array>
#include <cstdint>

#include "world/chunk_section.h"
#include "worldgen/column_sample.h"

struct WorldGenerator;

using UndergroundZone = std::uint8_t;

namespace zone {
inline constexpr UndergroundZone kUpper = 0;
inline constexpr UndergroundZone kMiddle = 1;
inline constexpr UndergroundZone kDeep = 2;
inline constexpr UndergroundZone kIcy = 3;
inline constexpr UndergroundZone kLush = 4;
inline constexpr UndergroundZone kMagma = 5;
inline constexpr UndergroundZone kVoid = 6;
}  // namespace zone

// Beyond this distance from the spawn (in km, scaled by the zone distance where the
// caller says so) the far variants of caverns and zones appear.
inline constexpr float kFarZoneKm = 4.0f;

inline constexpr std::int32_t kCavernCellBlocks = 112;
inline constexpr std::int32_t kRavineCellBlocks = 176;
inline constexpr int kZoneRecordCaverns = 4;
inline constexpr int kMaxZoneBoundaries = 8 + 2 * kZoneRecordCaverns;

// One planned cavern; every field zero until planned.
struct Cavern {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t centreZ = 0;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
    float radiusZ = 0.0f;
    std::int32_t floorLevel = 0;
    std::int32_t kind = 0;  // an UndergroundZone
    std::uint32_t hash = 0;
    bool hasShaft = false;
    std::int32_t shaftX = 0;
    std::int32_t shaftZ = 0;
    float shaftRadius = 0.0f;
};

// The planner's answer for one cavern cell, as the generator caches it.
struct CavernCacheEntry {
    Cavern cavern;
    bool present = false;
};

// The zone layering of one block column under generation; cleared before use.
struct ZoneRecord {
    std::array<const Cavern*, kZoneRecordCaverns> caverns{};
    std::array<float, kZoneRecordCaverns> cavernSpread{};
    std::array<std::int32_t, kZoneRecordCaverns> cavernLow{};
    std::array<std::int32_t, kZoneRecordCaverns> cavernHigh{};
    std::int32_t cavernCount = 0;
    bool cold = false;
    bool wet = false;
    bool hot = false;
    bool far = false;
    float wobble = 0.0f;

    void Clear();
    // Fills the record for block column (x, z) from the caverns gathered around its
    // column (the first four that cover it), the column's sample and whether the column
    // lies far from the spawn. The record points into `gathered`, which must outlive it.
    void Fill(const WorldGenerator& generator, std::int32_t x, std::int32_t z, const Cavern* gathered,
              int gatheredCount, const ColumnSample& sample, bool farFromSpawn);
    UndergroundZone ZoneAt(std::int32_t y, bool& inCavern) const;
    // The heights at which ZoneAt may change, ascending; returns their count.
    int Boundaries(std::array<std::int32_t, kMaxZoneBoundaries>& out) const;
};

// The climate tests shared by the cavern kinds and the zone layering: a zone biome
// counts when its weight is above `threshold`.
bool IsColdZoneColumn(const ColumnSample& sample, float threshold);
bool IsWetZoneColumn(const ColumnSample& sample, float threshold);
bool IsHotZoneColumn(const ColumnSample& sample, float threshold);

// One planned ravine.
struct Ravine {
    float startX = 0.0f;
    float startZ = 0.0f;
    float dirX = 0.0f;
    float dirZ = 0.0f;
    float length = 0.0f;
    float wigglePhase = 0.0f;
    std::int32_t floorY = 0;
    std::uint32_t hash = 0;
};

// The salt through which the seed enters the caverns, ravines and cave dressing.
inline std::uint32_t CaveWorldSalt(std::int32_t seed)
{
    return static_cast<std::uint32_t>(seed) * 0x9E3779B1u ^ 0x6CA7Eu;
}

// The ravine of a 176-block cell, if any; worldSalt = seed * 0x9E3779B1 ^ 0x6CA7E.
bool RavineAt(std::int32_t cellX, std::int32_t cellZ, std::uint32_t worldSalt, Ravine& out);

// A giant mushroom standing on the block at baseY; `column` points at the y-0 section slot.
void BuildGiantMushroom(ChunkSection* const* column, int x, std::int32_t baseY, int z, std::uint32_t hash, int room);
// A crystal strand from y in direction step (+1 up, -1 down).
void BuildCrystalStrand(ChunkSection* const* column, int x, std::int32_t y, int z, int room, int step,
                        std::uint32_t hash);

// The uneven floor of a cavern at world (x, z): floorLevel moved by up to 3 blocks.
std::int32_t CavernFloorAt(const WorldGenerator& generator, const Cavern& cavern, std::int32_t x, std::int32_t z);
// Whether world (x, z) lies within one of the cavern's rock pillars; void caverns have none.
bool IsInCavernPillar(const Cavern& cavern, std::int32_t x, std::int32_t z);
// Whether world (x, z) lies within `margin` blocks of the mouth ring of a shaft of the
// cavern grid gathered around the column under generation.
bool IsNearCavernShaft(const CavernCacheEntry* grid, int gridCells, std::int32_t x, std::int32_t z, float margin);
