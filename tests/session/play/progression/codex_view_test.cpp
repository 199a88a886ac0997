/*
 * Checks the functions that turn achievements, goal counters and the catalogue into the rows and
 * categories of the codex screen. Counters are filled through CountGoalEvent first, and the
 * builders read them for progress and discoveries. WearCodexTitle then works on finished rows
 * together with the worn title, and changes both or neither.
 */
#include "session/play/progression/codex_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

game::Achievement Titled(const std::string& id, const std::string& title, std::uint64_t count)
{
    game::Goal goal;
    goal.event = "kill";
    goal.targets = {"*"};
    goal.count = count;
    return {id, "Logro " + id, "Mata " + std::to_string(count), goal, title, {}};
}

TEST(CodexView, RowsShowProgressEarnedAndTheWornTitle)
{
    const std::vector<game::Achievement> achievements = {Titled("a", "El Cazador", 2), Titled("b", "", 1),
                                                         Titled("c", "La Plaga", 50)};
    game::GoalCounters counters;
    // Three kills against goals of 2, 1 and 50: the first row is cut to 2, the last shows 3 as it
    // stands.
    game::CountGoalEvent(counters, "kill", "wolf", 3);
    const std::vector<std::string> earned = {"a", "b"};
    const std::vector<screens::CodexAchievementRow> rows =
        BuildAchievementRows(achievements, counters, earned, "El Cazador");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].unlocked);
    EXPECT_TRUE(rows[0].worn);
    EXPECT_EQ(rows[0].progress, 2u) << "never past the goal";
    EXPECT_FALSE(rows[1].worn) << "no title is never the worn one";
    EXPECT_FALSE(rows[2].unlocked);
    EXPECT_EQ(rows[2].progress, 3u);
    EXPECT_EQ(rows[2].goal, 50u);
}

TEST(CodexView, WearingATitleMovesTheMarkToEveryRowThatGrantsIt)
{
    std::vector<screens::CodexAchievementRow> rows = {
        {"A", "", "El Cazador", 1, 1, true, true},
        {"B", "", "La Sombra", 1, 1, true, false},
        {"C", "", "La Sombra", 0, 1, false, false},
        {"D", "", "El Sabio", 0, 1, false, false},
    };
    std::string worn = "El Cazador";
    // A refusal gives an empty message and leaves the worn title alone; index 9 is past the four
    // rows.
    EXPECT_EQ(WearCodexTitle(rows, 3, worn), "") << "a locked row";
    EXPECT_EQ(WearCodexTitle(rows, 0, worn), "") << "already worn";
    EXPECT_EQ(WearCodexTitle(rows, 9, worn), "");
    EXPECT_EQ(worn, "El Cazador");
    // The mark follows the title, not the clicked row: row 2 is still locked, yet it grants «La
    // Sombra» too and is marked.
    EXPECT_EQ(WearCodexTitle(rows, 1, worn), "Llevas el título «La Sombra»");
    EXPECT_EQ(worn, "La Sombra");
    EXPECT_FALSE(rows[0].worn);
    EXPECT_TRUE(rows[1].worn);
    EXPECT_TRUE(rows[2].worn);
}

TEST(CodexView, ACategoryCountsItsFoundEntries)
{
    game::CodexCatalogue catalogue;
    catalogue[0] = {"Bestiario", {"kill", "tame"}, {{"wolf", "Lobo"}, {"bear", ""}, {"fox", "Zorro"}}};
    game::GoalCounters counters;
    game::CountGoalEvent(counters, "kill", "wolf", 2);
    // An entry's count adds up the category's events: 2 kills and 1 taming make 3 for the wolf.
    // One taming is enough to discover the bear, while the fox stays at 0, so 2 of 3 are found.
    game::CountGoalEvent(counters, "tame", "wolf", 1);
    game::CountGoalEvent(counters, "tame", "bear", 1);
    const std::vector<screens::CodexCategory> categories = BuildCodexCategories(catalogue, counters);
    ASSERT_EQ(categories.size(), game::kCodexCategoryCount);
    const screens::CodexCategory& beasts = categories[0];
    EXPECT_EQ(beasts.name, "Bestiario");
    EXPECT_EQ(beasts.discovered, 2u);
    ASSERT_EQ(beasts.entries.size(), 3u);
    EXPECT_EQ(beasts.entries[0].count, 3u);
    EXPECT_EQ(beasts.entries[1].displayName, "bear") << "an entry without a label shows its id";
    EXPECT_EQ(beasts.entries[2].count, 0u);
}

}  // namespace
