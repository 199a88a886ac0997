#pragma once

#include <array>
#include <cstdint>

#include "worldgen/generation_access.h"

// What every feature builder shares: the three kinds of write, the direction tables,
// the ellipsoid fill, small helpers of the sampler and generator, and the cave
// decorations. Builders write into the column under generation (local x and z 0..31,
// world y), are clipped by the block access, take their randomness from world
// positions, hold no state and allocate nothing.

struct DirectionStep {
    int dx = 0;
    int dz = 0;
};

inline constexpr std::array<DirectionStep, 4> kAxisDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
inline constexpr std::array<DirectionStep, 4> kDiagonalDirections = {{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
inline constexpr std::array<DirectionStep, 8> kEightDirections = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
// The eight cells touching a 2x2 trunk standing on (x, z)..(x+1, z+1).
inline constexpr std::array<DirectionStep, 8> kTrunkRing = {
    {{-1, 0}, {-1, 1}, {2, 0}, {2, 1}, {0, -1}, {1, -1}, {0, 2}, {1, 2}}};

// Writes into air or a small plant only.
void SoftWrite(ColumnView column, int x, std::int32_t y, int z, BlockId id);
// As SoftWrite, and also into water.
void SoftOrWaterWrite(ColumnView column, int x, std::int32_t y, int z, BlockId id);

// An ellipsoid of soft writes around (x, y, z), leaf placeholders resolved; three in
// four of its fringe cells survive, chosen by world position.
void FillEllipsoid(ColumnView column, int x, std::int32_t y, int z, float rx, float ry, float rz, BlockId block,
                   std::int32_t x0, std::int32_t z0);

// a / b rounded toward minus infinity, for b > 0; exact over the whole int32 range.
inline std::int32_t FloorDiv(std::int32_t a, std::int32_t b)
{
    const std::int32_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// FloorDiv of a 64-bit position, for cell ranges whose ends reach past the 32-bit range;
// the cell index itself fits 32 bits for b > 1.
inline std::int32_t FloorDiv64(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return static_cast<std::int32_t>((a % b != 0 && a < 0) ? q - 1 : q);
}

// Hermite ramp from a to b (b may be below a, giving a falling ramp).
inline float SmoothStep(float a, float b, float v)
{
    float t = (v - a) / (b - a);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

// The terracotta band of a clay-canyon wall at height y; bands are two blocks high.
std::int32_t CanyonStrataBlock(std::int32_t y, float offset);

// The plain stones of the ground and the deep bands: stone, dark and mossy stone, basalt, void
// stone, limestone, slate and calcite. Ore grows in them; caves are decorated on them.
bool IsStoneBlock(BlockId id);
// Rock a cave floor or ceiling may be decorated on: the stones, gravel, snow, mycelium, blue
// ice, glow lichen and the blocks of group B.
bool IsCaveRockBlock(BlockId id);

// A stalagmite (step +1) or stalactite (step -1) of at most n - 1 cells.
void BuildCaveColumn(ColumnView column, int x, std::int32_t y, int z, int freeHeight, int step, std::uint32_t hash,
                     BlockId first, BlockId other, std::uint32_t lengthModulus);
// A hanging dripstone whose lowest cell is the tip block (base + 1).
void BuildDripstone(ColumnView column, int x, std::int32_t y, int z, int freeHeight, std::uint32_t hash,
                    BlockId base, std::uint32_t lengthModulus);
// A crystal column with up to two side crystals standing on cave rock.
void BuildCrystalCluster(ColumnView column, int x, std::int32_t y, int z, int freeHeight, std::uint32_t hash);
// A short chain of small balls that turn host rock into ore; the start is in world coordinates.
void PlaceOreBlobs(ColumnView column, std::int32_t x0, std::int32_t z0, std::int32_t wx, std::int32_t wy,
                   std::int32_t wz, BlockId ore, std::uint32_t hash);
