// What a cart does besides moving: the drill that cuts into the rock at the end of the
// track and asks the session for a new rail, the debris it throws, and the rolling,
// clicking and drilling sounds.
#pragma once

#include <cstdint>

#include "session/state/gameplay/vehicles/rail_track.h"

struct VehicleDefinition;
struct VehicleInstance;
struct VehicleSystem;
struct World;

inline constexpr float kDrillCutSeconds = 0.7f;   // between requests while rock must be cut
inline constexpr float kDrillLaySeconds = 0.15f;  // between requests when only a rail is laid

// A drill cart stopped at the end of its track and pushed forward looks at `ahead`, the
// tile past the end: over solid ground it counts towards the next rail request.
void RunCartDrill(VehicleSystem& vehicles, VehicleInstance& cart, const RailTile& ahead, const World& world, float h);

// Chips and dust out of the drill's front, three a step while the particle list has room.
void ThrowDrillDebris(VehicleSystem& vehicles, VehicleInstance& cart, const VehicleDefinition& definition);

// The drill's loop while it cuts, otherwise the wheels' roll and the rail joints' clicks.
void PlayCartSounds(VehicleSystem& vehicles, VehicleInstance& cart, float h);
