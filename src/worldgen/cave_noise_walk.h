// The cave noise of one column read from its grid (see FillCaveNoise): each grid layer blended
// bilinearly at a block column, and the walk up a block column that blends each layer once.
#pragma once

#include <algorithm>
#include <cstdint>

#include "worldgen/column_scratch.h"

// Grid row j of layer k already blended along x, at local x.
inline float RowPoint(const ColumnScratch& scratch, int x, int j, int k)
{
    return scratch.caveNoiseRows[(k * kCaveNoiseEdge + j) * kCaveNoiseRowLength + x];
}

// The grid layer k blended bilinearly at local (x, z): along x, then between the rows along z.
inline float LayerAt(const ColumnScratch& scratch, int x, int z, int k)
{
    const int j = z >> 2;
    const float fz = static_cast<float>(z & 3) * 0.25f;
    const float low = RowPoint(scratch, x, j, k);
    return low + (RowPoint(scratch, x, j + 1, k) - low) * fz;
}

// Calls visit(y, noise) for y from `bottom` up to `top` (bottom >= 0), the noise interpolated
// from the grid: each grid layer is blended at (x, z) once, as the walk reaches it. Above the
// top layer the noise stays at the blend of the last two.
template <typename Visit>
void WalkCaveNoise(const ColumnScratch& scratch, int x, int z, std::int32_t bottom, std::int32_t top, Visit&& visit)
{
    const int lastBelow = std::max(scratch.caveNoiseTop, 1) - 1;
    int below = std::min(lastBelow, static_cast<int>(bottom / 4));
    float low = LayerAt(scratch, x, z, below);
    float high = LayerAt(scratch, x, z, below + 1);
    for (std::int32_t y = bottom; y <= top; ++y) {
        if (y / 4 > below && below < lastBelow) {
            ++below;
            low = high;
            high = LayerAt(scratch, x, z, below + 1);
        }
        const float up = std::min(1.0f, static_cast<float>(y - 4 * below) * 0.25f);
        visit(y, up > 0.0f ? low + (high - low) * up : low);
    }
}
