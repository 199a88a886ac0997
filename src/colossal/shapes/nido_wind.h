// The storm round the nido's top as the player step asks it, apart from the carving frame's
// headers so that the world-level queries read it.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// The wind round the nest at a point and a running time in seconds, zeroed first.
struct NidoWind {
    std::uint8_t inside = 0;   // within the nest's zone: nobody flies or glides
    std::uint8_t warning = 0;  // the second before a gust
    std::uint8_t gust = 0;
    float pushX = 0.0f;  // 6 blocks a second outward from the tower's axis
    float pushY = 0.0f;  // always 0
    float pushZ = 0.0f;
};
// True when the plan is a nido and the point lies in its zone; the gusts blow on the cliff
// side of the tower, on an 8-second cycle.
bool QueryNidoWind(const DungeonPlan& plan, const Vector3& point, float time, NidoWind& out);
