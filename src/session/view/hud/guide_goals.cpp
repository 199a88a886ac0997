/*
 * Turns the hero's saved guide progress into the first-steps panel's rows and totals: rows come
 * from the pending steps alone, while the done count goes through the whole step list.
 */
#include "session/view/hud/guide_goals.h"

#include <algorithm>

#include "saves/key_bindings.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"

GuidePanelView GuideGoals(const SessionCharacter& character, const SessionRuleState& rules, const Settings* settings)
{
    const game::GuideSteps& guide = rules.files.goals.guide;
    const std::vector<std::string>& done = character.hero.guide.done;
    const game::GoalCounters& counters = character.hero.goals;
    GuidePanelView view;
    for (const std::uint32_t index : game::PendingGuideSteps(guide, done)) {
        const game::GuideStep& step = guide.steps[index];
        view.goals.push_back({step.text, step.hint, game::GoalProgress(counters, step.goal), step.goal.count});
    }
    view.total = static_cast<std::uint32_t>(guide.steps.size());
    // Counting the guide's own steps, not the entries of done, keeps an id the guide lacks, or one
    // listed twice, from pushing the count above the total.
    view.done = static_cast<std::uint32_t>(std::count_if(guide.steps.begin(), guide.steps.end(), [&done](const auto& step) {
        return std::find(done.begin(), done.end(), step.id) != done.end();
    }));
    view.guideKey = KeyDisplayName(BoundKey(settings, "guide"));
    return view;
}
