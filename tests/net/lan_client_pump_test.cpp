/*
 * Gives the client pump a single 0.25 s step from each state and checks the state, the known host,
 * the player list and the status text it leaves. Every row builds new records, with no LanSession
 * around them and no host answering, so nothing carries over between rows.
 */
#include "net/lan_client_pump.h"

#include <gtest/gtest.h>

#include "net/host_closing.h"
#include "net/lan_session.h"
#include "support/lan_loopback.h"

// The client's step by its state, on its own records and the wire alone.
TEST(LanClientPump, StepsAsItsStateSays)
{
    struct Case {
        const char* name;
        LanClientState state;
        float hostSilence;  // before a 0.25 s step
        LanClientState after;
        bool hostKnownAfter;
        // Whether the player put in the list before the step is still there after it.
        bool listKept;
        const char* status;
    };
    const Case cases[] = {
        {"idle", LanClientState::kIdle, 0.0f, LanClientState::kIdle, true, true, "Sin conexion"},
        {"searching", LanClientState::kSearching, 0.0f, LanClientState::kSearching, true, true,
         "Buscando partidas en la LAN..."},
        {"joining", LanClientState::kJoining, 0.0f, LanClientState::kJoining, true, true,
         "Conectando a 127.0.0.1:27015..."},
        {"connected", LanClientState::kConnected, 1.0f, LanClientState::kConnected, true, true,
         "CLIENTE id 3 | 1 jugador(es) | vox env 0 rec 0"},
        {"the host went silent", LanClientState::kConnected, kLanHostSilenceLimit, LanClientState::kSearching, false,
         false, "Conexion perdida con el host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanClient client;
        LanWire wire;
        LanLocal local;
        client.clientState = c.state;
        client.hostAddress = {kLoopbackAddress, 27015};
        client.hostKnown = true;
        // The step adds its 0.25 s to this: 1.0 becomes 1.25 and the client stays connected, while
        // a start at the limit ends beyond it and loses the host.
        client.hostSilence = c.hostSilence;
        client.mySlot = 3;
        // A player to lose: a dropped connection must clear the list, and the connected status
        // counts this one.
        local.playerList[1].used = true;
        LanClientPump(client, wire, local, 0.25f, {}, 0.0f, 0.0f, 0);
        EXPECT_EQ(client.clientState, c.after);
        EXPECT_EQ(client.hostKnown, c.hostKnownAfter);
        EXPECT_EQ(local.playerList[1].used, c.listKept);
        EXPECT_EQ(local.statusText, c.status);
    }
}
