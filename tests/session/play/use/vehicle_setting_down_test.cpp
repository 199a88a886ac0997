/*
 * Sets boats and carts down in a small world, half sea and half quay, and checks where they land,
 * what the player is told and whether the item is used up. A Shore builds the world, the two
 * vehicle definitions and an inventory with two items in slot 0. Its SetDown passes a held item
 * and an aim to SetVehicleDown and returns the hint. The aim carries the ray's origin and the
 * player's eye separately, because a spot can be hit by the view and still be too far from the
 * eye.
 */
#include "session/play/use/vehicle_setting_down.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "net/lan_session.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/network/other_players_state.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kSeaFloor = 60;
constexpr std::int32_t kWaterTop = 64;  // the top water cell; its surface is y 65
// The water's surface at y 65 less 0.16 gives 64.84, the height at which the search reports a boat
// spot.
constexpr float kSurfaceSpot = kWaterTop + 1 - 0.16f;
constexpr std::int32_t kRailX = 20;

// A sea over sand in the west half of the column and a stone quay with a rail at x 20 in
// the east half.
struct Shore {
    World world;
    VehicleSystem vehicles;
    OtherPlayersState others;
    LanSession lan;  // no role: nothing goes out
    game::Inventory inventory;
    HudMessageList messages;
    BoardingKeys keys{"R", "W", "S", "A", "D"};
    game::ItemDefinition boatItem;
    game::ItemDefinition cartItem;

    Shore()
    {
        // West of x 16 there is sand up to y 60, then water in the cells 61 to 64, then air. From
        // x 16 on there is stone up to 64, with the rail lying on it at y 65 in the cells of x 20.
        world_testing::AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
            if (x >= 16) return y <= kWaterTop ? blocks::kStone : (y == kWaterTop + 1 && x == kRailX ? blocks::kRail : blocks::kAir);
            if (y <= kSeaFloor) return blocks::kSand;
            return y <= kWaterTop ? blocks::kWater : blocks::kAir;
        });
        VehicleDefinition boat;
        boat.id = "boat";
        boat.name = "Barca de remos";
        boat.waterline = 0.25f;
        boat.seats = {Vector3()};
        VehicleDefinition cart;
        cart.id = "minecart";
        cart.name = "Vagoneta";
        cart.isCart = true;
        cart.seats = {Vector3()};
        vehicles.definitions = {boat, cart};
        boatItem.vehicle = "boat";
        cartItem.vehicle = "minecart";
        // Two items to begin with, so using one up leaves a count of 1 that can be told from an
        // emptied slot.
        inventory.slots[0].item = 7;
        inventory.slots[0].count = 2;
    }

    std::string SetDown(const game::ItemDefinition& held, const HandAim& aim, bool freeCrafting = false)
    {
        SettingDownWorld setting{vehicles, others, lan, 0, world, inventory, freeCrafting, messages};
        messages.entries.clear();
        // True means that the held item names a vehicle and the click was dealt with, even if
        // nothing was placed; a refusal shows only in the hint.
        EXPECT_TRUE(SetVehicleDown(setting, held, aim, 0.5f, keys));
        return messages.entries.empty() ? std::string() : messages.entries.back().text;
    }
};

// A camera 3 blocks straight above the water spot at (8.5, 8.5), with the eye `eyeDistance`
// from that spot, 2 blocks over the water.
HandAim AimDownAt(float eyeDistance)
{
    HandAim aim;
    aim.origin = Vector3(8.5f, kSurfaceSpot + 3.0f, 8.5f);
    aim.direction = Vector3(0.0f, -1.0f, 0.0f);
    // The eye is 2 blocks up, so the sideways offset is the other leg of a right triangle: for a
    // distance of 6.4 it is the root of 40.96 - 4, about 6.08. The distance must be at least 2.
    aim.eye = Vector3(8.5f, kSurfaceSpot + 2.0f, 8.5f + std::sqrt(eyeDistance * eyeDistance - 4.0f));
    // The ray starts 3 blocks above the spot and is 8.5 long, so it reaches the water in every
    // case.
    aim.rayLength = 5.5f + 3.0f;
    return aim;
}

