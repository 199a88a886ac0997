/*
 * Lays out the codex for a given interface size, then draws, scrolls and clicks it with made-up
 * categories and achievements. CodexPanel holds the state between calls: its rectangle, the
 * current tab and the first row shown. It must be laid out before the rest, since drawn and
 * clicked positions are relative to its corner, and its height sets how many rows fit. Tabs are
 * numbered by category, with the achievements right after the last one. Clicking returns the row
 * of a chosen title, or -1 for anything else.
 */
#include "screens/codex_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "screens/panel_look.h"
#include "support/recorded_ui.h"

namespace {

using screens::CodexAchievementRow;
using screens::CodexCategory;
using screens::CodexPanel;
using testing_support::FindText;

UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// The panel as a 1024 x 600 interface lays it out: 980 x 560 at (22, 20).
CodexPanel PanelOnTab(std::uint32_t tab)
{
    CodexPanel panel;
    screens::LayoutCodex(panel, 1024.0f, 600.0f);
    panel.tab = tab;
    return panel;
}

// The first `found` entries get a count of 4 and the rest 0, so with found = 2, "Bicho 0" and
// "Bicho 1" are known and "Bicho 2" is the first hidden one.
CodexCategory Category(const std::string& name, std::size_t entries, std::size_t found)
{
    CodexCategory category{name, {}, static_cast<std::uint32_t>(found)};
    for (std::size_t i = 0; i < entries; ++i)
        category.entries.push_back({"Bicho " + std::to_string(i), "bicho_" + std::to_string(i), i < found ? 4u : 0u});
    return category;
}

// Progress follows `unlocked`: 5 of 5 when it is set, 2 of 5 otherwise.
CodexAchievementRow Achievement(const std::string& name, const std::string& title, bool unlocked, bool worn)
{
    return {name, "Haz algo", title, unlocked ? 5u : 2u, 5, unlocked, worn};
}

// The middle of the title button of the achievement row shown at `row`.
float ButtonX(const CodexPanel& panel) { return panel.left + panel.width - 154.0f + 65.0f; }
// Rows are 48 apart. On the 1024 x 600 layout the button of row 0 is centred at y = 20 + 61 + 13 =
// 94 and that of row 3 at 238.
float ButtonY(const CodexPanel& panel, int row) { return panel.top + 61.0f + 48.0f * static_cast<float>(row) + 13.0f; }

TEST(CodexPanel, IsCentredAndAtMost980By600)
{
    struct Case {
        float width, height;
        float left, top, w, h;
    };
    // The small interface leaves 22 free on either side and 20 above and below. On the large one
    // the limits hold, and centring gives (1920 - 980) / 2 = 470 and (1080 - 600) / 2 = 240.
    const Case cases[] = {
        {1024.0f, 600.0f, 22.0f, 20.0f, 980.0f, 560.0f},
        {1920.0f, 1080.0f, 470.0f, 240.0f, 980.0f, 600.0f},
    };
    for (const Case& c : cases) {
        CodexPanel panel;
        screens::LayoutCodex(panel, c.width, c.height);
        EXPECT_FLOAT_EQ(panel.left, c.left);
        EXPECT_FLOAT_EQ(panel.top, c.top);
        EXPECT_FLOAT_EQ(panel.width, c.w);
        EXPECT_FLOAT_EQ(panel.height, c.h);
    }
}

TEST(CodexPanel, TabsCountWhatIsFoundAndGildOnlyAFullCategory)
{
    struct Case {
        std::size_t entries, found;
        const char* line;
        std::uint32_t colour;
    };
    // The percentage is cut, not rounded: 2 of 7 is 28.57 and shows as 28. An empty category must
    // not divide by zero, and it stays grey although found equals entries.
    const Case cases[] = {
        {7, 2, "2 de 7  (28 %)", screens::kHintGrey},
        {7, 7, "7 de 7  (100 %)", screens::kGold},
        {0, 0, "0 de 0  (0 %)", screens::kHintGrey},
    };
    for (const Case& c : cases) {
        const std::vector<CodexCategory> categories = {Category("Bestiario", c.entries, c.found)};
        UiBatch batch = TextBatch();
        screens::DrawCodex(PanelOnTab(0), batch, 0.0f, 0.0f, categories, {}, "");
        const auto shown = FindText(batch, c.line);
        ASSERT_TRUE(shown.has_value()) << c.line;
        EXPECT_EQ(shown->colour, c.colour) << c.line;
    }
}

TEST(CodexPanel, AGridOfThreeColumnsHidesWhatIsNotFoundAndCountsRowsPastTheView)
{
    const CodexPanel panel = PanelOnTab(0);
    const std::vector<CodexCategory> small = {Category("Peces", 7, 2)};
    // A started row counts as a whole one: 7 entries in three columns take 3 rows.
    EXPECT_EQ(screens::CodexRowCount(panel, small, {}), 3u);
    UiBatch batch = TextBatch();
    screens::DrawCodex(panel, batch, 0.0f, 0.0f, small, {}, "");
    const auto unknown = FindText(batch, "???");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->colour, screens::kHintGrey);
    EXPECT_FALSE(FindText(batch, "Bicho 2").has_value());
    const auto named = FindText(batch, "Bicho 1");
    ASSERT_TRUE(named.has_value());
    // "Bicho 1" is in the second column, one column width to the right of the first: (980 - 250) /
    // 3 is about 243.3, so x is about 497.3.
    EXPECT_FLOAT_EQ(named->x, panel.left + 232.0f + (panel.width - 250.0f) / 3.0f);
    EXPECT_FALSE(FindText(batch, "filas 1-3 de 3 (rueda)").has_value()) << "every row fits";

