/*
 * Plays a guest against the limits on movement, edits, blasts and log lines, with time passing
 * only where a test calls AdvanceGuestAllowance. The Take functions spend what a GuestAllowance
 * holds and the advance gives it back, so the order of takes and advances decides each result. No
 * real clock is read, which lets a test ask 20,000 times within one instant.
 */
#include "net/guest_allowance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

TEST(GuestAllowance, AStateMovesOnlyAsFarAsPlayCouldSinceTheLastTakenOne)
{
    struct Case {
        const char* name;
        float seconds;  // since the last taken state
        Vector3 to;
        bool taken;
    };
    // Direction counts as well as time: 364 blocks down in one frame pass, while 300 blocks
    // sideways in a whole second do not. With zero seconds elapsed the jitter margin alone must
    // carry the move, and NaN must be refused although comparing it with a limit yields false.
    const Case cases[] = {
        {"a walk of a frame", kFrame, {0.2f, 70.0f, 0.1f}, true},
        {"a glide for two seconds", 2.0f, {60.0f, 10.0f, 0.0f}, true},
        {"a fall straight down", kFrame, {0.0f, -300.0f, 0.0f}, true},
        {"the jitter of a bunched state", 0.0f, {kStateJitterBlocks, 64.0f, 0.0f}, true},
        {"28,000 blocks in a frame", kFrame, {28'000.0f, 64.0f, 0.0f}, false},
        {"300 blocks in a second", 1.0f, {0.0f, 64.0f, -300.0f}, false},
        {"a place that is no number", kFrame, {std::numeric_limits<float>::quiet_NaN(), 64.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        GuestAllowance allowance;
        ASSERT_TRUE(TakeGuestPlace(allowance, {}, {0.0f, 64.0f, 0.0f})) << "the first state is taken";
        AdvanceGuestAllowance(allowance, c.seconds);
        EXPECT_EQ(TakeGuestPlace(allowance, {0.0f, 64.0f, 0.0f}, c.to), c.taken) << c.name;
    }
}

TEST(GuestAllowance, AFarPlaceIsTakenOnlyOnceKeptOrOnceTheHostSawTheArrival)
{
    const Vector3 home{0.0f, 64.0f, 0.0f};
    const Vector3 far{28'000.0f, 64.0f, 0.0f};
    GuestAllowance kept;
    TakeGuestPlace(kept, {}, home);
    float seconds = 0.0f;
    while (seconds < kFarPlaceSettleSeconds - 0.5f) {
        AdvanceGuestAllowance(kept, kFrame);
        seconds += kFrame;
        ASSERT_FALSE(TakeGuestPlace(kept, home, far)) << seconds;
    }
    // Hopping between far places starts the wait again.
    AdvanceGuestAllowance(kept, 1.0f);
    EXPECT_FALSE(TakeGuestPlace(kept, home, {-28'000.0f, 64.0f, 0.0f}));
    AdvanceGuestAllowance(kept, 1.0f);
    // About kFarPlaceSettleSeconds plus 1.5 seconds have passed since the first ask for this
    // place, so a refusal here shows that the hop to the other side restarted the wait.
    EXPECT_FALSE(TakeGuestPlace(kept, home, far));
    for (int i = 0; i < 6 * 30; ++i) AdvanceGuestAllowance(kept, kFrame);
    EXPECT_TRUE(TakeGuestPlace(kept, home, far));

    GuestAllowance travelled;
    TakeGuestPlace(travelled, {}, home);
    AllowGuestArrival(travelled, far);
    AdvanceGuestAllowance(travelled, kFrame);
    // The refused hop must not use up the announced arrival: the next ask still needs it, and
    // passes about 2.2 blocks off the exact spot.
    EXPECT_FALSE(TakeGuestPlace(travelled, home, {-28'000.0f, 64.0f, 0.0f})) << "only where it arrived";
    EXPECT_TRUE(TakeGuestPlace(travelled, home, far + Vector3{2.0f, 0.0f, 1.0f}));
}

TEST(GuestAllowance, ChangesPassAtTheRatePlayCanReach)
{
    GuestAllowance allowance;
    int taken = 0;
    for (int i = 0; i < 20'000; ++i) taken += TakeGuestEdit(allowance) ? 1 : 0;
    EXPECT_EQ(taken, static_cast<int>(kGuestEditBurst));
    // The loop above emptied the burst, so what passes next is exactly one second's refill.
    AdvanceGuestAllowance(allowance, 1.0f);
    taken = 0;
    for (int i = 0; i < 20'000; ++i) taken += TakeGuestEdit(allowance) ? 1 : 0;
    EXPECT_EQ(taken, static_cast<int>(kGuestEditsPerSecond));
}

TEST(GuestAllowance, BlastsComeNoFasterThanTheWeaponFires)
{
    const float cooldown = 2.5f;
    GuestAllowance allowance;
    // After a pause a late shot may arrive with the next one; a third must wait.
    EXPECT_TRUE(TakeGuestBlast(allowance, cooldown));
    EXPECT_TRUE(TakeGuestBlast(allowance, cooldown));
    EXPECT_FALSE(TakeGuestBlast(allowance, cooldown));
    // 2.4 of the 2.5 seconds are not enough; the next 0.2 bring the total to 2.6, which earns one
    // shot.
    AdvanceGuestAllowance(allowance, cooldown - 0.1f);
    EXPECT_FALSE(TakeGuestBlast(allowance, cooldown));
    AdvanceGuestAllowance(allowance, 0.2f);
    EXPECT_TRUE(TakeGuestBlast(allowance, cooldown));
    EXPECT_FALSE(TakeGuestBlast(allowance, 0.0f)) << "a weapon with no cooldown fires no blast";
}

TEST(GuestAllowance, AFloodWritesAFewLinesASecondThenHowManyWereLeftOut)
{
    GuestAllowance allowance;
    int written = 0;
    for (int i = 0; i < 20'000; ++i) written += TakeGuestLogLine(allowance) ? 1 : 0;
    EXPECT_EQ(written, static_cast<int>(kGuestLogLinesPerSecond));
    EXPECT_EQ(TakeGuestLogLinesLeftOut(allowance), 0u) << "told once their second is over";
    AdvanceGuestAllowance(allowance, 1.0f);
    // Reading the count also clears it, hence the zero on the second call.
    EXPECT_EQ(TakeGuestLogLinesLeftOut(allowance), 20'000u - kGuestLogLinesPerSecond);
    EXPECT_EQ(TakeGuestLogLinesLeftOut(allowance), 0u);
    EXPECT_TRUE(TakeGuestLogLine(allowance)) << "a new second writes again";
}

}  // namespace
