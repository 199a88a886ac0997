/*
 * Compares the player's counters with the goals of guide steps and achievements, and words the
 * results for the HUD. Both checks return indices into the content lists and append the matching
 * ids to the caller's lists, which is what later calls consult. The notice functions change
 * nothing and need those indices with the same list they came from.
 */
#include "session/play/progression/goal_checks.h"

#include "core/translation.h"

std::vector<std::uint32_t> CompleteGuideSteps(const game::GuideSteps& guide, const game::GoalCounters& counters,
                                              std::vector<std::string>& doneIds)
{
    std::vector<std::uint32_t> completed;
    for (;;) {
        bool found = false;
        // The pending list is computed from `doneIds`, so it is stale once an id is added. The
        // break leaves it at once and the outer loop asks for a fresh one; a pass that completes
        // nothing ends the search.
        for (const std::uint32_t index : game::PendingGuideSteps(guide, doneIds)) {
            if (!game::IsGoalComplete(counters, guide.steps[index].goal))
                continue;
            doneIds.push_back(guide.steps[index].id);
            completed.push_back(index);
            found = true;
            break;
        }
        if (!found)
            return completed;
    }
}

std::vector<std::uint32_t> EarnAchievements(const std::vector<game::Achievement>& achievements,
                                            const game::GoalCounters& counters, std::vector<std::string>& earnedIds)
{
    // The ids are added only after the whole set is known, so this call judges every achievement
    // against the same earlier list.
    std::vector<std::uint32_t> earned = game::NewAchievements(achievements, counters, earnedIds);
    for (const std::uint32_t index : earned)
        earnedIds.push_back(achievements[index].id);
    return earned;
}

// The names come from the content files, which have their own translations.
std::string GuideStepNotice(const game::GuideStep& step)
{
    return TranslateKeyed("Guía: {0}  ¡hecho!", {TranslateString(step.text)});
}

std::vector<std::string> AchievementNotices(std::span<const game::Achievement> achievements,
                                            std::span<const std::uint32_t> earned, std::string_view codexKey)
{
    // Two earned achievements give two lines, three give a single line with the count, and none
    // gives an empty list.
    if (earned.size() >= kAchievementSummaryFrom) {
        const std::string count = std::to_string(earned.size());
        return {TranslateKeyed("¡{0} logros nuevos! Míralos en el códice ({1})", {count, codexKey})};
    }
    std::vector<std::string> lines;
    for (const std::uint32_t index : earned) {
        const game::Achievement& achievement = achievements[index];
        const std::string name = TranslateString(achievement.name);
        if (achievement.title.empty())
            lines.push_back(TranslateKeyed("¡Logro: {0}!", {name}));
        else
            lines.push_back(TranslateKeyed("¡Logro: {0}!  Título «{1}» ({2} para llevarlo)",
                                           {name, TranslateString(achievement.title), codexKey}));
    }
    return lines;
}
