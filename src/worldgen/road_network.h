#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "worldgen/world_generator.h"

// Roads join villages and cities. A road's ends are road nodes (the middle of a village
// well, the two gates of a city); each node links to its nearest neighbour and to at
// most one more in a clearly different direction. Roads are found through cells of
// 256 blocks, planned lazily and cached per generator; a road never changes once made.

inline constexpr std::int32_t kRoadCellBlocks = 256;

struct RoadPoint {
    float x = 0.0f;
    float z = 0.0f;
};

struct RoadNode {
    RoadPoint position;
    RoadPoint direction;  // the way a road must leave the node; (0, 0) for a well
    std::uint64_t key = 0;
    std::uint64_t owner = 0;  // two nodes of one owner are never linked
};

struct RoadPath {
    std::uint64_t key = 0;  // lower node key × golden ratio XOR the higher one
    std::vector<RoadPoint> points;
    std::vector<float> lengths;  // distance along the road to each point
    float length = 0.0f;
    std::int32_t minX = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxZ = 0;

    // The point at `distance` along the road (clamped to its ends); `heading`, when
    // given, gets atan2(dx, dz) of the segment.
    RoadPoint PointAt(float distance, float* heading = nullptr) const;
    // The shortest distance from (x, z) to the polyline.
    float DistanceTo(float x, float z) const;
};

using RoadPathPtr = std::shared_ptr<const RoadPath>;
using RoadList = std::vector<RoadPathPtr>;

// The key of the road between two nodes, whichever asks first.
std::uint64_t RoadKey(const RoadNode& a, const RoadNode& b);

// Traces the road between two nodes without the cache; empty when it is refused.
RoadPathPtr TraceRoad(WorldGenerator& generator, const RoadNode& a, const RoadNode& b);
// The same through the generator's road cache.
RoadPathPtr RoadBetween(WorldGenerator& generator, const RoadNode& a, const RoadNode& b);
// The roads that touch a 256-block cell, cached with empty answers.
std::shared_ptr<const RoadList> RoadsOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);
// Appends the distinct roads whose box meets the square (x ± 160, z ± 160).
void FindRoadsNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, RoadList& out);
// True when a road of the point's own cell passes within `width` of the block's centre.
bool IsNearRoad(WorldGenerator& generator, std::int32_t x, std::int32_t z, float width);
