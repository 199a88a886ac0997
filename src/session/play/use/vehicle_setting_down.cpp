/*
 * Turns a press of the use key with a vehicle item into a spawned vehicle. SetVehicleDown looks
 * the item's vehicle text up among the definitions and sends carts to the rail path, which picks
 * the aimed block with a ray; the rest go to the water path, which samples points along the view.
 * Both paths spawn through SpawnSharedVehicle, take the item only once that has returned an id
 * other than 0, and then show the keys that work the vehicle.
 */
#include "session/play/use/vehicle_setting_down.h"

#include "session/play/network/vehicle_network_records.h"

#include <cmath>
#include <string>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "core/translation.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

std::string Tr(const char* text) { return TranslateString(text); }

Vector3i CellOf(const Vector3& p)
{
    return Vector3i{static_cast<std::int32_t>(std::floor(p.x)), static_cast<std::int32_t>(std::floor(p.y)),
                    static_cast<std::int32_t>(std::floor(p.z))};
}

float DistanceBetween(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return std::sqrt(Dot(d, d));
}

void TakeOneItem(SettingDownWorld& world)
{
    if (!world.freeCrafting) world.inventory.TakeFromSelectedSlot(1);
}

bool SetCartDown(SettingDownWorld& world, std::uint32_t definition, const HandAim& aim, float heading,
                 const BoardingKeys& keys)
{
    const VehicleDefinition& cart = world.vehicles.definitions[definition];
    const BlockRayHit hit = RayPickBlock(world.world, aim.origin, aim.direction, aim.rayLength, true);
    std::int32_t id = 0;
    // The ray starts at aim.origin but reach is measured from the eye, so a block the ray hits can
    // still be too far away.
    if (hit.hit && DistanceBetween(hit.point, aim.eye) <= kBlockReach) {
        Vector3i target = hit.cell;
        // A rail is its own target; for another block the cell above it is tried, whichever face
        // was hit. Ground hit at y 10 looks for a rail at y 11.
        if (!IsRailBlock(hit.block)) target.y += 1;
        if (IsRailBlock(world.world.GetBlock(target.x, target.y, target.z))) {
            const Vector3 spot(static_cast<float>(target.x) + 0.5f, static_cast<float>(target.y),
                               static_cast<float>(target.z) + 0.5f);
            id = SpawnSharedVehicle(VehicleNetwork{world.vehicles, world.others, world.lan, world.tag}, definition, spot, heading,
                                    &world.world);
        }
    }
    // The id is still 0 after a miss, a hit too far off, a cell without a rail or a spawn that
    // gave none; one message covers them and the item stays in the slot.
    if (id == 0) {
        PushHudMessage(world.messages, Tr("Mira a un raíl, cerca, para poner la vagoneta"));
        return true;
    }
    TakeOneItem(world);
    std::string controls;
    if (cart.hasCargo)
        controls = keys.mount + Tr(" abre la carga; ");
    else if (!cart.seats.empty())
        controls = keys.mount + Tr(" para subir, ") + keys.forward + Tr(" empuja y ") + keys.back + Tr(" frena; ");
    PushHudMessage(world.messages, TranslateString(cart.name) + Tr(" en el raíl: ") + controls + Tr("Mayús+") +
                                       keys.mount + Tr(" para recogerla"));
    return true;
}

}  // namespace

BoatSpot FindBoatSpot(const World& world, const HandAim& aim)
{
    // The division is cut to a whole number: a ray of 6.5 gives 32 steps, thus 33 points, the last
    // one 6.4 along.
    const int steps = static_cast<int>(aim.rayLength / kBoatMarchStep);
    for (int i = 0; i <= steps; ++i) {
        const Vector3 point = aim.origin + aim.direction * (kBoatMarchStep * static_cast<float>(i));
        const Vector3i cell = CellOf(point);
        const BlockId block = world.GetBlock(cell.x, cell.y, cell.z);
        if (IsWaterBlock(block)) {
            std::int32_t top = cell.y;
            for (int climb = 0; climb < kBoatWaterClimb && IsWaterBlock(world.GetBlock(cell.x, top + 1, cell.z)); ++climb)
                ++top;
            // With the top water cell at y 62 and nothing solid at 63, the spot lies at 63 - 0.16
            // = 62.84. Water under a solid lid does not end the march; the next point is tried.
            if (!IsSolidForBodies(world, cell.x, top + 1, cell.z))
                return BoatSpot{true, Vector3(point.x, static_cast<float>(top + 1) - kBoatSurfaceSink, point.z)};
        } else if (IsSolidForBodies(world, cell.x, cell.y, cell.z)) {
            break;
        }
    }
    return BoatSpot{};
}

bool SetVehicleDown(SettingDownWorld& world, const game::ItemDefinition& held, const HandAim& aim, float heading,
                    const BoardingKeys& keys)
{
    if (held.vehicle.empty()) return false;
    const int definition = FindVehicleDefinition(world.vehicles, held.vehicle);
    // An unknown vehicle has a negative index, so the sign is tested before indexing. Such an item
    // goes on as a boat, and its missing definition is reported only once a water spot within
    // reach was found.
    if (definition >= 0 && world.vehicles.definitions[static_cast<std::size_t>(definition)].isCart)
        return SetCartDown(world, static_cast<std::uint32_t>(definition), aim, heading, keys);
    const BoatSpot spot = FindBoatSpot(world.world, aim);
    if (!spot.found || DistanceBetween(spot.position, aim.eye) > kBoatPlaceReach) {
        PushHudMessage(world.messages, Tr("Mira al agua, cerca, para echar la barca"));
        return true;
    }
    if (definition < 0) {
        PushHudMessage(world.messages, Tr("Esta barca no tiene ficha en mods/vehicles"));
        return true;
    }
    const VehicleDefinition& boat = world.vehicles.definitions[static_cast<std::size_t>(definition)];
    // The waterline is how far the boat's origin sinks below the spot: 62.84 with a waterline of
    // 0.3 gives 62.54.
    const Vector3 position(spot.position.x, spot.position.y - boat.waterline, spot.position.z);
    if (SpawnSharedVehicle(VehicleNetwork{world.vehicles, world.others, world.lan, world.tag}, static_cast<std::uint32_t>(definition),
                           position, heading, &world.world) == 0)
        return true;
    TakeOneItem(world);
    PushHudMessage(world.messages, TranslateString(boat.name) + Tr(" al agua: ") + keys.mount +
                                       Tr(" para subir, Mayús+") + keys.mount + Tr(" para recogerla"));
    return true;
}
