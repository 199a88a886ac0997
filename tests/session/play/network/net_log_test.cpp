/*
 * Calls StepNetLog with running byte totals and elapsed seconds, and checks when it returns a line
 * and what that line says. NetLogState keeps the totals and the time since the last line, so the
 * first call only sets the starting point and later results depend on the calls before them.
 */
#include "session/play/network/net_log.h"

#include <gtest/gtest.h>

namespace {

// sent and received are totals since the start, not amounts per frame.
NetLogFacts Traffic(std::uint64_t sent, std::uint64_t received)
{
    NetLogFacts facts;
    facts.bytesSent = sent;
    facts.bytesReceived = received;
    facts.players = 3;
    facts.awakeCreatures = 12;
    facts.sleepingCreatures = 40;
    return facts;
}

// The rates are of the bytes since the last line (the first frame's counts are the start),
// over the seconds since it.
TEST(NetLog, EveryTenSecondsTheRatesSinceTheLastLine)
{
    NetLogState state;
    EXPECT_FALSE(StepNetLog(state, Traffic(1'000'000, 2'000'000), 0.0, true));
    EXPECT_FALSE(StepNetLog(state, Traffic(1'000'000 + 10240, 2'000'000), 9.0, true));
    // 9 s + 1 s reach the ten. 20480 bytes over 10 s are 2048 a second, shown as 2.0 KB/s with
    // 1024 bytes to the KB; 5120 received give 0.5.
    const auto line = StepNetLog(state, Traffic(1'000'000 + 20480, 2'000'000 + 5120), 1.0, true);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "Red: sube 2.0 KB/s, baja 0.5 KB/s, 3 invitados; bichos 12 despiertos, 40 dormidos");
    const auto next = StepNetLog(state, Traffic(1'000'000 + 20480 + 40960, 2'000'000 + 5120), 10.0, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->rfind("Red: sube 4.0 KB/s, baja 0.0 KB/s", 0), 0u) << *next;
}

TEST(NetLog, TheBotTellsItsStateAndPlace)
{
    NetLogState state;
    NetLogFacts facts = Traffic(0, 0);
    // Coordinates are rounded to the nearest whole number, not cut: 64.6 becomes 65 and -3.2
    // becomes -3.
    facts.bot = NetLogBot{"minar", {10.4f, 64.6f, -3.2f}};
    StepNetLog(state, facts, 0.0, true);
    const auto line = StepNetLog(state, facts, 10.0, true);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "Red: sube 0.0 KB/s, baja 0.0 KB/s, 3 invitados; bichos 12 despiertos, 40 dormidos "
                     "(bot minar en 10, 65, -3)");
}

TEST(NetLog, NothingUnlessWanted)
{
    NetLogState state;
    EXPECT_FALSE(StepNetLog(state, Traffic(0, 0), 30.0, false));
    EXPECT_FALSE(StepNetLog(state, Traffic(0, 0), 30.0, false));
}

}  // namespace
