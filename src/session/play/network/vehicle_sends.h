// The vehicle states this player sends about the vehicles it owns or drives (type 43), and
// their removal.
#pragma once

#include <array>
#include <cstdint>

class LanSession;
struct SharedVehicle;
struct VehicleInstance;

inline constexpr std::uint8_t kVehicleStateIdle = 0;
inline constexpr std::uint8_t kVehicleStateRemoved = 1;
inline constexpr std::uint8_t kVehicleStateDriven = 2;
inline constexpr std::size_t kVehicleStateBytes = 33;

// The 33-byte state of a vehicle: its network id, definition, kind, driver, position,
// velocity (× 5000, clamped to 16 signed bits), heading byte and pitch byte.
std::array<std::uint8_t, kVehicleStateBytes> BuildVehicleState(const SharedVehicle& shared,
                                                               const VehicleInstance& vehicle, std::uint8_t kind);
// The removal of a vehicle: only its network id and the removed kind, every other byte 0.
std::array<std::uint8_t, kVehicleStateBytes> BuildVehicleRemoval(std::uint32_t networkId);

// A vehicle's state of the given kind, unreliably to the other side (host to every guest,
// guest to its host); nothing without a network session.
void SendVehicleState(LanSession& lan, const SharedVehicle& shared, const VehicleInstance& vehicle, std::uint8_t kind);
// That a vehicle was taken away, to the other side; nothing without a network session.
void SendVehicleRemoved(LanSession& lan, std::uint32_t networkId);
