// The world's events in the scene: the stalactites and icicles falling with their own
// models, the thrown flares with their sparks, and the meteors with their warning rings, heads and embers. Their models come from
// the model library, the meteors' one-block meshes from the scene's voxel mesher. Touches the
// session world's cave effects and meteors, on the device it is handed (none: nothing is
// drawn or made).
#pragma once

#include <string>
#include <vector>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;
struct SessionWorld;

// Looks up the falling stalactites' and the flare's models and makes the meteors' meshes on the device.
void CreateWorldEventResources(SessionWorld& world, ModelAssets* assets, IRenderDevice* device,
                               std::vector<std::string>& problems);

// The meteors' ring meshes and the debris sparks' mesh on the device, at set-up and after a
// backend switch released them.
void CreateWorldEventMeshes(SessionWorld& world, IRenderDevice* device);

// The falling stalactites lit where they are, the flares in flight and their sparks, then the
// meteors near the camera.
void DrawFallingStalactitesAndMeteors(SessionWorld& world, ModelAssets* assets, IRenderDevice* device,
                                      const Vector3& camera);

// The falling stalactites into the sun's shadow map.
void DrawFallingStalactiteShadows(SessionWorld& world, ModelAssets* assets, IRenderDevice* device);

// Frees the meteors' and the debris sparks' meshes at exit; a draw makes them again.
void ReleaseWorldEventMeshes(SessionWorld& world, IRenderDevice* device);
