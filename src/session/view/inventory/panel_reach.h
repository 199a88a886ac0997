// What stays open beside the inventory and what counts as money in it: the container, board
// and counter close once the player is out of their reach, and the coin items are taken from
// the price rules. Touches the use panels' record and the hero's inventory.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

struct OtherPlayersState;
struct UsePanels;
struct VehicleSystem;
struct World;
namespace game {
struct Inventory;
struct PriceRules;
}  // namespace game

// An open container, board or counter stays open only while the player stays near it (a
// vehicle's storage while its vehicle is near the feet); every one closes with the inventory.
void CloseOutOfReachPanels(UsePanels& panels, const World* world, const VehicleSystem& vehicles,
                           const OtherPlayersState& shared, const Vector3& feet, const Vector3& eye);

// The inventory's coin items and their ratio, its coins converted.
void SetUpCoins(game::Inventory& inventory, const game::PriceRules& prices);
bool IsCoin(const game::PriceRules& prices, std::uint16_t item);
