// What stands on the carriage's road, metre by metre and lane by lane, and how the carriage
// answers: it swerves smoothly round natural obstacles and stops before a road that players
// walled off from side to side.
#pragma once

#include "session/state/gameplay/vehicles/carriage_state.h"
#include "worldgen/road_network.h"
#include "world/block_ids.h"

struct World;

struct LateralOffset {
    float offset = 0.0f;
    float slope = 0.0f;  // offset change per metre
};

// Passable blocks, leaves and the low flowers: the ground lies below them.
bool IsGroundTransparent(BlockId id);
// The unit perpendicular of the road at a distance along it (x, z).
RoadPoint RoadSideDirection(const RoadPath& road, float distance);
// Measures the metres [a, b] of the table (clamped to it) from the world.
void ScanRoadMetres(CarriageState& state, const World& world, int a, int b);
LateralOffset LateralOffsetAt(const CarriageState& state, float distance);
// The scheduled point turned into the actual one; keeps the table, the smoothed pose, the
// speed and the lateral offset in the state.
CarriagePoint FollowRoad(CarriageState& state, float dt, const World& world, const CarriagePoint& scheduled);
