// Where the railways round the player keep a mine cart waiting: the cart spots of their great
// platform halls within reach of the player.
#pragma once

#include <memory>
#include <vector>

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

struct RailwayCartSpot {
    Vector3 position;
    float heading = 0.0f;
};

// The spots within 64 blocks horizontally and 40 vertically of the player.
std::vector<RailwayCartSpot> RailwayCartSpotsNear(const std::vector<std::shared_ptr<const DungeonPlan>>& plans,
                                                  const Vector3& player);
