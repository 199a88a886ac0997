#include "session/frame/loop/frame_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/file_write.h"
#include "creatures/autopilot.h"
#include "net/server_config.h"
#include "net/server_input.h"
#include "platform/app_window.h"
#include "platform/key_codes.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "render/menu_list.h"
#include "render/null_render_device.h"
#include "session/frame/loop/profiler.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/panels/pause_menu.h"
#include "session/play/upkeep/death_screen.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A session with no window, no device and no world: only the frame's own sections run.
struct BareSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};

    BareSession()
    {
        app.frameLimiter.limit = 0;  // no cap while focused
        PrepareFrameLoop(session);
    }
    // A frame that is sure to take some time, so the frame time is above zero.
    void RunFrameAfterAMoment()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrame(session);
    }
};

TEST(FrameLoop, APressMadeBeforeThePlayStartsDoesNotActInTheWorld)
{
    AppContext app;
    GameStart start;
    platform::AppWindow window;  // outlives the session, whose saving lets go of it at the end
    GameSession session{app, start};
    session.window = &window;
    // The Enter that chose the world on the worlds screen, still waiting to be taken.
    window.keyPressed[platform::kVkEnter] = true;
    window.typedText = u"x";
    PrepareFrameLoop(session);
    EXPECT_TRUE(window.typedText.empty());
    RunFrame(session);
    EXPECT_FALSE(session.menus.chat.open);
}

TEST(FrameLoop, ThePauseMenuFreezesTheClockButTheMessagesStillAge)
{
    BareSession bare;
    GameSession& session = bare.session;
    session.panels.pauseMenuOpen = true;
    PushHudMessage(session.panels.hudMessages, "Partida en LAN cerrada: ahora juegas solo");
    const float hour = session.world.clock.Hour();
    bare.RunFrameAfterAMoment();
    EXPECT_GT(session.timing.frameDt, 0.0);
    EXPECT_EQ(session.timing.simDt, 0.0);
    EXPECT_EQ(session.timing.steps, 0);
    EXPECT_EQ(session.world.clock.Hour(), hour);
    EXPECT_EQ(session.world.worldPlaySeconds, 0.0);
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_LT(session.panels.hudMessages.entries[0].remainingSeconds, kHudMessageSeconds);

    // Unpaused, the clock and the play time go on with the simulation time.
    session.panels.pauseMenuOpen = false;
    bare.RunFrameAfterAMoment();
    EXPECT_EQ(session.timing.simDt, session.timing.frameDt);
    EXPECT_GT(session.world.clock.Hour(), hour);
    EXPECT_DOUBLE_EQ(session.world.worldPlaySeconds, session.timing.simDt);
}

TEST(FrameLoop, TheCloudsDriftWithTheFrameTimeEvenUnderThePauseMenu)
{
    BareSession bare;
    GameSession& session = bare.session;
    for (const bool paused : {false, true}) {
        session.panels.pauseMenuOpen = paused;
        const float drift = session.world.sky.clouds.drift;
        bare.RunFrameAfterAMoment();
        EXPECT_NEAR(session.world.sky.clouds.drift - drift, 1.6 * session.timing.frameDt, 1e-4) << paused;
        EXPECT_GT(session.world.sky.clouds.drift, drift) << paused;
    }
}

TEST(FrameLoop, TheDeathHandOffRunsOncePerDeath)
{
    BareSession bare;
    GameSession& session = bare.session;
    session.player.playerDead = true;
    RunFrame(session);
    EXPECT_TRUE(session.flow.deathHandled);
    RunFrame(session);
    EXPECT_TRUE(session.flow.deathHandled);
    session.player.playerDead = false;
    RunFrame(session);
    EXPECT_FALSE(session.flow.deathHandled);
}

