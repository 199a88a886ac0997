#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "net/bulk_snapshot.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "support/random_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using testing_support::RandomBytes;

struct ClientSide {
    std::uint32_t total = 0;
    Bytes bytes;
    bool complete = false;

    SnapshotReception Reception() { return {total, bytes, complete}; }
};

// Datagrams between the two sides: some lost, some doubled, and each frame's delivery
// shuffled, as a busy network may do.
struct LossyLink {
    std::mt19937 random{12345};
    double loss = 0.0;
    double duplicates = 0.0;
    std::vector<Bytes> inFlight;

    void Send(const Bytes& datagram)
    {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (chance(random) < loss) return;
        inFlight.push_back(datagram);
        if (chance(random) < duplicates) inFlight.push_back(datagram);
    }
    std::vector<Bytes> Deliver()
    {
        std::shuffle(inFlight.begin(), inFlight.end(), random);
        return std::exchange(inFlight, {});
    }
};

// Streams a snapshot over the link until the host has released it; the frames it took.
int Stream(LanPeerSlot& host, ClientSide& client, LossyLink& toClient, LossyLink& toHost, int frameLimit)
{
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (host.snapshot.empty()) return frame;
        for (const Bytes& chunk : StepSlotSnapshot(host, kFrameSeconds)) toClient.Send(chunk);
        for (const Bytes& chunk : toClient.Deliver())
            if (const auto piece = ReadSnapshotChunk(chunk))
                if (const auto count = ReceiveSnapshotChunk(client.Reception(), *piece))
                    toHost.Send(EncodeSnapshotConfirmation(*count));
        for (const Bytes& confirmation : toHost.Deliver())
            if (const auto count = ReadSnapshotConfirmation(confirmation)) ConfirmSlotSnapshot(host, *count);
    }
    return frameLimit;
}

TEST(SnapshotStream, ChunksAreCutAtElevenHundredBytes)
{
    struct Case {
        std::size_t size;
        std::vector<std::size_t> chunkLengths;
    };
    const std::vector<Case> cases{{1, {1}}, {1100, {1100}}, {1101, {1100, 1}}, {2200, {1100, 1100}}};
    for (const Case& c : cases) {
        LanPeerSlot slot;
        Bytes snapshot = RandomBytes(c.size, 1);
        ASSERT_TRUE(StartSlotSnapshot(slot, snapshot));
        EXPECT_TRUE(snapshot.empty());
        const auto chunks = StepSlotSnapshot(slot, kFrameSeconds);
        ASSERT_EQ(chunks.size(), c.chunkLengths.size()) << c.size;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].size(), kSnapshotChunkHeader + c.chunkLengths[i]) << c.size;
            const auto piece = ReadSnapshotChunk(chunks[i]);
            ASSERT_TRUE(piece.has_value());
            EXPECT_EQ(piece->total, c.size);
            EXPECT_EQ(piece->offset, i * kSnapshotChunkBytes);
        }
    }
}

TEST(SnapshotStream, NothingStartsForAnEmptyOrOversizedSnapshot)
{
    for (const std::size_t size : {std::size_t{0}, kLanSnapshotLimit + 1}) {
        LanPeerSlot slot;
        Bytes snapshot(size, 1);
        EXPECT_FALSE(StartSlotSnapshot(slot, snapshot)) << size;
        EXPECT_TRUE(snapshot.empty() && snapshot.capacity() == 0) << size;
        EXPECT_TRUE(slot.snapshot.empty());
        EXPECT_TRUE(StepSlotSnapshot(slot, kFrameSeconds).empty());
    }
}

// The window holds 48 chunks unconfirmed, at most 24 go out a frame, and a silent client
// makes the host go back to the first unconfirmed byte after 0.3 s.
TEST(SnapshotStream, TheWindowAndTheSilenceRewind)
{
    LanPeerSlot slot;
    Bytes snapshot = RandomBytes(200 * kSnapshotChunkBytes, 2);
    ASSERT_TRUE(StartSlotSnapshot(slot, snapshot));
    EXPECT_EQ(StepSlotSnapshot(slot, kFrameSeconds).size(), 24u);
    EXPECT_EQ(StepSlotSnapshot(slot, kFrameSeconds).size(), 24u);
    EXPECT_TRUE(StepSlotSnapshot(slot, kFrameSeconds).empty());
    ConfirmSlotSnapshot(slot, 10 * kSnapshotChunkBytes);
    EXPECT_EQ(StepSlotSnapshot(slot, kFrameSeconds).size(), 10u);
    EXPECT_TRUE(StepSlotSnapshot(slot, 0.31f).size() == 24u);
    EXPECT_EQ(ReadSnapshotChunk(StepSlotSnapshot(slot, 0.31f).front())->offset, 10 * kSnapshotChunkBytes);
}

