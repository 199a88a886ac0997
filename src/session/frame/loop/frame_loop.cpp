#include "session/frame/loop/frame_loop.h"

#include <algorithm>
#include <cstdlib>

#include "audio/audio_engine.h"
#include "core/log.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "platform/system_info.h"
#include "render/render_device.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "scene/voxel_clouds.h"
#include "session/view/capture/capture_step.h"
#include "session/view/drawing/camera_placement.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/frame/drawing/frame_drawing.h"
#include "session/frame/loop/frame_clock.h"
#include "session/state/loop/frame_limiter.h"
#include "session/frame/loop/frame_phases.h"
#include "session/frame/loop/profiler.h"
#include "session/frame/loop/village_probe_step.h"
#include "session/frame/loop/window_title.h"
#include "session/frame/events/received_block_events.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/network/guest_commands_frame.h"
#include "session/frame/network/network_creatures_frame.h"
#include "session/frame/network/network_step_frame.h"
#include "session/frame/network/server_duties_frame.h"
#include "session/frame/opening/world_building.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/panels/pause_menu.h"
#include "session/frame/input/hand_frame.h"
#include "session/frame/saving/session_saving.h"
#include "session/frame/server/server_console_orders.h"
#include "session/play/server/server_orders.h"
#include "session/play/upkeep/block_edit_drain.h"
#include "session/frame/upkeep/death_screen_input.h"
#include "session/frame/upkeep/settlement_watch_frame.h"
#include "session/frame/upkeep/world_step.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/bot/autopilot_drive.h"
#include "session/view/sound/session_audio.h"
#include "session/view/sound/sound_request_drain.h"
#include "session/frame/use/use_lock_frame.h"
#include "world/chunk_job_pool.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kPresenceSeconds = 1.0;
// The streaming, the mesh jobs and the world's opening free far more than they keep, and the
// allocator holds what they freed for itself; handed back this often (a few milliseconds of
// the main thread each time), the resident memory follows what the session really holds.
constexpr double kFreeMemoryReturnSeconds = 10.0;
constexpr float kMinimizedGain = 0.0f;
constexpr float kFocusedGain = 1.0f;
constexpr float kUnfocusedGain = 0.3f;

bool Networked(const GameSession& session)
{
    return session.lanSession.Role() != LanRole::kNone;
}

bool DedicatedServer(const GameSession& session)
{
    return session.server.config != nullptr;
}

void Lap(GameSession& session, ProfilerBucket bucket)
{
    ProfilerLap(session.timing.profiler, bucket, platform::SteadyNanoseconds());
}

// The death hand-off runs once per death; it is armed again once the player lives.
void HandDeathOff(GameSession& session)
{
    if (session.player.playerDead && !session.flow.deathHandled) {
        session.flow.deathHandled = true;
        HandlePlayerDeath(session);
    } else if (!session.player.playerDead) {
        session.flow.deathHandled = false;
    }
}

void TakeFrameStart(GameSession& session)
{
    FrameTiming& timing = session.timing;
    const std::int64_t now = platform::SteadyNanoseconds();
    TakeFrameTime(timing, StopwatchLapSeconds(timing.frameStopwatch, now));
    timing.frameStartTime = now;
}

// The bot presses keys and turns the camera before the steps read them.
void RunTestBot(GameSession& session)
{
    if (session.app.autopilot == nullptr || session.window == nullptr) return;
    DriveAutopilot(*session.app.autopilot,
                   {*session.window, session.player.camera, session.settings, session.world.world.get(),
                    session.lanSession, session.player.playerBody.position, session.player.playerDead},
                   session.timing.frameDt);
}

// Focus and the automatic pause of a game without a network role.
void UpdateFocus(GameSession& session)
{
    SessionPanels& panels = session.panels;
    const bool focused = session.window == nullptr || session.window->IsFocused();
    session.timing.focused = focused;
    if (focused)
        panels.pausedByFocusLoss = false;
    if (!focused && panels.wasFocused && !Networked(session) && !panels.pauseMenuOpen &&
        !session.player.playerDead && !DedicatedServer(session)) {
        // Opened as Esc opens it: the first entry selected and the input reset.
        OpenPauseMenu(session);
        panels.pausedByFocusLoss = true;
    }
    panels.wasFocused = focused;
}

