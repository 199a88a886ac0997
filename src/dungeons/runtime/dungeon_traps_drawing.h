// The moving parts of the dungeon traps near the camera: the swinging pendulums with their
// arms, the darts flying or stuck in a wall, and the gas puffs of the vents, all puffs in one
// instanced draw. Drawn twice a frame: into the sun's shadow map (pendulums and darts only)
// and in the main pass.
#pragma once

#include "core/vector_math.h"
#include "world/single_block_mesher.h"

class IRenderDevice;
struct DungeonRuntime;
struct DungeonTrap;
struct ModelLibrary;
struct World;

inline constexpr float kTrapDrawDistanceSquared = 2304.0f;  // 48 blocks from the camera

// The puffs of one vent at the world time, appended to the runtime's puff instances; none
// while its phase is at or below 0.02.
void CollectVentPuffs(DungeonRuntime& runtime, const DungeonTrap& vent, double worldSeconds,
                      const Vector3& camera);

// Nothing without a device. The main pass sets the model light per part and makes the puff
// mesh when it is still missing.
void DrawTraps(DungeonRuntime& runtime, IRenderDevice* device, const ModelLibrary& library, World& world,
               double worldSeconds, const Vector3& camera, bool shadowPass, const SingleBlockMesher& mesher);
