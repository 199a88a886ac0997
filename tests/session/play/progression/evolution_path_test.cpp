/*
 * Checks how a character's branch picks become a form, a path text, the next step on offer and the
 * evolution panel. Picks are first resolved to branch indices, stopping at the first one unknown
 * to the table; the dominant branch and the number of steps then select one slot of the table. The
 * panel repeats that calculation for each branch as if it were picked next. Most functions take
 * the table by pointer, and null stands for no evolutions at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "session/view/progression/evolution_panel.h"
#include "session/play/progression/evolution_path.h"

namespace {

// Three branches A, B, C; every stage has a male row 100 + slot, and the female table
// only branch A's first stage.
game::EvolutionTable ThreeBranches()
{
    // Slots run branch by branch, five steps each: slot = branch x 5 + steps - 1. Branch B with
    // three steps is 5 + 2 = 7, so its name is "forma 7" and its row 107.
    game::EvolutionTable table;
    table.branchCount = 3;
    table.branchIds = {"a", "b", "c"};
    table.branchNames = {"Alba", "Bruma", "Ceniza"};
    for (std::size_t slot = 0; slot < game::kEvolutionSlots; ++slot) {
        table.stageNames[slot] = "forma " + std::to_string(slot);
        table.stageRows[slot] = static_cast<std::int32_t>(100 + slot);
    }
    table.femaleStageNames[0] = "forma femenina";
    table.femaleStageRows[0] = 200;
    return table;
}

// Fills picks from the first step on and leaves the rest unset; the list may not be longer than
// EvolutionPicks.
EvolutionPicks Picks(std::initializer_list<const char*> ids)
{
    EvolutionPicks picks;
    std::size_t i = 0;
    for (const char* id : ids) picks[i++] = id;
    return picks;
}

TEST(EvolutionPath, ATieGoesToTheBranchPickedLatest)
{
    const game::EvolutionTable table = ThreeBranches();
    const EvolutionPicks picks = Picks({"a", "b", "b", "a"});
    std::array<std::int32_t, kEvolutionSteps> indices{};
    // Only the first four indices are filled, so DominantBranch gets a span of that length rather
    // than the whole array.
    ASSERT_EQ(ResolveEvolutionPath(picks, &table, indices), 4u);
    EXPECT_EQ(DominantBranch(std::span<const std::int32_t>(indices.data(), 4)), 0);
    EXPECT_EQ(EvolutionFormName(picks, &table, false), "forma 3") << "A's four-step form";
    EXPECT_EQ(EvolutionFormModel(picks, &table, false, 7), 103);
    const std::array<std::int32_t, 3> later{0, 1, 1};
    EXPECT_EQ(DominantBranch(later), 1);
    EXPECT_EQ(DominantBranch(std::span<const std::int32_t>()), -1);
}

// A step of -1 means nothing can be picked now; needed then holds the missing level, or 0 when no
// level would help.
struct StepCase {
    std::int32_t level;
    EvolutionPicks picks;
    std::int32_t step;
    std::int32_t needed;
};

TEST(EvolutionPath, EachStepOpensAtAHundredLevelsMore)
{
    const game::EvolutionTable table = ThreeBranches();
    const StepCase cases[] = {
        {99, Picks({}), -1, 100},
        {100, Picks({}), 0, 0},
        {199, Picks({"a"}), -1, 200},
        {200, Picks({"a"}), 1, 0},
        {999, Picks({"a", "b", "c", "a", "b"}), -1, 0},
        {450, Picks({"a", "x", "b"}), 1, 0},  // an unknown branch ends the path
    };
    for (const StepCase& c : cases) {
        // Starts at a value the function does not return, which proves that it writes needed on
        // every path.
        std::int32_t needed = -5;
        EXPECT_EQ(NextEvolutionStep(c.picks, &table, c.level, needed), c.step) << c.level;
        EXPECT_EQ(needed, c.needed) << c.level;
    }
    std::int32_t needed = -5;
    EXPECT_EQ(NextEvolutionStep(Picks({}), nullptr, 500, needed), -1);
    EXPECT_EQ(needed, 0);
}

TEST(EvolutionPath, FemaleFormsFallBackToTheMaleTable)
{
    const game::EvolutionTable table = ThreeBranches();
    EXPECT_EQ(EvolutionFormModel(Picks({"a"}), &table, true, 7), 200);
    EXPECT_EQ(EvolutionFormName(Picks({"a"}), &table, true), "forma femenina");
    // The female table has nothing in slot 5, so the male row 105 and its name are used.
    EXPECT_EQ(EvolutionFormModel(Picks({"b"}), &table, true, 7), 105);
    EXPECT_EQ(EvolutionFormName(Picks({"b"}), &table, true), "forma 5");
    // Without picks there is no form, and the base model passed in, 7, comes back.
    EXPECT_EQ(EvolutionFormModel(Picks({}), &table, true, 7), 7);
    EXPECT_EQ(EvolutionPathText(Picks({"a", "c"}), &table), "100 Alba  ·  200 Ceniza");
    EXPECT_EQ(CountBranchMatches(Picks({"a", "c", "a"}), "a"), 2);
    // An empty branch id matches nothing, not even the picks left unset.
    EXPECT_EQ(CountBranchMatches(Picks({"a"}), ""), 0);
}

TEST(EvolutionPath, TheHealerAsksThreeThousandCopperPerLevelAndStep)
{
    const HealerPrices two = HealerOffer(250, 2);
    // Level 250 x 3000 = 750000 for one step, doubled for the two steps taken.
    EXPECT_EQ(two.lastStep, 750000u);
    EXPECT_EQ(two.allSteps, 1500000u);
    EXPECT_EQ(HealerOffer(0, 1).lastStep, 3000u) << "level 0 counts as 1";
}

}  // namespace

namespace {

TEST(EvolutionPanelLayout, EachBranchTellsWhatTheNextPickWouldMakeOfTheCharacter)
{
    const game::EvolutionTable table = ThreeBranches();
    // A, B, B: picking A ties at 2-2 with A latest, picking C leaves B dominant.
    const EvolutionPanel panel = BuildEvolutionPanel(Picks({"a", "b", "b"}), &table, 400, false, 1920.0f, 600.0f);
    EXPECT_EQ(panel.shown, 1);
    EXPECT_EQ(panel.offeredStep, 3);
    // Picks per branch, in table order, before the offered one is added.
    EXPECT_EQ(panel.stepCounts, (std::array<std::uint32_t, 3>{1, 2, 0}));
    EXPECT_EQ(panel.branchTexts[0], "forma 3");
    EXPECT_EQ(panel.branchTexts[1], "forma 8");
    EXPECT_EQ(panel.branchTexts[2], "forma 8");
    EXPECT_EQ(panel.formText, "forma 7");
    EXPECT_EQ(panel.pathText, "100 Alba  ·  200 Bruma  ·  300 Bruma");
    // The panel is centred: (1920 - 1100) / 2 = 410 across, and (600 - 560) / 2 = 20 down.
    EXPECT_EQ(panel.width, 1100.0f);
    EXPECT_EQ(panel.height, 560.0f);
    EXPECT_EQ(panel.x, 410.0f);
    EXPECT_EQ(panel.y, 20.0f);

    // With five steps taken no pick is left to preview, so B's text shows the form the character
    // already has.
    const EvolutionPanel full = BuildEvolutionPanel(Picks({"a", "a", "a", "a", "a"}), &table, 900, false, 800.0f, 600.0f);
    EXPECT_EQ(full.offeredStep, -1);
    EXPECT_EQ(full.neededLevel, 0);
    EXPECT_EQ(full.branchTexts[1], "forma 4") << "five steps: the last stage of the dominant branch";
    EXPECT_EQ(BuildEvolutionPanel(Picks({}), nullptr, 900, false, 800.0f, 600.0f).shown, 0);
}

}  // namespace
