/*
 * Keeps the name of the aimed block up to date at a fixed interval instead of in every frame. A
 * refresh empties the old name first, so each early return after that leaves no name to show.
 */
#include "session/play/tools/aimed_block_name.h"

#include <cmath>

#include "content/item_registry.h"
#include "session/state/hud/block_display_names.h"
#include "session/play/tools/camera_block_pick.h"
#include "session/state/opening/session_character.h"
#include "session/play/tools/tool_hints.h"
#include "world/body_movement.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr float kAimedNameReach = 6.0f;

}  // namespace

void RefreshAimedBlockName(AimedBlockNames& names, const AimedNameWorld& world)
{
    names.timer -= world.frameSeconds;
    // At 0.016 s a frame and a wait of 0.1 s, the seventh frame does the lookup.
    if (names.timer > 0.0f) return;
    names.timer = kAimedNameRefreshSeconds;
    names.aimed.clear();
    if (world.items == nullptr) return;
    // Done on the first refresh that has an item registry, even while names are hidden; the flag
    // keeps the tables from being built again.
    if (!names.built) {
        names.built = true;
        BuildBlockItems(*world.items, names.itemOf);
        if (world.dataFolder != nullptr) LoadBlockDisplayNames(*world.dataFolder, names.display);
    }
    if (!world.shown || world.player.playerDead || world.world == nullptr) return;
    const BlockRayHit pick = PickBlockFromCamera(world.player, *world.world, false);
    const Vector3 toHit = pick.point - EyePosition(world.player.playerBody);
    // The pick's ray starts at the camera, so its hit can lie farther from the eye than the hand
    // reaches; this measures from the eye itself.
    if (!pick.hit || std::sqrt(Dot(toHit, toHit)) > kAimedNameReach) return;
    // Furniture blocks share two block ids, so the piece standing in the cell tells which item it
    // is; kNoItem stays when no piece is found.
    std::uint16_t pieceItem = game::kNoItem;
    if (pick.block == blocks::kFurniture || pick.block == blocks::kFurnitureLight) {
        const PlacedFurniture* piece =
            FindPieceAt(world.world->marks.pieceStore, pick.cell.x, pick.cell.y, pick.cell.z);
        if (piece != nullptr) pieceItem = piece->item;
    }
    names.aimed = AimedBlockName(names, *world.items, pick.block, pieceItem);
}