TEST(SnapshotStream, ThreeRepeatedConfirmationsRewindOnce)
{
    LanPeerSlot slot;
    Bytes snapshot = RandomBytes(100 * kSnapshotChunkBytes, 3);
    ASSERT_TRUE(StartSlotSnapshot(slot, snapshot));
    StepSlotSnapshot(slot, kFrameSeconds);
    const std::uint32_t held = 5 * kSnapshotChunkBytes;
    ConfirmSlotSnapshot(slot, held);
    const std::uint32_t cursor = slot.snapshotCursor;
    ConfirmSlotSnapshot(slot, held);
    ConfirmSlotSnapshot(slot, held);
    EXPECT_EQ(slot.snapshotCursor, cursor);
    ConfirmSlotSnapshot(slot, held);
    EXPECT_EQ(slot.snapshotCursor, held);
    StepSlotSnapshot(slot, kFrameSeconds);
    const std::uint32_t resent = slot.snapshotCursor;
    for (int i = 0; i < 6; ++i) ConfirmSlotSnapshot(slot, held);
    EXPECT_EQ(slot.snapshotCursor, resent);
    // Progress arms the rewind again; a count beyond the snapshot is no progress.
    ConfirmSlotSnapshot(slot, 200 * kSnapshotChunkBytes);
    EXPECT_EQ(slot.snapshotAcked, held);
    ConfirmSlotSnapshot(slot, held + 1);
    EXPECT_EQ(slot.snapshotAcked, held + 1);
    EXPECT_FALSE(slot.snapshotRewound);
}

// The client keeps only what continues its bytes from the start, of the one transfer it
// began, and confirms every chunk, duplicates included, with what it holds.
TEST(SnapshotStream, TheClientKeepsOnlyTheNextPieceOfItsTransfer)
{
    const Bytes first = RandomBytes(3000, 4);
    ClientSide client;
    const auto receive = [&](std::uint32_t total, std::uint32_t offset, std::size_t length) {
        const Bytes datagram = EncodeSnapshotChunk(
            total, offset, std::span<const std::uint8_t>(first).subspan(offset, std::min<std::size_t>(length, 3000 - offset)));
        return ReceiveSnapshotChunk(client.Reception(), *ReadSnapshotChunk(datagram));
    };
    EXPECT_EQ(receive(3000, 1100, 1100), 0u);  // out of order: nothing held yet
    EXPECT_EQ(client.total, 3000u);
    EXPECT_EQ(receive(3000, 0, 1100), 1100u);
    EXPECT_EQ(receive(3000, 0, 1100), 1100u);  // a duplicate
    EXPECT_EQ(receive(9999, 1100, 1100), 1100u);  // another transfer's total
    EXPECT_EQ(receive(3000, 1100, 1100), 2200u);
    EXPECT_EQ(receive(3000, 2200, 800), 3000u);
    EXPECT_EQ(client.bytes, first);
    EXPECT_EQ(receive(0, 0, 10), std::nullopt);
    EXPECT_EQ(receive(static_cast<std::uint32_t>(kLanSnapshotLimit + 1), 0, 10), std::nullopt);
    client.complete = true;
    client.bytes.clear();
    EXPECT_EQ(receive(3000, 0, 1100), 3000u);  // taken: confirms the total, keeps nothing
    EXPECT_TRUE(client.bytes.empty());
}

TEST(SnapshotStream, AMalformedChunkIsNotRead)
{
    Bytes chunk = EncodeSnapshotChunk(5000, 0, Bytes(1100, 9));
    EXPECT_TRUE(ReadSnapshotChunk(chunk).has_value());
    Bytes tooLong = chunk;
    PutU16(tooLong, 13, 1101);
    tooLong.push_back(0);
    EXPECT_FALSE(ReadSnapshotChunk(tooLong).has_value());
    Bytes cut = chunk;
    cut.pop_back();
    EXPECT_FALSE(ReadSnapshotChunk(cut).has_value());
    Bytes padded = chunk;
    padded.resize(4000, 1);  // only the first 1115 bytes count
    EXPECT_EQ(ReadSnapshotChunk(padded)->bytes.size(), 1100u);
    EXPECT_FALSE(ReadSnapshotChunk(Bytes(chunk.begin(), chunk.begin() + 14)).has_value());
}

