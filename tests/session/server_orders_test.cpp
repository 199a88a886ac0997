#include "session/play/server/server_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "net/lan_session.h"
#include "panels_fixture.h"
#include "saves/world_info.h"
#include "session/state/commands/session_commands_state.h"
#include "session/state/loop/frame_state.h"
#include "session/state/opening/session_character.h"

namespace {

// Every word the server answers; an unknown word points at these, never at one that is missing.
constexpr char kOrderList[] = "say, save, stop, hora, time, clima, weather, invocar, spawn, op, operador";
constexpr char kStopUnknown[] =
    "No conozco «Stop». Las órdenes que hay: say, save, stop, hora, time, clima, weather, invocar, spawn, op, operador\n";
constexpr char kVolarUnknown[] =
    "No conozco «volar». Las órdenes que hay: say, save, stop, hora, time, clima, weather, invocar, spawn, op, "
    "operador\n";
constexpr char kHelpUnknown[] =
    "No conozco «help». Las órdenes que hay: say, save, stop, hora, time, clima, weather, invocar, spawn, op, operador\n";

// A dedicated server's records as the orders reach them: the commands and chat, the flow,
// and a save that answers as told and keeps the reasons it was asked for.
struct ServerRig {
    SessionCommands commands;
    SessionCharacter character;
    LanSession lan;
    WorldInfo info;
    Vector3 body{};
    SessionFlow flow;
    std::string saveFailure;  // what the save answers; empty: it was written
    std::vector<std::string> saves;

    std::string Run(std::string_view line)
    {
        const ServerOrderWorld world{CommandWorld{commands, character, lan, info, body, true}, flow,
                                     [this](std::string_view reason) {
                                         saves.emplace_back(reason);
                                         return saveFailure;
                                     }};
        return RunServerOrder(line, world);
    }

    std::vector<std::string> ChatShown() const
    {
        std::vector<std::string> shown;
        for (const ChatLogLine& line : commands.chat.log)
            shown.push_back(line.name + ": " + line.text);
        return shown;
    }
};

TEST(ServerOrders, SaveAndStopAndUnknownWords)
{
    struct Case {
        const char* line;
        const char* saveFailure;
        int saves, stops;
        const char* reply;
    };
    const Case cases[] = {
        {"save", "", 1, 0, "Guardado.\n"},
        {"save ya mismo", "", 1, 0, "Guardado.\n"},  // the argument is ignored
        // A save that did not reach the disk is never answered as done.
        {"save", "No se pudo guardar: disco lleno", 1, 0, "No se pudo guardar: disco lleno\n"},
        {"stop", "", 0, 1, ""},
        {"Stop", "", 0, 0, kStopUnknown},  // words are compared exactly
        {"volar alto", "", 0, 0, kVolarUnknown},
        {"help", "", 0, 0, kHelpUnknown},  // not built yet: the reply names what there is instead
    };
    for (const Case& c : cases) {
        ServerRig rig;
        rig.saveFailure = c.saveFailure;
        EXPECT_EQ(rig.Run(c.line), c.reply) << c.line;
        EXPECT_EQ(static_cast<int>(rig.saves.size()), c.saves) << c.line;
        EXPECT_EQ(rig.flow.quitRequested, c.stops == 1) << c.line;
        EXPECT_EQ(rig.flow.leaveRequested, c.stops == 1) << c.line;
        for (const std::string& reason : rig.saves)
            EXPECT_EQ(reason, "orden save del servidor");
    }
}

TEST(ServerOrders, OrdersThatRunAsCommandsAndChat)
{
    ServerRig rig;
    const std::size_t mark = GetRecentLogLines().size();
    std::string replies;
    for (const char* line : {"say hola a todos", "say", "hora 12", "time noche", "clima lluvia", "weather auto",
                             "invocar Ana lobo 3", "spawn nadie lobo", "op Bea", "operador Bea quitar", "Hora 3"})
        replies += rig.Run(line);
    // The chat line goes out from "Servidor"; the world commands pass the cheat gate, which
    // the console opens only for their call.
    EXPECT_EQ(rig.ChatShown(), std::vector<std::string>{"Servidor: hola a todos"});
    for (const char* command : {"/hora 12", "/time noche", "/clima lluvia", "/weather auto", "/op Bea",
                                "/operador Bea quitar"})
        EXPECT_EQ(testing_support::CountLoggedSince(mark, std::string("Comando: ") + command), 1) << command;
    EXPECT_FALSE(rig.info.cheats);
    // Nobody is connected, so the spawn names nobody it could find.
    EXPECT_EQ(replies, "Uso: say <texto>\nNo hay nadie que se llame «Ana». Mira con list.\n"
                       "No hay nadie que se llame «nadie». Mira con list.\nNo conozco «Hora». Las órdenes que hay: " +
                           std::string(kOrderList) + "\n");
    EXPECT_TRUE(rig.character.hero.ranking.commands.empty());  // the console marks no character
}

TEST(ServerOrders, EveryOrderTheUnknownReplyNamesIsAnswered)
{
    const std::string list = ServerOrderList();
    ASSERT_FALSE(list.empty());
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t comma = list.find(", ", start);
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? list.size() : comma + 2;
        ServerRig rig;
        EXPECT_EQ(rig.Run(word + " Ana lobo").find("No conozco"), std::string::npos) << word;
    }
}

TEST(ServerOrders, AQuitEndsTheLoopToo)
{
    SessionFlow flow;
    RequestQuit(flow);
    EXPECT_TRUE(flow.quitRequested);
    EXPECT_TRUE(flow.leaveRequested);
}

}  // namespace
