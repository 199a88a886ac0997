#include "session/frame/loop/session_end.h"

#include <chrono>
#include <thread>

#include "audio/audio_engine.h"
#include "core/log.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/world/creature_world.h"
#include "platform/app_window.h"
#include "models/assets/model_assets.h"
#include "render/render_device.h"
#include "session/frame/loop/room_device_release.h"
#include "session/frame/loop/session_exit.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/frame/saving/save_session.h"
#include "session/frame/step/balloon_frame.h"
#include "session/frame/step/room_worlds.h"
#include "world/mesh_uploads.h"
#include "session/play/gameplay/vehicles/road_carriage.h"

namespace {

constexpr int kHandOverPasses = 150;
constexpr double kHandOverPumpSeconds = 0.02;
constexpr auto kHandOverSleep = std::chrono::milliseconds(20);
constexpr float kRestoredFocusGain = 1.0f;

// The cursor, and the keys a chat line left open held back, go back to the menus.
void ReleaseCursor(GameSession& session)
{
    if (session.window == nullptr)
        return;
    session.window->SetWantCapture(false);
    session.window->UpdateCursorCapture();
    session.window->SetKeysBlocked(false);
}

void SaveAtExit(GameSession& session)
{
    if (session.flow.loadAborted)
        return;
    session.panels.statusText.clear();
    SaveSession(SavingOf(session), kFinalSaveReason, false);
    if (IsSaveFailureText(session.panels.statusText))
        session.app.notice = session.panels.statusText;
}

void ResetAudio(GameSession& session)
{
    audio::GetAudioEngine().ResetMusicState();
    session.timing.lastFocusGain = kRestoredFocusGain;
    audio::GetAudioEngine().SetFocusGain(kRestoredFocusGain);
}

// A host that keeps this player's character gets its last copy before the link closes:
// about 3 s of pumping while it is still unacknowledged, no retry beyond.
void FlushHandOver(GameSession& session)
{
    LanSession& lan = session.lanSession;
    if (!session.character.serverKeptCharacter || lan.Role() != LanRole::kClient)
        return;
    for (int pass = 0; pass < kHandOverPasses; ++pass) {
        if (!lan.HasUnackedReliable() || lan.ClientState() != LanClientState::kConnected)
            break;
        lan.Pump(kHandOverPumpSeconds, session.player.playerBody.position, session.player.camera.yaw,
                 session.player.camera.pitch, 0);
        std::this_thread::sleep_for(kHandOverSleep);
    }
    if (lan.HasUnackedReliable())
        LogPrintf("%s", "Servidor: la última copia del personaje no llegó entera al salir");
}

// The rooms' device resources first, the world's meshes last.
void ReleaseDeviceResources(GameSession& session)
{
    ReleaseRoomDeviceResources(session);
    IRenderDevice* device = Device(session);
    if (session.world.creatureWorld != nullptr)
        creatures::ReleaseEffectBlockMeshes(session.world.creatureWorld->effectBlocks, device);
    if (session.world.world != nullptr)
        UnloadAllColumns(*session.world.world, session.world.drawing, device);
}

}  // namespace

GameExit FinishSession(GameSession& session)
{
    ReleaseCursor(session);
    SaveAtExit(session);
    EndSessionBalloon(session);
    RemoveCarriage(session.rules.carriage, session.rules.vehicles);  // its timetable places it again next session
    ResetAudio(session);
    FlushHandOver(session);
    session.lanSession.Close();
    ReleaseDeviceResources(session);
    if (session.app.models != nullptr) session.app.models->menhirActiveTest = {};  // it reads this session's list
    return ChooseGameExit(session.flow);
}
