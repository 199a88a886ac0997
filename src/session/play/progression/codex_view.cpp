/*
 * Turns the codex catalogue, the achievements and the player's counters into plain rows that a
 * screen can show. The two builders make fresh copies on each call and keep nothing between calls.
 * WearCodexTitle then edits such rows in place, and writes the title to the caller's string, which
 * is what the next BuildAchievementRows call has to be given for the same marks to come back.
 */
#include "session/play/progression/codex_view.h"

#include <algorithm>

std::vector<screens::CodexCategory> BuildCodexCategories(const game::CodexCatalogue& catalogue,
                                                         const game::GoalCounters& counters)
{
    std::vector<screens::CodexCategory> categories;
    categories.reserve(catalogue.size());
    for (const game::CodexCategory& category : catalogue) {
        const game::CodexPage page = game::BuildCodexPage(category, counters);
        screens::CodexCategory shown{page.name, {}, page.found};
        shown.entries.reserve(page.entries.size());
        for (const game::CodexPageEntry& entry : page.entries)
            shown.entries.push_back({entry.label.empty() ? entry.id : entry.label, entry.id, entry.tally});
        categories.push_back(std::move(shown));
    }
    return categories;
}

std::vector<screens::CodexAchievementRow> BuildAchievementRows(std::span<const game::Achievement> achievements,
                                                               const game::GoalCounters& counters,
                                                               std::span<const std::string> earnedIds,
                                                               const std::string& wornTitle)
{
    std::vector<screens::CodexAchievementRow> rows;
    rows.reserve(achievements.size());
    for (const game::Achievement& achievement : achievements) {
        const bool earned = std::find(earnedIds.begin(), earnedIds.end(), achievement.id) != earnedIds.end();
        // The test for an empty worn title matters because untitled achievements hold an empty
        // title too, and without it they would all show as worn.
        rows.push_back({achievement.name, achievement.desc, achievement.title,
                        game::GoalProgress(counters, achievement.goal), achievement.goal.count, earned,
                        !wornTitle.empty() && achievement.title == wornTitle});
    }
    return rows;
}

std::string WearCodexTitle(std::vector<screens::CodexAchievementRow>& rows, std::int32_t index,
                           std::string& wornTitle)
{
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return {};
    const screens::CodexAchievementRow& chosen = rows[static_cast<std::size_t>(index)];
    // Trusts the unlocked and worn marks already in the row; a refusal leaves both the rows and
    // the worn title unchanged.
    if (!chosen.unlocked || chosen.title.empty() || chosen.worn)
        return {};
    wornTitle = chosen.title;
    // Compares titles rather than indices, so the old mark drops and two achievements with the
    // same title are both marked.
    for (screens::CodexAchievementRow& row : rows)
        row.worn = row.title == wornTitle;
    return "Llevas el título «" + wornTitle + "»";
}
