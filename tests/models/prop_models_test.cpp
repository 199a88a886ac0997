/*
 * Checks the voxel grids written by the critter, fish and plant fill functions, and the meshes
 * made from them. Build runs a fill function on a fresh grid and CellsOf flattens the result into
 * a list of filled cells, which the tests compare with tables of extents, counts and block names.
 * The critter and fish tables are indexed by kind, so their rows must stand in the order of the
 * kind numbers. Block names are turned into ids by Id, which keeps numeric ids out of the tables.
 * The last two tests go one layer up, to the meshes, their upload and their replacement on a
 * device that tracks live meshes.
 */
#include "models/prop_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/mesh_tracking_device.h"
#include "world/block_ids.h"

namespace {

// One filled cell. CellsOf leaves out id 0, so a list it returns holds no air.
struct GridCell {
    int x, y, z;
    BlockId id;
};

// Scans with z outermost and x innermost, so the list is sorted by z, then y, then x. Two grids
// with the same filled places therefore give lists that match index by index, which the firefly
// test relies on.
std::vector<GridCell> CellsOf(const ChunkSection& grid)
{
    std::vector<GridCell> cells;
    for (int z = 0; z < 32; ++z) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // x runs fastest, then y, then z: the cell (4, 3, 5) is at 4 + 96 + 5120 = 5220.
                const BlockId id = grid.blocks[static_cast<std::size_t>(x + 32 * y + 1024 * z)];
                if (id != 0)
                    cells.push_back({x, y, z, id});
            }
        }
    }
    return cells;
}

// Takes anything callable with a kind and a grid. It hands back two separate counts: nonAir is the
// number the grid itself keeps, and the size of the returned list is what a full scan finds.
template <typename Fill>
std::vector<GridCell> Build(Fill fill, int kind, int& nonAir)
{
    // The section spans 32 x 32 x 32 cells, so it lives on the heap rather than on the test's
    // stack. A new one per call means that no cell carries over from one kind to the next.
    auto grid = std::make_unique<ChunkSection>();
    fill(kind, *grid);
    nonAir = grid->nonAirCount;
    return CellsOf(*grid);
}

// An unknown name records a failure but does not stop the test. The 0 returned then is the id that
// CellsOf skips, so a misspelt block also shows up as one with no uses.
BlockId Id(const std::string& name)
{
    const auto id = LookupBlockName(name);
    EXPECT_TRUE(id.has_value()) << name;
    return id.value_or(0);
}

// Splits on white space. Runs of spaces give no empty words, and an empty text gives an empty
// list.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Both ends of each extent are inclusive: x0 = 1 and x1 = 7 mean seven columns, with at least one
// filled cell in column 1 and one in column 7.
struct ShapeExpectation {
    int x0, x1, y0, y1, z0, z1;
    int cells;
    // Names separated by spaces. Each may appear only once, because the number of words is
    // compared with the number of different ids in the grid.
    const char* blocks;  // most used first
};

