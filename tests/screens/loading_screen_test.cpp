#include "screens/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/app_window.h"
#include "support/headless_screen_kit.h"

namespace {

struct HeadlessKit : testing_support::HeadlessScreenKit {
    // The width of the bar's fill in the last frame, or nothing when it has none.
    std::optional<float> FillWidth() const
    {
        float left = 1e9f;
        float right = -1e9f;
        for (const UiVertex& vertex : foreground.vertices) {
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
    EXPECT_FALSE(headless.FillWidth().has_value());
    screens::DrawLoadingScreen(screen, 1.0f, "Listo", "");
    const std::optional<float> full = headless.FillWidth();
    screens::DrawLoadingScreen(screen, 0.25f, "Cargando", "");
    const std::optional<float> quarter = headless.FillWidth();
    ASSERT_TRUE(full && quarter);
    EXPECT_NEAR(*quarter, *full * 0.25f, 0.01f);
    EXPECT_LT(*full, platform::UiWidthOf(headless.window));
    // Progress beyond the end draws the full bar, never more.
    screens::DrawLoadingScreen(screen, 3.0f, "Listo", "");
    EXPECT_NEAR(*headless.FillWidth(), *full, 0.01f);
    EXPECT_EQ(screen.framesDrawn, 4u);
    EXPECT_EQ(screen.label, "Listo");
}

TEST(LoadingScreen, TheSeedChoosesOneTip)
{
    HeadlessKit headless;
    const std::vector<std::string> tips = {"uno", "dos", "tres"};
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
    screens::DrawLoadingScreen(screen, 0.6f, "Cargando", "");
    EXPECT_TRUE(screen.QuitRequested());
    headless.window.CreateHiddenWindow();
    screens::DrawLoadingScreen(screen, 0.7f, "Cargando", "");
    EXPECT_EQ(screen.framesDrawn, 1u);
    EXPECT_FLOAT_EQ(screen.progress, 0.5f);
}

}  // namespace
