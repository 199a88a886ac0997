// The network side of every vehicle: the network id a new vehicle goes by, its record in the
// shared table, its removal told to the peers, and who drives it from another instance.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

class LanSession;
struct OtherPlayersState;
struct VehicleSystem;
struct World;

inline constexpr float kRemovedVehicleSeconds = 6.0f;  // a removal is repeated and late states ignored
inline constexpr float kDriverHeardSeconds = 1.5f;

// What making and removing shared vehicles reads and changes. `tag` is the session's network
// tag, so ids of one run's sessions differ.
struct VehicleNetwork {
    VehicleSystem& vehicles;
    OtherPlayersState& state;
    LanSession& lan;
    std::uint8_t tag = 0;
};

// (own slot + 1) << 24 | tag << 16 | the counter, advanced first. A counter value whose id a
// live vehicle or a recent removal still holds is skipped, so a long session never gives one
// id to two vehicles.
std::uint32_t NextVehicleNetworkId(OtherPlayersState& state, std::uint8_t ownSlot, std::uint8_t tag);
// Spawns the vehicle and gives it a network record (own slot as owner, nobody driving) whose
// state goes out at once; the vehicle id, 0 when the spawn failed.
std::int32_t SpawnSharedVehicle(const VehicleNetwork& network, std::uint32_t definition, const Vector3& position,
                                float yaw, const World* world);
// Removes the vehicle; one with a network record is kept as removed for 6 s and its removal
// is sent. The player riding it rides nothing afterwards.
void RemoveSharedVehicle(const VehicleNetwork& network, std::int32_t id, std::int32_t& ridingVehicleId);
inline constexpr std::uint8_t kNoDriverSlot = 0xFF;

// The slot of another player who drives it and was heard less than 1.5 s ago; kNoDriverSlot
// when none.
std::uint8_t OtherDriverOf(const OtherPlayersState& state, std::int32_t id, std::uint8_t ownSlot);
// Another slot drives it and was heard less than 1.5 s ago.
bool IsDrivenByOther(const OtherPlayersState& state, const LanSession& lan, std::int32_t id);

// The race size class of each player slot as last seen (0 normal, 1 grande, 2 enorme, …).
using SlotSizeClasses = std::array<std::uint8_t, 32>;
// A race above size class 1 fills a vehicle's first two seats when it drives.
constexpr bool RaceTakesBothSeats(std::uint8_t sizeClass) { return sizeClass > 1; }
// Another player drives it, was heard less than 1.5 s ago, and that driver's race takes
// both seats: a two-seat vehicle then has no room left.
bool DriverTakesBothSeats(const OtherPlayersState& state, const LanSession& lan, std::int32_t id,
                          const SlotSizeClasses& sizes);
