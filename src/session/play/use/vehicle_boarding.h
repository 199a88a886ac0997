// What the mount key does to vehicles: getting on as driver or passenger, paying the fare of
// the balloon and the carriage, opening a cart's load, picking a vehicle up into the
// inventory and getting off beside it. Touches the vehicles, the rider's record and body,
// the purse and the shared boats' table; the frame opens panels and drops what does not fit.
#pragma once

#include <cstdint>
#include <string>

#include "content/item_stack.h"
#include "content/transport_fares.h"
#include "core/vector_math.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/rules/world_height_containers.h"
#include "session/state/gameplay/vehicles/vehicle_storage_cell.h"

class LanSession;
struct BalloonState;
struct CarriageState;
struct HudMessageList;
struct OtherPlayersState;
struct PhysicsBody;
struct SessionCharacter;
struct SessionUse;
struct VehicleRide;
struct VehicleDefinition;
struct VehicleInstance;
struct VehicleSystem;
struct World;

namespace game {
struct Inventory;
struct ItemRegistry;
struct PriceRules;
}  // namespace game

inline constexpr std::uint16_t kNoVehicleItem = 0xFFFF;
inline constexpr std::uint8_t kCargoContainerKind = 27;

// The key names the boarding texts show, as bound now.
struct BoardingKeys {
    std::string mount;
    std::string forward;
    std::string back;
    std::string left;
    std::string right;
};

// What boarding reads and changes.
struct BoardingWorld {
    VehicleSystem& vehicles;
    VehicleRide& ride;  // the ridden vehicle, the seat, the heading
    SessionUse& rider;  // the furniture seat and the panels
    PhysicsBody& body;
    const World* world = nullptr;
    game::Inventory& inventory;
    const game::ItemRegistry* items = nullptr;
    const game::PriceRules& prices;
    const game::TransportFares& fares;
    game::ItemContainers& containers;  // a cart's load lives here
    OtherPlayersState& others;         // the shared boats' table
    LanSession& lan;                   // no role: nobody to tell
    std::uint8_t tag = 0;              // the session's network tag
    const BalloonState& balloon;
    const CarriageState& carriage;
    HudMessageList& messages;
    SessionCharacter& character;         // the goal counters
    bool driverTakesBothSeats = false;  // whoever else drives the vehicle in question fills both seats
};

// What the frame does after the key: open a cart's load, or drop a picked-up vehicle's item.
struct MountOutcome {
    bool openCargo = false;
    Vector3i cargoCell;
    std::string cargoName;
    game::ItemStack dropped;  // the item that found no room in the inventory
};

// The item whose `vehicle` text names the definition; kNoVehicleItem when none does.
std::uint16_t VehicleItemOf(const game::ItemRegistry& items, const std::string& vehicleId);
// The vehicle the mount key is about: the ridden one, else the one whose turned box lies
// nearest the feet within boarding reach; 0 when none.
std::int32_t VehicleInQuestion(const VehicleSystem& vehicles, const VehicleRide& ride, const Vector3& feet);
// A line vehicle waits where it takes passengers: the balloon moored, the carriage at its post.
bool LineVehicleAtStop(const VehicleSystem& vehicles, const BalloonState& balloon, const CarriageState& carriage,
                       std::int32_t vehicleId);

// The mount key on the vehicle in question, by the first row that applies: leave, the line
// vehicle's pick-up refusal, pick-up, fare, cargo, seatless, taken, no room, passenger, driver.
MountOutcome PressMount(BoardingWorld& world, const BoardingKeys& keys, std::int32_t vehicleId, bool shiftHeld);
// Gets off the ridden vehicle onto the first of its four sides with room for the body.
void LeaveVehicle(VehicleSystem& vehicles, VehicleRide& ride, PhysicsBody& body, const World* world);
