/*
 * Checks the skill tree window: its layout, what it draws, and what a click does to the list of
 * ranks. Most tests lay out a screen, then draw it into a UiBatch and look for texts, or click at
 * a computed point and compare the ranks. ColumnMiddle, RowMiddle, ResetX and ResetY repeat the
 * layout's numbers, so a change to the layout has to be made here too. The ranks are a plain list
 * indexed like the tree's nodes, and ClickSkillTree changes it in place. Drawing and clicking must
 * agree on what is visible, which one test checks for both.
 */
#include "screens/skill_tree_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "screens/panel_look.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::FindText;

UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// The name doubles as the id. Every node gives 5 % health per rank, which is where the "+5 % vida"
// expected further down comes from.
game::SkillNode Node(const std::string& name, std::int32_t branch, std::int32_t maxRank,
                     std::vector<std::uint32_t> requirements = {}, std::int32_t branchPoints = 0)
{
    game::SkillNode node;
    node.id = name;
    node.name = name;
    node.branch = branch;
    node.maxRank = maxRank;
    node.branchPoints = branchPoints;
    node.requirements = std::move(requirements);
    node.effects[game::kSkillHealth] = 0.05f;
    return node;
}

// Branch "Vuelo": A (3 ranks), B (needs A), C (needs 4 points in the branch);
// branch "Caza": D; branch "Magia": E; a fourth branch "Oculta": F.
game::SkillTree FourBranchTree()
{
    game::SkillTree tree;
    tree.race = "avian";
    // The last list of each branch holds indices into tree.nodes, and its order gives the rows of
    // the column.
    tree.branches = {{"vuelo", "Vuelo", "utilidad", {0, 1, 2}},
                     {"caza", "Caza", "daño", {3}},
                     {"magia", "Magia", "apoyo", {4}},
                     {"oculta", "Oculta", "nada", {5}}};
    // The order fixes the indices 0 to 5 for A to F, which the rank lists in the tests and the
    // requirement {0} of B depend on.
    tree.nodes = {Node("A", 0, 3), Node("B", 0, 2, {0}), Node("C", 0, 1, {}, 4),
                  Node("D", 1, 5),  Node("E", 2, 5),     Node("F", 3, 5)};
    return tree;
}

// A 1280 x 720 interface: 1100 x 680 at (90, 20); columns of (1100 - 64) / 3 = 345.33.
screens::SkillTreeScreen Screen(float uiHeight = 720.0f)
{
    screens::SkillTreeScreen screen;
    screens::LayoutSkillTreeScreen(screen, 1280.0f, uiHeight);
    return screen;
}

float ColumnMiddle(const screens::SkillTreeScreen& s, int column)
{
    // The 64 is two side margins of 18 and two gaps of 14. With the window at 90, column 1 is
    // centred at 90 + 18 + 359.33 + 172.67 = 640, the middle of the interface.
    const float c = (s.width - 64.0f) / 3.0f;
    return s.left + 18.0f + static_cast<float>(column) * (c + 14.0f) + c * 0.5f;
}
// Rows start 106 below the window's top and repeat every 54; 25 more reaches the middle of a node.
float RowMiddle(const screens::SkillTreeScreen& s, int row) { return s.top + 106.0f + 54.0f * row + 25.0f; }
// Measured from the right and bottom edges, so the point follows the button when the window's
// height changes.
float ResetX(const screens::SkillTreeScreen& s) { return s.left + s.width - 168.0f + 75.0f; }
float ResetY(const screens::SkillTreeScreen& s) { return s.top + s.height - 50.0f + 16.0f; }

TEST(SkillTreeScreen, IsCentredAndAtMost1100By690)
{
    const screens::SkillTreeScreen wide = Screen(1080.0f);
    EXPECT_FLOAT_EQ(wide.width, 1100.0f);
    // The height leaves 40 of the interface free until the limit of 690 is reached: 640 gives 600,
    // 720 gives 680, and 1080 gives 690 with (1080 - 690) / 2 = 195 above it.
    EXPECT_FLOAT_EQ(wide.height, 690.0f);
    EXPECT_FLOAT_EQ(wide.left, 90.0f);
    EXPECT_FLOAT_EQ(wide.top, 195.0f);
    const screens::SkillTreeScreen small = Screen(640.0f);
    EXPECT_FLOAT_EQ(small.height, 600.0f);
    EXPECT_FLOAT_EQ(small.top, 20.0f);
}

