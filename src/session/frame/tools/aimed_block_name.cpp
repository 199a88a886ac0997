/*
 * Splits the work in two: a timed refresh finds the name and stores it, and the drawing, run more
 * often, only reads the stored text. Both ask BlockNamesShown, so opening a panel hides the box at
 * once instead of at the next refresh.
 */
#include "session/frame/tools/aimed_block_name.h"

#include <cmath>

#include "content/item_registry.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "session/frame/game_session.h"
#include "session/state/hud/block_display_names.h"
#include "session/frame/tools/camera_block_pick.h"
#include "session/play/tools/tool_hints.h"
#include "world/body_movement.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr float kAimedNameReach = 6.0f;

// The panels that hide the aimed block's name.
bool NameBoxHidden(const GameSession& session)
{
    const SessionPanelKeys& keys = session.panelKeys;
    return keys.codexOpen || keys.skillTreeOpen || keys.worldMapOpen ||
           session.forge.forgeOpen || session.panels.pauseMenuOpen;
}

bool BlockNamesShown(const GameSession& session)
{
    return session.settings != nullptr && session.settings->blockNames && !NameBoxHidden(session);
}

}  // namespace

void RefreshAimedBlockName(GameSession& session)
{
    AimedBlockNames& names = session.tools.blockNames;
    names.timer -= static_cast<float>(session.timing.frameDt);
    if (names.timer > 0.0f) return;
    // Restarts the full interval rather than adding to the remainder, so a long frame causes one
    // lookup, not several.
    names.timer = kAimedNameRefreshSeconds;
    // Cleared before the early returns below, so a failed lookup leaves no old name behind.
    names.aimed.clear();
    if (session.items == nullptr) return;
    if (!names.built) {
        names.built = true;
        BuildBlockItems(*session.items, names.itemOf);
        if (session.app.dataFolder != nullptr) LoadBlockDisplayNames(*session.app.dataFolder, names.display);
    }
    // The world is tested here because the camera pick dereferences it.
    if (!BlockNamesShown(session) || session.player.playerDead || session.world.world == nullptr) return;
    const BlockRayHit pick = PickBlockFromCamera(session, false);
    const Vector3 toHit = pick.point - EyePosition(session.player.playerBody);
    // Distance counts from the eye, not the camera: a hit 6.5 away is dropped.
    if (!pick.hit || std::sqrt(Dot(toHit, toHit)) > kAimedNameReach) return;
    std::uint16_t pieceItem = game::kNoItem;
    // Furniture shares two block kinds, so the placed piece tells which item it is.
    if (pick.block == blocks::kFurniture || pick.block == blocks::kFurnitureLight) {
        const PlacedFurniture* piece =
            FindPieceAt(session.world.world->marks.pieceStore, pick.cell.x, pick.cell.y, pick.cell.z);
        if (piece != nullptr) pieceItem = piece->item;
    }
    names.aimed = AimedBlockName(names, *session.items, pick.block, pieceItem);
}

bool DrawAimedBlockName(const GameSession& session, UiBatch& batch, float cx, float cy)
{
    const std::string& name = session.tools.blockNames.aimed;
    if (name.empty() || !BlockNamesShown(session)) return false;
    const float line = batch.LineAdvance(1.0f);
    const float w = batch.MeasureText(name.c_str(), kNameBoxScale);
    // Text 80 wide gets a box 90 wide, with 5 spare on each side.
    batch.FillRect(cx - w * 0.5f - 5.0f, cy + 21.0f, w + 10.0f, kNameBoxScale * line + 4.0f,
                   PackRgba(10, 14, 20, 140));
    batch.DrawText(cx - w * 0.5f, cy + 23.0f, name.c_str(), PackRgba(255, 244, 214, 235), kNameBoxScale);
    return true;
}
