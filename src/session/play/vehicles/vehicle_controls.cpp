/*
 * Links the local rider and the vehicles in both directions: input goes from the keys to the
 * driven vehicle, and position and landing speed come back from the vehicle to the rider's body.
 * DriveVehicles relies on the remotelyDriven flags being current, since it zeroes the input of
 * vehicles that have no driver. EndLostRide clears a ride whose vehicle no longer exists, the case
 * HoldRiderOnSeat answers with false.
 */
#include "session/play/vehicles/vehicle_controls.h"

#include <algorithm>

#include "session/play/network/vehicle_network_records.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/shared_vehicle.h"
#include "world/body_movement.h"

float RiderSpeedFactor(const game::VehicleFitMap& fits, const std::string& vehicleType, std::uint8_t sizeClass)
{
    const auto fit = fits.find(vehicleType);
    if (fit == fits.end() || !(fit->second.slowPerSize > 0.0f)) return 1.0f;
    // With slowPerSize 0.2, size class 2 leaves 0.6 of the speed; class 4 would leave 0.2 and is
    // raised to 0.3.
    return std::max(kSlowestRiderFactor, 1.0f - static_cast<float>(sizeClass) * fit->second.slowPerSize);
}

void DriveVehicles(VehicleSystem& vehicles, const std::map<std::int32_t, SharedVehicle>& shared,
                   const game::VehicleFitMap& fits, const RiderControls& controls)
{
    for (VehicleInstance& vehicle : vehicles.instances) {
        // While a panel holds the driver the vehicle keeps the input it had.
        if (vehicle.id == controls.drivenVehicle) {
            if (controls.inputAllowed && vehicle.definition < vehicles.definitions.size()) {
                const float factor =
                    RiderSpeedFactor(fits, vehicles.definitions[vehicle.definition].id, controls.riderSizeClass);
                SetDriveInput(vehicles, vehicle.id, controls.forward * factor, controls.sideways * factor,
                              controls.crouch);
            }
            // Skips the zeroing below even when input is withheld; otherwise opening a panel would
            // release the throttle.
            continue;
        }
        const auto remote = shared.find(vehicle.id);
        const bool remotelyDriven = remote != shared.end() && remote->second.remotelyDriven;
        if (!remotelyDriven) SetDriveInput(vehicles, vehicle.id, 0.0f, 0.0f, false);
    }
}

void EndLostRide(VehicleRide& ride, const VehicleSystem& vehicles, bool playerDead)
{
    if (ride.ridingVehicleId != 0 && (playerDead || FindVehicle(vehicles, ride.ridingVehicleId) == nullptr)) {
        ride.ridingVehicleId = 0;
        ride.ridingAsPassenger = 0;
    }
}

bool HoldRiderOnSeat(PhysicsBody& body, VehicleSystem& vehicles, const VehicleRide& ride, std::uint8_t riderSizeClass)
{
    VehicleInstance* vehicle = FindVehicle(vehicles, ride.ridingVehicleId);
    SeatPlace seat = SeatPosition(vehicles, ride.ridingVehicleId, static_cast<std::size_t>(ride.ridingAsPassenger));
    if (vehicle == nullptr || !seat.found) return false;
    if (DrivesVehicle(ride) && RaceTakesBothSeats(riderSizeClass)) {
        const SeatPlace second = SeatPosition(vehicles, ride.ridingVehicleId, 1);
        // Midway between the two seats; with no second seat the driver stays on the first.
        if (second.found) seat.position = (seat.position + second.position) * 0.5f;
    }
    body.position = seat.position;
    body.velocity = {};
    body.onGround = 1;
    body.push = {};
    // The landing speed is handed over and then cleared on the vehicle, so one landing counts
    // once. Without a landing, 0 replaces whatever the body held.
    body.landingSpeed = vehicle->maxFallSpeed > 0.0f ? vehicle->maxFallSpeed : 0.0f;
    vehicle->maxFallSpeed = 0.0f;
    return true;
}
