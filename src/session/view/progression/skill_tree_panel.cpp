/*
 * Connects the session's hand-off to the skills screen for drawing and for clicks. Both rebuild
 * the screen state from the same evolution panel, so a click is tested against the layout that was
 * drawn, provided the hand-off is the same.
 */
#include "session/view/progression/skill_tree_panel.h"

#include "render/ui_batch.h"
#include "screens/skill_tree_screen.h"

void DrawSkillTreePanel(const SkillTreeHandOff& handOff, UiBatch& batch, float mouseX, float mouseY)
{
    screens::DrawSkillTreeScreen(SkillTreeScreenOf(handOff.evolution), batch, mouseX, mouseY, handOff.tree,
                                 handOff.ranks, handOff.pointsEarned, handOff.raceName, handOff.level,
                                 handOff.levelsPerPoint);
}

SkillTreeClick ClickSkillTreePanel(const SkillTreeHandOff& handOff, float x, float y, bool left, bool right,
                                   bool shift)
{
    SkillTreeClick click;
    if (handOff.tree == nullptr || (!left && !right))
        return click;
    const screens::SkillTreeScreen screen = SkillTreeScreenOf(handOff.evolution);
    if (left) {
        // Evolution buttons are tried first and only with the left button; a hit returns at once,
        // so the same click cannot also change a rank.
        click.evolutionBranch = screens::EvolutionButtonAt(screen, *handOff.tree, x, y);
        if (click.evolutionBranch >= 0)
            return click;
    }
    // The ranks are changed in place through the hand-off's reference. Passing !left marks a right
    // click, so left wins when both buttons are set.
    click.ranksChanged = screens::ClickSkillTree(screen, x, y, !left, shift, *handOff.tree, handOff.ranks,
                                                 handOff.pointsEarned);
    return click;
}
