// The codex's rows as the player's counters stand: each discovery category with its entries'
// tallies, and one row per achievement with its progress, whether it is earned and whether its
// title is the worn one. Wearing a title moves the worn mark to every row that grants it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/guide_steps.h"
#include "session/state/panels/codex_records.h"
#include "session/state/rules/codex_catalogue.h"

std::vector<screens::CodexCategory> BuildCodexCategories(const game::CodexCatalogue& catalogue,
                                                         const game::GoalCounters& counters);

std::vector<screens::CodexAchievementRow> BuildAchievementRows(std::span<const game::Achievement> achievements,
                                                               const game::GoalCounters& counters,
                                                               std::span<const std::string> earnedIds,
                                                               const std::string& wornTitle);

// The title of row `index` becomes the worn one; the text to show, empty when the row grants
// no title that may be worn (none, locked, or already worn).
std::string WearCodexTitle(std::vector<screens::CodexAchievementRow>& rows, std::int32_t index,
                           std::string& wornTitle);
