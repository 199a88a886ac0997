// The boat states this player sends about the boats it owns or drives.
#pragma once

#include <cstdint>

class LanSession;
struct SharedVehicle;
struct VehicleInstance;

inline constexpr std::uint8_t kVehicleStateIdle = 0;
inline constexpr std::uint8_t kVehicleStateDriven = 2;

// A boat's state of the given kind, to the other players.
// Sends nothing until «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void SendVehicleState(LanSession& lan, const SharedVehicle& shared, const VehicleInstance& vehicle, std::uint8_t kind);
// That a boat was taken away, to the other players.
// Sends nothing until «Getting around: vehicles, carts, balloon, carriage and travel menhirs» lands.
void SendVehicleRemoved(LanSession& lan, std::uint32_t networkId);
