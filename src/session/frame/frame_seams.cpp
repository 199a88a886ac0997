#include "session/frame/frame_seams.h"

#include "session/drawing/hud_least_form.h"
#include "session/game_session.h"
#include "session/input/hand_frame.h"
#include "session/input/hotbar_keys.h"
#include "session/input/mouse_look.h"
#include "session/saving/session_saving.h"
#include "session/step/fixed_step.h"
#include "session/step/player_respawn.h"
#include "session/world_objects/session_ground_objects.h"

// Empty until their rooms are built; see the header.

void RunFrameStartProbes(GameSession& /*session*/) {}
void HandlePlayerDeath(GameSession& session) { RespawnAfterDeath(session); }
void RunAutopilotStep(GameSession& /*session*/) {}
void RunDialogsAndPauseMenu(GameSession& /*session*/) {}
void SetAudioFocusGain(GameSession& /*session*/, float /*gain*/) {}
void UpdateAudio(GameSession& /*session*/, double /*seconds*/) {}
void ResetMusicState(GameSession& /*session*/) {}
void AdvanceCloudLayer(GameSession& /*session*/, double /*seconds*/) {}
void RunGuestCommandsAndOperators(GameSession& /*session*/) {}
void RunPlayRecordAndHostLoss(GameSession& /*session*/) {}
void RunServerPlayerDuties(GameSession& /*session*/) {}
void RunWorldDynamicsStep(GameSession& /*session*/) {}
void RunSaveTriggers(GameSession& session) { RunSessionSaveTriggers(session); }
// Least form of the panel keys: the mouse looks around, the slot keys and the wheel choose
// the hotbar slot.
void RunPanelsAndPlayerActions(GameSession& session)
{
    RunMouseLook(session);
    ChooseHotbarSlot(session);
    RunHandActions(session);
}
void RunStructuresAndWorldEvents(GameSession& /*session*/) {}
void RunBlockPlacing(GameSession& session) { RunHandPlacing(session); }
void RunVehiclesBeforeStep(GameSession& /*session*/) {}
// The player moves first, then the drops around where he now stands.
void RunFixedStepBody(GameSession& session)
{
    RunPlayerFixedStep(session);
    StepSessionGroundDrops(session, static_cast<float>(session.timing.stepLength));
}
void RunKillRewards(GameSession& /*session*/) {}
void RunSessionSurface(GameSession& /*session*/) {}
void HandToNetworkSession(GameSession& /*session*/) {}
void TakeReceivedQueues(GameSession& session)
{
    RunSessionSharedObjects(session, static_cast<float>(session.timing.frameDt));
}
void ApplyReceivedBlockEvents(GameSession& /*session*/) {}
void RunJoiningPlayers(GameSession& /*session*/) {}
void RunNetworkCreatures(GameSession& /*session*/) {}
void UpdateWeatherAndSkyEvents(GameSession& /*session*/) {}
void DrawCreaturesModelsAndEffects(GameSession& session)
{
    DrawSessionGroundDrops(session);
}
// Least form of the HUD: the crosshair, the breaking bar and the status line.
void DrawHudPanels(GameSession& session) { DrawSessionHudLeastForm(session); }
void DrawEndOfFrameScreens(GameSession& /*session*/) {}
void TakeScreenshotKey(GameSession& /*session*/) {}
void RunVillageProbe(GameSession& /*session*/) {}
void SendPresence(GameSession& /*session*/) {}
void ReleaseRoomDeviceResources(GameSession& session)
{
    ReleaseSessionGroundDropMeshes(session);
}