// The extents, cell counts and blocks (from most to least used) of the critter shapes.
const ShapeExpectation kCritters[kCritterKindCount] = {
    {1, 7, 2, 5, 1, 7, 40, "flint wood flower_yellow terracotta_orange dark_stone snow cloth_cream"},
    {0, 8, 3, 5, 1, 8, 45, "cobblestone snow dark_stone flower_yellow flower_red"},
    {1, 7, 3, 5, 1, 8, 38, "dark_stone coal_ore"},
    {0, 8, 3, 5, 1, 7, 44, "flint dark_stone cloth_cream gold_ore flower_yellow"},
    {1, 7, 2, 6, 1, 7, 42, "flint dark_stone cloth_cream snow flower_red flower_yellow"},
    {1, 7, 2, 5, 1, 7, 40, "dark_stone flower_yellow snow campfire"},
    {0, 8, 4, 5, 0, 7, 41, "crystal sea_lantern coral_cyan mirage_crystal"},
    {1, 7, 3, 5, 1, 7, 36, "lapis dark_stone cloth_cream terracotta_orange"},
    {0, 8, 3, 5, 1, 8, 45, "wood flint snow flower_yellow gold_ore"},
    {1, 7, 3, 5, 2, 7, 38, "snow dark_stone gold_ore flint"},
    {1, 7, 2, 5, 1, 7, 40, "milky_quartz coral_cyan snow dark_stone flower_yellow"},
    {1, 7, 3, 5, 2, 8, 28, "bush_leaves turquoise dark_stone cloth_cream flower_red"},
    {1, 7, 3, 5, 2, 8, 28, "amber terracotta_red dark_stone flower_yellow gold_ore"},
    {1, 7, 3, 5, 2, 8, 28, "crystal coral_purple dark_stone cloth_cream turquoise"},
    {1, 7, 4, 5, 2, 7, 38, "dark_stone terracotta_orange snow"},
    {1, 7, 4, 5, 2, 7, 38, "dark_stone coral_cyan lapis snow"},
    {1, 7, 4, 5, 1, 7, 40, "dark_stone flower_yellow coral_cyan"},
    {1, 7, 4, 5, 2, 7, 38, "dark_stone flower_yellow leaves amber"},
    {1, 7, 4, 5, 2, 7, 38, "dark_stone coral_purple sea_lantern crystal"},
    {1, 7, 4, 5, 0, 6, 20, "crystal jade emerald"},
    {1, 7, 4, 5, 0, 6, 20, "crystal flower_red fire_ruby"},
    {1, 7, 4, 5, 0, 6, 20, "glass eternal_ice fossil_ice"},
    {3, 5, 2, 4, 1, 7, 27, "flint dark_stone"},
    {3, 5, 2, 6, 1, 7, 34, "flint terracotta_red leaves bush_leaves dark_stone"},
    {3, 5, 2, 4, 1, 7, 27, "adobe sandstone sand dark_stone"},
    {3, 5, 2, 4, 1, 7, 27, "campfire basalt_heart dark_stone"},
    {2, 6, 2, 5, 2, 7, 44, "dark_stone flint coal_ore"},
    {2, 6, 2, 4, 3, 8, 38, "dark_stone dirt pebbles"},
    {2, 6, 2, 4, 2, 6, 41, "gold_ore emerald coral_purple dark_stone"},
    {2, 6, 2, 4, 2, 8, 47, "dark_stone wood flint coal_ore"},
    {2, 6, 2, 4, 2, 6, 38, "terracotta_orange dark_stone lapis flower_yellow"},
    {2, 6, 2, 4, 2, 6, 41, "obsidian fire_ruby"},
    {3, 5, 2, 4, 3, 6, 29, "dark_stone flower_red snow"},
    {2, 6, 2, 5, 2, 6, 28, "terracotta_orange sandstone campfire adobe dark_stone"},
    {1, 7, 2, 5, 3, 5, 31, "cloth_cream snow dark_stone"},
    {2, 6, 2, 4, 0, 7, 26, "mossy_stone bush_leaves dark_stone"},
    {3, 5, 2, 5, 1, 6, 22, "leaves turquoise"},
    {2, 6, 2, 4, 0, 7, 25, "sandstone sand dark_stone adobe"},
    {3, 5, 2, 5, 2, 6, 24, "cloth_cream terracotta_brown dark_stone sandstone"},
    {3, 5, 2, 4, 1, 8, 37, "flint terracotta_orange red_clay"},
    {2, 6, 3, 4, 3, 6, 13, "flint sea_lantern dark_stone coal_ore"},
    {2, 6, 3, 4, 3, 6, 13, "flint flower_yellow dark_stone coal_ore"},
    {2, 6, 3, 4, 3, 6, 13, "flint flower_red dark_stone coal_ore"},
    {1, 7, 4, 5, 0, 7, 36, "turquoise coral_purple cloth_cream gold_ore dark_stone"},
    {1, 7, 4, 5, 2, 7, 30, "snow cloth_cream gold_ore dark_stone"},
    {1, 7, 4, 5, 2, 7, 30, "coral_purple cloth_cream sporite gold_ore dark_stone"},
    {1, 7, 3, 6, 3, 6, 33, "dark_stone flint coal_ore snow"},
    {0, 8, 3, 6, 3, 6, 39, "flint dark_stone coal_ore snow"},
};

