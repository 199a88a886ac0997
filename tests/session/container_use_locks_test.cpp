// The use key on a chest and a merchant's counter, as a host, a joined client and a wanted player.
#include <gtest/gtest.h>

#include "net/lan_session.h"
#include "session/play/use/use_locks.h"
#include "use_fixture.h"
#include "support/lan_loopback.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

// Both tests put their piece in this cell, one block above the ground, so the counter of the
// second test stands where the chest of the first did.
constexpr Vector3i kChest{12, kGroundY + 1, 10};

TEST(ContainerUseLocks, AChestOpensForOnePlayerAtATime)
{
    // The first two flags set the scene, and the last three say what one press of the use key must
    // give.
    struct Case {
        const char* name;
        LanRole role;
        bool heldByAnother;
        bool opens;
        bool asksTheHost;
        bool refused;
    };
    // Alone or hosting, the answer comes within the same frame. A joined client opens nothing yet
    // and only leaves a pending request, so it is neither opened nor refused.
    const Case cases[] = {
        {"alone", LanRole::kNone, false, true, false, false},
        {"hosting, free", LanRole::kHost, false, true, false, false},
        {"hosting, open in a guest's panel", LanRole::kHost, true, false, false, true},
        {"joined", LanRole::kClient, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSession fixture;
        GiveLanRole(fixture.session.lanSession, c.role, LanClientState::kIdle);
        fixture.Put(kChest.x, kChest.y, kChest.z, blocks::kChest);
        UseLocks& locks = fixture.session.use.locks;
        // The lock has to be there before the frame with the use key, since that frame decides.
        // Slot 4 stands for a guest, as the host's own locks carry slot 0.
        if (c.heldByAnother) GrantUseLock(locks, kChest, 4);
        fixture.LookAtCell(kChest.x, kChest.y, kChest.z);
        fixture.Frame(true);
        EXPECT_EQ(fixture.session.use.panels.containerOpen, c.opens);
        EXPECT_EQ(locks.pending.active, c.asksTheHost);
        EXPECT_EQ(fixture.Said("Lo está usando otro jugador"), c.refused);
        // A host who opens a chest must hold its lock too, or a guest could be granted the same
        // chest.
        if (c.role == LanRole::kHost && c.opens) {
            ASSERT_NE(FindUseLock(locks, kChest), nullptr);
            EXPECT_EQ(FindUseLock(locks, kChest)->slot, 0);
        }
    }
}

TEST(WantedAtACounter, AMerchantWhereThePlayerIsWantedSellsNothing)
{
    UseSession fixture;
    const std::uint16_t counter = fixture.AddPiece("merchant_counter_tools", game::FurnitureUse::kMerchant);
    ASSERT_TRUE(fixture.PlacePiece(counter, kChest.x, kChest.y, kChest.z, 1));
    WantedTown record;
    record.town = 0x5A0;
    record.x = 20.0f;
    record.z = 10.0f;
    // The counter at x 12, z 10 is 8 blocks from the town's centre at 20, 10, well within the
    // radius of 48.
    record.radius = 48.0f;
    record.fine = 500;
    record.name = "la aldea";
    fixture.session.world.info.wantedTowns.push_back(record);
    fixture.LookAtCell(kChest.x, kChest.y, kChest.z);
    fixture.Frame(true);
    EXPECT_FALSE(fixture.session.use.panels.shopOpen);
    EXPECT_FALSE(fixture.session.menus.dialog.open) << "the purse does not cover the fine";
    // Stops here when nothing was said, as back() on an empty list is undefined.
    ASSERT_FALSE(fixture.Texts().empty());
    EXPECT_TRUE(fixture.Texts().back().starts_with("En la aldea te buscan: no te vendo nada. La multa es de "));

    // The list is the only thing changed between the two frames, so the shop opening now proves
    // that the record alone kept it shut.
    fixture.session.world.info.wantedTowns.clear();
    fixture.Frame(true);
    EXPECT_TRUE(fixture.session.use.panels.shopOpen) << "nobody wants the player any more";
}

}  // namespace
