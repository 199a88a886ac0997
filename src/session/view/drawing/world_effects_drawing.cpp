/*
 * Makes, draws, steps and frees the fire, falling-block and block-particle effects kept in the
 * session's upkeep record. The create call is guarded by mesh checks, so it may be repeated
 * without rebuilding what is there. Drawing passes the same one-block mesher on, and particles
 * move only in their own step.
 */
#include "session/view/drawing/world_effects_drawing.h"

#include "scene/voxel_mesher.h"
#include "session/state/upkeep/upkeep_state.h"
#include "world/falling_blocks.h"
#include "world/fire_drawing.h"
#include "world/fire_simulation.h"

void CreateWorldEffectMeshes(SessionUpkeep& upkeep, IRenderDevice* device)
{
    // A flame's colour is a palette entry, which the lone-block mesh takes as its colour.
    FireDrawing& fire = upkeep.fire.drawing;
    // Set before the device check because DrawFires is handed no mesher, unlike DrawFallingBlocks.
    fire.mesher = MeshSingleBlock;
    if (device == nullptr)
        return;
    // Made without a device, the fire would count its meshes as made and never draw.
    if (!fire.meshesCreated)
        CreateFireMeshes(fire, device);
    FallingBlockSimulation& falling = upkeep.falling;
    // One non-empty mesh of the two is enough to skip the build.
    if (falling.sandMesh.indexCount == 0 && falling.gravelMesh.indexCount == 0)
        CreateFallingBlockMeshes(falling, device, MeshSingleBlock);
    ParticleSystem& particles = upkeep.particles;
    // Entry 1 stands for the whole set of block meshes.
    if (particles.blockMeshes[1].indexCount == 0)
        BuildBlockItemMeshes(particles, device, MeshSingleBlock);
}

void DrawFallingBlocksAndFires(SessionUpkeep& upkeep, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr)
        return;
    DrawFallingBlocks(upkeep.falling, device, camera, MeshSingleBlock);
    DrawFires(upkeep.fire, device, camera);
}

void ReleaseWorldEffectMeshes(SessionUpkeep& upkeep, IRenderDevice* device)
{
    DestroyFireMeshes(upkeep.fire.drawing, device);
    DestroyFallingBlockMeshes(upkeep.falling, device);
    ReleaseBlockItemMeshes(upkeep.particles, device);
}

void StepBlockParticles(SessionUpkeep& upkeep, World* world, float dt)
{
    // Without a world the particles stay as they are.
    if (world != nullptr)
        upkeep.particles.Update(dt, *world);
}

void DrawBlockParticles(SessionUpkeep& upkeep, IRenderDevice* device)
{
    if (device != nullptr)
        upkeep.particles.Draw(device);
}