TEST(VehicleSettingDown, ABoatFloatsWhereTheViewMeetsTheWaterOnlyNearTheEye)
{
    struct Case {
        float eyeDistance;
        bool placed;
        const char* hint;
    };
    // The ray is the same in both cases and meets the same water; only the eye's distance changes,
    // so that alone decides.
    for (const Case c : {Case{6.6f, false, "Mira al agua, cerca, para echar la barca"},
                         Case{6.4f, true, "Barca de remos al agua: R para subir, Mayús+R para recogerla"}}) {
        Shore shore;
        EXPECT_EQ(shore.SetDown(shore.boatItem, AimDownAt(c.eyeDistance)), c.hint) << c.eyeDistance;
        // An assertion, since the checks after it read the first instance and would have nothing
        // to read if none was placed.
        ASSERT_EQ(shore.vehicles.instances.size(), c.placed ? 1u : 0u) << c.eyeDistance;
        EXPECT_EQ(shore.inventory.slots[0].count, c.placed ? 1u : 2u) << c.eyeDistance;
        if (!c.placed) continue;
        const VehicleInstance& boat = shore.vehicles.instances[0];
        // The boat sits deeper than the spot by its waterline: 64.84 - 0.25 = 64.59.
        EXPECT_FLOAT_EQ(boat.position.y, kSurfaceSpot - 0.25f);
        EXPECT_FLOAT_EQ(boat.position.x, 8.5f);
        EXPECT_FLOAT_EQ(boat.yaw, 0.5f);
        // The boat is this player's to share.
        ASSERT_TRUE(shore.others.sharedVehicles.contains(boat.id));
        EXPECT_EQ(shore.others.sharedVehicles.at(boat.id).networkId, 0x01000000u | static_cast<std::uint32_t>(boat.id));
    }
}

TEST(VehicleSettingDown, TheSurfaceIsFoundUnderDeepWaterAndLandStopsTheSearch)
{
    Shore shore;
    // Looking along the sea floor from below the water: the surface is climbed to.
    HandAim under;
    // The ray starts at y 61.5, inside the lowest water cell, and runs level, so it does not cross
    // the surface itself.
    under.origin = under.eye = Vector3(2.5f, kWaterTop - 2.5f, 4.5f);
    under.direction = Vector3(1.0f, 0.0f, 0.0f);
    const BoatSpot deep = FindBoatSpot(shore.world, under);
    ASSERT_TRUE(deep.found);
    EXPECT_FLOAT_EQ(deep.position.y, kSurfaceSpot);
    // Looking down at the quay: stone first, no water behind it counts.
    HandAim quay;
    quay.origin = quay.eye = Vector3(18.5f, kWaterTop + 3.0f, 4.5f);
    quay.direction = Vector3(0.0f, -1.0f, 0.0f);
    // Long enough to go on from y 67 far below the top of the quay, so the result depends on the
    // stone stopping the search and not on a short ray.
    quay.rayLength = 10.0f;
    EXPECT_FALSE(FindBoatSpot(shore.world, quay).found);
}

TEST(VehicleSettingDown, ACartNeedsARailNearTheEye)
{
    struct Case {
        const char* name;
        float x;  // where the view looks down
        bool placed;
        const char* hint;
    };
    // Both views look straight down from the same height, 2 blocks apart in x, so only the rail
    // makes the difference.
    const Case cases[] = {
        {"the rail", kRailX + 0.5f, true, "Vagoneta en el raíl: R para subir, W empuja y S frena; Mayús+R para recogerla"},
        {"the stone beside it", kRailX + 2.5f, false, "Mira a un raíl, cerca, para poner la vagoneta"},
    };
    for (const Case& c : cases) {
        Shore shore;
        HandAim aim;
        aim.origin = aim.eye = Vector3(c.x, kWaterTop + 3.0f, 4.5f);
        aim.direction = Vector3(0.0f, -1.0f, 0.0f);
        EXPECT_EQ(shore.SetDown(shore.cartItem, aim, true), c.hint) << c.name;
        ASSERT_EQ(shore.vehicles.instances.size(), c.placed ? 1u : 0u) << c.name;
        // Free crafting keeps the item.
        EXPECT_EQ(shore.inventory.slots[0].count, 2u) << c.name;
        if (c.placed) EXPECT_FLOAT_EQ(shore.vehicles.instances[0].position.z, 4.5f);
    }
}

TEST(VehicleSettingDown, AnItemNamingNoVehicleFileSaysSoOverTheWater)
{
    Shore shore;
    game::ItemDefinition ghost;
    ghost.vehicle = "ghost_ship";
    // The aim is one at which a boat would float, which leaves the unknown vehicle id as the only
    // reason for the refusal.
    EXPECT_EQ(shore.SetDown(ghost, AimDownAt(3.0f)), "Esta barca no tiene ficha en mods/vehicles");
    EXPECT_TRUE(shore.vehicles.instances.empty());
    game::ItemDefinition plain;
    SettingDownWorld setting{shore.vehicles, shore.others, shore.lan, 0, shore.world, shore.inventory, false, shore.messages};
    // An item that names no vehicle is not handled here at all and returns false. The call is made
    // directly because the SetDown helper expects true.
    EXPECT_FALSE(SetVehicleDown(setting, plain, AimDownAt(3.0f), 0.0f, shore.keys));
}

}  // namespace
