/*
 * Checks how counted events complete guide steps and earn achievements. CountGoalEvent fills the
 * counters first; each pass then compares them with the goals, appends the newly met ids to the
 * caller's list and returns their indices. That list is what keeps a later pass from reporting the
 * same goal again. The notices are built from the returned indices, not from the list.
 */
#include "session/play/progression/goal_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

game::Goal GoalOf(const std::string& event, const std::string& target, std::uint64_t count)
{
    game::Goal goal;
    goal.event = event;
    goal.targets = {target};
    goal.count = count;
    return goal;
}

game::GuideStep Step(const std::string& id, const std::string& target)
{
    return {id, "Paso " + id, "", GoalOf("use", target, 1), {}};
}

game::Achievement Earnable(const std::string& id, const std::string& title)
{
    return {id, "Logro " + id, "", GoalOf("kill", "*", 1), title, {}};
}

TEST(GoalChecks, ADoneStepBringsTheNextIntoViewAndIsCompletedInTheSamePass)
{
    game::GuideSteps guide;
    guide.shown = 1;  // only the first pending step is in view
    guide.steps = {Step("a", "bed"), Step("b", "chest"), Step("c", "oven")};
    game::GoalCounters counters;
    // Both goals are met before the pass, but step b is out of view until a is done. The pass must
    // therefore look again after each completion, and it stops at c, whose oven was not used.
    game::CountGoalEvent(counters, "use", "bed", 1);
    game::CountGoalEvent(counters, "use", "chest", 1);
    std::vector<std::string> done;
    const std::vector<std::uint32_t> completed = CompleteGuideSteps(guide, counters, done);
    EXPECT_EQ(completed, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CompleteGuideSteps(guide, counters, done).empty()) << "nothing is done twice";
    EXPECT_EQ(GuideStepNotice(guide.steps[0]), "Guía: Paso a  ¡hecho!");
}

TEST(GoalChecks, AchievementsAreEarnedOnceAndManyShareOneLine)
{
    struct Case {
        std::size_t earned;
        std::vector<std::string> lines;
    };
    // One or two achievements get a line each, and the title part appears only where a title is
    // granted; from three on, a single line gives their number.
    const Case cases[] = {
        {1, {"¡Logro: Logro 0!  Título «El 0» (J para llevarlo)"}},
        {2, {"¡Logro: Logro 0!  Título «El 0» (J para llevarlo)", "¡Logro: Logro 1!"}},
        {3, {"¡3 logros nuevos! Míralos en el códice (J)"}},
        {4, {"¡4 logros nuevos! Míralos en el códice (J)"}},
    };
    for (const Case& c : cases) {
        std::vector<game::Achievement> achievements;
        for (std::size_t i = 0; i < c.earned; ++i)
            achievements.push_back(Earnable(std::to_string(i), i == 0 ? "El 0" : ""));
        game::Achievement later = Earnable("later", "");
        // One kill is short of nine, so this entry stays unearned and must not be counted in the
        // notices.
        later.goal.count = 9;
        achievements.push_back(later);
        game::GoalCounters counters;
        game::CountGoalEvent(counters, "kill", "wolf", 1);
        std::vector<std::string> earnedIds;
        const std::vector<std::uint32_t> earned = EarnAchievements(achievements, counters, earnedIds);
        EXPECT_EQ(earned.size(), c.earned);
        EXPECT_EQ(earnedIds.size(), c.earned);
        EXPECT_EQ(AchievementNotices(achievements, earned, "J"), c.lines) << c.earned;
        EXPECT_TRUE(EarnAchievements(achievements, counters, earnedIds).empty()) << "earned for good";
    }
}

}  // namespace
