/*
 * Opens and closes the way into a game: it starts a session as host or client, handles the joining
 * messages of both sides, and kicks guests. A client starts out searching, and an announcement
 * gives it a host and moves it to joining; ConnectToHost skips the search and goes straight there.
 * The host answers a join request through AdmitJoinRequest and sends the model packs when that
 * took a new slot. Both start functions close the session first and set its role only once the
 * sockets are open, so a failed start leaves no role from this attempt.
 */
#include "net/lan_hosting.h"

#include <string>

#include "net/join_admission.h"
#include "net/join_challenge.h"
#include "net/join_client.h"
#include "net/join_guard.h"
#include "net/join_messages.h"
#include "net/lan_announcement.h"
#include "net/lan_bulk.h"
#include "net/lan_session.h"
#include "net/udp_transport.h"

namespace {

constexpr char kDefaultGameName[] = "Partida Velk Orvane";
constexpr std::size_t kLocalAddressLimit = 19;
constexpr int kKickRepeats = 3;
// Above the 0.5 s join repeat of the client pump, so a joinTimer set to this sends the first
// request in the next pump instead of half a second later.
constexpr float kFirstRequestAtOnce = 1.0f;

void CopyName(std::array<char, kLanNameBytes>& field, std::string_view text)
{
    field.fill('\0');
    // At most kLanNameBytes - 1 bytes are copied over a field already filled with zeros, so the
    // name always ends in a zero. A text of exactly kLanNameBytes bytes loses its last one.
    std::copy_n(text.begin(), std::min(text.size(), kLanNameBytes - 1), field.begin());
}

void ResetPeers(LanSession& session)
{
    for (LanPeerSlot& slot : session.slots) slot = LanPeerSlot{};
    session.playerList.fill(LanPlayerListEntry{});
}

}  // namespace

bool StartLanHost(LanSession& session, std::uint32_t worldSeed, const std::string& gameName)
{
    // Must come first: the socket opened below may need the port that a running session still
    // holds.
    session.Close();
    // Without the system's random source the join challenges could be foretold.
    if (!RenewJoinSecret(session)) {
        session.SetStatus("Error: el sistema no da números al azar");
        return false;
    }
    if (!OpenUdpSocket(session.gameSocket, session.gamePort, false)) {
        session.SetStatus("Error: puerto " + std::to_string(session.gamePort) + " ocupado");
        return false;
    }
    session.role = LanRole::kHost;
    session.worldSeed = worldSeed;
    session.seedDiffers = false;
    session.announceTimer = 0.0f;
    session.stateTimer = 0.0f;
    session.stateSequence = 0;
    ResetPeers(session);
    // Both branches are views, so no string is copied; an empty name falls back to the default.
    CopyName(session.gameName, gameName.empty() ? std::string_view(kDefaultGameName) : std::string_view(gameName));
    session.localAddressText = LocalLanAddress().substr(0, kLocalAddressLimit);
    if (session.localAddressText.empty())
        session.SetStatus("HOST en puerto " + std::to_string(session.gameSocket.port) + " | 0 jugadores");
    else
        session.SetStatus("HOST · IP " + session.localAddressText + " | 0 jugadores");
    return true;
}

bool StartLanClient(LanSession& session, std::uint32_t expectedSeed)
{
    session.Close();
    // Port 0 lets the system pick a free port, so a client can run beside a host on the same
    // machine.
    if (!OpenUdpSocket(session.gameSocket, 0, false)) {
        session.SetStatus("Error: no se pudo abrir socket de cliente");
        return false;
    }
    if (!OpenUdpSocket(session.discoverySocket, kLanDiscoveryPort, true)) {
        session.SetStatus("Error: puerto de descubrimiento " + std::to_string(kLanDiscoveryPort) + " ocupado");
        // The game socket is already open at this point; without this the failed start would leave
        // it open with no role to read it.
        session.gameSocket.Close();
        return false;
    }
    session.role = LanRole::kClient;
    session.clientState = LanClientState::kSearching;
    session.worldSeed = expectedSeed;
    session.seedDiffers = false;
    // ConnectToHost sets this and hostKnown again after this function returns, so they must be
    // cleared here and not later.
    session.hostFixed = false;
    session.hostKnown = false;
    session.mySlot = 0;
    session.hostWorldOptions = 0;
    session.assetsDiffer = false;
    session.joinRefused = false;
    session.passwordRefused = false;
    session.joinTimer = 0.0f;
    session.clientStateTimer = 0.0f;
    session.hostSilence = 0.0f;
    session.clientStateSequence = 0;
    // An answer kept from an earlier join must not go into requests to another host.
    session.joinGuard.answer = JoinAnswer{};
    session.playerList.fill(LanPlayerListEntry{});
    session.SetStatus("Buscando partidas en la LAN...");
    return true;
}