TEST(SkillTreeScreen, EveryPointSpentGreysThePointsAndRaisesNothing)
{
    const game::SkillTree tree = FourBranchTree();
    const screens::SkillTreeScreen screen = Screen();
    std::vector<std::int32_t> ranks = {3, 2, 0, 5, 0, 0};  // 10 of 10 points
    UiBatch batch = TextBatch();
    screens::DrawSkillTreeScreen(screen, batch, 0.0f, 0.0f, &tree, ranks, 10, "Aviano", 20, 2);
    const auto points = FindText(batch, "Puntos: 0 libres de 10  (nivel 20; uno cada 2 niveles)");
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->colour, screens::kTextGrey);
    EXPECT_TRUE(FindText(batch, "Habilidades - Aviano").has_value());

    // E is neither maxed nor blocked: no free point, so the click changes nothing.
    EXPECT_EQ(game::CanRaiseSkillNode(tree, ranks, 4, 10), game::kSkillRaiseNoPoint);
    EXPECT_FALSE(screens::ClickSkillTree(screen, ColumnMiddle(screen, 2), RowMiddle(screen, 0), false, false, tree,
                                         ranks, 10));
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{3, 2, 0, 5, 0, 0}));

    UiBatch spare = TextBatch();
    // Same ranks with 12 points: 12 - 10 leaves two free, and the line turns green.
    screens::DrawSkillTreeScreen(screen, spare, 0.0f, 0.0f, &tree, ranks, 12, "Aviano", 24, 2);
    const auto free = FindText(spare, "Puntos: 2 libres de 12  (nivel 24; uno cada 2 niveles)");
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(free->colour, screens::kAccentGreen);
}

