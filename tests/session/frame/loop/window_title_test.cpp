/*
 * Feeds fixed times to the title, the frame statistics and the profiler, and compares the exact
 * texts they produce. TakeFrameTime stores the measured length of a frame and AddTitleFrame adds
 * it to the running sums, so the time has to be taken first; a title comes out once a quarter
 * second is reached. The profiler works alike over ten seconds: laps fill its buckets,
 * CountPerfFrame says when the lines are due, and TakePerfLines writes them and clears the sums.
 * The last test takes that path through a whole session and reads the log.
 */
#include "session/frame/loop/window_title.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "creatures/ambient/critter_field.h"
#include "creatures/world/creature_world.h"
#include "session/state/app_context.h"
#include "session/frame/loop/frame_clock.h"
#include "session/frame/loop/profiler.h"
#include "session/frame/game_session.h"
#include "support/english_interface.h"
#include "world/chunk_job_pool.h"

namespace {

TEST(WindowTitle, TheTitleComesEveryQuarterSecondWithTheLongestFrame)
{
    FrameTiming timing;
    TakeFrameTime(timing, 0.1);
    EXPECT_FALSE(AddTitleFrame(timing, 0.004, 0.096, "sin red", false));
    // No new time is taken before this call, so the same 0.1 s is added again: 0.2 s so far, still
    // short of a title.
    EXPECT_FALSE(AddTitleFrame(timing, 0.004, 0.096, "sin red", false));
    TakeFrameTime(timing, 0.05);
    // The sum is now 0.1 + 0.1 + 0.05 = 0.25 s. Three frames in that time make 12 FPS, and the
    // longest of them took 100 ms.
    const auto title = AddTitleFrame(timing, 0.002, 0.048, "sin red", true);
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "Velk Orvane | FPS: 12 (máx 100 ms) | RED: sin red | PAUSA");
    // The largest work share among the three frames, 0.004 s, and not that of the last one.
    EXPECT_NEAR(timing.frameStats.workMaxMs, 4.0, 1e-9);
    EXPECT_NEAR(timing.frameStats.averageFrameMs, 250.0 / 3, 1e-9);
    // The sums restart with each title, so the next one covers only the frames after it.
    EXPECT_EQ(timing.titleStats.frames, 0u);
    // Both numbers are rounded to whole ones, 59.6 to 60 and 17.2 to 17. An empty status leaves
    // its label in place.
    EXPECT_EQ(PlayWindowTitle(59.6, 17.2, "", false), "Velk Orvane | FPS: 60 (máx 17 ms) | RED: ");
}

// In English every piece of the title reads in English, the network status's pieces too.
TEST(WindowTitle, EnglishTitleTranslatesEachPiece)
{
    // Named, so that it lives until the test ends; a temporary would be gone before the first
    // title is made.
    const testing_support::ShippedEnglishFiles english;
    struct Case {
        const char* status;
        bool paused;
        const char* shown;
    };
    // The status arrives as finished Spanish text with its numbers already in it, so the words
    // have to be replaced around numbers that stay as they are.
    const Case cases[] = {
        {"HOST | 0 jugador(es) | vox env 0 rec 0", true,
         "Velk Orvane | FPS: 7 (max 161 ms) | NET: HOST | 0 player(s) | vox sent 0 recv 0 | PAUSED"},
        {"CLIENTE id 2 | 1 jugador(es) | vox env 3 rec 4 | SEMILLA DISTINTA", false,
         "Velk Orvane | FPS: 7 (max 161 ms) | NET: CLIENT id 2 | 1 player(s) | vox sent 3 recv 4 | DIFFERENT SEED"},
        {"sin red", false, "Velk Orvane | FPS: 7 (max 161 ms) | NET: no network"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayWindowTitle(7.2, 161.0, c.status, c.paused), c.shown) << c.status;
}

// The simulation counts a slow frame as 0.25 s; the title and the overlay show what it took.
TEST(WindowTitle, FramesSlowerThanTheSimulationCapShowTheirMeasuredTime)
{
    FrameTiming timing;
    TakeFrameTime(timing, 0.4);
    EXPECT_DOUBLE_EQ(timing.frameDt, kLongestFrameSeconds);
    // One frame of 0.4 s is past the quarter second by itself, so the title comes at once.
    const auto title = AddTitleFrame(timing, 0.3, 0.1, "sin red", false);
    ASSERT_TRUE(title);
    // The rate is 1 / 0.4 = 2.5, which the title shows as 2 while the frame statistics keep the
    // fraction.
    EXPECT_EQ(*title, "Velk Orvane | FPS: 2 (máx 400 ms) | RED: sin red");
    EXPECT_NEAR(timing.frameStats.framesPerSecond, 2.5, 1e-9);
    EXPECT_NEAR(timing.frameStats.averageFrameMs, 400.0, 1e-9);
}

// Without VELK_PERF the laps, the fauna time and the frame count all stay at nothing.
TEST(Profiler, OffChangesNothing)
{
    FrameProfiler profiler;
    ProfilerLap(profiler, kBucketRest, 1'000'000);
    ProfilerLap(profiler, kBucketBefore, 3'000'000);
    ProfilerAddFauna(profiler, 10'000'000, 13'000'000);
    // Twenty seconds are twice what makes the lines due, so only the profiler being off can
    // explain the false.
    EXPECT_FALSE(CountPerfFrame(profiler, 20.0));
    EXPECT_EQ(profiler.lapNanoseconds, 0);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketBefore], 0.0);
    EXPECT_DOUBLE_EQ(profiler.faunaMs, 0.0);
    EXPECT_EQ(profiler.perfFrames, 0u);
}

