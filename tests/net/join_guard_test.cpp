#include "net/join_guard.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kGuesser = 0x0100007Fu;
constexpr std::uint32_t kNeighbour = 0x0200007Fu;

int TakenOf(LanJoinGuard& guard, std::uint32_t address, int requests, double at)
{
    int taken = 0;
    for (int i = 0; i < requests; ++i) taken += JoinGuardTakesRequest(guard, address, at + i * 0.01) ? 1 : 0;
    return taken;
}

TEST(JoinGuard, FourRequestsASecondAreHandledPerAddress)
{
    LanJoinGuard guard;
    EXPECT_EQ(TakenOf(guard, kGuesser, 10, 100.0), 4);
    // Another machine has its own count; the next second starts a new one.
    EXPECT_EQ(TakenOf(guard, kNeighbour, 10, 100.0), 4);
    EXPECT_EQ(TakenOf(guard, kGuesser, 10, 101.0), 4);
}

TEST(JoinGuard, FiveRefusalsWithinAMinuteMakeTheHostDeafForAMinute)
{
    struct Case {
        double spacing;  // seconds between refusals
        bool deaf;
    };
    const Case cases[] = {{1.0, true}, {14.9, true}, {15.1, false}};
    for (const Case& c : cases) {
        LanJoinGuard guard;
        double now = 1000.0;
        for (int i = 0; i < 5; ++i, now += c.spacing) {
            ASSERT_TRUE(JoinGuardTakesRequest(guard, kGuesser, now));
            JoinGuardNoteRefusal(guard, kGuesser, now);
        }
        const double lastRefusal = now - c.spacing;
        EXPECT_EQ(!JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 1.0), c.deaf) << c.spacing;
        EXPECT_EQ(!JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 59.5), c.deaf) << c.spacing;
        EXPECT_TRUE(JoinGuardTakesRequest(guard, kGuesser, lastRefusal + 60.5)) << c.spacing;
        EXPECT_TRUE(JoinGuardTakesRequest(guard, kNeighbour, lastRefusal + 1.0));
    }
}

TEST(JoinGuard, AtMostTheLatestAddressesAreRemembered)
{
    LanJoinGuard guard;
    for (int i = 0; i < 5; ++i) JoinGuardNoteRefusal(guard, kGuesser, 10.0);
    ASSERT_FALSE(JoinGuardTakesRequest(guard, kGuesser, 11.0));
    for (std::uint32_t address = 1; address <= kJoinGuardMaxSources; ++address)
        JoinGuardTakesRequest(guard, address << 8, 12.0);
    EXPECT_EQ(guard.sources.size(), kJoinGuardMaxSources);
    // The oldest one made room: the deaf address is forgotten.
    EXPECT_TRUE(JoinGuardTakesRequest(guard, kGuesser, 13.0));
}

}  // namespace
