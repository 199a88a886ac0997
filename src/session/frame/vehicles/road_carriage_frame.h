// The road carriage's turn in the frame, before the fixed steps: its timetable with the
// simulation time, its push on the player, and the ambushes met on the road.
#pragma once

#include <cstdint>

struct GameSession;

// `riddenVehicleId` is the vehicle the player rides, 0 for none.
void RunRoadCarriage(GameSession& session, std::int32_t riddenVehicleId);
