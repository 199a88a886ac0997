/*
 * Runs bulk transfers between a host and a guest session over loopback sockets: world snapshots,
 * saved characters and model packs. Data is queued on one session, frames are pumped so that
 * chunks and confirmations cross, and the result is then taken from the other. Where a test needs
 * a guest that does not answer by itself, a bare LoopbackPeer holds the slot, and what the host
 * queued for it stays readable in that slot's channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/log.h"
#include "net/bulk_chunks.h"
#include "net/lan_bulk.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "support/random_bytes.h"
#include "support/lan_loopback.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// Time passes only as pumped steps of this length, so 60 frames count as one second however fast
// the test runs.
constexpr double kFrame = 1.0 / 60.0;

using testing_support::RandomBytes;

// A host and a guest connected over loopback, the guest in slot 1.
struct Twins {
    LanSession host;
    LanSession guest;

    // The order matters: the guest needs the port of the host's open socket to connect, and the
    // host can seat the guest only once the guest's own port is known.
    Twins()
    {
        OpenLoopbackHost(host);
        ConnectLoopbackClient(guest, {kLoopbackAddress, host.gameSocket.port}, 1);
        SeatGuest(host, 1, {kLoopbackAddress, guest.gameSocket.port});
    }
    // The host goes first, so what it sends can be read by the guest in the same frame, while the
    // guest's replies wait for the host's next pump.
    void Frame()
    {
        host.Pump(kFrame, {}, 0.0f, 0.0f, 0);
        guest.Pump(kFrame, {}, 0.0f, 0.0f, 0);
    }
};

// The world reaches the guest through both pumps and both dispatchers: chunks out of the
// host's stream, confirmations back, and the host lets the snapshot go once all is confirmed.
TEST(LanBulk, AWorldSnapshotCrossesFromHostToGuest)
{
    // The largest size exceeds what one UDP datagram can carry, so it has to arrive in pieces. The
    // size also seeds the random bytes, which makes a failing case repeatable.
    for (const std::size_t size : {std::size_t{1100}, std::size_t{1101}, std::size_t{300000}}) {
        Twins twins;
        const Bytes world = RandomBytes(size, static_cast<std::uint32_t>(size));
        // Sending empties the vector it is given, so a copy is handed over and the original stays
        // for the comparison.
        Bytes handed = world;
        ASSERT_TRUE(LanSendWorldSnapshot(twins.host, 1, handed));
        EXPECT_TRUE(handed.empty());
        EXPECT_EQ(LanSnapshotProgress(twins.guest), 0.0f);
        // 600 frames, ten simulated seconds, is only the upper bound; the loop ends as soon as the
        // snapshot is ready.
        for (int frame = 0; frame < 600 && !LanSnapshotReady(twins.guest); ++frame) twins.Frame();
        ASSERT_TRUE(LanSnapshotReady(twins.guest)) << size;
        EXPECT_EQ(LanSnapshotTotal(twins.guest), size);
        EXPECT_EQ(LanSnapshotProgress(twins.guest), 1.0f);
        EXPECT_TRUE(LanTakeSnapshot(twins.guest) == world) << size;
        EXPECT_FALSE(LanSnapshotReady(twins.guest));
        // The guest is ready before its last confirmations have reached the host, so a few more
        // frames pass before the host's copy is expected to be gone.
        for (int frame = 0; frame < 10; ++frame) twins.Frame();
        EXPECT_TRUE(twins.host.slots[1].snapshot.empty()) << size;
    }
}

// A guest that keeps its slot alive but never confirms the world it is sent loses the slot
// once the stream stalls, with one line in the log naming it.
TEST(LanBulk, AGuestThatNeverConfirmsTheWorldLosesItsSlot)
{
    LanSession host;
    OpenLoopbackHost(host);
    LoopbackPeer guest;
    SeatGuest(host, 2, guest.Address());
    std::copy_n("Intruso", 7, host.slots[2].name.begin());
    Bytes world = RandomBytes(500000, 9);
    ASSERT_TRUE(LanSendWorldSnapshot(host, 2, world));
    const auto logLinesNaming = [] {
        const std::vector<std::string> lines = GetRecentLogLines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Intruso") != std::string::npos && line.find("mundo") != std::string::npos;
        });
    };
    // The log may already hold such lines, so only the difference from this count is checked.
    const auto before = logLinesNaming();
    Bytes ack(9);
    PutLanHeader(ack, 50);
    const PeerAddress hostAddress{kLoopbackAddress, host.gameSocket.port};
    std::size_t heardBytes = 0;
    int framesHeld = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // Frame 0 and every half second after it. Without these the slot could be lost to plain
        // silence, and the test would not show that the stalled stream is the cause.
        if (frame % 30 == 0) guest.Send(ack, hostAddress);  // present, but never a confirmation
        host.Pump(kFrame, {}, 0.0f, 0.0f, 0);
        for (const Bytes& datagram : guest.Received()) heardBytes += datagram.size();
        framesHeld += host.slots[2].used ? 1 : 0;
    }
    EXPECT_FALSE(host.slots[2].used);
    EXPECT_TRUE(host.slots[2].snapshot.empty());
    // One is added per frame in which the slot is still held, so the slot must go after about
    // eight seconds, 480 frames give or take 3, well inside the twelve that are run.
    EXPECT_NEAR(framesHeld, 60 * 8, 3);
    // Four times the 500000-byte world: resending to a guest that confirms nothing has to stay
    // bounded.
    EXPECT_LT(heardBytes, 2000000u);
    EXPECT_EQ(logLinesNaming() - before, 1);
}

// Three refusals: a free slot, a session that is not hosting, and a slot number past the last one.
// The vector is emptied even when the send is refused, so it is refilled before each further try.
TEST(LanBulk, NoSnapshotGoesToASlotNobodyHoldsOrWithoutHosting)
{
    Twins twins;
    Bytes bytes(100, 1);
    EXPECT_FALSE(LanSendWorldSnapshot(twins.host, 2, bytes));
    EXPECT_TRUE(bytes.empty());
    bytes.assign(100, 1);
    EXPECT_FALSE(LanSendWorldSnapshot(twins.guest, 1, bytes));
    bytes.assign(100, 1);
    EXPECT_FALSE(LanSendWorldSnapshot(twins.host, 32, bytes));
}

// A saved character goes to a keeping host once per change, and only there.
TEST(LanBulk, AnUnchangedCharacterIsUploadedOnce)
{
    Twins twins;
    twins.host.nameReservationCheck = [](const std::string&, const NameVerifier&, const OldNameValue*) { return true; };
    std::copy_n("Ana", 3, twins.host.slots[1].name.begin());
    twins.guest.charactersKept = true;
    const Bytes hero = RandomBytes(2500, 9);
    LanUploadGuestData(twins.guest, hero);
    // No frame has run yet, so nothing can have been confirmed and left the queue. The 2500 bytes
    // take three payloads, and a second upload of the same bytes must leave the count at three.
    EXPECT_EQ(UnackedPayloads(twins.guest.hostChannel).size(), 3u);
    LanUploadGuestData(twins.guest, hero);
    EXPECT_EQ(UnackedPayloads(twins.guest.hostChannel).size(), 3u);
    for (int frame = 0; frame < 20; ++frame) twins.Frame();
    std::string name;
    Bytes taken;
    ASSERT_TRUE(LanTakeCharacterUpload(twins.host, name, taken));
    EXPECT_EQ(name, "Ana");
    EXPECT_EQ(taken, hero);
    EXPECT_FALSE(LanTakeCharacterUpload(twins.host, name, taken));

    Bytes changed = hero;
    // A single flipped bit is enough to make it a different character, which must be uploaded
    // again.
    changed[0] ^= 1;
    LanUploadGuestData(twins.guest, changed);
    for (int frame = 0; frame < 20; ++frame) twins.Frame();
    ASSERT_TRUE(LanTakeCharacterUpload(twins.host, name, taken));
    EXPECT_EQ(taken, changed);

    LanSession alone;
    alone.role = LanRole::kClient;
    alone.clientState = LanClientState::kConnected;
    LanUploadGuestData(alone, hero);  // a host that keeps nothing
    EXPECT_TRUE(alone.hostChannel.resendQueue.empty());
    // Cleared so that the last check can tell whether the oversized character, one byte above the
    // limit, was recorded as uploaded. It must not be.
    twins.guest.lastUploadFingerprint = 0;
    LanUploadGuestData(twins.guest, Bytes(kCharacterUploadMaxBytes + 1, 1));
    EXPECT_EQ(twins.guest.lastUploadFingerprint, 0u);
}

// Only the four leading letters are set and the rest stays zero. The size must be at least 4, or
// the copy would write past the end.
Bytes Vox(std::size_t size)
{
    Bytes model(size, 0);
    std::copy_n("VOX ", 4, model.begin());
    return model;
}

// Builds a pack by hand: a header ending in the number of parts, then for each part a length byte,
// the name, the model size in four bytes with the lowest first, and the model. 1500 is 0x05DC and
// goes out as DC 05 00 00. Names and the part count must each fit in one byte.
Bytes PackOf(const std::vector<std::string>& partNames)
{
    Bytes out{'V', 'O', 'S', 'K', 1, 4, 'c', 'a', 'p', 'a', static_cast<std::uint8_t>(partNames.size())};
    for (const std::string& name : partNames) {
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        const Bytes model = Vox(1500);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(model.size() >> (8 * i)));
        out.insert(out.end(), model.begin(), model.end());
    }
    return out;
}

// The pack chunks one guest's channel carries, put together again per owner.
std::vector<std::pair<std::uint8_t, Bytes>> PacksIn(const ReliableChannel& channel)
{
    std::vector<std::pair<std::uint8_t, Bytes>> packs;
    // One buffer serves all owners, so this relies on the chunks of a pack standing together in
    // the queue. It is cleared after each completed pack, or the next would be appended to the old
    // bytes. An empty pack also completes and is listed with no bytes.
    Bytes assembly;
    for (const Bytes& payload : UnackedPayloads(channel)) {
        const auto chunk = ReadPackChunk(payload);
        if (!chunk) continue;
        if (AssembleChunk(assembly, chunk->chunk, {0, 98304}) == AssemblyStep::Complete) {
            packs.emplace_back(chunk->owner, assembly);
            assembly.clear();
        }
    }
    return packs;
}

// A guest's pack reaches the host and every other guest with its sender as owner; one that
// does not read travels on empty, so that player's custom models vanish everywhere.
TEST(LanBulk, AGuestsPackIsRelayedAndABrokenOneTravelsEmpty)
{
    struct Case {
        std::string name;
        Bytes pack;
        Bytes relayed;
    };
    const Bytes good = PackOf({"cabeza", "torso"});
    const std::vector<Case> cases{{"a valid pack", good, good},
                                  {"a repeated part name", PackOf({"cabeza", "cabeza"}), {}}};
    for (const Case& c : cases) {
        Twins twins;
        LoopbackPeer second;
        // This peer confirms nothing, so the relayed chunks are still unacknowledged in slot 3's
        // channel after the frames have run, where PacksIn can find them.
        SeatGuest(twins.host, 3, second.Address());
        LanSendModelPack(twins.guest, c.pack, 7, kLanToHost);  // the owner byte it claims is not believed
        for (int frame = 0; frame < 20; ++frame) twins.Frame();
        std::uint8_t owner = 0;
        Bytes received;
        ASSERT_TRUE(LanTakeReceivedModelPack(twins.host, owner, received)) << c.name;
        EXPECT_EQ(owner, 1) << c.name;
        EXPECT_EQ(received, c.relayed) << c.name;
        EXPECT_EQ(twins.host.slotModelPacks[1], c.relayed) << c.name;
        const auto relayed = PacksIn(twins.host.slots[3].channel);
        ASSERT_EQ(relayed.size(), 1u) << c.name;
        EXPECT_EQ(relayed[0].first, 1) << c.name;
        EXPECT_EQ(relayed[0].second, c.relayed) << c.name;
        EXPECT_TRUE(PacksIn(twins.host.slots[1].channel).empty()) << c.name;
    }
}

// A new guest gets the host's own pack and every other guest's stored one; a guest keeps
// the packs of others, never its own coming back, and no owner past the slots.
TEST(LanBulk, ANewGuestReceivesEveryStoredPack)
{
    Twins twins;
    const Bytes own = PackOf({"a"});
    const Bytes third = PackOf({"b"});
    LanSetOwnModelPack(twins.host, own);
    LoopbackPeer other;
    SeatGuest(twins.host, 3, other.Address());
    twins.host.slotModelPacks[3] = third;
    // Stands for a pack left by an earlier holder of slot 1. Seating a new guest must drop it and
    // not send it to that guest.
    twins.host.slotModelPacks[1] = PackOf({"stale"});
    twins.host.slots[1].channel = ReliableChannel{};
    LanSendPacksToNewSlot(twins.host, 1);
    EXPECT_TRUE(twins.host.slotModelPacks[1].empty());
    // Read before any frame is pumped, since the guest's confirmations would take chunks out of
    // this queue. The host's own pack comes first, as owner 0.
    const auto sent = PacksIn(twins.host.slots[1].channel);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(std::uint8_t{0}, own));
    EXPECT_EQ(sent[1], std::make_pair(std::uint8_t{3}, third));

    for (int frame = 0; frame < 20; ++frame) twins.Frame();
    std::uint8_t owner = 0;
    Bytes received;
    ASSERT_TRUE(LanTakeReceivedModelPack(twins.guest, owner, received));
    EXPECT_EQ(owner, 0);
    EXPECT_EQ(received, own);
    ASSERT_TRUE(LanTakeReceivedModelPack(twins.guest, owner, received));
    EXPECT_EQ(owner, 3);
    EXPECT_FALSE(LanTakeReceivedModelPack(twins.guest, owner, received));

    // 1 is this guest's own slot; 32 and 255 lie past the slots. The handler still reports each
    // message as handled, but no pack may come out of it.
    for (const std::uint8_t claimed : {std::uint8_t{1}, std::uint8_t{32}, std::uint8_t{255}})
        EXPECT_TRUE(LanClientHandleBulk(twins.guest, kLanPackChunk, EncodePackChunk(claimed, 0, 0, {})));
    EXPECT_FALSE(LanTakeReceivedModelPack(twins.guest, owner, received));
}

// The limit is inclusive: 96 * 1024 = 98304 bytes are sent and one byte more is not. The refused
// pack goes first, so all 99 queued payloads belong to the accepted one, and a change in chunk
// size would show in that number.
TEST(LanBulk, APackAbove96KiBIsNeverSent)
{
    Twins twins;
    LanSendModelPack(twins.guest, Bytes(98305, 1), 1, kLanToHost);
    EXPECT_TRUE(twins.guest.hostChannel.resendQueue.empty());
    LanSendModelPack(twins.guest, Bytes(98304, 1), 1, kLanToHost);
    EXPECT_EQ(twins.guest.hostChannel.resendQueue.size(), 99u);
}

}  // namespace
