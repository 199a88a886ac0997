/*
 * Feeds hand-built LAN game datagrams to the host's and the client's message handlers and checks
 * what each side stores, drops, rewrites or passes on. Most tests need no socket: a rig sets up
 * one session by hand, gives the handler a datagram with the type read from its byte 4, and then
 * inspects the session's queues, slots or player list. Relaying is checked with a host on loopback
 * sockets, where the other end shows what was really sent. A guest's edit takes two steps
 * throughout: the handler queues a block event with its origin, and a later call relays or refuses
 * it. Limits are mostly tested in pairs, the last value taken and the first one refused.
 */
#include "net/lan_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "net/container_sends.h"
#include "net/lan_session.h"
#include "net/stall_sends.h"
#include "net/messages/edit_messages.h"
#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/state_streams.h"
#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

// Slot 0 belongs to the host's own player and the client rig sits in slot 4, so a 2 found in a
// sender byte can be told from both. Several tests put another number there first, to show that
// the host overwrote it.
constexpr int kGuest = 2;

// A host with one guest, "Ana", standing at the origin in slot 2.
struct HostRig {
    LanSession session;
    HostRig()
    {
        session.role = LanRole::kHost;
        LanPeerSlot& guest = session.slots[kGuest];
        guest.used = true;
        // Copies no terminator, so the name ends correctly only because the bytes after it are
        // already zero.
        std::memcpy(guest.name.data(), "Ana", 3);
        // Starts above zero so that a test can see whether a message reset it; the reach test
        // reads a 0 here as the sign of an accepted edit.
        guest.silence = 5.0f;
    }
    // Taken by value, so the handler works on a copy and the caller's bytes stay as built for
    // later comparison. Byte 4 is read with no length check, so a datagram must have at least five
    // bytes.
    bool Receive(std::vector<std::uint8_t> datagram)
    {
        return LanHostHandleGameMessage(session, kGuest, datagram[4], datagram);
    }
};

// A client connected in slot 4.
struct ClientRig {
    LanSession session;
    // Role, state and slot are set directly, in place of a join handshake. The host's silence
    // starts at 3 so that a player list can be seen to bring it back to 0.
    ClientRig()
    {
        session.role = LanRole::kClient;
        session.clientState = LanClientState::kConnected;
        session.mySlot = 4;
        session.hostSilence = 3.0f;
    }
    bool Receive(std::vector<std::uint8_t> datagram)
    {
        return LanClientHandleGameMessage(session, datagram[4], datagram);
    }
};

// The length counts the whole datagram, header included, and must have room for that header.
// Everything behind the header is zero, so a test writes just the bytes it cares about.
std::vector<std::uint8_t> Datagram(std::uint8_t type, std::size_t length)
{
    std::vector<std::uint8_t> bytes(length);
    PutLanHeader(bytes, type);
    return bytes;
}

TEST(LanMessages, TheHostTakesAGuestsEditOnlyWithinReach)
{
    // A block change (32) is taken up to 192 blocks sideways, from -448 to 319 in height and with
    // a blast of at most 120. The other edit types reach 16 blocks, measured on each axis
    // separately: (-16, -16, 16) is taken although it lies almost 28 blocks away in a straight
    // line.
    struct Case {
        std::uint8_t type;
        std::int32_t x, y, z;
        std::uint8_t blast;
        bool taken;
    };
    const Case cases[] = {
        {32, 192, 0, 0, 0, true},    {32, 193, 0, 0, 0, false},  {32, 0, 0, -192, 0, true},
        {32, 0, 0, 193, 0, false},   {32, 0, 319, 0, 0, true},   {32, 0, 320, 0, 0, false},
        {32, 0, -448, 0, 0, true},   {32, 0, -449, 0, 0, false}, {32, 5, 0, 5, 120, true},
        {32, 5, 0, 5, 121, false},   {33, 16, 0, -16, 0, true},  {33, 17, 0, 0, 0, false},
        {34, 0, 16, 0, 0, true},     {34, 0, 17, 0, 0, false},   {38, 0, 0, 17, 0, false},
        {38, -16, -16, 16, 0, true},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps the queued events, the silence and the guest's edit
        // allowance of one case out of the next.
        HostRig rig;
        const std::vector<std::uint8_t> bytes =
            c.type == 32 ? BuildBlockChangeDatagram(c.x, c.y, c.z, 4, c.blast) : BuildPieceEventDatagram(c.type, c.x, c.y, c.z, 7, 1);
        // True even for an edit out of reach: the result says that the message type was handled,
        // not that the edit was accepted. Whether it was taken shows in the number of block
        // events.
        EXPECT_TRUE(rig.Receive(bytes));
        ASSERT_EQ(rig.session.BlockEvents().size(), c.taken ? 1u : 0u) << int(c.type) << " " << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(rig.session.slots[kGuest].silence == 0.0f, c.taken);
        // Nothing goes on to the other guests before the host's own world took it.
        EXPECT_EQ(rig.session.voxelEventsSent, 0u);
        if (!c.taken) continue;
        // The index is that of the block event, so origin 0 describes event 0. It keeps the sender
        // and the length of the datagram, which is what the relay needs once the world has taken
        // the edit.
        const ReceivedEditOrigin* origin = GuestEditOrigin(rig.session, 0);
        ASSERT_NE(origin, nullptr);
        EXPECT_EQ(origin->senderSlot, kGuest);
        EXPECT_EQ(origin->length, bytes.size());
        RelayAppliedEdit(rig.session, *origin);
        EXPECT_EQ(rig.session.voxelEventsSent, 1u);
    }
}

