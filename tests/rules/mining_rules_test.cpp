/*
 * Checks the rules that decide which blocks a tool may break, alone, over an area or along a
 * chain. The loading tests feed JSON texts to the loader and compare the resulting grades,
 * hardness values and problem lines. The other tests fill the rules by hand, build tools with a
 * small helper and ask the mining functions about single blocks. Those functions build on one
 * another: area and chain mining also need the block on the tool's fast list and a sufficient tool
 * grade.
 */
#include "rules/mining_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_definition.h"
#include "core/json_value.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

struct Loaded {
    game::MiningRules rules;
    game::ProblemList problems;
};

// The rules start with values that differ from the defaults, so a test that sees drillGrade 2 or
// stone at grade 0 knows the loader reset them, even when the text could not be parsed.
Loaded LoadText(std::string_view text)
{
    TempFolder folder;
    const std::string path = folder.File("world/mining.json");
    EXPECT_TRUE(WriteBytes(path, text));
    Loaded loaded;
    // Stale values from an earlier load must not survive.
    loaded.rules.drillGrade = 5;
    loaded.rules.grade[blocks::kStone] = 4;
    game::LoadMiningRules(path, loaded.rules, loaded.problems);
    return loaded;
}

// Builds a tool with a mineInterval above zero, without which it would count as bare hands. An
// empty fastOn leaves hasFastOn false, meaning the tool has no fast list. Area 1 and chain 0 are
// the values that switch those two ways of mining off.
game::ItemDefinition Tool(std::uint8_t grade, std::initializer_list<BlockId> fastOn, std::uint8_t area = 1,
                          std::uint16_t chain = 0)
{
    game::ItemDefinition item;
    item.mineInterval = 0.25f;
    item.grade = grade;
    item.hasFastOn = fastOn.size() > 0;
    for (BlockId block : fastOn) {
        item.fastOnBlocks[block] = true;
    }
    item.area = area;
    item.chain = chain;
    return item;
}

// A missing file is not a problem: it gives no line and still resets drillGrade from 6 to 2. By
// default blocks need grade 0, which bare hands already have.
TEST(MiningRules, MissingFileLeavesDefaultsAndBareHandsBreakEverything)
{
    TempFolder folder;
    game::MiningRules rules;
    rules.drillGrade = 6;
    game::ProblemList problems;
    game::LoadMiningRules(folder.File("world/mining.json"), rules, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.drillGrade, 2);
    for (int block = 0; block < 256; ++block) {
        EXPECT_TRUE(game::CanMineBlock(nullptr, static_cast<BlockId>(block), rules)) << block;
        EXPECT_EQ(rules.hardness[block], 0.0f);
    }
}

// Whole numbers from 0 to 6 are accepted, also when written as 4.0. A fraction, a text or a number
// out of range is reported and gives 2, with no rounding or clamping. In the last case the key
// appears twice: the first value, 3, counts, and the 9 is not even reported.
TEST(MiningRules, DrillGradeIsRangeTestedBeforeItIsKept)
{
    struct Case {
        const char* json;
        std::int32_t expected;
        bool reported;
    };
    const Case cases[] = {
        {R"({"drillGrade": 0})", 0, false},   {R"({"drillGrade": 6})", 6, false},
        {R"({"drillGrade": 4.0})", 4, false}, {R"({"drillGrade": 7})", 2, true},
        {R"({"drillGrade": 1e300})", 2, true}, {R"({"drillGrade": -1e300})", 2, true},
        {R"({"drillGrade": 2.5})", 2, true},  {R"({"drillGrade": "3"})", 2, true},
        {R"({"drillGrade": -1})", 2, true},   {R"({"drillGrade": 3, "drillGrade": 9})", 3, false},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.json);
        EXPECT_EQ(loaded.rules.drillGrade, c.expected) << c.json;
        if (c.reported) {
            ASSERT_EQ(loaded.problems.size(), 1u) << c.json;
            EXPECT_EQ(loaded.problems[0], "world/mining.json: 'drillGrade' debe ser un entero de 0 a 6; se queda en 2");
        } else {
            EXPECT_TRUE(loaded.problems.empty()) << c.json;
        }
    }
}

