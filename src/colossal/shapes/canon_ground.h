// The canon's ground block by block: the strata bands the wall noise shifts, the gravel and the
// top two layers. Inline, as the carve asks them at most of the heights it writes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "colossal/shapes/canon_rules.h"

namespace canon {

// The strata block of the voxel's height. The noise moves c by at most 3, so where c - 3 and c + 3
// fall in one band of 11 the noise is not read. c is a half-integer, so the band of c +- 3 is an
// exact floor division of odd integers.
inline BlockId StrataBlock(const CanonCarve& k, CanonVoxel& p)
{
    const std::int32_t twiceLow = 2 * p.h + 1 - 6;  // twice (c - 3)
    std::int32_t band = twiceLow >= 0 ? twiceLow / 22 : -((21 - twiceLow) / 22);
    if (twiceLow - 22 * band >= 10) {  // twice (c + 3) lies in the next band
        // The band only grows with the noise: where both ends of its cell's bounds give one
        // band, the noise itself is not read. Any noise within them moves c by under 3.01 and
        // c - 3 lies 5 or more into this band, so the band is this one or the next: the floor of
        // the shifted height is told by one comparison.
        const std::int32_t lower = band;
        const float next = static_cast<float>(lower + 1);
        const auto bandAt = [&p, lower, next](float n) {
            return (p.c + 6.0f * (n - 0.5f)) / 11.0f >= next ? lower + 1 : lower;
        };
        if (p.known) {
            band = bandAt(p.n);
        } else {
            const ColumnNoise::Bounds bounds = p.noises->wall.Around(p.c);
            band = bandAt(bounds.low);
            if (band != bandAt(bounds.high))
                band = bandAt(p.Noise());
        }
    }
    return k.strata[static_cast<std::size_t>(((band % 4) + 4) % 4)];
}

// The ground's block at the voxel, under the terrain's surface or in the band up to the rim's
// top, whatever stood there.
inline BlockId GroundBlock(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p)
{
    // The top two layers are grass or trim whatever the strata below them.
    if (col.heights && p.c > col.T - 2.0f)
        return col.trimTop ? k.theme->trim : blocks::kGrass;
    return p.noises->Gravel(p.c) ? k.theme->grav : StrataBlock(k, p);
}

// GroundBlock at world height y of the column.
inline BlockId GroundBlockAt(const CanonCarve& k, const CanonColumn& col, CanonNoises& noises, std::int32_t y)
{
    CanonVoxel p;
    p.h = y - 64;
    p.c = RuleHeight(y);
    p.noises = &noises;
    return GroundBlock(k, col, p);
}

// The voxel at world height y with the wall's half-width there, as the canyon's tests read it.
inline CanonVoxel WallVoxelAt(const CanonColumn& col, std::int32_t y, CanonNoises& noises)
{
    CanonVoxel p;
    p.h = y - 64;
    p.c = RuleHeight(y);
    p.wall = WallWithoutNoise(col, p.c);
    p.noises = &noises;
    return p;
}

// The block before any ledge, landing, anvil or causeway rule: the canyon's air, its floor, the
// ground, or what stood there.
inline BlockId CanyonFloorAndGround(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId was)
{
    const float c = p.c;
    BlockId b = was;
    if (!col.edge && c > kFloorH && c <= std::max(kPlateauTopH, col.T) && p.InsideWall(col.absVc)) {
        b = blocks::kAir;
    } else if (c <= col.T) {
        // Rock the terrain put below its own surface stays; caves and water in the band are filled.
        if (c > col.H - 1.0f || IsReplaceableForCarving(was))
            b = GroundBlock(k, col, p);
    } else if (col.heights && c <= kPlateauTopH && col.w > 0.0f) {
        b = blocks::kAir;
    }
    if (!col.edge && c > -252.0f && c <= kFloorH && p.InsideWall(col.absVc))
        b = col.roofFloor ? k.theme->roof : k.theme->sand;
    return b;
}

}  // namespace canon
