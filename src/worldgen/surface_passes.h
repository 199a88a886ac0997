#pragma once

#include <cstdint>

#include "worldgen/column_scratch.h"
#include "worldgen/generation_access.h"
#include "worldgen/world_generator.h"

// The surface passes of a column, run after the underground is done. They read the
// thread's column scratch (samples, surface heights, caverns), find their sites from
// hashes of world coordinates and write through the column's block access.

// Small plants on every kind of ground, then kelp and sea grass under water.
void DressSurface(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                  ColumnScratch& scratch);
// Trees and bushes (kept off village wells), sky islands with their trees, giant bones.
void GrowVegetation(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                    ColumnScratch& scratch);

// The floating island over world column (x, z) of the sample's biome: its entry and the
// bottom and top heights, or null when there is none.
struct SkyIslandEntry {
    BiomeId biome;
    float frequency;
    float threshold;
    float baseHeight;
    float baseAmplitude;
    float topGain;
    float bottomGain;
    BlockId topBlock;
    BlockId nearTopBlock;
    BlockId bodyBlock;
    BlockId oreBlock;
    std::uint32_t orePercent;
};
const SkyIslandEntry* SkyIslandAt(const WorldGenerator& generator, const ColumnSample& sample, std::int32_t x,
                                  std::int32_t z, std::int32_t& bottom, std::int32_t& top);

// The height of world column (x, z), taken from the scratch where it holds the column.
std::int32_t GroundHeightAt(const WorldGenerator& generator, const ColumnScratch& scratch, std::int32_t x0,
                            std::int32_t z0, std::int32_t x, std::int32_t z);
// The sample of world column (x, z), from the scratch where it holds the column.
ColumnSample SampleNear(const WorldGenerator& generator, const ColumnScratch& scratch, std::int32_t x0,
                        std::int32_t z0, std::int32_t x, std::int32_t z);
