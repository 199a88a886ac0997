/*
 * Reads the host's game socket and sorts each datagram by sender and type. Join requests and
 * probes are taken from anyone; everything else needs a sender that holds a slot. Envelopes and
 * acks go to that slot's reliable channel, other types to the bulk handler and then the game
 * message handler. What is heard resets the slot's silence, which ServeGuests counts up to drop
 * guests that went quiet.
 */
#include "net/lan_host_dispatch.h"

#include <algorithm>

#include "net/lan_bulk.h"
#include "net/lan_hosting.h"
#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

namespace {

constexpr int kDatagramsPerFrame = 256;
using lan_message::kJoinRequest;
using lan_message::kProbe;
using lan_message::kEnvelope;
using lan_message::kLeave;
using lan_message::kAck;
using lan_message::kItemDetail;  // arrives in bursts; it alone proves no presence

}  // namespace

void LanHostReceive(LanSession& session)
{
    ReceiveWaiting(session.gameSocket, kDatagramsPerFrame, [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
        LanHostHandleDatagram(session, datagram, sender);
        return session.role == LanRole::kHost;  // a handler may have closed the session
    });
}

void LanHostHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender)
{
    if (datagram.size() <= 4 || !std::equal(kLanMagic.begin(), kLanMagic.end(), datagram.begin())) return;
    datagram = datagram.first(std::min(datagram.size(), kLanDatagramBytes));
    const std::uint8_t type = datagram[4];
    // Handled before the slot lookup, because a sender that asks to join or probes usually has no
    // slot yet and would be dropped there.
    if (type == kJoinRequest || type == kProbe) {
        LanHostHandleJoining(session, type, datagram, sender);
        return;
    }
    const int slot = FindSlotByAddress(session, sender);
    if (slot < 0) return;
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    switch (type) {
    case kEnvelope:
        // Reset before the envelope is opened: a message inside may free the slot, and a write
        // afterwards would touch a slot that is no longer this sender's.
        peer.silence = 0.0f;
        LanReceiveReliable(session, peer.channel, datagram, sender, true);
        return;
    case kAck:
        peer.silence = 0.0f;
        LanHandleAck(peer.channel, datagram);
        return;
    case kLeave:
        LanHostHandleJoining(session, type, datagram, sender);
        return;
    default:
        break;
    }
    // The bulk handler comes first; the game message handler sees only types it declined.
    const bool handled =
        LanHostHandleBulk(session, slot, type, datagram) || LanHostHandleGameMessage(session, slot, type, datagram);
    // The handler may have reset the slot (a kick); only a slot still held by the sender is heard.
    if (handled && type != kItemDetail && peer.used && peer.address == sender) peer.silence = 0.0f;
}
