// The goblin balloon's one record per session: the route between two stations, where the
// world time puts the balloon on it, and the instance that shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"

struct BalloonState {
    std::vector<Vector3> cityLandings;  // the landing places of the cities of the last search
    Vector3 legStart;                   // dock A
    Vector3 legEnd;                     // dock B
    float cruiseHeight = 0.0f;
    std::uint64_t routeId = 0;  // 0: no route
    Vector3 position;
    float yaw = 0.0f;
    bool docked = false;
    bool flying = false;
    bool secondLeg = false;
    std::int32_t vehicleId = 0;  // the balloon's instance, 0 none
    bool placed = false;         // the instance stood at a point before, so its velocity is known
    float replanTimer = 0.0f;    // seconds
    bool searched = false;       // a search ran this session
    Vector3 searchPoint;
    float soundTimer = 0.0f;
};

// The balloon rests at a station for its boarding: the line service's word on mooring.
inline bool IsBalloonMoored(const BalloonState& balloon, std::int32_t vehicleId)
{
    return balloon.vehicleId != 0 && balloon.vehicleId == vehicleId && balloon.docked;
}
