// The session's side of the drill cart: the cells the drill asked to clear are broken into
// the player's backpack (or refused, with the drill's grade), and a rail from the backpack is
// laid in front. Every change goes through the world's edit list, which saves and shares it.
#pragma once

#include <cstdint>
#include <string>

struct HudMessageList;
struct ItemHandOver;
struct LavaSimulation;
struct VehicleSystem;
struct World;
namespace game {
struct MiningRules;
}

inline constexpr float kDrillMessageSeconds = 3.0f;
inline constexpr std::int32_t kDeepestDrillY = -446;

struct DrillRailsWorld {
    World& world;
    VehicleSystem& vehicles;
    const game::MiningRules& mining;
    const LavaSimulation* lava = nullptr;  // the flowing lava cells, which yield nothing; may be null
    const ItemHandOver& handOver;          // where the cut blocks go, and the backpack the rails come from
    HudMessageList& messages;
    float& messageTimer;                   // the cool-down of the drill's two messages
};

// "El taladro no puede con eso (rompe hasta el grado II)" for drill grade 2.
std::string DrillRefusal(std::int32_t drillGrade);

// Carries out the rail requests of the vehicle the player drives (0: none) and empties the list.
void CarryOutDrillRequests(DrillRailsWorld& drill, std::int32_t drivenVehicle);
