/*
 * Presses the mount key beside vehicles of several kinds and checks what the player ends up
 * riding, which hint is shown and what becomes of the vehicle. A Dock owns all the state a press
 * touches, Place puts a vehicle at a measured gap from the player, and Press finds the vehicle in
 * question, runs PressMount and returns the hint. The same key boards, picks up with shift held,
 * and leaves when the player is already riding, so the state left by one press decides what the
 * next one does. Tests read the results from the Dock's own fields and from the last outcome.
 */
#include "session/play/use/vehicle_boarding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "rules/goals.h"
#include "rules/price_rules.h"
#include "session/state/gameplay/vehicles/balloon_state.h"
#include "session/state/gameplay/vehicles/carriage_state.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/network/other_players_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/use/session_use.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 64;
constexpr std::uint8_t kOtherSlot = 3;

// All seats share one position, because these tests depend on how many seats there are and not on
// where they are.
VehicleDefinition Definition(const char* id, const char* name, std::size_t seats)
{
    VehicleDefinition definition;
    definition.id = id;
    definition.name = name;
    definition.seats.assign(seats, Vector3(0.0f, 0.3f, 0.0f));
    return definition;
}

// A player on flat stone beside a rowing boat, a two-seat boat, a seatless raft, a loaded
// cart's kind and the goblin balloon, with the boat's item registered.
struct Dock {
    VehicleSystem vehicles;
    SessionUse rider;
    VehicleRide ride;
    LanSession lan;  // no role: nothing goes out
    CarriageState carriage;
    PhysicsBody body;
    World world;
    game::Inventory inventory;
    game::ItemRegistry items;
    game::PriceRules prices;
    game::TransportFares fares;
    game::ItemContainers containers;
    OtherPlayersState others;
    BalloonState balloon;
    HudMessageList messages;
    SessionCharacter character;
    BoardingKeys keys{"R", "W", "S", "A", "D"};
    // Set once the constructor has registered the item; pick-up tests compare against it.
    std::uint16_t boatItem = game::kNoItem;

    Dock()
    {
        // Stone fills the column up to y 64, so the player and the vehicles stand at y 65.
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        // Place takes an index into this list: 0 boat, 1 skiff, 2 raft, 3 minecart, 4 balloon, 5
        // sailer. The flags set below and the case tables use the same numbers, so a new
        // definition belongs at the end.
        vehicles.definitions = {Definition("boat", "Barca de remos", 1), Definition("skiff", "Esquife", 2),
                                Definition("raft", "Balsa", 0), Definition("minecart", "Vagoneta", 1),
                                Definition("goblin_balloon", "Globo goblin", 4),
                                Definition("sailer", "Velero", 1)};
        vehicles.definitions[3].isCart = true;
        vehicles.definitions[4].isAirship = true;
        vehicles.definitions[5].drive = kDriveSail;
        game::ItemDefinition boat;
        boat.id = "rowing_boat";
        boat.name = "Barca de remos";
        // This names definition 0 by its id and is the only link between an item and a vehicle
        // here. The skiff has no such item, which is what makes its pick-up fail in a later test.
        boat.vehicle = "boat";
        std::string message;
        boatItem = items.Register(std::move(boat), message);
        body.position = Vector3(16.0f, kFloor + 1.0f, 16.0f);
    }

    // A vehicle of a definition standing `gap` blocks to the player's +x side of its box; a
    // cart gets a rail under it.
    std::int32_t Place(std::uint32_t definition, float gap)
    {
        const float halfWidth = vehicles.definitions[definition].halfWidth;
        // The gap counts from the side of the vehicle's box, not its middle, so half the width is
        // added. A gap of 2.4 therefore means 2.4 blocks of free space whatever the vehicle's
        // size.
        const Vector3 at(body.position.x + halfWidth + gap, kFloor + 1.0f, 16.0f);
        // The rail goes into the cell under the cart's middle before the spawn, which is handed
        // the world.
        if (vehicles.definitions[definition].isCart)
            world_testing::PutBlock(world, static_cast<std::int32_t>(std::floor(at.x)), kFloor + 1, 16, blocks::kRail);
        return SpawnVehicle(vehicles, definition, at, 0.0f, &world);
    }