// The test bot answers the death screen with Enter every 2 s: the press must reach the
// screen in its own frame, for the next frame's pump forgets it and the bot stays dead.
TEST(FrameLoop, TheBotsEnterAnswersTheDeathScreenInTheFrameItIsPressed)
{
    AppContext app;
    AutopilotState autopilot;
    autopilot.deadTimer = 1.9999f;  // Enter goes down in this frame
    app.autopilot = &autopilot;
    GameStart start;
    platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
    GameSession session{app, start};
    session.window = &window;
    PrepareFrameLoop(session);
    session.player.playerDead = true;
    session.upkeep.deathScreenTime = kDeathScreenAnswerSeconds;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    RunFrame(session);
    EXPECT_EQ(autopilot.deadTimer, 0.0f) << "the bot pressed Enter";
    EXPECT_FALSE(window.keyPressed[platform::kVkEnter]) << "the death screen took the press";
    EXPECT_FALSE(session.menus.chat.open);
}

// The dedicated server's orders run in the frame: save writes the world, stop ends the
// loop as a quit.
TEST(FrameLoop, TheServersSaveAndStopOrdersRunInTheFrame)
{
    testing_support::TempFolder folder;
    BareSession bare;
    GameSession& session = bare.session;
    ServerConfig config;
    session.server.config = &config;
    session.world.folder = (folder.Path() / "mundo").string();
    session.world.mayBeSaved = true;
    for (std::string line; TakeServerConsoleLine(line);) {
    }
    ServerInputQueue& queue = ServerOrdersQueue();
    {
        std::lock_guard<std::mutex> guard(queue.mutex);
        queue.lines.push_back("save");
        queue.lines.push_back("stop");
    }
    RunFrame(session);
    GetDiskWriter().WaitIdle();  // the server's save is queued for the disk writer
    EXPECT_TRUE(fs::exists(folder.Path() / "mundo" / "world.json"));
    EXPECT_EQ(session.panels.statusText, "orden save del servidor");
    EXPECT_TRUE(session.flow.quitRequested);
    EXPECT_TRUE(session.flow.leaveRequested);
    std::string left;
    EXPECT_FALSE(TakeServerConsoleLine(left));
}

// The dedicated server draws nothing: the null device's pacing sleep in its present is
// the frame's wait in the performance lines, not drawing, so its step work reads true.
TEST(FrameLoop, TheServersPacingCountsAsWaitingNotDrawing)
{
    BareSession bare;
    GameSession& session = bare.session;
    ServerConfig config;
    session.server.config = &config;
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>();
    session.device = &device;
    session.lanSession.playerList[1].used = true;  // a guest in: no idle server's slow cap
    session.timing.profiler.enabled = true;
    for (int frame = 0; frame < 4; ++frame) RunFrame(session);
    const auto& ms = session.timing.profiler.bucketMs;
    // Each frame after the first sleeps a sixtieth of a second in the present, at least.
    EXPECT_GT(ms[kBucketWait], 3 * 16.0);
    EXPECT_LT(ms[kBucketDrawing], 16.0) << "less than one paced frame in four frames";
}

}  // namespace

namespace {

// Alt-tabbing out of a solo game opens the pause menu as Esc would, on its first entry,
// and the world's events are decided around the player in every mode.
TEST(FrameLoop, LosingTheFocusPausesOnTheFirstEntryAndEventsFollowThePlayer)
{
    AppContext app;
    GameStart start;
    platform::AppWindow window;  // outlives the session below, which lets go of it as it ends
    GameSession session{app, start};
    session.window = &window;
    PrepareFrameLoop(session);
    session.player.playerBody.position = {40.0f, 71.0f, -12.0f};
    BuildPauseMenu(session);
    SelectMenuEntry(session.menus.pauseMenu, 3);
    RunFrame(session);
    EXPECT_FALSE(session.panels.pauseMenuOpen);
    EXPECT_TRUE(session.server.eventFocusValid);
    EXPECT_EQ(session.server.eventFocus.x, 40.0f);

    window.focused = false;
    RunFrame(session);
    EXPECT_TRUE(session.panels.pauseMenuOpen);
    EXPECT_TRUE(session.panels.pausedByFocusLoss);
    EXPECT_EQ(session.menus.pauseMenu.selection, 0);
}

}  // namespace
