// Carts on the rails: which way a rail tile lets a cart through, and the rail step that
// moves a cart from tile to tile with its throttle, brake, slopes and friction, stops it
// short of the end of the track, runs its drill and notes a rider struck from above.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/rail_track.h"

struct VehicleDefinition;
struct VehicleInstance;
struct VehicleSystem;
struct World;

inline constexpr float kFreeCartTopSpeed = 8.0f;  // blocks per second, for a cart no convoy leads
inline constexpr float kCartActiveRadius = 96.0f;  // blocks around the player where carts move

// The tile at (x, y, z) as travelled by a cart coming in from side `from`: a straight,
// curve or slope when `from` is one of its ends; the path a junction or crossing takes
// (endA the side it enters, endB the side it leaves); kind 0 when it cannot enter there.
TrackShape RailExitToward(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t from);

// One rail step of h seconds for a cart (its definition `definition`).
void RailStep(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition,
              const World& world, float h);

// A convoy cart matches its speed to its leader's and keeps its gap; a cart whose
// leader is gone stops following.
void FollowConvoyLeader(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition);

// The carts' share of the vehicle step for one frame: split into steps of at most 0.05 s
// (four at most), every cart near the player with a loaded column follows its leader and
// takes its rail step unless the session holds it.
void UpdateRailCarts(VehicleSystem& vehicles, float dt, const World& world, const Vector3& player, float activeRadius);
