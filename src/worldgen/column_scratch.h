#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "worldgen/caverns.h"
#include "worldgen/column_sample.h"
#include "worldgen/structure_placement.h"

// The per-column data that every generation pass of a column reads. It lives in
// storage of the generating thread, is reused for every column and is overwritten at
// the start of each one.

inline constexpr int kSampleGridEdge = 34;  // local -1..32
inline constexpr int kCavernGridEdge = 6;
inline constexpr int kCavernGridCells = kCavernGridEdge * kCavernGridEdge;
inline constexpr int kCaveNoiseEdge = 9;     // points every 4 blocks over x, z 0..32
inline constexpr int kCaveNoiseLayers = 25;  // y 0, 4, ... 96
inline constexpr int kCaveNoiseRowLength = 32;  // the block columns along x

// The centre of a village well, in world coordinates.
struct WellPoint {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

struct ColumnScratch {
    // SampleColumn of local x, z = -1..32 at (z + 1) * 34 + (x + 1).
    std::array<ColumnSample, kSampleGridEdge * kSampleGridEdge> samples;
    // The surface height of each block column, z * 32 + x.
    std::array<std::int32_t, kColumnCellCount> surfaceHeights;
    // The cavern cells around the column, z outer, with their present flags.
    std::array<CavernCacheEntry, kCavernGridCells> cavernGrid;
    // The present caverns whose box reaches the column, in grid order.
    std::array<Cavern, kCavernGridCells> caverns;
    int cavernCount = 0;
    // The zone layering of each block column, z * 32 + x: filled as the column's rock is laid,
    // read again by the cave passes. Its records point into `caverns`.
    std::array<ZoneRecord, kColumnCellCount> zoneRecords;
    // seed * 0x9E3779B1 ^ 0x6CA7E, the salt of the cave and surface cell hashes.
    std::uint32_t worldSalt = 0;
    float distanceKm = 0.0f;  // column centre from the spawn
    bool far = false;         // beyond 4 scaled kilometres
    // The placements of the structure cells round the column and the wells among them,
    // emptied by the tree pass before it fills them.
    std::vector<StructurePlacement> villagePlacements;
    std::vector<WellPoint> wells;
    // 3-D cave noise at (x0 + 4i, 4k, z0 + 4j), index (k * 9 + j) * 9 + i, layers 0..caveNoiseTop.
    std::array<float, kCaveNoiseEdge * kCaveNoiseEdge * kCaveNoiseLayers> caveNoise;
    int caveNoiseTop = 0;
    // The same grid blended along x to each block column, index (k * 9 + j) * 32 + x.
    std::array<float, kCaveNoiseLayers * kCaveNoiseEdge * kCaveNoiseRowLength> caveNoiseRows;

    const ColumnSample& SampleAt(int x, int z) const { return samples[(z + 1) * kSampleGridEdge + (x + 1)]; }
};

// The calling thread's scratch, allocated on first use.
ColumnScratch& ThreadColumnScratch();
