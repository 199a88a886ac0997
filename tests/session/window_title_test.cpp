/*
 * Checks two measures that build up frame by frame, using numbers small enough to work out by
 * hand. AddTitleFrame holds its title back until the summed frame times reach a quarter second.
 * ProfilerLap adds time to buckets, which TakePerfLines later turns into text and clears. Both
 * keep state between calls, so the order of calls in each test matters.
 */
#include "session/frame/window_title.h"

#include <gtest/gtest.h>

#include "session/frame/profiler.h"

namespace {

TEST(WindowTitle, TheTitleComesEveryQuarterSecondWithTheLongestFrame)
{
    FrameTiming timing;
    timing.frameDt = 0.1;
    EXPECT_FALSE(AddTitleFrame(timing, 0.004, 0.096, "sin red", false));
    EXPECT_FALSE(AddTitleFrame(timing, 0.004, 0.096, "sin red", false));
    timing.frameDt = 0.05;
    // 0.1 + 0.1 + 0.05 s reaches the quarter second: 3 frames / 0.25 s gives 12 FPS.
    const auto title = AddTitleFrame(timing, 0.002, 0.048, "sin red", true);
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "Velk Orvane | FPS: 12 (máx 100 ms) | RED: sin red | PAUSA");
    EXPECT_NEAR(timing.frameStats.workMaxMs, 4.0, 1e-9);
    EXPECT_NEAR(timing.frameStats.averageFrameMs, 250.0 / 3, 1e-9);
    EXPECT_EQ(timing.titleStats.frames, 0u);
    EXPECT_EQ(PlayWindowTitle(59.6, 17.2, "", false), "Velk Orvane | FPS: 60 (máx 17 ms) | RED: ");
}

TEST(Profiler, TenSecondsGiveTheThreeLinesAndRestartTheSums)
{
    FrameProfiler profiler;
    ProfilerLap(profiler, kBucketRest, 1'000'000);  // the first lap only starts the count
    ProfilerLap(profiler, kBucketBefore, 3'000'000);
    ProfilerLap(profiler, kBucketWait, 7'000'000);
    // A lap charges the time since the previous lap to its bucket: 3,000,000 - 1,000,000 ns is 2
    // ms.
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketBefore], 2.0);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketWait], 4.0);
    EXPECT_TRUE(TakePerfLines(profiler, 20.0, {}).empty()) << "off without VELK_PERF";

    profiler.enabled = true;
    PerfCounts counts;
    counts.remotePlayers = 3;
    EXPECT_TRUE(TakePerfLines(profiler, 5.0, counts).empty());
    // The two enabled calls count as 2 frames in 10 s, so 0.2 FPS, and the 2 ms and 4 ms sums
    // average to 1.00 and 2.00. The 20 s passed while disabled are not counted.
    const auto lines = TakePerfLines(profiler, 5.0, counts);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Rendimiento: 0.2 FPS; ms por fotograma: antes 1.00, física 0.00 (fauna 0.00), red 0.00, "
                        "mundo 0.00, dibujo 0.00, espera 2.00, resto 0.00; 3 jugadores");
    EXPECT_EQ(lines[1].rfind("Rendimiento: aldeanos y guardias: 0 despiertos", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Rendimiento: mallado: 0 capas en 10 s", 0), 0u);
    EXPECT_EQ(profiler.perfFrames, 0u);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketWait], 0.0);
}

}  // namespace
