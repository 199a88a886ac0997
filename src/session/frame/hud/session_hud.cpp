/*
 * Runs the HUD phases of a frame by packing session records for the drawing functions. Each public
 * function returns without drawing when there is no UI batch or no window. Within the main phase
 * the calls fill one batch in a fixed order: the base HUD, tool hints and notices, then the
 * markers placed over the world, then the naming dialog and the travel menu.
 */
#include "session/frame/hud/session_hud.h"

#include <string>

#include "creatures/companion/companion_drawing.h"
#include "models/assets/model_assets.h"
#include "models/draw/remote_slots.h"
#include "platform/app_window.h"
#include "session/frame/game_session.h"
#include "session/view/hud/floating_labels.h"
#include "session/view/hud/hud_drawing.h"
#include "session/frame/hud/creature_markers_frame.h"
#include "session/frame/hud/session_surface_view.h"
#include "session/frame/input/held_item.h"
#include "session/view/panels/naming_dialog.h"
#include "session/view/tools/crosshair_hints.h"
#include "session/frame/tools/tools_frame.h"
#include "session/view/hud/hud_status.h"
#include "session/frame/world_objects/menhir_frame.h"

namespace {

// The layout works in scaled units, not pixels: a 1920 by 1080 window at scale 1.5 gives a 1280 by
// 720 screen.
HudScreen ScreenOf(const platform::AppWindow& window)
{
    const float scale = platform::UiScaleOf(window);
    return {static_cast<float>(window.Width()) / scale, static_cast<float>(window.Height()) / scale};
}

// Hands the labels the scaled screen size, so that they share units with the rest of the HUD.
NameLabelView LabelViewOf(const GameSession& session, const HudScreen& screen)
{
    const Camera& camera = session.player.camera;
    return {session.view.viewProjection, camera.position, CameraForward(camera), screen.width, screen.height};
}

// The numbers of the player's hits, then the titles of the players drawn this frame.
void DrawDamageNumbersAndTitles(GameSession& session, UiBatch& batch, const NameLabelView& view)
{
    DrawDamageNumbers(batch, view, session.combat.damageNumbers);
    // The list lives in the session so its storage is reused from frame to frame. It is cleared
    // even without models, or the last frame's titles would be drawn again.
    std::vector<TitleTag>& tags = session.hud.titleTags;
    tags.clear();
    if (session.app.models != nullptr) CollectTitleTags(*session.app.models, session.character.hero.title, tags);
    DrawTitleTags(batch, view, tags);
}

}  // namespace

void DrawSessionHud(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    const HudScreen screen = ScreenOf(*session.window);
    const SessionPanelKeys& keys = session.panelKeys;
    // True when one of the large panels is open; the inventory is not part of it and is tested
    // separately below.
    const bool covered = keys.worldMapOpen || keys.codexOpen || keys.skillTreeOpen || session.forge.forgeOpen;
    DrawHudUnderToolHints({*batch, screen, session.hud, session.app, session.items, session.settings, session.rules,
                           session.timing, session.player, session.world, session.character, session.farming,
                           session.lanSession, session.use, session.panels, session.hand, session.upkeep,
                           session.ambient, HeldItem(session), SelectedStack(session), covered});
    if (!session.use.panels.inventoryOpen)
        DrawToolHints(ToolHintsViewOf(session), *batch, screen.width, screen.height);
    // The capture notice is drawn with the end-of-frame screens.
    DrawBottomRightNotices(*batch, screen.width, screen.height, std::string(), 0.0f, session.panels.statusText,
                           session.panels.statusTimer);
    // One label view serves the three marker calls, so they project with the same camera.
    const NameLabelView labels = LabelViewOf(session, screen);
    DrawLockOnFrame(session, *batch, labels);
    DrawDamageNumbersAndTitles(session, *batch, labels);
    DrawMarkersAfterTitles(session, *batch, labels);
    DrawSessionNaming(*batch, screen.width, screen.height, session.menus.naming, session.pet.pet, session.app.models,
                      session.world.worldPlaySeconds);
    DrawSessionTravelMenu(session, *batch, screen.width, screen.height);
}

void DrawSessionCompanionOverlay(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    const HudScreen screen = ScreenOf(*session.window);
    creatures::DrawCompanionOverlay(session.creatures.companion, *batch, session.view.viewProjection,
                                    session.player.camera.position, screen.width, screen.height);
}

// Kept apart from DrawSessionHud so that the caller can run it after the panels. The screen is
// measured afresh, since nothing is carried over from the earlier phase.
void DrawHudBannerAndMessages(GameSession& session)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    const HudScreen screen = ScreenOf(*session.window);
    DrawLevelBannerAndMessages(*batch, screen, session.app.atlas, session.hud, session.character.hero.level,
                               session.timing.frameDt, session.panels.hudMessages,
                               SurfacePanelSourcesOf(session, screen.width, screen.height));
}
