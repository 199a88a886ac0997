/*
 * Feeds the join guard hand-written senders and times, so a minute of deafness is checked without
 * waiting and without a socket. Requests and refusals both write to the one LanJoinGuard a test
 * holds, so the order of calls within a test matters, and each new scenario starts with a fresh
 * guard.
 */
#include "net/join_guard.h"

#include <gtest/gtest.h>

namespace {

constexpr PeerAddress kGuesser{0x0100007Fu, 40000};
// A player on the guesser's machine (or behind its router): same address, another port.
constexpr PeerAddress kNeighbour{0x0100007Fu, 40001};
constexpr PeerAddress kOtherMachine{0x0200007Fu, 40000};

// Counts how many requests get through. They are 0.01 s apart, so ten of them span 0.09 s and stay
// within the second that starts at a whole-numbered time.
int TakenOf(LanJoinGuard& guard, const PeerAddress& sender, int requests, double at)
{
    int taken = 0;
    for (int i = 0; i < requests; ++i) taken += JoinGuardTakesRequest(guard, sender, at + i * 0.01) ? 1 : 0;
    return taken;
}

TEST(JoinGuard, FourRequestsASecondAreHandledPerAddressAndPort)
{
    LanJoinGuard guard;
    EXPECT_EQ(TakenOf(guard, kGuesser, 10, 100.0), 4);
    // Another port or machine has its own count; the next second starts a new one.
    EXPECT_EQ(TakenOf(guard, kNeighbour, 10, 100.0), 4);
    EXPECT_EQ(TakenOf(guard, kOtherMachine, 10, 100.0), 4);
    EXPECT_EQ(TakenOf(guard, kGuesser, 10, 101.0), 4);
}

TEST(JoinGuard, FiveRefusalsWithinAMinuteMakeTheHostDeafForAMinute)
{
    struct Case {
        double spacing;  // seconds between refusals
        bool deaf;
    };
    // The first and fifth refusal lie four spacings apart: 4 * 14.9 = 59.6 s falls within the
    // minute, 4 * 15.1 = 60.4 s does not.
    const Case cases[] = {{1.0, true}, {14.9, true}, {15.1, false}};
    for (const Case& c : cases) {
        LanJoinGuard guard;
        double now = 1000.0;
        for (int i = 0; i < 5; ++i, now += c.spacing) {
            ASSERT_TRUE(JoinGuardTakesRequest(guard, kGuesser, now));
            JoinGuardNoteRefusal(guard, kGuesser, now);
        }
        // The loop steps the clock once more after the fifth refusal, so that step is taken back.
        const double lastRefusal = now - c.spacing;
        EXPECT_EQ(!JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 1.0), c.deaf) << c.spacing;
        EXPECT_EQ(!JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 59.5), c.deaf) << c.spacing;
        EXPECT_TRUE(JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 60.5)) << c.spacing;
        EXPECT_EQ(JoinGuardDeafTo(guard, kGuesser, lastRefusal + 1.0), c.deaf) << c.spacing;
        EXPECT_FALSE(JoinGuardDeafTo(guard, kGuesser, lastRefusal + 60.5)) << c.spacing;
        EXPECT_TRUE(JoinGuardTakesRequest(guard, kNeighbour, lastRefusal + 1.0));
        EXPECT_TRUE(JoinGuardTakesRequest(guard, kOtherMachine, lastRefusal + 1.0));
    }
}

TEST(JoinGuard, AtMostTheLatestSendersAreRemembered)
{
    LanJoinGuard guard;
    for (int i = 0; i < 5; ++i) JoinGuardNoteRefusal(guard, kGuesser, 10.0);
    ASSERT_FALSE(JoinGuardTakesRequest(guard, kGuesser, 11.0));
    // Together with the guesser already noted, these distinct ports make one sender more than the
    // guard holds. The refusals date from 10.0, so at 13.0 the guesser would still be deaf if its
    // entry had survived.
    for (std::uint16_t port = 1; port <= kJoinGuardMaxSources; ++port)
        JoinGuardTakesRequest(guard, {kOtherMachine.address, port}, 12.0);
    EXPECT_EQ(guard.sources.size(), kJoinGuardMaxSources);
    // The oldest one made room: the deaf sender is forgotten.
    EXPECT_TRUE(JoinGuardTakesRequest(guard, kGuesser, 13.0));
}

}  // namespace
