#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "worldgen/structure_placement.h"
#include "worldgen/world_generator.h"

// Cities: at most one per 2048-block cell, sited on flat plains, snow or desert and
// laid out around a central well. Plans are made lazily, cached per generator and
// never change once made.

inline constexpr std::int32_t kCityCellBlocks = 2048;
// How far from its centre a city reaches on each axis.
inline constexpr std::int32_t kCityHalfExtentBlocks = 60;
inline constexpr std::uint64_t kCityKeyBit = 0x8000000000000000ull;

struct CityPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

struct CityPlan {
    std::int32_t x = 0;  // centre: the middle of the well
    std::int32_t z = 0;
    std::int32_t groundY = 0;
    BiomeId biome = biome::kPlains;
    // Top bit set, 24 bits of each cell coordinate; the low 8 bits number the buildings.
    std::uint64_t key = 0;
    std::vector<StructurePlacement> buildings;
    std::vector<FurniturePlacement> furniture;
    std::vector<CityPoint> guardStations;
    CityPoint towerTop;
    std::uint8_t hasTower = 0;
};

using CityPlanPtr = std::shared_ptr<const CityPlan>;

// The generator's own structure catalogue, else the process-wide one.
const std::vector<StructureDefinition>& GetStructureDefinitions(const WorldGenerator& generator);
// The first definition with this id, or null.
const StructureDefinition* FindStructureDefinition(const WorldGenerator& generator, std::string_view id);

// The city of a 2048-block cell (null when it has none), cached with empty answers.
CityPlanPtr CityPlanForCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);
// Sites and lays out the city of a cell without the cache.
CityPlanPtr PlanCity(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);
// Appends every city whose centre lies within radius + 60 blocks of (x, z) on both axes.
void FindCitiesNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                    std::vector<CityPlanPtr>& out);
