// The boats the players share: the received states that spawn, move and take away the boats
// of others (on a host only those that the sender may send), and the passes that announce
// this player's boats. It touches the vehicles, the shared boats' record, the network session
// and the messages.
#pragma once

#include <cstdint>
#include <span>

#include "net/lan_queues.h"
#include "session/state/network/other_players_state.h"

class LanSession;
struct HudMessageList;
struct VehicleSystem;
struct World;

inline constexpr std::uint8_t kBoatRemoved = 1u << 0;
inline constexpr std::uint8_t kBoatRidden = 1u << 1;
inline constexpr std::size_t kBoatsPerOwner = 64;
inline constexpr float kDrivenStateReach = 16.0f;  // blocks from the sender's last state

// One boat state as the record carries it.
struct BoatState {
    std::uint32_t networkId = 0;
    std::uint16_t definition = 0;
    std::uint8_t flags = 0;
    std::uint8_t driver = 0;
    Vector3 position;
    Vector3 velocity;               // blocks per second
    std::array<float, 3> angles{};  // heading (byte 31), pitch (byte 32) and roll (not sent: 0), radians
    std::array<std::uint8_t, 2> angleBytes{};
};

BoatState ReadBoatState(std::span<const std::uint8_t, 33> record);
// The owner a network id names: its top byte less one, 31 for an id below 2^24 and above.
std::uint8_t OwnerOfBoatId(std::uint32_t networkId);

// What the boats' passes read and change.
struct BoatsWorld {
    VehicleSystem& vehicles;
    OtherPlayersState& state;
    LanSession& lan;
    HudMessageList& messages;
    const World* world = nullptr;
    std::int32_t drivenVehicle = 0;  // the vehicle the local player drives (not as a passenger), 0 none
    std::uint8_t tag = 0;            // the session's network tag, for the ids of newly driven vehicles
};

// What the received states ask of the local player.
struct BoatsOutcome {
    bool leaveVehicle = false;  // another player drives it, or it was taken away
};

// The local vehicle id of a shared boat, 0 when none goes by that network id.
std::int32_t FindSharedVehicle(const OtherPlayersState& state, std::uint32_t networkId);
// On a host: a guest's state counts only as the boat's owner may send it (a removal, an idle
// state, a new id under its own slot and no more than 64 boats), or as its driver within 16
// blocks of where the guest last was.
bool GuestBoatStateCounts(const OtherPlayersState& state, const LanSession& lan, const BoatState& boat,
                          std::int32_t senderSlot);
// Every received state in order; on a host those that count travel on to the other guests.
BoatsOutcome ApplyReceivedBoats(const BoatsWorld& world, std::span<const BoatStateRecord> records);
// The driven boat's state every 0.1 s, and every 2 s the pass over all shared boats with the
// repeated removals; the owners that left give their boats to the host.
void ShareOwnBoats(const BoatsWorld& world, float frameSeconds);
// The removed boats' count-down, session or not; entries 30 s past it are forgotten.
void AgeRemovedBoats(OtherPlayersState& state, float frameSeconds);
