/*
 * Builds one small mesh per block id and draws each ground drop with the mesh its item's colour
 * selects. The meshes must be built on the device before drops are drawn, because a slot without
 * indices is skipped.
 */
#include "session/state/world_objects/ground_drop_drawing.h"

#include <cmath>
#include <memory>

#include "content/item_registry.h"
#include "scene/voxel_mesher.h"

namespace {

constexpr float kDropBlockScale = 0.3f;
constexpr float kDropBlockInset = 0.15f;
constexpr float kDropBlockLift = 0.12f;
constexpr float kBobHeight = 0.08f;
constexpr float kBobRate = 3.0f;

}  // namespace

void BuildBlockMeshes(DropBlockMeshes& meshes, IRenderDevice* device)
{
    if (device == nullptr)
        return;
    auto section = std::make_unique<ChunkSection>();
    // One section serves every id: each pass overwrites the same cell, so the mesher sees a single
    // block.
    for (std::size_t id = 1; id < kDropBlockMeshSlots; ++id) {
        section->Set(0, 0, 0, static_cast<BlockId>(id));
        MeshInput input;
        input.section = section.get();
        meshes.meshes[id] = device->CreateMesh(BuildVoxelMesh(input));
    }
    meshes.built = true;
}

void ReleaseBlockMeshes(DropBlockMeshes& meshes, IRenderDevice* device)
{
    if (device == nullptr)
        return;
    for (GpuMesh& mesh : meshes.meshes) {
        device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
    meshes.built = false;
}

void DrawGroundDrops(const GroundDrops& drops, const DropBlockMeshes& meshes, IRenderDevice* device,
                     const game::ItemRegistry& items)
{
    if (device == nullptr)
        return;
    for (const GroundDrop& drop : drops.drops) {
        const game::ItemDefinition* item = items.Get(drop.itemId);
        if (item == nullptr || item->color >= kDropBlockMeshSlots)
            continue;
        const GpuMesh& mesh = meshes.meshes[item->color];
        if (mesh.indexCount == 0)
            continue;
        // The inset is half the 0.3 scale, which centres the block on the drop. The base bobs
        // between 0.04 and 0.20 above the drop's position, and age drives the sine, so drops of
        // different ages bob out of step.
        const Vector3 at = {drop.position.x - kDropBlockInset,
                            drop.position.y + kDropBlockLift + kBobHeight * std::sin(kBobRate * drop.age),
                            drop.position.z - kDropBlockInset};
        device->DrawChunkMesh(mesh, at, kDropBlockScale);
    }
}
