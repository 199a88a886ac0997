/*
 * Exercises one end of the reliable channel by calling its send, receive, acknowledge and resend
 * functions directly, with the passing seconds given by hand instead of by a pump. A LoopbackPeer
 * stands at the other end and shows what really left the socket; reading it also takes those
 * datagrams away, so a later read shows just what came since. The last test runs the channel
 * beside a plain model of its resend rule and compares the two frame by frame.
 */
#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "net/lan_reliable.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

std::vector<std::uint8_t> Payload(std::size_t length, std::uint8_t type = 32)
{
    std::vector<std::uint8_t> bytes(length, 7);
    PutLanHeader(bytes, type);
    return bytes;
}

// The header has type 47, then come the sequence at byte 5, the payload length at 9 and the
// payload from 11, so a 19-byte payload makes 30 bytes.
std::vector<std::uint8_t> Envelope(std::uint32_t sequence, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> bytes(11 + payload.size());
    PutLanHeader(bytes, 47);
    PutU32(bytes, 5, sequence);
    PutU16(bytes, 9, static_cast<std::uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), bytes.begin() + 11);
    return bytes;
}

// The acknowledgements among what a peer received.
std::vector<std::uint32_t> Acks(const LoopbackPeer& peer)
{
    std::vector<std::uint32_t> acks;
    for (const std::vector<std::uint8_t>& datagram : peer.Received())
        if (IsLanMessage(datagram, 50, 9)) acks.push_back(GetU32(datagram, 5));
    return acks;
}

TEST(ReliableChannel, DeliversInOrderHoldsAheadAndAcknowledgesWhatCameInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::uint32_t> arrivals;
        std::uint32_t nextReceive;
        std::size_t held;
    };
    // Tracing 1, 3, 2: 1 moves the expected number to 2, 3 is held, and 2 moves it to 3 and frees
    // the held one, leaving 4. The window is counted from the expected number: with 1 expected,
    // 4097 is 4096 ahead and held, while 4098 is dropped.
    const Case cases[] = {
        {"1, 3, 2: 2 frees 3", {1, 3, 2}, 4, 0},
        {"a gap holds what is ahead", {2, 3}, 1, 2},
        {"a duplicate counts once", {1, 1}, 2, 0},
        {"4096 ahead is held", {4097}, 1, 1},
        {"beyond 4096 ahead is no honest peer's", {4098, 0xFFFFFFF0u}, 1, 0},
    };
    for (const Case& c : cases) {
        LanSession guest;
        LoopbackPeer host;
        ConnectLoopbackClient(guest, host.Address());
        for (std::uint32_t sequence : c.arrivals)
            LanReceiveReliable(guest, guest.hostChannel, Envelope(sequence, Payload(19)), host.Address(), false);
        EXPECT_EQ(guest.hostChannel.nextReceiveSequence, c.nextReceive) << c.name;
        EXPECT_EQ(guest.hostChannel.reorderBuffer.size(), c.held) << c.name;
        LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.0f);
        // One acknowledgement answers all the arrivals and names the last number received in
        // order. With a gap at 1 that is 0, and envelopes beyond the window are answered with the
        // same 0.
        EXPECT_EQ(Acks(host), std::vector<std::uint32_t>{c.nextReceive - 1}) << c.name;
    }
}

TEST(ReliableChannel, RepeatsTheAcknowledgementForADuplicateAndDropsBadLengths)
{
    LanSession guest;
    LoopbackPeer host;
    ConnectLoopbackClient(guest, host.Address());
    LanReceiveReliable(guest, guest.hostChannel, Envelope(1, Payload(19)), host.Address(), false);
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.0f);
    // The duplicate is not counted again but must still be answered: the first acknowledgement may
    // have been lost, and the peer resends until one arrives.
    LanReceiveReliable(guest, guest.hostChannel, Envelope(1, Payload(19)), host.Address(), false);
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.0f);
    EXPECT_EQ(Acks(host), (std::vector<std::uint32_t>{1, 1}));

    std::vector<std::uint8_t> zero = Envelope(2, Payload(19));
    PutU16(zero, 9, 0);
    std::vector<std::uint8_t> longer = Envelope(2, Payload(19));
    PutU16(longer, 9, 20);
    // The length field says 0, then one byte more than the 19 present; the last datagram ends one
    // byte short of the 11 that precede a payload.
    for (const auto& bad : {zero, longer, std::vector<std::uint8_t>(zero.begin(), zero.begin() + 10)}) {
        LanReceiveReliable(guest, guest.hostChannel, bad, host.Address(), false);
        EXPECT_FALSE(guest.hostChannel.ackPending);
        EXPECT_EQ(guest.hostChannel.nextReceiveSequence, 2u);
    }
}

