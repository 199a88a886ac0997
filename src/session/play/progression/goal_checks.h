// Which guide steps and achievements the player's counters complete, and the lines the HUD
// shows for them. The sets of done steps and earned achievements grow here; the rewards are
// given by the caller.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/guide_steps.h"

// Completes, one at a time, the first shown pending step whose goal is met, until none is:
// completing one may bring the next into view. Gives the steps in the order they completed.
std::vector<std::uint32_t> CompleteGuideSteps(const game::GuideSteps& guide, const game::GoalCounters& counters,
                                              std::vector<std::string>& doneIds);

// The achievements whose goal is now met, in file order; their ids join `earnedIds`.
std::vector<std::uint32_t> EarnAchievements(const std::vector<game::Achievement>& achievements,
                                            const game::GoalCounters& counters, std::vector<std::string>& earnedIds);

// From three at once the earned achievements share one summary line.
inline constexpr std::size_t kAchievementSummaryFrom = 3;

std::string GuideStepNotice(const game::GuideStep& step);
// One line per earned achievement (with the title it lets the player wear and the codex key),
// or the summary line for many.
std::vector<std::string> AchievementNotices(std::span<const game::Achievement> achievements,
                                            std::span<const std::uint32_t> earned, std::string_view codexKey);
