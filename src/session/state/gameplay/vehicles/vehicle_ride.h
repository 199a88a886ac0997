// Which vehicle the local player rides and in which seat, and the heading it had last frame
// (the camera turns with it).
#pragma once

#include <cstdint>

struct VehicleRide {
    std::int32_t ridingVehicleId = 0;    // 0: none
    std::int32_t ridingAsPassenger = 0;  // the seat taken; 0 is the driver's
    float lastVehicleYaw = 0.0f;
    std::int32_t lastYawVehicle = 0;  // the vehicle lastVehicleYaw was read from
};

inline bool IsRidingVehicle(const VehicleRide& ride) { return ride.ridingVehicleId != 0; }
inline bool DrivesVehicle(const VehicleRide& ride) { return ride.ridingVehicleId != 0 && ride.ridingAsPassenger == 0; }
