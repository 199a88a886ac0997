/*
 * Checks the start-up progress bar and the count of data files behind its expected totals. A test
 * begins a step with a label, a start, an end and an expected number of pulses, then pulses and
 * reads either Progress() or the frames a headless screen drew. Pulses name no progress object, so
 * they reach it through state the whole process shares, and a step has to begin before its pulses
 * are sent. Two tests also install the redraw hook with a clock they move by hand, and clear it
 * before they return.
 */
#include "app/loading_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/file_read.h"
#include "screens/loading_screen.h"
#include "support/headless_screen_kit.h"
#include "support/temp_folder.h"
#include "support/text_match.h"

namespace {

// A loading screen on a windowless window and the device that draws nothing.
struct HeadlessLoadingScreen : testing_support::HeadlessScreenKit {
    // The base class is built first, so the kit is ready when the screen is begun from it.
    HeadlessLoadingScreen() { screen = screens::BeginLoadingScreen(kit, "", {}, 0); }

    screens::LoadingScreen screen;
};

// A clock that moves only when the test moves it.
struct TestClock {
    std::int64_t now = 1'000'000'000;
    std::function<std::int64_t()> Clock()
    {
        // The lambda holds a pointer to this object, so tests declare the clock before the
        // progress that uses it, and it is destroyed after it.
        return [this] { return now; };
    }
};

void CountPulses(int count)
{
    for (int i = 0; i < count; ++i)
        CountLoadingPulse();
}

TEST(StartupProgress, TheBarMovesWithinTheStepAndStopsAtItsEnd)
{
    StartupProgress progress;
    progress.BeginStep("Cargando", 0.1f, 0.6f, 10);
    EXPECT_FLOAT_EQ(progress.Progress(), 0.1f);
    // Half of the ten expected pulses cover half of the step: 0.1 + 0.5 * (0.6 - 0.1) = 0.35.
    CountPulses(5);
    EXPECT_FLOAT_EQ(progress.Progress(), 0.35f);
    // Now 25 pulses have come for 10 expected. The bar is held at the step's end instead of
    // running into the next step's range.
    CountPulses(20);
    EXPECT_FLOAT_EQ(progress.Progress(), 0.6f);
}

TEST(StartupProgress, AStepExpectingNothingEndsAfterOnePulse)
{
    StartupProgress progress;
    progress.BeginStep("Vacío", 0.0f, 0.1f, 0);
    // An expected count of 0 is raised to 1, which keeps the fraction from dividing by zero and
    // lets one pulse fill the step.
    EXPECT_EQ(progress.expected, 1u);
    CountPulses(1);
    EXPECT_FLOAT_EQ(progress.Progress(), 0.1f);
}

TEST(StartupProgress, TimingsListEveryFinishedStepButTheLast)
{
    // The server has no loading screen; the timings are kept all the same.
    StartupProgress progress;
    progress.BeginStep("Leyendo los datos", 0.0f, 0.1f, 1);
    progress.BeginStep("Cargando modelos y criaturas", 0.1f, 0.6f, 1);
    // Beginning a step is what closes the one before it, so this call records the second time.
    // Nothing follows "Listo", so it gets no entry.
    progress.BeginStep("Listo", 1.0f, 1.0f, 1);
    EXPECT_TRUE(testing_support::MatchesDigitPattern(
        progress.timings, "Leyendo los datos #.# s, Cargando modelos y criaturas #.# s"))
        << progress.timings;
}

TEST(StartupProgress, EachStepDrawsAFrameWithItsLabelAndProgress)
{
    HeadlessLoadingScreen headless;
    StartupProgress progress;
    progress.loadingScreen = &headless.screen;
    progress.BeginStep("Leyendo los datos", 0.0f, 0.1f, 4);
    EXPECT_EQ(headless.screen.framesDrawn, 1u);
    EXPECT_EQ(headless.screen.label, "Leyendo los datos");
    // Without the hook these pulses only count. The second frame comes from Redraw(), at 2/4 of
    // the way to 0.1, which is 0.05.
    CountPulses(2);
    progress.Redraw();
    EXPECT_EQ(headless.screen.framesDrawn, 2u);
    EXPECT_FLOAT_EQ(headless.screen.progress, 0.05f);
}

TEST(StartupProgress, TheHookRedrawsAtMostEvery80Milliseconds)
{
    HeadlessLoadingScreen headless;
    TestClock time;
    StartupProgress progress;
    progress.clock = time.Clock();
    progress.loadingScreen = &headless.screen;
    progress.BeginStep("Cargando", 0.0f, 1.0f, 100);
    SetLoadingProgressHook(progress);
    CountPulses(10);
    EXPECT_EQ(headless.screen.framesDrawn, 1u);
    // The gap runs from the frame BeginStep drew, as the clock has not moved since. One nanosecond
    // less than the gap must still hold the redraw back.
    time.now += kLoadingRedrawGapNanoseconds - 1;
    CountPulses(1);
    EXPECT_EQ(headless.screen.framesDrawn, 1u) << "one nanosecond before the gap ends";
    time.now += 1;
    CountPulses(1);
    EXPECT_EQ(headless.screen.framesDrawn, 2u);
    // 10 + 1 + 1 pulses of 100 give 0.12: those that drew nothing were counted too.
    EXPECT_FLOAT_EQ(headless.screen.progress, 0.12f);
    // The hook outlives the test but the progress object is a local, so it is removed here. The
    // checks above are EXPECT, which lets a failing test still reach this line.
    ClearLoadingProgressHook();
}

TEST(StartupProgress, PulsesOfOtherThreadsCountButNeverDraw)
{
    HeadlessLoadingScreen headless;
    TestClock time;
    StartupProgress progress;
    progress.clock = time.Clock();
    progress.loadingScreen = &headless.screen;
    progress.BeginStep("Cargando", 0.0f, 1.0f, 10);
    SetLoadingProgressHook(progress);
    // Two whole gaps have passed, so time alone would allow a redraw and only the pulsing thread
    // can be what prevents it.
    time.now += 2 * kLoadingRedrawGapNanoseconds;
    std::thread worker([] { CountPulses(5); });
    worker.join();
    EXPECT_EQ(headless.screen.framesDrawn, 1u);
    EXPECT_FLOAT_EQ(progress.Progress(), 0.5f);
    ClearLoadingProgressHook();
}

TEST(StartupProgress, AClosedWindowStopsTheDrawing)
{
    HeadlessLoadingScreen headless;
    // Closed before the step begins, so even the frame that BeginStep draws on an open window is
    // left out.
    headless.window.Close();
    StartupProgress progress;
    progress.loadingScreen = &headless.screen;
    progress.BeginStep("Cargando", 0.0f, 1.0f, 10);
    EXPECT_TRUE(headless.screen.QuitRequested());
    EXPECT_EQ(headless.screen.framesDrawn, 0u);
}

TEST(CountDataFiles, CountsFilesInNestedFoldersOfTheNamedFoldersOnly)
{
    testing_support::TempFolder folder;
    const auto root = folder.Path();
    ASSERT_TRUE(testing_support::WriteBytes(root / "items/a.json", "{}"));
    ASSERT_TRUE(testing_support::WriteBytes(root / "items/armas/b.json", "{}"));
    ASSERT_TRUE(testing_support::WriteBytes(root / "items/armas/viejas/c.json", "{}"));
    ASSERT_TRUE(testing_support::WriteBytes(root / "recipes/r.json", "{}"));
    ASSERT_TRUE(testing_support::WriteBytes(root / "models/m.vox", "VOX "));
    // An empty folder checks that directories themselves are not counted.
    std::filesystem::create_directories(root / "items/vacia");
    // Three files under items, at depths 0, 1 and 2, plus one under recipes make 4. The folder
    // that does not exist adds 0 instead of failing, and models is left out because it is not
    // named.
    EXPECT_EQ(CountDataFiles(root.string(), {"items", "recipes", "no_existe"}), 4u);
    EXPECT_EQ(CountDataFiles(root.string(), {"models"}), 1u);
    EXPECT_EQ(CountDataFiles(root.string(), {}), 0u);
}

}  // namespace
