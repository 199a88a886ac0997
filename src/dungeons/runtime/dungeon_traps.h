// The dungeon traps acting on the local player: spikes anywhere, and in the plan he stands in
// the crumbling floors, the dart plates, the pendulum blades and the poison vents. Nothing
// here hurts the player; each hit becomes a TrapEvent the session applies, and only the
// crumbling floor writes blocks. Also the trap models and the gas puff mesh the drawing uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "world/simulation_cells.h"
#include "world/single_block_mesher.h"

class IRenderDevice;
struct DungeonRuntime;
struct DungeonTrap;
struct ModelLibrary;
struct World;

inline constexpr float kLongestTrapStepSeconds = 0.1f;  // a longer frame is simulated as this
inline constexpr float kTrapReachBlocks = 6.0f;         // along the corridor and in height
inline constexpr float kPendulumArmBlocks = 3.3f;
inline constexpr float kPendulumPivotHeightBlocks = 4.0f;
inline constexpr std::size_t kGasPuffsPerVent = 48;

// The key of a trap's timer: its plan's site key and its index in the plan's traps.
std::uint64_t TrapTimerKey(std::uint64_t siteKey, std::size_t trapIndex);
// The hash of the trap's cell that shifts its vent puffs and pendulum swing.
std::uint32_t TrapHash(const DungeonTrap& trap);

// Where a point lies in a trap's corridor: along its direction and across it, from the
// centre of the trap's cell.
struct CorridorOffset {
    float along = 0.0f;
    float across = 0.0f;
};
CorridorOffset TrapCorridorOffset(const DungeonTrap& trap, const Vector3& point);

// 0..1: a vent puffs for 1.6 s out of every 4 s of world time, each vent shifted by its hash.
float VentPhase(const DungeonTrap& trap, double worldSeconds);
// The pendulum's swing angle in radians at the world time; the blade hangs 3.3 blocks below
// its pivot, 4 blocks above the floor.
float PendulumAngle(const DungeonTrap& trap, double worldSeconds);

// One frame of the traps for the local player standing with his feet at `feet`: cool-downs
// and timers run down by the frame (at most 0.1 s), spikes hurt, the traps of the current
// plan within reach act, the darts fly. Events are appended to the runtime's trap events;
// the blocks a collapsing floor removes go through World::SetBlock and, when given, into
// `changes`. Nothing happens when dt is not above 0.
void SimulateTraps(DungeonRuntime& runtime, float dt, double worldSeconds, const Vector3& feet, World& world,
                   std::vector<BlockChange>* changes);

// The pendulum's blade and arm and the dart models by name; a missing one stays unloaded
// and is not drawn. Called when the world is loaded.
void LoadTrapModels(DungeonRuntime& runtime, ModelLibrary& library, std::vector<std::string>& problems);
// The gas puff mesh on the device (unless one is made) and room for a frame's puffs;
// nothing without a device.
void CreateTrapMeshes(DungeonRuntime& runtime, IRenderDevice* device, const SingleBlockMesher& mesher);
// Frees the puff mesh before the device goes; the next drawing makes it again.
void ReleaseTrapMeshes(DungeonRuntime& runtime, IRenderDevice* device);
