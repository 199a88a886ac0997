/*
 * Gathers chat, stickers and speaker positions into one record for the surface panels, working out
 * where the local player's bubble goes and whether his sticker belongs on the screen instead.
 */
#include "session/frame/hud/session_surface_view.h"

#include <cmath>

#include "session/frame/game_session.h"

namespace {

// The local player's head is in view only from behind it, and a dedicated server has none.
SpeakerPlaces SpeakersOf(const GameSession& session, bool dedicatedServer)
{
    SpeakerPlaces places;
    places.ownKey = session.lanSession.MySlot();
    places.ownPlaced = session.view.thirdPerson && !dedicatedServer;
    const PhysicsBody& body = session.player.playerBody;
    places.ownPoint = body.position + Vector3{0.0f, body.height + kOwnSpeakerRise, 0.0f};
    // Points into the session's own list, so the record must not outlive it.
    places.remote = &session.lanSession.PlayerList();
    return places;
}

ChatSurfaceView ChatSurfaceOf(const GameSession& session, float uiWidth, float uiHeight)
{
    const bool dedicatedServer = session.server.config != nullptr;
    ChatSurfaceView chat{session.commands.chat};
    chat.place = SessionChatPlace(uiWidth, uiHeight);
    chat.place.inputOpen = session.menus.chat.open;
    chat.place.inputText = session.menus.chat.text;
    // Wrapped below 1000 so the value stays small however long the session runs: 1234.5 becomes
    // 234.5.
    chat.place.clock = std::fmod(session.timing.realTime, 1000.0);
    chat.overHead = {session.view.viewProjection, session.player.camera.position, uiWidth, uiHeight,
                     SpeakersOf(session, dedicatedServer)};
    // The first-person counterpart of ownPlaced: at most one of the two is true, and neither on a
    // dedicated server.
    chat.ownStickerOnScreen = !session.view.thirdPerson && !dedicatedServer;
    return chat;
}

}  // namespace

SurfacePanelSources SurfacePanelSourcesOf(const GameSession& session, float uiWidth, float uiHeight)
{
    return {session.panelKeys.danceWheel, session.commands.stickers, ChatSurfaceOf(session, uiWidth, uiHeight)};
}
