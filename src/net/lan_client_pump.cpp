#include "net/lan_client_pump.h"

#include <array>
#include <string>

#include "net/host_closing.h"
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
constexpr float kJoinRepeat = 0.5f;
constexpr float kStatePeriod = 1.0f / 30.0f;
using lan_message::kJoinAnswer;
using lan_message::kRefusal;
using lan_message::kChallenge;
using lan_message::kEnvelope;
constexpr std::uint8_t kHostClosed = lan_message::kLeave;
using lan_message::kAck;

void ListenForHosts(LanSession& session)
{
    ReceiveWaiting(session.discoverySocket, kAnnouncementsPerFrame,
                   [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
                       if (IsLanMessage(datagram, kLanMessageAnnouncement, kLanAnnouncementBytes))
                           LanClientConsiderAnnouncement(session, datagram, sender);
                       return true;
                   });
}

void ReceiveFromHost(LanSession& session)
{
    ReceiveWaiting(session.gameSocket, kDatagramsPerFrame, [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
        LanClientHandleDatagram(session, datagram, sender);
        return session.role == LanRole::kClient;  // a handler may have closed the session
    });
}

void KeepAsking(LanSession& session, float seconds)
{
    session.joinTimer += seconds;
    if (session.joinTimer >= kJoinRepeat) {
        session.joinTimer = 0.0f;
        LanClientSendJoinRequest(session);
    }
    session.SetStatus("Conectando a " + FormatPeerAddress(session.hostAddress) + "...");
}

void StayConnected(LanSession& session, float seconds, const Vector3& position, float yaw, float pitch,
                   std::uint8_t stateFlags)
{
    session.hostSilence += seconds;
    if (session.hostSilence > kLanHostSilenceLimit) {
        session.SetStatus("Conexion perdida con el host");
        session.clientState = LanClientState::kSearching;
        session.hostKnown = false;
        session.playerList = {};
        return;
    }
    LanResendAndAck(session, session.hostChannel, session.hostAddress, seconds);
    session.clientStateTimer += seconds;
    if (session.clientStateTimer >= kStatePeriod) {
        session.clientStateTimer = 0.0f;
        ++session.clientStateSequence;
        LanClientSendOwnState(session, position, yaw, pitch, stateFlags);
    }
    std::string text = "CLIENTE id " + std::to_string(session.mySlot) + " | " +
                       std::to_string(session.RemotePlayerCount()) + " jugador(es) | vox env " +
                       std::to_string(session.voxelEventsSent) + " rec " + std::to_string(session.voxelEventsReceived);
    if (session.seedDiffers) text += " | SEMILLA DISTINTA";
    if (session.assetsDiffer) text += " | MODELOS DISTINTOS";
    session.SetStatus(text);
}

}  // namespace

void LanClientPump(LanSession& session, float seconds, const Vector3& position, float yaw, float pitch,
                   std::uint8_t stateFlags)
{
    ListenForHosts(session);
    ReceiveFromHost(session);
    if (session.role != LanRole::kClient) return;
    if (session.clientState == LanClientState::kJoining && session.hostKnown)
        KeepAsking(session, seconds);
    else if (session.clientState == LanClientState::kConnected)
        StayConnected(session, seconds, position, yaw, pitch, stateFlags);
    else if (session.clientState == LanClientState::kSearching)
        session.SetStatus("Buscando partidas en la LAN...");
}

void LanClientHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender)
{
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
    if (LanClientHandleBulk(session, type, datagram) || LanClientHandleGameMessage(session, type, datagram))
        session.hostSilence = 0.0f;
}
