/*
 * Runs the session frame by frame until something asks it to leave. PrepareFrameLoop must come
 * first, because it resets the exit flags and starts the stopwatch from which the first frame
 * takes its length. Within a frame, focus and pause are settled before time is shared out, the
 * fixed steps run before the camera is placed, and drawing comes before the frame limiter's wait.
 * The sections meet in the session's timing record, where each leaves values that later ones read.
 * Profiler laps between them charge the elapsed time to the section that has just ended.
 */
#include "session/frame/frame_loop.h"

#include <cstdlib>

#include "core/log.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "render/render_device.h"
#include "saves/settings.h"
#include "session/frame/frame_clock.h"
#include "session/frame/profiler.h"
#include "session/frame/window_title.h"
#include "session/game_session.h"
#include "session/server/server_orders.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kPresenceSeconds = 1.0;
// The least form of the sky: a clear daylight blue.
constexpr float kDaylightSky[3] = {0.53f, 0.74f, 0.96f};

bool Networked(const GameSession& session)
{
    return session.lanSession.Role() != kLanRoleNone;
}

// Focus and the automatic pause of a game without a network role.
void UpdateFocus(GameSession& session)
{
    SessionPanels& panels = session.panels;
    // A session without a window counts as focused, so it is not paused by focus loss.
    const bool focused = session.window == nullptr || session.window->IsFocused();
    session.timing.focused = focused;
    // Regaining focus clears only this mark; a pause menu opened by the loss stays open.
    if (focused)
        panels.pausedByFocusLoss = false;
    // Acts on the change from focused to unfocused, so a menu closed while the window is still in
    // the background does not reopen every frame. The window cannot be null inside, since a
    // missing window counts as focused.
    if (!focused && panels.wasFocused && !Networked(session) && !panels.pauseMenuOpen &&
        !session.player.playerDead && session.server.config == nullptr) {
        panels.pauseMenuOpen = true;
        panels.pausedByFocusLoss = true;
        session.window->ResetInput();
    }
    // Stored last, because the test above compares this frame's focus with the previous frame's.
    panels.wasFocused = focused;
}

// The before section: for now the server's orders and the clock; the player's actions
// and the world's staged events join here in their order.
void RunBeforeSection(GameSession& session)
{
    if (session.server.config != nullptr) {
        // The focus is refreshed before the orders run, so that they work from this frame's player
        // position.
        session.server.eventFocus = session.player.playerBody.position;
        session.server.eventFocusValid = true;
        RunServerOrders(session);
    }
    session.world.clock.Tick(static_cast<float>(session.timing.simDt));
    session.world.worldPlaySeconds += session.timing.simDt;
}

// One fixed step. The step body comes with the player's motion; the position it starts
// from is kept for the interpolation.
void RunOneStep(GameSession& session)
{
    // When a frame runs several steps, each overwrites the last, so the start of the final step is
    // what remains for InterpolationOffset.
    session.player.previousStepPosition = session.player.playerBody.position;
}

void PlaceCamera(GameSession& session)
{
    const PhysicsBody& body = session.player.playerBody;
    Camera& camera = session.player.camera;
    // The eye height is added to y alone. With a body at y 64, an eye height of 1.6 and an offset
    // of -0.1, the camera stands at y 65.5.
    camera.position = {body.position.x + session.player.renderOffset.x,
                       body.position.y + body.eyeHeight + session.player.renderOffset.y,
                       body.position.z + session.player.renderOffset.z};
}

// Least form of the drawing: the sky in daylight and the world from the eye.
void DrawFrame(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (device == nullptr)
        return;
    device->BeginFrame(kDaylightSky[0], kDaylightSky[1], kDaylightSky[2]);
    // A window of height 0 would make the aspect a division by zero, so the world is left out and
    // the cleared sky remains.
    if (session.world.world != nullptr && session.window != nullptr && session.window->Height() > 0) {
        // Both sides are converted before dividing: 1920 by 1080 gives about 1.78, where whole
        // numbers would give 1.
        const float aspect = static_cast<float>(session.window->Width()) / static_cast<float>(session.window->Height());
        session.world.world->Draw(device, ComputeCameraViewProjection(session.player.camera, aspect),
                                  session.player.camera.position);
    }
}

void Present(GameSession& session)
{
    // Taken even without a device, because UpdateTitle uses it as the border between work and
    // presentation.
    session.timing.presentStartTime = platform::SteadyNanoseconds();
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (device != nullptr)
        device->EndFrame();
}

void LogPerformance(GameSession& session)
{
    PerfCounts counts;
    counts.remotePlayers = session.lanSession.RemotePlayerCount();
    // The line goes in as an argument, not as the format, so a percent sign in it is printed as it
    // is.
    for (const std::string& line : TakePerfLines(session.timing.profiler, session.timing.frameDt, counts))
        LogPrintf("%s", line.c_str());
}

