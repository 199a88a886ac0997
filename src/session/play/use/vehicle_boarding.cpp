/*
 * Decides what the mount key does to a vehicle: leave it, pick it up, open its cargo, pay a fare
 * or take a seat. VehicleInQuestion picks the vehicle and PressMount runs the choice, changing the
 * ride, body, inventory and vehicles held by the BoardingWorld. What the caller still has to do,
 * such as dropping an item or opening a cargo panel, comes back in the MountOutcome. A
 * ridingVehicleId of 0 means nobody is aboard, and both boarding and leaving go by it.
 */
#include "session/play/use/vehicle_boarding.h"

#include <array>
#include <cmath>

#include "core/translation.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "rules/coins.h"
#include "session/play/network/vehicle_sends.h"
#include "session/play/progression/session_goals.h"
#include "session/state/gameplay/vehicles/balloon_state.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/network/other_players_state.h"
#include "session/play/gameplay/vehicles/road_carriage.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/use/session_use.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace {

constexpr float kLeaveSideGap = 0.9f;        // blocks beyond the half-size where the rider is set down

std::string Tr(const char* text) { return TranslateString(text); }

// Null when the instance's index lies outside the definition list; callers treat that as no
// vehicle at all.
const VehicleDefinition* DefinitionOf(const VehicleSystem& vehicles, const VehicleInstance& vehicle)
{
    return vehicle.definition < vehicles.definitions.size() ? &vehicles.definitions[vehicle.definition] : nullptr;
}

// Airships and carriages run on a line: they charge a fare, board only at a stop and cannot be
// picked up.
bool IsLineVehicle(const VehicleDefinition& definition) { return definition.isAirship || definition.isCarriage; }

// A xorshift step that advances the caller's state in place. A state of zero stays zero, so the
// seed must be nonzero for the draws to vary.
std::uint32_t NextRandom(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The body's box at a feet position meets no solid block.
bool BodyFitsAt(const World& world, const PhysicsBody& body, const Vector3& feet)
{
    // The box is centred on the feet in x and z and rises from them in y. Both ends are included:
    // a body 0.6 wide at x 2.2 spans 1.9 to 2.5 and tests cells 1 and 2.
    const float half = body.width * 0.5f;
    const auto x0 = static_cast<std::int32_t>(std::floor(feet.x - half));
    const auto x1 = static_cast<std::int32_t>(std::floor(feet.x + half));
    const auto z0 = static_cast<std::int32_t>(std::floor(feet.z - half));
    const auto z1 = static_cast<std::int32_t>(std::floor(feet.z + half));
    const auto y0 = static_cast<std::int32_t>(std::floor(feet.y));
    const auto y1 = static_cast<std::int32_t>(std::floor(feet.y + body.height));
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t z = z0; z <= z1; ++z)
            for (std::int32_t x = x0; x <= x1; ++x)
                if (IsSolidForBodies(world, x, y, z)) return false;
    return true;
}

// A vehicle without storage counts as empty, so a null slot list does not stop a pick-up.
bool CargoHoldsAnything(const BoardingWorld& world, std::int32_t vehicleId)
{
    const auto* slots = VehicleStorage(world.vehicles, world.others, world.containers, vehicleId);
    if (slots == nullptr) return false;
    for (const game::ItemStack& stack : *slots)
        if (!stack.IsEmpty()) return true;
    return false;
}

// Getting on, whichever seat: the furniture seat and the glider are left, the deed counted.
void GetOn(BoardingWorld& world, const VehicleInstance& vehicle, const VehicleDefinition& definition,
           std::int32_t seat)
{
    // The seat number doubles as the role: 0 is the driver and anything higher a passenger.
    // PressMount passes a copy of the instance, so the fall speed must be reset on the one looked
    // up again by id.
    world.ride.ridingVehicleId = vehicle.id;
    world.ride.ridingAsPassenger = seat;
    world.ride.lastVehicleYaw = vehicle.yaw;
    // Only a landing during the ride lands on the rider.
    if (VehicleInstance* boarded = FindVehicle(world.vehicles, vehicle.id)) boarded->maxFallSpeed = 0.0f;
    world.rider.seatedOnFurniture = false;
    world.body.gliding = 0;
    CountSessionGoal(world.character, "use", definition.id);
}

