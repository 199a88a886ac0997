/*
 * Pins down the message that describes a vehicle to the other players of a networked game, first
 * byte by byte and then end to end. BuildVehicleState and BuildVehicleRemoval fill the same
 * fixed-size array, and byte 11 tells the uses apart: 0 idle, 1 removed, 2 driven. ReadBoatState
 * decodes a built state, and a loopback guest checks what LanSession puts on the wire. Moving a
 * field means changing builder, reader and these offsets together.
 */
#include "core/vector_math.h"
#include "session/play/network/vehicle_sends.h"

#include <gtest/gtest.h>

#include <cmath>

#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "session/play/network/shared_boats.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/shared_vehicle.h"
#include "support/lan_loopback.h"

namespace {

std::int16_t Word(const std::array<std::uint8_t, kVehicleStateBytes>& bytes, std::size_t at)
{
    // The velocity words are signed, so the bits are reinterpreted: 0x8000 comes out as -32768,
    // not 32768.
    return static_cast<std::int16_t>(GetU16(bytes, at));
}

TEST(VehicleSends, AStateCarriesPositionClampedVelocityAndTheTwoAngleBytes)
{
    // A velocity of 1 is 5000 in its word: 0.5 gives 2500, 10 would give 50000 and is clamped to
    // 32767, and 0.0011 gives 5.5, cut towards zero to 5. Heading wraps in 256 steps a turn, so
    // -0.01 becomes 255 and three turns plus 0.1 becomes 4. Pitch clamps instead, with -π/2 to π/2
    // spread over 0 to 255, so π/4 gives 0.75 × 255, cut to 191.
    struct Case {
        Vector3 velocity;
        float yaw;
        float pitch;
        std::array<std::int16_t, 3> words;
        std::uint8_t headingByte;
        std::uint8_t pitchByte;
    } const cases[] = {
        {{10.0f, -10.0f, 0.5f}, 0.0f, 0.0f, {32767, -32768, 2500}, 0, 127},
        {{0.0011f, -0.0011f, 0.0f}, -0.01f, kPi, {5, -5, 0}, 255, 255},
        {{0.0f, 0.0f, 0.0f}, kPi / 2.0f + 0.001f, -kPi, {0, 0, 0}, 64, 0},
        {{0.0f, 0.0f, 0.0f}, 2.0f * kPi * 3.0f + 0.1f, kPi / 4.0f, {0, 0, 0}, 4, 191},
    };
    for (const Case& c : cases) {
        SharedVehicle shared;
        shared.networkId = 0x02030004u;
        shared.driver = 1;
        VehicleInstance vehicle;
        vehicle.definition = 3;
        vehicle.position = {1.5f, 64.25f, -7.0f};
        vehicle.velocity = c.velocity;
        vehicle.yaw = c.yaw;
        vehicle.pitch = c.pitch;
        const auto bytes = BuildVehicleState(shared, vehicle, kVehicleStateDriven);
        EXPECT_TRUE(IsLanMessage(bytes, 43, kVehicleStateBytes));
        EXPECT_EQ(GetU32(bytes, 5), 0x02030004u);
        EXPECT_EQ(GetU16(bytes, 9), 3);
        EXPECT_EQ(bytes[11], 2);
        EXPECT_EQ(bytes[12], 1);
        EXPECT_EQ(GetF32(bytes, 13), 1.5f);
        EXPECT_EQ(GetF32(bytes, 17), 64.25f);
        EXPECT_EQ(GetF32(bytes, 21), -7.0f);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Word(bytes, 25 + 2 * i), c.words[i]) << c.yaw << " " << i;
        EXPECT_EQ(bytes[31], c.headingByte) << c.yaw;
        EXPECT_EQ(bytes[32], c.pitchByte) << c.pitch;
    }
}

TEST(VehicleSends, ARemovalCarriesOnlyTheIdAndTheRemovedKind)
{
    const auto bytes = BuildVehicleRemoval(0x01000007u);
    // Comparing whole arrays proves the unused fields stay zero, even the pitch byte, which a
    // level vehicle's state would fill with 127.
    std::array<std::uint8_t, kVehicleStateBytes> expected{};
    PutLanHeader(expected, 43);
    PutU32(expected, 5, 0x01000007u);
    expected[11] = 1;
    EXPECT_EQ(bytes, expected);
}

// The receiver reads back what was sent: the heading from byte 31, the pitch from byte 32,
// the velocity from its three words, and no roll.
TEST(VehicleSends, TheReceiverReadsTheSentStateBack)
{
    SharedVehicle shared;
    shared.networkId = 0x01000001u;
    VehicleInstance vehicle;
    vehicle.position = {3.0f, 70.0f, 4.0f};
    vehicle.velocity = {2.0f, 0.0f, -1.0f};
    vehicle.yaw = 1.0f;
    vehicle.pitch = 0.3f;
    vehicle.roll = 0.4f;
    const auto bytes = BuildVehicleState(shared, vehicle, kVehicleStateIdle);
    // The fixed extent compiles only while kVehicleStateBytes is 33, so a longer message stops the
    // build here.
    const BoatState boat = ReadBoatState(std::span<const std::uint8_t, 33>(bytes));
    EXPECT_EQ(boat.networkId, 0x01000001u);
    EXPECT_EQ(boat.flags, 0);
    // Angles are cut down to a step, not rounded, so the tolerance is one whole step: a yaw of 1.0
    // is sent as 40, which stands for about 0.982.
    EXPECT_NEAR(boat.angles[0], vehicle.yaw, 2.0f * kPi / 256.0f);
    EXPECT_NEAR(boat.angles[1], vehicle.pitch, kPi / 255.0f);
    EXPECT_EQ(boat.angles[2], 0.0f);
    EXPECT_NEAR(boat.velocity.x, 2.0f, 1e-3f);
    EXPECT_NEAR(boat.velocity.z, -1.0f, 1e-3f);
    EXPECT_EQ(boat.position.y, 70.0f);
}

TEST(VehicleSends, OnlyANetworkedGameSendsStatesAndRemovals)
{
    SharedVehicle shared;
    shared.networkId = 0x01000001u;
    const VehicleInstance vehicle;
    LoopbackPeer guest;
    LanSession lan;
    // The session is not open yet, so these two sends must do nothing; the same calls are repeated
    // once a guest is seated.
    SendVehicleState(lan, shared, vehicle, kVehicleStateIdle);
    SendVehicleRemoved(lan, shared.networkId);
    OpenLoopbackHost(lan);
    SeatGuest(lan, 1, guest.Address(), {});
    SendVehicleState(lan, shared, vehicle, kVehicleStateIdle);
    SendVehicleRemoved(lan, shared.networkId);
    std::vector<std::uint8_t> kinds;
    for (const auto& datagram : guest.Received()) {
        const auto bytes = Unwrapped(datagram);
        // The guest may get other traffic too. The size is tested first because bytes 4 and 11 are
        // read straight after it.
        if (bytes.size() >= kVehicleStateBytes && bytes[4] == 43) kinds.push_back(bytes[11]);
    }
    EXPECT_EQ(kinds, (std::vector<std::uint8_t>{0, 1}));
    lan.Close();
}

}  // namespace