    void DrivenByOther(std::int32_t id, float secondsAgo)
    {
        // Indexing creates the shared entry if the vehicle has none yet.
        SharedVehicle& shared = others.sharedVehicles[id];
        shared.networkId = 0x04000000u | static_cast<std::uint32_t>(id);
        shared.driver = kOtherSlot;
        // The age of the driver's last state decides whether the driver still counts: in the cases
        // below 0.5 s does and 1.5 s does not.
        shared.sinceLastState = secondsAgo;
    }

    std::string Press(bool shift, std::uint8_t otherDriverSize = 0)
    {
        SlotSizeClasses sizes{};
        sizes[kOtherSlot] = otherDriverSize;
        // Worked out once, because both the press and the check for a driver who fills two seats
        // need the same vehicle.
        const std::int32_t id = VehicleInQuestion(vehicles, ride, body.position);
        BoardingWorld boarding{vehicles, ride, rider,    body,     &world,   inventory,        &items,
                               prices,   fares,    containers, others, lan,              0,
                               balloon,  carriage, messages, character,
                               DriverTakesBothSeats(others, lan, id, sizes)};
        // Emptying the list first ties the returned text to this press; an empty string then means
        // that the press said nothing.
        messages.entries.clear();
        last = PressMount(boarding, keys, id, shift);
        return messages.entries.empty() ? std::string() : messages.entries.back().text;
    }

    // Outcome of the latest press. Its dropped stack holds a picked-up item that found no room in
    // the inventory.
    MountOutcome last;
};

TEST(VehicleBoarding, OnlyAVehicleWithinTwoAndAHalfBlocksOfTheFeetIsBoarded)
{
    struct Case {
        float gap;
        bool boards;
    };
    // The two gaps lie 0.1 either side of the 2.5 block limit. Beyond it the press does nothing at
    // all, not even show a hint.
    for (const Case c : {Case{2.6f, false}, Case{2.4f, true}}) {
        Dock dock;
        const std::int32_t boat = dock.Place(0, c.gap);
        const std::string hint = dock.Press(false);
        EXPECT_EQ(dock.ride.ridingVehicleId, c.boards ? boat : 0) << c.gap;
        EXPECT_EQ(hint, c.boards ? "A bordo de Barca de remos: W/S reman, A/D giran y R te baja" : "") << c.gap;
    }
}

TEST(VehicleBoarding, TheMountKeyTakesTheFirstRowThatApplies)
{
    // A case that does not board expects a riding id of 0 and also seat 0, so seat alone does not
    // tell the helm from standing ashore.
    struct Case {
        const char* name;
        std::uint32_t definition;
        bool shift;
        float driverSecondsAgo;  // below 0: nobody else drives it
        std::uint8_t driverSize;
        const char* hint;
        bool rides;
        std::int32_t seat;
    };
    // Neither balloon row sets the docked flag, yet with shift the refusal to be picked up comes
    // first and the mooring is not mentioned. In the two-seat rows only the driver's size differs:
    // size 2 fills both seats, size 1 leaves seat 1 for a passenger.
    const Case cases[] = {
        {"the balloon is no pick-up", 4, true, -1.0f, 0, "Globo goblin no se puede recoger: es de línea", false, 0},
        {"the balloon away from its mooring", 4, false, -1.0f, 0, "Sube cuando esté amarrado", false, 0},
        {"a seatless raft", 2, false, -1.0f, 0, "Balsa no lleva asiento: Mayús+R para recogerla", false, 0},
        {"one seat, someone at the oars", 0, false, 0.5f, 0, "Alguien va ya en esa barca", false, 0},
        {"a driver state 1.5 s old holds no boat", 0, false, 1.5f, 0,
         "A bordo de Barca de remos: W/S reman, A/D giran y R te baja", true, 0},
        {"two seats, a huge driver", 1, false, 0.5f, 2,
         "No cabes: quien lleva el timón es tan grande que ocupa las dos plazas", false, 0},
        {"two seats, a big driver", 1, false, 0.5f, 1, "De pasajero en Esquife: R te baja", true, 1},
        {"a sail boat", 5, false, -1.0f, 0, "A bordo de Velero: W/S ajustan la vela, A/D giran y R te baja", true, 0},
        {"a cart", 3, false, -1.0f, 0, "En Vagoneta: W empuja, S frena y da marcha atrás, R te baja", true, 0},
    };
    for (const Case& c : cases) {
        Dock dock;
        const std::int32_t id = dock.Place(c.definition, 0.5f);
        // A negative age skips the shared entry, so the vehicle has no other driver.
        if (c.driverSecondsAgo >= 0.0f) dock.DrivenByOther(id, c.driverSecondsAgo);
        EXPECT_EQ(dock.Press(c.shift, c.driverSize), c.hint) << c.name;
        EXPECT_EQ(dock.ride.ridingVehicleId, c.rides ? id : 0) << c.name;
        EXPECT_EQ(dock.ride.ridingAsPassenger, c.seat) << c.name;
        // No row may remove the vehicle, including the one pressed with shift.
        EXPECT_NE(FindVehicle(dock.vehicles, id), nullptr) << c.name;
    }
}

