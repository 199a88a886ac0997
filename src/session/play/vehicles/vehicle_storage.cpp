/*
 * Ties vehicles to the item containers that hold their loads, and moves both in and out of the
 * world save. The link is the network id in the shared record: it gives a storage cell, and the
 * cell gives the container key, so a vehicle needs its shared record before its load can be
 * reached. RestoreSavedVehicles sorts the saved records into spawned vehicles and lists kept for
 * later, and KeptVehicleRecords joins the standing vehicles with those lists again for saving.
 * ShowCartLoads reads the same containers to set the cargo drawn on each vehicle.
 */
#include "session/play/vehicles/vehicle_storage.h"

#include <algorithm>
#include <map>

#include "rules/rarity_rules.h"
#include "session/play/network/shared_boats.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/state/gameplay/vehicles/vehicle_storage_cell.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"
#include "session/state/rules/saved_vehicles.h"

namespace {

BlockPosKey KeyOf(const Vector3i& cell) { return MakeBlockPosKey(cell.x, cell.y, cell.z); }

ColorRgba8 RarityTint(const game::RarityRules& rules, std::uint8_t rarity)
{
    // A rarity beyond the table, as when a stack names one the rules do not hold, falls back to
    // the default cargo colour.
    if (rarity >= rules.rarities.size()) return kDefaultCargoColour;
    const game::RarityColor& colour = rules.rarities[rarity].color;
    return MakeColorRgba8(colour.red, colour.green, colour.blue, 255);
}

}  // namespace

bool VehicleHasStorage(const VehicleSystem& vehicles, std::int32_t vehicleId)
{
    const VehicleInstance* vehicle = FindVehicle(vehicles, vehicleId);
    return vehicle != nullptr && vehicle->definition < vehicles.definitions.size() &&
           vehicles.definitions[vehicle->definition].hasCargo;
}

bool VehicleStorageCellOf(const VehicleSystem& vehicles, const OtherPlayersState& shared, std::int32_t vehicleId,
                          Vector3i& cell)
{
    const auto record = shared.sharedVehicles.find(vehicleId);
    // Both are needed: the record supplies the network id, the definition says whether there is
    // cargo at all. On false the caller's cell is left untouched.
    if (record == shared.sharedVehicles.end() || !VehicleHasStorage(vehicles, vehicleId)) return false;
    cell = VehicleStorageCell(record->second.networkId);
    return true;
}

game::ItemContainers::mapped_type* VehicleStorage(const VehicleSystem& vehicles, const OtherPlayersState& shared,
                                                  game::ItemContainers& containers, std::int32_t vehicleId)
{
    Vector3i cell;
    if (!VehicleStorageCellOf(vehicles, shared, vehicleId, cell)) return nullptr;
    return FindContainer(containers, KeyOf(cell));
}

std::int32_t VehicleIdForStorage(const OtherPlayersState& shared, const Vector3i& cell)
{
    // Storage cells all share one height, so a cell at another height belongs to no vehicle and is
    // not looked up.
    if (cell.y != kVehicleStorageY) return 0;
    return FindSharedVehicle(shared, StorageKeyOfCell(cell));
}

std::int32_t SpawnSavedVehicle(const VehicleNetwork& network, game::ItemContainers& containers,
                               std::uint32_t definition, const BoatRecord& record, const World* world)
{
    // The spawn has to come first: the storage cell is derived from the network id of the new
    // vehicle's shared record.
    const std::int32_t id =
        SpawnSharedVehicle(network, definition, Vector3{record.x, record.y, record.z}, record.yaw, world);
    Vector3i cell;
    // An empty saved load creates no container; the vehicle still counts as placed and its id is
    // returned.
    if (id == 0 || record.cargo.empty() || !VehicleStorageCellOf(network.vehicles, network.state, id, cell)) return id;
    // Asks for at least 27 slots, and more for a longer saved load, because the copy below writes
    // every saved stack: 30 stacks ask for 30 slots.
    auto& slots = GetContainerSlots(containers, KeyOf(cell), std::max(kVehicleStorageSlots, record.cargo.size()));
    std::copy(record.cargo.begin(), record.cargo.end(), slots.begin());
    return id;
}

