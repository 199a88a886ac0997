#include "net/lan_reliable.h"

#include <algorithm>
#include <array>
#include <bit>

#include "net/lan_client_dispatch.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::uint8_t kEnvelopeType = lan_message::kEnvelope;
constexpr std::uint8_t kAckType = lan_message::kAck;
constexpr std::size_t kEnvelopeHeader = 11;
constexpr std::size_t kAckBytes = 9;
constexpr std::size_t kMaxPayload = kLanDatagramBytes - kEnvelopeHeader;  // 1189
constexpr std::size_t kQueueLimit = 4096;
// An envelope further ahead than the reorder buffer can hold is no honest peer's.
constexpr std::uint32_t kFarthestAhead = 4096;
constexpr float kResendAge = 0.2f;
constexpr int kResendsPerCall = 64;

constexpr std::array<std::uint8_t, 19> kReliableTypes{32, 33, 34, 37, 38, 40, 51, 53, 54, 63,
                                                      66, 68, 70, 71, 72, 80, 81, 82, 83};

// The unacknowledged envelope with this number; null once acknowledged (numbers in the queue
// run on without a gap from its front).
PendingEnvelope* Unacknowledged(ReliableChannel& channel, std::uint32_t sequence)
{
    if (channel.resendQueue.empty() || sequence < channel.resendQueue.front().sequence) return nullptr;
    const std::size_t index = sequence - channel.resendQueue.front().sequence;
    return index < channel.resendQueue.size() ? &channel.resendQueue[index] : nullptr;
}

constexpr std::size_t kMarkBits = 64;
static_assert(std::tuple_size_v<decltype(ReliableChannel::overdueMarks)> * kMarkBits == kQueueLimit,
              "one overdue mark per envelope the queue can hold");

void MarkOverdue(ReliableChannel& channel, std::uint32_t sequence, bool overdue)
{
    const std::size_t bit = sequence % kQueueLimit;
    const std::uint64_t mask = std::uint64_t{1} << (bit % kMarkBits);
    std::uint64_t& word = channel.overdueMarks[bit / kMarkBits];
    word = overdue ? word | mask : word & ~mask;
}

// Marks every young envelope that has reached the resend age. The young ones are in the
// order they were sent and the clock only moves on, so the first still too young ends the walk.
void MarkAgedEnvelopes(ReliableChannel& channel)
{
    while (!channel.youngBySendTime.empty()) {
        const std::uint32_t sequence = channel.youngBySendTime.front();
        const PendingEnvelope* pending = Unacknowledged(channel, sequence);
        if (pending != nullptr && channel.clock - pending->lastSent < kResendAge) return;
        channel.youngBySendTime.pop_front();
        if (pending != nullptr) MarkOverdue(channel, sequence, true);
    }
}

// Fills `taken` with the lowest overdue numbers, lowest first, their marks cleared; their count.
// The queue's numbers run on from its front within one turn of the marks: read from the front's.
int TakeLowestOverdue(ReliableChannel& channel, std::span<std::uint32_t> taken)
{
    if (channel.resendQueue.empty()) return 0;
    const std::uint32_t front = channel.resendQueue.front().sequence;
    const std::size_t frontBit = front % kQueueLimit;
    const std::size_t words = channel.overdueMarks.size();
    int count = 0;
    // The front's word is read twice: its marks from the front on first, those below it last.
    for (std::size_t step = 0; step <= words && count < static_cast<int>(taken.size()); ++step) {
        const std::size_t word = (frontBit / kMarkBits + step) % words;
        std::uint64_t marks = channel.overdueMarks[word];
        const std::uint64_t fromFront = ~std::uint64_t{0} << (frontBit % kMarkBits);
        if (step == 0) marks &= fromFront;
        if (step == words) marks &= ~fromFront;
        for (; marks != 0 && count < static_cast<int>(taken.size()); marks &= marks - 1) {
            const std::size_t bit = word * kMarkBits + static_cast<std::size_t>(std::countr_zero(marks));
            const auto sequence = static_cast<std::uint32_t>(front + (bit + kQueueLimit - frontBit) % kQueueLimit);
            MarkOverdue(channel, sequence, false);
            taken[static_cast<std::size_t>(count++)] = sequence;
        }
    }
    return count;
}

// Acknowledged numbers wait among the young until the walk meets them; a channel that sends
// while nobody walks it (a guest still joining) drops them here before they pile up.
void DropAcknowledgedYoung(ReliableChannel& channel)
{
    if (channel.youngBySendTime.size() < 2 * kQueueLimit) return;
    std::erase_if(channel.youngBySendTime,
                  [&channel](std::uint32_t sequence) { return Unacknowledged(channel, sequence) == nullptr; });
}

