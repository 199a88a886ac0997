/*
 * Retries the saved carts at intervals until the world around each is ready, then gives each one
 * attempt at spawning. A cart leaves the waiting list after that attempt, either standing in the
 * world or moved to unrailedCarts.
 */
#include "session/play/vehicles/waiting_carts.h"

#include <cmath>

#include "core/log.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/rules/saved_vehicles.h"
#include "world/world.h"

namespace {

// Rounds down rather than toward zero: -0.5 lies in block -1, while a plain cast would give 0.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

bool ColumnReady(const World& world, const BoatRecord& cart)
{
    return world.HasColumn(Floor(cart.x), Floor(cart.z)) && world.IsSectionReady(Floor(cart.x), Floor(cart.y), Floor(cart.z));
}

}  // namespace

void PlaceWaitingCarts(const VehicleNetwork& network, game::ItemContainers& containers, SavedVehicleLists& lists,
                       const World& world, float frameSeconds)
{
    lists.waitingCartTimer -= frameSeconds;
    // With no carts waiting the timer runs on below zero, so carts added later are tried on the
    // next call.
    if (lists.waitingCartTimer > 0.0f || lists.waitingCarts.empty()) return;
    lists.waitingCartTimer = kWaitingCartSeconds;
    std::erase_if(lists.waitingCarts, [&](const BoatRecord& cart) {
        if (!ColumnReady(world, cart)) return false;
        const int definition = FindVehicleDefinition(network.vehicles, cart.type);
        const std::int32_t id =
            definition < 0 ? 0
                           : SpawnSavedVehicle(network, containers, static_cast<std::uint32_t>(definition), cart, &world);
        if (id == 0) {
            LogPrintf("Vagoneta '%s' sin raíl en (%d, %d): se deja fuera", cart.type.c_str(), Floor(cart.x),
                      Floor(cart.z));
            // Copied here before erase_if drops it from waitingCarts, so the save still finds it.
            lists.unrailedCarts.push_back(cart);
        }
        return true;
    });
}
