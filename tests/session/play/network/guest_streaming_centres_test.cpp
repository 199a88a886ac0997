#include "session/play/network/guest_streaming_centres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "net/lan_session.h"
#include "world/world.h"

namespace {

// Two guests far from the host's player and one slot they left: column keys of 32 blocks.
struct Table {
    LanSession lan;
    Table(LanRole role)
    {
        lan.role = role;
        lan.slots[1].used = true;
        lan.slots[1].position = Vector3(1000.0f, 70.0f, -2000.0f);
        lan.slots[3].position = Vector3(-3000.0f, 70.0f, 3000.0f);  // left: its last place stays behind
        lan.slots[5].used = true;
        lan.slots[5].position = Vector3(-600.0f, -300.0f, 640.0f);
    }
};

// The creatures round a guest only track and spawn once the host holds the ground 100 blocks
// round him; the host's world keeps those columns however far its own player stands.
TEST(GuestStreamingCentres, TheHostsWorldKeepsTheGroundRoundEveryPresentGuest)
{
    struct Case {
        LanRole role;
        bool kept;
    };
    for (const Case c : {Case{LanRole::kHost, true}, Case{LanRole::kClient, false}, Case{LanRole::kNone, false}}) {
        Table table(c.role);
        World world;
        world.SetExtraCentres(GuestStreamingCentres(table.lan));
        for (const Vector3 guest : {table.lan.slots[1].position, table.lan.slots[5].position}) {
            for (const float dx : {-100.0f, 0.0f, 100.0f}) {
                const auto cx = static_cast<std::int32_t>(std::floor((guest.x + dx) / 32.0f));
                const auto cz = static_cast<std::int32_t>(std::floor((guest.z - dx) / 32.0f));
                EXPECT_EQ(world.IsColumnKept(cx, cz), c.kept) << "role " << int(c.role) << " at " << guest.x + dx;
            }
        }
        EXPECT_FALSE(world.IsColumnKept(-3000 / 32, 3000 / 32)) << "a guest who left is no centre";
    }
}

}  // namespace
