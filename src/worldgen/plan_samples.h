// The column samples the planners ask for (footings of villages and buildings, road courses,
// city and dungeon grounds), remembered per thread: a village laid out for its well and again
// for its full plan, or two roads leaving one well, sample each column once.
#pragma once

#include <cstdint>

#include "worldgen/biomes.h"
#include "worldgen/column_sample.h"
#include "worldgen/world_generator.h"

// What the planners read of a column's sample, as SampleColumn gives it.
struct PlannedColumn {
    std::int32_t height = 0;
    BiomeId baseBiome = biome::kPlains;
    BiomeId biome = biome::kPlains;
    float water = 0.0f;
    float voidness = 0.0f;
    float lava = 0.0f;
    float trench = 0.0f;
};

// The generator's SampleColumn(x, z) as the planners read it, taken from the thread's table
// when this column was sampled there for the same sampler inputs.
PlannedColumn PlannedSample(const WorldGenerator& generator, std::int32_t x, std::int32_t z);
// Gives back the memory of the calling thread's table; the next sample takes a fresh one.
void ReleasePlannedSamples();
