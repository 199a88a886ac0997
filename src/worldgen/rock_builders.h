// The non-living surface features: spikes, vents, spires, pillars, chimneys, shards and
// monoliths of the strange biomes, boulders on land, coral reefs and shipwrecks on the
// sea bed. They follow the feature builders' conventions (local x and z, world y,
// clipped writes, randomness from world positions). The surface builders stand on the
// ground height y of their site; boulders, reefs and wrecks take the site in world
// coordinates and follow the ground under every cell of the column they write.
#pragma once

#include <cstdint>

#include "world/chunk_section.h"
#include "worldgen/generation_access.h"

// The ground the column's generator has already sampled: the height of each of its block
// columns and that of the feature's site, which may lie outside it.
struct SampledGround {
    const std::int32_t* column = nullptr;  // kColumnCellCount heights, z * 32 + x
    std::int32_t site = 0;

    std::int32_t At(int x, int z) const { return column[z * 32 + x]; }
};

void BuildIceSpike(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
void BuildVolcanicVent(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
// A leaning cone of base + h % heightModulus + 1 layers.
void BuildConeSpire(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId block, int baseHeight,
                    int heightModulus);
void BuildCrystalSpireCluster(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
// topBlock 0 means no top.
void BuildStonePillar(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId block, BlockId topBlock,
                      int baseHeight);
void BuildBasaltChimney(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
void BuildStormSpire(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0);
void BuildGlassShard(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
void BuildMonolith(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);

// h holds 16 bits; desert boulders are sandstone and sand and never mossy.
void BuildBoulder(const SampledGround& ground, ColumnView column, std::int32_t x0, std::int32_t z0,
                  std::int32_t siteX, std::int32_t siteZ, std::uint32_t h, bool desert);
void BuildCoralReef(const SampledGround& ground, ColumnView column, std::int32_t x0, std::int32_t z0,
                    std::int32_t siteX, std::int32_t siteZ, std::uint32_t h);
void BuildShipwreck(const SampledGround& ground, ColumnView column, std::int32_t x0, std::int32_t z0,
                    std::int32_t siteX, std::int32_t siteZ, std::uint32_t h);
