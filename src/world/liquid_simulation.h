// The water and lava simulations: only flowing cells keep a level, and only woken
// cells are evaluated. Each evaluation pulls its level from its neighbours, writes
// the result quietly and wakes the neighbours when it changed. Host only.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/simulation_cells.h"

struct World;

// Levels: no entry on a liquid block is a source (read as 0); 1..7 (water) or 1..3
// (lava) flowing, the distance from the nearest source; 8 falling.
inline constexpr std::uint8_t kFallingLevel = 8;

struct LavaSimulation {
    std::vector<BlockChange> contacts;  // blocks hardened by lava since the session last took them
    CellLevelMap levels;                // the flowing lava cells
    std::vector<CellKey> waiting;       // due while their neighbourhood was not loaded
    float waitingTimer = 0.0f;
    std::deque<CellKey> queue;          // cells to evaluate, in wake order
    CellKeySet queued;                  // exactly the keys in queue
    float stepTimer = 0.0f;
};

struct WaterSimulation {
    const LavaSimulation* lava = nullptr;  // of the same world; set by the session before each step
    CellLevelMap mirrorLevels;             // guests only: levels rebuilt from the host's changes
    std::vector<BlockChange> contacts;     // lava blocks hardened by water since the session last took them
    CellLevelMap levels;                   // the flowing water cells
    float probeTimer = 0.0f;
    std::vector<CellKey> waiting;
    float waitingTimer = 0.0f;
    std::deque<CellKey> queue;
    CellKeySet queued;
    float stepTimer = 0.0f;
};

// The neighbourhood a cell's evaluation reads is loaded: its section, the ones above
// and below, and the four side columns with their sections.
bool IsFlowAreaReady(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);

// Queues a cell once; nothing outside the world's heights.
void Wake(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z);
void Wake(LavaSimulation& lava, std::int32_t x, std::int32_t y, std::int32_t z);
// The cell, below, above, then the four sides.
void WakeAround(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z);
void WakeAround(LavaSimulation& lava, std::int32_t x, std::int32_t y, std::int32_t z);

// Positions written by something else: each loses its level and, when it or one of
// its six neighbours holds the liquid, is woken with its surroundings.
void NotifyChanges(WaterSimulation& water, const std::vector<Vector3i>& positions, const World& world);
void NotifyChanges(LavaSimulation& lava, const std::vector<Vector3i>& positions, const World& world);

// Advances by dt seconds; every block written is appended to changes. Lava stays out
// of the cells of the bodies (feet positions of the players).
void Step(WaterSimulation& water, float dt, World& world, std::vector<BlockChange>& changes);
void Step(LavaSimulation& lava, float dt, World& world, std::vector<BlockChange>& changes,
          const std::vector<Vector3>& bodies);

// The level of a water cell from the simulation, else from the guest mirror, else 0.
std::uint8_t LevelAt(const WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z);
// The current of the water at a block in blocks per second.
Vector3 WaterFlowAt(const WaterSimulation& water, const World& world, std::int32_t x, std::int32_t y,
                    std::int32_t z);
// Guest side: keeps the mirror of levels for a water block change received from the host.
void MirrorRemoteChange(WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id,
                        const World& world);
