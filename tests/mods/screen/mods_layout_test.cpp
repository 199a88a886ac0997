/*
 * Checks where the Mods screen puts its list, a pack's card and the check report, by passing
 * ComputeModsLayout a hand-built state and a line height of 16. The state picks the arrangement: a
 * default one gives the list, a selectedMod gives the card, and reportShown on top of that gives
 * the report. The expected values are exact, so a changed margin or row size means working them
 * out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/screen/mods_layout.h"

namespace {

constexpr float kLineHeight = 16.0f;

TEST(ModsLayout, TheListIsAtMost680WideWithA32UnitMarginEachSide)
{
    const screens::ModsScreenState state;
    // 1000 - 64 = 936 is cut to 680, while 600 - 64 = 536 is under the limit and stands.
    EXPECT_EQ(screens::ComputeModsLayout(state, 1000.0f, 700.0f, kLineHeight).listWidth, 680.0f);
    EXPECT_EQ(screens::ComputeModsLayout(state, 600.0f, 700.0f, kLineHeight).listWidth, 536.0f);
}

TEST(ModsLayout, TheListSitsBelowTheTitleOrTheCardsLines)
{
    screens::ModsScreenState state;
    // K = 18, T = max(42, 20), A = 18 + 90 + 42 = 150.
    const screens::ModsLayout list = screens::ComputeModsLayout(state, 1000.0f, 700.0f, kLineHeight);
    EXPECT_EQ(list.titleBottom, 150.0f);
    EXPECT_EQ(list.listTop, 198.0f);
    EXPECT_EQ(list.visibleRows, 7u);  // (700 - 48 - 40 - 198 + 10) / 60

    // A card's entries sit below the room of its most lines, whatever lines it shows: the
    // entries stay put when a line comes or goes.
    state.mods.resize(1);
    state.selectedMod = 0;
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{}, {"uno", "dos", "tres"}, std::vector<std::string>(8, "línea")}) {
        state.detailLines = lines;
        const screens::ModsLayout card = screens::ComputeModsLayout(state, 1000.0f, 700.0f, kLineHeight);
        // 324 for 0, 3 and 8 lines alike, since the room is reserved and not measured from
        // detailLines.
        EXPECT_EQ(card.listTop, 8.0f * 18.0f + 180.0f) << lines.size() << " lines";
        EXPECT_EQ(card.detailTop, 162.0f);
        // The entries' panel reaches 16 above them.
        EXPECT_LE(card.detailTop + static_cast<float>(screens::kModsCardLineRoom - 1) * card.lineStep + kLineHeight,
                  card.listTop - 16.0f)
            << "the last line clears the entries' panel";
    }
}

TEST(ModsLayout, AShortWindowStillShowsTwoRows)
{
    const screens::ModsScreenState state;
    // The row formula gives a negative room here (-76) and 74 / 60 = 1 row at 350, so both results
    // come from the minimum of 2.
    EXPECT_EQ(screens::ComputeModsLayout(state, 800.0f, 200.0f, kLineHeight).visibleRows, 2u);
    EXPECT_EQ(screens::ComputeModsLayout(state, 800.0f, 350.0f, kLineHeight).visibleRows, 2u);
}

TEST(ModsLayout, TheReportsEntriesSitAboveTheFooterBelowTheReport)
{
    screens::ModsScreenState state;
    state.mods.resize(1);
    state.selectedMod = 0;
    state.reportShown = true;
    state.menu.entries.resize(2);
    // Two rows: P = 110; N = max(700 - 48 - 40 - 110, 3 * 18 + 166 + 28).
    EXPECT_EQ(screens::ComputeModsLayout(state, 1000.0f, 700.0f, kLineHeight).listTop, 502.0f);
    // At a height of 300 the first term is only 102, so the lower bound places the entries.
    EXPECT_EQ(screens::ComputeModsLayout(state, 1000.0f, 300.0f, kLineHeight).listTop, 226.0f);
    // Rows repeat every 60 and the gap of 10 after the last is left off: 2 * 60 - 10. No rows give
    // 0, not -10.
    EXPECT_EQ(screens::ModsListHeight(state.menu), 110.0f);
    state.menu.entries.clear();
    EXPECT_EQ(screens::ModsListHeight(state.menu), 0.0f);
}

}  // namespace
