// The rails' phase of the session's frame, run on a small session: the drill cart the player
// drives cuts its way on and lays rail from the backpack, a drill too weak for the rock says
// so, and a beam knocks an upright rider off.
#include "session/frame/vehicles/rail_carts_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session/play/vehicles/drill_rails.h"
#include "session/play/vehicles/rail_beams.h"
#include "session/cart_fixture.h"
#include "session/use_fixture.h"

namespace {

using cart_testing::TestCart;

using use_testing::kGroundY;
// The rails lie in the cell right above the ground, so kTrackY + 1 is the cell a block must fill
// to hang over the cart.
constexpr std::int32_t kTrackY = kGroundY + 1;


// A straight track of five rails at x = 5, z = 3 to 7, with the player riding a cart at its near
// end. Nothing but the open ground lies beyond z = 7 until a test puts blocks there. Throttle 1
// drives the cart towards growing z.
struct RailSession : use_testing::UseSession {
    std::uint16_t rail = 0;
    std::uint16_t stone = 0;
    std::int32_t cart = 0;

    explicit RailSession(bool drill)
    {
        // Each step covers 0.2 s, so Drive(60) plays 12 s and Drive(20) plays 4 s.
        session.timing.frameDt = 0.2;
        session.timing.simDt = 0.2;
        game::ItemDefinition railItem;
        railItem.id = "rail";
        railItem.name = "Raíl";
        rail = AddItem(railItem);
        game::ItemDefinition stoneItem;
        stoneItem.id = "stone";
        stoneItem.name = "Piedra";
        stone = AddItem(stoneItem);
        // Without this drop the cut stones could not be counted in the backpack as the stone item.
        items.SetBlockDrop(blocks::kStone, stone);
        for (std::int32_t z = 3; z <= 7; ++z) Put(5, kTrackY, z, blocks::kRail);
        session.rules.vehicles.definitions = {TestCart(0.4f, drill)};
        // The 0 picks the only definition set above; x and z are the middle of the first rail's
        // cell, (5, 3).
        cart = SpawnVehicle(session.rules.vehicles, 0, Vector3(5.5f, kTrackY + 0.1f, 3.5f), 0.0f, &world());
        session.player.ride.ridingVehicleId = cart;
        session.player.playerBody.position = {6.5f, kTrackY, 4.5f};
        session.player.playerCombat.maxHealth = 100.0f;
        session.player.playerCombat.health = 100.0f;
    }
    void Drive(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The input is written before each step, at full throttle and with duck off. A test
            // that needs the rider to duck runs its own loop.
            SetDriveInput(session.rules.vehicles, cart, 1.0f, 0.0f, false);
            RunRailCarts(session);
        }
    }
    bool Told(const std::string& text) const
    {
        // The whole text must match, and only messages still in the HUD list are found.
        const auto& entries = session.panels.hudMessages.entries;
        return std::any_of(entries.begin(), entries.end(), [&](const HudMessage& m) { return m.text == text; });
    }
};

TEST(RailCartsFrame, TheDrillCutsIntoTheRockAndLaysTheBackpacksRails)
{
    RailSession fixture(true);
    // The rock starts in the cell after the last rail and is two blocks high, so both the track's
    // cell and the one over it have to be cut.
    fixture.Put(5, kTrackY, 8, blocks::kStone);
    fixture.Put(5, kTrackY + 1, 8, blocks::kStone);
    game::Inventory& backpack = fixture.session.character.hero.inventory;
    // Three rails reach exactly z = 8, 9 and 10, which is why z = 11 must still be air and the
    // backpack must end with none.
    backpack.AddItems(fixture.rail, 3, fixture.items);
    fixture.Drive(60);
    // Two stones cut into the backpack; three rails laid, the third ahead over bare ground.
    EXPECT_EQ(fixture.At(5, kTrackY, 8), blocks::kRail);
    EXPECT_EQ(fixture.At(5, kTrackY + 1, 8), blocks::kAir);
    EXPECT_EQ(fixture.At(5, kTrackY, 9), blocks::kRail);
    EXPECT_EQ(fixture.At(5, kTrackY, 10), blocks::kRail);
    EXPECT_EQ(fixture.At(5, kTrackY, 11), blocks::kAir);
    EXPECT_EQ(backpack.CountPlain(fixture.stone), 2u);
    EXPECT_EQ(backpack.CountPlain(fixture.rail), 0u);
    EXPECT_TRUE(fixture.Told("Sin raíles en la mochila: el taladro pica, pero no puede tender la vía"));
    EXPECT_TRUE(fixture.session.rules.vehicles.railRequests.empty());
    // The cuts and the rails are the player's own edits: saved and sent to the peers.
    const std::vector<BlockEdit>& edits = fixture.world().edits.edits;
    // Matches an edit by its cell, the block it left and its cause, so a change made by hand is
    // told from the same change with another cause.
    const auto byHand = [&](std::int32_t y, std::int32_t z, BlockId now) {
        return std::any_of(edits.begin(), edits.end(), [&](const BlockEdit& edit) {
            return edit.cell == Vector3i{5, y, z} && edit.now == now && edit.cause == BlockEditCause::kHand;
        });
    };
    EXPECT_TRUE(byHand(kTrackY + 1, 8, blocks::kAir));
    EXPECT_TRUE(byHand(kTrackY, 8, blocks::kRail));
    EXPECT_TRUE(byHand(kTrackY, 10, blocks::kRail));
}

