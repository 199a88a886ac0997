/*
 * Checks how thermal rules are read from JSON and how they turn blocks into lift. Load writes a
 * text to a temporary file and runs the loader on it, while the lift tests build their rules by
 * hand and place blocks in a SparseBlocks world. ThermalLiftAt and FindThermalSources then read
 * that world through its call operator. A source's column starts at the top of its block, one
 * above the block's own y, and the expected heights are counted from there.
 */
#include "rules/thermals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/content_ids.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// A few placed blocks in otherwise empty air.
struct SparseBlocks {
    std::map<std::tuple<int, int, int>, BlockId> cells;

    // Looks the cell up without inserting it, so reading empty air leaves the map unchanged.
    BlockId operator()(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        const auto found = cells.find({x, y, z});
        return found == cells.end() ? blocks::kAir : found->second;
    }
};

game::ThermalRules MagmaRules()
{
    game::ThermalRules rules;
    // Lift 12 at the top of the block, fading to nothing 48 above it. The radius keeps its
    // default, 4.
    rules.sources.push_back({blocks::kMagma, 12.0f, 48.0f});
    return rules;
}

game::ThermalRules Load(std::string_view text, game::ProblemList& problems)
{
    TempFolder folder;
    const std::string path = folder.File("player/thermals.json");
    EXPECT_TRUE(WriteBytes(path, text));
    game::ThermalRules rules;
    // A leftover source that the loader must drop; no result below contains stone.
    rules.sources.push_back({blocks::kStone, 1.0f, 2.0f});
    game::LoadThermals(path, FindBlockByName, rules, problems);
    return rules;
}

// The single values are reported before the sources, and in the loader's own order: radius comes
// before scanInterval although the text has them the other way round and after the sources. An
// entry without a block name and the bare 7 both read as an empty name.
TEST(Thermals, LoaderReportsValuesAndSourcesInOrder)
{
    game::ProblemList problems;
    const game::ThermalRules rules = Load(R"({
        "sources": [
            {"block": "magma", "lift": 20, "height": 300},
            {"block": "water"},
            {"block": "obsidian", "lift": 0.1},
            {"block": "magma", "lift": 5},
            {"block": "no_such_block"},
            {"lift": 3},
            7
        ],
        "scanInterval": 0.01,
        "radius": 20,
        "staminaRefill": 40
    })",
                                          problems);
    const std::vector<std::string> expected = {
        "player/thermals.json: 'radius' debe estar entre 0 y 16; se usa el valor por defecto",
        "player/thermals.json: 'scanInterval' debe estar entre 0.02 y 1; se usa el valor por defecto",
        "player/thermals.json: 'magma': 'height' debe estar entre 2 y 192; se usa el valor por defecto",
        "player/thermals.json: fuente con un bloque que no existe ('water'); se salta",
        "player/thermals.json: 'obsidian': 'lift' debe estar entre 0.5 y 60; se usa el valor por defecto",
        "player/thermals.json: 'magma' aparece dos veces; vale la primera",
        "player/thermals.json: fuente con un bloque que no existe ('no_such_block'); se salta",
        "player/thermals.json: fuente con un bloque que no existe (''); se salta",
        "player/thermals.json: fuente con un bloque que no existe (''); se salta",
    };
    // A value out of range costs that value and not its source: the first magma keeps its lift of
    // 20 while its height of 300 falls back to 48.
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(rules.radius, 4.0f);
    EXPECT_EQ(rules.staminaRefill, 40.0f);
    EXPECT_EQ(rules.scanInterval, 0.1f);
    // Magma and obsidian remain. The unknown names are skipped, and so is the second magma with
    // its lift of 5.
    ASSERT_EQ(rules.sources.size(), 2u);
    EXPECT_EQ(rules.sources[0].block, blocks::kMagma);
    EXPECT_EQ(rules.sources[0].lift, 20.0f);  // the first magma stands
    EXPECT_EQ(rules.sources[0].height, 48.0f);
    // Obsidian's 0.1 lies below the least lift of 0.5, so the default replaces it.
    EXPECT_EQ(rules.sources[1].lift, 12.0f);
}

TEST(Thermals, WrongShapesAndMissingFile)
{
    game::ProblemList problems;
    // An object where a list belongs gives one line and no sources, not even the one that Load put
    // in beforehand.
    game::ThermalRules rules = Load(R"({"sources": {"block": "magma"}})", problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"player/thermals.json: 'sources' debe ser una lista"}));
    EXPECT_TRUE(rules.sources.empty());

    problems.clear();
    // A bare number is valid JSON, so the reader has no position to report and the line carries
    // 0:0.
    rules = Load("7", problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"player/thermals.json:0:0: se esperaba un objeto"}));

    // Nothing is written to this folder. A missing file is no problem, but it still clears the
    // rules passed in.
    TempFolder folder;
    problems.clear();
    rules.sources.push_back({blocks::kMagma, 1.0f, 2.0f});
    game::LoadThermals(folder.File("player/thermals.json"), FindBlockByName, rules, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(rules.sources.empty());
    SparseBlocks world;
    world.cells[{0, 0, 0}] = blocks::kMagma;
    EXPECT_EQ(game::ThermalLiftAt(world, 0.5f, 5.0f, 0.5f, rules), 0.0f);  // no sources, no lift
}

