#include "session/play/server/server_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/state/loop/frame_state.h"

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

struct Recorded {
    std::string saveFailure;  // what the save answers; empty: it was written
    std::vector<std::string> saves;
    std::string replies;
    int stops = 0;
    std::vector<std::string> said, worldCommands, operatorCommands, spawns;
};

ServerOrderActions RecordInto(Recorded& recorded)
{
    return {
        [&recorded](std::string_view reason) {
            recorded.saves.emplace_back(reason);
            return recorded.saveFailure;
        },
        [&recorded](std::string_view text) { recorded.replies += text; },
        [&recorded] { ++recorded.stops; },
        [&recorded](std::string_view text) { recorded.said.emplace_back(text); },
        [&recorded](std::string_view line) { recorded.worldCommands.emplace_back(line); },
        [&recorded](std::string_view line) { recorded.operatorCommands.emplace_back(line); },
        [&recorded](std::string_view argument) {
            recorded.spawns.emplace_back(argument);
            return argument == "nadie lobo" ? std::string("No hay nadie\n") : std::string();
        },
    };
}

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
        Recorded recorded;
        recorded.saveFailure = c.saveFailure;
        RunServerOrder(c.line, RecordInto(recorded));
        EXPECT_EQ(static_cast<int>(recorded.saves.size()), c.saves) << c.line;
        EXPECT_EQ(recorded.stops, c.stops) << c.line;
        EXPECT_EQ(recorded.replies, c.reply) << c.line;
        for (const std::string& reason : recorded.saves)
            EXPECT_EQ(reason, "orden save del servidor");
    }
}

TEST(ServerOrders, OrdersThatRunAsCommandsAndChat)
{
    Recorded recorded;
    for (const char* line : {"say hola a todos", "say", "hora 12", "time noche", "clima lluvia", "weather auto",
                             "invocar Ana lobo 3", "spawn nadie lobo", "op Bea", "operador Bea quitar", "Hora 3"})
        RunServerOrder(line, RecordInto(recorded));
    EXPECT_EQ(recorded.said, std::vector<std::string>{"hola a todos"});
    EXPECT_EQ(recorded.worldCommands,
              (std::vector<std::string>{"hora 12", "time noche", "clima lluvia", "weather auto"}));
    EXPECT_EQ(recorded.spawns, (std::vector<std::string>{"Ana lobo 3", "nadie lobo"}));
    EXPECT_EQ(recorded.operatorCommands, (std::vector<std::string>{"op Bea", "operador Bea quitar"}));
    EXPECT_EQ(recorded.replies, "Uso: say <texto>\nNo hay nadie\nNo conozco «Hora». Las órdenes que hay: " +
                                    std::string(kOrderList) + "\n");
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
        Recorded recorded;
        RunServerOrder(word + " Ana lobo", RecordInto(recorded));
        EXPECT_EQ(recorded.replies.find("No conozco"), std::string::npos) << word;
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