TEST(VehicleBoarding, BoardingClosesTheGliderLeavesTheSeatAndCountsTheUse)
{
    Dock dock;
    const std::int32_t boat = dock.Place(0, 0.5f);
    // A yaw other than zero is set before the press, so the check below can tell a copied value
    // from an untouched default.
    FindVehicle(dock.vehicles, boat)->yaw = 1.25f;
    dock.rider.seatedOnFurniture = true;
    dock.body.gliding = 1;
    dock.Press(false);
    EXPECT_FLOAT_EQ(dock.ride.lastVehicleYaw, 1.25f);
    EXPECT_FALSE(dock.rider.seatedOnFurniture);
    EXPECT_EQ(dock.body.gliding, 0);
    // The use is counted under the definition's id, "boat", and not under the name shown to the
    // player.
    EXPECT_EQ(game::GoalCounter(dock.character.hero.goals, "use", "boat"), 1u);
}

TEST(VehicleBoarding, TheBalloonsFareIsPaidOnlyInFull)
{
    struct Case {
        std::uint64_t purse;
        bool boards;
        std::uint64_t purseAfter;
        const char* hint;
    };
    for (const Case c : {Case{40, true, 0, "Pagas 40 de cobre. A bordo: R baja (en vuelo, saltas por la borda)"},
                         Case{39, false, 39, "El pasaje cuesta 40 de cobre"}}) {
        Dock dock;
        const std::int32_t balloon = dock.Place(4, 0.5f);
        // The balloon state has to name this very vehicle and be docked; otherwise the press would
        // end at the mooring hint before any fare is asked.
        dock.balloon.vehicleId = balloon;
        dock.balloon.docked = true;
        // A purse of 40 covers the fare exactly and ends at 0. With 39 the player is one short,
        // and nothing is taken.
        dock.inventory.purse = c.purse;
        EXPECT_EQ(dock.Press(false), c.hint) << c.purse;
        EXPECT_EQ(dock.ride.ridingVehicleId, c.boards ? balloon : 0) << c.purse;
        EXPECT_EQ(dock.inventory.purse, c.purseAfter) << c.purse;
        // A passenger of four seats sits in one of the three beside the helm.
        if (c.boards) EXPECT_TRUE(dock.ride.ridingAsPassenger >= 1 && dock.ride.ridingAsPassenger <= 3);
    }
}

TEST(VehicleBoarding, ShiftPicksTheBoatUpIntoTheInventoryAndTellsTheOthers)
{
    Dock dock;
    const std::int32_t boat = dock.Place(0, 0.5f);
    // The removal is recorded under the network id and not the local one, so the boat needs a
    // network id before it is picked up.
    dock.others.sharedVehicles[boat].networkId = 0x01000000u | static_cast<std::uint32_t>(boat);
    EXPECT_EQ(dock.Press(true), "Recoges Barca de remos");
    EXPECT_EQ(FindVehicle(dock.vehicles, boat), nullptr);
    EXPECT_EQ(dock.inventory.CountPlain(dock.boatItem), 1u);
    // The item fitted into the inventory, so nothing is handed back.
    EXPECT_TRUE(dock.last.dropped.IsEmpty());
    EXPECT_FALSE(dock.others.sharedVehicles.contains(boat));
    const auto removed = dock.others.removedVehicles.find(0x01000000u | static_cast<std::uint32_t>(boat));
    ASSERT_NE(removed, dock.others.removedVehicles.end());
    // The removal is entered with the value 6, under an id that is no longer among the shared
    // vehicles.
    EXPECT_FLOAT_EQ(removed->second, 6.0f);
}

