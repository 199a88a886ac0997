/*
 * Gathers what the skills screen shows of the character's evolution into a plain panel, then
 * copies that panel into the screen's own state. The rectangle comes from the screen's own layout
 * routine, so drawing and clicking work on the same geometry.
 */
#include "session/view/progression/evolution_panel.h"

#include <algorithm>

EvolutionPanel BuildEvolutionPanel(const EvolutionPicks& picks, const game::EvolutionTable* table, std::int32_t level,
                                   bool female, float windowWidth, float windowHeight)
{
    EvolutionPanel panel;
    screens::SkillTreeScreen laidOut;
    screens::LayoutSkillTreeScreen(laidOut, windowWidth, windowHeight);
    panel.x = laidOut.left;
    panel.y = laidOut.top;
    panel.width = laidOut.width;
    panel.height = laidOut.height;
    // The rectangle is already filled here, so a panel without a table still places the skills
    // screen; only shown stays 0.
    if (table == nullptr) return panel;
    panel.shown = 1;
    panel.offeredStep = NextEvolutionStep(picks, table, level, panel.neededLevel);
    std::array<std::int32_t, kEvolutionSteps> indices{};
    const std::size_t steps = ResolveEvolutionPath(picks, table, indices);
    for (std::size_t i = 0; i < steps; ++i) ++panel.stepCounts[static_cast<std::size_t>(indices[i])];
    const std::uint32_t branches = std::min<std::uint32_t>(table->branchCount, game::kEvolutionBranches);
    // Tries each branch as the next pick and names the form the whole path would then give. That
    // name belongs to the path's dominant branch, which need not be b itself: a single different
    // pick may leave the earlier branch dominant.
    for (std::uint32_t b = 0; b < branches; ++b) {
        std::array<std::int32_t, kEvolutionSteps> after = indices;
        // A full path has no room for another pick, so each branch then gets the name of the form
        // already reached. The clamps on count and on the slot's step keep both inside the arrays
        // in that case.
        if (steps < kEvolutionSteps) after[steps] = static_cast<std::int32_t>(b);
        const std::size_t count = std::min(steps + 1, kEvolutionSteps);
        const std::int32_t d = DominantBranch(std::span<const std::int32_t>(after.data(), count));
        // Without a dominant branch the text stays empty.
        if (d < 0) continue;
        const std::size_t slot = game::EvolutionSlot(static_cast<std::size_t>(d), std::min(steps, kEvolutionSteps - 1));
        // A stage without a female name falls back to the common one.
        panel.branchTexts[b] =
            female && !table->femaleStageNames[slot].empty() ? table->femaleStageNames[slot] : table->stageNames[slot];
    }
    panel.formText = EvolutionFormName(picks, table, female);
    panel.pathText = EvolutionPathText(picks, table);
    return panel;
}

screens::SkillTreeScreen SkillTreeScreenOf(const EvolutionPanel& panel)
{
    screens::SkillTreeScreen screen;
    screen.hasEvolutions = panel.shown != 0;
    screen.availableTier = panel.offeredStep;
    screen.nextTierLevel = panel.neededLevel;
    screen.tiersInBranch = panel.stepCounts;
    screen.branchForm = panel.branchTexts;
    screen.currentForm = panel.formText;
    screen.tiersTaken = panel.pathText;
    screen.left = panel.x;
    screen.top = panel.y;
    screen.width = panel.width;
    screen.height = panel.height;
    return screen;
}