    // 560 high: 18 grid rows fit, 100 entries take 34.
    const std::vector<CodexCategory> large = {Category("Forja", 100, 1)};
    UiBatch longer = TextBatch();
    screens::DrawCodex(panel, longer, 0.0f, 0.0f, large, {}, "");
    EXPECT_TRUE(FindText(longer, "filas 1-18 de 34 (rueda)").has_value());
}

TEST(CodexPanel, TheWheelMovesOneRowAndStaysInsideTheRows)
{
    struct Case {
        std::int32_t first;
        float wheel;
        std::uint32_t rows;
        std::int32_t after;
    };
    // 18 grid rows are visible, so with 34 rows the list may start at 0 to 16.
    const Case cases[] = {
        {0, 1.0f, 34, 0}, {0, -1.0f, 34, 1}, {16, -1.0f, 34, 16}, {5, 1.0f, 34, 4},
        {9, 1.0f, 3, 0},  {2, -1.0f, 3, 0},
    };
    for (const Case& c : cases) {
        CodexPanel panel = PanelOnTab(0);
        panel.firstRow = c.first;
        screens::ScrollCodex(panel, c.wheel, c.rows, false);
        EXPECT_EQ(panel.firstRow, c.after) << c.first << " " << c.wheel << " " << c.rows;
    }
}

TEST(CodexPanel, ATabClickSelectsItAndStartsItsListAtTheTop)
{
    const std::vector<CodexCategory> categories = {Category("Bestiario", 100, 0), Category("Minerales", 3, 0)};
    CodexPanel panel = PanelOnTab(0);
    panel.firstRow = 7;
    // Tabs are 44 apart, starting 52 below the panel's top, and the click lands 20 into one.
    const float tabX = panel.left + 18.0f + 100.0f;
    EXPECT_EQ(screens::ClickCodex(panel, tabX, panel.top + 52.0f + 20.0f, categories, {}), -1);
    EXPECT_EQ(panel.firstRow, 7) << "the tab already shown keeps its place";
    EXPECT_EQ(screens::ClickCodex(panel, tabX, panel.top + 52.0f + 44.0f * 2.0f + 20.0f, categories, {}), -1);
    // Two categories take tabs 0 and 1, so the third tab is the achievements.
    EXPECT_EQ(panel.tab, 2u);
    EXPECT_EQ(panel.firstRow, 0);
}

TEST(CodexPanel, OnlyAnUnlockedTitleNotWornHasAButtonThatAnswers)
{
    const std::vector<CodexAchievementRow> rows = {
        Achievement("Sin título", "", true, false),
        Achievement("Bloqueado", "El Cerrado", false, false),
        Achievement("Llevado", "El Viajero", true, true),
        Achievement("Libre", "La Cazadora", true, false),
    };
    CodexPanel panel = PanelOnTab(0);  // no categories: the first tab is the achievements
    for (int row = 0; row < 4; ++row) {
        // The same spot is tried on each row, button or not. Only row 3, unlocked and not worn,
        // answers, and it does so with its own index.
        const std::int32_t answer = screens::ClickCodex(panel, ButtonX(panel), ButtonY(panel, row), {}, rows);
        EXPECT_EQ(answer, row == 3 ? 3 : -1) << row;
    }

    UiBatch batch = TextBatch();
    screens::DrawCodex(panel, batch, 0.0f, 0.0f, {}, rows, "El Viajero");
    const auto worn = FindText(batch, "Lo llevas");
    ASSERT_TRUE(worn.has_value());
    EXPECT_EQ(worn->colour, screens::kGold);
    const auto wear = FindText(batch, "Llevar título");
    ASSERT_TRUE(wear.has_value());
    EXPECT_GT(wear->y, worn->y) << "one button, on the last row";
    EXPECT_TRUE(FindText(batch, "Título: El Viajero").has_value());
    // Progress on this tab counts unlocked achievements, worn or not: three of the four rows.
    EXPECT_TRUE(FindText(batch, "3 de 4  (75 %)").has_value());
}

TEST(CodexPanel, TheHeadingSaysWhenNoTitleIsWorn)
{
    UiBatch batch = TextBatch();
    // With neither categories nor achievements the panel still has to draw its heading and the
    // closing hint.
    screens::DrawCodex(PanelOnTab(0), batch, 0.0f, 0.0f, {}, {}, "");
    const auto none = FindText(batch, "Sin título");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->colour, screens::kTextGrey);
    EXPECT_TRUE(FindText(batch, "J o Esc para cerrar").has_value());
}

}  // namespace
