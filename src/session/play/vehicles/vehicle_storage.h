// A vehicle's load: the container store keeps it under the vehicle's network id, so every
// peer finds the same cell. The saved vehicles come back with their loads, the carts show
// theirs, and the save gathers every vehicle the world keeps with what it carries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "saves/boats_file.h"
#include "session/play/rules/world_height_containers.h"
#include "session/state/rules/saved_vehicles.h"

struct OtherPlayersState;
struct VehicleNetwork;
struct VehicleSystem;
struct World;

namespace game {
struct RarityRules;
}

inline constexpr std::size_t kVehicleStorageSlots = 27;

// The vehicle exists and its definition carries a load.
bool VehicleHasStorage(const VehicleSystem& vehicles, std::int32_t vehicleId);
// The cell of the vehicle's load; false for a vehicle without storage or network record.
bool VehicleStorageCellOf(const VehicleSystem& vehicles, const OtherPlayersState& shared, std::int32_t vehicleId,
                          Vector3i& cell);
// The vehicle's container; none when it has no storage or nothing was ever put there.
game::ItemContainers::mapped_type* VehicleStorage(const VehicleSystem& vehicles, const OtherPlayersState& shared,
                                                  game::ItemContainers& containers, std::int32_t vehicleId);
// The vehicle whose load a storage cell holds; 0 when none.
std::int32_t VehicleIdForStorage(const OtherPlayersState& shared, const Vector3i& cell);

// A saved vehicle stands again as a shared one, its load back in its new storage. The
// vehicle id, 0 when it could not be placed.
std::int32_t SpawnSavedVehicle(const VehicleNetwork& network, game::ItemContainers& containers,
                               std::uint32_t definition, const BoatRecord& record, const World* world);

// The world's saved vehicles, checked against this session's definitions: boats stand again
// at once with their loads, carts go to the waiting list, a vanished kind is kept aside with
// a problem line.
SavedVehicleLists RestoreSavedVehicles(const VehicleNetwork& network, game::ItemContainers& containers,
                                       const std::vector<BoatRecord>& saved, const World* world,
                                       std::vector<std::string>& problems);

// Each shared vehicle with storage shows its load: used slots of 27, coloured by the rarity
// of the item it carries most of (grey when empty).
void ShowCartLoads(VehicleSystem& vehicles, const OtherPlayersState& shared, game::ItemContainers& containers,
                   const game::RarityRules& rarities);

// What the world save keeps: every vehicle standing that no line or convoy drives, with its
// load, then the saved ones that did not come back this session (unknown kinds, carts
// waiting for their column or their rail), unchanged.
std::vector<BoatRecord> KeptVehicleRecords(const VehicleSystem& vehicles, const OtherPlayersState& shared,
                                           game::ItemContainers& containers, const SavedVehicleLists& saved);
