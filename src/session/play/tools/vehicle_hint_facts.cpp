/*
 * Collects the vehicle facts that the hint line is worded from. The cases are tried in order,
 * riding, holding a vehicle item, then standing near a vehicle, and the first that applies returns
 * with the other facts at their defaults. This matches the wording side, which ignores nearby
 * vehicles while one is ridden or a vehicle item is held.
 */
#include "session/play/tools/vehicle_hint_facts.h"

#include "content/item_definition.h"
#include "rules/coins.h"
#include "session/play/use/vehicle_boarding.h"
#include "session/state/gameplay/vehicles/balloon_state.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"

namespace {

// Gives null both for an id that is not found and for a vehicle whose definition index lies
// outside the table.
const VehicleDefinition* DefinitionOf(const VehicleSystem& vehicles, std::int32_t id)
{
    const VehicleInstance* vehicle = FindVehicle(vehicles, id);
    return vehicle != nullptr && vehicle->definition < vehicles.definitions.size()
               ? &vehicles.definitions[vehicle->definition]
               : nullptr;
}

// The order decides when several traits meet: a vehicle with cargo and no seats is worded as
// cargo, not as seatless. Whatever has seats and is not a cart ends up as a boat.
NearVehicle KindOf(const VehicleDefinition& definition)
{
    if (definition.isAirship) return NearVehicle::kAirship;
    if (definition.isCarriage) return NearVehicle::kCarriage;
    if (definition.hasCargo) return NearVehicle::kCargo;
    if (definition.seats.empty()) return NearVehicle::kSeatless;
    return definition.isCart ? NearVehicle::kCart : NearVehicle::kBoat;
}

}  // namespace

VehicleHintFacts VehicleHintFactsOf(const VehicleHintWorld& world)
{
    VehicleHintFacts facts;
    const VehicleRide& ride = world.ride;
    if (ride.ridingVehicleId != 0) {
        const VehicleDefinition* ridden = DefinitionOf(world.vehicles, ride.ridingVehicleId);
        facts.riding = true;
        // A ridden vehicle without a definition counts as not on rails, so its rider still gets a
        // hint.
        facts.ridingRail = ridden != nullptr && ridden->isCart;
        facts.passenger = ride.ridingAsPassenger != 0;
        return facts;
    }
    if (world.held != nullptr && !world.held->vehicle.empty()) {
        facts.holdingVehicleItem = true;
        // An unknown kind is offered the water, as a boat would be.
        const int definition = FindVehicleDefinition(world.vehicles, world.held->vehicle);
        facts.heldRail = definition >= 0 && world.vehicles.definitions[static_cast<std::size_t>(definition)].isCart;
        return facts;
    }
    // Riding a pet hides nearby vehicles, but the held item above is still reported.
    if (world.petRidden) return facts;
    // Id 0 stands for no vehicle, here as in the ride record.
    const std::int32_t near = FindVehicleNear(world.vehicles, world.feet, kBoardingDistance);
    const VehicleDefinition* definition = near != 0 ? DefinitionOf(world.vehicles, near) : nullptr;
    if (definition == nullptr) return facts;
    facts.near = KindOf(*definition);
    // Only line vehicles have a stop and a fare, so the others leave both facts at their defaults.
    if (definition->isAirship || definition->isCarriage) {
        facts.nearAtStop = LineVehicleAtStop(world.vehicles, world.balloon, world.carriage, near);
        facts.fareText = game::CoinText(definition->isAirship ? world.fares.airshipFare : world.fares.carriageFare,
                                        world.prices);
    }
    return facts;
}