// Carts get push and brake help. Other vehicles get steering keys as well, worded for sail or for
// oars according to the drive.
std::string DriverControls(const VehicleDefinition& definition, const std::string& name, const BoardingKeys& keys)
{
    if (definition.isCart)
        return Tr("En ") + name + ": " + keys.forward + Tr(" empuja, ") + keys.back +
               Tr(" frena y da marcha atrás, ") + keys.mount + Tr(" te baja");
    return Tr("A bordo de ") + name + ": " + keys.forward + "/" + keys.back +
           Tr(definition.drive == kDriveSail ? " ajustan la vela, " : " reman, ") + keys.left + "/" + keys.right +
           Tr(" giran y ") + keys.mount + Tr(" te baja");
}

void PickUp(BoardingWorld& world, const VehicleInstance& vehicle, const VehicleDefinition& definition,
            MountOutcome& outcome)
{
    // All refusals come before the first change, so a refused pick-up leaves both the vehicle and
    // the inventory as they were.
    if (definition.isCart && CargoHoldsAnything(world, vehicle.id)) {
        PushHudMessage(world.messages, Tr("Vacía la vagoneta antes de recogerla"));
        return;
    }
    if (IsDrivenByOther(world.others, world.lan, vehicle.id)) {
        PushHudMessage(world.messages, Tr("Alguien va en esa barca"));
        return;
    }
    // Without a registry the lookup is skipped and both results stay empty, which ends in the
    // refusal below. Past that check the registry is known to exist and can be dereferenced.
    const std::uint16_t item =
        world.items != nullptr ? VehicleItemOf(*world.items, definition.id) : kNoVehicleItem;
    const game::ItemDefinition* itemDefinition = world.items != nullptr ? world.items->Get(item) : nullptr;
    if (item == kNoVehicleItem || itemDefinition == nullptr) {
        PushHudMessage(world.messages, Tr("Esa barca no se puede recoger: ningún objeto la echa al agua"));
        return;
    }
    game::ItemStack stack;
    stack.item = item;
    stack.count = 1;
    // A nonzero result means the item did not fit. The stack holds just one, so the whole of it
    // goes into the outcome for the caller to drop.
    if (world.inventory.AddStack(stack, *world.items) != 0) outcome.dropped = stack;
    const std::string itemName = TranslateString(itemDefinition->name);
    // Removal is the last change, once the item is in the inventory or in the outcome, so the
    // vehicle is not lost without something to show for it.
    RemoveSharedVehicle(VehicleNetwork{world.vehicles, world.others, world.lan, world.tag}, vehicle.id,
                        world.ride.ridingVehicleId);
    PushHudMessage(world.messages, Tr("Recoges ") + itemName);
}

