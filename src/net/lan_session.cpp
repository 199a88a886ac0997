/*
 * Runs one network session from frame to frame, closes it, and routes outgoing records by role.
 * Pump receives first and then lets the side's pump send; Close says goodbye and returns the
 * shared state (role, slots, channels, queues) to that of no session. LanSendRecord is the common
 * way out: a client's records go to its host, a host's to one guest or to all, either through the
 * reliable channel or as a bare datagram. Slot 0 is the host's own, so the walks over guests start
 * at 1.
 */
#include "net/lan_session.h"

#include <algorithm>

#include "net/join_messages.h"
#include "net/lan_client_dispatch.h"
#include "net/lan_client_pump.h"
#include "net/lan_host_dispatch.h"
#include "net/lan_host_pump.h"
#include "net/messages/message_types.h"
#include "net/udp_transport.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::uint8_t kBlockChangeType = lan_message::kBlockChange;
using lan_message::kBlockChangeBytes;
constexpr std::size_t kStatusBytes = 159;

// The queues a closed session forgets; the rest belong to whoever drains them across games.
void ForgetReceivedWorld(LanSession& session)
{
    LanReceiveQueues& q = session.queues;
    q.blockEvents.clear();
    q.statusEffects.clear();
    q.containerUpdates.clear();
    q.stallListings.clear();
    q.stallPurchases.clear();
    q.appearances.clear();
    q.secondaryStates.clear();
    q.boatStates.clear();
    q.groundObjects.clear();
    q.creatureDeaths.clear();
    q.spellEffects.clear();
    q.useLocks.clear();
    q.hordeUnitTable.clear();
    q.altarOfferings.clear();
    q.meteorImpacts.clear();
    q.worldEvents.clear();
    q.sculptures.clear();
    q.chatMessages.clear();
    session.peerNames = {};
    session.snapshotTotal = 0;
    session.snapshotBytes.clear();
    session.snapshotComplete = false;
}

}  // namespace

LanSession::~LanSession() { Close(); }

std::string LanSession::SlotName(int slot) const { return role == LanRole::kHost ? HostSlotName(*this, slot) : std::string(); }

std::string HostSlotName(const LanHost& host, int slot)
{
    // A slot out of range or unused gives an empty name, so callers need not check first.
    if (slot < 0 || slot >= static_cast<int>(kLanPlayerSlots)) return {};
    const LanPeerSlot& peer = host.slots[static_cast<std::size_t>(slot)];
    // strnlen stops at the field's size, so a name that fills its field without a closing zero is
    // not read past the end.
    return peer.used ? std::string(peer.name.data(), strnlen(peer.name.data(), peer.name.size())) : std::string();
}

std::uint32_t LanLocal::RemotePlayerCount() const
{
    return static_cast<std::uint32_t>(
        std::count_if(playerList.begin(), playerList.end(), [](const LanPlayerListEntry& e) { return e.used; }));
}

void LanSession::RemotePlayerPositions(std::vector<Vector3>& out) const
{
    out.clear();
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
        if (slots[slot].used) out.push_back(slots[slot].position);
}

bool LanSession::HasUnackedReliable() const
{
    // A client's unacknowledged envelopes wait in hostChannel, a host's in the channels of its
    // used slots. Both places are looked at, so the answer does not depend on the role.
    if (!hostChannel.resendQueue.empty()) return true;
    return std::any_of(slots.begin() + 1, slots.end(),
                       [](const LanPeerSlot& peer) { return peer.used && !peer.channel.resendQueue.empty(); });
}

void LanSession::Pump(double seconds, const Vector3& position, float yaw, float pitch, std::uint8_t stateFlags)
{
    const float dt = static_cast<float>(seconds);
    if (role == LanRole::kHost) {
        // The own slot first: what arrives this frame meets the local player where he is now.
        LanHostTakeOwnState(*this, *this, position, yaw, pitch, stateFlags);
        LanHostReceive(*this);
        if (role == LanRole::kHost) LanHostPump(*this, *this, *this, dt);  // a message may have closed it
    }
    // Tested afresh rather than as an else: the role is read again after the host's part, and once
    // more after receiving, because handling a message can close the session in mid-frame.
    if (role == LanRole::kClient) {
        LanClientReceive(*this);
        if (role == LanRole::kClient) LanClientPump(*this, *this, *this, dt, position, yaw, pitch, stateFlags);
    }
}

void LanSession::Close()
{
    // Makes a second Close do nothing, which the destructor relies on when the session was already
    // closed by hand.
    if (role == LanRole::kNone) return;
    // The leave has to go out before the sockets close and the slots are emptied, since it needs
    // both the open socket and the guests' addresses. It is sent once, unreliably; a client that
    // is not yet connected sends none.
    const std::array<std::uint8_t, kLeaveBytes> leave = BuildLeave();
    if (role == LanRole::kClient && clientState == LanClientState::kConnected) SendDatagram(gameSocket, leave, hostAddress);
    if (role == LanRole::kHost) LanBroadcastUnreliable(*this, *this, leave, kLanEveryPeer);
    gameSocket.Close();
    discoverySocket.Close();
    role = LanRole::kNone;
    clientState = LanClientState::kIdle;
    hostKnown = false;
    ForgetReceivedWorld(*this);
    // The reliable channels go with the slots, so envelopes still unacknowledged are never resent.
    // Whoever needs them delivered has to keep pumping until HasUnackedReliable is false before
    // closing.
    slots = {};
    playerList = {};
    hostChannel = {};
    SetStatus("Sin conexion");
}