// The host streams to a client only while it confirms progress: a client whose confirmations
// stop, or only repeat what it already held, is cut off 8 s after its last progress, and a
// slow one that moves a chunk forward every few seconds is served to the end.
TEST(SnapshotStream, EightSecondsWithoutConfirmedProgressEndTheStream)
{
    struct Case {
        const char* name;
        float progressEvery;  // seconds between confirmations that move forward; 0: never
        bool repeats;         // the client repeats its last count every frame
        bool stalled;
    };
    const Case cases[] = {
        {"a client that never confirms", 0.0f, false, true},
        {"one that only repeats its count", 0.0f, true, true},
        {"a slow one", 7.5f, true, false},
    };
    for (const Case& c : cases) {
        LanPeerSlot slot;
        Bytes snapshot = RandomBytes(100 * kSnapshotChunkBytes, 6);
        ASSERT_TRUE(StartSlotSnapshot(slot, snapshot));
        std::size_t sentBytes = 0;
        std::uint32_t held = 0;
        float sinceProgress = 0.0f;
        bool stalledEarly = false;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            for (const Bytes& chunk : StepSlotSnapshot(slot, kFrameSeconds)) sentBytes += chunk.size();
            if (frame < 60 * 8 - 6 && SlotSnapshotStalled(slot)) stalledEarly = true;
            sinceProgress += kFrameSeconds;
            if (c.progressEvery > 0.0f && sinceProgress >= c.progressEvery) {
                sinceProgress = 0.0f;
                held += kSnapshotChunkBytes;
                ConfirmSlotSnapshot(slot, held);
            } else if (c.repeats) {
                ConfirmSlotSnapshot(slot, held);
            }
        }
        EXPECT_FALSE(stalledEarly) << c.name;
        EXPECT_EQ(SlotSnapshotStalled(slot), c.stalled) << c.name;
        if (c.stalled) {
            EXPECT_TRUE(StepSlotSnapshot(slot, kFrameSeconds).empty()) << c.name;
            // 8 s of rewinding a 48-chunk window every 0.3 s is about 1.45 MB; 30 s would be 5.
            EXPECT_LT(sentBytes, 2000000u) << c.name;
        }
    }
    // A fresh snapshot starts a fresh stream.
    LanPeerSlot slot;
    Bytes first = RandomBytes(10 * kSnapshotChunkBytes, 7);
    ASSERT_TRUE(StartSlotSnapshot(slot, first));
    for (int frame = 0; frame < 60 * 9; ++frame) StepSlotSnapshot(slot, kFrameSeconds);
    ASSERT_TRUE(SlotSnapshotStalled(slot));
    Bytes second = RandomBytes(10 * kSnapshotChunkBytes, 8);
    ASSERT_TRUE(StartSlotSnapshot(slot, second));
    EXPECT_FALSE(SlotSnapshotStalled(slot));
    EXPECT_FALSE(StepSlotSnapshot(slot, kFrameSeconds).empty());
}

// An 8 MiB snapshot over a link that loses a fifth of the datagrams, doubles some and
// reorders them arrives byte for byte, and the host then lets it go.
TEST(SnapshotStream, EightMegabytesCrossALossyLinkIntact)
{
    const Bytes sent = RandomBytes(8u * 1024u * 1024u, 5);
    LanPeerSlot host;
    Bytes snapshot = sent;
    ASSERT_TRUE(StartSlotSnapshot(host, snapshot));
    ClientSide client;
    LossyLink toClient{std::mt19937(1), 0.2, 0.05, {}};
    LossyLink toHost{std::mt19937(2), 0.2, 0.05, {}};
    const int limit = 60 * 600;
    EXPECT_LT(Stream(host, client, toClient, toHost, limit), limit);
    EXPECT_TRUE(host.snapshot.empty());
    EXPECT_EQ(client.total, sent.size());
    EXPECT_TRUE(client.bytes == sent);
}

}  // namespace