void BoardLineVehicle(BoardingWorld& world, const VehicleInstance& vehicle, const VehicleDefinition& definition,
                      const BoardingKeys& keys)
{
    if (!LineVehicleAtStop(world.vehicles, world.balloon, world.carriage, vehicle.id)) {
        PushHudMessage(world.messages, Tr(definition.isAirship ? "Sube cuando esté amarrado"
                                                               : "Sube cuando esté parada en la posta"));
        return;
    }
    const std::uint64_t fare = definition.isAirship ? world.fares.airshipFare : world.fares.carriageFare;
    // A free ride skips the purse and needs no item registry. Otherwise SpendCoins takes the fare
    // right here, so the stop check has to come first.
    const bool paid = fare == 0 || (world.items != nullptr &&
                                    game::SpendCoins(world.inventory, fare, world.prices, *world.items));
    if (!paid) {
        // Payment can fail with enough coins in hand, when the change finds no room, so the amount
        // held decides which message is shown.
        if (game::CoinsHeld(world.inventory, world.prices) < fare)
            PushHudMessage(world.messages, Tr("El pasaje cuesta ") + game::CoinText(fare, world.prices));
        else
            PushHudMessage(world.messages, Tr("Haz sitio en la mochila para el cambio del pasaje"));
        return;
    }
    const std::size_t seats = definition.seats.size();
    // Passengers are kept off seat 0 when there are others. With 5 seats and a low byte of 11, 11
    // % 4 is 3 and the rider gets seat 4. Fewer than two seats always give seat 0, which also
    // avoids a division by zero.
    const std::int32_t seat =
        seats < 2 ? 0 : 1 + static_cast<std::int32_t>((NextRandom(world.vehicles.random) & 0xFFu) % (seats - 1));
    GetOn(world, vehicle, definition, seat);
    // The receipt is left out of the message when the ride was free.
    std::string text = fare != 0 ? Tr("Pagas ") + game::CoinText(fare, world.prices) + ". " : std::string();
    text += definition.isAirship ? Tr("A bordo: ") + keys.mount + Tr(" baja (en vuelo, saltas por la borda)")
                                 : Tr("A bordo: ") + keys.mount + Tr(" te baja");
    PushHudMessage(world.messages, text);
}

}  // namespace

std::uint16_t VehicleItemOf(const game::ItemRegistry& items, const std::string& vehicleId)
{
    // The first item that names the vehicle wins. Items that name no vehicle are passed over.
    for (std::size_t i = 0; i < items.Count(); ++i) {
        const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(i));
        if (item != nullptr && !item->vehicle.empty() && item->vehicle == vehicleId) return static_cast<std::uint16_t>(i);
    }
    return kNoVehicleItem;
}

std::int32_t VehicleInQuestion(const VehicleSystem& vehicles, const VehicleRide& ride, const Vector3& feet)
{
    // The vehicle being ridden wins over any nearer one, so the key keeps meaning "get off" while
    // aboard.
    if (ride.ridingVehicleId != 0) return ride.ridingVehicleId;
    return FindVehicleNear(vehicles, feet, kBoardingDistance);
}

bool LineVehicleAtStop(const VehicleSystem& vehicles, const BalloonState& balloon, const CarriageState& carriage,
                       std::int32_t vehicleId)
{
    // An unknown vehicle or definition is not at a stop, and neither is a vehicle that belongs to
    // no line.
    const VehicleInstance* vehicle = FindVehicle(vehicles, vehicleId);
    const VehicleDefinition* definition = vehicle != nullptr ? DefinitionOf(vehicles, *vehicle) : nullptr;
    if (definition == nullptr) return false;
    if (definition->isAirship) return IsBalloonMoored(balloon, vehicleId);
    return definition->isCarriage && IsCarriageAtPost(carriage, vehicleId);
}

