/*
 * Moves other players' vehicles toward their last received states and measures how far the ridden
 * vehicle turned. FollowRemoteVehicles first decides from driver and age whether a vehicle still
 * counts as driven, parks it when that ends, then lets Follow move it. The remotelyDriven flag it
 * leaves in the shared table is also read by DriveVehicles.
 */
#include "session/play/vehicles/remote_vehicles.h"

#include <cmath>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/shared_vehicle.h"

namespace {

float Wrapped(float angle)
{
    // Brings an angle into -pi up to pi, so differences take the short way round: 3.5 becomes
    // about -2.78.
    return angle - kTwoPi * std::floor((angle + kPi) / kTwoPi);
}

void Park(VehicleInstance& vehicle)
{
    vehicle.throttle = vehicle.steer = 0.0f;
    vehicle.duck = false;
    vehicle.velocity = Vector3();
    vehicle.turnRate = 0.0f;
}

void Follow(VehicleInstance& vehicle, SharedVehicle& state, float k)
{
    const bool driven = state.remotelyDriven;
    const Vector3 gap = state.targetPosition - vehicle.position;
    if (state.driver == kNoBoatDriver && gap.Length() <= kRemoteRestDistance) {
        state.hasTarget = false;
        return;
    }
    vehicle.position = !driven || gap.Length() > kRemoteSnapDistance ? state.targetPosition : vehicle.position + gap * k;
    // Only the heading and the pitch come over the network.
    const float heading = static_cast<float>(state.angleBytes[0]) / 256.0f * kTwoPi;
    vehicle.yaw += Wrapped(heading - vehicle.yaw) * (driven ? k : 1.0f);
    vehicle.pitch = (static_cast<float>(state.angleBytes[1]) / 255.0f - 0.5f) * kPi;
    vehicle.velocity = Vector3();
    // A driven vehicle keeps its target and goes on gliding between states, which also lets the
    // loss of its driver be noticed later.
    if (!driven) state.hasTarget = false;
}

}  // namespace

void FollowRemoteVehicles(VehicleSystem& vehicles, std::map<std::int32_t, SharedVehicle>& shared,
                          std::int32_t drivenVehicle, float frameSeconds)
{
    // Exponential share of the gap, independent of frame rate: a 1/60 s frame covers about 15%,
    // and two of 1/120 s cover the same.
    const float k = 1.0f - std::exp(-kRemoteFollowRate * frameSeconds);
    for (auto& [id, state] : shared) {
        VehicleInstance* vehicle = FindVehicle(vehicles, id);
        if (vehicle == nullptr || !state.hasTarget || id == drivenVehicle) continue;
        const bool wasDriven = state.remotelyDriven;
        state.remotelyDriven = state.driver != kNoBoatDriver && state.sinceLastState < kRemoteDriverSeconds;
        if (wasDriven && !state.remotelyDriven) Park(*vehicle);
        Follow(*vehicle, state, k);
    }
}

float TakeRideTurn(VehicleRide& ride, const VehicleSystem& vehicles)
{
    const VehicleInstance* vehicle = ride.ridingVehicleId != 0 ? FindVehicle(vehicles, ride.ridingVehicleId) : nullptr;
    if (vehicle == nullptr) {
        // Forgotten so that boarding the same vehicle again starts with no turn.
        ride.lastYawVehicle = 0;
        return 0.0f;
    }
    const float turn = ride.lastYawVehicle == vehicle->id ? Wrapped(vehicle->yaw - ride.lastVehicleYaw) : 0.0f;
    ride.lastYawVehicle = vehicle->id;
    ride.lastVehicleYaw = vehicle->yaw;
    return turn;
}
