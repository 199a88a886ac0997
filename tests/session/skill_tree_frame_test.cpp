#include "session/frame/panels/skill_tree_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "panels_fixture.h"
#include "platform/key_codes.h"
#include "rules/xp_rules.h"
#include "session/view/progression/evolution_panel.h"

namespace {

// An avian hero of level 7 (three points at two levels a point) with the skills screen open;
// the tree's one branch holds A (3 ranks) and B, which needs A.
struct SkillTreeRig : testing_support::PanelsRig {
    std::vector<game::SkillTree> trees;
    game::XpRules xp;

    SkillTreeRig()
    {
        game::SkillTree tree;
        tree.race = "avian";
        tree.branches = {{"vuelo", "Vuelo", "utilidad", {0, 1}}};
        for (const char* name : {"A", "B"}) {
            game::SkillNode node;
            node.id = name;
            node.name = name;
            node.maxRank = 3;
            node.effects[game::kSkillHealth] = 0.05f;
            tree.nodes.push_back(node);
        }
        tree.nodes[1].requirements = {0};
        trees.push_back(tree);
        app.skillTrees = &trees;
        xp.levelsPerPoint = 2;
        app.xpRules = &xp;
        session->character.hero.race = "avian";
        session->character.hero.level = 7;
        session->panelKeys.skillTreeOpen = true;
    }

    // The pointer on the middle of node row `row` of the first column.
    void PointAtRow(int row)
    {
        const EvolutionPanel screen =
            BuildEvolutionPanel({}, nullptr, 1, false, platform::UiWidthOf(window), platform::UiHeightOf(window));
        const float scale = platform::UiScaleOf(window);
        const float x = screen.x + 18.0f + 20.0f;
        const float y = screen.y + 106.0f + 54.0f * static_cast<float>(row) + 25.0f;
        window.mouseX = static_cast<std::int32_t>(std::lround(x * scale));
        window.mouseY = static_cast<std::int32_t>(std::lround(y * scale));
    }
    std::vector<std::int32_t>& Ranks() { return session->character.skills.byTree["avian"]; }
    float HealthBonus() const { return session->progression.skillBonuses[game::kSkillHealth]; }
};

TEST(SkillTreeFrame, ClicksRaiseAndLowerTheCharactersRanksAndRefreshItsValues)
{
    SkillTreeRig rig;
    rig.PointAtRow(0);
    rig.window.leftClicked = true;
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.Ranks(), (std::vector<std::int32_t>{1, 0}));
    EXPECT_FLOAT_EQ(rig.HealthBonus(), 0.05f) << "the player's values follow the ranks";
    EXPECT_FALSE(rig.window.TakeLeftClick()) << "the click is used up";

    // Shift: five steps asked, two given (the last free points).
    rig.window.keyDown[platform::kVkShift] = true;
    rig.PointAtRow(1);
    rig.window.leftClicked = true;
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.Ranks(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_FLOAT_EQ(rig.HealthBonus(), 0.15f);

    // A right click on A is refused while B needs it; on B it gives a point back.
    rig.window.keyDown[platform::kVkShift] = false;
    rig.PointAtRow(0);
    rig.Press(platform::kVkRightButton);
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.Ranks(), (std::vector<std::int32_t>{1, 2}));
    rig.PointAtRow(1);
    rig.Press(platform::kVkRightButton);
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.Ranks(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_FLOAT_EQ(rig.HealthBonus(), 0.1f);

    // Closed, the screen takes no click.
    rig.session->panelKeys.skillTreeOpen = false;
    rig.window.leftClicked = true;
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.Ranks(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(rig.window.TakeLeftClick());
}

}  // namespace
