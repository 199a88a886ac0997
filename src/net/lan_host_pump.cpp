#include "net/lan_host_pump.h"

#include <array>
#include <string>

#include "core/log.h"

#include "net/lan_announcement.h"
#include "net/lan_bulk.h"
#include "net/lan_hosting.h"
#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

namespace {

constexpr int kDatagramsPerFrame = 256;
constexpr float kNamesPeriod = 2.0f;
constexpr float kAnnouncePeriod = 1.0f;
constexpr float kStatePeriod = 1.0f / 30.0f;
using lan_message::kJoinRequest;
using lan_message::kProbe;
using lan_message::kEnvelope;
using lan_message::kLeave;
using lan_message::kAck;
using lan_message::kItemDetail;  // arrives in bursts; it alone proves no presence

void FillOwnSlot(LanSession& session, const Vector3& position, float yaw, float pitch, std::uint8_t stateFlags)
{
    LanPeerSlot& own = session.slots[0];
    own.used = true;
    own.position = position;
    own.yaw = yaw;
    own.pitch = pitch;
    own.stateFlags = stateFlags;
    own.stateWord = session.stateWord;
    own.heldItem = session.heldItem;
    own.stateBytes = session.stateBytes;
}

void ReceiveAll(LanSession& session)
{
    ReceiveWaiting(session.gameSocket, kDatagramsPerFrame, [&session](std::span<std::uint8_t> datagram, const PeerAddress& sender) {
        LanHostHandleDatagram(session, datagram, sender);
        return session.role == LanRole::kHost;  // a handler may have closed the session
    });
}

void ServeGuests(LanSession& session, float seconds)
{
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        LanPeerSlot& peer = session.slots[slot];
        if (!peer.used) continue;
        LanResendAndAck(session, peer.channel, peer.address, seconds);
        AdvanceGuestAllowance(peer.allowance, seconds);
        if (const std::uint32_t leftOut = TakeGuestLogLinesLeftOut(peer.allowance))
            LogPrintf("LAN: %u líneas más que causó %s no van al registro", leftOut,
                      session.SlotName(static_cast<int>(slot)).c_str());
        peer.silence += seconds;
        if (peer.silence > kLanPeerSilenceLimit) peer = LanPeerSlot{};
    }
}

void SendPeriodic(LanSession& session, float seconds)
{
    session.namesTimer -= seconds;
    if (session.namesTimer <= 0.0f) {
        session.namesTimer = kNamesPeriod;
        LanHostSendNamesList(session);
    }
    session.announceTimer += seconds;
    if (session.announceTimer >= kAnnouncePeriod) {
        session.announceTimer = 0.0f;
        std::array<std::uint8_t, kLanAnnouncementBytes> announcement{};
        LanBuildAnnouncement(session, announcement);
        BroadcastAnnouncement(session.gameSocket, announcement);
    }
    session.stateTimer += seconds;
    if (session.stateTimer >= kStatePeriod) {
        session.stateTimer = 0.0f;
        ++session.stateSequence;
        LanHostSendPlayerStates(session);
    }
}

void RebuildPlayerList(LanSession& session)
{
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& peer = session.slots[slot];
        LanPlayerListEntry& entry = session.playerList[slot];
        entry = LanPlayerListEntry{};
        if (!peer.used) continue;
        entry = {true, static_cast<std::uint8_t>(slot), peer.position, peer.yaw, peer.pitch, peer.stateFlags,
                 peer.stateWord, peer.heldItem, peer.stateBytes};
    }
    session.playerList[0].used = false;
}

void WriteHostStatus(LanSession& session)
{
    const bool known = !session.localAddressText.empty();
    std::string text = "HOST";
    if (known) text += " \xC2\xB7 IP " + session.localAddressText;
    text += " | " + std::to_string(session.RemotePlayerCount()) + " jugador(es) | vox env " +
            std::to_string(session.voxelEventsSent) + " rec " + std::to_string(session.voxelEventsReceived);
    session.SetStatus(text);
}

}  // namespace

void LanHostPump(LanSession& session, float seconds, const Vector3& position, float yaw, float pitch,
                 std::uint8_t stateFlags)
{
    FillOwnSlot(session, position, yaw, pitch, stateFlags);
    ReceiveAll(session);
    if (session.role != LanRole::kHost) return;
    ServeGuests(session, seconds);
    SendPeriodic(session, seconds);
    LanHostStreamSnapshots(session, seconds);
    RebuildPlayerList(session);
    WriteHostStatus(session);
}

void LanHostHandleDatagram(LanSession& session, std::span<std::uint8_t> datagram, const PeerAddress& sender)
{
    if (datagram.size() <= 4 || !std::equal(kLanMagic.begin(), kLanMagic.end(), datagram.begin())) return;
    datagram = datagram.first(std::min(datagram.size(), kLanDatagramBytes));
    const std::uint8_t type = datagram[4];
    if (type == kJoinRequest || type == kProbe) {
        LanHostHandleJoining(session, type, datagram, sender);
        return;
    }
    const int slot = FindSlotByAddress(session, sender);
    if (slot < 0) return;
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    switch (type) {
    case kEnvelope:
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
    const bool handled =
        LanHostHandleBulk(session, slot, type, datagram) || LanHostHandleGameMessage(session, slot, type, datagram);
    // The handler may have reset the slot (a kick); only a slot still held by the sender is heard.
    if (handled && type != kItemDetail && peer.used && peer.address == sender) peer.silence = 0.0f;
}
