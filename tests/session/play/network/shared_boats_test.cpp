/*
 * Feeds hand-built boat state records to ApplyReceivedBoats and checks what becomes of the
 * vehicles, the shared records, the relayed datagrams and the HUD messages. A record names its
 * boat by network id; FindSharedVehicle turns that into the local id under which both the vehicle
 * and its shared record are kept. On the host a guest's record must first pass
 * GuestBoatStateCounts, and what counts is passed on to the other guest. On a client the records
 * come from slot 0 and may tell the local driver to give way.
 */
#include "session/play/network/shared_boats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/lan_session.h"
#include "net/looks_sends.h"
#include "net/wire_bytes.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "support/english_expectation.h"
#include "support/lan_loopback.h"

namespace {

// Builds a boat's network id with the owner's slot plus one in the top byte, so slot 0 still
// differs from an id without an owner: IdOf(2, 7) is 0x03000007. The serial must stay below 2^24
// or it would run into the owner.
constexpr std::uint32_t IdOf(std::uint32_t ownerSlot, std::uint32_t serial) { return (ownerSlot + 1) << 24 | serial; }

// The sender's slot stands beside the bytes and not in them, so a test can let one guest send a
// state that names another's boat.
BoatStateRecord Record(std::uint32_t networkId, std::uint8_t flags, const Vector3& at, std::int32_t sender,
                       std::uint8_t driver = 0)
{
    BoatStateRecord record;
    PutLanHeader(record.bytes, 43);
    PutU32(record.bytes, 5, networkId);
    PutU16(record.bytes, 9, 0);
    record.bytes[11] = flags;
    record.bytes[12] = driver;
    PutF32(record.bytes, 13, at.x);
    PutF32(record.bytes, 17, at.y);
    PutF32(record.bytes, 21, at.z);
    record.bytes[31] = 64;  // heading: a quarter turn
    record.senderSlot = sender;
    return record;
}

// A host with guests in slots 2 and 3 standing at the origin, and one boat definition.
struct BoatRig {
    VehicleSystem vehicles;
    OtherPlayersState state;
    LanSession lan;
    HudMessageList messages;
    LoopbackPeer second;
    LoopbackPeer third;
    // Local id of the boat steered on this machine; 0 means none, the same value FindSharedVehicle
    // gives for an unknown boat.
    std::int32_t driven = 0;

    // The host must be open before guests can be seated. The one definition is what the received
    // boats are built from.
    BoatRig()
    {
        VehicleDefinition boat;
        boat.id = "boat";
        boat.name = "Barca";
        boat.parts.emplace_back().name = "hull";
        vehicles.definitions.push_back(boat);
        OpenLoopbackHost(lan);
        SeatGuest(lan, 2, second.Address(), {0.0f, 60.0f, 0.0f});
        SeatGuest(lan, 3, third.Address(), {0.0f, 60.0f, 0.0f});
    }
    ~BoatRig() { lan.Close(); }