// The fish: extents, cell counts and the blocks they use (in no order).
const ShapeExpectation kFish[kFishKindCount] = {
    {2, 6, 2, 6, 0, 6, 28, "campfire snow dark_stone"},
    {2, 6, 2, 6, 0, 6, 31, "cloth_blue coral_yellow dark_stone snow"},
    {2, 6, 2, 6, 0, 7, 30, "coral_yellow dark_stone snow"},
    {2, 6, 1, 7, 0, 6, 31, "coral_purple coral_cyan sea_lantern"},
};

// Compares one built shape with its table row. With ordered set, the row's block names must also
// run from most to least used; the critters ask for this and the fish do not.
void ExpectShape(const std::vector<GridCell>& cells, int nonAir, const ShapeExpectation& expected, bool ordered)
{
    EXPECT_EQ(static_cast<int>(cells.size()), expected.cells);
    EXPECT_EQ(nonAir, expected.cells) << "the grid keeps its count of filled cells";
    // An empty list would make minmax_element return end iterators, which must not be dereferenced
    // below. The assertion leaves this helper only; the calling test goes on.
    ASSERT_FALSE(cells.empty());
    const auto [minX, maxX] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.y < b.y; });
    const auto [minZ, maxZ] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.z < b.z; });
    EXPECT_EQ(minX->x, expected.x0);
    EXPECT_EQ(maxX->x, expected.x1);
    EXPECT_EQ(minY->y, expected.y0);
    EXPECT_EQ(maxY->y, expected.y1);
    EXPECT_EQ(minZ->z, expected.z0);
    EXPECT_EQ(maxZ->z, expected.z1);
    std::map<BlockId, int> uses;
    for (const GridCell& c : cells)
        ++uses[c.id];
    const std::vector<std::string> blocks = Words(expected.blocks);
    // Equal sizes here, plus a count above zero for each listed name below, mean that the grid
    // uses exactly the listed blocks and no other.
    EXPECT_EQ(uses.size(), blocks.size());
    // Starting from the total lets the first block pass the order check, since no block can fill
    // more cells than the shape has.
    int previous = expected.cells;
    for (const std::string& name : blocks) {
        // The lookup is guarded by count because operator[] would add an entry for a missing id.
        const int count = uses.count(Id(name)) != 0 ? uses[Id(name)] : 0;
        EXPECT_GT(count, 0) << name;
        if (ordered) {
            // Equal counts pass, so tied blocks may stand in either order. The first bird has four
            // such blocks, with two cells each: terracotta_orange, dark_stone, snow and
            // cloth_cream.
            EXPECT_LE(count, previous) << name << " is used more than the block listed before it";
        }
        previous = count;
    }
}

TEST(PropModels, EveryCritterHasItsExtentCellCountAndBlocksFromMostToLeastUsed)
{
    for (int kind = 0; kind < kCritterKindCount; ++kind) {
        // Adds the kind to the failures reported in this pass, including those raised inside
        // ExpectShape, which does not know the kind.
        SCOPED_TRACE(kind);
        int nonAir = 0;
        const std::vector<GridCell> cells = Build(FillCritterGrid, kind, nonAir);
        ExpectShape(cells, nonAir, kCritters[kind], true);
    }
}

