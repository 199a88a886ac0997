/*
 * Draws falling stalactites, thrown flares and meteors, and makes and frees the meshes they need.
 * Models reach the effects through a finder that turns a library id into a mesh, a palette page
 * and a size. The main pass and the shadow pass share one stalactite routine and differ by a flag.
 * Flares need the model assets and the world, while the meteors are drawn with a device alone.
 */
#include "session/view/drawing/world_events_drawing.h"

#include "models/assets/model_assets.h"
#include "models/model_library.h"
#include "render/render_device.h"
#include "scene/voxel_mesher.h"
#include "session/state/opening/session_world.h"
#include "world/cave_effects.h"
#include "world/meteor_shower.h"

namespace {

// The library's record of a model as the effects draw it, written into the one scratch
// record: each drawing uses the answer before it asks again. None while its mesh is not up.
EffectModelFinder LibraryFinder(const ModelLibrary& library, EffectModel& scratch)
{
    // The finder holds references, so the library and the scratch record must outlive it; callers
    // here keep the scratch on their stack for the one draw.
    return [&library, &scratch](std::uint16_t id) -> const EffectModel* {
        if (id >= library.records.size()) return nullptr;
        const ModelRecord& record = library.records[id];
        // A record may borrow its mesh from another: record 7 with sourceId 3 draws the mesh of
        // record 3 with its own palette page and size. Only one step is followed, and a source
        // outside the library falls back to the record itself.
        const ModelRecord& owner =
            record.sourceId != kNoModel && record.sourceId < library.records.size() ? library.records[record.sourceId]
                                                                                    : record;
        if (owner.mesh.indexCount == 0) return nullptr;
        scratch = EffectModel{owner.mesh, record.palettePage, record.model.sizeX, record.model.sizeY,
                              record.model.sizeZ};
        return &scratch;
    };
}

void DrawStalactites(SessionWorld& world, ModelAssets* assets, IRenderDevice* device, bool shadowPass)
{
    if (assets == nullptr || device == nullptr || world.world == nullptr) return;
    EffectModel scratch;
    DrawFallingStalactites(world.caveEffects, device, LibraryFinder(assets->library, scratch), *world.world,
                           shadowPass);
}

}  // namespace

void CreateWorldEventResources(SessionWorld& world, ModelAssets* assets, IRenderDevice* device,
                               std::vector<std::string>& problems)
{
    if (assets != nullptr) LoadCaveEffectModels(world.caveEffects, MakeModelLookup(assets->library), problems);
    CreateWorldEventMeshes(world, device);
}

void CreateWorldEventMeshes(SessionWorld& world, IRenderDevice* device)
{
    CreateRingEffectMeshes(world.meteors.shower, device, MeshSingleBlock);
    CreateBlockDebrisMeshes(world.caveEffects, device, MeshSingleBlock);
}

void DrawFallingStalactitesAndMeteors(SessionWorld& world, ModelAssets* assets, IRenderDevice* device,
                                      const Vector3& camera)
{
    if (device == nullptr) return;
    DrawStalactites(world, assets, device, false);
    if (assets != nullptr && world.world != nullptr) {
        EffectModel scratch;
        DrawFlares(world.caveEffects, device, LibraryFinder(assets->library, scratch), *world.world, camera,
                   MeshSingleBlock);
    }
    world.meteors.shower.Draw(device, camera, MeshSingleBlock);
}

void DrawFallingStalactiteShadows(SessionWorld& world, ModelAssets* assets, IRenderDevice* device)
{
    DrawStalactites(world, assets, device, true);
}

void ReleaseWorldEventMeshes(SessionWorld& world, IRenderDevice* device)
{
    // The mesh records stay untouched here, so they can still be freed once a device is given.
    if (device == nullptr) return;
    MeteorShower& shower = world.meteors.shower;
    for (GpuMesh* mesh : {&shower.meshA, &shower.meshB, &shower.meshC, &world.caveEffects.sparkMesh}) {
        // Emptying the record after the destroy keeps a second release from freeing the same mesh
        // twice.
        if (mesh->indexCount != 0) device->DestroyMesh(*mesh);
        *mesh = GpuMesh{};
    }
}
