#include <gtest/gtest.h>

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
    LanReceiveReliable(guest, guest.hostChannel, Envelope(1, Payload(19)), host.Address(), false);
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.0f);
    EXPECT_EQ(Acks(host), (std::vector<std::uint32_t>{1, 1}));

    std::vector<std::uint8_t> zero = Envelope(2, Payload(19));
    PutU16(zero, 9, 0);
    std::vector<std::uint8_t> longer = Envelope(2, Payload(19));
    PutU16(longer, 9, 20);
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
    LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(1189));
    LanSendReliable(guest, guest.hostChannel, host.Address(), Payload(1190));
    LanSendReliable(guest, guest.hostChannel, host.Address(), {});
    const auto sent = host.Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1200u);
    EXPECT_EQ(GetU32(sent[0], 5), 1u);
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
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.1f);
    EXPECT_EQ(host.Received().size(), 0u) << "not yet overdue";
    LanResendAndAck(guest, guest.hostChannel, host.Address(), 0.1f);
    const auto first = host.Received();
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
    guest.role = kLanRoleClient;
    for (int i = 0; i < 10; ++i) LanSendReliable(guest, guest.hostChannel, {}, Payload(19));
    const auto ack = [](std::uint32_t number) {
        std::vector<std::uint8_t> bytes(9);
        PutLanHeader(bytes, 50);
        PutU32(bytes, 5, number);
        return bytes;
    };
    LanHandleAck(guest.hostChannel, ack(0));
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), 10u);
    LanHandleAck(guest.hostChannel, ack(4));
    EXPECT_EQ(guest.hostChannel.resendQueue.front().sequence, 5u);
    const std::vector<std::uint8_t> all = ack(9);
    LanHandleAck(guest.hostChannel, std::span(all).first(8));
    EXPECT_EQ(guest.hostChannel.resendQueue.size(), 6u) << "a short acknowledgement is no acknowledgement";
}

}  // namespace
