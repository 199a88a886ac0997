// The danger levels of the world's zones by distance, biome, region, night and depth: a
// table the World holds and the creature spawns and the HUD read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr float kBlocksPerKm = 1000.0f;

// The danger settings zone levels are computed from: level bands by distance from
// the spawn and the factors that raise a level by biome, region, night and depth.
// The built-in table comes from DefaultDangerBands; the danger file's reader lives in
// the dungeon layer above and is applied over it at start-up. A World without a
// table has no bands.

struct DangerBand {
    std::string name;
    float fromKm = 0.0f;
    float toKm = 0.0f;
    std::int32_t minLevel = 1;
    std::int32_t maxLevel = 1;
};

inline constexpr std::size_t kDangerBiomeCount = 11;
inline constexpr std::size_t kDangerRankCount = 5;  // base biomes 0..10; zone biomes get no bonus

struct DangerBandTable {
    std::vector<DangerBand> bands;  // ordered by distance
    std::array<float, kDangerBiomeCount> biomeBonus{};
    float glacier = 0.0f;          // bonus on terrain at height 152 or more, when larger
    float regional = 0.0f;         // amplitude of the regional value noise
    float regionalCellKm = 1.5f;   // size of its square cells
    float night = 0.0f;
    float depthPer10 = 0.0f;       // per 10 blocks below y 64, at most 64 blocks
    float depthLevels = 0.0f;      // levels added below y 0, all of them at -448
    float cradleKm = 0.0f;         // radius of the starting area
    // Weights of the monster ranks (normal, veteran, elite, champion, legendary)
    // at level 1 and at level 500.
    std::array<float, kDangerRankCount> ranksNear{};
    std::array<float, kDangerRankCount> ranksFar{};
};

// Sets every field to the built-in settings: seven bands from "La Cuna" to "El Confín".
void DefaultDangerBands(DangerBandTable& table);

// The rank 0..4 of a monster of `level`, from a random number in [0, 1]: the rank
// weights interpolated by level, the rare ranks scaled by `rareFactor` (in [0, 100],
// not 1) at the cost of the normal rank.
int DangerRankRoll(const DangerBandTable& table, std::int32_t level, float random, float rareFactor);

// The band level at a distance in blocks: the first band whose end lies beyond it (or
// the last band), interpolated from its minLevel to its maxLevel; 1 without bands.
float DangerLevelAtDistance(const DangerBandTable& table, float distanceBlocks);

// The band that holds a distance in km, or null when the table has no bands.
const DangerBand* DangerBandAtKm(const DangerBandTable& table, float km);