void UpdateAudioFocus(GameSession& session)
{
    const bool minimized = session.window != nullptr && session.window->IsMinimized();
    const float gain = minimized ? kMinimizedGain : session.timing.focused ? kFocusedGain : kUnfocusedGain;
    if (gain == session.timing.lastFocusGain)
        return;
    session.timing.lastFocusGain = gain;
    audio::GetAudioEngine().SetFocusGain(gain);
}

// Frozen under the pause menu of a game without a network role: audio then updates here
// with the real frame time; otherwise it updates inside the fixed steps.
void AdvanceSimulation(GameSession& session)
{
    const bool frozen = session.panels.pauseMenuOpen && !Networked(session);
    AdvanceSimulationTime(session.timing, frozen);
    if (frozen)
        UpdateSessionAudio(session.player, session.world.world.get(), session.timing.frameDt);
    // The clouds drift with the frame time, so they go on moving under the pause menu.
    AdvanceCloudDrift(session.world.sky.clouds, static_cast<float>(session.timing.frameDt));
}

// The world's time of day and the play time grow with the simulation time.
void AdvanceClock(GameSession& session)
{
    session.world.clock.Tick(static_cast<float>(session.timing.simDt));
    session.world.worldPlaySeconds += session.timing.simDt;
}

// An idle dedicated server keeps only the nearest columns round its own body, so it holds
// little for nobody, and once the far columns went and the idle workers gave back their
// generators' tables it hands the freed memory back; the whole view of the settings comes
// back once a player is connected.
void FitServerViewToPlayers(GameSession& session)
{
    // The view's columns leave in the next streaming pass; the workers' tables a second past
    // their idle wait, at 60 frames a second.
    constexpr int kTrimAfterFrames = static_cast<int>(kWorkerIdleBeforeRelease.count() * 60 / 1000) + 60;
    World* world = session.world.world.get();
    if (world == nullptr || session.settings == nullptr)
        return;
    SessionServer& server = session.server;
    if (session.lanSession.RemotePlayerCount() > 0) {
        world->SetViewRadius(std::clamp(session.settings->viewDistance, kSessionMinViewRadius, kSessionMaxViewRadius));
        server.idleFramesUntilTrim = -1;
        return;
    }
    if (world->GetViewRadius() != kSessionMinViewRadius) {
        world->SetViewRadius(kSessionMinViewRadius);
        server.idleFramesUntilTrim = kTrimAfterFrames;
    }
    if (server.idleFramesUntilTrim > 0 && --server.idleFramesUntilTrim == 0) {
        if (world->generator) world->generator->ReleaseThreadCaches();  // the spawn search's tables
        platform::ReturnFreeMemoryToSystem();
        server.idleFramesUntilTrim = -1;
    }
}

// The dedicated server's duties: the event focus, the players, the orders, the world's
// step (which every instance runs), then the stop when its console closed.
void RunServerDuties(GameSession& session)
{
    // World events are decided around the local player unless the server moves the focus.
    session.server.eventFocus = session.player.playerBody.position;
    session.server.eventFocusValid = true;
    const bool server = DedicatedServer(session);
    if (server) {
        RunServerDutiesFrame(session);
        FitServerViewToPlayers(session);
        RunServerOrders(session);
    }
    RunWorldStep(session);
    if (server && CloseOnConsoleFlag(session.flow))
        RunLastServerOrders(session);
}

void RunBeforeSection(GameSession& session)
{
    RunGuestCommandsFrame(session);
    AdvanceClock(session);
    RunPlayRecordAndHostLossFrame(session);
    RunServerDuties(session);
    RunSessionSaveTriggers(SavingOf(session), session.timing.frameDt, session.timing.simDt,
                           [&session] { SaveAtSystemShutdown(SavingOf(session)); });
    RunPanelsAndPlayerActions(session);
    RunStructuresAndWorldEvents(session);
    RunHandPlacing(session);
    RunSettlementWatch(session);
    RunVehiclesBeforeStep(session);
}

// One fixed step: the position it starts from is kept for the interpolation.
void RunOneStep(GameSession& session)
{
    session.player.previousStepPosition = session.player.playerBody.position;
    RunFixedStepBody(session);
    UpdateSessionAudio(session.player, session.world.world.get(), session.timing.stepLength);
}

