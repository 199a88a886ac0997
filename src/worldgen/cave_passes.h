// The cave and ore passes of one column's generation and the 3-D cave noise they read.
// Writes only the column and its scratch.
#pragma once

#include <cstdint>

#include "worldgen/column_scratch.h"
#include "worldgen/generation_access.h"

struct WorldGenerator;

// The underground passes of a column, in their fixed order: noise caves, caverns,
// tunnels between caverns, ravines, spiral shafts, cavern pools, ore veins, the
// dressing of cave floors and ceilings and the contents of lush, magma and void
// caverns. They read the column's scratch (samples, surface heights, caverns and the zone
// records its layering filled) and write only through the column's block access.
void CarveCavesAndOres(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                       ColumnScratch& scratch);

// The 3-D cave noise grid of the column at (x0, z0), as the passes above read it.
void FillCaveNoise(const WorldGenerator& generator, std::int32_t x0, std::int32_t z0, ColumnScratch& scratch);
