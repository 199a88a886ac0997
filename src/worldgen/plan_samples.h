// The column samples the planners ask for (footings of villages and buildings, road courses,
// city and dungeon grounds), remembered per thread: a village laid out for its well and again
// for its full plan, or two roads leaving one well, sample each column once.
#pragma once

#include <cstdint>

#include "worldgen/column_sample.h"
#include "worldgen/world_generator.h"

// The generator's SampleColumn(x, z), taken from the thread's table when this column was
// sampled there for the same sampler inputs.
ColumnSample PlannedSample(const WorldGenerator& generator, std::int32_t x, std::int32_t z);
