/*
 * Checks how boat states, message 43, pass through the host and the client queues. On the host a
 * guest's datagram waits with its sender's slot until LanRelayBoatState is called for it; on the
 * client a state is queued unless it describes the player's own driving.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/looks_sends.h"
#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

// Builds a 33-byte state in which only the header, the 32-bit value at byte 5, the flags and the
// driver are set; the rest stays zero.
std::vector<std::uint8_t> BoatDatagram(std::uint8_t flags, std::uint8_t driver)
{
    std::vector<std::uint8_t> bytes(33);
    PutLanHeader(bytes, 43);
    PutU32(bytes, 5, 3u << 24 | 1u);
    bytes[11] = flags;
    bytes[12] = driver;
    return bytes;
}

// The host holds a guest's boat state with its sender until the game session has checked
// it: nothing travels on by itself, and a driven state names its real driver.
TEST(BoatStateRows, TheHostKeepsAGuestsBoatStateWithItsSenderAndRelaysNothingByItself)
{
    LanSession host;
    LoopbackPeer ana;
    LoopbackPeer bea;
    OpenLoopbackHost(host);
    SeatGuest(host, 2, ana.Address());
    SeatGuest(host, 3, bea.Address());
    std::vector<std::uint8_t> driven = BoatDatagram(0x02, 9);
    ASSERT_TRUE(LanHostHandleGameMessage(host, 2, 43, driven));
    ASSERT_EQ(host.queues.boatStates.size(), 1u);
    EXPECT_EQ(host.queues.boatStates[0].senderSlot, 2);
    // The datagram claimed driver 9 but came from slot 2, so the host has overwritten byte 12 with
    // 2.
    EXPECT_EQ(host.queues.boatStates[0].bytes[12], 2);
    EXPECT_TRUE(bea.Received().empty());

    LanRelayBoatState(host, std::span<const std::uint8_t, 33>(host.queues.boatStates[0].bytes), 2);
    const auto heard = bea.Received();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Unwrapped(heard[0])[12], 2);
    // The relay skips the slot given as its last argument, so the sender gets no echo.
    EXPECT_TRUE(ana.Received().empty());
    host.Close();
}

TEST(BoatStateRows, AClientTakesTheHostsBoatStatesButNotItsOwnDrivingEchoed)
{
    LanSession client;
    GiveLanRole(client, LanRole::kClient, LanClientState::kConnected);
    client.mySlot = 4;
    std::vector<std::uint8_t> own = BoatDatagram(0x02, 4);
    std::vector<std::uint8_t> other = BoatDatagram(0x02, 5);
    LanClientHandleGameMessage(client, 43, own);
    LanClientHandleGameMessage(client, 43, other);
    // Driver 4 equals mySlot and is dropped; only driver 5 is left.
    ASSERT_EQ(client.queues.boatStates.size(), 1u);
    EXPECT_EQ(client.queues.boatStates[0].bytes[12], 5);
    EXPECT_EQ(client.queues.boatStates[0].senderSlot, 0);
}

}  // namespace
