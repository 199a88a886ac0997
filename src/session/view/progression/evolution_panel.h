#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/skill_tree_screen.h"
#include "session/play/progression/evolution_path.h"

// What the skills screen shows of the evolution: the step offered (or the level the next
// one needs), how often each branch was picked, what each branch would turn the character
// into, the form and the path; laid out for the window every frame it is open.

struct EvolutionPanel {
    std::uint8_t shown = 0;
    std::int32_t offeredStep = -1;
    std::int32_t neededLevel = 0;
    std::array<std::uint32_t, game::kEvolutionBranches> stepCounts{};
    std::array<std::string, game::kEvolutionBranches> branchTexts;
    std::string formText;
    std::string pathText;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The panel anew for a window of this size, laid out as the skills screen; `table` null
// leaves it hidden. The skills screen is filled from it every frame it is open.
EvolutionPanel BuildEvolutionPanel(const EvolutionPicks& picks, const game::EvolutionTable* table, std::int32_t level,
                                   bool female, float windowWidth, float windowHeight);

// The skills screen's state: the panel's rectangle and its evolution fields.
screens::SkillTreeScreen SkillTreeScreenOf(const EvolutionPanel& panel);
