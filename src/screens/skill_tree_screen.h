// The skill-tree window over the game: up to three columns, one per branch of the race's
// tree, with a box per node to raise or lower, the free points, the reset button and, for
// races that evolve, one button per column to take the next evolution tier. It draws and
// applies clicks through the tree's rules; the session fills the evolution fields and acts
// on the evolution button that was hit. Positions are interface pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/skill_trees.h"

struct UiBatch;

namespace screens {

inline constexpr std::size_t kSkillTreeColumns = 3;

struct SkillTreeScreen {
    bool hasEvolutions = false;
    std::int32_t availableTier = -1;  // the tier that may be taken now; negative for none
    std::int32_t nextTierLevel = 0;   // the level of the next tier; 0 or less when all are taken
    std::array<std::uint32_t, kSkillTreeColumns> tiersInBranch{};
    std::array<std::string, kSkillTreeColumns> branchForm;  // what each branch turns the player into
    std::string currentForm;  // empty for the race's own form
    std::string tiersTaken;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Centred, at most 1100 x 690 and 20 short of every edge.
void LayoutSkillTreeScreen(SkillTreeScreen& screen, float uiWidth, float uiHeight);

// The column (0..2) whose evolution button holds the point, -1 for none. Only a drawn
// button answers: the race evolves, a tier is open, the window is tall enough for the
// buttons and the column is shown for a branch of `tree`.
std::int32_t EvolutionButtonAt(const SkillTreeScreen& screen, const game::SkillTree& tree, float x, float y);

// One click: the reset button (not with `lower`), or the node whose drawn box holds the
// point raised (lowered with `lower`) once, or up to five times with `fivefold`, stopping at
// the first step the rules refuse. `ranks` is first extended to the tree's node count.
// True when a rank changed.
bool ClickSkillTree(const SkillTreeScreen& screen, float x, float y, bool lower, bool fivefold,
                    const game::SkillTree& tree, std::vector<std::int32_t>& ranks, std::uint32_t totalPoints);

// One frame; without a tree only the title, the points and a notice.
void DrawSkillTreeScreen(const SkillTreeScreen& screen, UiBatch& batch, float mouseX, float mouseY,
                         const game::SkillTree* tree, const std::vector<std::int32_t>& ranks,
                         std::uint32_t totalPoints, std::string_view raceName, std::int32_t level,
                         std::uint32_t levelsPerPoint);

// "+5 % vida, -10 % daño por caída": each effect above 0 in effect order, times `multiplier`.
std::string SkillEffectText(const game::SkillEffects& effects, float multiplier);

// The translated text, shortened with "..." at whole characters to fit `maxWidth` at scale 1.
std::string FitSkillText(const UiBatch& batch, std::string_view text, float maxWidth);

}  // namespace screens