void Interpolate(GameSession& session)
{
    session.player.renderOffset =
        InterpolationOffset(session.timing, session.player.playerBody.position, session.player.previousStepPosition);
}

void RunAfterSteps(GameSession& session)
{
    RunKillRewards(session);
    RunSessionSurface(session);
}

void RunNetworkSection(GameSession& session)
{
    HandLocalPlayerToNetwork(session);
    session.lanSession.Pump(session.timing.frameDt, session.player.playerBody.position, session.network.step.yaw,
                            session.player.camera.pitch, session.network.step.stateFlags);
    TakeReceivedQueues(session);
    RunUseLocks(session);
    DrainReceivedBlockEvents(BlockEventsWorldOf(session));
    RunJoiningPlayers(session);
    RunCreaturesAcrossNetwork(session);
}

// The interface over the world: the HUD and its messages, then the end-of-frame screens.
void DrawInterface(GameSession& session, IRenderDevice& device)
{
    UiBatch* batch = session.app.uiBatch;
    if (batch == nullptr || session.window == nullptr)
        return;
    batch->BeginFrame();
    CollectSceneLights(session);
    DrawHudPanels(session);
    DrawSessionEndOfFrameScreens(session);
    RunCaptureBeforeInterface(session.menus.capture, session.timing,
                              {session.window, session.settings, &device, session.app.dataRoot,
                               &session.app.captureTimes});
    batch->SetScale(platform::UiScaleOf(*session.window));
    batch->Flush(&device);
    RunCaptureAfterInterface(session.menus.capture, Device(session), session.app.dataRoot);
}

void DrawFrame(GameSession& session)
{
    UpdateWeatherAndSkyEvents(session);
    // The messages age by the real frame time, so they go on fading under the pause menu.
    AgeHudMessages(session.panels.hudMessages, static_cast<float>(session.timing.frameDt));
    IRenderDevice* device = Device(session);
    // The dedicated server has no screen: its frame draws nothing.
    if (device == nullptr || DedicatedServer(session))
        return;
    DrawSessionScene(session, *device);
    DrawInterface(session, *device);
}

void Present(GameSession& session)
{
    IRenderDevice* device = Device(session);
    if (device != nullptr && session.settings != nullptr)
        device->SetColorFilter(session.settings->colorFilter, session.settings->colorFilterStrength);
    session.timing.presentStartTime = platform::SteadyNanoseconds();
    if (device != nullptr)
        device->EndFrame();
}

// Once per session, when its first frame is on the screen: the seconds from the program's
// start and from the moment the game was asked for.
void LogFirstFrame(GameSession& session)
{
    FrameTiming& timing = session.timing;
    if (timing.firstFrameLogged || Device(session) == nullptr || DedicatedServer(session))
        return;
    timing.firstFrameLogged = true;
    const std::int64_t now = platform::SteadyNanoseconds();
    LogPrintf("Arranque: primer fotograma del mundo a los %.3f s del inicio (%.3f s desde que se pidió la partida)",
              static_cast<double>(now - session.app.programStartNanoseconds) / kNanosecondsPerSecond,
              static_cast<double>(now - timing.sessionStartNanoseconds) / kNanosecondsPerSecond);
}

void CapFrameRate(GameSession& session)
{
    FrameLimiter& limiter = session.app.frameLimiter;
    if (session.settings != nullptr)
        limiter.limit = session.settings->maxFps;
    bool precise = true;
    if (DedicatedServer(session)) {
        const std::uint32_t connected = session.lanSession.RemotePlayerCount();
        limiter.limit = ServerFrameLimit(limiter.limit, connected);
        precise = connected > 0;  // nobody waits on an idle server's frame
    }
    LimitFrameRate(limiter, session.timing.focused, Networked(session), precise);
}

void UpdatePresence(GameSession& session)
{
    session.timing.presenceCountdown -= session.timing.frameDt;
    if (session.timing.presenceCountdown > 0.0)
        return;
    session.timing.presenceCountdown = kPresenceSeconds;
    SendPresence(session);
}