// Pins down kind 0 cell by cell. A cell moved inside the shape, or two blocks swapped, could keep
// the extents and counts of the table row but would fail here.
TEST(PropModels, TheFirstBirdHasExactlyItsListedCells)
{
    const BlockId flint = Id("flint"), wood = Id("wood"), yellow = Id("flower_yellow"), orange = Id("terracotta_orange"),
                  dark = Id("dark_stone"), snow = Id("snow"), cream = Id("cloth_cream");
    // The list holds 22 cells; the loops below add 6 and 12, which makes 40. Being a set, it
    // compares without regard to the order in which cells are written.
    std::set<std::tuple<int, int, int, BlockId>> expected{
        {3, 2, 4, yellow}, {5, 2, 4, yellow}, {4, 3, 3, cream}, {4, 3, 4, cream}, {3, 3, 4, wood}, {5, 3, 4, wood},
        {4, 3, 5, orange}, {4, 3, 6, orange}, {4, 4, 1, flint}, {1, 4, 5, flint}, {7, 4, 5, flint}, {2, 4, 5, snow},
        {6, 4, 5, snow}, {4, 4, 3, wood}, {4, 4, 4, wood}, {4, 4, 6, wood}, {3, 4, 6, dark}, {5, 4, 6, dark},
        {4, 4, 7, yellow}, {4, 5, 4, wood}, {4, 5, 5, wood}, {4, 5, 6, wood}};
    // Three flint cells at z = 2 and three wood cells at z = 5.
    for (int x = 3; x <= 5; ++x) {
        expected.insert({x, 4, 2, flint});
        expected.insert({x, 4, 5, wood});
    }
    for (int z = 3; z <= 4; ++z) {
        // Column 4 is left out because its cells at z = 3 and z = 4 are wood and already listed.
        // The other six columns at two depths give 12 flint cells.
        for (int x : {1, 2, 3, 5, 6, 7})
            expected.insert({x, 4, z, flint});
    }
    // Guards the expected list itself: a tuple entered twice would collapse in the set and leave
    // fewer than 40.
    ASSERT_EQ(expected.size(), 40u);
    int nonAir = 0;
    std::set<std::tuple<int, int, int, BlockId>> built;
    for (const GridCell& c : Build(FillCritterGrid, 0, nonAir))
        built.insert({c.x, c.y, c.z, c.id});
    EXPECT_EQ(built, expected);
}

// Kind 40 is the reference, and kinds 41 and 42 are compared with it cell by cell. This works by
// index because CellsOf lists equal shapes in equal order.
TEST(PropModels, TheThreeFirefliesDifferOnlyInTheirAbdomen)
{
    int nonAir = 0;
    const std::vector<GridCell> glowing = Build(FillCritterGrid, 40, nonAir);
    for (const auto& [kind, abdomen] : {std::pair{41, "flower_yellow"}, std::pair{42, "flower_red"}}) {
        const std::vector<GridCell> other = Build(FillCritterGrid, kind, nonAir);
        // Has to stop the test on a mismatch, since the loop indexes glowing with the positions of
        // other.
        ASSERT_EQ(other.size(), glowing.size());
        int changed = 0;
        for (std::size_t i = 0; i < other.size(); ++i) {
            EXPECT_EQ(other[i].x, glowing[i].x);
            EXPECT_EQ(other[i].y, glowing[i].y);
            EXPECT_EQ(other[i].z, glowing[i].z);
            if (other[i].id != glowing[i].id) {
                ++changed;
                // Where the ids differ, the reference must hold sea_lantern and the other kind its
                // own abdomen block, so a difference in any other block fails.
                EXPECT_EQ(glowing[i].id, Id("sea_lantern"));
                EXPECT_EQ(other[i].id, Id(abdomen));
            }
        }
        // Without this, a kind identical to the reference would pass, because the checks inside
        // the loop would not run.
        EXPECT_GT(changed, 0);
    }
}

