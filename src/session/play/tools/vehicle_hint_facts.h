// What the crosshair's hint line needs to know of the vehicles: what the player rides, what
// stands within boarding reach and whether the hand holds a vehicle item. Reads only.
#pragma once

#include "content/transport_fares.h"
#include "core/vector_math.h"
#include "session/play/tools/tool_hints.h"

struct BalloonState;
struct CarriageState;
struct VehicleRide;
struct VehicleSystem;

namespace game {
struct ItemDefinition;
struct PriceRules;
}  // namespace game

struct VehicleHintWorld {
    const VehicleSystem& vehicles;
    const BalloonState& balloon;
    const CarriageState& carriage;
    const VehicleRide& ride;
    Vector3 feet;
    const game::ItemDefinition* held = nullptr;  // the item in the selected slot; null none
    bool petRidden = false;
    const game::TransportFares& fares;
    const game::PriceRules& prices;
};

VehicleHintFacts VehicleHintFactsOf(const VehicleHintWorld& world);