void Deliver(LanSession& session, std::span<const std::uint8_t> payload, const PeerAddress& sender, bool hostSide)
{
    if (payload.size() <= 4) return;
    if (std::find(kReliableTypes.begin(), kReliableTypes.end(), payload[4]) == kReliableTypes.end()) return;
    std::array<std::uint8_t, kLanDatagramBytes> copy{};
    std::copy(payload.begin(), payload.end(), copy.begin());
    const std::span<std::uint8_t> datagram(copy.data(), payload.size());
    if (hostSide)
        LanHostHandleDatagram(session, datagram, sender);
    else
        LanClientHandleDatagram(session, datagram, sender);
}

}  // namespace

void LanSendReliable(LanWire& wire, ReliableChannel& channel, const PeerAddress& destination,
                     std::span<const std::uint8_t> payload)
{
    if (payload.empty() || payload.size() > kMaxPayload || channel.resendQueue.size() >= kQueueLimit) return;
    PendingEnvelope pending;
    pending.sequence = channel.nextSendSequence++;
    pending.lastSent = channel.clock;
    pending.datagram.resize(kEnvelopeHeader + payload.size());
    PutLanHeader(pending.datagram, kEnvelopeType);
    PutU32(pending.datagram, 5, pending.sequence);
    PutU16(pending.datagram, 9, static_cast<std::uint16_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), pending.datagram.begin() + kEnvelopeHeader);
    SendDatagram(wire.gameSocket, pending.datagram, destination);
    DropAcknowledgedYoung(channel);
    channel.youngBySendTime.push_back(pending.sequence);
    channel.resendQueue.push_back(std::move(pending));
}

void LanBroadcastReliable(LanHost& host, LanWire& wire, std::span<const std::uint8_t> payload, int excludedSlot)
{
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        LanPeerSlot& peer = host.slots[slot];
        if (!peer.used || static_cast<int>(slot) == excludedSlot) continue;
        LanSendReliable(wire, peer.channel, peer.address, payload);
    }
}

void LanReceiveReliable(LanSession& session, ReliableChannel& channel, std::span<const std::uint8_t> datagram,
                        const PeerAddress& sender, bool hostSide)
{
    if (datagram.size() < kEnvelopeHeader) return;
    datagram = datagram.first(std::min(datagram.size(), kLanDatagramBytes));
    const std::size_t length = GetU16(datagram, 9);
    if (length == 0 || datagram.size() < length + kEnvelopeHeader) return;
    channel.ackPending = true;
    const std::uint32_t sequence = GetU32(datagram, 5);
    const std::span<const std::uint8_t> payload = datagram.subspan(kEnvelopeHeader, length);
    if (sequence < channel.nextReceiveSequence) return;
    if (sequence > channel.nextReceiveSequence) {
        if (sequence - channel.nextReceiveSequence > kFarthestAhead) return;
        if (channel.reorderBuffer.size() >= kQueueLimit) return;
        channel.reorderBuffer.try_emplace(sequence, payload.begin(), payload.end());
        return;
    }
    ++channel.nextReceiveSequence;
    Deliver(session, payload, sender, hostSide);
    // A delivered payload may have reset the slot that owns this channel (a leave): the
    // buffer is then empty and the loop ends.
    for (auto next = channel.reorderBuffer.find(channel.nextReceiveSequence); next != channel.reorderBuffer.end();
         next = channel.reorderBuffer.find(channel.nextReceiveSequence)) {
        const std::vector<std::uint8_t> stored = std::move(next->second);
        channel.reorderBuffer.erase(next);
        ++channel.nextReceiveSequence;
        Deliver(session, stored, sender, hostSide);
    }
}

void LanHandleAck(ReliableChannel& channel, std::span<const std::uint8_t> datagram)
{
    if (datagram.size() < kAckBytes) return;
    const std::uint32_t acknowledged = GetU32(datagram, 5);
    while (!channel.resendQueue.empty() && channel.resendQueue.front().sequence <= acknowledged) {
        MarkOverdue(channel, channel.resendQueue.front().sequence, false);
        channel.resendQueue.pop_front();
    }
}

void LanResendAndAck(LanWire& wire, ReliableChannel& channel, const PeerAddress& destination, float seconds)
{
    if (channel.ackPending) {
        channel.ackPending = false;
        std::array<std::uint8_t, kAckBytes> ack{};
        PutLanHeader(ack, kAckType);
        PutU32(ack, 5, channel.nextReceiveSequence - 1);
        SendDatagram(wire.gameSocket, ack, destination);
    }
    // The young envelopes stay in send order only while the clock never runs back.
    if (seconds > 0.0f) channel.clock += seconds;
    MarkAgedEnvelopes(channel);
    std::array<std::uint32_t, kResendsPerCall> due{};
    const int count = TakeLowestOverdue(channel, due);
    for (const std::uint32_t sequence : std::span(due).first(static_cast<std::size_t>(count))) {
        PendingEnvelope& pending = *Unacknowledged(channel, sequence);
        pending.lastSent = channel.clock;
        channel.youngBySendTime.push_back(sequence);
        SendDatagram(wire.gameSocket, pending.datagram, destination);
    }
}
