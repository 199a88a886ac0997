/*
 * Closes the panels beside the inventory once the player is too far from them, and hands the price
 * rules' coins to the inventory. Closing a panel only clears its open flag. Container, board and
 * shop are decided in that order, because a later one gives way to an earlier one that is still
 * open.
 */
#include "session/view/inventory/panel_reach.h"

#include <algorithm>
#include <cmath>

#include "content/inventory.h"
#include "rules/price_rules.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/state/gameplay/vehicles/vehicle_storage_cell.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/use/session_use.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kPanelReach = 7.5f;
constexpr float kVehicleStorageReach = 5.5f;

float DistanceToCellCentre(const Vector3& eye, const Vector3i& cell)
{
    const Vector3 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f,
                         static_cast<float>(cell.z) + 0.5f};
    const Vector3 d = centre - eye;
    return std::sqrt(Dot(d, d));
}

bool IsFurnitureBlock(BlockId id) { return id == blocks::kFurniture || id == blocks::kFurnitureLight; }

BlockId BlockAt(const World* world, const Vector3i& cell)
{
    // With no world every cell reads as air, which fails the block tests, so a placed container,
    // board or counter closes.
    return world != nullptr ? world->GetBlock(cell.x, cell.y, cell.z) : blocks::kAir;
}

bool ContainerStaysOpen(const UsePanels& panels, const World* world, const VehicleSystem& vehicles,
                        const OtherPlayersState& shared, const Vector3& feet, const Vector3& eye)
{
    const Vector3i& cell = panels.containerCell;
    // This y marks a vehicle's storage, for which no block is tested. The distance runs from the
    // feet to the vehicle's position, with the shorter reach, and a vehicle that is not found
    // closes the container.
    if (cell.y == kVehicleStorageY) {
        const VehicleInstance* vehicle = FindVehicle(vehicles, VehicleIdForStorage(shared, cell));
        if (vehicle == nullptr) return false;
        const Vector3 d = vehicle->position - feet;
        return std::sqrt(Dot(d, d)) <= kVehicleStorageReach;
    }
    const BlockId block = BlockAt(world, cell);
    return (block == blocks::kChest || IsFurnitureBlock(block)) && DistanceToCellCentre(eye, cell) <= kPanelReach;
}

bool FurnitureInReach(const World* world, const Vector3& eye, const Vector3i& cell)
{
    return IsFurnitureBlock(BlockAt(world, cell)) && DistanceToCellCentre(eye, cell) <= kPanelReach;
}

}  // namespace

void CloseOutOfReachPanels(UsePanels& panels, const World* world, const VehicleSystem& vehicles,
                           const OtherPlayersState& shared, const Vector3& feet, const Vector3& eye)
{
    const bool open = panels.inventoryOpen;
    if (panels.containerOpen && (!open || !ContainerStaysOpen(panels, world, vehicles, shared, feet, eye)))
        panels.containerOpen = false;
    // The container flag is already up to date here, so a container closed just above no longer
    // shuts the board.
    if (panels.boardOpen && (!open || panels.containerOpen || !FurnitureInReach(world, eye, panels.boardCell)))
        panels.boardOpen = false;
    if (panels.shopOpen &&
        (!open || panels.containerOpen || panels.boardOpen || !FurnitureInReach(world, eye, panels.shopCounter)))
        panels.shopOpen = false;
}

void SetUpCoins(game::Inventory& inventory, const game::PriceRules& prices)
{
    // A negative ratio becomes 0 before the unsigned cast; -1 would otherwise turn into
    // 18446744073709551615.
    inventory.SetCoinItems(prices.copperCoin, prices.silverCoin, prices.goldCoin,
                           static_cast<std::uint64_t>(std::max(prices.coinRatio, 0)));
    inventory.ConvertCoins();
}

bool IsCoin(const game::PriceRules& prices, std::uint16_t item)
{
    return item == prices.copperCoin || item == prices.silverCoin || item == prices.goldCoin;
}