TEST(RailCartsFrame, ADrillTooWeakForTheRockLeavesItAndSaysItsGrade)
{
    struct Case {
        BlockId block;
        std::uint8_t grade;
    };
    // The stone is refused for its grade, 3 against the drill's II. The chest and the locked gate
    // have grade 0 and are refused all the same, so grade alone does not decide.
    for (const Case& c : {Case{blocks::kStone, 3}, Case{blocks::kChest, 0}, Case{blocks::kLockedGate, 0}}) {
        RailSession fixture(true);
        fixture.session.rules.files.world.mining.grade[c.block] = c.grade;
        fixture.Put(5, kTrackY, 8, c.block);
        fixture.session.character.hero.inventory.AddItems(fixture.rail, 3, fixture.items);
        fixture.Drive(20);
        EXPECT_EQ(fixture.At(5, kTrackY, 8), c.block);
        EXPECT_TRUE(fixture.Told("El taladro no puede con eso (rompe hasta el grado II)")) << int(c.block);
        // A refused block costs no rail: the track is not extended while the way is shut.
        EXPECT_EQ(fixture.session.character.hero.inventory.CountPlain(fixture.rail), 3u);
    }
    // Grades are written in Roman numerals, except 0, which has none and stays a digit.
    EXPECT_EQ(DrillRefusal(0), "El taladro no puede con eso (rompe hasta el grado 0)");
    EXPECT_EQ(DrillRefusal(6), "El taladro no puede con eso (rompe hasta el grado VI)");
}

TEST(RailCartsFrame, ABeamTakesAQuarterOfTheHealthAndUnseatsTheRider)
{
    // The session keeps a pointer to these rules, so they are declared outside the loop and
    // outlive each fixture.
    game::CombatRules rules;
    for (const bool duck : {false, true}) {
        RailSession fixture(false);
        fixture.app.combatRules = &rules;
        fixture.session.player.playerCombat.armor = 500.0f;  // armour does not soften it
        // The beam hangs over the rail at z = 6, one cell above the track: the cart passes below
        // it and only the rider's posture decides whether he is hit.
        fixture.Put(5, kTrackY + 1, 6, blocks::kStone);
        for (int i = 0; i < 30; ++i) {
            SetDriveInput(fixture.session.rules.vehicles, fixture.cart, 1.0f, 0.0f, duck);
            RunRailCarts(fixture.session);
        }
        SessionPlayer& player = fixture.session.player;
        if (duck) {
            EXPECT_EQ(player.ride.ridingVehicleId, fixture.cart);
            EXPECT_FLOAT_EQ(player.playerCombat.health, 100.0f);
            continue;
        }
        EXPECT_EQ(player.ride.ridingVehicleId, 0);
        // A quarter of 100 is 25, taken whole in spite of the 500 armour.
        EXPECT_FLOAT_EQ(player.playerCombat.health, 75.0f);
        EXPECT_FLOAT_EQ(player.hurtFlash, 0.6f);
        EXPECT_TRUE(fixture.Told(BeamWarning("Ctrl"))) << BeamWarning("Ctrl");
        // The frame must use up the strike request, or the same blow could be dealt again on a
        // later step.
        EXPECT_TRUE(fixture.session.rules.vehicles.strikeRequests.empty());
    }
}

}  // namespace