TEST(LanMessages, AGuestWhosePositionIsNoNumberEditsNothing)
{
    HostRig rig;
    // Every ordered comparison with NaN is false, so a check that only asks whether the distance
    // is too large would let this guest edit anywhere. Both the block and the piece path must
    // refuse it, even for a cell at the origin.
    rig.session.slots[kGuest].position = {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
    rig.Receive(BuildBlockChangeDatagram(0, 0, 0, 1, 0));
    rig.Receive(BuildPieceEventDatagram(33, 0, 0, 0, 7, 0));
    EXPECT_TRUE(rig.session.BlockEvents().empty());
}

TEST(LanMessages, EditsDecodeIntoTheirBlockEvents)
{
    // The last byte decides how a type 33 event is read: 192 gives an open door, while 3 below is
    // a plain phase and leaves the door field at 0.
    const auto open = DecodeEditDatagram(33, BuildPieceEventDatagram(33, 1, 2, 3, 900, 192));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->door, 1);
    EXPECT_EQ(open->doorOpen, 1);
    const auto piece = DecodeEditDatagram(33, BuildPieceEventDatagram(33, 1, 2, 3, 900, 3));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->pieceItem, 900);
    EXPECT_EQ(piece->phase, 3);
    EXPECT_EQ(piece->door, 0);
    // Negative coordinates must keep their sign across the wire. The last argument, 2, comes out
    // as a growth of 1, so the byte sent and the stored growth are not the same number.
    const auto reset = DecodeEditDatagram(38, BuildPieceEventDatagram(38, -1, -2, -3, 5, 2));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->crop, 5);
    EXPECT_EQ(reset->cropGrowth, 1);
    EXPECT_EQ(reset->x, -1);
    EXPECT_EQ(reset->z, -3);
    const auto change = DecodeEditDatagram(32, BuildBlockChangeDatagram(-7, 8, 9, 12, 30));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->block, 12);
    EXPECT_EQ(change->blast, 30);
    EXPECT_EQ(change->pieceItem, kNoPieceItem);
    // Nineteen bytes give no event at all rather than one with some fields filled.
    EXPECT_FALSE(DecodeEditDatagram(33, std::vector<std::uint8_t>(19)));
}

TEST(LanMessages, ContainerContentsMustHoldWhatTheyAnnounce)
{
    // A full 65 entries are refused because 64 is the most a container may hold, and 64 announced
    // with 63 present is refused for its length. Zero entries are valid: an emptied chest must
    // still be reported.
    struct Case {
        std::size_t announced;
        std::size_t present;
        bool queued;
    };
    for (const Case c : {Case{65, 65, false}, Case{64, 63, false}, Case{64, 64, true}, Case{0, 0, true}}) {
        for (const bool host : {true, false}) {
            // An entry takes 16 bytes after 18 leading ones, with the count in byte 17. Announcing
            // 64 therefore needs 18 + 1024 = 1042 bytes, and the case with 63 present has 1026.
            std::vector<std::uint8_t> bytes = Datagram(37, 18 + 16 * c.present);
            bytes[17] = static_cast<std::uint8_t>(c.announced);
            HostRig hostRig;
            ClientRig clientRig;
            LanSession& session = host ? hostRig.session : clientRig.session;
            host ? hostRig.Receive(bytes) : clientRig.Receive(bytes);
            ASSERT_EQ(session.queues.containerUpdates.size(), c.queued ? 1u : 0u) << c.announced << " " << host;
            if (c.queued) EXPECT_EQ(session.queues.containerUpdates[0].entries.size(), c.announced);
        }
    }
}

// A guest's chest contents wait for the game session's check of its use lock: they keep the
// guest's slot and reach no other guest before that.
TEST(LanMessages, AGuestsContainerContentsWaitOnTheHostWithTheirSender)
{
    HostRig rig;
    // A second guest in the game, so that a relay made too early would have somebody to go to and
    // would show up as an unacknowledged send.
    rig.session.slots[3].used = true;
    ContainerUpdate sent;
    sent.x = -5;
    sent.y = 70;
    // Does not fit in 16 bits, so a coordinate cut short on the wire would be noticed. The bytes
    // set below include the very last one of the last entry, which a wrong offset or length would
    // lose.
    sent.z = 123456;
    sent.entries.resize(3);
    sent.entries[1][0] = 9;
    sent.entries[2][15] = 200;
    rig.Receive(EncodeContainerContents(sent));
    ASSERT_EQ(rig.session.queues.containerUpdates.size(), 1u);
    const ContainerUpdate& got = rig.session.queues.containerUpdates[0];
    EXPECT_EQ(got.senderSlot, kGuest);
    EXPECT_EQ(got.x, -5);
    EXPECT_EQ(got.y, 70);
    EXPECT_EQ(got.z, 123456);
    EXPECT_EQ(got.entries, sent.entries);
    EXPECT_FALSE(rig.session.HasUnackedReliable());

    // Once accepted they go on to the others, never back to the sender.
    LanRelayContainerContents(rig.session, got, kGuest);
    // The relay skips the slot it is given and queues one reliable send for slot 3. The send to a
    // single slot further down has no such exception and does reach the guest the contents came
    // from.
    EXPECT_TRUE(rig.session.slots[kGuest].channel.resendQueue.empty());
    EXPECT_EQ(rig.session.slots[3].channel.resendQueue.size(), 1u);
    LanSendContainerContentsToSlot(rig.session, got, kGuest);
    EXPECT_EQ(rig.session.slots[kGuest].channel.resendQueue.size(), 1u);
}