TEST(Profiler, TenSecondsGiveTheThreeLinesAndRestartTheSums)
{
    FrameProfiler profiler;
    profiler.enabled = true;
    ProfilerLap(profiler, kBucketRest, 1'000'000);  // the first lap only starts the count
    // A lap takes a point in time, not a length: the bucket receives what has passed since the
    // previous lap, here 3 - 1 = 2 ms, and the next one 7 - 3 = 4 ms.
    ProfilerLap(profiler, kBucketBefore, 3'000'000);
    ProfilerLap(profiler, kBucketWait, 7'000'000);
    // Fauna time carries its own start and end, 13 - 10 = 3 ms, and leaves the laps alone.
    ProfilerAddFauna(profiler, 10'000'000, 13'000'000);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketBefore], 2.0);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketWait], 4.0);

    PerfCounts counts;
    counts.remotePlayers = 3;
    counts.meshLayers = 4;
    counts.meshNanoseconds = 50'000'000;
    EXPECT_FALSE(CountPerfFrame(profiler, 5.0));
    ASSERT_TRUE(CountPerfFrame(profiler, 5.0));
    const auto lines = TakePerfLines(profiler, counts);
    ASSERT_EQ(lines.size(), 3u);
    // Two frames in 10 s are 0.2 FPS, and each sum is divided by those two frames: 2 ms gives
    // 1.00, 4 ms gives 2.00 and the fauna's 3 ms gives 1.50.
    EXPECT_EQ(lines[0], "Rendimiento: 0.2 FPS; ms por fotograma: antes 1.00, física 0.00 (fauna 1.50), red 0.00, "
                        "mundo 0.00, dibujo 0.00, espera 2.00, resto 0.00; 3 jugadores");
    // 50 ms of meshing over 4 layers are 12.50 ms each, and over 10 s they are 5.0 ms per second.
    EXPECT_EQ(lines[2], "Rendimiento: mallado: 4 capas en 10 s, 12.50 ms de media por capa, 5.0 ms de hilo por segundo");
    EXPECT_EQ(profiler.perfFrames, 0u);
    EXPECT_DOUBLE_EQ(profiler.bucketMs[kBucketWait], 0.0);
    EXPECT_DOUBLE_EQ(profiler.faunaMs, 0.0);
}

// A session with creatures, critters and meshing going on: every bucket of the lines reads
// the system it names.
TEST(Profiler, TheSessionsLinesCountItsCreaturesCrittersAndMeshing)
{
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    session.timing.profiler.enabled = true;
    session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
    creatures::CreatureWorld& creatureWorld = *session.world.creatureWorld;
    // The log line takes the citizens out of the totals: 9 - 2 = 7 creatures awake and 14 - 4 = 10
    // asleep.
    creatureWorld.aiCount = 9;  // the citizens kept active are among the creatures whose AI ran
    creatureWorld.villagerNearCount = 2;
    creatureWorld.frozenCount = 14;
    creatureWorld.villagerFrozenCount = 4;
    session.ambient.critters.colonies.resize(3);
    session.ambient.critters.critterList.resize(27);
    std::uint64_t nanoseconds = 0;
    std::int32_t layers = 0;
    // Taking the statistics also clears them, so layers meshed earlier in the same process do not
    // add to the five below.
    TakeMeshStatistics(nanoseconds, layers);
    MeshJob job;
    for (int i = 0; i < 5; ++i) RunMeshJob(job, {});

    // The lines logged after the call that contain `text`.
    const auto linesAfter = [](const std::string& marker, const std::string& text) {
        const std::vector<std::string> logged = GetRecentLogLines();
        std::vector<std::string> found;
        bool after = false;
        for (const std::string& line : logged) {
            if (line.find(marker) != std::string::npos)
                after = true;
            else if (after && line.find(text) != std::string::npos)
                found.push_back(line);
        }
        return found;
    };
    LogPrintf("%s", "prueba: primeras vueltas");
    // Three calls of 4 s each: the sums 4 and 8 stay under ten seconds, and the third call reaches
    // 12 and writes the lines.
    session.timing.measuredDt = 4.0;
    LogSessionPerformance(session);
    LogSessionPerformance(session);
    EXPECT_TRUE(linesAfter("prueba: primeras vueltas", "Rendimiento").empty()) << "the lines wait for 10 s";
    LogSessionPerformance(session);
    const std::vector<std::string> creatures = linesAfter("prueba: primeras vueltas", "Rendimiento: aldeanos");
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_NE(creatures[0].find("Rendimiento: aldeanos y guardias: 2 despiertos, 4 dormidos; criaturas: 7 despiertas, "
                                "10 dormidas; ambiente 3 grupos, 27 bichitos"),
              std::string::npos)
        << creatures[0];
    const std::vector<std::string> meshing = linesAfter("prueba: primeras vueltas", "Rendimiento: mallado");
    ASSERT_EQ(meshing.size(), 1u);
    EXPECT_NE(meshing[0].find("Rendimiento: mallado: 5 capas en 10 s"), std::string::npos) << meshing[0];
}

}  // namespace
