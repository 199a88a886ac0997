/*
 * Makes, draws and frees the meshes of fires, falling blocks and block particles, which all share
 * the scene's one-block mesher. Creation checks what already exists, so it can be called
 * repeatedly and fills in just what is missing. Release hands the same meshes back to the current
 * device and must come before that device goes away.
 */
#include "session/frame/drawing/world_effects_drawing.h"

#include "scene/voxel_mesher.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/frame/forge/forge_drawing.h"
#include "session/frame/game_session.h"
#include "world/falling_blocks.h"
#include "world/fire_drawing.h"
#include "world/fire_simulation.h"

namespace {

// Null when the session has no device owner or the owner is empty; callers decide what still works
// without one.
IRenderDevice* DeviceOf(const GameSession& session)
{
    return session.device != nullptr ? session.device->get() : nullptr;
}

}  // namespace

void CreateWorldEffectMeshes(GameSession& session)
{
    // A flame's colour is a palette entry, which the lone-block mesh takes as its colour.
    FireDrawing& fire = session.upkeep.fire.drawing;
    // Set before the device test, so the fire has its mesher even when no mesh can be made yet.
    fire.mesher = MeshSingleBlock;
    IRenderDevice* device = DeviceOf(session);
    if (device == nullptr)
        return;
    // Made without a device, the fire would count its meshes as made and never draw.
    if (!fire.meshesCreated)
        CreateFireMeshes(fire, device);
    FallingBlockSimulation& falling = session.upkeep.falling;
    // Made when both meshes are empty; one with indices is enough to count the pair as present.
    if (falling.sandMesh.indexCount == 0 && falling.gravelMesh.indexCount == 0)
        CreateFallingBlockMeshes(falling, device, MeshSingleBlock);
    ParticleSystem& particles = session.upkeep.particles;
    // The mesh at index 1 stands for the whole set: no indices there means the set has not been
    // built.
    if (particles.blockMeshes[1].indexCount == 0)
        BuildBlockItemMeshes(particles, device, MeshSingleBlock);
}

void DrawWorldEffects(GameSession& session)
{
    DrawAmbientAndStormEffects(session);
    IRenderDevice* device = DeviceOf(session);
    if (device != nullptr) {
        const Vector3& camera = session.player.camera.position;
        DrawFallingBlocks(session.upkeep.falling, device, camera, MeshSingleBlock);
        DrawFires(session.upkeep.fire, device, camera);
    }
    // Stays outside the device test above, so the sculpt view is called with a null device too.
    DrawSculptForgeView(session.forge, DeviceOf(session), session.app.models);
}

void ReleaseWorldEffectMeshes(GameSession& session)
{
    IRenderDevice* device = DeviceOf(session);
    DestroyFireMeshes(session.upkeep.fire.drawing, device);
    DestroyFallingBlockMeshes(session.upkeep.falling, device);
    ReleaseBlockItemMeshes(session.upkeep.particles, device);
}

void StepBlockParticles(GameSession& session, float dt)
{
    // The particles are stepped against the world's blocks, so without a world they stand still.
    if (session.world.world != nullptr)
        session.upkeep.particles.Update(dt, *session.world.world, DeviceOf(session));
}

void DrawBlockParticles(GameSession& session)
{
    if (IRenderDevice* device = DeviceOf(session))
        session.upkeep.particles.Draw(device);
}