bool ConnectToHost(LanSession& session, const PeerAddress& host, std::uint32_t expectedSeed,
                   const std::string& hostGameName)
{
    // StartLanClient closes the session and clears the host fields, so everything below has to be
    // set after it.
    if (!StartLanClient(session, expectedSeed)) return false;
    session.hostKnown = true;
    // If the connection is lost, the client goes back to searching but takes announcements from
    // this host only.
    session.hostFixed = true;
    session.creatureBatch = 0;
    session.hostAddress = host;
    session.clientState = LanClientState::kJoining;
    session.joinTimer = kFirstRequestAtOnce;
    CopyName(session.gameName, hostGameName);
    session.SetStatus("Conectando a " + hostGameName.substr(0, kLanNameBytes - 1) + "...");
    return true;
}

// Slot 0 is the host itself and cannot be kicked; a slot outside the range or not in use is
// ignored.
void LanKickPlayer(LanSession& session, int slot)
{
    if (session.role != LanRole::kHost || slot < 1 || slot >= static_cast<int>(kLanPlayerSlots)) return;
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    if (!peer.used) return;
    const auto refusal = BuildRefusal(kRefusedKicked);
    // UDP may lose a datagram, and the slot is freed right after, so nothing could repeat the
    // refusal later. It is sent three times now, while peer still holds the address.
    for (int i = 0; i < kKickRepeats; ++i) SendDatagram(session.gameSocket, refusal, peer.address);
    peer = LanPeerSlot{};
}

bool LanHostHandleJoining(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram,
                          const PeerAddress& sender)
{
    switch (type) {
    case kLanMessageJoinRequest: {
        const JoinReply reply = AdmitJoinRequest(session, datagram, sender, JoinGuardClockSeconds());
        // The reply goes out before the packs, so the guest is sent its answer ahead of data that
        // only makes sense once it has joined. An empty reply sends nothing.
        if (!reply.datagram.empty()) SendDatagram(session.gameSocket, reply.datagram, sender);
        if (reply.newSlot >= 0) LanSendPacksToNewSlot(session, reply.newSlot);
        return true;
    }
    case kLanMessageProbe:
        // An incomplete probe gets no answer but still counts as handled, so the caller does not
        // offer it to other handlers. The answer goes to the sender alone, not as a broadcast.
        if (IsFullProbe(datagram)) {
            std::array<std::uint8_t, kLanAnnouncementBytes> announcement{};
            LanBuildAnnouncement(session, session, session, announcement);
            SendDatagram(session.gameSocket, announcement, sender);
        }
        return true;
    case kLanMessageLeave:
        if (const int slot = FindSlotByAddress(session, sender); slot >= 0)
            session.slots[static_cast<std::size_t>(slot)] = LanPeerSlot{};
        return true;
    default:
        return false;
    }
}

bool LanClientHandleJoining(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram,
                            const PeerAddress& sender)
{
    switch (type) {
    case kLanMessageJoinAnswer:
    case kLanMessageRefusal:
    case kLanMessageChallenge:
    case kLanMessageLeave:
        break;
    default:
        return false;
    }
    // Only the host this client talks to may answer, refuse, challenge or close.
    if (!ComesFromHost(session, sender)) return true;
    // The waiting model pack is sent only when the answer was accepted.
    if (type == kLanMessageJoinAnswer && ClientTakeJoinAnswer(session, datagram)) LanSendPackOnAccept(session);
    if (type == kLanMessageRefusal) ClientTakeRefusal(session, datagram);
    // Asks again at once with the challenge taken, without waiting up to 0.5 s for the pump's next
    // repeat.
    if (type == kLanMessageChallenge && ClientTakeChallenge(session, datagram)) LanClientSendJoinRequest(session, session, session);
    if (type == kLanMessageLeave) ClientTakeHostLeave(session);
    return true;
}

void LanClientConsiderAnnouncement(LanSession& session, std::span<const std::uint8_t> datagram,
                                   const PeerAddress& sender)
{
    LanAnnouncement announcement;
    // The first fitting announcement wins, since hostKnown then shuts out the rest. The protocol
    // is compared last because it is filled in only by a successful parse.
    if (session.hostKnown || !ParseLanAnnouncement(datagram, announcement) ||
        announcement.protocol != kLanProtocolNumber)
        return;
    // A host chosen by ConnectToHost must match by address, and by port unless the stored port is
    // 0, which accepts any port.
    if (session.hostFixed && (sender.address != session.hostAddress.address ||
                              (session.hostAddress.port != 0 && sender.port != session.hostAddress.port)))
        return;
    session.hostKnown = true;
    // The port the datagram came from is preferred; the announced game port serves only when the
    // sender's port is 0.
    session.hostAddress = {sender.address, sender.port != 0 ? sender.port : announcement.gamePort};
    // A different seed only raises a flag for the status line here; the join goes on.
    session.seedDiffers = announcement.worldSeed != session.worldSeed;
    CopyName(session.gameName, announcement.gameName);
    if (session.clientState == LanClientState::kSearching) {
        session.clientState = LanClientState::kJoining;
        session.joinTimer = kFirstRequestAtOnce;
    }
}

void LanClientSendJoinRequest(const LanClient& client, const LanWire& wire, const LanLocal& local)
{
    // Both the pump's repeat and a challenge end up here, so a late challenge after the join has
    // ended sends nothing.
    if (client.clientState != LanClientState::kJoining || !client.hostKnown) return;
    SendDatagram(wire.gameSocket, BuildClientJoinRequest(local), client.hostAddress);
}
