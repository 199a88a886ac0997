// Ground drops drawn as small bobbing blocks of their item's colour block.
#pragma once

#include <array>

#include "render/render_device.h"
#include "session/state/world_objects/ground_drops.h"

namespace game {
struct ItemRegistry;
}

inline constexpr std::size_t kDropBlockMeshSlots = 250;

// Slot 0 stays empty; slots 1..249 hold the mesh of one lone block.
struct DropBlockMeshes {
    std::array<GpuMesh, kDropBlockMeshSlots> meshes{};
    bool built = false;
};

// Meshes every block id alone in a grid; nothing without a device. Again after a device switch.
void BuildBlockMeshes(DropBlockMeshes& meshes, IRenderDevice* device);
void ReleaseBlockMeshes(DropBlockMeshes& meshes, IRenderDevice* device);

// Each drop whose item exists: a block 0.3 a side of the item's colour block.
void DrawGroundDrops(const GroundDrops& drops, const DropBlockMeshes& meshes, IRenderDevice* device,
                     const game::ItemRegistry& items);
