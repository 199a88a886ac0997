/*
 * Turns one press of the place binding into a world edit: a ray finds the target cell, a chain of
 * checks may stop it, one item is taken from the selected slot, and only then is the block
 * written, with its map sample, particles and sound. World and inventory stay untouched until the
 * last check passes, so a stopped press costs nothing. A forge adds a second cell, chosen from
 * where the player stands and written after the first as its marked half.
 */
#include "session/play/hand/block_placing.h"

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "saves/world_map.h"
#include "session/play/dungeons/encounter_follow.h"
#include "session/state/sound/near_sound_reach.h"
#include "world/body_movement.h"
#include "world/particle_system.h"
#include "world/placed_furniture.h"
#include "world/ray_pick.h"
#include "world/world.h"
#include "world/world_queries.h"

namespace {


bool IsCoveredByPiece(const World& world, const Vector3i& cell)
{
    return FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z) != nullptr;
}

// Furniture pieces live in their own store, so a cell whose block is passable can still be taken
// by one; both must be asked.
bool IsUsableTarget(const World& world, const Vector3i& cell)
{
    return IsPassableBlock(world.GetBlock(cell.x, cell.y, cell.z)) && !IsCoveredByPiece(world, cell);
}

// Stricter than the first cell's test: water counts as passable there, because water plants need
// it, so here it has to be excluded separately.
bool IsForgeSecondCellFree(const World& world, const Vector3i& cell, const PhysicsBody& body)
{
    const BlockId block = world.GetBlock(cell.x, cell.y, cell.z);
    return IsPassableBlock(block) && !IsWaterBlock(block) && !IsCoveredByPiece(world, cell) &&
           !CellOverlapsBody(cell, body);
}

// The explored map shows the placed block where its column is mapped.
void RefreshMapAt(HandWorld& world, const Vector3i& cell)
{
    if (world.map != nullptr) RefreshMapSample(*world.map, world.world, cell.x, cell.z);
}

// A cell in a running fight's room or its walls takes no block, and the player is told why.
bool RefusedByRunningFight(HandWorld& world, SessionHand& hand, const Vector3i& cell)
{
    if (!IsInActiveEncounterBox(world.fights, cell)) return false;
    PushHandHint(world, hand, "En plena pelea no se construye: vence primero a la horda");
    return true;
}

}  // namespace

// The side follows the direction from the first cell's centre to the player, so the same cell
// gives another second cell when the player walks round it. With first.x = 4 and the player at x =
// 6.5, dx is 2.0.
Vector3i ForgeSecondCell(const Vector3i& first, const Vector3& player)
{
    const float dx = player.x - (static_cast<float>(first.x) + 0.5f);
    const float dz = player.z - (static_cast<float>(first.z) + 0.5f);
    switch (FacingFromDirection(dx, dz)) {
    case 0: return {first.x + 1, first.y, first.z};
    case 1: return {first.x, first.y, first.z - 1};
    case 2: return {first.x - 1, first.y, first.z};
    default: return {first.x, first.y, first.z + 1};
    }
}

// The comparisons are strict, so a body that only touches a face does not overlap. A body 0.5 wide
// at x = 1.25 spans 1.0 to 1.5: it meets cell 1 but not cell 0, which ends at 1.0. In height the
// box starts at position.y and rises from there.
bool CellOverlapsBody(const Vector3i& cell, const PhysicsBody& body)
{
    const float half = body.width * 0.5f;
    const float x0 = static_cast<float>(cell.x);
    const float y0 = static_cast<float>(cell.y);
    const float z0 = static_cast<float>(cell.z);
    return x0 < body.position.x + half && x0 + 1.0f > body.position.x - half && y0 < body.position.y + body.height &&
           y0 + 1.0f > body.position.y && z0 < body.position.z + half && z0 + 1.0f > body.position.z - half;
}

