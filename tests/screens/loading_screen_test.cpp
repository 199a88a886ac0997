/*
 * Checks the loading screen without a visible window: each test begins a screen on a headless kit,
 * draws it with chosen progress values and looks at the state or the vertices left behind. The
 * screen carries its progress, tip, frame count and quit request from one draw to the next, so the
 * order of the draws in a test matters. Where a lower progress must show, a new screen is begun.
 * Time is simulated by moving the stored time of the last frame.
 */
#include "screens/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "support/headless_screen_kit.h"

namespace {

struct HeadlessKit : testing_support::HeadlessScreenKit {
    // The width of the bar's fill in the last frame, or nothing when it has none.
    std::optional<float> FillWidth() const
    {
        // Both limits start beyond any real coordinate and in the wrong order. If no vertex
        // matches they stay that way and the result is empty; vertices at 100 and 300 give a width
        // of 200.
        float left = 1e9f;
        float right = -1e9f;
        for (const UiVertex& vertex : foreground.vertices) {
            // Packs the colour with red in the lowest byte and alpha in the highest, to compare it
            // with the constant. Alpha is widened to unsigned first, since 128 or more shifted by
            // 24 does not fit a signed int.
            const std::uint32_t color = vertex.r | (vertex.g << 8) | (vertex.b << 16) |
                                        (static_cast<std::uint32_t>(vertex.a) << 24);
            if (color == screens::kLoadingBarColor) {
                left = std::min(left, vertex.x);
                right = std::max(right, vertex.x);
            }
        }
        if (right < left)
            return std::nullopt;
        return right - left;
    }
};

TEST(LoadingScreen, TheBarFillGrowsWithTheProgressAndFitsTheWindow)
{
    HeadlessKit headless;
    screens::LoadingScreen screen = screens::BeginLoadingScreen(headless.kit, "", {}, 0);

    screens::DrawLoadingScreen(screen, 0.0f, "Leyendo los datos", "");
    // At zero progress the fill is left out altogether, so there is no width to measure.
    EXPECT_FALSE(headless.FillWidth().has_value());
    screens::DrawLoadingScreen(screen, 1.0f, "Listo", "");
    const std::optional<float> full = headless.FillWidth();
    // The bar never goes back: a lower value later keeps it full.
    screens::DrawLoadingScreen(screen, 0.25f, "Cargando", "");
    ASSERT_TRUE(full);
    EXPECT_NEAR(*headless.FillWidth(), *full, 0.01f);
    EXPECT_LT(*full, platform::UiWidthOf(headless.window));
    // Progress beyond the end draws the full bar, never more.
    screens::DrawLoadingScreen(screen, 3.0f, "Listo", "");
    EXPECT_NEAR(*headless.FillWidth(), *full, 0.01f);
    // The draws with 0, 1, 0.25 and 3 all count, including the one that tried to go back.
    EXPECT_EQ(screen.framesDrawn, 4u);
    EXPECT_EQ(screen.label, "Listo");

    // The first screen would stay full, so the quarter is measured on a new one. The fill is
    // linear: a quarter of the progress is a quarter of the full width.
    screens::LoadingScreen fresh = screens::BeginLoadingScreen(headless.kit, "", {}, 0);
    screens::DrawLoadingScreen(fresh, 0.25f, "Cargando", "");
    const std::optional<float> quarter = headless.FillWidth();
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(*quarter, *full * 0.25f, 0.01f);
}

TEST(LoadingScreen, TheProgressTextKeepsTheHighestValueShown)
{
    HeadlessKit headless;
    screens::LoadingScreen screen = screens::BeginLoadingScreen(headless.kit, "Pueblo", {}, 0);
    EXPECT_TRUE(screens::DrawLoadingScreen(screen, 0.5f, "Generando el terreno", "3 de 9 columnas"));
    EXPECT_TRUE(screens::DrawLoadingScreen(screen, 0.3f, "Generando el terreno", ""));
    // The 0.3 of the second draw is ignored, so the text still comes from 0.5. The 1.7 that
    // follows is cut to 1 and reads 100 %.
    EXPECT_EQ(screens::LoadingPercentText(screen.progress), "50 %");
    EXPECT_TRUE(screens::DrawLoadingScreen(screen, 1.7f, "Colocando al jugador", ""));
    EXPECT_EQ(screens::LoadingPercentText(screen.progress), "100 %");
    // 0.4 percent is shown as 0, without decimals.
    EXPECT_EQ(screens::LoadingPercentText(0.004f), "0 %");
    // The frame rate is rounded, not cut: 59.6 becomes 60.
    EXPECT_EQ(screens::LoadingWindowTitle(1.0f, 59.6), "Velk Orvane · Cargando 100% | FPS: 60");
    EXPECT_EQ(screens::LoadingWindowTitle(0.42f, 30.0), "Velk Orvane · Cargando 42% | FPS: 30");
}

TEST(LoadingScreen, TipsRotateEverySevenSecondsFromTheSeed)
{
    HeadlessKit headless;
    const std::vector<std::string> tips = {"uno", "dos", "tres", "cuatro", "cinco"};
    screens::LoadingScreen screen = screens::BeginLoadingScreen(headless.kit, "", tips, 1337);
    // The seed picks the first tip by remainder: 1337 % 5 = 2, the third in the list.
    EXPECT_EQ(screen.tip, "tres");
    // Each draw counts at most a quarter second; moving the previous draw back
    // makes every call one such step, without waiting.
    constexpr std::int64_t kQuarterSecond = 250'000'000;
    // Takes the screen as a parameter so the same step serves the screen with one tip below.
    const auto drawQuarterSecondLater = [&](screens::LoadingScreen& s) {
        s.lastFrameNanoseconds -= kQuarterSecond;
        screens::DrawLoadingScreen(s, 0.1f, "Cargando", "");
    };
    // 27 steps of at most 0.25 s come to 6.75 s, just short of the change. Two more give at most
    // 7.25 s, far from the 14 s of a second change, so the tip moves on by exactly one.
    for (int step = 0; step < 27; ++step)
        drawQuarterSecondLater(screen);
    EXPECT_EQ(screen.tip, "tres") << "not yet 7 s";
    drawQuarterSecondLater(screen);
    drawQuarterSecondLater(screen);
    EXPECT_EQ(screen.tip, "cuatro");

    screens::LoadingScreen single = screens::BeginLoadingScreen(headless.kit, "", {"solo"}, 9);
    // 60 steps are up to 15 s, enough for two changes; with a single tip each one leads back to
    // it.
    for (int step = 0; step < 60; ++step)
        drawQuarterSecondLater(single);
    EXPECT_EQ(single.tip, "solo");
}

TEST(LoadingScreen, TheHintPutsTheScreenInStartUpMode)
{
    HeadlessKit headless;
    screens::LoadingScreen screen = screens::BeginLoadingScreen(headless.kit, "", {}, 0);
    // A new screen is not in this mode; setting the hint alone switches it, and drawing must still
    // succeed afterwards.
    EXPECT_FALSE(screen.startupMode);
    screens::SetLoadingHint(screen, "La primera vez tarda un poco más");
    EXPECT_TRUE(screen.startupMode);
    EXPECT_TRUE(screens::DrawLoadingScreen(screen, 0.2f, "Leyendo los datos", ""));
}

TEST(LoadingScreen, LongTextsWrapAtSpacesAndLongWordsStayWhole)
{
    UiBatch batch;
    // The difference between the two widths is the advance of one space.
    const float space = batch.MeasureText("a a", 1.0f) - batch.MeasureText("aa", 1.0f);
    ASSERT_GT(space, 0.0f);
    // Half a space of slack keeps "uno dos" clear of the exact limit, while " tres" still does not
    // fit.
    const float limit = batch.MeasureText("uno dos", 1.0f) + space * 0.5f;
    EXPECT_EQ(screens::WrapTextLines(batch, "uno dos tres", limit), (std::vector<std::string>{"uno dos", "tres"}));
    // The limit is narrower than the first word, which still gets a line of its own, uncut.
    EXPECT_EQ(screens::WrapTextLines(batch, "larguisimapalabra uno", batch.MeasureText("uno", 1.0f)),
              (std::vector<std::string>{"larguisimapalabra", "uno"}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(screens::WrapTextLines(batch, "", limit).empty());
}

TEST(LoadingScreen, TheSeedChoosesOneTip)
{
    HeadlessKit headless;
    const std::vector<std::string> tips = {"uno", "dos", "tres"};
    // 4 % 3 = 1 gives the second tip and 3 % 3 = 0 the first. An empty list leaves the tip empty,
    // whatever the seed.
    EXPECT_EQ(screens::BeginLoadingScreen(headless.kit, "", tips, 4).tip, "dos");
    EXPECT_EQ(screens::BeginLoadingScreen(headless.kit, "", tips, 3).tip, "uno");
    EXPECT_TRUE(screens::BeginLoadingScreen(headless.kit, "", {}, 3).tip.empty());
}

TEST(LoadingScreen, AClosedWindowSetsTheQuitRequestAndStopsDrawing)
{
    HeadlessKit headless;
    screens::LoadingScreen screen = screens::BeginLoadingScreen(headless.kit, "", {}, 0);
    screens::DrawLoadingScreen(screen, 0.5f, "Cargando", "");
    headless.window.Close();
    // This draw finds the window closed: it records the quit request and leaves progress and frame
    // count alone.
    screens::DrawLoadingScreen(screen, 0.6f, "Cargando", "");
    EXPECT_TRUE(screen.QuitRequested());
    // With a window open again, only the remembered quit request can stop the next draw, so the
    // count stays at 1 and the progress at 0.5.
    headless.window.CreateHiddenWindow();
    screens::DrawLoadingScreen(screen, 0.7f, "Cargando", "");
    EXPECT_EQ(screen.framesDrawn, 1u);
    EXPECT_FLOAT_EQ(screen.progress, 0.5f);
}

}  // namespace