    // Made anew for each call but tied to the rig's own members, so the tests read the results
    // from the rig. The driven id goes in by value.
    BoatsWorld World() { return {vehicles, state, lan, messages, nullptr, driven}; }
    BoatsOutcome Apply(std::vector<BoatStateRecord> records) { return ApplyReceivedBoats(World(), records); }
    // The boat states the guest in slot 3 heard.
    std::size_t ThirdHeard()
    {
        std::size_t count = 0;
        // Byte 4 is the message type behind the header's first four bytes; other traffic adds 0 to
        // the count.
        for (const auto& datagram : third.Received()) count += Unwrapped(datagram)[4] == 43;
        return count;
    }
};

// Starts each case from a fresh host that knows one boat, number 1 of slot 3. That boat lies at y
// 0 and the guests stand at y 60, so nearness can't be taken from where the boat is: the position
// stated in the record decides, 3 blocks off being accepted and 16.5 refused. A NaN coordinate
// gives no distance to compare and must be refused as well.
TEST(SharedBoats, AGuestsStateCountsOnTheHostOnlyAsTheBoatsOwnerOrNearbyDriverMaySendIt)
{
    const Vector3 near{3.0f, 60.0f, 0.0f};
    const Vector3 far{0.0f, 60.0f, 16.5f};
    struct Case {
        const char* name;
        BoatStateRecord record;
        bool counts;
    } const cases[] = {
        {"a new boat under its own slot", Record(IdOf(2, 7), 0, near, 2), true},
        {"a new boat under another's slot", Record(IdOf(3, 7), 0, near, 2), false},
        {"an id without an owner byte", Record(7, 0, near, 2), false},
        {"the owner takes its boat away", Record(IdOf(3, 1), kBoatRemoved, near, 3), true},
        {"another guest takes it away", Record(IdOf(3, 1), kBoatRemoved, near, 2), false},
        {"another guest restates it idle", Record(IdOf(3, 1), 0, near, 2), false},
        {"another guest drives it nearby", Record(IdOf(3, 1), kBoatRidden, near, 2, 2), true},
        {"another guest drives it from afar", Record(IdOf(3, 1), kBoatRidden, far, 2, 2), false},
        {"a driven state at no place", Record(IdOf(3, 1), kBoatRidden, {NAN, 60.0f, 0.0f}, 2, 2), false},
    };
    for (const Case& c : cases) {
        BoatRig rig;
        rig.Apply({Record(IdOf(3, 1), 0, {}, 3)});
        ASSERT_NE(FindSharedVehicle(rig.state, IdOf(3, 1)), 0) << c.name;
        // Reads off what the third guest was sent during the set-up, so the later count belongs to
        // the record under test.
        rig.ThirdHeard();
        const BoatState boat = ReadBoatState(c.record.bytes);
        // Asked before the record is applied, because applying it may remove the very boat the
        // answer depends on.
        EXPECT_EQ(GuestBoatStateCounts(rig.state, rig.lan, boat, c.record.senderSlot), c.counts) << c.name;
        rig.Apply({c.record});
        const bool relayed = rig.ThirdHeard() > 0;
        // A state is not sent back to its sender: the owner's removal from slot 3 counts, yet slot
        // 3 hears nothing.
        EXPECT_EQ(relayed, c.counts && c.record.senderSlot != 3) << c.name;
        const bool stillThere = FindSharedVehicle(rig.state, IdOf(3, 1)) != 0;
        // The removed flag alone does not take the boat away; it must come from someone entitled
        // to send it. The same removal sent by slot 2 leaves the boat in place.
        EXPECT_EQ(stillThere, !(c.counts && (boat.flags & kBoatRemoved) != 0)) << c.name;
    }
}

TEST(SharedBoats, AnOwnerKeepsAtMost64BoatsOnTheHost)
{
    BoatRig rig;
    std::vector<BoatStateRecord> records;
    // One serial more than the limit, all in a single batch. The boats that came first stay and
    // the last serial is the one refused, in the shared records as well as among the vehicles.
    for (std::uint32_t serial = 1; serial <= kBoatsPerOwner + 1; ++serial)
        records.push_back(Record(IdOf(2, serial), 0, {}, 2));
    rig.Apply(records);
    EXPECT_EQ(rig.state.sharedVehicles.size(), kBoatsPerOwner);
    EXPECT_EQ(FindSharedVehicle(rig.state, IdOf(2, kBoatsPerOwner + 1)), 0);
    EXPECT_EQ(rig.vehicles.instances.size(), kBoatsPerOwner);
}

TEST(SharedBoats, ARemovalOfAnUnseenBoatKeepsItsLaterStatesAwayUntilForgotten)
{
    BoatRig rig;
    // The removal comes ahead of the state, as can happen when datagrams overtake each other.
    // Without the remembered id the late state would bring the boat back.
    rig.Apply({Record(IdOf(2, 5), kBoatRemoved, {}, 2), Record(IdOf(2, 5), 0, {}, 2)});
    EXPECT_TRUE(rig.vehicles.instances.empty());
    ASSERT_TRUE(rig.state.removedVehicles.contains(IdOf(2, 5)));
    AgeRemovedBoats(rig.state, 29.0f);
    EXPECT_TRUE(rig.state.removedVehicles.contains(IdOf(2, 5)));
    // 29 and 2 seconds add up to 31, so the memory runs out between 29 and 31 seconds; after that
    // the same id may appear again.
    AgeRemovedBoats(rig.state, 2.0f);
    EXPECT_FALSE(rig.state.removedVehicles.contains(IdOf(2, 5)));
    rig.Apply({Record(IdOf(2, 5), 0, {}, 2)});
    EXPECT_EQ(rig.vehicles.instances.size(), 1u);
}

TEST(SharedBoats, ABoatSeenFirstStandsWhereItsStateSaysAndMovesTowardsTheNext)
{
    BoatRig rig;
    rig.Apply({Record(IdOf(2, 9), 0, {4.0f, 62.0f, 5.0f}, 2)});
    const std::int32_t id = FindSharedVehicle(rig.state, IdOf(2, 9));
    ASSERT_NE(id, 0);
    const VehicleInstance* vehicle = FindVehicle(rig.vehicles, id);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FLOAT_EQ(vehicle->position.x, 4.0f);
    // The heading byte divides a full turn into 256 steps: 64 / 256 × 2π = 1.5707964.
    EXPECT_NEAR(vehicle->yaw, 1.5707964f, 1e-6f);
    const SharedVehicle& shared = rig.state.sharedVehicles.at(id);
    EXPECT_EQ(shared.owner, 2);
    EXPECT_EQ(shared.driver, kNoBoatDriver);
    // A state for a known boat updates its existing record, which is why the reference taken above
    // can be read again. The new place becomes the target to move towards.
    rig.Apply({Record(IdOf(2, 9), kBoatRidden, {6.0f, 62.0f, 5.0f}, 2, 2)});
    EXPECT_TRUE(shared.hasTarget);
    EXPECT_FLOAT_EQ(shared.targetPosition.x, 6.0f);
    EXPECT_EQ(shared.driver, 2);
}

// Both drivers' machines can compare the same two slots, so one gives way and the other stays:
// slot 4 yields to 2, while slot 2 keeps the boat against 4.
TEST(SharedBoats, OfTwoDriversTheHigherSlotIsPutOff)
{
    struct Case {
        std::uint8_t mySlot;
        std::uint8_t otherDriver;
        bool putOff;
    } const cases[] = {{4, 2, true}, {2, 4, false}};
    for (const Case& c : cases) {
        VehicleSystem vehicles;
        vehicles.definitions.emplace_back().parts.emplace_back().name = "hull";
        OtherPlayersState state;
        LanSession lan;
        GiveLanRole(lan, LanRole::kClient, LanClientState::kConnected);
        lan.mySlot = c.mySlot;
        HudMessageList messages;
        BoatsWorld world{vehicles, state, lan, messages, nullptr, 0};
        ApplyReceivedBoats(world, std::vector{Record(IdOf(c.mySlot, 1), 0, {}, 0)});
        // The local id exists only once the first record has created the boat, so the ride can't
        // be set up earlier.
        world.drivenVehicle = FindSharedVehicle(state, IdOf(c.mySlot, 1));
        ASSERT_NE(world.drivenVehicle, 0);
        const BoatsOutcome outcome =
            ApplyReceivedBoats(world, std::vector{Record(IdOf(c.mySlot, 1), kBoatRidden, {}, 0, c.otherDriver)});
        // The order to leave comes back in the outcome; the message, by contrast, is already in
        // the HUD list when the call returns.
        EXPECT_EQ(outcome.leaveVehicle, c.putOff) << int(c.mySlot);
        EXPECT_EQ(messages.entries.size(), c.putOff ? 1u : 0u) << int(c.mySlot);
        if (c.putOff) {
            EXPECT_EQ(messages.entries.front().text, "Otro jugador lleva ya esta barca");
        }
    }
}

}  // namespace

namespace {

class SharedBoatTexts : public testing_support::ShippedEnglishTest {};

TEST_F(SharedBoatTexts, ThePutOffDriverReadsItInEnglish)
{
    VehicleSystem vehicles;
    vehicles.definitions.emplace_back().parts.emplace_back().name = "hull";
    OtherPlayersState state;
    LanSession lan;
    GiveLanRole(lan, LanRole::kClient, LanClientState::kConnected);
    lan.mySlot = 6;
    HudMessageList messages;
    BoatsWorld world{vehicles, state, lan, messages, nullptr, 0};
    ApplyReceivedBoats(world, std::vector{Record(IdOf(6, 1), 0, {}, 0)});
    world.drivenVehicle = FindSharedVehicle(state, IdOf(6, 1));
    ApplyReceivedBoats(world, std::vector{Record(IdOf(6, 1), kBoatRidden, {}, 0, 1)});
    // Must stop the test when the list is empty, since front() on an empty container is undefined.
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries.front().text, "Another player is already steering this boat");
    ExpectEnglish("Otro jugador lleva ya esta barca");
}

}  // namespace
