// Other players' vehicles follow the states received for them: a driven one glides toward
// its state, an idle one or one far off jumps there; and the camera of a rider turns with
// the vehicle under it.
#pragma once

#include <cstdint>
#include <map>

struct SharedVehicle;
struct VehicleRide;
struct VehicleSystem;

inline constexpr float kRemoteDriverSeconds = 1.5f;  // a driver's state counts this long
inline constexpr float kRemoteSnapDistance = 8.0f;   // blocks: farther off, a driven vehicle jumps
inline constexpr float kRemoteRestDistance = 1.0f;   // blocks: an idle vehicle this near is left be
inline constexpr float kRemoteFollowRate = 10.0f;    // per second

// The table's ages grow in the network pass that receives the states; this reads them.
void FollowRemoteVehicles(VehicleSystem& vehicles, std::map<std::int32_t, SharedVehicle>& shared,
                          std::int32_t drivenVehicle, float frameSeconds);

// The ridden vehicle's change of heading since the last frame (0 on the first frame of a
// ride), remembered for the next.
float TakeRideTurn(VehicleRide& ride, const VehicleSystem& vehicles);
