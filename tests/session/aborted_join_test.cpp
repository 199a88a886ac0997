#include "session/frame/run_game.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "platform/app_window.h"
#include "platform/end_session.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/state/app_context.h"
#include "support/lan_loopback.h"
#include "support/temp_folder.h"

namespace {

// Closing the window while a join still waits for its host ends the program: the menu
// does not come back for a window that is gone.
TEST(AbortedJoin, ClosingTheWindowWhileJoiningQuits)
{
    testing_support::TempFolder root;
    platform::AppWindow window;
    ASSERT_TRUE(window.CreateHiddenWindow());
    Settings settings;
    ResetKeyBindings(settings);
    const std::string dataRoot = root.File("datos");
    AppContext app;
    app.window = &window;
    app.settings = &settings;
    app.dataRoot = &dataRoot;
    app.noSave = true;

    LoopbackPeer silentHost;  // listens, never answers
    GameStart start;
    start.mode = kGameModeJoin;
    start.playerName = "Ana";
    start.host.address = silentHost.Address().address;
    start.host.port = silentHost.Address().port;

    platform::InstallEndSessionHandlers();
    raise(SIGTERM);  // the window's pump takes it as a close
    EXPECT_EQ(RunGame(app, start), GameExit::Quit);
    EXPECT_FALSE(window.running);
}

}  // namespace
