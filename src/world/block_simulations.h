// The block simulations of one open world, owned by the session: water, lava, fire and
// falling blocks, with what their frame carries from one to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "world/falling_blocks.h"
#include "world/fire_simulation.h"
#include "world/liquid_simulation.h"
#include "world/simulation_cells.h"

struct World;

struct BlockSimulations {
    WaterSimulation water;
    LavaSimulation lava;
    FireSimulation fire;
    FallingBlockSimulation falling;
    std::uint64_t gapsWokenAtLoad = 0;  // openings beside water woken when sections loaded, for the probe
};

// The same simulations where their owner keeps them apart (the liquids with the world's
// saved state, fire and falling blocks with the frame's upkeep).
struct BlockSimulationParts {
    WaterSimulation& water;
    LavaSimulation& lava;
    FireSimulation& fire;
    FallingBlockSimulation& falling;
    std::uint64_t& gapsWokenAtLoad;
};

// What the session gives one frame of the simulations.
struct BlockSimulationFrame {
    float dt = 0.0f;
    bool isHost = true;
    Vector3 localPlayer;         // the local player's position, for the water probe
    std::vector<Vector3> bodies;  // the feet of the local and every remote player
    float rain = 0.0f;           // the weather's rain intensity, 0..1
    FallEffects fallEffects;
};

// What one frame leaves for the session: every block written, to broadcast, and the
// blocks hardened where water and lava met, for their steam and hiss.
struct BlockSimulationResults {
    std::vector<BlockChange> changes;
    std::vector<BlockChange> contacts;
};

// Openings beside water that freshly loaded sections give each frame.
inline constexpr std::size_t kLiquidCandidateSections = 2;
inline constexpr std::size_t kLiquidCandidatePositions = 512;

// One frame of the block simulations, in their calling order. On the host: the edits since
// the last frame go to water, then the openings of new sections; water steps, then lava
// (kept out of the players' cells); the contacts are handed over; the lava this frame wrote
// is offered to the fire, the fire updates, its writes reach the falling blocks, which update;
// what fire and falling blocks wrote wakes the water. A guest runs only the fire's and the
// falling blocks' own views. results is emptied first.
void StepBlockSimulations(const BlockSimulationParts& sims, World& world,
                          const BlockSimulationFrame& frame, BlockSimulationResults& results);
void StepBlockSimulations(BlockSimulations& sims, World& world,
                          const BlockSimulationFrame& frame, BlockSimulationResults& results);