void UpdateTitle(GameSession& session)
{
    const std::int64_t now = platform::SteadyNanoseconds();
    FrameTiming& timing = session.timing;
    // Work runs from the frame's start to the start of Present. The present share runs on to this
    // moment, so it also holds the limiter's wait: with marks at 0, 6 and 16 ms, work is 0.006 s
    // and present 0.010 s.
    const double work = static_cast<double>(timing.presentStartTime - timing.frameStartTime) / kNanosecondsPerSecond;
    const double present = static_cast<double>(now - timing.presentStartTime) / kNanosecondsPerSecond;
    const auto title =
        AddTitleFrame(timing, work, present, session.lanSession.StatusText(), session.panels.pauseMenuOpen);
    // AddTitleFrame may return no title, and then the window keeps the one it has.
    if (title && session.window != nullptr)
        session.window->SetTitle(*title);
}

void RunFrame(GameSession& session)
{
    FrameTiming& timing = session.timing;
    // Closes the stretch since the last lap of the previous frame: its logging, its title and the
    // window messages pumped in between.
    ProfilerLap(timing.profiler, kBucketRest, platform::SteadyNanoseconds());
    // One reading serves both the stopwatch and frameStartTime, so the frame's length and its work
    // time start from the same instant.
    const std::int64_t now = platform::SteadyNanoseconds();
    const double lap = StopwatchLapSeconds(timing.frameStopwatch, now);
    timing.frameStartTime = now;

    // Comes before BeginFrameTime, so that a pause caused by focus loss already counts in this
    // frame. With a network role the open menu is not passed on as a pause.
    UpdateFocus(session);
    BeginFrameTime(timing, lap, session.panels.pauseMenuOpen && !Networked(session));

    RunBeforeSection(session);
    ProfilerLap(timing.profiler, kBucketBefore, platform::SteadyNanoseconds());

    RunFixedSteps(timing, [&session] { RunOneStep(session); });
    ProfilerLap(timing.profiler, kBucketPhysics, platform::SteadyNanoseconds());
    // Needs the steps finished: it works from the body's position now and the position before the
    // last step. PlaceCamera then adds the result to the eye.
    session.player.renderOffset =
        InterpolationOffset(timing, session.player.playerBody.position, session.player.previousStepPosition);

    session.lanSession.Pump(timing.frameDt, session.player.playerBody.position);
    PlaceCamera(session);
    ProfilerLap(timing.profiler, kBucketNetwork, platform::SteadyNanoseconds());
    if (session.world.world != nullptr) {
        IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
        session.world.world->UpdateStreaming(session.player.playerBody.position, device, 1);
    }
    ProfilerLap(timing.profiler, kBucketWorld, platform::SteadyNanoseconds());

    DrawFrame(session);
    Present(session);
    ProfilerLap(timing.profiler, kBucketDrawing, platform::SteadyNanoseconds());

    // Read again each frame, so a changed maxFps takes effect without restarting the loop.
    FrameLimiter& limiter = session.app.frameLimiter;
    if (session.settings != nullptr)
        limiter.limit = session.settings->maxFps;
    LimitFrameRate(limiter, timing.focused, Networked(session));
    ProfilerLap(timing.profiler, kBucketWait, platform::SteadyNanoseconds());

    LogPerformance(session);
    timing.presenceCountdown -= timing.frameDt;
    if (timing.presenceCountdown <= 0.0)
        timing.presenceCountdown = kPresenceSeconds;
    UpdateTitle(session);
}

}  // namespace

void PrepareFrameLoop(GameSession& session)
{
    SessionFlow& flow = session.flow;
    flow.connectedOnce = false;
    flow.hostLost = false;
    flow.quitRequested = false;
    // An aborted load starts with the request already set, so RunFrameLoop returns without running
    // a frame.
    flow.leaveRequested = flow.loadAborted;
    ResetFrameTiming(session.timing);
    session.player.previousStepPosition = {};
    const std::int64_t now = platform::SteadyNanoseconds();
    StopwatchStart(session.timing.frameStopwatch, now);
    // Only the variable's presence counts: VELK_PERF=0 turns the profiler on too.
    session.timing.profiler.enabled = std::getenv("VELK_PERF") != nullptr;
    session.timing.profiler.lapNanoseconds = 0;
    ProfilerLap(session.timing.profiler, kBucketRest, now);
}

void RunFrameLoop(GameSession& session)
{
    // Tested between frames, so a request raised during a frame lets that frame finish first.
    while (!session.flow.leaveRequested) {
        // The window pump takes the close signal as a quit message; the server says why first.
        if (session.server.config != nullptr && CloseOnConsoleFlag(session.flow))
            break;
        if (session.window != nullptr && !session.window->PumpWindowMessages())
            break;
        RunFrame(session);
    }
}