TEST(Thermals, LiftFadesWithHeightAndDistance)
{
    // Offsets along x and z that put a point 4.5 and 4.8 blocks from a column centre.
    const float kDiagonal45 = 4.5f / std::sqrt(2.0f);
    // Equal offsets d along both axes lie d x sqrt(2) apart, so each offset here is about 3.4. The
    // column stays inside the search square of radius 4, and the distance alone decides that it
    // gives nothing.
    const float kDiagonal48 = 4.8f / std::sqrt(2.0f);
    const game::ThermalRules rules = MagmaRules();
    SparseBlocks world;
    world.cells[{0, 10, 0}] = blocks::kMagma;  // its top is at y = 11
    struct Case {
        float x, y, z;
        float lift;
    };
    // The lift is multiplied by a height share, 1 - above / height, and by a distance share, 2w
    // held at 1, where w = 1 - distance / (radius + 0.75). At distance 2, w is about 0.58, so 2w
    // is cut to 1 and the lift stays full.
    const Case cases[] = {
        {0.5f, 23.0f, 0.5f, 9.0f},    // 12 above the top, over the centre: (1 - 12/48) x 12
        {0.5f, 11.0f, 0.5f, 12.0f},   // level with the top: the full lift
        {0.5f, 59.0f, 0.5f, 0.0f},    // exactly `height` above: nothing
        {0.5f, 10.5f, 0.5f, 0.0f},    // inside the block: below its top
        {2.5f, 11.0f, 0.5f, 12.0f},   // within the inner half: still full
        // 4.5 away on the diagonal: w = 1 - 4.5 / 4.75, so about 0.105 of the lift.
        {0.5f + kDiagonal45, 11.0f, 0.5f + kDiagonal45, 12.0f * 2.0f * (1.0f - 4.5f / 4.75f)},
        {0.5f + kDiagonal48, 11.0f, 0.5f + kDiagonal48, 0.0f},  // 4.8 away: beyond radius + 0.75
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(game::ThermalLiftAt(world, c.x, c.y, c.z, rules), c.lift, 1e-5f) << c.x << " " << c.y;
    }
    EXPECT_NEAR(game::ThermalLiftAt(world, 0.5f + kDiagonal45, 11.0f, 0.5f + kDiagonal45, rules) / 12.0f, 0.105f,
                0.001f);

    // The point at y = 23 got 9 before. The search down the column now meets stone first and goes
    // no further.
    world.cells[{0, 15, 0}] = blocks::kStone;  // hides the source for this column
    EXPECT_EQ(game::ThermalLiftAt(world, 0.5f, 23.0f, 0.5f, rules), 0.0f);
    // A getter with no world behind it gives no lift.
    EXPECT_EQ(game::ThermalLiftAt(game::BlockGetter(), 0.5f, 23.0f, 0.5f, rules), 0.0f);
}

TEST(Thermals, TheStrongestColumnWins)
{
    game::ThermalRules rules = MagmaRules();
    rules.sources.push_back({blocks::kObsidian, 30.0f, 10.0f});
    SparseBlocks world;
    world.cells[{0, 0, 0}] = blocks::kMagma;
    // Placed in the column beside the magma, so it does not hide it. The results below are the
    // larger of two lifts and not their sum, which would be 24 + 10.25 at the first point.
    world.cells[{1, 5, 0}] = blocks::kObsidian;
    // Over the obsidian at 2 above its top: (1 - 2/10) x 30 = 24 beats the magma's (1 - 7/48) x 12.
    EXPECT_NEAR(game::ThermalLiftAt(world, 1.5f, 8.0f, 0.5f, rules), 24.0f, 1e-4f);
    // Above the obsidian's column height only the magma lifts (its distance 1 is within the inner half).
    EXPECT_NEAR(game::ThermalLiftAt(world, 1.5f, 17.0f, 0.5f, rules), (1.0f - 16.0f / 48.0f) * 12.0f, 1e-4f);
}

TEST(Thermals, SourcesAroundAPointAreListedRowByRow)
{
    const game::ThermalRules rules = MagmaRules();
    SparseBlocks world;
    // Rows run along x and follow each other by rising z, so both sources at z = -2 come before
    // the one at z = 4, with x = -4 ahead of x = 3.
    world.cells[{3, 0, -2}] = blocks::kMagma;
    world.cells[{-4, 2, -2}] = blocks::kMagma;
    world.cells[{0, 1, 4}] = blocks::kMagma;
    world.cells[{0, 30, 4}] = blocks::kStone;  // above the search start: not seen
    world.cells[{1, 3, 1}] = blocks::kStone;
    world.cells[{1, 0, 1}] = blocks::kMagma;     // hidden under stone
    world.cells[{5, 0, 0}] = blocks::kMagma;     // outside the 9 x 9 square
    // The search starts at y = 10 and goes 20 down, far short of -30.
    world.cells[{2, -30, 2}] = blocks::kMagma;   // deeper than the depth
    // Starts with one blank entry, which must be gone from the result.
    std::vector<game::FoundThermalSource> found{{}};
    game::FindThermalSources(world, 0.5f, 10.0f, 0.5f, 20, rules, found);
    ASSERT_EQ(found.size(), 3u);
    // The height reported is the top of the block, so magma at y = 2 is listed with 3.
    EXPECT_EQ(std::tie(found[0].x, found[0].z, found[0].y), std::make_tuple(-4, -2, 3));
    EXPECT_EQ(std::tie(found[1].x, found[1].z, found[1].y), std::make_tuple(3, -2, 1));
    EXPECT_EQ(std::tie(found[2].x, found[2].z, found[2].y), std::make_tuple(0, 4, 2));
    EXPECT_EQ(found[2].block, blocks::kMagma);
    EXPECT_EQ(found[2].lift, 12.0f);
    EXPECT_EQ(found[2].height, 48.0f);
}

}  // namespace
