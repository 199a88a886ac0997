// The road carriage: it finds the road nearest the player, runs its timetable there, sits
// on the ground with its team and rumbles along. One per session, in the rule state.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/carriage_state.h"

struct VehicleSystem;
struct World;

inline constexpr float kCarriageMovingSpeed = 0.5f;  // blocks per second; slower counts as standing

// Searches the roads near the player now and then, follows the timetable round the
// obstacles and places the carriage's vehicle there.
void UpdateCarriage(CarriageState& state, float dt, World& world, VehicleSystem& vehicles, const Vector3& player,
                    double worldSeconds, std::int32_t riddenVehicleId);
// Sets the carriage and its team on the ground at (x, z) with the yaw; the first call
// places it at once, later ones ease its height and tilt.
void SetCarriagePose(VehicleSystem& vehicles, std::int32_t id, const World& world, float x, float z, float yaw,
                     float dt);
// The top of the ground below a start height; `fallback` when the start is inside a block.
float GroundHeightBelow(const World& world, float x, float z, float start, float fallback);
// Takes the carriage out of the world and forgets its road.
void RemoveCarriage(CarriageState& state, VehicleSystem& vehicles);
// True when the vehicle is the carriage and it waits at a post, where it may be boarded.
bool IsCarriageAtPost(const CarriageState& state, std::int32_t vehicleId);
// Where the probe line sends the player: 4 blocks to the carriage's side, 2 above it, with the
// height written as /tp reads it (as the player sees heights, not the world's own).
Vector3 CarriageTeleportTarget(const CarriageState& state);
// "parada en la posta", "en marcha" or "detenida".
const char* CarriageStateWord(const CarriageState& state);
