/*
 * Runs one network step of a client according to clientState: searching only shows a status,
 * joining repeats the request, connected keeps the channel and the own state going. It follows the
 * reading of the sockets, so hostSilence was already reset if the host was heard this frame. A
 * silent host sends the client back to searching, where the next fitting announcement starts a new
 * join.
 */
#include "net/lan_client_pump.h"

#include <string>

#include "net/host_closing.h"
#include "net/lan_hosting.h"
#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/udp_transport.h"

namespace {

constexpr float kJoinRepeat = 0.5f;
constexpr float kStatePeriod = 1.0f / 30.0f;

void KeepAsking(LanClient& client, LanWire& wire, LanLocal& local, float seconds)
{
    client.joinTimer += seconds;
    // Setting the timer to zero instead of subtracting the period means a long frame sends one
    // request, not a burst.
    if (client.joinTimer >= kJoinRepeat) {
        client.joinTimer = 0.0f;
        LanClientSendJoinRequest(client, wire, local);
    }
    local.SetStatus("Conectando a " + FormatPeerAddress(client.hostAddress) + "...");
}

void StayConnected(LanClient& client, LanWire& wire, LanLocal& local, float seconds, const Vector3& position,
                   float yaw, float pitch, std::uint8_t stateFlags)
{
    client.hostSilence += seconds;
    if (client.hostSilence > kLanHostSilenceLimit) {
        local.SetStatus("Conexion perdida con el host");
        client.clientState = LanClientState::kSearching;
        // LanClientConsiderAnnouncement ignores announcements while this is true, so the client
        // could not find a host again without clearing it. hostFixed stays, so a client that chose
        // its host waits for that one.
        client.hostKnown = false;
        local.playerList = {};
        return;
    }
    LanResendAndAck(wire, wire.hostChannel, client.hostAddress, seconds);
    client.clientStateTimer += seconds;
    // At most one state goes out per frame. With frames of 0.02 s the timer reads 0.02, then 0.04,
    // which passes 0.033, so every second frame sends.
    if (client.clientStateTimer >= kStatePeriod) {
        client.clientStateTimer = 0.0f;
        ++local.clientStateSequence;
        LanClientSendOwnState(client, wire, local, position, yaw, pitch, stateFlags);
    }
    std::string text = "CLIENTE id " + std::to_string(client.mySlot) + " | " +
                       std::to_string(local.RemotePlayerCount()) + " jugador(es) | vox env " +
                       std::to_string(wire.voxelEventsSent) + " rec " + std::to_string(wire.voxelEventsReceived);
    if (client.seedDiffers) text += " | SEMILLA DISTINTA";
    if (client.assetsDiffer) text += " | MODELOS DISTINTOS";
    local.SetStatus(text);
}

}  // namespace

void LanClientPump(LanClient& client, LanWire& wire, LanLocal& local, float seconds, const Vector3& position,
                   float yaw, float pitch, std::uint8_t stateFlags)
{
    if (client.clientState == LanClientState::kJoining && client.hostKnown)
        KeepAsking(client, wire, local, seconds);
    else if (client.clientState == LanClientState::kConnected)
        StayConnected(client, wire, local, seconds, position, yaw, pitch, stateFlags);
    else if (client.clientState == LanClientState::kSearching)
        local.SetStatus("Buscando partidas en la LAN...");
}
