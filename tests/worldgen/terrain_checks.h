#pragma once

#include <array>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "column_fixture.h"
#include "worldgen/caverns.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/world_generator.h"

// Checks of generated terrain that a flat or random terrain cannot pass. Each returns
// an empty text when the terrain passes, else what is wrong.

using SampleSource = std::function<ColumnSample(std::int32_t x, std::int32_t z)>;

// Every base biome appears on a grid over the 16 x 16 km around (x, z).
inline std::string MissingBaseBiomes(const SampleSource& sample, std::int32_t x, std::int32_t z, std::int32_t step)
{
    constexpr std::int32_t kHalfBlocks = 8000;
    bool seen[kBaseBiomeCount] = {};
    for (std::int32_t dz = -kHalfBlocks; dz <= kHalfBlocks; dz += step) {
        for (std::int32_t dx = -kHalfBlocks; dx <= kHalfBlocks; dx += step) {
            const BiomeId base = sample(x + dx, z + dz).baseBiome;
            if (base < kBaseBiomeCount) seen[base] = true;
        }
    }
    std::string missing;
    for (int b = 0; b < kBaseBiomeCount; ++b) {
        if (!seen[b]) missing += std::string(missing.empty() ? "" : ", ") + std::string(kBiomeNames[b]);
    }
    return missing.empty() ? std::string() : "missing base biomes: " + missing;
}

// Within 1.2 km of the spawn only the starting ring's zone biomes (flower meadow and
// autumn grove) may appear, and at least one of them does.
inline std::string SpawnRingProblem(const SampleSource& sample, std::int32_t spawnX, std::int32_t spawnZ)
{
    constexpr std::int32_t kReachBlocks = 1200;
    constexpr std::int32_t kStepBlocks = 40;
    int ringZones = 0;
    for (std::int32_t dz = -kReachBlocks; dz <= kReachBlocks; dz += kStepBlocks) {
        for (std::int32_t dx = -kReachBlocks; dx <= kReachBlocks; dx += kStepBlocks) {
            if (dx * dx + dz * dz > kReachBlocks * kReachBlocks) continue;
            const ColumnSample s = sample(spawnX + dx, spawnZ + dz);
            if (s.biome == s.baseBiome && s.baseBiome < kBaseBiomeCount) continue;
            if (s.biome != biome::kFlowerMeadow && s.biome != biome::kAutumnGrove) {
                return "zone biome " + std::to_string(s.biome) + " at " + std::to_string(dx) + ", " +
                       std::to_string(dz) + " from the spawn";
            }
            ++ringZones;
        }
    }
    return ringZones > 0 ? std::string() : "no zone biome of the starting ring near the spawn";
}

inline bool IsFluidAt(BlockId id, std::int32_t y)
{
    return id == blocks::kWater || id == blocks::kMagma || id == blocks::kToxicSludge ||
           (id == blocks::kToxicMud && y == kSeaLevel);
}

// What the surface passes grow over the ground: plants, trees, bushes, cacti, bamboo,
// giant mushrooms, the snow on pines and the bones of giants.
inline bool IsSurfaceGrowthBlock(BlockId id)
{
    return IsBlockInGroupA(id) || IsLeavesBlock(id) || IsTreeLogBlock(id) || id == blocks::kSnow ||
           id == blocks::kBerries || id == blocks::kBone || id == blocks::kMushroomCapBlue ||
           id == blocks::kMushroomCapPurple;
}

// What the rock builders set on and over the ground: boulders, spires, pillars, vents,
// reefs and wrecks.
inline bool IsRockFeatureBlock(BlockId id)
{
    switch (id) {
    case blocks::kStone: case blocks::kDarkStone: case blocks::kMossyStone: case blocks::kSand:
    case blocks::kSandstone: case blocks::kBasalt: case blocks::kBlueIce: case blocks::kStormRock:
    case blocks::kVoidStone: case blocks::kSulfurCrust: case blocks::kMagma: case blocks::kGlass:
    case blocks::kMonolith: case blocks::kSpireCrystalCyan: case blocks::kSpireCrystalViolet:
    case blocks::kPlanks: case blocks::kFence: case blocks::kCrate: case blocks::kChest:
    case blocks::kSeaLantern: case blocks::kStygianIce: case blocks::kBrimstone: case blocks::kVoidGlow:
        return true;
    default:
        return IsCoralBlock(id);
    }
}