int LanSession::TakeSlotAwaitingWorld()
{
    if (role != LanRole::kHost) return -1;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        if (!slots[slot].used || !slots[slot].needsWorld) continue;
        // The flag is cleared as the slot is handed out, so the caller gets each request once and
        // must follow it up. With slots 2 and 5 waiting, three calls give 2, 5 and -1.
        slots[slot].needsWorld = false;
        return static_cast<int>(slot);
    }
    return -1;
}

// Longer text is cut: of 200 bytes the first 159 are kept.
void LanLocal::SetStatus(std::string_view text) { statusText = std::string(text.substr(0, kStatusBytes)); }

int FindSlotByAddress(const LanHost& host, const PeerAddress& sender)
{
    // Unused slots are skipped, so an address left in one cannot match; -1 means the sender holds
    // no slot.
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
        if (host.slots[slot].used && host.slots[slot].address == sender) return static_cast<int>(slot);
    return -1;
}

std::string LanPlayerName(const LanSession& session, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(kLanPlayerSlots)) return {};
    const auto text = [](const auto& field) { return std::string(field.data(), strnlen(field.data(), field.size())); };
    // A client knows names only from peerNames, slot 0 included. Elsewhere slot 0 is the local
    // player, nameless on a dedicated host, and the other slots are read from the host's table.
    if (session.role == LanRole::kClient) return text(session.peerNames[static_cast<std::size_t>(slot)]);
    if (slot == 0) return session.role == LanRole::kHost && session.dedicated ? std::string() : text(session.playerName);
    return session.SlotName(slot);
}

bool LanGuestMayLog(LanSession& session, int slot)
{
    if (session.role != LanRole::kHost || slot < 1 || slot >= static_cast<int>(kLanPlayerSlots)) return true;
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    // Asking may use up part of the guest's allowance, so call this only when a line is about to
    // be written. Calls that concern no used guest slot are answered true without touching an
    // allowance.
    return !peer.used || TakeGuestLogLine(peer.allowance);
}

void LanSendBlockEvent(LanSession& lan, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t block,
                       std::uint8_t blast)
{
    if (lan.role == LanRole::kNone) return;
    std::array<std::uint8_t, kBlockChangeBytes> bytes{};
    PutLanHeader(bytes, kBlockChangeType);
    // Coordinates travel as their 32-bit two's complement pattern, so negative cells survive: x =
    // -3 is written as 0xFFFFFFFD.
    PutU32(bytes, 5, static_cast<std::uint32_t>(x));
    PutU32(bytes, 9, static_cast<std::uint32_t>(y));
    PutU32(bytes, 13, static_cast<std::uint32_t>(z));
    bytes[17] = block;
    bytes[18] = blast;
    LanSendRecord(lan, bytes, kLanEveryPeer, true);
    ++lan.voxelEventsSent;
}

void LanSendRecord(LanSession& lan, std::span<const std::uint8_t> bytes, std::int32_t toSlot, bool reliable)
{
    // A client has one destination, so toSlot is ignored here.
    if (lan.role == LanRole::kClient) {
        if (reliable)
            LanSendReliable(lan, lan.hostChannel, lan.hostAddress, bytes);
        else
            SendDatagram(lan.gameSocket, bytes, lan.hostAddress);
        return;
    }
    if (lan.role != LanRole::kHost) return;
    // Must come before the range check below, which accepts only single guest slots. The same
    // constant is then passed on as the excluded slot, where it leaves nobody out.
    if (toSlot == kLanEveryPeer) {
        if (reliable)
            LanBroadcastReliable(lan, lan, bytes, kLanEveryPeer);
        else
            LanBroadcastUnreliable(lan, lan, bytes, kLanEveryPeer);
        return;
    }
    if (toSlot < 1 || toSlot >= static_cast<std::int32_t>(kLanPlayerSlots)) return;
    LanPeerSlot& peer = lan.slots[static_cast<std::size_t>(toSlot)];
    if (!peer.used) return;
    if (reliable)
        LanSendReliable(lan, peer.channel, peer.address, bytes);
    else
        SendDatagram(lan.gameSocket, bytes, peer.address);
}

void LanBroadcastUnreliable(const LanHost& host, const LanWire& wire, std::span<const std::uint8_t> bytes,
                            int excludedSlot)
{
    // Nothing is queued for later: with the socket closed or no bytes to send, the call simply has
    // no effect.
    if (!wire.gameSocket.IsOpen() || bytes.empty()) return;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& peer = host.slots[slot];
        if (peer.used && static_cast<int>(slot) != excludedSlot) SendDatagram(wire.gameSocket, bytes, peer.address);
    }
}