// Beyond the table check, this measures the fish by columns. Column 4 is the middle: the tail and
// the fins lie in it, while columns 3 and 5 give the height of the body.
TEST(PropModels, FishAreOneCellWideAtTheTailWithFinsAboveAndBelowAndEyesAtZFive)
{
    for (int kind = 0; kind < kFishKindCount; ++kind) {
        SCOPED_TRACE(kind);
        int nonAir = 0;
        const std::vector<GridCell> cells = Build(FillFishGrid, kind, nonAir);
        ExpectShape(cells, nonAir, kFish[kind], false);
        std::set<int> tailColumns;
        bool eyeLeft = false, eyeRight = false;
        // The start values lie outside the grid's 0 to 31, so the first matching cell replaces
        // them. The eye cells are in columns 3 and 5, so a fish that passes the eye check has also
        // set both body limits.
        int bodyTop = -1, bodyBottom = 99, finTop = -1, finBottom = 99;
        for (const GridCell& c : cells) {
            if (c.z <= 2)
                tailColumns.insert(c.x);
            // An eye is recognised by its place alone, at (3, 4, 5) or (5, 4, 5).
            if (c.z == 5 && c.y == 4) {
                eyeLeft = eyeLeft || c.x == 3;
                eyeRight = eyeRight || c.x == 5;
            }
            if (c.x == 3 || c.x == 5) {
                bodyTop = std::max(bodyTop, c.y);
                bodyBottom = std::min(bodyBottom, c.y);
            }
            // The limit z >= 3 keeps the tail out, which shares column 4 and would otherwise count
            // as fin.
            if (c.x == 4 && c.z >= 3) {
                finTop = std::max(finTop, c.y);
                finBottom = std::min(finBottom, c.y);
            }
        }
        // Comparing with the set {4} also fails for a fish with no cells at z <= 2, as the set
        // would then be empty.
        EXPECT_EQ(tailColumns, std::set<int>{4});
        EXPECT_TRUE(eyeLeft && eyeRight);
        // Strict comparisons: the middle column must reach at least one cell higher and one cell
        // lower than the sides.
        EXPECT_GT(finTop, bodyTop);
        EXPECT_LT(finBottom, bodyBottom);
    }
}

TEST(PropModels, EveryShapeFitsTheGridCornerSoNoCellIsDropped)
{
    // The three fill functions share one signature, so a plain function pointer serves all
    // families. The family name goes into the messages because kind numbers repeat between
    // families.
    const auto check = [](void (*fill)(int, ChunkSection&), int count, const char* family) {
        for (int kind = 0; kind < count; ++kind) {
            int nonAir = 0;
            const std::vector<GridCell> cells = Build(fill, kind, nonAir);
            EXPECT_FALSE(cells.empty()) << family << " " << kind;
            for (const GridCell& c : cells) {
                EXPECT_LE(c.x, 8) << family << " " << kind;
                EXPECT_LE(c.y, 7) << family << " " << kind;
                EXPECT_LE(c.z, 8) << family << " " << kind;
            }
        }
        // count is the first kind past the table and -1 the one just before it. Both must leave
        // the grid empty.
        int nonAir = 0;
        EXPECT_TRUE(Build(fill, count, nonAir).empty()) << family << ": a kind past the table builds nothing";
        EXPECT_TRUE(Build(fill, -1, nonAir).empty());
    };
    check(FillCritterGrid, kCritterKindCount, "critter");
    check(FillFishGrid, kFishKindCount, "fish");
    check(FillPlantGrid, kPlantKindCount, "plant");
}

