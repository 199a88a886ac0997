#include "net/lan_reliable.h"

#include <algorithm>
#include <array>

#include "net/lan_client_pump.h"
#include "net/lan_host_pump.h"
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

void LanSendReliable(LanSession& session, ReliableChannel& channel, const PeerAddress& destination,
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
    SendDatagram(session.gameSocket, pending.datagram, destination);
    channel.resendQueue.push_back(std::move(pending));
}

void LanBroadcastReliable(LanSession& session, std::span<const std::uint8_t> payload, int excludedSlot)
{
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        LanPeerSlot& peer = session.slots[slot];
        if (!peer.used || static_cast<int>(slot) == excludedSlot) continue;
        LanSendReliable(session, peer.channel, peer.address, payload);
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
    while (!channel.resendQueue.empty() && channel.resendQueue.front().sequence <= acknowledged)
        channel.resendQueue.pop_front();
}

void LanResendAndAck(LanSession& session, ReliableChannel& channel, const PeerAddress& destination, float seconds)
{
    if (channel.ackPending) {
        channel.ackPending = false;
        std::array<std::uint8_t, kAckBytes> ack{};
        PutLanHeader(ack, kAckType);
        PutU32(ack, 5, channel.nextReceiveSequence - 1);
        SendDatagram(session.gameSocket, ack, destination);
    }
    channel.clock += seconds;
    int resent = 0;
    for (PendingEnvelope& pending : channel.resendQueue) {
        if (resent >= kResendsPerCall) break;
        if (channel.clock - pending.lastSent < kResendAge) continue;
        pending.lastSent = channel.clock;
        ++resent;
        SendDatagram(session.gameSocket, pending.datagram, destination);
    }
}
