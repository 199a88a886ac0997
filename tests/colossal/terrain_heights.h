// A chunk column's terrain generated as the chunk workers generate it, with the surface
// heights it was laid by: the very heights the running game hands that column's colossal pass.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "colossal/colossal_carving.h"
#include "worldgen/column_scratch.h"
#include "worldgen/world_generator.h"

using SurfaceHeights = std::array<std::int32_t, kColumnCellCount>;

// Fills every slot of `sections` (the y-0 one must be there) and returns the heights the
// generation measured, z * 32 + x; sampling them again column by column would cost about
// as much as the terrain's own samples.
inline SurfaceHeights GenerateTerrainColumn(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                                            const ColumnSectionPointers& sections)
{
    generator.GenerateColumn(cx, cz, sections);
    const ColumnScratch& scratch = ThreadColumnScratch();
    SurfaceHeights heights{};
    std::copy(scratch.surfaceHeights.begin(), scratch.surfaceHeights.end(), heights.begin());
    return heights;
}
