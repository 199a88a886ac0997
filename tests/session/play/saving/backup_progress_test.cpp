/*
 * Tests when a world backup shows its progress screen and when it can be cancelled. The rig
 * replaces the clock and the drawing with callbacks, so time moves just by the value given to At.
 */
#include "session/play/saving/backup_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nanoseconds in a millisecond.
constexpr std::int64_t kMs = 1000000;

struct ProgressRig {
    std::int64_t now = 0;
    std::vector<float> fractions;
    std::vector<std::string> details;
    bool goOn = true;
    BackupProgress progress;

    // The callbacks capture this rig, so it must stay where it was built.
    ProgressRig()
    {
        progress.startNanoseconds = 0;
        progress.now = [this] { return now; };
        progress.draw = [this](float fraction, const std::string& title, const std::string& detail) {
            EXPECT_EQ(title, "Copia de seguridad del mundo");
            fractions.push_back(fraction);
            details.push_back(detail);
            return goOn;
        };
    }
    bool At(std::int64_t ms, std::uint32_t done, std::uint32_t total)
    {
        now = ms * kMs;
        return ShowBackupProgress(progress, done, total);
    }
};

TEST(BackupProgress, AQuickBackupDrawsNothing)
{
    ProgressRig rig;
    EXPECT_TRUE(rig.At(10, 1, 3));
    // One millisecond before the first screen is due. The total is recorded even though nothing is
    // drawn.
    EXPECT_TRUE(rig.At(149, 3, 3));
    EXPECT_EQ(rig.progress.screensDrawn, 0u);
    EXPECT_EQ(rig.progress.totalRegions, 3u);
}

TEST(BackupProgress, ALongBackupDrawsAtMostTenScreensASecond)
{
    ProgressRig rig;
    // The first screen comes at 150 ms; one every 100 ms up to 1050 makes ten.
    for (std::int64_t ms = 0; ms < 1150; ms += 5)  // one second of drawing
        rig.At(ms, static_cast<std::uint32_t>(ms), 2000);
    EXPECT_LE(rig.progress.screensDrawn, 10u);
    EXPECT_GE(rig.progress.screensDrawn, 9u);
    ASSERT_FALSE(rig.details.empty());
    EXPECT_EQ(rig.details.front(), "150 de 2000 regiones");
    EXPECT_FLOAT_EQ(rig.fractions.front(), 150.0f / 2000.0f);
}

TEST(BackupProgress, NoRegionsDrawTheBarFullAndEscCancelsOnTheNextDrawnScreen)
{
    ProgressRig rig;
    EXPECT_TRUE(rig.At(200, 0, 0));
    ASSERT_EQ(rig.fractions.size(), 1u);
    // Zero of zero counts as complete instead of dividing by zero.
    EXPECT_FLOAT_EQ(rig.fractions[0], 1.0f);
    rig.goOn = false;
    // Only 50 ms after the last screen, draw is not called, so its refusal is first seen at 300.
    EXPECT_TRUE(rig.At(250, 0, 0)) << "no screen drawn, nothing asked";
    EXPECT_FALSE(rig.At(300, 0, 0));
}

}  // namespace
