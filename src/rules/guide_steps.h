// The first-game guide of "guide/guide.json" and the lasting achievements of
// "guide/achievements.json", each a goal with a reward, and the two selections
// the game loop re-checks when the hero's counters change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/goals.h"
#include "rules/rule_values.h"

namespace game {

inline constexpr std::int32_t kDefaultGuideShown = 3;

struct GuideStep {
    std::string id;
    std::string text;
    std::string hint;
    Goal goal;
    Reward reward;
};

struct GuideSteps {
    std::vector<GuideStep> steps;
    std::int32_t shown = kDefaultGuideShown;  // pending steps shown at once, 1 to 8
};

struct Achievement {
    std::string id;
    std::string name;
    std::string desc;
    Goal goal;
    std::string title;  // empty: no title
    Reward reward;
};

// Each empties its list first; every fault appends one line opening with the
// file's display name and skips only the entry at fault.
void LoadGuideSteps(const std::string& path, GuideSteps& guide, ProblemList& problems);
void LoadAchievements(const std::string& path, std::vector<Achievement>& achievements, ProblemList& problems);

// Indices of the first `shown` steps not yet done, in file order.
// The guide panel shows them; the session's goal pass completes them.
std::vector<std::uint32_t> PendingGuideSteps(const GuideSteps& guide, std::span<const std::string> doneIds);
// Indices of the achievements not yet earned whose goal is complete.
std::vector<std::uint32_t> NewAchievements(const std::vector<Achievement>& achievements,
                                           const GoalCounters& counters, std::span<const std::string> earnedIds);

}  // namespace game
