#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "worldgen/world_generator.h"

// What the generator's passes ask of the colossal structures, whose code sits above it and
// reaches the generator as its `colossal` member (ColossalCode). Without that code nothing is
// carved, found or occupied.

// Carves the colossal plans near column (cx, cz) into its sections within [yFrom, yTo);
// with surface heights given (32x32, index z * 32 + x) it also runs the clean-up pass.
void GeneratorCarveColossals(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                             const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yFrom,
                             std::int32_t yTo, const std::int32_t* surfaceHeights);

// True when a colossal structure of a kind that keeps settlements away covers any part
// of the rectangle [x0, x1] x [z0, z1].
bool GeneratorColossalOccupiesArea(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, std::int32_t x1,
                                   std::int32_t z1);

// Appends the colossal plans whose bounds meet the square of `radius` around (x, z).
void GeneratorColossalsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                            std::vector<std::shared_ptr<const DungeonPlan>>& out);
