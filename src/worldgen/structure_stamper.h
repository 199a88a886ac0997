// Writes the part of one placed building that falls into a column: the model's voxels,
// the ground flattened under it and blended over 4 blocks around it, and the air above.
// Shore buildings over water stand on posts instead. City buildings leave the ground to
// the city ground pass.
#pragma once

#include <cstdint>

#include "worldgen/generation_access.h"

struct StructurePlacement;
struct StructureDefinition;
struct WorldGenerator;

inline constexpr std::int32_t kStampMarginBlocks = 4;

// The model cell (mx, mz) under footprint-local cell (lx, lz) of a building turned by
// `rotation` quarter turns.
void ModelCellOf(const StructureDefinition& definition, std::uint8_t rotation, std::int32_t lx, std::int32_t lz,
                 std::int32_t& mx, std::int32_t& mz);

// True for the buildings of a city: the adjusted key has its top bit set.
bool IsCityBuildingKey(const WorldGenerator& generator, std::uint64_t key);

// (x0, z0): the column's lowest corner; `surface`: its natural heights, 32 x 32 at z * 32 + x.
void StampStructure(const WorldGenerator& generator, const StructurePlacement& placement, std::int32_t x0,
                    std::int32_t z0, ColumnView column, const std::int32_t* surface);
