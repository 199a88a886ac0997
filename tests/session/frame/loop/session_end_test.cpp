/*
 * Calls FinishSession directly on hand-built sessions, with no frame loop, and checks its results
 * together: the exit value returned, whether world.json is on disk, and the text left for the
 * player. The flow flags choose the exit, while the world's folder and its mayBeSaved flag give
 * the save its target. Each session gets a temporary folder of its own, so a file found there can
 * come only from that run.
 */
#include "session/frame/loop/session_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct EndCase {
    const char* what;
    // The window case sets none of these and still expects Quit: a session that ends without a
    // request to leave counts as quitting.
    bool leave, hostLost, quit, loadAborted;
    GameExit exit;
    bool saves;
};

// Each exit value comes after its final save; an aborted load ends without one.
TEST(SessionEnd, EachExitValueComesAfterItsSave)
{
    const EndCase cases[] = {
        {"left from the pause menu", true, false, false, false, GameExit::BackToMenu, true},
        {"the window closed", false, false, false, false, GameExit::Quit, true},
        {"the server's stop", true, false, true, false, GameExit::Quit, true},
        {"the host was lost", true, true, false, false, GameExit::HostLost, true},
        {"the load was aborted", true, false, false, true, GameExit::BackToMenu, false},
    };
    for (const EndCase& c : cases) {
        testing_support::TempFolder folder;
        AppContext app;
        // Locals are destroyed in reverse order, so the session goes first, then the start and app
        // it was built from, and the folder last.
        const GameStart start;
        GameSession session(app, start);
        session.world.folder = (folder.Path() / "mundo").string();
        session.world.mayBeSaved = true;
        session.flow.leaveRequested = c.leave;
        session.flow.hostLost = c.hostLost;
        session.flow.quitRequested = c.quit;
        session.flow.loadAborted = c.loadAborted;
        EXPECT_EQ(FinishSession(session), c.exit) << c.what;
        EXPECT_EQ(fs::exists(folder.Path() / "mundo" / "world.json"), c.saves) << c.what;
        EXPECT_EQ(session.panels.statusText, c.saves ? "Partida guardada" : "") << c.what;
        EXPECT_TRUE(app.notice.empty()) << c.what;
    }
}

TEST(SessionEnd, AFailedFinalSaveBecomesTheMenusNotice)
{
    testing_support::TempFolder folder;
    // A file in the world folder's place makes the save fail.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "mundo", "no es una carpeta"));
    AppContext app;
    const GameStart start;
    GameSession session(app, start);
    session.world.folder = (folder.Path() / "mundo").string();
    session.world.mayBeSaved = true;
    session.flow.leaveRequested = true;
    // A failed save does not change the exit value; the failure is told by the notice alone.
    EXPECT_EQ(FinishSession(session), GameExit::BackToMenu);
    EXPECT_TRUE(app.notice.starts_with("No se pudo guardar")) << app.notice;
}

}  // namespace