TEST(VehicleBoarding, APickUpThatDoesNotFitIsHandedBackToDrop)
{
    Dock dock;
    // Every slot holds one of another item, so there is neither an empty slot nor a pile for the
    // boat's item to join.
    for (game::ItemStack& slot : dock.inventory.slots) {
        slot.item = 9;
        slot.count = 1;
    }
    const std::int32_t boat = dock.Place(0, 0.5f);
    EXPECT_EQ(dock.Press(true), "Recoges Barca de remos");
    EXPECT_EQ(FindVehicle(dock.vehicles, boat), nullptr);
    // The pick-up still goes through and the boat is gone, so this stack is the only place its
    // item exists. A caller that ignored it would lose the item.
    EXPECT_EQ(dock.last.dropped.item, dock.boatItem);
    EXPECT_EQ(dock.last.dropped.count, 1u);
}

TEST(VehicleBoarding, APickUpIsRefusedAndTheVehicleStays)
{
    struct Case {
        const char* name;
        std::uint32_t definition;
        bool driven;
        bool loaded;
        const char* hint;
    };
    // Each row has its own reason: cargo in the hold, a driver heard from 0.2 s ago, and a
    // definition that no registered item names.
    const Case cases[] = {
        {"a loaded cart", 3, false, true, "Vacía la vagoneta antes de recogerla"},
        {"someone at the oars", 0, true, false, "Alguien va en esa barca"},
        {"no item sets it down", 1, false, false, "Esa barca no se puede recoger: ningún objeto la echa al agua"},
    };
    for (const Case& c : cases) {
        Dock dock;
        const std::int32_t id = dock.Place(c.definition, 0.5f);
        if (c.driven) dock.DrivenByOther(id, 0.2f);
        if (c.loaded) {
            dock.vehicles.definitions[c.definition].hasCargo = true;
            dock.others.sharedVehicles[id].networkId = 0x01000000u | static_cast<std::uint32_t>(id);
            // The storage cell is derived from the network id, so the id has to be set first. The
            // container is then filled under the key of that cell, where the pick-up looks for
            // cargo.
            const Vector3i cell = VehicleStorageCell(dock.others.sharedVehicles[id].networkId);
            auto& slots = GetContainerSlots(dock.containers, MakeBlockPosKey(cell.x, cell.y, cell.z), 27);
            // One stack in the middle of the 27 slots is enough: the hold counts as loaded even
            // though its first slots are empty.
            slots[12].item = 4;
            slots[12].count = 3;
        }
        EXPECT_EQ(dock.Press(true), c.hint) << c.name;
        EXPECT_NE(FindVehicle(dock.vehicles, id), nullptr) << c.name;
    }
}

TEST(VehicleBoarding, LeavingSetsTheRiderDownOnTheFirstSideWithRoom)
{
    Dock dock;
    const std::int32_t boat = dock.Place(0, 0.5f);
    dock.Press(false);
    ASSERT_EQ(dock.ride.ridingVehicleId, boat);
    // Copied by value, so it still tells where the boat was when the rider gets off.
    const Vector3 at = FindVehicle(dock.vehicles, boat)->position;
    // A wall on the boat's +x side: the rider steps off to the -x side instead.
    const auto wallX = static_cast<std::int32_t>(std::floor(at.x + 0.7f + 0.9f));
    // The wall is three blocks high and reaches two blocks either side of z 16. It covers the spot
    // 0.7 + 0.9 = 1.6 blocks to the +x side of the boat's middle, where the rider would otherwise
    // be put.
    for (std::int32_t y = kFloor + 1; y <= kFloor + 3; ++y)
        for (std::int32_t z = 14; z <= 18; ++z) world_testing::PutBlock(dock.world, wallX, y, z, blocks::kStone);
    // The speed is there to show that leaving stops the rider instead of letting the old motion
    // carry on.
    dock.body.velocity = Vector3(3.0f, 0.0f, 0.0f);
    // The player is riding now, so the same key without shift gets off.
    dock.Press(false);
    EXPECT_EQ(dock.ride.ridingVehicleId, 0);
    // The mirrored spot, 1.6 blocks to the -x side, at the boat's own z.
    EXPECT_FLOAT_EQ(dock.body.position.x, at.x - 0.7f - 0.9f);
    EXPECT_FLOAT_EQ(dock.body.position.z, at.z);
    EXPECT_FLOAT_EQ(dock.body.velocity.x, 0.0f);
}

}  // namespace