SavedVehicleLists RestoreSavedVehicles(const VehicleNetwork& network, game::ItemContainers& containers,
                                       const std::vector<BoatRecord>& saved, const World* world,
                                       std::vector<std::string>& problems)
{
    SavedVehicleLists lists;
    for (const BoatRecord& record : saved) {
        const int definition = FindVehicleDefinition(network.vehicles, record.type);
        if (definition < 0) {
            problems.push_back("Vehículos: '" + record.type +
                               "' ya no existe en mods/vehicles; se guarda aparte y vuelve si vuelve su mod");
            // The record is kept whole, so the next save writes it back with its cargo even though
            // its type is unknown now.
            lists.orphans.push_back(record);
            continue;
        }
        // Carts are not spawned here; PlaceWaitingCarts tries them once the world around their
        // position is ready.
        if (network.vehicles.definitions[static_cast<std::size_t>(definition)].isCart) {
            lists.waitingCarts.push_back(record);
            continue;
        }
        SpawnSavedVehicle(network, containers, static_cast<std::uint32_t>(definition), record, world);
    }
    return lists;
}

void ShowCartLoads(VehicleSystem& vehicles, const OtherPlayersState& shared, game::ItemContainers& containers,
                   const game::RarityRules& rarities)
{
    for (const auto& [id, record] : shared.sharedVehicles) {
        if (!VehicleHasStorage(vehicles, id)) continue;
        const auto* slots = FindContainer(containers, KeyOf(VehicleStorageCell(record.networkId)));
        std::size_t used = 0;
        std::map<std::uint16_t, std::uint32_t> totals;
        std::map<std::uint16_t, std::uint8_t> rarityOf;  // the first stack's rarity
        if (slots != nullptr) {
            for (const game::ItemStack& stack : *slots) {
                if (stack.IsEmpty()) continue;
                ++used;
                totals[stack.item] += stack.count;
                // try_emplace leaves an existing entry alone, so later stacks of the same item
                // with another rarity do not change the colour.
                rarityOf.try_emplace(stack.item, stack.rarity);
            }
        }
        ColorRgba8 colour = kDefaultCargoColour;
        std::uint32_t most = 0;
        for (const auto& [item, total] : totals) {
            // The comparison is strict and the map runs in rising item order, so a tie goes to the
            // lower item number: 40 of item 5 and 40 of item 9 show the colour of item 5.
            if (total > most) {
                most = total;
                colour = RarityTint(rarities, rarityOf[item]);
            }
        }
        // Fill counts occupied slots, not items: 9 slots in use give a third, whether they hold
        // one item each or full stacks. A vehicle with no container yet shows 0 in the default
        // colour.
        SetVehicleCargo(vehicles, id, static_cast<float>(used) / static_cast<float>(kVehicleStorageSlots), colour);
    }
}

std::vector<BoatRecord> KeptVehicleRecords(const VehicleSystem& vehicles, const OtherPlayersState& shared,
                                           game::ItemContainers& containers, const SavedVehicleLists& saved)
{
    std::vector<BoatRecord> records;
    for (const VehicleInstance& vehicle : vehicles.instances) {
        // The index check also guards the lookup below, which supplies the type name the record is
        // saved under.
        if (vehicle.scripted || vehicle.definition >= vehicles.definitions.size()) continue;
        const VehicleDefinition& definition = vehicles.definitions[vehicle.definition];
        // Airships and carriages are left out of the save as well, even when they are not
        // scripted.
        if (definition.isAirship || definition.isCarriage) continue;
        BoatRecord record;
        record.type = definition.id;
        record.x = vehicle.position.x;
        record.y = vehicle.position.y;
        record.z = vehicle.position.z;
        record.yaw = vehicle.yaw;
        // Without a container the cargo stays empty, which SpawnSavedVehicle reads as nothing to
        // restore.
        if (const auto* slots = VehicleStorage(vehicles, shared, containers, vehicle.id)) record.cargo = *slots;
        records.push_back(std::move(record));
    }
    // Leaving out one of these lists would drop its vehicles from the save. A cart that was placed
    // has already left waitingCarts, so it is written once, as a standing vehicle.
    for (const auto* kept : {&saved.orphans, &saved.waitingCarts, &saved.unrailedCarts})
        records.insert(records.end(), kept->begin(), kept->end());
    return records;
}
