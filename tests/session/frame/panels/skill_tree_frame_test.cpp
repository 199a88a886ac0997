#include "session/frame/panels/skill_tree_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "models/assets/model_assets.h"
#include "session/panels_fixture.h"
#include "platform/key_codes.h"
#include "rules/xp_rules.h"
#include "session/state/hud/hud_messages.h"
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

// An avian race with two evolution branches and a hero of level 100: the first tier is open.
struct EvolvingRig : SkillTreeRig {
    ModelAssets assets;

    EvolvingRig()
    {
        game::CreatureSpecies row;
        row.id = "avian";
        row.name = "Aviano";
        assets.raceDefinitions.push_back(row);
        assets.baseRaceCount = 1;
        game::EvolutionTable table;
        table.branchCount = 2;
        table.branchIds = {"halcon", "buho", ""};
        table.branchNames = {"Halcón", "Búho", ""};
        for (std::size_t slot = 0; slot < game::kEvolutionSlots; ++slot)
            table.stageNames[slot] = "forma " + std::to_string(slot);
        assets.raceEvolutions.push_back(table);
        app.models = &assets;
        session->character.hero.level = 100;
    }
    // The pointer on the middle of column `column`'s evolution button.
    void PointAtEvolutionButton(int column)
    {
        const EvolutionPanel screen =
            BuildEvolutionPanel({}, nullptr, 1, false, platform::UiWidthOf(window), platform::UiHeightOf(window));
        const float c = (screen.width - 64.0f) / 3.0f;
        const float scale = platform::UiScaleOf(window);
        window.mouseX = static_cast<std::int32_t>(std::lround((screen.x + 18.0f + column * (c + 14.0f) + 20.0f) * scale));
        window.mouseY = static_cast<std::int32_t>(std::lround((screen.y + 544.0f + 28.0f) * scale));
    }
};

TEST(SkillTreeFrame, AnEvolutionButtonTakesTheStepOnlyWhereItIsDrawn)
{
    // Too short a window for the buttons: a click where they would be takes nothing.
    EvolvingRig rig;
    rig.window.height = 600;
    ASSERT_LT(platform::UiHeightOf(rig.window) - 40.0f, 658.0f);
    rig.PointAtEvolutionButton(0);
    rig.window.leftClicked = true;
    RunSkillTreeClicks(*rig.session);
    EXPECT_TRUE(rig.session->character.state.evolutionNames[0].empty());
    EXPECT_LT(rig.session->panelKeys.evolutionTimer, 0.0f);
    EXPECT_EQ(game::SpentSkillPoints(rig.Ranks()), 0u);

    // Tall enough: the click takes the branch and starts the ceremony.
    rig.window.height = 1080;
    rig.window.width = 1920;
    rig.PointAtEvolutionButton(0);
    rig.window.leftClicked = true;
    RunSkillTreeClicks(*rig.session);
    EXPECT_EQ(rig.session->character.state.evolutionNames[0], "halcon");
    EXPECT_EQ(rig.session->panelKeys.evolutionTimer, 0.0f);
    EXPECT_TRUE(rig.session->panelKeys.ceremonyRefreshPending);
    ASSERT_FALSE(rig.session->panels.hudMessages.entries.empty());
    EXPECT_EQ(rig.session->panels.hudMessages.entries.back().text.rfind("¡Evolucionas! Escalón 100: Halcón", 0), 0u);
}

}  // namespace
