// Everything below y 0: four depth bands with their own rock, caves, liquids and
// glowing decorations, ocean trenches cut from the surface, ore veins on a 9-block
// lattice, and the colossal structures that reach down there.
#pragma once

#include <array>
#include <cstdint>

#include "world/chunk_section.h"

struct ColumnSample;
struct WorldGenerator;

inline constexpr int kDeepSlotCount = 14;  // slots 0..13, y -448..-1
inline constexpr int kDeepLatticeEdge = 9;     // x and z, every 4 blocks over 0..32
inline constexpr int kDeepLatticeHeight = 13;  // y, every 4 blocks from 8 below the section to 8 above
inline constexpr int kDeepNoiseFields = 4;     // caverns, tunnel A, tunnel B, rock variant

// One section's noise fields, sampled every 4 blocks from (x0, y0 - 8, z0).
struct DeepNoiseLattice {
    std::array<float, kDeepNoiseFields * kDeepLatticeEdge * kDeepLatticeHeight * kDeepLatticeEdge> values{};
};

// Fills the present sections among slots 0..13 of column (cx, cz); null slots stay
// unallocated air, and with all of them null nothing is done. `sampleGrid`, when given,
// holds the column's samples at local -1..32 on both axes (ColumnScratch::samples), read
// instead of sampling those columns again.
void GenerateDeepLayers(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections,
                        const ColumnSample* sampleGrid = nullptr);

// Trilinear value of one field at lattice-local (x, y, z): x and z 0..32 from the column
// origin, y from the lattice's lowest point; indices clamp to the last lattice point.
float SampleDeepNoise(const DeepNoiseLattice& lattice, int field, int x, int y, int z);