MountOutcome PressMount(BoardingWorld& world, const BoardingKeys& keys, std::int32_t vehicleId, bool shiftHeld)
{
    MountOutcome outcome;
    // Getting off comes first and ignores both vehicleId and Shift, so nobody picks up or boards a
    // vehicle while riding another.
    if (world.ride.ridingVehicleId != 0) {
        LeaveVehicle(world.vehicles, world.ride, world.body, world.world);
        return outcome;
    }
    const VehicleInstance* found = FindVehicle(world.vehicles, vehicleId);
    // The definition lives in the shared definition list and not in the instance, so it stays
    // usable after a pick-up removes the vehicle.
    const VehicleDefinition* definition = found != nullptr ? DefinitionOf(world.vehicles, *found) : nullptr;
    if (definition == nullptr) return outcome;
    const VehicleInstance vehicle = *found;  // a pick-up removes the instance
    const std::string name = TranslateString(definition->name);
    const bool line = IsLineVehicle(*definition);
    const bool drivenByOther = IsDrivenByOther(world.others, world.lan, vehicle.id);
    const std::size_t seats = definition->seats.size();
    // The order of these branches is the rule. Shift is settled first, then line vehicles, so
    // fares cannot be skipped. Cargo comes before the seat tests, so a vehicle with a hold opens
    // it even if it also has seats.
    if (shiftHeld && line) {
        PushHudMessage(world.messages, name + Tr(" no se puede recoger: es de línea"));
    } else if (shiftHeld) {
        PickUp(world, vehicle, *definition, outcome);
    } else if (line) {
        BoardLineVehicle(world, vehicle, *definition, keys);
    } else if (definition->hasCargo) {
        // The call fills cargoCell through its last argument and its result says whether there is
        // a cargo panel to open.
        outcome.openCargo = VehicleStorageCellOf(world.vehicles, world.others, vehicle.id, outcome.cargoCell);
        outcome.cargoName = name;
    } else if (seats == 0) {
        PushHudMessage(world.messages, name + Tr(" no lleva asiento: Mayús+") + keys.mount + Tr(" para recogerla"));
    } else if (drivenByOther && seats < 2) {
        PushHudMessage(world.messages, Tr("Alguien va ya en esa barca"));
    } else if (drivenByOther && seats == 2 && world.driverTakesBothSeats) {
        // A large driver blocks boarding only on exactly two seats; with three or more the
        // newcomer still gets on.
        PushHudMessage(world.messages,
                       Tr("No cabes: quien lleva el timón es tan grande que ocupa las dos plazas"));
    } else if (drivenByOther) {
        // Someone else is driving, so the newcomer takes seat 1 and leaves seat 0 to the driver.
        GetOn(world, vehicle, *definition, 1);
        PushHudMessage(world.messages, Tr("De pasajero en ") + name + ": " + keys.mount + Tr(" te baja"));
    } else {
        GetOn(world, vehicle, *definition, 0);
        PushHudMessage(world.messages, DriverControls(*definition, name, keys));
    }
    return outcome;
}

void LeaveVehicle(VehicleSystem& vehicles, VehicleRide& ride, PhysicsBody& body, const World* world)
{
    // Looked up before the ride is cleared, since clearing wipes the id. The ride is cleared even
    // if the vehicle is gone, so the rider is never stuck; the body then stays where it is.
    const VehicleInstance* vehicle = FindVehicle(vehicles, ride.ridingVehicleId);
    const VehicleDefinition* definition = vehicle != nullptr ? DefinitionOf(vehicles, *vehicle) : nullptr;
    ride.ridingVehicleId = 0;
    ride.ridingAsPassenger = 0;
    if (definition == nullptr) return;
    const float s = std::sin(vehicle->yaw);
    const float c = std::cos(vehicle->yaw);
    // Measured from the vehicle's centre: a half-width of 0.7 sets the rider down 1.6 blocks to
    // the side. At yaw 0, s is 0 and c is 1, so the sides lie along x and the ends along z.
    const float side = definition->halfWidth + kLeaveSideGap;
    const float end = definition->halfLength + kLeaveSideGap;
    // The two sides, then the two ends, in the vehicle's own axes (forward is +z turned by the heading).
    const std::array<Vector3, 4> offsets = {Vector3(c * side, 0.0f, -s * side), Vector3(-c * side, 0.0f, s * side),
                                            Vector3(s * end, 0.0f, c * end), Vector3(-s * end, 0.0f, -c * end)};
    // With no side free the rider stands on the vehicle's top.
    Vector3 spot(vehicle->position.x, vehicle->position.y + definition->height, vehicle->position.z);
    for (const Vector3& offset : offsets) {
        // Candidates keep the vehicle's own height, and the first that fits is taken, so a side is
        // preferred over an end.
        const Vector3 candidate = vehicle->position + offset;
        // With no world to test against, the first side is taken as it is.
        if (world == nullptr || BodyFitsAt(*world, body, candidate)) {
            spot = candidate;
            break;
        }
    }
    body.position = spot;
    // Speed is cleared so the rider does not carry earlier motion into the new spot.
    body.velocity = Vector3();
}

