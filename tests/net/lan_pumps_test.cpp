/*
 * Drives whole LanSession objects through their pumps and datagram handlers, over real UDP sockets
 * on the loopback address. Time is whatever seconds a test passes to Pump, so eight seconds of
 * silence cost no waiting. The simpler cases put a session in a state by hand and feed it
 * datagrams; the twin-session cases run a host and a guest together, with two relay peers between
 * them that each side takes for the other. There a datagram reaches the far session only after the
 * relay step that follows the pump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "net/lan_bulk.h"
#include "net/lan_client_dispatch.h"
#include "net/lan_hosting.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "platform/udp_socket.h"
#include "support/lan_loopback.h"
#include "support/temp_folder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::uint8_t> Ack(std::uint32_t number)
{
    std::vector<std::uint8_t> bytes(9);
    PutLanHeader(bytes, 50);
    PutU32(bytes, 5, number);
    return bytes;
}

// A type 32 payload with x at byte 5 and the rest zero. The test of Close below fills in y at 9, z
// at 13 and the fourth value at 17.
std::vector<std::uint8_t> BlockChange(std::int32_t x)
{
    std::vector<std::uint8_t> bytes(19);
    PutLanHeader(bytes, 32);
    PutU32(bytes, 5, static_cast<std::uint32_t>(x));
    return bytes;
}

TEST(HostPump, DropsAGuestSilentForEightSecondsEvenWithAFullQueue)
{
    LanSession host;
    LoopbackPeer guest;
    OpenLoopbackHost(host);
    SeatGuest(host, 3, guest.Address());
    while (host.slots[3].channel.resendQueue.size() < 4096)
        LanSendReliable(host, host.slots[3].channel, guest.Address(), BlockChange(1));

    host.Pump(4.0, {}, 0.0f, 0.0f, 0);
    // Number 0 covers no envelope, as numbering starts at 1, so the guest is heard while the queue
    // stays full.
    guest.Send(Ack(0), {kLoopbackAddress, host.gameSocket.port});
    // The waiting datagram clears the first 4 seconds before this frame's 4.5 are added. Silence
    // then stands at 4.5, 7.9 and 8.1, crossing eight at the last pump; adding before reading
    // would give 0, 3.4 and 3.6.
    host.Pump(4.5, {}, 0.0f, 0.0f, 0);
    EXPECT_TRUE(host.slots[3].used) << "its acknowledgement was heard";
    host.Pump(3.4, {}, 0.0f, 0.0f, 0);
    EXPECT_TRUE(host.slots[3].used);
    host.Pump(0.2, {}, 0.0f, 0.0f, 0);
    EXPECT_FALSE(host.slots[3].used);
    EXPECT_TRUE(host.slots[3].channel.resendQueue.empty()) << "the slot starts fresh for the next player";
    EXPECT_EQ(host.RemotePlayerCount(), 0u);
}

TEST(HostPump, ListsItsGuestsButNotItself)
{
    LanSession host;
    OpenLoopbackHost(host);
    SeatGuest(host, 2, {kLoopbackAddress, 40000}, {5.0f, 64.0f, 6.0f});
    host.stateWord = 9;
    // The position, angles and state word land in the host's own slot 0, while entry 0 of the
    // player list stays unused, so the list holds remote players only.
    host.Pump(kFrame, {1.0f, 2.0f, 3.0f}, 0.5f, -0.25f, 0);
    EXPECT_FALSE(host.PlayerList()[0].used);
    EXPECT_EQ(host.slots[0].position.x, 1.0f);
    EXPECT_EQ(host.slots[0].yaw, 0.5f);
    EXPECT_EQ(host.slots[0].stateWord, 9);
    ASSERT_TRUE(host.PlayerList()[2].used);
    EXPECT_EQ(host.PlayerList()[2].slot, 2);
    EXPECT_EQ(host.PlayerList()[2].position.z, 6.0f);
    EXPECT_EQ(host.PlayerList()[5].heldItem, -1);
    EXPECT_EQ(host.StatusText(), "HOST | 1 jugador(es) | vox env 0 rec 0");
    // The address part of the status appears once this text is set. The bytes C2 B7 in the
    // expected string are the UTF-8 middle dot.
    host.localAddressText = "192.168.1.20";
    host.Pump(kFrame, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(host.StatusText(), "HOST \xC2\xB7 IP 192.168.1.20 | 1 jugador(es) | vox env 0 rec 0");
}

TEST(HostDispatch, HearsOnlyTheAddressAndPortOfASlot)
{
    LanSession host;
    host.role = LanRole::kHost;
    const PeerAddress seated{kLoopbackAddress, 40000};
    SeatGuest(host, 4, seated);
    LanSendReliable(host, host.slots[4].channel, seated, BlockChange(1));
    // An accepted datagram sets the silence back to 0, so a 5 left in place shows that one was
    // ignored.
    host.slots[4].silence = 5.0f;

    struct Case {
        const char* name;
        PeerAddress sender;
        std::vector<std::uint8_t> datagram;
        std::size_t queued;
        float silence;
    };
    std::vector<std::uint8_t> notVelk = Ack(1);
    notVelk[0] = 'X';
    // The cases share one session, so the accepted one must come last: it empties the queue and
    // clears the silence that the earlier rows expect to find.
    const Case cases[] = {
        {"another port of the same machine", {kLoopbackAddress, 40001}, Ack(1), 1, 5.0f},
        {"not ours", seated, notVelk, 1, 5.0f},
        {"too short to be anything", seated, {'V', 'E', 'L', 'K'}, 1, 5.0f},
        {"a stranger's type", seated, std::vector<std::uint8_t>{'V', 'E', 'L', 'K', 17, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 5.0f},
        {"the slot's own acknowledgement", seated, Ack(1), 0, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = c.datagram;
        LanHostHandleDatagram(host, bytes, c.sender);
        EXPECT_EQ(host.slots[4].channel.resendQueue.size(), c.queued) << c.name;
        EXPECT_EQ(host.slots[4].silence, c.silence) << c.name;
    }
}

TEST(ClientDispatch, HearsTheHostsAddressOnAnyPortAndNobodyElse)
{
    struct Case {
        const char* name;
        PeerAddress sender;
        bool hostKnown;
        bool heard;
    };
    const PeerAddress host{kLoopbackAddress, 27015};
    const Case cases[] = {
        {"the host's port", host, true, true},
        {"another port of the host", {kLoopbackAddress, 50000}, true, true},
        {"another machine", {SwapIPv4Order(0x0A000009u), 27015}, true, false},
        {"no host chosen yet", host, false, false},
    };
    // Each case needs a new session, since a heard acknowledgement empties the queue for good.
    for (const Case& c : cases) {
        LanSession guest;
        guest.role = LanRole::kClient;
        guest.clientState = LanClientState::kConnected;
        guest.hostAddress = host;
        guest.hostKnown = c.hostKnown;
        guest.hostSilence = 3.0f;
        LanSendReliable(guest, guest.hostChannel, host, BlockChange(1));
        std::vector<std::uint8_t> ack = Ack(1);
        LanClientHandleDatagram(guest, ack, c.sender);
        EXPECT_EQ(guest.hostChannel.resendQueue.empty(), c.heard) << c.name;
        EXPECT_EQ(guest.hostSilence, c.heard ? 0.0f : 3.0f) << c.name;
    }
}

TEST(ClientPump, ASilentHostSendsTheClientBackToSearching)
{
    LanSession guest;
    LoopbackPeer host;
    ConnectLoopbackClient(guest, host.Address(), 2);
    // Entry 0 is the host, which a client counts among its remote players: hence the 1 in the
    // status.
    ListPlayer(guest, 0, true, {1.0f, 2.0f, 3.0f});
    guest.Pump(0.5, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(guest.StatusText(), "CLIENTE id 2 | 1 jugador(es) | vox env 0 rec 0");
    guest.seedDiffers = true;
    guest.assetsDiffer = true;
    guest.Pump(0.5, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(guest.StatusText(), "CLIENTE id 2 | 1 jugador(es) | vox env 0 rec 0 | SEMILLA DISTINTA | MODELOS DISTINTOS");
    // The silence adds up to 0.5 + 0.5 + 7.1 = 8.1 seconds. The client gives up in this same pump,
    // forgetting both the host and its list of players.
    guest.Pump(7.1, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(guest.StatusText(), "Conexion perdida con el host");
    EXPECT_EQ(guest.ClientState(), LanClientState::kSearching);
    EXPECT_FALSE(guest.hostKnown);
    EXPECT_EQ(guest.RemotePlayerCount(), 0u);
    guest.Pump(kFrame, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(guest.StatusText(), "Buscando partidas en la LAN...");
}

TEST(ClientPump, ShowsTheHostItJoins)
{
    LanSession guest;
    guest.role = LanRole::kClient;
    guest.clientState = LanClientState::kJoining;
    guest.hostKnown = true;
    guest.hostAddress = {kLoopbackAddress, 27015};
    guest.Pump(kFrame, {}, 0.0f, 0.0f, 0);
    EXPECT_EQ(guest.StatusText(), "Conectando a 127.0.0.1:27015...");
}

// Empty datagrams cost a stranger nothing to send; a host and a client under 2,000 of them a
// second keep hearing their peer for twenty seconds.
TEST(Pumps, AFloodOfEmptyDatagramsDropsNobody)
{
    constexpr int kFramesPerSecond = 60;
    // 2000 / 60 is 33 in whole numbers; the extra one makes 34 a frame, or 2040 a second, so
    // rounding does not fall below the stated rate.
    constexpr int kEmptiesPerFrame = 2000 / kFramesPerSecond + 1;
    const std::uint8_t none = 0;
    for (const bool hosting : {true, false}) {
        LanSession session;
        LoopbackPeer peer;
        LoopbackPeer stranger;
        if (hosting) {
            OpenLoopbackHost(session);
            SeatGuest(session, 3, peer.Address());
        } else {
            ConnectLoopbackClient(session, peer.Address(), 3);
        }
        const PeerAddress target{kLoopbackAddress, session.gameSocket.port};
        for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
            for (int i = 0; i < kEmptiesPerFrame; ++i)
                platform::SendUdpDatagram(stranger.socket.handle, &none, 0, target.address, target.port);
            // One acknowledgement a second, sent behind that frame's 34 empties. A pump that took
            // an empty datagram for the end of the queue, or read too few in a frame, could leave
            // it unheard until the eight seconds ran out.
            if (frame % kFramesPerSecond == 0) peer.Send(Ack(0), target);
            session.Pump(1.0 / kFramesPerSecond, {}, 0.0f, 0.0f, 0);
            peer.Received();
        }
        if (hosting) {
            EXPECT_TRUE(session.slots[3].used) << "the host kept its guest";
        } else {
            EXPECT_EQ(session.ClientState(), LanClientState::kConnected) << "the client kept its host";
        }
    }
}

// Carries datagrams between a guest and its host, losing a fifth, doubling some and mixing
// the order of what waits, as a bad network would.
struct LossyLink {
    LoopbackPeer towardsGuest;  // the guest sends here, believing it is the host
    LoopbackPeer towardsHost;   // the host sees this as the guest
    PeerAddress guest;
    PeerAddress host;
    std::mt19937 random{20261220u};

    // Reads what reached the first peer and sends it on from the second, whose address the
    // receiver knows as its own peer. A host checks the sender's port as well as its address, so
    // another socket would not be heard.
    void Carry(const LoopbackPeer& from, const LoopbackPeer& through, const PeerAddress& to)
    {
        std::vector<std::vector<std::uint8_t>> waiting = from.Received();
        std::shuffle(waiting.begin(), waiting.end(), random);
        for (const std::vector<std::uint8_t>& datagram : waiting) {
            // Rolls 0 to 19 lose the datagram, 20 to 89 send it once and 90 to 99 send it twice.
            const unsigned roll = random() % 100;
            if (roll < 20) continue;
            through.Send(datagram, to);
            if (roll >= 90) through.Send(datagram, to);
        }
    }
    void Step()
    {
        Carry(towardsGuest, towardsHost, host);
        Carry(towardsHost, towardsGuest, guest);
    }
};

TEST(TwinSessions, EveryReliableRecordCrossesALossyLinkOnceInOrder)
{
    LanSession host;
    LanSession guest;
    LossyLink link;
    OpenLoopbackHost(host);
    ConnectLoopbackClient(guest, link.towardsGuest.Address(), 1);
    // The ports are read from the game sockets, so both sessions must be open by now.
    link.guest = {kLoopbackAddress, guest.gameSocket.port};
    link.host = {kLoopbackAddress, host.gameSocket.port};
    SeatGuest(host, 1, link.towardsHost.Address());

    // At 60 frames a second this allows 30 seconds for resends to repair the losses; the loop
    // leaves early once both sides are done.
    for (int frame = 0; frame < 1800; ++frame) {
        if (frame < 100) {
            LanSendBlockEvent(guest, frame, 0, 0, 1, 0);
            LanSendBlockEvent(host, frame, 0, 0, 2, 0);
        }
        guest.Pump(kFrame, {}, 0.0f, 0.0f, 0);
        host.Pump(kFrame, {}, 0.0f, 0.0f, 0);
        link.Step();
        // The frame check keeps a moment with nothing outstanding from ending the run before all
        // 100 records have been sent.
        if (frame > 100 && !guest.HasUnackedReliable() && !host.HasUnackedReliable()) break;
    }
    EXPECT_FALSE(guest.HasUnackedReliable());
    EXPECT_FALSE(host.HasUnackedReliable());
    // Numbering starts at 1, so 100 records taken in order leave 101 as the next. A gap would stop
    // the number short and leave later records in the reorder buffer.
    EXPECT_EQ(host.slots[1].channel.nextReceiveSequence, 101u);
    EXPECT_EQ(guest.hostChannel.nextReceiveSequence, 101u);
    EXPECT_TRUE(host.slots[1].channel.reorderBuffer.empty());
    EXPECT_TRUE(guest.hostChannel.reorderBuffer.empty());
    EXPECT_EQ(guest.ClientState(), LanClientState::kConnected);
    EXPECT_TRUE(host.slots[1].used);
}

TEST(Session, SendsNothingWithoutARoleAndForgetsEverythingOnClose)
{
    LanSession lan;
    LanSendBlockEvent(lan, 1, 2, 3, 4, 0);
    EXPECT_FALSE(lan.HasUnackedReliable());

    LoopbackPeer guest;
    OpenLoopbackHost(lan);
    SeatGuest(lan, 5, guest.Address());
    LanSendBlockEvent(lan, 1, 2, 3, 4, 0);
    lan.QueueReceivedBlockEvent({});
    ASSERT_EQ(UnackedPayloads(lan.slots[5].channel), std::vector<std::vector<std::uint8_t>>{[] {
                  std::vector<std::uint8_t> bytes = BlockChange(1);
                  PutU32(bytes, 9, 2);
                  PutU32(bytes, 13, 3);
                  bytes[17] = 4;
                  return bytes;
              }()});
    // Discards the block event's datagram, leaving the farewell as the one thing to read after
    // Close.
    guest.Received();
    lan.Close();
    const auto told = guest.Received();
    ASSERT_EQ(told.size(), 1u);
    // The seated guest is told with a type 48 message, which has to go out before Close shuts the
    // socket.
    EXPECT_TRUE(IsLanMessage(told[0], 48, 5));
    EXPECT_EQ(lan.Role(), LanRole::kNone);
    EXPECT_FALSE(lan.gameSocket.IsOpen());
    EXPECT_FALSE(lan.slots[5].used);
    EXPECT_TRUE(lan.BlockEvents().empty());
    EXPECT_EQ(lan.StatusText(), "Sin conexion");
}

TEST(Session, NamesPlayersBySlot)
{
    LanSession lan;
    EXPECT_EQ(LanPlayerName(lan, 0), "Jugador");
    EXPECT_EQ(LanPlayerName(lan, 3), "");
    lan.role = LanRole::kHost;
    SeatGuest(lan, 3, {kLoopbackAddress, 1});
    std::copy_n("Ana", 3, lan.slots[3].name.begin());
    EXPECT_EQ(LanPlayerName(lan, 3), "Ana");
    EXPECT_EQ(lan.SlotName(3), "Ana");
    EXPECT_EQ(LanPlayerName(lan, 32), "");
    lan.dedicated = true;
    EXPECT_EQ(LanPlayerName(lan, 0), "") << "a dedicated server has no player of its own";
    lan.role = LanRole::kClient;
    // A client finds names in peerNames, where a host reads them from its slots.
    std::copy_n("Bea", 3, lan.peerNames[6].begin());
    EXPECT_EQ(LanPlayerName(lan, 6), "Bea");
}


// Every datagram a guest and its host exchange while the guest joins, digs a block, hears the
// host place one and leaves, as two games' frames run them over loopback; nothing else runs.
struct RecordedExchange {
    std::vector<std::string> lines;  // "g>h " or "h>g " and the datagram in hex, in order
};

// Records each datagram in arrival order and passes it on once and unchanged, so the exchange can
// be repeated exactly, which LossyLink does not allow.
void Relay(const LoopbackPeer& from, const LoopbackPeer& through, const PeerAddress& to, const char* direction,
           RecordedExchange& record)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const std::vector<std::uint8_t>& datagram : from.Received()) {
        std::string line = direction;
        for (const std::uint8_t byte : datagram) {
            line += kHex[byte >> 4];
            line += kHex[byte & 15];
        }
        record.lines.push_back(std::move(line));
        through.Send(datagram, to);
    }
}

// Values wrap at 256: with step 7, byte 37 is 259 - 256 = 3.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t step)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * step);
    return bytes;
}

// Uses EXPECT throughout, since GoogleTest's ASSERT macros need a function that returns void.
RecordedExchange JoinDigAndLeave()
{
    RecordedExchange record;
    LanSession host;
    // Port 0 lets the system choose a free port; hostAt below reads the one it gave.
    host.gamePort = 0;
    EXPECT_TRUE(StartLanHost(host, 77, "Isla")) << host.StatusText();
    LoopbackPeer towardsGuest;  // the guest sends here, believing it is the host
    LoopbackPeer towardsHost;   // the host sees this as the guest
    LanSession guest;
    std::copy_n("Ana", 3, guest.playerName.begin());
    EXPECT_TRUE(ConnectToHost(guest, towardsGuest.Address(), 77, "Isla")) << guest.StatusText();
    const PeerAddress hostAt{kLoopbackAddress, host.gameSocket.port};
    const PeerAddress guestAt{kLoopbackAddress, guest.gameSocket.port};
    // A frame runs guest, relay, host, relay, so the host can answer a request within the same
    // frame. Changing this order, or the number of frames in a step below, can change the recorded
    // sequence.
    const auto frame = [&](int count) {
        for (int i = 0; i < count; ++i) {
            guest.Pump(kFrame, {1.0f, 65.0f, 2.0f}, 0.25f, -0.5f, 1);
            Relay(towardsGuest, towardsHost, hostAt, "g>h ", record);
            host.Pump(kFrame, {4.0f, 66.0f, 8.0f}, 1.5f, 0.125f, 0);
            Relay(towardsHost, towardsGuest, guestAt, "h>g ", record);
        }
    };
    LanSetOwnModelPack(host, Pattern(300, 5));
    LanSetOwnModelPack(guest, Pattern(200, 11));
    frame(40);
    EXPECT_EQ(guest.ClientState(), LanClientState::kConnected) << guest.StatusText();
    // The first guest gets slot 1, as slot 0 is the host's own.
    const int slot = host.TakeSlotAwaitingWorld();
    EXPECT_EQ(slot, 1);
    std::vector<std::uint8_t> world = Pattern(3000, 7);
    EXPECT_TRUE(LanSendWorldSnapshot(host, slot, world));
    LanSendPacksToNewSlot(host, slot);
    frame(30);
    EXPECT_TRUE(LanSnapshotReady(guest));
    EXPECT_EQ(LanTakeSnapshot(guest), Pattern(3000, 7));
    LanSendBlockEvent(guest, 3, 64, -5, 0, 0);
    frame(10);
    LanSendBlockEvent(host, 6, 63, 9, 12, 0);
    frame(10);
    guest.Close();
    // Close has already sent its farewell to the relay. Carrying it over here, before the guest is
    // pumped again, lets the host read it in the next frame.
    Relay(towardsGuest, towardsHost, hostAt, "g>h ", record);
    frame(5);
    // Five frames are far short of eight seconds, so the slot was freed by the farewell and not by
    // silence.
    EXPECT_EQ(host.RemotePlayerCount(), 0u);
    return record;
}

// What peers rely on is the bytes: a join, its world and packs, a dig, a placed block and a
// leave send exactly the datagrams an earlier build recorded, in the same order.
TEST(TwinSessions, AJoinDigAndLeaveSendTheRecordedDatagrams)
{
    std::vector<std::string> recorded;
    std::istringstream fixture(
        testing_support::ReadBytes(testing_support::SourceFolder() / "tests/fixtures/lan_join_dig_leave.txt"));
    for (std::string line; std::getline(fixture, line);)
        if (!line.empty() && line[0] != '#') recorded.push_back(line);
    // Stops here, so that a missing or shortened fixture is told apart from a changed exchange.
    ASSERT_EQ(recorded.size(), 109u) << "the fixture reads whole";

    const RecordedExchange exchange = JoinDigAndLeave();
    ASSERT_EQ(exchange.lines.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(exchange.lines[i], recorded[i]) << "datagram " << i;
}

}  // namespace
