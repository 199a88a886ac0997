/*
 * Sorts each saved vehicle by its definition. A record whose type is unknown becomes an orphan
 * with a problem line, a cart is queued for later, and the rest spawn at once at their saved
 * position and yaw. The vehicle definitions have to be in place before this runs.
 */
#include "session/state/rules/saved_vehicles.h"

#include "session/state/gameplay/vehicles/vehicle_system.h"

SavedVehicleLists RestoreSavedVehicles(VehicleSystem& vehicles, const std::vector<BoatRecord>& saved,
                                       const World* world, std::vector<std::string>& problems)
{
    SavedVehicleLists lists;
    for (const BoatRecord& record : saved) {
        const int definition = FindVehicleDefinition(vehicles, record.type);
        if (definition < 0) {
            problems.push_back("Vehículos: '" + record.type +
                               "' ya no existe en mods/vehicles; se guarda aparte y vuelve si vuelve su mod");
            lists.orphans.push_back(record);
            continue;
        }
        // The index is not negative here, so the cast to an unsigned one is sound.
        if (vehicles.definitions[static_cast<std::size_t>(definition)].isCart) {
            lists.waitingCarts.push_back(record);
            continue;
        }
        SpawnVehicle(vehicles, static_cast<std::uint32_t>(definition), Vector3{record.x, record.y, record.z},
                     record.yaw, world);
    }
    return lists;
}