// Each faulty entry costs just itself: valid neighbours are still stored, and a skipped block
// keeps 0. Block names are case-sensitive, so 'Stone' is unknown. Inside 'hardness' a repeated
// block is read each time, unlike a repeated 'drillGrade', where the first one counts.
TEST(MiningRules, BadEntriesAreSkippedOneByOneInFileOrder)
{
    const Loaded loaded = LoadText(R"({
        "hardness": {"stone": 3.5, "Stone": 1, "dirt": 101, "sand": "2", "stone": 4},
        "grades": {"stone": 2.0, "Stone": 2, "iron_ore": 2.5, "coal_ore": 7, "gold_ore": 1e300, "air": 1,
                   "sand": 0},
        "drillGrade": 3
    })");
    const std::vector<std::string> expected = {
        "world/mining.json: 'hardness': el bloque 'Stone' no existe; se ignora",
        "world/mining.json: 'hardness' de 'dirt' debe ser un número de 0 a 100; se ignora",
        "world/mining.json: 'hardness' de 'sand' debe ser un número de 0 a 100; se ignora",
        "world/mining.json: el bloque 'Stone' no existe; se ignora",
        "world/mining.json: el grado de 'iron_ore' debe ser un entero de 0 a 6; se ignora",
        "world/mining.json: el grado de 'coal_ore' debe ser un entero de 0 a 6; se ignora",
        "world/mining.json: el grado de 'gold_ore' debe ser un entero de 0 a 6; se ignora",
    };
    EXPECT_EQ(loaded.problems, expected);
    EXPECT_EQ(loaded.rules.drillGrade, 3);
    EXPECT_EQ(loaded.rules.hardness[blocks::kStone], 4.0f);  // the later valid value wins
    EXPECT_EQ(loaded.rules.hardness[blocks::kDirt], 0.0f);
    EXPECT_EQ(loaded.rules.grade[blocks::kStone], 2);
    EXPECT_EQ(loaded.rules.grade[blocks::kIronOre], 0);
    EXPECT_EQ(loaded.rules.grade[blocks::kAir], 1);
}

TEST(MiningRules, WrongShapesAndBrokenFiles)
{
    // The text is parsed here first to learn the column and message the parser reports. The test
    // can then demand the exact line without fixing the parser's wording.
    const std::string brokenText = "{\n  \"drillGrade\": ,\n}";
    data::JsonValue ignored;
    data::JsonError parseError;
    ASSERT_FALSE(data::ParseJson(brokenText, ignored, parseError));
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    // Wrong shapes are not treated alike: a 'hardness' that is no object and a root that is an
    // array pass without a line, while a wrong 'grades' is reported.
    const Case cases[] = {
        {R"({"hardness": 5})", {}},
        {R"({"hardness": [1, 2]})", {}},
        {R"({"grades": 5})", {"world/mining.json: 'grades' debe ser un objeto {\"bloque\": grado}"}},
        {R"([1, 2])", {}},
        {brokenText,
         {"world/mining.json:2:" + std::to_string(parseError.column) + ": " + parseError.message}},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_EQ(loaded.problems, c.problems) << c.text;
        EXPECT_EQ(loaded.rules.drillGrade, 2) << c.text;
        EXPECT_EQ(loaded.rules.grade[blocks::kStone], 0) << c.text;
    }
}

// A tool breaks a block when its grade is at least the block's: grade 2 is enough for stone at 1
// but not for iron ore at 3. A grade on an item whose mineInterval is 0 does not count, so that
// item falls back to 0 despite its 6.
TEST(MiningRules, ToolsMustReachTheBlockGrade)
{
    game::MiningRules rules;
    rules.grade[blocks::kStone] = 1;
    rules.grade[blocks::kIronOre] = 3;
    const game::ItemDefinition pick = Tool(2, {});
    game::ItemDefinition notATool = Tool(6, {});
    notATool.mineInterval = 0.0f;

    EXPECT_TRUE(game::CanMineBlock(nullptr, blocks::kDirt, rules));
    EXPECT_FALSE(game::CanMineBlock(nullptr, blocks::kStone, rules));
    EXPECT_TRUE(game::CanMineBlock(&pick, blocks::kStone, rules));
    EXPECT_FALSE(game::CanMineBlock(&pick, blocks::kIronOre, rules));
    EXPECT_FALSE(game::CanMineBlock(&notATool, blocks::kStone, rules));  // counts as bare hands
    EXPECT_EQ(game::ToolGrade(&pick), 2);
    EXPECT_EQ(game::ToolGrade(&notATool), 0);
    EXPECT_EQ(game::ToolGrade(nullptr), 0);

    // One name for each grade the loop visits, 0 to 8. Grades outside 0 to 6 give "?" on both
    // sides.
    const char* names[] = {"0", "I", "II", "III", "IV", "V", "VI", "?", "?"};
    for (int grade = 0; grade <= 8; ++grade) {
        EXPECT_EQ(game::ToolGradeName(grade), names[grade]);
    }
    EXPECT_EQ(game::ToolGradeName(-1), "?");
}

