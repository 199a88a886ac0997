/*
 * Checks how a host sends its horde units to guests: at a fixed pace, only to those near the
 * units, and not at all without the host role or living units. The caller keeps the clock and
 * passes it to each call, and listeners record what would go out, so the tests read receivers and
 * bytes directly.
 */
#include "session/play/creatures/horde_share.h"

#include <gtest/gtest.h>

#include <memory>

#include "creatures/world/creature_world.h"
#include "net/lan_session.h"
#include "session/state/opening/session_world.h"
#include "support/lan_loopback.h"

namespace {

// A host with two present guests, one beside three units and one far from them all.
struct HostWithGuests {
    SessionWorld world;
    LanSession lan;
    LanListeners listeners;
    // Time gathered since the last sending; the calls change it, so it must outlive them.
    float clock = 0.0f;

    HostWithGuests()
    {
        world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::HordeSystem& hordes = world.creatureWorld->hordes;
        hordes.units.resize(3);
        for (std::int32_t i = 0; i < 3; ++i) {
            creatures::HordeUnit& unit = hordes.units[static_cast<std::size_t>(i)];
            // The horde's prefix and the unit's number are joined into one id, which keeps the
            // three units apart.
            unit.id = creatures::HordeIdPrefix(1) | i;
            unit.speciesIndex = 0;
            unit.position = {static_cast<float>(i), 64.0f, 0.0f};
            unit.gone = 0;
        }
        // Set by hand to match the three units, because a count of 0 stops the sending.
        hordes.livingCount = 3;
        listeners.Listen(lan, LanRole::kHost);
        ListPlayer(lan, 2, true, {5.0f, 64.0f, 0.0f});
        ListPlayer(lan, 9, true, {500.0f, 64.0f, 0.0f});
    }
};

TEST(HordeShare, TenTimesASecondEachGuestGetsTheUnitsNearIt)
{
    HostWithGuests host;
    ShareHordeUnitsWithGuests(host.world, host.lan, host.clock, 0.06);
    EXPECT_TRUE(host.listeners.Heard().empty());  // not yet a tenth of a second
    // 0.06 + 0.06 = 0.12 passes the tenth of a second. The clock then reads 0, so the extra 0.02
    // is dropped and not carried over.
    ShareHordeUnitsWithGuests(host.world, host.lan, host.clock, 0.06);
    ASSERT_EQ(host.listeners.Heard().size(), 1u);  // the far guest gets nothing
    const HeardRecord& sent = host.listeners.Heard()[0];
    EXPECT_EQ(sent.toSlot, 2);
    // A header of 6 bytes and 26 for each of the three units, 84 in all; byte 5 holds the number
    // of units.
    ASSERT_EQ(sent.bytes.size(), 6u + 3u * 26u);
    EXPECT_EQ(sent.bytes[4], 52);
    EXPECT_EQ(sent.bytes[5], 3);
    EXPECT_FLOAT_EQ(host.clock, 0.0f);
}

TEST(HordeShare, NothingGoesOutWithoutHostingOrUnits)
{
    HostWithGuests host;
    // The units stay in the list; the count alone is enough to keep the host silent.
    host.world.creatureWorld->hordes.livingCount = 0;
    ShareHordeUnitsWithGuests(host.world, host.lan, host.clock, 0.2);
    EXPECT_TRUE(host.listeners.Heard().empty());

    HostWithGuests guest;
    // Listening again with the client role turns the host into a guest, while its living units
    // stay as they were.
    guest.listeners.Listen(guest.lan, LanRole::kClient);
    ShareHordeUnitsWithGuests(guest.world, guest.lan, guest.clock, 0.2);
    EXPECT_TRUE(guest.listeners.Heard().empty());
}

}  // namespace
