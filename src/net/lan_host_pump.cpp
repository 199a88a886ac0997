/*
 * Runs one network step of a host over the slots it shares with the dispatch code. Slot 0 is the
 * host's own and is filled by LanHostTakeOwnState; the guests sit in slots 1 and up. Each step
 * serves the guests' channels, sends whatever periodic datagrams are due, streams snapshots, and
 * then copies the slots into the local player list. Silence is added here and reset by the
 * dispatch code when a guest is heard.
 */
#include "net/lan_host_pump.h"

#include <array>
#include <string>

#include "core/log.h"

#include "net/lan_announcement.h"
#include "net/lan_bulk.h"
#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/udp_transport.h"

namespace {

constexpr float kNamesPeriod = 2.0f;
constexpr float kAnnouncePeriod = 1.0f;
constexpr float kStatePeriod = 1.0f / 30.0f;

void ServeGuests(LanHost& host, LanWire& wire, float seconds)
{
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        LanPeerSlot& peer = host.slots[slot];
        if (!peer.used) continue;
        LanResendAndAck(wire, peer.channel, peer.address, seconds);
        AdvanceGuestAllowance(peer.allowance, seconds);
        // Zero means nothing was left out, so the log gets this line only when there is a number
        // to report.
        if (const std::uint32_t leftOut = TakeGuestLogLinesLeftOut(peer.allowance))
            LogPrintf("LAN: %u líneas más que causó %s no van al registro", leftOut,
                      HostSlotName(host, static_cast<int>(slot)).c_str());
        peer.silence += seconds;
        // Assigning a fresh slot drops the guest's channel and allowance together, so the next
        // guest here inherits nothing. Exactly 8.0 s is still kept; only more than that drops the
        // guest.
        if (peer.silence > kLanPeerSilenceLimit) peer = LanPeerSlot{};
    }
}

void SendPeriodic(LanHost& host, LanWire& wire, const LanLocal& local, float seconds)
{
    // This timer counts down while the two below count up, so setting namesTimer to zero elsewhere
    // makes the list go out in the next step.
    host.namesTimer -= seconds;
    if (host.namesTimer <= 0.0f) {
        host.namesTimer = kNamesPeriod;
        LanHostSendNamesList(host, wire, local);
    }
    host.announceTimer += seconds;
    if (host.announceTimer >= kAnnouncePeriod) {
        host.announceTimer = 0.0f;
        std::array<std::uint8_t, kLanAnnouncementBytes> announcement{};
        LanBuildAnnouncement(host, wire, local, announcement);
        BroadcastAnnouncement(wire.gameSocket, announcement);
    }
    host.stateTimer += seconds;
    // The timer restarts from zero, so a slow frame of 0.1 s sends one set of states, not three.
    if (host.stateTimer >= kStatePeriod) {
        host.stateTimer = 0.0f;
        ++host.stateSequence;
        LanHostSendPlayerStates(host, wire);
    }
}

void RebuildPlayerList(const LanHost& host, LanLocal& local)
{
    for (std::size_t slot = 0; slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& peer = host.slots[slot];
        LanPlayerListEntry& entry = local.playerList[slot];
        // Cleared before the used test, so a slot freed since the last step does not leave its old
        // player in the list.
        entry = LanPlayerListEntry{};
        if (!peer.used) continue;
        entry = {true, static_cast<std::uint8_t>(slot), peer.position, peer.yaw, peer.pitch, peer.stateFlags,
                 peer.stateWord, peer.heldItem, peer.stateBytes};
    }
    // The loop also copied slot 0; the host must not appear as a remote player in its own list.
    local.playerList[0].used = false;
}

void WriteHostStatus(const LanWire& wire, LanLocal& local)
{
    const bool known = !local.localAddressText.empty();
    std::string text = "HOST";
    if (known) text += " \xC2\xB7 IP " + local.localAddressText;
    text += " | " + std::to_string(local.RemotePlayerCount()) + " jugador(es) | vox env " +
            std::to_string(wire.voxelEventsSent) + " rec " + std::to_string(wire.voxelEventsReceived);
    local.SetStatus(text);
}

}  // namespace

void LanHostTakeOwnState(LanHost& host, const LanLocal& local, const Vector3& position, float yaw, float pitch,
                         std::uint8_t stateFlags)
{
    LanPeerSlot& own = host.slots[0];
    own.used = true;
    own.position = position;
    own.yaw = yaw;
    own.pitch = pitch;
    own.stateFlags = stateFlags;
    own.stateWord = local.stateWord;
    own.heldItem = local.heldItem;
    own.stateBytes = local.stateBytes;
}

// Guests are served first, so one dropped for silence is already missing from the player list
// rebuilt in the same step.
void LanHostPump(LanHost& host, LanWire& wire, LanLocal& local, float seconds)
{
    ServeGuests(host, wire, seconds);
    SendPeriodic(host, wire, local, seconds);
    LanHostStreamSnapshots(host, wire, seconds);
    RebuildPlayerList(host, local);
    WriteHostStatus(wire, local);
}
