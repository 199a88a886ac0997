// Kobold convoys: a player riding a cart onto a dungeon's rail line is joined by two kobold
// carts that follow him along it, a shooter and a caster aboard; leaving the line or the
// rails sends them away.
#pragma once

#include <cstdint>
#include <vector>

#include "session/state/gameplay/vehicles/rail_carts_state.h"

struct VehicleSystem;
struct World;
namespace creatures {
class CreatureWorld;
}
namespace game {
struct CreatureSpecies;
}

inline constexpr float kConvoyPollSeconds = 0.5f;
inline constexpr std::int32_t kConvoySearchRadius = 96;  // blocks around the player's cart

void UpdateKoboldConvoy(KoboldConvoy& convoy, float dt, const World& world, VehicleSystem& vehicles,
                        creatures::CreatureWorld& creatures, const std::vector<game::CreatureSpecies>& species,
                        std::int32_t riddenVehicle);

// Every member cart goes, every living rider is marked removed, the list empties.
void RemoveKoboldConvoy(KoboldConvoy& convoy, VehicleSystem& vehicles, creatures::CreatureWorld& creatures);