// Per block column of a generated column: the bottom layers, solid strata up to the
// sampled height, the chosen top block there, fluid (or what grows in it) from there
// to the water surface and air or surface growth above. Caves may hollow the strata
// from y 3 up to 5 blocks under the surface, shafts up to and through it; ores may
// replace any host rock.
inline std::string ColumnInvariantProblem(const WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                                          const TestColumn& column)
{
    const std::int32_t limit = generator.HeightLimit();
    WorldGenerator planner = generator;
    std::array<CavernCacheEntry, 36> caverns{};
    for (int i = 0; i < 36; ++i) {
        const std::int32_t cellX = FloorDiv(cx * 32, kCavernCellBlocks) - 2 + i % 6;
        const std::int32_t cellZ = FloorDiv(cz * 32, kCavernCellBlocks) - 2 + i / 6;
        caverns[i].present = planner.CavernAt(cellX, cellZ, caverns[i].cavern);
    }
    std::vector<ColumnSample> grid(34 * 34);
    for (int z = -1; z <= 32; ++z) {
        for (int x = -1; x <= 32; ++x) {
            grid[(z + 1) * 34 + (x + 1)] = generator.SampleColumn(WrapAdd(cx * 32, x), WrapAdd(cz * 32, z));
        }
    }
    const auto heightAt = [&](int x, int z) { return grid[(z + 1) * 34 + (x + 1)].height; };
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            const std::int32_t wx = cx * 32 + x;
            const std::int32_t wz = cz * 32 + z;
            const ColumnSample& s = grid[(z + 1) * 34 + (x + 1)];
            const std::int32_t h = s.height;
            std::int32_t slope = 0;
            const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : around) {
                slope = std::max(slope, std::abs(h - heightAt(x + d[0], z + d[1])));
            }
            const SurfaceChoice surface = generator.ChooseSurface(s, wx, wz, h, slope);
            const bool shaft = IsNearCavernShaft(caverns.data(), 36, wx, wz, 0.5f);
            for (std::int32_t y = 0; y < limit; ++y) {
                const BlockId id = column.At(x, y, z);
                // Where the problem lies, written only for the cell that has one.
                const auto at = [&] {
                    return " at " + std::to_string(wx) + ", " + std::to_string(wz) + " y " + std::to_string(y) +
                           " (surface " + std::to_string(h) + ")";
                };
                const bool cave = y >= 3 && (y <= h - 5 || shaft);
                if (y < h) {
                    // Magma may lie under a magma top in volcanic crust; other fluids never.
                    if (!cave && (id == blocks::kAir || (IsFluidAt(id, y) && id != blocks::kMagma))) {
                        return "hollow strata" + at();
                    }
                    if (y <= 2 && !surface.voidColumn && id != blocks::kDarkStone && !IsBlockInGroupB(id)) {
                        return "no dark stone bottom" + at();
                    }
                } else if (y == h) {
                    const BlockId expected = surface.voidColumn || y > 2 ? surface.topBlock : blocks::kDarkStone;
                    // A neighbouring tree's root or branch may stand on the ground.
                    if (id != expected && !IsBlockInGroupB(id) && !IsTreeLogBlock(id) && !IsRockFeatureBlock(id) &&
                        !(shaft && id == blocks::kAir)) {
                        return "top block " + std::to_string(id) + " not " + std::to_string(expected) + at();
                    }
                } else if (s.voidness <= 0.15f && y <= s.WaterSurface()) {
                    if (!IsFluidAt(id, y) && !IsSurfaceGrowthBlock(id) && !IsRockFeatureBlock(id)) return "no fluid below the water surface" + at();
                } else if (id != blocks::kAir && !IsSurfaceGrowthBlock(id) && !IsRockFeatureBlock(id)) {
                    return "block " + std::to_string(id) + " above the ground and water" + at();
                }
            }
        }
    }
    return {};
}
