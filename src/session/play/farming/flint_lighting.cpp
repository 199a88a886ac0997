/*
 * A strike picks one target cell, tests it for room and then for protection, and only then writes
 * fire and draws for the flint's wear. Each refusal returns early with a hint.
 */
#include "session/play/farming/flint_lighting.h"

#include "content/inventory.h"
#include "core/random.h"
#include "session/play/block_queries/site_probes.h"
#include "session/play/farming/farming_world.h"
#include "session/state/farming/session_farming.h"
#include "world/fire_simulation.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

// A strike uses the flint up when the session's draw falls below this.
constexpr float kFlintUseUpChance = 0.25f;

}  // namespace

void LightWithFlint(FarmingWorld& farm, FireSimulation& fire, const BlockRayHit& hit)
{
    World& world = farm.world;
    // Aiming at the top of a block at (4, 10, 7), normal (0, 1, 0), gives (4, 11, 7).
    const Vector3i target = IsLandPlant(hit.block) ? hit.cell
                                                   : Vector3i{hit.cell.x + hit.normal.x, hit.cell.y + hit.normal.y,
                                                              hit.cell.z + hit.normal.z};
    const bool open = IsAirOrLandPlant(world.GetBlock(target.x, target.y, target.z));
    if (!open || FindPieceAt(world.marks.pieceStore, target.x, target.y, target.z) != nullptr) {
        PushFarmingHint(farm, "Ahí no prende: hace falta aire o hierba delante");
        return;
    }
    if (IsFireProtected(fire, world, target) || IsInProtectedWall(world, target)) {
        PushFarmingHint(farm, "Aquí el fuego no prende (pueblos, ciudades, estructuras y mazmorras)");
        return;
    }
    SetBlockAndSend(world, target, blocks::kFire);
    // The draw follows the fire, so a refused strike costs no flint and leaves the session's
    // random state unchanged.
    if (DrawSessionRandom(farm.random) < kFlintUseUpChance) {
        farm.inventory.TakeFromSelectedSlot(1);
    }
}
