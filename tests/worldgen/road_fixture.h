/*
 * Builds roads by hand and puts them into a generator's road cache, so that tests can query or
 * draw known roads without a search. MakeRoad derives the running lengths and the box from the
 * points; PlantRoads then stores a finished list under its cell key. A planted list replaces
 * whatever the cell held, so roads that share a cell go in together.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "worldgen/cell_hash.h"
#include "worldgen/plan_inputs.h"
#include "worldgen/road_network.h"

// A road through the given points, its lengths and box filled in as a traced road has them.
inline std::shared_ptr<RoadPath> MakeRoad(std::initializer_list<RoadPoint> points, std::uint64_t key = 1)
{
    auto road = std::make_shared<RoadPath>();
    road->key = key;
    road->points = points;
    float along = 0.0f;
    for (std::size_t i = 0; i < road->points.size(); ++i) {
        if (i > 0) {
            along += std::hypot(road->points[i].x - road->points[i - 1].x, road->points[i].z - road->points[i - 1].z);
        }
        road->lengths.push_back(along);
    }
    road->length = along;
    float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
    for (const RoadPoint& p : road->points) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minZ = std::fmin(minZ, p.z);
        maxZ = std::fmax(maxZ, p.z);
    }
    road->minX = static_cast<std::int32_t>(std::floor(minX));
    road->minZ = static_cast<std::int32_t>(std::floor(minZ));
    road->maxX = static_cast<std::int32_t>(std::ceil(maxX));
    road->maxZ = static_cast<std::int32_t>(std::ceil(maxZ));
    return road;
}

// Hands `roads` to the generator as the planned roads of one 256-block cell.
inline void PlantRoads(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                       std::vector<std::shared_ptr<const RoadPath>> roads)
{
    // Records the inputs as they are now, because a list cached under other inputs is dropped at
    // the next road query. Change settings before planting, not after.
    generator.roadCacheInputs = PlanInputsFingerprint(generator);
    generator.roadCellCache[CellKey(cellX, cellZ)] =
        std::make_shared<const std::vector<std::shared_ptr<const RoadPath>>>(std::move(roads));
}