TEST(LanMessages, AnAngleTravelsAsFiveThousandthsClamped)
{
    // A radian is 5000 steps of a signed 16-bit number. 7.0 would be 35000 and stops at 32767,
    // which decodes to 6.5534, still more than a full turn. Fractions are cut towards zero: 1.2345
    // gives 6172.5 and travels as 6172, and -0.00019 gives -0.95 and travels as 0.
    struct Case {
        float radians;
        std::int16_t wire;
    };
    for (const Case c : {Case{7.0f, 32767}, Case{-7.0f, -32768}, Case{1.2345f, 6172}, Case{-0.00019f, 0}}) {
        EXPECT_EQ(EncodeLanAngle(c.radians), c.wire) << c.radians;
    }
    EXPECT_NEAR(DecodeLanAngle(EncodeLanAngle(7.0f)), 6.5534f, 1e-5f);
    // Converting NaN to an integer is undefined in C++, so it needs an answer of its own before
    // the conversion.
    EXPECT_EQ(EncodeLanAngle(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(LanMessages, TheHostStoresAGuestsStateOnlyInsideTheWorld)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 position;
        bool stored;
    };
    // The bounds are exclusive: 10,000,000 sideways and 10,000 in height are already outside.
    // 9,999,999 is still exact as a float, so the first case really tests the last whole block
    // inside.
    const Case cases[] = {{{9'999'999.0f, 9'999.0f, -9'999'999.0f}, true},
                          {{10'000'000.0f, 0.0f, 0.0f}, false},
                          {{0.0f, -10'000.0f, 0.0f}, false},
                          {{0.0f, 0.0f, nan}, false},
                          {{std::numeric_limits<float>::infinity(), 0.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        HostRig rig;
        LanSession client;
        client.stateWord = 77;
        rig.Receive(BuildOwnStateDatagram(client, c.position, 7.0f, -0.5f, 3));
        const LanPeerSlot& guest = rig.session.slots[kGuest];
        // The flags are 3 only if the state was stored, so they stand for the whole message: a bad
        // position must also keep the flags and angles from being taken.
        EXPECT_EQ(guest.stateFlags == 3, c.stored) << c.position.x;
        if (!c.stored) continue;
        // The position must match exactly, whereas the angles below have been through the 16-bit
        // form. The yaw of 7.0 was sent above the largest value and arrives as 6.5534.
        EXPECT_EQ(guest.position.x, c.position.x);
        EXPECT_NEAR(guest.yaw, 6.5534f, 1e-5f);
        EXPECT_NEAR(guest.pitch, -0.5f, 1e-3f);
        EXPECT_EQ(guest.stateWord, 77);
    }
}

TEST(LanMessages, AStateJumpIsNotTakenAndEditsReachOnlyFromWhereTheHostSawTheGuest)
{
    HostRig rig;
    LanSession client;
    rig.Receive(BuildOwnStateDatagram(client, {0.0f, 64.0f, 0.0f}, 0.0f, 0.0f, 1));
    // Sets the time since the last state to one thirtieth of a second, in which nobody covers
    // 20,000 blocks. The second state is then dropped whole, and its flags of 2 do not replace the
    // 1.
    rig.session.slots[kGuest].allowance.sinceState = 1.0f / 30.0f;
    rig.Receive(BuildOwnStateDatagram(client, {20'000.0f, 64.0f, -8'000.0f}, 0.0f, 0.0f, 2));
    const LanPeerSlot& guest = rig.session.slots[kGuest];
    EXPECT_EQ(guest.position.x, 0.0f);
    EXPECT_EQ(guest.stateFlags, 1);

    // Aimed at the place the dropped state claimed. Reach is measured from the position the host
    // kept, (0, 64, 0), which is why the edit at (5, 40, 5) afterwards is still accepted.
    rig.Receive(BuildBlockChangeDatagram(20'000, 40, -8'000, 0, 0));
    EXPECT_TRUE(rig.session.BlockEvents().empty()) << "the claimed place gives no reach";
    rig.Receive(BuildBlockChangeDatagram(5, 40, 5, 0, 0));
    EXPECT_EQ(rig.session.BlockEvents().size(), 1u);
}

TEST(LanMessages, AGuestsFloodOfChangesStopsAtWhatPlayCanMake)
{
    HostRig rig;
    // All these cells lie within 100 blocks of the guest, so reach refuses none of them. No time
    // passes between the calls either, so the allowance never refills and the burst is the exact
    // number taken.
    for (int i = 0; i < 2'000; ++i) rig.Receive(BuildBlockChangeDatagram(i % 100, 40, 0, 0, 0));
    EXPECT_EQ(rig.session.BlockEvents().size(), static_cast<std::size_t>(kGuestEditBurst));
}

TEST(LanMessages, PlayerStatesReachTheClientsListButNeverItsOwnSlot)
{
    HostRig host;
    host.session.slots[0].used = true;
    host.session.slots[0].position = {1.0f, 2.0f, 3.0f};
    host.session.slots[4].used = true;  // the client itself
    host.session.slots[kGuest].position = {5.0f, 6.0f, 7.0f};
    host.session.slots[kGuest].yaw = 1.5f;
    host.session.timeOfDay = 30.0f;  // clamped to 24 hours
    host.session.dayValue = 9;
    const std::vector<std::uint8_t> states = BuildPlayerStatesDatagram(host.session);
    // Slots 0, 2 and 4 are in use, so 17 leading bytes and three entries of 28 make 101. The
    // client's own entry is sent too, and it is the client that must skip it.
    ASSERT_EQ(states.size(), 17u + 28u * 3u);

    ClientRig client;
    // A whole list replaces what the client knew, so a slot it does not mention has to be cleared.
    client.session.playerList[9].used = true;  // gone since the last states
    EXPECT_TRUE(client.Receive(states));
    const auto& list = client.session.playerList;
    EXPECT_TRUE(list[0].used);
    EXPECT_TRUE(list[kGuest].used);
    EXPECT_FALSE(list[4].used);
    EXPECT_FALSE(list[9].used);
    EXPECT_EQ(list[kGuest].position.z, 7.0f);
    EXPECT_NEAR(list[kGuest].yaw, 1.5f, 1e-3f);
    EXPECT_EQ(client.session.hostTimeOfDay, 24.0f);
    EXPECT_EQ(client.session.hostDayValue, 9u);
    EXPECT_TRUE(client.session.clockReceived);
    EXPECT_EQ(client.session.hostSilence, 0.0f);

    // A dedicated server leaves its own slot out.
    host.session.dedicated = true;
    EXPECT_EQ(BuildPlayerStatesDatagram(host.session).size(), 17u + 28u * 2u);
}

// A dedicated host whose guest in slot 2 stands at the origin, with players at the
// distances of the cases; each send's datagram for the guest goes to a client in slot 2.
TEST(LanMessages, AGuestHearsNearPlayersEverySendFarOnesLessAndAlwaysKnowsEveryone)
{
    // The gap is counted in sends: 1 means that the player is in every datagram, and 30 that up to
    // 29 datagrams in a row may leave him out.
    struct Case {
        const char* what;
        std::size_t slot;
        float distance;
        std::size_t longestGap;  // sends between two states of that player
    };
    const Case cases[] = {
        {"beside him", 5, 10.0f, 1},
        {"at the edge of near", 6, 64.0f, 1},
        {"within the farthest view", 7, 200.0f, 4},
        {"far beyond any view", 9, 2'000.0f, 30},
    };
    HostRig host;
    host.session.dedicated = true;
    for (const Case& c : cases) {
        host.session.slots[c.slot].used = true;
        // 0.6 and 0.8 are the sides of a right triangle with a hypotenuse of 1, so the horizontal
        // distance is the one in the case: 10 becomes (6, 8). The height stays free to carry the
        // number of the send.
        host.session.slots[c.slot].position = {c.distance * 0.6f, 70.0f, c.distance * 0.8f};
    }
    // And a crowd exploring far off, as thirty players soon are.
    for (std::size_t slot = 10; slot < 30; ++slot) {
        host.session.slots[slot].used = true;
        host.session.slots[slot].position = {1'000.0f * static_cast<float>(slot), 64.0f, 0.0f};
    }
    ClientRig client;
    client.session.mySlot = kGuest;
    std::array<std::size_t, kLanPlayerSlots> lastHeard{};
    std::array<std::size_t, kLanPlayerSlots> longestGap{};
    std::size_t bytes = 0;
    std::size_t wholeListBytes = 0;
    constexpr std::size_t kSends = 90;
    for (std::size_t send = 1; send <= kSends; ++send) {
        // Stamps each player's height with the send number, so the client's copy tells which send
        // it came from: a height of 100 was sent at send 30.
        for (const Case& c : cases) host.session.slots[c.slot].position.y = 70.0f + static_cast<float>(send);
        const std::vector<std::uint8_t> datagram = BuildPlayerStatesForGuest(
            host.session, EncodePlayerEntries(host.session), kGuest, static_cast<std::uint32_t>(send));
        bytes += datagram.size();
        wholeListBytes += BuildPlayerStatesDatagram(host.session).size();
        // A send may have nothing to tell this guest and give an empty datagram, which must not go
        // to the handler because the type is read from byte 4.
        if (!datagram.empty()) EXPECT_TRUE(client.Receive(datagram)) << "send " << send;
        for (const Case& c : cases) {
            const LanPlayerListEntry& seen = client.session.playerList[c.slot];
            // Once heard of, a player stays listed; his state is the one of his last send.
            if (lastHeard[c.slot] != 0) ASSERT_TRUE(seen.used) << c.what << ", send " << send;
            // Only a height from this very send counts as news; an older one means that the entry
            // was kept from before. As the last send heard starts at 0, the wait for the first
            // news counts as a gap too.
            if (seen.used && seen.position.y == 70.0f + static_cast<float>(send)) {
                longestGap[c.slot] = std::max(longestGap[c.slot], send - lastHeard[c.slot]);
                lastHeard[c.slot] = send;
            }
        }
    }
    for (const Case& c : cases) {
        EXPECT_NE(lastHeard[c.slot], 0u) << c.what;
        EXPECT_LE(longestGap[c.slot], c.longestGap) << c.what;
        // The gaps above are measured only when news arrives, so a player who fell silent for good
        // would pass that check. With a gap of 1 the last news must be from send 90 itself.
        EXPECT_LT(kSends - lastHeard[c.slot], c.longestGap) << c.what << ": his last state is recent";
    }
    // The whole list has 25 players, 17 + 28 * 25 = 717 bytes, or 64,530 over the 90 sends. The
    // datagrams made for this guest must stay below a quarter of that.
    EXPECT_LT(bytes * 4, wholeListBytes) << "against the whole list every send";

    // A player who left is dropped by the next datagram that tells who is in the game.
    host.session.slots[9].used = false;
    // Leaving is noticed only through a datagram that says who is in the game, and four sends must
    // be enough for one. Slot 7 is checked as well, so that clearing the whole list would not
    // pass.
    for (std::uint32_t send = kSends + 1; send <= kSends + 4; ++send) {
        const std::vector<std::uint8_t> datagram =
            BuildPlayerStatesForGuest(host.session, EncodePlayerEntries(host.session), kGuest, send);
        if (!datagram.empty()) client.Receive(datagram);
    }
    EXPECT_FALSE(client.session.playerList[9].used);
    EXPECT_TRUE(client.session.playerList[7].used);
}

TEST(LanMessages, APlayerUpdateKeepsTheUnlistedDropsTheGoneAndListsNobodyOutsideTheGame)
{
    HostRig host;
    host.session.dedicated = true;
    for (const std::size_t slot : {3u, 5u}) host.session.slots[slot].used = true;
    host.session.slots[5].position = {9'000.0f, 60.0f, 0.0f};
    host.session.slots[3].position = {4.0f, 61.0f, 0.0f};
    ClientRig client;
    // An old position for slot 5, ten blocks from the host's. It must survive the update
    // unchanged, which shows that the client kept its own entry. Slot 11 is known to the client
    // but not in the host's game.
    client.session.playerList[5] = {true, 5, {8'990.0f, 60.0f, 0.0f}};
    client.session.playerList[11] = {true, 11, {1.0f, 1.0f, 1.0f}};
    // The first send that is not a whole list: slot 3 is near slot 2, slot 5 far away.
    std::uint32_t send = 1;
    // Encoded once, because no player changes while the search goes on; only the send number
    // decides which kind of datagram comes out.
    const PlayerEntries entries = EncodePlayerEntries(host.session);
    std::vector<std::uint8_t> update = BuildPlayerStatesForGuest(host.session, entries, kGuest, send);
    while (update.empty() || update[4] != 22) update = BuildPlayerStatesForGuest(host.session, entries, kGuest, ++send);
    ASSERT_EQ(update[16], 1) << "only the near player is listed";
    // An entry for a slot outside the game's mask is not taken.
    std::vector<std::uint8_t> forged = update;
    // Adds one zeroed entry and raises the count to match, so the length is right and only the
    // slot is wrong. Entries start at byte 21 with their slot, so the second slot is at 21 + 28 =
    // 49.
    forged.resize(forged.size() + 28);
    forged[16] = 2;
    forged[21 + 28] = 12;
    EXPECT_TRUE(client.Receive(forged));
    const auto& list = client.session.playerList;
    EXPECT_TRUE(list[3].used);
    EXPECT_EQ(list[3].position.y, 61.0f);
    EXPECT_TRUE(list[5].used) << "not listed, still in the game";
    EXPECT_EQ(list[5].position.x, 8'990.0f);
    EXPECT_FALSE(list[11].used) << "gone from the game";
    EXPECT_FALSE(list[12].used) << "never in the game";

    // One byte less than the count needs. The entire update is dropped, and the clock, which
    // stands before the entries, shows it.
    const std::vector<std::uint8_t> shortened(update.begin(), update.end() - 1);
    ClientRig other;
    other.Receive(shortened);
    EXPECT_FALSE(other.session.clockReceived) << "shorter than its count says";
}

TEST(LanMessages, PlayerStatesListingMoreThanThirtyTwoAreIgnoredWhole)
{
    struct Case {
        std::size_t count;
        std::size_t length;
        bool taken;
    };
    // The 33 entries are all present, 941 bytes, and are still refused, so this is the limit on
    // the count and not a lack of data. Two entries need 73 bytes, and 72 are refused.
    for (const Case c : {Case{33, 17 + 28 * 33, false}, Case{2, 17 + 28 * 2 - 1, false}, Case{2, 17 + 28 * 2, true}}) {
        ClientRig client;
        std::vector<std::uint8_t> bytes = Datagram(17, c.length);
        bytes[16] = static_cast<std::uint8_t>(c.count);
        // The second condition keeps the slot bytes inside the buffer when a case is shorter than
        // its count announces.
        for (std::size_t i = 0; i < c.count && 17 + 28 * i < c.length; ++i) bytes[17 + 28 * i] = static_cast<std::uint8_t>(i);
        client.Receive(bytes);
        EXPECT_EQ(client.session.clockReceived, c.taken) << c.count;
        EXPECT_EQ(client.session.playerList[0].used, c.taken) << c.count;
    }
}

TEST(LanMessages, AGuestSpeaksOnlyUnderItsOwnNameAndWithoutControlBytes)
{
    HostRig rig;
    std::vector<std::uint8_t> chat = Datagram(66, 157);
    chat[6] = 0;  // claims to be the host
    PutText(chat, 9, 24, "Rey");
    PutText(chat, 33, 124, "hola\x1b[2J\x7f mundo\nfin");
    rig.Receive(chat);
    ASSERT_EQ(rig.session.queues.chatMessages.size(), 1u);
    const auto& queued = rig.session.queues.chatMessages[0];
    EXPECT_EQ(queued[6], kGuest);
    EXPECT_EQ(GetText(queued, 9, 24), "Ana");
    // The escape, delete and newline bytes are removed and nothing is put in their place. The
    // printable rest of the escape sequence, "[2J", stays as harmless text.
    EXPECT_EQ(GetText(queued, 33, 124), "hola[2J mundofin");
    // The text field runs from byte 33 to 156, so a zero in the last byte keeps the text
    // terminated inside the datagram.
    EXPECT_EQ(queued[156], 0);

    // So do a guest's command lines, before the host runs or logs them.
    std::vector<std::uint8_t> line = Datagram(68, 169);
    PutText(line, 45, 124, "/tp\r\nAna");
    rig.Receive(line);
    ASSERT_EQ(rig.session.queues.commandTexts.size(), 1u);
    EXPECT_EQ(GetText(rig.session.queues.commandTexts[0], 45, 124), "/tpAna");
    EXPECT_EQ(rig.session.queues.commandTexts[0][6], kGuest);
}

TEST(LanMessages, EachSideDropsWhatItMayNotTake)
{
    // Gives the length of the queue a type is stored in. The 99 for an unlisted type matches no
    // row, so a row added without its queue fails instead of passing as 0.
    auto queued = [](const LanSession& s, std::uint8_t type) -> std::size_t {
        const LanReceiveQueues& q = s.queues;
        switch (type) {
        case 83: return q.pvpHits.size();
        case 68: return q.commandTexts.size();
        case 20: return q.creatureAttacks.size();
        case 53: return q.altarOfferings.size();
        case 44: return q.groundObjects.size();
        case 51: return q.useLocks.size();
        case 41: return q.appearances.size();
        case 55: return q.sculptures.size();
        case 39: return q.stallListings.size();
        default: return 99;
        }
    };
    struct Row {
        const char* what;
        bool host;
        std::uint8_t type;
        std::size_t length;
        // Pairs of offset and value written over an otherwise zeroed datagram, so a byte a row
        // does not name is 0.
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        bool pvp;
        std::size_t expected;
    };
    // Byte 5 has a different use by type: the target of a hit, the request or answer mark of a
    // text, the slot that looks belong to. A shared object names its owner in byte 10 as slot plus
    // one, so 3 is the guest in slot 2. A stall needs 7 + 20 bytes per entry; nine entries have
    // their 187 bytes and are refused for their number.
    const Row rows[] = {
        {"a hit while players may not fight", true, 83, 32, {{5, 0}}, false, 0},
        {"a hit on the host", true, 83, 32, {{5, 0}}, true, 1},
        {"a hit on the attacker itself", true, 83, 32, {{5, kGuest}}, true, 0},
        {"a hit on a slot beyond the table", true, 83, 32, {{5, 40}}, true, 0},
        {"a guest's reply text", true, 68, 169, {{5, 1}}, false, 0},
        {"a guest's command line", true, 68, 169, {{5, 0}}, false, 1},
        {"a host's command line to a client", false, 68, 169, {{5, 0}}, false, 0},
        {"an attack on another slot", false, 20, 35, {{5, 3}}, false, 0},
        {"an attack on this client", false, 20, 35, {{5, 4}}, false, 1},
        {"a short attack on this client", false, 20, 22, {{5, 4}}, false, 1},
        {"an offering of a client to a client", false, 53, 25, {{5, 0}, {6, 4}}, false, 0},
        {"the answer to this client's offering", false, 53, 25, {{5, 1}, {6, 4}}, false, 1},
        {"a host's answer from a guest", true, 53, 25, {{5, 1}}, false, 0},
        {"a shared object another player owns", true, 44, 59, {{5, 0}, {10, 5}}, false, 0},
        {"a shared object of the guest", true, 44, 59, {{5, 0}, {10, kGuest + 1}}, false, 1},
        {"a guest's answer to a lock", true, 51, 19, {{5, 1}}, false, 0},
        {"a lock for another client", false, 51, 19, {{6, 3}}, false, 0},
        {"looks of a slot beyond the table", false, 41, 131, {{5, 32}}, false, 0},
        {"this client's own looks", false, 41, 131, {{5, 4}}, false, 0},
        {"this client's own sculpture", false, 55, 7, {{5, 4}}, false, 0},
        {"another player's sculpture", false, 55, 11, {{5, 1}, {6, 1}}, false, 1},
        {"a stall of nine entries", true, 39, 7 + 20 * 9, {{6, 9}}, false, 0},
        {"a stall of eight entries", true, 39, 7 + 20 * 8, {{6, 8}}, false, 1},
        {"a stall short of its entries", false, 39, 7 + 20 * 2 - 1, {{5, 1}, {6, 2}}, false, 0},
        {"this client's own stall", false, 39, 7, {{5, 4}}, false, 0},
        {"another player's stall", false, 39, 7, {{5, 1}}, false, 1},
    };
    for (const Row& row : rows) {
        std::vector<std::uint8_t> bytes = Datagram(row.type, row.length);
        for (const auto& [at, value] : row.bytes) bytes[at] = value;
        HostRig host;
        ClientRig client;
        host.session.pvpAllowed = row.pvp;
        LanSession& session = row.host ? host.session : client.session;
        row.host ? host.Receive(bytes) : client.Receive(bytes);
        EXPECT_EQ(queued(session, row.type), row.expected) << row.what;
    }
}

TEST(LanMessages, TheHostWritesTheSendersSlotOverWhatItClaims)
{
    HostRig rig;
    std::vector<std::uint8_t> hit = Datagram(19, 45);
    hit[40] = 9;
    rig.Receive(hit);
    ASSERT_EQ(rig.session.queues.clientHits.size(), 1u);
    EXPECT_EQ(rig.session.queues.clientHits[0][40], kGuest);

    std::vector<std::uint8_t> sculpture = Datagram(55, 300);
    sculpture[5] = 7;
    // The count is lowered to 64 instead of the message being refused. A cell takes 4 bytes after
    // the first 7, so 64 cells need 263 of the 300 bytes here.
    sculpture[6] = 200;  // more cells than a sculpture holds
    rig.Receive(sculpture);
    ASSERT_EQ(rig.session.queues.sculptures.size(), 1u);
    EXPECT_EQ(rig.session.queues.sculptures[0][5], kGuest);
    EXPECT_EQ(rig.session.queues.sculptures[0][6], 64);

    std::vector<std::uint8_t> detail = Datagram(70, 535);
    // The length field takes bytes 21 and 22, and 512 bytes follow it to make the 535. A claimed
    // 600 is cut to 512, so a reader that goes by this field stays inside the datagram.
    PutU16(detail, 21, 600);
    rig.Receive(detail);
    ASSERT_EQ(rig.session.queues.itemDetails.size(), 1u);
    EXPECT_EQ(GetU16(rig.session.queues.itemDetails[0], 21), 512);
    EXPECT_EQ(rig.session.slots[kGuest].silence, 0.0f);  // from the hit; a detail alone would not
}

TEST(LanMessages, AStallSaleWhoseBuyerLeftGoesBackToTheSeller)
{
    HostRig rig;
    std::array<std::uint8_t, 29> sale{};
    PutLanHeader(sale, 40);
    sale[5] = 1;   // the seller's answer
    sale[6] = 6;   // a buyer no longer here
    sale[7] = 0;   // claims to be the host
    // Rewrites the array in place. With the buyer gone, both slots become the seller's own, which
    // marks the sale as undelivered, and nothing is left in the host's queue.
    LanHandleStallPurchase(rig.session, sale, kGuest);
    EXPECT_EQ(sale[7], kGuest);
    EXPECT_EQ(sale[6], kGuest);
    EXPECT_TRUE(rig.session.queues.stallPurchases.empty());

    std::array<std::uint8_t, 29> request{};
    PutLanHeader(request, 40);
    request[7] = 0;  // buys from the host's own stall
    LanHandleStallPurchase(rig.session, request, kGuest);
    ASSERT_EQ(rig.session.queues.stallPurchases.size(), 1u);
    // The buyer's slot was left at 0 in the request. The host fills in the slot it came from, or
    // its answer would have nowhere to go.
    EXPECT_EQ(rig.session.queues.stallPurchases[0][6], kGuest);
}

// The host's own player sells to a guest who left: the sale comes back to the host's queue
// as an undelivered one (buyer and seller both slot 0), so the seller can undo it.
TEST(LanMessages, TheHostsOwnSaleToABuyerWhoLeftComesBackToIt)
{
    HostRig rig;
    std::array<std::uint8_t, 29> sale{};
    PutLanHeader(sale, 40);
    sale[5] = 1;
    sale[6] = 6;  // no longer here
    // A mark in the sale's contents: it must come back untouched, as the seller needs the contents
    // to undo the sale.
    sale[9] = 77;
    LanSendStallPurchase(rig.session, sale);
    ASSERT_EQ(rig.session.queues.stallPurchases.size(), 1u);
    EXPECT_EQ(rig.session.queues.stallPurchases[0][6], 0);
    EXPECT_EQ(rig.session.queues.stallPurchases[0][7], 0);
    EXPECT_EQ(rig.session.queues.stallPurchases[0][9], 77);
}

TEST(LanMessages, CreatureBatchesLateOnesIgnoredNewOnesStartAgain)
{
    // One creature batch: its number in bytes 5 to 8, the record count in byte 9, then 29 bytes
    // per record.
    auto batch = [](std::uint32_t number, std::size_t records) {
        std::vector<std::uint8_t> bytes = Datagram(18, 10 + 29 * records);
        PutU32(bytes, 5, number);
        bytes[9] = static_cast<std::uint8_t>(records);
        return bytes;
    };
    ClientRig client;
    client.Receive(batch(105, 3));
    // The same number again is another part of the same batch, so its records are added: 3 + 2 =
    // 5. A lower number adds nothing and leaves the current batch number alone.
    client.Receive(batch(105, 2));
    EXPECT_EQ(client.session.queues.creatureStates.size(), 5u);
    client.Receive(batch(100, 4));  // an older batch arriving late
    EXPECT_EQ(client.session.queues.creatureStates.size(), 5u);
    EXPECT_EQ(client.session.creatureBatch, 105u);

    ClientRig fresh;
    fresh.Receive(batch(5, 1));
    // A higher number starts over, so the one record of batch 5 is gone and 2 remain, not 3. The
    // extras keep one entry per record and must be cleared along with them.
    fresh.Receive(batch(20000, 2));
    EXPECT_EQ(fresh.session.queues.creatureStates.size(), 2u);
    EXPECT_EQ(fresh.session.queues.creatureExtras.size(), 2u);
    EXPECT_TRUE(fresh.session.creaturesUpdated);

    // A record that announces an extra the datagram lacks loses its mark.
    ClientRig extra;
    std::vector<std::uint8_t> bytes = batch(7, 1);
    // Byte 8 of the first record, where 0x20 announces an extra behind the records. The datagram
    // ends after 39 bytes, so the mark is cleared; left in place, it would send a later reader to
    // data that is not there.
    bytes[10 + 8] = 0x20;
    extra.Receive(bytes);
    ASSERT_EQ(extra.session.queues.creatureStates.size(), 1u);
    EXPECT_EQ(extra.session.queues.creatureStates[0][8], 0);
}

TEST(LanMessages, ANamesListCarriesEveryUsedSlotsName)
{
    HostRig host;
    // Copies four zero bytes behind the name as well, so it is terminated whatever the field held
    // before.
    std::memcpy(host.session.playerName.data(), "Eva\0\0\0\0", 7);
    ClientRig client;
    client.Receive(BuildNamesDatagram(host.session, host.session));
    EXPECT_STREQ(client.session.peerNames[0].data(), "Eva");
    EXPECT_STREQ(client.session.peerNames[kGuest].data(), "Ana");
    EXPECT_STREQ(client.session.peerNames[3].data(), "");
    host.session.dedicated = true;
    client.Receive(BuildNamesDatagram(host.session, host.session));
    // The client still has "Eva" from the first list, so a slot left out of a later list must have
    // its name cleared, not kept.
    EXPECT_STREQ(client.session.peerNames[0].data(), "");
}

// A host on loopback with guests in slots 2 (Ana, at the origin) and 3.
struct RelayRig {
    LanSession host;
    LoopbackPeer ana;
    LoopbackPeer bea;
    // Each guest's slot gets the address of a loopback peer, so whatever the host sends to that
    // slot can be read from the peer. The host's session itself is still driven by direct calls.
    RelayRig()
    {
        OpenLoopbackHost(host);
        SeatGuest(host, kGuest, ana.Address());
        SeatGuest(host, 3, bea.Address());
        std::memcpy(host.slots[kGuest].name.data(), "Ana", 3);
    }
    void FromAna(std::vector<std::uint8_t> datagram)
    {
        // A failed ASSERT ends only this function, so the calling test goes on and fails again at
        // its later checks.
        ASSERT_TRUE(LanHostHandleGameMessage(host, kGuest, datagram[4], datagram));
    }
};

// Takes each message out of what it travelled in, so that it can be compared byte by byte with a
// built datagram.
std::vector<std::vector<std::uint8_t>> Payloads(const LoopbackPeer& peer)
{
    std::vector<std::vector<std::uint8_t>> payloads;
    for (const auto& datagram : peer.Received()) payloads.push_back(Unwrapped(datagram));
    return payloads;
}

TEST(LanMessages, TheHostRelaysToTheOtherGuestsAsItRewroteIt)
{
    RelayRig rig;
    std::vector<std::uint8_t> chat = Datagram(66, 157);
    PutText(chat, 9, 24, "Rey");
    PutText(chat, 33, 124, "hola");
    rig.FromAna(chat);
    const auto toBea = Payloads(rig.bea);
    ASSERT_EQ(toBea.size(), 1u);
    EXPECT_EQ(toBea[0][6], kGuest);
    EXPECT_EQ(GetText(toBea[0], 9, 24), "Ana");
    EXPECT_EQ(UnackedPayloads(rig.host.slots[3].channel).size(), 1u);  // chat goes reliably
    EXPECT_TRUE(rig.ana.Received().empty());                            // never back to its sender
}

TEST(LanMessages, AnEditReachesTheOthersOnlyOnceTheHostTookItAndARefusalHealsTheSender)
{
    RelayRig rig;
    rig.FromAna(BuildBlockChangeDatagram(3, 40, 4, 0, 0));
    rig.FromAna(BuildPieceEventDatagram(33, 1, 2, 3, 500, 1));
    EXPECT_TRUE(rig.bea.Received().empty());
    ASSERT_EQ(rig.host.BlockEvents().size(), 2u);

    // Origins and block events share their index, so origin 1 goes with event 1. The origins must
    // stay until each edit has been relayed or refused, and are forgotten together after that.
    RelayAppliedEdit(rig.host, *GuestEditOrigin(rig.host, 0));
    RefuseGuestEdit(rig.host, *GuestEditOrigin(rig.host, 1), rig.host.BlockEvents()[1], 9);
    ForgetGuestEdits(rig.host);
    EXPECT_TRUE(rig.host.queues.editOrigins.empty());

    const auto toBea = Payloads(rig.bea);
    ASSERT_EQ(toBea.size(), 1u);
    EXPECT_EQ(toBea[0], BuildBlockChangeDatagram(3, 40, 4, 0, 0));
    const auto toAna = Payloads(rig.ana);
    ASSERT_EQ(toAna.size(), 1u);
    // A refused piece event is answered with a plain block change for its cell, holding the block
    // 9 passed to the refusal. It goes to the sender alone, as the others never saw the edit.
    EXPECT_EQ(toAna[0], BuildBlockChangeDatagram(1, 2, 3, 9, 0));  // the cell's real block
}

TEST(LanMessages, OnlyAConnectedClientOrAHostSends)
{
    LanSession session;
    EXPECT_FALSE(LanMaySend(session));
    session.role = LanRole::kClient;
    session.clientState = LanClientState::kJoining;
    EXPECT_FALSE(LanMaySend(session));
    session.mySlot = 5;
    // The slot can be read while the client is still joining, although it may not send yet.
    EXPECT_EQ(LanMySlot(session), 5);
    session.clientState = LanClientState::kConnected;
    EXPECT_TRUE(LanMaySend(session));
    session.role = LanRole::kHost;
    EXPECT_TRUE(LanMaySend(session));
    // The session still holds slot 5 from its time as a client; the role decides here, and a host
    // is slot 0 whatever is stored.
    EXPECT_EQ(LanMySlot(session), 0);
}

}  // namespace
