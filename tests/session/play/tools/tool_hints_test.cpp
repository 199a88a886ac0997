/*
 * Checks which single hint wins when several situations hold at once, which nearby vehicle is
 * offered to the player, and how far down the hint line is drawn. The priority tests fill
 * HintFacts by hand and read the text from SituationHint, with key names taken from the facts. The
 * distance test goes one step earlier and lets VehicleHintFactsOf derive the vehicle from a
 * spawned one.
 */
#include "session/play/tools/tool_hints.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/item_definition.h"
#include "rules/price_rules.h"
#include "session/play/tools/vehicle_hint_facts.h"
#include "session/state/gameplay/vehicles/carriage_state.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/gameplay/vehicles/balloon_state.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/use/session_use.h"

namespace {

TEST(ToolHints, SittingComesBeforeTheAimedThingsVerb)
{
    struct Case {
        bool seated;
        const char* verb;
        const char* hint;
    };
    // The first two rows share the verb, so only the seated flag can change the answer. With
    // neither a seat nor a verb the hint is empty.
    const Case cases[] = {
        {true, "abrir", "E o moverse: levantarse"},
        {false, "abrir", "E abrir"},
        {false, "", ""},
    };
    for (const Case& c : cases) {
        HintFacts facts;
        facts.seated = c.seated;
        facts.useVerb = c.verb;
        facts.placeKey = "E";
        EXPECT_EQ(SituationHint(facts), c.hint) << c.verb;
    }
}

TEST(ToolHints, TheVehicleRowsTakeTheirPlaceInThePriority)
{
    struct Case {
        const char* name;
        std::function<void(HintFacts&)> set;
        const char* hint;
    };
    // Builds a row's setter for a nearby vehicle. It captures by value because the returned lambda
    // outlives this call inside the table. It also clears the seated flag that the loop sets,
    // while the riding rows leave it on to show that riding outranks it.
    const auto near = [](NearVehicle kind, bool atStop = false) {
        return [kind, atStop](HintFacts& f) {
            f.vehicle.near = kind;
            f.vehicle.nearAtStop = atStop;
            f.vehicle.fareText = "40 de cobre";
            f.seated = false;
        };
    };
    // Among the riding rows, the rail flag selects push and brake, the passenger flag leaves only
    // getting off, and neither gives the steering hint. A balloon offers boarding with its fare
    // only at a stop. The last row sets a held boat item, a near boat and a verb together: the
    // held item wins.
    const Case cases[] = {
        {"riding a cart, seated flag and all",
         [](HintFacts& f) { f.vehicle.riding = f.vehicle.ridingRail = true; }, "W empujar · S frenar · R bajarse"},
        {"a passenger", [](HintFacts& f) { f.vehicle.riding = f.vehicle.passenger = true; }, "R bajarse"},
        {"at the helm", [](HintFacts& f) { f.vehicle.riding = true; }, "W/S avanzar · A/D girar · R bajarse"},
        {"the balloon moored", near(NearVehicle::kAirship, true), "R subir (40 de cobre)"},
        {"the balloon in flight", near(NearVehicle::kAirship), "El globo sale o llega: sube cuando amarre"},
        {"the carriage on the road", near(NearVehicle::kCarriage), "La diligencia va de camino: sube en la posta"},
        {"a cargo cart", near(NearVehicle::kCargo), "R abrir la carga · Mayús+R recogerla (vacía)"},
        {"a seatless kind", near(NearVehicle::kSeatless), "Mayús+R recogerla"},
        {"a cart", near(NearVehicle::kCart), "R subir a la vagoneta · Mayús+R recogerla"},
        {"a boat, before the aimed verb", near(NearVehicle::kBoat), "R subir a la barca · Mayús+R recogerla"},
        {"a cart item", [](HintFacts& f) { f.vehicle.holdingVehicleItem = f.vehicle.heldRail = true; f.seated = false; },
         "E poner en el raíl (míralo)"},
        {"a boat item, verb and boat near",
         [](HintFacts& f) { f.vehicle.holdingVehicleItem = true; f.vehicle.near = NearVehicle::kBoat; f.seated = false; },
         "E echar al agua (mira a la superficie)"},
    };
    for (const Case& c : cases) {
        HintFacts facts;
        // Seated and a verb are set for every row as competitors, so a vehicle hint has to beat
        // them rather than appear for lack of anything else.
        facts.seated = true;
        facts.useVerb = "abrir";
        facts.placeKey = "E";
        facts.mountKey = "R";
        facts.forwardKey = "W";
        facts.backKey = "S";
        facts.leftKey = "A";
        facts.rightKey = "D";
        // Runs after the defaults, because some rows have to override the seated flag set above.
        c.set(facts);
        EXPECT_EQ(SituationHint(facts), c.hint) << c.name;
    }
}

TEST(ToolHints, ABoatTwoAndSixTenthsAwayOffersNoBoarding)
{
    VehicleSystem vehicles;
    VehicleDefinition boat;
    boat.id = "boat";
    boat.seats = {Vector3()};
    vehicles.definitions = {boat};
    BalloonState balloon;
    VehicleRide ride;
    CarriageState carriage;
    game::TransportFares fares;
    game::PriceRules prices;
    game::ItemDefinition rope;
    struct Case {
        float gap;
        NearVehicle near;
    };
    for (const Case c : {Case{2.6f, NearVehicle::kNone}, Case{2.4f, NearVehicle::kBoat}}) {
        // Without this the boat from the previous gap would remain and could be the one that is
        // found.
        vehicles.instances.clear();
        // Adding half the width places the boat's side, not its centre, at the given gap from the
        // player at the origin. The reach thus ends somewhere between 2.4 and 2.6 from the hull.
        SpawnVehicle(vehicles, 0, Vector3(boat.halfWidth + c.gap, 0.0f, 0.0f), 0.0f, nullptr);
        const VehicleHintWorld world{vehicles, balloon, carriage, ride, Vector3(), &rope, false, fares, prices};
        EXPECT_EQ(VehicleHintFactsOf(world).near, c.near) << c.gap;
        // Riding the pet, nothing is offered.
        const VehicleHintWorld onPet{vehicles, balloon, carriage, ride, Vector3(), &rope, true, fares, prices};
        // The 2.4 case carries the weight here: the boat was just offered at that gap, so only the
        // pet flag can have hidden it.
        EXPECT_EQ(VehicleHintFactsOf(onPet).near, NearVehicle::kNone) << c.gap;
    }
}

TEST(ToolHints, TheHintLineStandsUnderTheNameBoxAndTheCropLine)
{
    constexpr float kLine = 20.0f;
    EXPECT_FLOAT_EQ(HintLineDrop(false, false, kLine), 22.0f);
    // With a line of 20, the name box gives 17 + 32 = 49, and the crop line below adds 15 + 6, for
    // 70 in all.
    EXPECT_FLOAT_EQ(HintLineDrop(true, false, kLine), 0.85f * kLine + 32.0f);
    EXPECT_FLOAT_EQ(HintLineDrop(true, true, kLine), 0.85f * kLine + 32.0f + 0.75f * kLine + 6.0f);
}

}  // namespace