// The first frame hands back what the world's opening freed, then every ten seconds.
void ReturnFreedMemory(GameSession& session)
{
    session.timing.freeMemoryCountdown -= session.timing.frameDt;
    if (session.timing.freeMemoryCountdown > 0.0)
        return;
    session.timing.freeMemoryCountdown = kFreeMemoryReturnSeconds;
    platform::ReturnFreeMemoryToSystem();
}

void UpdateTitle(GameSession& session)
{
    const std::int64_t now = platform::SteadyNanoseconds();
    FrameTiming& timing = session.timing;
    const double work = static_cast<double>(timing.presentStartTime - timing.frameStartTime) / kNanosecondsPerSecond;
    const double present = static_cast<double>(now - timing.presentStartTime) / kNanosecondsPerSecond;
    const auto title =
        AddTitleFrame(timing, work, present, session.lanSession.StatusText(), session.panels.pauseMenuOpen);
    if (title && session.window != nullptr)
        session.window->SetTitle(*title);
}

}  // namespace

void RunFrame(GameSession& session)
{
    Lap(session, kBucketRest);
    RunFrameStartProbes(session);
    HandDeathOff(session);
    TakeFrameStart(session);
    RunTestBot(session);
    RunDeathScreenInput(session);  // after the bot: its Enter is taken in the frame it pressed it
    RunNetworkLogFrame(session);
    RunDialogsAndPause(session);
    UpdateFocus(session);
    UpdateAudioFocus(session);
    AdvanceSimulation(session);
    RunBeforeSection(session);
    Lap(session, kBucketBefore);

    RunFixedSteps(session.timing, [&session] { RunOneStep(session); });
    Lap(session, kBucketPhysics);
    Interpolate(session);
    RunAfterSteps(session);
    RunNetworkSection(session);
    PlaceSessionCamera(session);
    Lap(session, kBucketNetwork);
    if (session.world.world != nullptr)
        DrainBlockEdits(*session.world.world, session.world.drawing, Device(session), session.lanSession,
                        session.upkeep.drainedEdits);
    StreamWorldAroundCamera(session);
    Lap(session, kBucketWorld);

    DrawFrame(session);
    // After the drawing too: the panels' clicks are taken while they are drawn.
    PlaySoundRequests(audio::GetAudioEngine(), session.upkeep.sounds);
    Lap(session, kBucketDrawing);
    Present(session);
    LogFirstFrame(session);
    // A server draws nothing: its present is only the null device's pacing, a wait.
    Lap(session, DedicatedServer(session) ? kBucketWait : kBucketDrawing);
    CapFrameRate(session);
    Lap(session, kBucketWait);

    LogSessionPerformance(session);
    RunVillageProbe(session);
    UpdatePresence(session);
    ReturnFreedMemory(session);
    UpdateTitle(session);
}

void PrepareFrameLoop(GameSession& session)
{
    SessionFlow& flow = session.flow;
    flow.connectedOnce = false;
    flow.hostLost = false;
    flow.quitRequested = false;
    flow.leaveRequested = flow.loadAborted;
    ResetFrameTiming(session.timing);
    // A press made in the menus or while loading (the Enter that chose the world) belongs
    // there: in the first frame it would open the chat and take every key.
    if (session.window != nullptr)
        session.window->ResetInput();
    session.player.previousStepPosition = {};
    const std::int64_t now = platform::SteadyNanoseconds();
    StopwatchStart(session.timing.frameStopwatch, now);
    session.timing.profiler.enabled = std::getenv("VELK_PERF") != nullptr;
    session.timing.profiler.lapNanoseconds = 0;
    // The meshing while the world opened is not the first window's.
    std::uint64_t meshNanoseconds = 0;
    std::int32_t meshLayers = 0;
    TakeMeshStatistics(meshNanoseconds, meshLayers);
    ProfilerLap(session.timing.profiler, kBucketRest, now);
}

void RunFrameLoop(GameSession& session)
{
    while (!session.flow.leaveRequested) {
        // The window pump takes the close signal as a quit message; the server says why first.
        if (DedicatedServer(session) && CloseOnConsoleFlag(session.flow)) {
            RunLastServerOrders(session);
            break;
        }
        if (session.window != nullptr && !session.window->PumpWindowMessages())
            break;
        RunFrame(session);
    }
}