TEST(ReliableChannel, SendsPayloadsUpTo1189BytesAndStopsAtAFullQueue)
{
    LanSession guest;
    LoopbackPeer host;
    ConnectLoopbackClient(guest, host.Address());
    // 1189 and the 11 bytes in front make a datagram of 1200; one byte more is refused, and so is
    // an empty payload.
    LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(1189));
    LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(1190));
    LanSendReliable(guest, guest.hostChannel, host.Address(), {});
    const auto sent = host.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1200u);
    EXPECT_EQ(GetU32(sent[0], 5), 1u);
    // A number spent on a refused payload would be a gap the receiver could never get past.
    EXPECT_EQ(guest.hostChannel.nextSendSequence, 2u) << "a refused payload uses no number";

    guest.gameSocket.Close();  // the queue grows whether or not the sending worked
    while (guest.hostChannel.resendQueue.size() < 4096)
        LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(19));
    const std::uint32_t next = guest.hostChannel.nextSendSequence;
    LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(19));
    EXPECT_EQ(guest.hostChannel.nextSendSequence, next);
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), 4096u);
}

TEST(ReliableChannel, ResendsAtMost64OverdueEnvelopesAFrame)
{
    LanSession guest;
    LoopbackPeer host;
    ConnectLoopbackClient(guest, host.Address());
    for (int i = 0; i < 100; ++i) LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(19));
    EXPECT_EQ(host.Received().size(), 100u);
    // 0.1f twice is exactly 0.2f, the resend interval, so the second call finds all 100 overdue
    // and the limit of 64 decides.
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.1f);
    EXPECT_EQ(host.Received().size(), 0u) << "not yet overdue";
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.1f);
    const auto first = host.Received();
    // No time passes here: the 64 just resent have fresh times, and the other 36, numbers 65 to
    // 100, are still overdue.
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.0f);
    const auto second = host.Received();
    ASSERT_EQ(first.size(), 64u);
    ASSERT_EQ(second.size(), 36u);
    EXPECT_EQ(GetU32(first.front(), 5), 1u);
    EXPECT_EQ(GetU32(second.front(), 5), 65u);
}

TEST(ReliableChannel, AnAcknowledgementRemovesWhatItCovers)
{
    LanSession guest;
    guest.role = LanRole::kClient;
    for (int i = 0; i < 10; ++i) LanSendReliable(guest, guest.hostChannel, {}, Payload(19));
    const auto ack = [](std::uint32_t number) {
        std::vector<std::uint8_t> bytes(9);
        PutLanHeader(bytes, 50);
        PutU32(bytes, 5, number);
        return bytes;
    };
    LanHandleAck(guest.hostChannel, ack(0));
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), 10u);
    // Covers 1 to 4 together, leaving 5 to 10, the six counted below.
    LanHandleAck(guest.hostChannel, ack(4));
    EXPECT_EQ(guest.hostChannel.resendQueue.front().sequence, 5u);
    const std::vector<std::uint8_t> all = ack(9);
    LanHandleAck(guest.hostChannel, std::span(all).first(8));
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), 6u) << "a short acknowledgement is no acknowledgement";
}


// The queue walked whole in number order every frame, as the channel once did: the resends a
// faster walk must repeat, envelope for envelope and in the same order.
struct WholeQueueWalk {
    std::deque<std::pair<std::uint32_t, double>> queue;  // number, when last sent
    double clock = 0.0;

