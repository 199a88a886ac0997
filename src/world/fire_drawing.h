// How the fires in sight are drawn: their one-voxel meshes and instance lists, rebuilt each
// frame from the fire simulation. Reads the fires; touches only the device and its own lists.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/vector_math.h"
#include "render/mesh_data.h"
#include "render/render_device.h"

struct FireSimulation;

// Builds the mesh of one voxel in a colour of the world palette; the scene's voxel mesher,
// which sits above the world, provides it. Left empty, no fire mesh is built.
using SingleVoxelMesher = std::function<MeshData(std::uint8_t colourId)>;

// The flames, glows and smoke puffs of the fires in sight: five one-voxel meshes and one
// instance list per mesh, filled anew every frame.
struct FireDrawing {
    SingleVoxelMesher mesher;
    bool meshesCreated = false;
    GpuMesh glowMesh;
    GpuMesh flameMeshYellow;
    GpuMesh flameMeshOrange;
    GpuMesh flameMeshRed;
    GpuMesh smokeMesh;
    std::vector<MeshInstance> glowList;
    std::vector<MeshInstance> yellowList;
    std::vector<MeshInstance> orangeList;
    std::vector<MeshInstance> redList;
    std::vector<MeshInstance> smokeList;
};

// Builds the five meshes on the device; called again after a render backend switch, when the
// old meshes went with the old device.
void CreateFireMeshes(FireDrawing& drawing, IRenderDevice* device);
// Frees the five meshes on the device that made them.
void DestroyFireMeshes(FireDrawing& drawing, IRenderDevice* device);
// Draws the visible fires near the camera; the meshes are built on first use.
void DrawFires(FireSimulation& fire, IRenderDevice* device, const Vector3& cameraPosition);