TEST(SkillTreeScreen, ClicksRaiseLowerAndResetByTheTreesRules)
{
    const game::SkillTree tree = FourBranchTree();
    const screens::SkillTreeScreen screen = Screen();
    const float a = ColumnMiddle(screen, 0);
    struct Case {
        const char* what;
        std::vector<std::int32_t> ranks;
        float x, y;
        // lower stands for a right click and fivefold for Shift, which moves up to five ranks in
        // one click.
        bool lower, fivefold;
        // All points earned, not the free ones: with 3 here and one rank already spent, 2 are
        // left.
        std::uint32_t points;
        bool changed;
        std::vector<std::int32_t> after;
    };
    // C needs 4 points in its branch, and its own rank does not count towards them. In {3, 1, 1} A
    // and B supply exactly 4, so taking one from A would leave 3 and is refused, although the
    // branch as a whole would still hold 4. B only needs one rank in A, so Shift takes A from 3 to
    // 1 and stops there.
    const Case cases[] = {
        {"Shift raises A to its maximum of 3 with 2 free", {1, 0, 0, 0, 0, 0}, a, RowMiddle(screen, 0), false, true, 3,
         true, {3, 0, 0, 0, 0, 0}},
        {"Shift stops at the last free point", {0, 0, 0, 0, 0, 0}, a, RowMiddle(screen, 0), false, true, 2, true,
         {2, 0, 0, 0, 0, 0}},
        {"B cannot go on before A", {0, 0, 0, 0, 0, 0}, a, RowMiddle(screen, 1), false, false, 9, false,
         {0, 0, 0, 0, 0, 0}},
        {"A at 1 stays while B needs it", {1, 1, 0, 0, 0, 0}, a, RowMiddle(screen, 0), true, false, 9, false,
         {1, 1, 0, 0, 0, 0}},
        {"A at 2 may lose a rank under B", {2, 1, 0, 0, 0, 0}, a, RowMiddle(screen, 0), true, false, 9, true,
         {1, 1, 0, 0, 0, 0}},
        {"Shift lowers A only down to what B needs", {3, 1, 0, 0, 0, 0}, a, RowMiddle(screen, 0), true, true, 9, true,
         {1, 1, 0, 0, 0, 0}},
        {"A cannot drop C below its branch points", {3, 1, 1, 0, 0, 0}, a, RowMiddle(screen, 0), true, false, 9, false,
         {3, 1, 1, 0, 0, 0}},
        {"nothing to lower at rank 0", {0, 0, 0, 0, 0, 0}, ColumnMiddle(screen, 1), RowMiddle(screen, 0), true, false,
         9, false, {0, 0, 0, 0, 0, 0}},
        {"reset with nothing spent", {0, 0, 0, 0, 0, 0}, ResetX(screen), ResetY(screen), false, false, 9, false,
         {0, 0, 0, 0, 0, 0}},
        {"reset clears every rank", {2, 1, 0, 4, 0, 0}, ResetX(screen), ResetY(screen), false, false, 9, true,
         {0, 0, 0, 0, 0, 0}},
        {"a right click does not reset", {2, 1, 0, 4, 0, 0}, ResetX(screen), ResetY(screen), true, false, 9, false,
         {2, 1, 0, 4, 0, 0}},
        {"a short list is extended first", {}, ColumnMiddle(screen, 1), RowMiddle(screen, 0), false, false, 9, true,
         {0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        // A copy, because the click edits the list it is given and the cases are const.
        std::vector<std::int32_t> ranks = c.ranks;
        EXPECT_EQ(screens::ClickSkillTree(screen, c.x, c.y, c.lower, c.fivefold, tree, ranks, c.points), c.changed)
            << c.what;
        // Compares the length too: the empty list must come back with one entry for each of the
        // six nodes.
        EXPECT_EQ(ranks, c.after) << c.what;
    }
}

// Only what is drawn takes a click: a row below the window's last drawn row, an evolution
// button of a window too short for them or of a column without a branch, and a fourth branch.
TEST(SkillTreeScreen, OnlyWhatIsDrawnTakesAClick)
{
    // Nine more nodes under D make ten rows in the middle column, more than a window 600 high can
    // show.
    game::SkillTree tree = FourBranchTree();
    for (std::uint32_t i = 0; i < 9; ++i) {
        tree.nodes.push_back(Node("G" + std::to_string(i), 1, 5));
        tree.branches[1].nodeIndices.push_back(static_cast<std::uint32_t>(tree.nodes.size() - 1));
    }
    // 600 high: rows end at top + 542, so row 7 (bottom top + 534) is the last one drawn.
    screens::SkillTreeScreen screen = Screen(640.0f);
    // These three fields make evolution possible, so that in the short window only the height can
    // be what hides the buttons.
    screen.hasEvolutions = true;
    screen.availableTier = 0;
    screen.branchForm = {"Halcón", "Búho", "Cuervo"};
    const float d = ColumnMiddle(screen, 1);
    std::vector<std::int32_t> ranks;
    // Row 7 starts at 106 + 7 × 54 = 484 and ends at 534, inside the limit of 542. Row 8 would end
    // at 588, so its click is ignored although the node exists.
    EXPECT_TRUE(screens::ClickSkillTree(screen, d, RowMiddle(screen, 7), false, false, tree, ranks, 50));
    EXPECT_FALSE(screens::ClickSkillTree(screen, d, RowMiddle(screen, 8), false, false, tree, ranks, 50));
    // Both clicks together spent a single point, so the refused one left no trace in the ranks.
    EXPECT_EQ(game::SpentSkillPoints(ranks), 1u);

    // 572 below the top is still inside the window's 600, so the -1 that follows does not come
    // from a point outside it.
    const float buttonY = screen.top + 544.0f + 28.0f;
    EXPECT_EQ(screens::EvolutionButtonAt(screen, tree, ColumnMiddle(screen, 0), buttonY), -1);
    UiBatch shortBatch = TextBatch();
    screens::DrawSkillTreeScreen(screen, shortBatch, 0.0f, 0.0f, &tree, ranks, 50, "Aviano", 100, 2);
    EXPECT_FALSE(FindText(shortBatch, "Evolucionar (escalón 100)").has_value());

    // 690 high: the buttons are drawn and answer, one per shown column.
    screens::SkillTreeScreen tall = screen;
    // The copy keeps the evolution fields; only its placement is worked out again.
    screens::LayoutSkillTreeScreen(tall, 1280.0f, 1080.0f);
    const float tallY = tall.top + 544.0f + 28.0f;
    EXPECT_EQ(screens::EvolutionButtonAt(tall, tree, ColumnMiddle(tall, 2), tallY), 2);
    UiBatch tallBatch = TextBatch();
    screens::DrawSkillTreeScreen(tall, tallBatch, 0.0f, 0.0f, &tree, ranks, 50, "Aviano", 100, 2);
    EXPECT_TRUE(FindText(tallBatch, "Evolucionar (escalón 100)").has_value());
    EXPECT_TRUE(FindText(tallBatch, "Te convierte en: Cuervo").has_value());
    tall.availableTier = -1;
    EXPECT_EQ(screens::EvolutionButtonAt(tall, tree, ColumnMiddle(tall, 2), tallY), -1) << "no tier open";

    game::SkillTree twoBranches = FourBranchTree();
    twoBranches.branches.resize(2);
    // Opens the tier again after the check above, or column 1 would answer -1 as well.
    tall.availableTier = 0;
    EXPECT_EQ(screens::EvolutionButtonAt(tall, twoBranches, ColumnMiddle(tall, 1), tallY), 1);
    EXPECT_EQ(screens::EvolutionButtonAt(tall, twoBranches, ColumnMiddle(tall, 2), tallY), -1)
        << "no column, no button";

    // The fourth branch is neither drawn nor clicked.
    EXPECT_FALSE(FindText(tallBatch, "Oculta").has_value());
    EXPECT_TRUE(FindText(tallBatch, "Magia").has_value());
    std::vector<std::int32_t> fresh;
    // Column 3 is where a fourth column would stand, past the window's right edge. The first click
    // extends the empty list, which makes the read of fresh[5] valid, and the three points are
    // those of A, D and E.
    for (int column = 0; column < 4; ++column)
        screens::ClickSkillTree(tall, ColumnMiddle(tall, column), RowMiddle(tall, 0), false, false, tree, fresh, 50);
    EXPECT_EQ(fresh[5], 0);
    EXPECT_EQ(game::SpentSkillPoints(fresh), 3u);
}

TEST(SkillTreeScreen, NodesTellWhatTheyGiveOrWhatTheyStillNeed)
{
    const game::SkillTree tree = FourBranchTree();
    const screens::SkillTreeScreen screen = Screen();
    // A at its maximum shows three states in one branch: A itself is full, B has what it requires,
    // and C is one point short of its 4.
    const std::vector<std::int32_t> ranks = {3, 0, 0, 0, 0, 0};
    UiBatch batch = TextBatch();
    screens::DrawSkillTreeScreen(screen, batch, 0.0f, 0.0f, &tree, ranks, 9, "", 18, 2);
    const auto maxed = FindText(batch, "3/3");
    ASSERT_TRUE(maxed.has_value());
    EXPECT_EQ(maxed->colour, screens::kGold);
    EXPECT_TRUE(FindText(batch, "Por rango: +5 % vida").has_value()) << "B is open now";
    const auto asks = FindText(batch, "Pide 4 puntos en esta rama");
    ASSERT_TRUE(asks.has_value());
    EXPECT_EQ(asks->colour, PackRgba(255, 112, 100, 255));
    EXPECT_TRUE(FindText(batch, "utilidad  -  3 puntos").has_value());

    UiBatch none = TextBatch();
    // Without a tree the ranks may be empty too.
    screens::DrawSkillTreeScreen(screen, none, 0.0f, 0.0f, nullptr, {}, 4, "Enano", 8, 2);
    EXPECT_TRUE(FindText(none, "Esta raza aún no tiene árbol de habilidades (mods/skills)").has_value());
    EXPECT_FALSE(FindText(none, "Reiniciar").has_value()) << "only the title, the points and the notice";
}

TEST(SkillTreeScreen, EffectTextsArePercentsWithADecimalComma)
{
    struct Case {
        game::SkillEffects effects;
        const char* text;
    };
    auto effects = [](std::initializer_list<std::pair<game::SkillEffect, float>> values) {
        // Starts with every effect at zero, and zero effects are left out of the text.
        game::SkillEffects e{};
        for (const auto& [effect, value] : values)
            e[effect] = value;
        return e;
    };
    // A fall resistance of 0.1 reads as "-10 %" because the text names the damage, which goes
    // down. The negative armour value adds no piece at all. Whole percentages show no decimals, so
    // 0.05 is "+5 %" and 0.025 is "+2,5 %".
    const Case cases[] = {
        {effects({{game::kSkillHealth, 0.05f}, {game::kSkillFallResist, 0.1f}}), "+5 % vida, -10 % daño por caída"},
        {effects({{game::kSkillHealth, 0.025f}}), "+2,5 % vida"},
        {effects({{game::kSkillSpeed, 0.123f}}), "+12,3 % velocidad"},
        {effects({{game::kSkillXp, 0.1f}, {game::kSkillArmor, -0.2f}}), "+10 % experiencia"},
        {effects({}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::SkillEffectText(c.effects, 1.0f), c.text);
    // The second argument multiplies each effect, as for three ranks: 0.05 × 3 = 15 %.
    EXPECT_EQ(screens::SkillEffectText(effects({{game::kSkillHealth, 0.05f}}), 3.0f), "+15 % vida");
}

TEST(SkillTreeScreen, LongTextsEndInThreeDotsAtWholeCharacters)
{
    // Three dots take 24 here. In 40 that leaves 16, room for "Za"; in 48 it leaves 24 for "Caí",
    // where the í counts as one character despite its two bytes. At width 10 the dots are returned
    // although they do not fit.
    const UiBatch batch = TextBatch();  // 8 units a character
    EXPECT_EQ(screens::FitSkillText(batch, "Zancada", 56.0f), "Zancada");
    EXPECT_EQ(screens::FitSkillText(batch, "Zancada", 40.0f), "Za...");
    EXPECT_EQ(screens::FitSkillText(batch, "Caída suave", 48.0f), "Caí...");
    EXPECT_EQ(screens::FitSkillText(batch, "Zancada", 10.0f), "...");
}

}  // namespace
