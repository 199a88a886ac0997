// The skills screen in the session: what the frame hands it each frame it is open (the race's
// tree, the character's ranks, the points earned, the names and the evolution summary), its
// drawing, and one mouse click turned into what the session must do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/view/progression/evolution_panel.h"

struct UiBatch;
namespace game {
struct SkillTree;
}  // namespace game

struct SkillTreeHandOff {
    const game::SkillTree* tree = nullptr;  // null: the race has no tree
    std::vector<std::int32_t>& ranks;       // the character's, one per node
    std::uint32_t pointsEarned = 0;
    std::string raceName;  // empty when the race is unknown
    std::int32_t level = 1;
    std::uint32_t levelsPerPoint = 1;
    EvolutionPanel evolution;  // laid out for the interface
};

void DrawSkillTreePanel(const SkillTreeHandOff& handOff, UiBatch& batch, float mouseX, float mouseY);

// What one click asks of the session: the evolution branch whose button was hit (which uses
// the click up), else whether the ranks changed, so the player's values are worked out again.
struct SkillTreeClick {
    std::int32_t evolutionBranch = -1;
    bool ranksChanged = false;
};
// A left or right click at the point, Shift for five steps; nothing without a tree.
SkillTreeClick ClickSkillTreePanel(const SkillTreeHandOff& handOff, float x, float y, bool left, bool right,
                                   bool shift);
