/*
 * Passes received game messages to the row handler of the receiving side, and sends the names
 * list, each guest's view of the players and a client's own state. The handler's answer goes back
 * unchanged, so false still tells the dispatcher that the type was not a game message. The three
 * sends are plain datagrams outside the reliable channel: a lost one is not resent.
 */
#include "net/lan_messages.h"

#include "net/lan_session.h"
#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/state_streams.h"
#include "net/udp_transport.h"

bool LanHostHandleGameMessage(LanSession& session, int slot, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    return HandleHostGameRow(session, slot, type, datagram);
}

bool LanClientHandleGameMessage(LanSession& session, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    return HandleClientGameRow(session, type, datagram);
}

void LanHostSendNamesList(const LanHost& host, const LanWire& wire, const LanLocal& local)
{
    LanBroadcastUnreliable(host, wire, BuildNamesDatagram(host, local), kLanEveryPeer);
}

void LanHostSendPlayerStates(const LanHost& host, const LanWire& wire)
{
    // Each player's entry is encoded once; every guest's datagram copies those it needs.
    const PlayerEntries entries = EncodePlayerEntries(host);
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& guest = host.slots[slot];
        if (!guest.used) continue;
        // What a guest needs may differ from the next one's, so this cannot be a broadcast; an
        // empty result sends him nothing.
        const std::vector<std::uint8_t> states = BuildPlayerStatesForGuest(host, entries, slot, host.stateSequence);
        if (!states.empty() && wire.gameSocket.IsOpen()) SendDatagram(wire.gameSocket, states, guest.address);
    }
}

void LanClientSendOwnState(const LanClient& client, const LanWire& wire, const LanLocal& local, const Vector3& position,
                           float yaw, float pitch, std::uint8_t flags)
{
    // A client still searching or joining sends no state.
    if (client.clientState != LanClientState::kConnected) return;
    SendDatagram(wire.gameSocket, BuildOwnStateDatagram(local, position, yaw, pitch, flags), client.hostAddress);
}
