/*
 * Reads a client's two sockets and sorts what came by its type byte. Announcements can name a host
 * to join; datagrams from the game socket count only once session.hostKnown is set. Joining
 * messages, envelopes and acks are picked out first, and the rest is offered to the bulk handler
 * and then to the game message handler. Apart from the joining messages, what is handled here sets
 * hostSilence to zero, the clock that StayConnected lets run.
 */
#include "net/lan_client_dispatch.h"

#include <algorithm>

#include "net/lan_announcement.h"
#include "net/lan_bulk.h"
#include "net/lan_hosting.h"
#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

namespace {

constexpr int kAnnouncementsPerFrame = 64;
constexpr int kDatagramsPerFrame = 256;
using lan_message::kJoinAnswer;
using lan_message::kRefusal;
using lan_message::kChallenge;
using lan_message::kEnvelope;
constexpr std::uint8_t kHostClosed = lan_message::kLeave;
using lan_message::kAck;

}  // namespace

void LanClientReceive(LanSession& session)
{
    // Read even while a host is known, when announcements are ignored, so that old ones do not
    // pile up for the next search.
    ReceiveWaiting(session.discoverySocket, kAnnouncementsPerFrame,
                   [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
                       if (IsLanMessage(datagram, kLanMessageAnnouncement, kLanAnnouncementBytes))
                           LanClientConsiderAnnouncement(session, datagram, sender);
                       return true;
                   });
    ReceiveWaiting(session.gameSocket, kDatagramsPerFrame, [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
        LanClientHandleDatagram(session, datagram, sender);
        return session.role == LanRole::kClient;  // a handler may have closed the session
    });
}

void LanClientHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender)
{
    // The type is read from byte 4 below, so a datagram of 4 bytes or fewer must be dropped first.
    if (datagram.size() <= 4 || !session.hostKnown || sender.address != session.hostAddress.address) return;
    if (!std::equal(kLanMagic.begin(), kLanMagic.end(), datagram.begin())) return;
    datagram = datagram.first(std::min(datagram.size(), kLanDatagramBytes));
    const std::uint8_t type = datagram[4];
    switch (type) {
    case kJoinAnswer:
    case kRefusal:
    case kChallenge:
    case kHostClosed:
        LanClientHandleJoining(session, type, datagram, sender);
        return;
    case kEnvelope:
        session.hostSilence = 0.0f;
        LanReceiveReliable(session, session.hostChannel, datagram, sender, false);
        return;
    case kAck:
        session.hostSilence = 0.0f;
        LanHandleAck(session.hostChannel, datagram);
        return;
    default:
        break;
    }
    // The game handler is asked only if the bulk handler returns false; a type neither knows
    // leaves the silence clock running.
    if (LanClientHandleBulk(session, type, datagram) || LanClientHandleGameMessage(session, type, datagram))
        session.hostSilence = 0.0f;
}
