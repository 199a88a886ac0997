// The driver's keys reach the vehicle the local player drives, slowed for a big rider; every
// vehicle nobody drives, here or over the network, gets no input.
#pragma once

#include <cstdint>
#include <map>

#include "content/vehicle_fit.h"

struct PhysicsBody;
struct SharedVehicle;
struct VehicleRide;
struct VehicleSystem;

inline constexpr float kSlowestRiderFactor = 0.3f;  // of the vehicle's speed, however big the rider

struct RiderControls {
    std::int32_t drivenVehicle = 0;  // 0: the local player drives nothing
    bool inputAllowed = false;       // no panel, pause menu or dialogue holds the player
    float forward = 0.0f;            // -1 back .. 1 forward
    float sideways = 0.0f;           // -1 left .. 1 right
    bool crouch = false;
    std::uint8_t riderSizeClass = 0;  // 0 normal, 1 grande, 2 enorme, more for bigger races
};

// The speed share the rider leaves the vehicle: 1 less the size class times the type's
// slowPerSize, never under 0.3; 1 when the type has no slowPerSize.
float RiderSpeedFactor(const game::VehicleFitMap& fits, const std::string& vehicleType, std::uint8_t sizeClass);

void DriveVehicles(VehicleSystem& vehicles, const std::map<std::int32_t, SharedVehicle>& shared,
                   const game::VehicleFitMap& fits, const RiderControls& controls);

// The rider sits in the seat taken: the body stands there, still and on the ground, pushed by
// nothing; a driver whose race takes both seats sits between the first two. A hard landing
// of the vehicle since the last step lands on the rider (it hurts as a fall would) and is
// used up. False when the vehicle or the seat is gone (the body is left as it was).
bool HoldRiderOnSeat(PhysicsBody& body, VehicleSystem& vehicles, const VehicleRide& ride,
                     std::uint8_t riderSizeClass = 0);

// The ride ends when the rider died or the vehicle is gone.
void EndLostRide(VehicleRide& ride, const VehicleSystem& vehicles, bool playerDead);
