/*
 * Keeps the shared table, keyed by local vehicle id, in step with the vehicles this player spawns
 * and removes, and tells the other side of both. A spawn makes the vehicle first, then its record
 * and network id, and sends the state last. A removal moves the network id to the removed list,
 * which the id search also consults. The driver queries read the same table and judge a driver by
 * how recently a state was heard.
 */
#include "session/play/network/vehicle_network_records.h"

#include "net/lan_session.h"
#include "net/messages/lan_routes.h"
#include "session/play/network/shared_boats.h"
#include "session/play/network/vehicle_sends.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"

namespace {

constexpr std::uint32_t kCounterValues = 0x10000;

// Removed ids count as held, because a late state or repeated removal of the old vehicle would
// otherwise hit a new one.
bool NetworkIdHeld(const OtherPlayersState& state, std::uint32_t networkId)
{
    return FindSharedVehicle(state, networkId) != 0 || state.removedVehicles.contains(networkId);
}

}  // namespace

std::uint32_t NextVehicleNetworkId(OtherPlayersState& state, std::uint8_t ownSlot, std::uint8_t tag)
{
    // Slot 2 with tag 5 gives 0x03050000, and counter value 7 then makes 0x03050007. Adding one to
    // the slot keeps the top byte above zero for slot 0.
    const std::uint32_t base = (static_cast<std::uint32_t>(ownSlot) + 1u) << 24 | static_cast<std::uint32_t>(tag) << 16;
    std::uint32_t id = 0;
    // The tries are bounded by the number of values 16 bits can hold, so the search ends even when
    // every id is taken.
    for (std::uint32_t tries = 0; tries < kCounterValues; ++tries) {
        ++state.vehicleIdCounter;
        id = base | state.vehicleIdCounter;
        if (!NetworkIdHeld(state, id)) return id;
    }
    return id;  // every id of this slot and tag is held: the oldest use is shared
}

std::int32_t SpawnSharedVehicle(const VehicleNetwork& network, std::uint32_t definition, const Vector3& position,
                                float yaw, const World* world)
{
    const std::int32_t id = SpawnVehicle(network.vehicles, definition, position, yaw, world);
    // Id 0 must not reach the table, where operator[] would create a record for a vehicle that
    // does not exist.
    if (id == 0) return 0;
    SharedVehicle& shared = network.state.sharedVehicles[id];
    // An entry may already stand under this local id; resetting it keeps an old driver or timer
    // from passing to the new vehicle.
    shared = SharedVehicle{};
    shared.networkId = NextVehicleNetworkId(network.state, LanMySlot(network.lan), network.tag);
    shared.owner = LanMySlot(network.lan);
    if (const VehicleInstance* vehicle = FindVehicle(network.vehicles, id))
        SendVehicleState(network.lan, shared, *vehicle, kVehicleStateIdle);
    return id;
}

void RemoveSharedVehicle(const VehicleNetwork& network, std::int32_t id, std::int32_t& ridingVehicleId)
{
    // A vehicle without a record is still removed below, but nothing is sent for it.
    if (const auto entry = network.state.sharedVehicles.find(id); entry != network.state.sharedVehicles.end()) {
        const std::uint32_t networkId = entry->second.networkId;
        network.state.removedVehicles[networkId] = kRemovedVehicleSeconds;
        SendVehicleRemoved(network.lan, networkId);
        network.state.sharedVehicles.erase(entry);
    }
    if (ridingVehicleId == id) ridingVehicleId = 0;
    RemoveVehicle(network.vehicles, id);
}

std::uint8_t OtherDriverOf(const OtherPlayersState& state, std::int32_t id, std::uint8_t ownSlot)
{
    const auto entry = state.sharedVehicles.find(id);
    if (entry == state.sharedVehicles.end()) return kNoDriverSlot;
    const SharedVehicle& shared = entry->second;
    const bool heard = shared.sinceLastState < kDriverHeardSeconds;
    // The local player as driver gives kNoDriverSlot too. A driver last heard 1.4 s ago still
    // counts, one at exactly 1.5 s does not.
    return shared.driver != kNoBoatDriver && shared.driver != ownSlot && heard ? shared.driver : kNoDriverSlot;
}

bool IsDrivenByOther(const OtherPlayersState& state, const LanSession& lan, std::int32_t id)
{
    return OtherDriverOf(state, id, LanMySlot(lan)) != kNoDriverSlot;
}

bool DriverTakesBothSeats(const OtherPlayersState& state, const LanSession& lan, std::int32_t id,
                          const SlotSizeClasses& sizes)
{
    const std::uint8_t driver = OtherDriverOf(state, id, LanMySlot(lan));
    // kNoDriverSlot is 255 and the table has 32 entries, so the bounds check also covers the case
    // of no driver.
    return driver < sizes.size() && RaceTakesBothSeats(sizes[driver]);
}
