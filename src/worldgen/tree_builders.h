#pragma once

#include <cstdint>

#include "worldgen/feature_builders.h"

// The trees, bushes, cacti, bamboo clumps, giant mushrooms and ferns of the surface.
// Each builder draws one shape with its trunk standing on (x, z) over the ground cell y
// (local x and z, world y); the site hash h chooses sizes and variants, and x0, z0 (the
// column origin) feed the world-position hashes and the leaf ellipsoids. Trunks are
// direct writes, leaves soft writes; leaf placeholders 7 and 14 resolve to the thread's
// substitutes. Builders taking a byte use only h & 0xFF.

void BuildOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0);
void BuildBirchTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0);
void BuildGreatOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                       std::int32_t z0);
void BuildMapleTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0);
void BuildBranchedOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                          std::int32_t z0);
void BuildWideOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                      std::int32_t z0);
void BuildShrubTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, BlockId trunk, BlockId leaves,
                    std::int32_t x0, std::int32_t z0);
void BuildSwampTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0);
void BuildDeadPine(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h);
void BuildStump(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h);
void BuildDeadTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId trunk);
// trunkLength is 8..19; snowy pines carry snow where no higher layer covers them.
void BuildPineTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, bool snowy, int trunkLength);
void BuildBambooClump(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                      std::int32_t z0);
void BuildMangroveTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                       std::int32_t z0);
void BuildMushroomTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
void BuildDarkOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                      std::int32_t z0);
void BuildPalmTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h);
void BuildAcaciaTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                     std::int32_t z0);
// A flat acacia crown of radius r centred at (x, y, z).
void FillAcaciaCanopy(ColumnView column, int x, std::int32_t y, int z, float radius, std::int32_t x0, std::int32_t z0);
void BuildJungleTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                     std::int32_t z0);
void BuildGiantJungleTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                          std::int32_t z0);
// Strands of jungle leaves hanging from y on the ring minSquared..maxSquared around (x, z).
void HangJungleVines(ColumnView column, int x, std::int32_t y, int z, int minSquared, int maxSquared,
                     std::uint32_t lengthModulus, std::int32_t x0, std::int32_t z0);
void BuildGiantPrimordialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                              std::int32_t z0);
void BuildPrimordialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                         std::int32_t z0);
void BuildGiantFern(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
void BuildCelestialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                        std::int32_t z0);
// h is the bush's own hash; a bush of bush_leaves may carry berries. Nothing of it lies more
// than kBushSpreadBlocks from its stem along x or z.
inline constexpr int kBushSpreadBlocks = 2;
void BuildBush(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0,
               BlockId leaves);
void BuildCactus(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h);
