#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "log_marker.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "support/temp_folder.h"

namespace testing_support {

// A solo session on a hidden window with a saved world folder, as the pause menu, the
// dialogs and the text entries see it; no frame runs.
struct PanelsRig {
    TempFolder root;
    platform::AppWindow window;
    Settings settings;
    std::string dataRoot;
    AppContext app;
    GameStart start;
    std::unique_ptr<GameSession> session;

    PanelsRig()
    {
        EXPECT_TRUE(window.CreateHiddenWindow());
        ResetKeyBindings(settings);
        dataRoot = root.File("datos");
        app.window = &window;
        app.settings = &settings;
        app.dataRoot = &dataRoot;
        session = std::make_unique<GameSession>(app, start);
        session->world.folder = root.File("datos/saves/Mundo");
        std::filesystem::create_directories(session->world.folder);
        session->world.mayBeSaved = true;
        session->world.world = std::make_unique<World>();
        session->character.playerName = "Aria";
    }

    void Press(std::uint8_t code) { window.keyPressed[code] = true; }
};

// The chat log's lines in the player's own name: what he said.
inline std::vector<std::string> SaidInChat(const GameSession& session)
{
    std::vector<std::string> said;
    for (const ChatLogLine& line : session.commands.chat.log)
        if (line.name == session.character.playerName)
            said.push_back(line.text);
    return said;
}

// The chat log's command replies (they have no name colour).
inline int CommandReplies(const GameSession& session)
{
    int replies = 0;
    for (const ChatLogLine& line : session.commands.chat.log)
        replies += line.colour == 0 ? 1 : 0;
    return replies;
}

}  // namespace testing_support
