#include "session/server/server_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/frame/frame_state.h"

namespace {

struct Recorded {
    std::vector<std::string> saves;
    std::string replies;
    int stops = 0;
};

ServerOrderActions RecordInto(Recorded& recorded)
{
    return {
        [&recorded](std::string_view reason) { recorded.saves.emplace_back(reason); },
        [&recorded](std::string_view text) { recorded.replies += text; },
        [&recorded] { ++recorded.stops; },
    };
}

TEST(ServerOrders, SaveAndStopAndUnknownWords)
{
    struct Case {
        const char* line;
        int saves, stops;
        const char* reply;
    };
    const Case cases[] = {
        {"save", 1, 0, "Guardado.\n"},
        {"save ya mismo", 1, 0, "Guardado.\n"},  // the argument is ignored
        {"stop", 0, 1, ""},
        {"Stop", 0, 0, "No conozco «Stop». Escribe help.\n"},  // words are compared exactly
        {"volar alto", 0, 0, "No conozco «volar». Escribe help.\n"},
    };
    for (const Case& c : cases) {
        Recorded recorded;
        RunServerOrder(c.line, RecordInto(recorded));
        EXPECT_EQ(static_cast<int>(recorded.saves.size()), c.saves) << c.line;
        EXPECT_EQ(recorded.stops, c.stops) << c.line;
        EXPECT_EQ(recorded.replies, c.reply) << c.line;
        for (const std::string& reason : recorded.saves)
            EXPECT_EQ(reason, "orden save del servidor");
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
