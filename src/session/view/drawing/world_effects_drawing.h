// The world's effects in the scene: falling sand and gravel and the fires near the camera,
// between the ambient effects and the sculpt view, and the block particles. Their one-block
// meshes come from the scene's voxel mesher. Touches the upkeep's fire, falling blocks and
// particles, on the device it is handed (none: nothing is drawn or made).
#pragma once

#include "core/vector_math.h"

class IRenderDevice;
struct SessionUpkeep;
struct World;

// Hands the fire its mesher and makes the fire and falling-block meshes on the device;
// nothing is made without a device, and a draw makes whatever is missing.
void CreateWorldEffectMeshes(SessionUpkeep& upkeep, IRenderDevice* device);

// The falling blocks, then the fire.
void DrawFallingBlocksAndFires(SessionUpkeep& upkeep, IRenderDevice* device, const Vector3& camera);

// Frees the fire and falling-block meshes before the world's meshes go; the next draw
// makes them again, on whatever device is current then.
void ReleaseWorldEffectMeshes(SessionUpkeep& upkeep, IRenderDevice* device);

// The block-particle system: one fixed step of its particles in the world, and their drawing.
void StepBlockParticles(SessionUpkeep& upkeep, World* world, float dt);
void DrawBlockParticles(SessionUpkeep& upkeep, IRenderDevice* device);
