/*
 * Checks how vehicles enter and leave the records shared over the LAN. SpawnSharedVehicle creates
 * the vehicle and files a SharedVehicle under its local id, with a network id made from slot, tag
 * and counter; RemoveSharedVehicle takes both away and remembers the network id for a while so
 * that it isn't handed out again. With a LAN game open, both also tell the guests. The two driver
 * queries read the driver and the time since his last state from the same record.
 */
#include "session/play/network/vehicle_network_records.h"

#include <gtest/gtest.h>

#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "session/play/network/shared_boats.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"
#include "support/lan_loopback.h"

namespace {

struct NetworkRig {
    VehicleSystem vehicles;
    OtherPlayersState state;
    LanSession lan;

    // Gives the one definition, index 0, that the spawns below use; any other index has nothing to
    // build.
    NetworkRig() { vehicles.definitions.emplace_back().parts.emplace_back().name = "hull"; }
    ~NetworkRig() { lan.Close(); }
    VehicleNetwork Network(std::uint8_t tag = 0) { return {vehicles, state, lan, tag}; }
    // Uses at(), so asking for a vehicle without a shared record throws and fails the test.
    std::uint32_t NetworkIdOf(std::int32_t id) const { return state.sharedVehicles.at(id).networkId; }
};

TEST(VehicleNetworkRecords, IdsCarryTheOwnerSlotTheTagAndTheCounter)
{
    struct Case {
        LanRole role;
        std::uint8_t slot;
        std::uint8_t tag;
        // Top byte slot plus one, next byte the tag, lower 16 bits the counter: slot 4 with tag
        // 0x07 starts at 0x05070001. The counter is raised before use, so the first id ends in 1.
        std::uint32_t firstId;
    } const cases[] = {
        {LanRole::kNone, 0, 0, 0x01000001u},
        {LanRole::kNone, 0, 0x2A, 0x012A0001u},
        {LanRole::kClient, 4, 0x07, 0x05070001u},
    };
    for (const Case& c : cases) {
        NetworkRig rig;
        GiveLanRole(rig.lan, c.role, LanClientState::kConnected);
        rig.lan.mySlot = c.slot;
        const std::int32_t first = SpawnSharedVehicle(rig.Network(c.tag), 0, {1.0f, 60.0f, 1.0f}, 0.0f, nullptr);
        const std::int32_t second = SpawnSharedVehicle(rig.Network(c.tag), 0, {1.0f, 60.0f, 3.0f}, 0.0f, nullptr);
        ASSERT_NE(first, 0);
        EXPECT_EQ(rig.NetworkIdOf(first), c.firstId) << int(c.slot);
        EXPECT_EQ(rig.NetworkIdOf(second), c.firstId + 1) << int(c.slot);
        const SharedVehicle& shared = rig.state.sharedVehicles.at(first);
        EXPECT_EQ(shared.owner, c.slot);
        EXPECT_EQ(shared.driver, kNoBoatDriver);
    }
}

TEST(VehicleNetworkRecords, AFailedSpawnGivesNoRecordAndNoId)
{
    NetworkRig rig;
    // Definition 5 does not exist. The counter must stay at 0, so a failed spawn uses up no id.
    EXPECT_EQ(SpawnSharedVehicle(rig.Network(), 5, {}, 0.0f, nullptr), 0);
    EXPECT_TRUE(rig.state.sharedVehicles.empty());
    EXPECT_EQ(rig.state.vehicleIdCounter, 0);
}

// After 65,535 more vehicles the counter comes round; the ids the first vehicle and a recent
// removal still hold are passed over.
TEST(VehicleNetworkRecords, TheCounterComingRoundSkipsIdsStillHeld)
{
    NetworkRig rig;
    const std::int32_t first = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
    const std::int32_t removed = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
    std::int32_t riding = 0;
    RemoveSharedVehicle(rig.Network(), removed, riding);
    // Puts the counter at its last 16-bit value in place of spawning thousands of vehicles. The
    // next raise brings it to 0, which no one holds, so the id ends in 0000.
    rig.state.vehicleIdCounter = 0xFFFF;
    const std::int32_t wrapped = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
    EXPECT_EQ(rig.NetworkIdOf(first), 0x01000001u);
    EXPECT_EQ(rig.NetworkIdOf(wrapped), 0x01000000u);
    // Counter 1 still belongs to the first vehicle and 2 to the removed one, so the search goes on
    // to 3. Reusing 2 would give the new vehicle an id that is still kept as removed.
    const std::int32_t next = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
    EXPECT_EQ(rig.NetworkIdOf(next), 0x01000003u);
}

TEST(VehicleNetworkRecords, RemovingASharedVehicleTellsTheGuestsAndEndsTheRide)
{
    NetworkRig rig;
    LoopbackPeer guest;
    // Opened, and the guest seated, before the first spawn, so that the guest hears of both
    // vehicles from the start.
    OpenLoopbackHost(rig.lan);
    SeatGuest(rig.lan, 1, guest.Address(), {});
    const std::int32_t boat = SpawnSharedVehicle(rig.Network(), 0, {2.0f, 61.0f, 2.0f}, 0.0f, nullptr);
    const std::int32_t other = SpawnSharedVehicle(rig.Network(), 0, {9.0f, 61.0f, 2.0f}, 0.0f, nullptr);
    const std::uint32_t networkId = rig.NetworkIdOf(boat);
    std::int32_t riding = boat;
    RemoveSharedVehicle(rig.Network(), boat, riding);
    EXPECT_EQ(riding, 0);
    EXPECT_EQ(FindVehicle(rig.vehicles, boat), nullptr);
    EXPECT_FALSE(rig.state.sharedVehicles.contains(boat));
    EXPECT_FLOAT_EQ(rig.state.removedVehicles.at(networkId), kRemovedVehicleSeconds);
    riding = other;
    // Removing the same vehicle a second time must do nothing: the ride on the other one goes on
    // and no further message is sent.
    RemoveSharedVehicle(rig.Network(), boat, riding);
    EXPECT_EQ(riding, other);
    std::vector<std::pair<std::uint32_t, std::uint8_t>> heard;
    for (const auto& datagram : guest.Received()) {
        const auto bytes = Unwrapped(datagram);
        // The length is checked first, so the fixed offsets are read only from datagrams long
        // enough for them.
        if (bytes.size() >= 33 && bytes[4] == 43) heard.emplace_back(GetU32(bytes, 5), bytes[11]);
    }
    // In order: the two spawns with flags 0, the second id one counter higher, then the single
    // removal with flag 1.
    const std::vector<std::pair<std::uint32_t, std::uint8_t>> expected{
        {networkId, 0}, {networkId + 1, 0}, {networkId, 1}};
    EXPECT_EQ(heard, expected);
}

TEST(VehicleNetworkRecords, AnotherSlotDrivesOnlyWhileItWasHeardLately)
{
    struct Case {
        std::uint8_t driver;
        float since;
        bool byOther;
    } const cases[] = {
        {3, 1.4f, true}, {3, 1.5f, false}, {2, 0.1f, false}, {kNoBoatDriver, 0.1f, false},
    };
    for (const Case& c : cases) {
        NetworkRig rig;
        GiveLanRole(rig.lan, LanRole::kClient, LanClientState::kConnected);
        rig.lan.mySlot = 2;
        const std::int32_t boat = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
        rig.state.sharedVehicles.at(boat).driver = c.driver;
        rig.state.sharedVehicles.at(boat).sinceLastState = c.since;
        EXPECT_EQ(IsDrivenByOther(rig.state, rig.lan, boat), c.byOther) << int(c.driver) << " " << c.since;
        // An id without a record gives false and does not throw.
        EXPECT_FALSE(IsDrivenByOther(rig.state, rig.lan, boat + 100));
    }
}

// Only another player's driver, heard lately and of a race above size class 1, fills both
// seats; the own slot never counts.
TEST(VehicleNetworkRecords, ABigDriverTakesBothSeats)
{
    struct Case {
        const char* what;
        std::uint8_t driver;
        float heardSecondsAgo;
        std::uint8_t driverSize;
        bool both;
    } const cases[] = {
        {"an enormous driver", 3, 0.2f, 2, true},
        {"a big driver", 3, 0.2f, 1, false},
        {"an enormous driver not heard for 2 s", 3, 2.0f, 2, false},
        {"nobody drives", kNoBoatDriver, 0.2f, 2, false},
        {"the own slot drives", 0, 0.2f, 2, false},
    };
    for (const Case& c : cases) {
        NetworkRig rig;
        // No role or slot is set on this rig, so the own slot is the default 0 that the last case
        // relies on.
        const std::int32_t id = SpawnSharedVehicle(rig.Network(), 0, {}, 0.0f, nullptr);
        SharedVehicle& shared = rig.state.sharedVehicles.at(id);
        shared.driver = c.driver;
        shared.sinceLastState = c.heardSecondsAgo;
        SlotSizeClasses sizes{};
        // kNoBoatDriver is no slot, so the index is checked before the table is written; all other
        // slots keep size class 0.
        if (c.driver < sizes.size()) sizes[c.driver] = c.driverSize;
        EXPECT_EQ(DriverTakesBothSeats(rig.state, rig.lan, id, sizes), c.both) << c.what;
    }
}

}  // namespace
