/*
 * Links the session to the panels at three points of the frame: dialogs and pause menu, typing and
 * Esc, and the drawing of the screens on top. For the dialogs, the chat line and the drawing it
 * gathers the needed parts of the session into a small record first; the other steps receive the
 * session or parts of it directly.
 */
#include "session/frame/panels/menus_frame.h"

#include "bosses/effects/boss_sight_queries.h"
#include "platform/app_window.h"
#include "session/frame/drawing/graphics_switch.h"
#include "session/frame/game_session.h"
#include "session/view/hud/map_markers.h"
#include "session/frame/panels/esc_chain.h"
#include "session/frame/panels/naming_entry.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/step/room_worlds.h"
#include "session/view/panels/system_keys.h"

namespace {

// The bosses' sandstorm round the player, which veils the screen (the weather's sand only hazes the fog).
float BossSandstormAt(const GameSession& session)
{
    // Before a creature world exists there are no bosses, so the intensity is zero.
    const creatures::CreatureWorld* creatures = session.world.creatureWorld.get();
    return creatures != nullptr ? game::SandstormIntensityAt(*creatures, session.player.playerBody.position) : 0.0f;
}

}  // namespace

DialogWorld DialogWorldOf(GameSession& session)
{
    // The values are matched by position, so their order has to follow the members of DialogWorld.
    return {session.menus,         session.character, session.flow,          session.world,
            session.rules,         session.items,     session.panels.hudMessages, session.lanSession,
            ProgressionOf(session), CommandsOf(session), session.window};
}

ChatLineWorld ChatLineWorldOf(GameSession& session) { return {session.menus, CommandsOf(session), session.window}; }

void RunDialogsAndPause(GameSession& session)
{
    // The dialog is drawn over the pause menu and answers first; the menu waits for it.
    if (session.menus.dialog.open) {
        RunSessionDialog(DialogWorldOf(session));
        // Returning here even when the dialog has just closed keeps its answer from also choosing
        // a pause entry in the same frame.
        return;
    }
    RunPauseMenu(session);
}

void RunTypingAndEscChain(GameSession& session)
{
    // The order decides who gets the keys. The text entries come before the Esc chain, which takes
    // an Esc still left over and closes the naming itself, and the system keys follow.
    RunChatLine(ChatLineWorldOf(session));
    RunNamingEntry(session);
    RunEscChain(session);
    RunSystemKeys(session.window, session.settings, session.panels);
    RunBackendSwitchKey(session);
}

EndOfFrameScene EndOfFrameSceneOf(GameSession& session, UiBatch& batch)
{
    const platform::AppWindow* window = session.window;
    // Designated initialisers must keep the order in which EndOfFrameScene declares its members.
    // Without a window the sizes and the mouse position are zero, so the scene can still be built.
    EndOfFrameScene scene{
        .batch = batch,
        .atlas = session.app.atlas,
        .width = window != nullptr ? platform::UiWidthOf(*window) : 0.0f,
        .height = window != nullptr ? platform::UiHeightOf(*window) : 0.0f,
        .mouseX = window != nullptr ? platform::UiMouseX(*window) : 0.0f,
        .mouseY = window != nullptr ? platform::UiMouseY(*window) : 0.0f,
        .frameSeconds = static_cast<float>(session.timing.frameDt),
        .networked = session.lanSession.Role() != LanRole::kNone,
        .layers = session.screenLayers,
        .panels = session.panels,
        .panelKeys = session.panelKeys,
        .player = session.player,
        .menus = session.menus,
        .use = session.use,
        .deathScreenTime = session.upkeep.deathScreenTime,
        .fallen = session.character.hero.fallen,
        .challenge = session.rules.challenge.challenge,
        .worldInfo = session.world.info,
        .map = session.world.map,
        .markers = {},
        .sandstorm = BossSandstormAt(session),
        .goalWatch = session.goalWatch,
        .wornTitle = session.character.hero.title,
    };
    // The markers are gathered only while the map is open; otherwise the list stays empty and the
    // work is saved.
    if (session.panelKeys.worldMapOpen)
        scene.markers = CollectMapMarkers(session.world, session.use, session.lanSession, true);
    return scene;
}

void DrawSessionEndOfFrameScreens(GameSession& session)
{
    // The batch has to be tested before it is dereferenced below.
    if (session.app.uiBatch == nullptr || session.window == nullptr)
        return;
    EndOfFrameScene scene = EndOfFrameSceneOf(session, *session.app.uiBatch);
    DrawEndOfFrameScene(scene);
}
