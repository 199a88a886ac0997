// The road carriage's timetable: where on its road it is at a given world time. A pure
// function of the time and the road, so every player near the road sees it at one place.
#pragma once

#include "session/state/gameplay/vehicles/carriage_state.h"
#include "worldgen/road_network.h"

inline constexpr float kPostFromEnd = 13.0f;      // blocks from each end of the road to its post
inline constexpr float kPostWaitSeconds = 40.0f;
inline constexpr float kTurnSeconds = 6.0f;       // the last seconds of a wait, turning round
inline constexpr float kCarriageTopSpeed = 6.0f;  // blocks per second
inline constexpr float kCarriageAcceleration = 2.0f;

// The seconds from rest to rest over a distance.
float TravelTime(float distance);
// How far along a distance the carriage is after `seconds` since it left.
float TravelDistance(float distance, float seconds);
// The usable length between the two posts of a road.
float UsableRoadLength(const RoadPath& road);
// The whole cycle: out, wait, back, wait.
float CarriagePeriod(const RoadPath& road);
CarriagePoint CarriageScheduleAt(const RoadPath& road, double worldSeconds);