// The cells form a square in the plane of the struck face, without the centre. The half width is
// size / 2 in whole numbers: 1 for sizes 2 and 3, giving 9 - 1 = 8 cells, and 2 for size 5, giving
// 25 - 1 = 24.
TEST(MiningRules, AreaCellsLieAcrossTheStruckFace)
{
    const Vector3i centre{10, 20, 30};
    // Starts with a foreign cell to show that the call replaces the content of the list and does
    // not append to it.
    std::vector<Vector3i> cells{{1, 1, 1}};
    game::AreaMiningCells(centre, {0, 1, 0}, 3, cells);
    // The order is part of the check: x changes slowest and z fastest, from the lowest corner up.
    const std::vector<Vector3i> topFace = {{9, 20, 29},  {9, 20, 30},  {9, 20, 31},  {10, 20, 29},
                                           {10, 20, 31}, {11, 20, 29}, {11, 20, 30}, {11, 20, 31}};
    EXPECT_EQ(cells, topFace);

    game::AreaMiningCells(centre, {0, 1, 0}, 2, cells);
    EXPECT_EQ(cells, topFace);  // half = 1 as for size 3

    game::AreaMiningCells(centre, {-1, 0, 0}, 3, cells);
    ASSERT_EQ(cells.size(), 8u);
    // The sign of the normal does not move the square: with -1 in x the cells stay at x = 10.
    EXPECT_EQ(cells.front(), (Vector3i{10, 19, 29}));
    game::AreaMiningCells(centre, {0, 0, 1}, 5, cells);
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells.front(), (Vector3i{8, 18, 30}));
    EXPECT_EQ(cells.back(), (Vector3i{12, 22, 30}));

    // A normal along two axes or along none names no face. The list still holds 24 cells from the
    // call above, so an empty result also proves it was cleared.
    for (const Vector3i normal : {Vector3i{1, 1, 0}, Vector3i{0, 0, 0}}) {
        game::AreaMiningCells(centre, normal, 3, cells);
        EXPECT_TRUE(cells.empty());
    }
    game::AreaMiningCells(centre, {0, 1, 0}, 1, cells);
    EXPECT_TRUE(cells.empty());
}

// Water, kelp and the workbench are on the drill's list on purpose, so their refusal comes from
// the kind of block and not from a missing entry. Iron ore is listed too and fails by grade, 2
// against 3.
TEST(MiningRules, AreaMiningNeedsTheFastListAndTheGrade)
{
    game::MiningRules rules;
    rules.grade[blocks::kIronOre] = 3;
    const game::ItemDefinition drill =
        Tool(2, {blocks::kStone, blocks::kWater, blocks::kKelp, blocks::kIronOre, blocks::kWorkbench}, 3);
    const game::ItemDefinition narrow = Tool(2, {blocks::kStone}, 1);
    const game::ItemDefinition noList = Tool(6, {}, 5);

    EXPECT_TRUE(game::CanAreaMineBlock(&drill, blocks::kStone, rules));
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kDirt, rules));       // not listed
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kWater, rules));      // never water
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kKelp, rules));
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kAir, rules));
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kWorkbench, rules));  // partial block
    EXPECT_FALSE(game::CanAreaMineBlock(&drill, blocks::kIronOre, rules));    // grade 3 needed
    EXPECT_FALSE(game::CanAreaMineBlock(&narrow, blocks::kStone, rules));     // area 1
    // Fast mining does not look at the area: the same tool and stone pass here with area 1.
    // Without a fast list even grade 6 is not fast.
    EXPECT_TRUE(game::IsFastMineable(&narrow, blocks::kStone, rules));
    EXPECT_FALSE(game::IsFastMineable(&noList, blocks::kStone, rules));
    EXPECT_FALSE(game::IsFastMineable(nullptr, blocks::kStone, rules));
}

// The axe lists each block used below and reaches grade 3, so the refusals in the table come from
// the pair itself. Direction matters: wood leads into leaves, but leaves lead neither to wood nor
// to other leaves.
TEST(MiningRules, ChainsFollowTheSameOreAndTrunksIntoLeaves)
{
    game::MiningRules rules;
    const game::ItemDefinition axe = Tool(
        3, {blocks::kWood, blocks::kLeaves, blocks::kCoalOre, blocks::kIronOre, blocks::kStone, blocks::kAlphaStone}, 1,
        32);
    game::ItemDefinition noChain = axe;
    noChain.chain = 0;
    struct Case {
        BlockId origin;
        BlockId neighbour;
        bool chains;
    };
    const Case cases[] = {
        {blocks::kWood, blocks::kWood, true},
        {blocks::kWood, blocks::kLeaves, true},
        {blocks::kLeaves, blocks::kLeaves, false},  // a chain on leaves goes nowhere
        {blocks::kLeaves, blocks::kWood, false},
        {blocks::kCoalOre, blocks::kCoalOre, true},
        {blocks::kCoalOre, blocks::kIronOre, false},
        {blocks::kAlphaStone, blocks::kAlphaStone, true},
        {blocks::kStone, blocks::kStone, false},  // not an ore of the chain set
        {blocks::kIronOre, blocks::kLeaves, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::CanChainMineBlock(&axe, c.origin, c.neighbour, rules), c.chains)
            << int(c.origin) << " -> " << int(c.neighbour);
        EXPECT_FALSE(game::CanChainMineBlock(&noChain, c.origin, c.neighbour, rules));
    }
    // The pair coal to coal passed above. Raising the block to grade 4, over the axe's 3, is
    // enough to stop the chain.
    rules.grade[blocks::kCoalOre] = 4;
    EXPECT_FALSE(game::CanChainMineBlock(&axe, blocks::kCoalOre, blocks::kCoalOre, rules));
    EXPECT_FALSE(game::CanChainMineBlock(nullptr, blocks::kWood, blocks::kWood, rules));
}

}  // namespace
