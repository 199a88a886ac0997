#include "session/frame/loop/session_exit.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionExit, TheFlagsChooseTheExitValue)
{
    struct Case {
        bool leave, hostLost, quit, closedWhileLoading;
        GameExit exit;
    };
    const Case cases[] = {
        {true, false, false, false, GameExit::BackToMenu},  // left from the pause menu
        {true, true, false, false, GameExit::HostLost},
        {true, true, false, true, GameExit::Quit},  // the window closed while loading
        {true, false, true, false, GameExit::Quit},  // the server's stop
        {false, false, false, false, GameExit::Quit},  // the quit message ended the loop
        {true, false, false, true, GameExit::Quit},
    };
    for (const Case& c : cases) {
        SessionFlow flow;
        flow.leaveRequested = c.leave;
        flow.hostLost = c.hostLost;
        flow.quitRequested = c.quit;
        flow.closedWhileLoading = c.closedWhileLoading;
        EXPECT_EQ(ChooseGameExit(flow), c.exit) << c.leave << c.hostLost << c.quit << c.closedWhileLoading;
    }
}

}  // namespace