PlacingResult PlaceHeldBlock(HandWorld& world, SessionHand& hand, const HandAim& aim,
                             const game::ItemDefinition* item, const PhysicsBody& body, game::Inventory& inventory)
{
    if (!hand.input.placePressed || hand.input.useTaken || item == nullptr || item->placesBlock == blocks::kAir) {
        return PlacingResult::kNone;
    }
    const BlockRayHit hit = RayPickBlock(world.world, aim.origin, aim.direction, aim.rayLength, false);
    if (!hit.hit) return PlacingResult::kNone;
    const bool smallPlant = IsSmallPlantBlock(hit.block);
    // A zero normal points to no neighbouring cell, so such a hit counts only for a small plant,
    // whose own cell is the target.
    const bool hasFace = hit.normal.x != 0 || hit.normal.y != 0 || hit.normal.z != 0;
    // Reach is measured from the eye, not from the ray's origin, so a long ray can hit a block
    // that is still too far.
    if ((!hasFace && !smallPlant) || (hit.point - aim.eye).Length() > kBlockReach) return PlacingResult::kNone;

    // A hit on cell (3, 10, 5) with normal (0, 1, 0) targets (3, 11, 5); a small plant there would
    // give (3, 10, 5) itself and be replaced.
    const Vector3i cell = smallPlant ? hit.cell
                                     : Vector3i{hit.cell.x + hit.normal.x, hit.cell.y + hit.normal.y,
                                                hit.cell.z + hit.normal.z};
    const BlockId block = item->placesBlock;
    const bool usable = IsUsableTarget(world.world, cell);
    const bool inPlayer = CellOverlapsBody(cell, body);

    if (usable && IsWaterPlantBlock(block) &&
        !IsWaterBlock(world.world.GetBlock(cell.x, cell.y, cell.z))) {
        PushHandHint(world, hand, item->name + ": sólo se planta dentro del agua");
        return PlacingResult::kRefused;
    }
    const Vector3i second = ForgeSecondCell(cell, body.position);
    // The hint appears only when the first cell would do, so the player is not told about the
    // second one for a spot that fails anyway.
    if (usable && !inPlayer && block == blocks::kForge && !IsForgeSecondCellFree(world.world, second, body)) {
        PushHandHint(world, hand, "La fragua ocupa dos bloques: deja libre el de su derecha");
        return PlacingResult::kRefused;
    }
    // The order matters: taking the item is the last operand, so it runs only when the others have
    // let the press through. A failed take, as from an empty slot, ends here before any write.
    if (!usable || inPlayer || RefusedByRunningFight(world, hand, cell) || !inventory.TakeFromSelectedSlot(1)) {
        return PlacingResult::kNone;
    }
    if (IsPartialBlock(block)) {
        world.world.SetBlockFacing(cell.x, cell.y, cell.z,
                                   FacingFromDirection(body.position.x - (static_cast<float>(cell.x) + 0.5f),
                                                       body.position.z - (static_cast<float>(cell.z) + 0.5f)));
    }
    world.world.SetBlock(cell.x, cell.y, cell.z, block, BlockEditCause::kHand);
    RefreshMapAt(world, cell);
    if (world.particles != nullptr) world.particles->EmitBurst(BlockSoundPoint(cell), block, kPlaceParticles, 1.0f);
    audio::RequestSoundAt(world.sounds, audio::kSoundBlockPlace, BlockSoundPoint(cell), kPlaceSoundVolume, 1.0f,
                          kNearSoundReference, kNearSoundMaximum, Vector3{});
    if (block == blocks::kForge) {
        // The second half copies the state stored for the first, so it is read after the first
        // cell is written. No further item is taken: one pays for both halves.
        world.world.SetBlockFacing(second.x, second.y, second.z, world.world.GetBlockState(cell.x, cell.y, cell.z));
        world.world.MarkSecondHalf(second.x, second.y, second.z);
        world.world.SetBlock(second.x, second.y, second.z, blocks::kForge, BlockEditCause::kHand);
        RefreshMapAt(world, second);
    }
    return PlacingResult::kPlaced;
}
