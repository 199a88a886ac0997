/*
 * Passes the session's models, device and one-block mesher to the dungeon runtime's trap code, to
 * create, draw and release what the traps show.
 */
#include "session/view/dungeons/dungeon_trap_drawing.h"

#include "dungeons/runtime/dungeon_traps.h"
#include "dungeons/runtime/dungeon_traps_drawing.h"
#include "models/assets/model_assets.h"
#include "scene/voxel_mesher.h"

void CreateDungeonTrapResources(DungeonRuntime& dungeons, ModelAssets* assets, IRenderDevice* device,
                                std::vector<std::string>& problems)
{
    if (assets != nullptr) {
        LoadTrapModels(dungeons, assets->library, problems);
        // Follows the lookup, so that models it left pending go to the device now.
        assets->library.UploadPending(device);
    }
    // Outside the check above: the mesh comes from the mesher and needs no assets.
    CreateTrapMeshes(dungeons, device, MeshSingleBlock);
}

void DrawDungeonTraps(DungeonRuntime& dungeons, ModelAssets* assets, IRenderDevice* device, World* world,
                      double clockSeconds, const Vector3& camera, bool shadowPass)
{
    // Both are dereferenced below, so a missing one skips the traps.
    if (assets == nullptr || world == nullptr) return;
    DrawTraps(dungeons, device, assets->library, *world, clockSeconds, camera, shadowPass, MeshSingleBlock);
}

void ReleaseDungeonTrapMeshes(DungeonRuntime& dungeons, IRenderDevice* device) { ReleaseTrapMeshes(dungeons, device); }
