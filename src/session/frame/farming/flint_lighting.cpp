/*
 * Turns a flint strike into a fire block, or into a hint when the target is refused.
 */
#include "session/frame/farming/flint_lighting.h"

#include "core/random.h"
#include "session/play/block_queries/site_probes.h"
#include "session/frame/farming/farming_world.h"
#include "session/state/farming/session_farming.h"
#include "session/frame/game_session.h"
#include "session/frame/use/use_messages.h"
#include "session/frame/use/use_seams.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

// A strike uses the flint up when the session's draw falls below this.
constexpr float kFlintUseUpChance = 0.25f;

}  // namespace

// A hit on stone at (4, 10, 7) with normal (0, 1, 0) targets (4, 11, 7); a hit on a land plant
// targets the plant's own cell, which the fire replaces. The world must be open.
void LightWithFlint(GameSession& session, const BlockRayHit& hit)
{
    const World& world = *session.world.world;
    const Vector3i target = IsLandPlant(hit.block) ? hit.cell
                                                   : Vector3i{hit.cell.x + hit.normal.x, hit.cell.y + hit.normal.y,
                                                              hit.cell.z + hit.normal.z};
    const bool open = IsAirOrLandPlant(world.GetBlock(target.x, target.y, target.z));
    // A furniture piece can stand in a cell whose block is air, so the pieces are asked as well.
    if (!open || FindPieceAt(world.marks.pieceStore, target.x, target.y, target.z) != nullptr) {
        PushUseHint(session, "Ahí no prende: hace falta aire o hierba delante");
        return;
    }
    if (IsSettlementFireProtected(session, target) || IsInProtectedWall(world, target)) {
        PushUseHint(session, "Aquí el fuego no prende (pueblos, ciudades, estructuras y mazmorras)");
        return;
    }
    SetBlockAndSend(session, target, blocks::kFire);
    // Refused strikes have returned by now, so they neither draw nor cost flint. The flint is
    // taken from the selected slot.
    if (DrawSessionRandom(session.farming.sessionRandom) < kFlintUseUpChance) {
        session.character.hero.inventory.TakeFromSelectedSlot(1);
    }
}