// Checks the plants by total and by block. Each case must add up: kind 0 has 30 + 18 = 48 cells.
// Kind 15 has three flowers with 12 stem cells between them, so 12 + 3 * 7 = 33.
TEST(PropModels, PlantStepsBuildTheirCells)
{
    struct Case {
        int kind;
        // Counted on the finished grid, so a place written by two steps counts once, under the
        // block that ended up there.
        int cells;
        std::vector<std::pair<const char*, int>> uses;
    };
    // Tufts: h cells each, the top two tall. Flowers: h stem cells, a leaf, a centre, five petals.
    const Case cases[] = {
        {0, 48, {{"grass", 30}, {"tall_grass", 18}}},
        {1, 44, {{"grass", 28}, {"tall_grass", 16}}},
        {2, 23, {{"tall_grass", 9}, {"grass", 2}, {"flower_yellow", 2}, {"flower_red", 10}}},
        {3, 23, {{"tall_grass", 9}, {"grass", 2}, {"wood", 2}, {"flower_yellow", 10}}},
        {4, 9 + 5 + 2, {{"stone", 16}}},
        {5, 12 + 8, {{"dark_stone", 20}}},
        {6, 3 + 13 + 1 + 3 + 2 + 9 + 1, {{"snow", 3 + 3 + 2}, {"mushroom_red", 13 + 1 + 9 + 1}}},
        {7, 3 + 9 + 1 + 2 + 13 + 1, {{"sand", 5}, {"mushroom_brown", 24}}},
        {8, 37, {{"dry_grass", 21}, {"dry_tall_grass", 16}}},
        {9, 33, {{"dry_grass", 19}, {"dry_tall_grass", 14}}},
        {10, 2 + 2 + 10 + 2, {{"wood", 2}, {"dead_bush", 14}}},
        {11, 27, {{"sea_grass", 27}}},
        {12, 41, {{"sea_grass", 41}}},
        {13, 8 + 6, {{"kelp", 14}}},
        {14, 8 + 5, {{"kelp", 13}}},
        {15, 12 + 3 * 7, {{"tall_grass", 12}, {"grass", 3}, {"flower_white", 3}, {"flower_blue", 15}}},
        {16, 12 + 21, {{"tall_grass", 12}, {"grass", 3}, {"flower_yellow", 3}, {"flower_white", 15}}},
        {17, 23, {{"tall_grass", 9}, {"grass", 2}, {"flower_white", 2}, {"flower_pink", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int nonAir = 0;
        const std::vector<GridCell> cells = Build(FillPlantGrid, c.kind, nonAir);
        EXPECT_EQ(static_cast<int>(cells.size()), c.cells);
        EXPECT_EQ(nonAir, c.cells);
        std::map<BlockId, int> uses;
        for (const GridCell& cell : cells)
            ++uses[cell.id];
        // Comparing whole maps makes a block missing from the case fail just like a wrong count.
        // The order of names in a case does not matter.
        std::map<BlockId, int> expected;
        for (const auto& [name, count] : c.uses)
            expected[Id(name)] = count;
        EXPECT_EQ(uses, expected);
    }
}

TEST(PropModels, SeaGrassMovesSidewaysFromTheFifthCellUp)
{
    auto grid = std::make_unique<ChunkSection>();
    // A strand of 7 cells from (2, 2) with a sideways step of 1: x is 2 for y 0 to 3 and 3 for y 4
    // to 6. The second strand has step 0 and stays in column 6.
    SeaGrassStrand(*grid, 2, 2, 7, 1);
    SeaGrassStrand(*grid, 6, 6, 6, 0);
    const BlockId seaGrass = Id("sea_grass");
    for (int y = 0; y < 7; ++y) {
        EXPECT_EQ(grid->blocks[static_cast<std::size_t>((y < 4 ? 2 : 3) + 32 * y + 1024 * 2)], seaGrass) << y;
        // The other column must be empty at the same height, so the strand moves over rather than
        // growing wider.
        EXPECT_EQ(grid->blocks[static_cast<std::size_t>((y < 4 ? 3 : 2) + 32 * y + 1024 * 2)], 0) << y;
    }
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(grid->blocks[static_cast<std::size_t>(6 + 32 * y + 1024 * 6)], seaGrass) << y;
    // 7 cells of the first strand and 6 of the second; they share none.
    EXPECT_EQ(grid->nonAirCount, 13);
    // Cells outside the grid are skipped; kelp outside 0..31 writes nothing.
    KelpStem(*grid, 32);
    KelpStem(*grid, -1);
    // Column (31, 31) is the last one inside the grid. Of the 40 cells asked for, only y 0 to 31
    // fit, so 32 are written.
    GrassTuft(*grid, 31, 31, 40);
    DeadBushTwig(*grid, 0, 0, -1, -1, 3, 0);
    // The sum leaves room for the tuft's 32 cells only, so neither the kelp calls nor the twig
    // heading out of the grid from (0, 0) may add to it.
    EXPECT_EQ(grid->nonAirCount, 13 + 32);
}

TEST(PropModels, MeshesCarryTheGridsBlockIdsAndKindsPastTheTableAreEmpty)
{
    const auto colours = [](const MeshData& mesh) {
        std::set<BlockId> ids;
        // The block id sits in the eight bits from bit 23 upwards of the packed vertex word.
        for (const ChunkVertex& v : mesh.vertices)
            ids.insert(static_cast<BlockId>((v.packed >> 23) & 255u));
        return ids;
    };
    for (int kind = 0; kind < kCritterKindCount; ++kind) {
        const MeshData mesh = BuildPropModel(static_cast<std::uint8_t>(kind));
        ASSERT_FALSE(mesh.indices.empty()) << kind;
        int nonAir = 0;
        std::set<BlockId> used;
        for (const GridCell& c : Build(FillCritterGrid, kind, nonAir))
            used.insert(c.id);
        // Equality works both ways: each block of the grid reaches at least one vertex, and no
        // vertex carries an id the grid lacks.
        EXPECT_EQ(colours(mesh), used) << kind;
    }
    for (int kind = 0; kind < kPlantKindCount; ++kind)
        EXPECT_FALSE(BuildSmallPropModel(static_cast<std::uint8_t>(kind)).indices.empty()) << kind;
    for (int kind = 0; kind < kFishKindCount; ++kind)
        EXPECT_FALSE(BuildFishPropModel(static_cast<std::uint8_t>(kind)).indices.empty()) << kind;
    // 48, 18 and 4 lie just past the kinds of the three builders, and 255 is the largest value a
    // std::uint8_t can hold.
    EXPECT_TRUE(BuildPropModel(48).vertices.empty());
    EXPECT_TRUE(BuildPropModel(255).vertices.empty());
    EXPECT_TRUE(BuildSmallPropModel(18).vertices.empty());
    EXPECT_TRUE(BuildFishPropModel(4).vertices.empty());
    // A single box of kelp keeps its block id: kelp is not turned into water in model mode.
    EXPECT_EQ(colours(BuildSmallPropModel(13)), std::set<BlockId>{Id("kelp")});
}

TEST(PropModels, UploadsFillTheArraysOnlyWithADeviceAndTheFishNeverLeak)
{
    CritterMeshes critters;
    FishMeshes fish;
    // With no device both calls must leave ready false and the buffer handle at 0.
    UploadPropModels(critters, nullptr);
    RebuildFourPropModels(fish, nullptr);
    EXPECT_FALSE(critters.ready);
    EXPECT_FALSE(fish.ready);
    EXPECT_EQ(critters.meshes[0].vertexBuffer, 0u);

    MeshTrackingDevice device;
    UploadPropModels(critters, &device);
    EXPECT_TRUE(critters.ready);
    // One live mesh per critter kind. The fish below go to the same device, so its later totals
    // include these 48.
    EXPECT_EQ(device.liveMeshes.size(), 48u);
    for (const GpuMesh& mesh : critters.meshes)
        EXPECT_NE(mesh.indexCount, 0u);

    // Called twice on purpose: the second call finds four meshes already held and has to destroy
    // them before it overwrites their handles.
    RebuildFourPropModels(fish, &device);
    RebuildFourPropModels(fish, &device);
    EXPECT_TRUE(fish.ready);
    EXPECT_EQ(device.destroyed, 4u) << "the first call's four meshes go before the new ones come";
    EXPECT_EQ(device.liveMeshes.size(), 48u + 4u);
    // Each handle kept must still be live on the device, which shows that the destroyed meshes
    // were the old four.
    for (const GpuMesh& mesh : fish.meshes)
        EXPECT_EQ(device.liveMeshes.count(mesh.vertexBuffer), 1u);
}

}  // namespace
