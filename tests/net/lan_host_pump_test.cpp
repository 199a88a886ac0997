#include "net/lan_host_pump.h"

#include <gtest/gtest.h>

#include <string>

#include "net/lan_session.h"
#include "support/lan_loopback.h"

namespace {

// A guest seated in a slot of the host's records, silent for the given seconds.
void Seat(LanHost& host, std::size_t slot, float silence)
{
    host.slots[slot].used = true;
    host.slots[slot].address = {kLoopbackAddress, static_cast<std::uint16_t>(40000 + slot)};
    host.slots[slot].silence = silence;
}

}  // namespace

// The host's step needs only its own records and the wire: a session is not there to lean on.
TEST(LanHostPump, KeepsTheGuestsThatSpokeAndListsThemWithoutItsOwnSlot)
{
    struct Case {
        const char* name;
        float silence;  // of the guest in slot 2 before a 0.25 s step
        bool kept;
        const char* status;
    };
    const Case cases[] = {
        {"just heard", 0.0f, true, "HOST | 2 jugador(es) | vox env 0 rec 0"},
        {"at the limit after the step", kLanPeerSilenceLimit - 0.25f, true, "HOST | 2 jugador(es) | vox env 0 rec 0"},
        {"past the limit", kLanPeerSilenceLimit - 0.2f, false, "HOST | 1 jugador(es) | vox env 0 rec 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanHost host;
        LanWire wire;
        LanLocal local;
        Seat(host, 2, c.silence);
        Seat(host, 5, 0.0f);
        LanHostTakeOwnState(host, local, {1.0f, 2.0f, 3.0f}, 0.5f, 0.0f, 0);
        LanHostPump(host, wire, local, 0.25f);
        EXPECT_EQ(host.slots[2].used, c.kept);
        EXPECT_TRUE(host.slots[0].used) << "the host's own slot stays";
        EXPECT_FALSE(local.playerList[0].used) << "the host never draws itself";
        EXPECT_EQ(local.playerList[2].used, c.kept);
        EXPECT_TRUE(local.playerList[5].used);
        EXPECT_EQ(local.statusText, c.status);
    }
}
