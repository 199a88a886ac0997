// The session's drawing of the dungeon traps: their models looked up and the puff mesh made
// when the world opens, the moving parts drawn into the shadow map and the main pass on the
// world clock, the puff mesh released before the device goes.
#pragma once

#include <string>
#include <vector>

#include "core/vector_math.h"

class IRenderDevice;
struct DungeonRuntime;
struct ModelAssets;
struct World;

// The pendulum and dart models, uploaded, and the gas puff mesh.
void CreateDungeonTrapResources(DungeonRuntime& dungeons, ModelAssets* assets, IRenderDevice* device,
                                std::vector<std::string>& problems);

// The traps near the camera at the world time (TrapClockSeconds of the clock).
void DrawDungeonTraps(DungeonRuntime& dungeons, ModelAssets* assets, IRenderDevice* device, World* world,
                      double clockSeconds, const Vector3& camera, bool shadowPass);

void ReleaseDungeonTrapMeshes(DungeonRuntime& dungeons, IRenderDevice* device);