    std::vector<std::uint32_t> Frame(float seconds)
    {
        clock += seconds;
        std::vector<std::uint32_t> resent;
        for (auto& [sequence, lastSent] : queue) {
            // Envelopes past the 64th keep their old time, so they are still overdue on the next
            // frame.
            if (resent.size() >= 64) break;
            // The limit is the float 0.2f widened to double, slightly more than 0.2. An age equal
            // to it already counts as overdue.
            if (clock - lastSent < 0.2f) continue;
            lastSent = clock;
            resent.push_back(sequence);
        }
        return resent;
    }
    void Acknowledge(std::uint32_t number)
    {
        while (!queue.empty() && queue.front().first <= number) queue.pop_front();
    }
};

// A silent guest's full queue of 4,096, then acknowledgements now and then, frames of every
// length and new sends as room frees: each frame resends the envelopes the whole walk resent,
// in its order, each the very datagram first sent.
TEST(ReliableChannel, AFullQueueResendsWhatTheWholeWalkResent)
{
    LanSession guest;
    LoopbackPeer host;
    ConnectLoopbackClient(guest, host.Address());
    WholeQueueWalk walk;
    std::map<std::uint32_t, std::vector<std::uint8_t>> sent;
    std::uint32_t nextPayload = 0;
    const auto send = [&] {
        std::vector<std::uint8_t> payload = Payload(19 + nextPayload % 40);
        // Lengths run from 19 to 58 and the counter goes into the payload, so no two payloads are
        // alike and a mixed-up resend shows.
        PutU32(payload, 5, ++nextPayload);
        LanSendReliable(guest, guest.hostChannel, host.Address(), payload);
        // Right only if the send was accepted: a full queue uses no number, and this would enter
        // the last one twice. Both callers check for room first.
        walk.queue.push_back({guest.hostChannel.nextSendSequence - 1, walk.clock});
    };
    const auto keepSent = [&] {
        for (const std::vector<std::uint8_t>& datagram : host.Received()) sent[GetU32(datagram, 5)] = datagram;
    };
    while (guest.hostChannel.resendQueue.size() < 4096) {
        send();
        if (nextPayload % 64 == 0) keepSent();  // the peer's socket holds only so many
    }
    keepSent();
    ASSERT_EQ(sent.size(), 4096u);

    std::mt19937 random(74u);
    const float frames[] = {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.0f, 0.25f, 0.2f};
    std::size_t resendsSeen = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        // Frames 0 to 300 bring no acknowledgement, so the queue stays full; after that about one
        // frame in ten covers between 1 and 200 numbers from the front.
        if (frame > 300 && random() % 10 == 0 && !walk.queue.empty()) {
            const std::uint32_t number = walk.queue.front().first + random() % 200;
            std::vector<std::uint8_t> ack(9);
            PutLanHeader(ack, 50);
            PutU32(ack, 5, number);
            LanHandleAck(guest.hostChannel, ack);
            walk.Acknowledge(number);
        }
        for (unsigned more = random() % 4; more > 0 && guest.hostChannel.resendQueue.size() < 4096; --more) send();
        // Must come before the resend call, so that what the peer reads afterwards is resends
        // alone.
        keepSent();

        const float seconds = frames[random() % std::size(frames)];
        LanResendAndAck(guest, guest.hostChannel, host.Address(), seconds);
        const std::vector<std::uint32_t> expected = walk.Frame(seconds);
        std::vector<std::uint32_t> resent;
        for (const std::vector<std::uint8_t>& datagram : host.Received()) {
            resent.push_back(GetU32(datagram, 5));
            EXPECT_EQ(datagram, sent[resent.back()]) << "frame " << frame;
        }
        // Stops at the first difference, since the channel and the model could disagree on every
        // frame after it.
        ASSERT_EQ(resent, expected) << "frame " << frame;
        resendsSeen += resent.size();
    }
    // Without this, two empty lists on every frame would pass.
    EXPECT_GT(resendsSeen, 40000u) << "the schedule kept the channel resending";
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), walk.queue.size());
}

}  // namespace
