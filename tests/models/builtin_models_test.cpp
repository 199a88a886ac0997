/*
 * Builds the built-in voxel models by name and holds them to a table of sizes, then to single
 * cells, palette entries and material bytes of chosen models. Tests get most of their models
 * through one helper that reports a name that fails to build; two more helpers count and compare
 * filled cells. No state passes from one test to the next, so they can run in any order. The size
 * rows are compared with the library's own table index by index, so a model added, dropped or
 * moved there needs the same change here, at the same place.
 */
#include "models/builtin_models.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Sizes are in cells, and their product is the expected length of the voxel array: the dragon
// helmet's 14 x 14 x 13 makes 2548.
struct Row {
    const char* name;
    int x, y, z;
};

// The whole table in order with the sizes its users (the export, the model library and the
// item icons) rely on.
constexpr std::array<Row, kBuiltinModelCount> kRows = {{
    {"armor/dragon_helmet", 14, 14, 13},   {"armor/dragon_chest", 13, 8, 8},
    {"armor/dragon_boots", 6, 6, 7},       {"armor/dragon_shield", 11, 19, 3},
    {"armor/archangel_wings", 18, 22, 3},  {"armor/dragon_wings", 18, 20, 3},
    {"armor/iron_helmet", 14, 13, 13},     {"armor/iron_chest", 13, 8, 8},
    {"armor/iron_boots", 6, 6, 7},         {"armor/cloth_wings", 16, 18, 3},
    {"items/round_shield", 13, 13, 3},     {"items/kite_shield", 11, 19, 3},
    {"human/head", 10, 10, 9},             {"human/body", 9, 6, 6},
    {"human/hand", 3, 3, 3},               {"human/foot", 4, 3, 5},
    {"frogman/head", 12, 8, 10},           {"frogman/body", 9, 6, 7},
    {"frogman/hand", 3, 3, 3},             {"frogman/foot", 5, 2, 7},
    {"mobs/slime", 12, 9, 12},             {"mobs/boar_body", 9, 9, 14},
    {"mobs/boar_head", 8, 8, 8},           {"mobs/boar_foot", 3, 4, 3},
    {"mobs/boar_tail", 1, 3, 3},           {"insects/butterfly_body", 3, 4, 8},
    {"insects/butterfly_wing", 7, 1, 8},   {"insects/bee_body", 3, 3, 8},
    {"insects/bee_wing", 3, 1, 3},         {"insects/firefly_body", 3, 3, 6},
    {"insects/firefly_wing", 3, 1, 4},     {"insects/ant_head", 4, 4, 4},
    {"insects/ant_thorax", 3, 2, 4},       {"insects/ant_abdomen", 5, 4, 6},
    {"insects/ant_leg", 4, 3, 1},          {"insects/ladybug_body", 7, 3, 7},
    {"insects/ladybug_head", 3, 2, 2},     {"animals/bunny_body", 6, 5, 7},
    {"animals/bunny_head", 5, 9, 5},       {"animals/bunny_tail", 2, 2, 2},
    {"animals/sheep_body", 10, 8, 12},     {"animals/sheep_head", 7, 6, 6},
    {"animals/sheep_leg", 2, 5, 2},        {"weapons/rifle", 3, 5, 17},
    {"weapons/rocket_launcher", 5, 7, 16}, {"weapons/fire_staff", 5, 5, 22},
    {"tools/wooden_pickaxe", 3, 11, 13},   {"tools/stone_pickaxe", 3, 11, 13},
    {"stations/workbench", 16, 14, 16},    {"stations/forge", 16, 16, 16},
    {"items/arrow", 3, 3, 17},             {"items/blowgun", 3, 3, 18},
    {"items/dart", 3, 3, 9},               {"items/ogre_club", 9, 9, 26},
    {"items/boulder", 9, 8, 9},            {"fx/orb_nature", 7, 7, 7},
    {"fx/orb_shadow", 7, 7, 7},            {"fx/orb_lightning", 7, 7, 7},
    {"fx/orb_fire", 7, 7, 7},              {"fx/orb_ice", 7, 7, 7},
    {"blocks/chest", 14, 11, 11},          {"blocks/campfire", 16, 12, 16},
    {"blocks/lantern", 8, 16, 8},          {"blocks/ladder", 16, 16, 16},
    {"materials/raw_meat", 10, 4, 8},      {"materials/leather", 10, 2, 9},
    {"materials/plant_fiber", 7, 12, 3},   {"materials/flower_red", 7, 9, 7},
    {"materials/flower_yellow", 7, 9, 7},  {"materials/berries", 8, 6, 8},
    {"materials/pebble", 8, 3, 7},         {"materials/coal", 8, 6, 7},
    {"materials/iron_ore", 8, 6, 7},       {"materials/crystal_shard", 7, 10, 7},
    {"materials/mushroom_red", 7, 8, 7},   {"materials/mushroom_brown", 7, 8, 7},
    {"materials/stick", 3, 14, 3},         {"materials/rope", 9, 4, 9},
    {"materials/iron_ingot", 6, 3, 10},
}};

// Reports a failed build with EXPECT, since gtest's fatal ASSERT macros need a function that
// returns void. The caller then goes on with whatever the model holds, so one wrong name can bring
// further failures after the first.
VoxelModel Build(const char* name)
{
    VoxelModel model;
    EXPECT_TRUE(BuildBuiltinModel(name, model)) << name;
    return model;
}

// Index 0 means an empty cell, so anything else counts; each comparison adds 0 or 1.
int FilledCount(const VoxelModel& m)
{
    int n = 0;
    for (const std::uint8_t v : m.voxels) n += v != 0;
    return n;
}

// Compares which cells are filled and ignores their colours. Index i names the same cell in both
// models only when all three sizes agree, as they do for coal and iron ore (8, 6, 7). On true,
// filled holds the number of filled cells; on false it is 0 or the count reached before the first
// difference.
bool SameCellsInEveryLayer(const VoxelModel& a, const VoxelModel& b, int& filled)
{
    filled = 0;
    if (a.voxels.size() != b.voxels.size()) return false;
    for (std::size_t i = 0; i < a.voxels.size(); ++i) {
        if ((a.voxels[i] != 0) != (b.voxels[i] != 0)) return false;
        filled += a.voxels[i] != 0;
    }
    return true;
}

TEST(BuiltinModels, EveryRowBuildsWithItsSizes)
{
    const auto table = CopyBuiltinModelTable();
    // Fatal, because the loop indexes the copied table by the row count and would read past the
    // end of a shorter one.
    ASSERT_EQ(table.size(), kRows.size());
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        EXPECT_EQ(table[i].name, row.name) << i;
        VoxelModel model = Build(row.name);
        EXPECT_EQ(model.sizeX, row.x) << row.name;
        EXPECT_EQ(model.sizeY, row.y) << row.name;
        EXPECT_EQ(model.sizeZ, row.z) << row.name;
        EXPECT_EQ(model.voxels.size(), static_cast<std::size_t>(row.x * row.y * row.z)) << row.name;
        EXPECT_GT(FilledCount(model), 0) << row.name;
        EXPECT_EQ(model.palette[0], 0u) << row.name;
        // Every cell names one of the builders' palette colours (no palette has more than
        // 16), and every model fits the meshing grid whole.
        for (const std::uint8_t v : model.voxels) EXPECT_LE(v, 16) << row.name;
        // 26 is the ogre club's length, the longest side in the rows.
        EXPECT_LE(std::max({model.sizeX, model.sizeY, model.sizeZ}), 26) << row.name;
        // No random source: building again gives the same model.
        VoxelModel again = Build(row.name);
        EXPECT_EQ(again.voxels, model.voxels) << row.name;
        EXPECT_EQ(again.palette, model.palette) << row.name;
        EXPECT_EQ(again.materials, model.materials) << row.name;
    }
}

TEST(BuiltinModels, NamesMatchExactly)
{
    VoxelModel model;
    model.Allocate(1, 2, 3, 32);
    // Marks the last cell of the 1 x 2 x 3 grid, so a refused build that resized, cleared or
    // refilled the model would show in the checks after the loop.
    model.SetVoxel(0, 1, 2, 5);
    // Near misses of real names, among them a capital letter, a trailing space, a missing last
    // letter, a folder alone and a trailing slash: lookup must not fold case, trim or accept a
    // prefix.
    for (const char* name : {"Human/head", "human/head ", "human/hea", "human", "", "materials/iron_ingot/"}) {
        EXPECT_FALSE(BuildBuiltinModel(name, model)) << name;
        EXPECT_EQ(FindBuiltinModel(name), nullptr) << name;
    }
    EXPECT_EQ(model.sizeZ, 3);
    EXPECT_EQ(model.VoxelAt(0, 1, 2), 5);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(FindBuiltinModel("human/head"), nullptr);
    EXPECT_EQ(FindBuiltinModel("human/head")->name.size(), 10u);
    EXPECT_EQ(CopyBuiltinModelTable().front().name, "armor/dragon_helmet");
    EXPECT_EQ(CopyBuiltinModelTable().back().name, "materials/iron_ingot");
}

// Cells are addressed x, y, z from 0 in a 10 x 10 x 9 grid: z 8 is the face, z 0 the back and y 9
// the top. The values compared are palette indices, so renumbering the builder's colours breaks
// this test even if the head looks the same.
TEST(BuiltinModels, HumanHead)
{
    VoxelModel head;
    head.materials[3] = 9;  // a stale model is replaced whole
    ASSERT_TRUE(BuildBuiltinModel("human/head", head));
    EXPECT_EQ(head.palette[1], PackRgba(0xF2, 0xC2, 0x9B, 255));
    EXPECT_EQ(head.palette[0], 0u);
    // Entry 17 lies past the 16 colours a cell may name, and reads as opaque white.
    EXPECT_EQ(head.palette[17], 0xFFFFFFFFu);
    EXPECT_EQ(head.materials[3], 0);
    // The face layer: eyes, nose and mouth.
    EXPECT_EQ(head.VoxelAt(2, 4, 8), 5);
    // With a width of 10, x mirrors to 9 - x: columns 2 and 7 pair up and share index 5, columns 3
    // and 6 share index 6.
    EXPECT_EQ(head.VoxelAt(3, 5, 8), 6);
    EXPECT_EQ(head.VoxelAt(6, 4, 8), 6);
    EXPECT_EQ(head.VoxelAt(7, 5, 8), 5);
    EXPECT_EQ(head.VoxelAt(4, 3, 8), 2);
    EXPECT_EQ(head.VoxelAt(5, 1, 8), 7);
    // The fringe, the rounded and shaded top, the cleared back corners.
    EXPECT_EQ(head.VoxelAt(2, 7, 8), 3);
    EXPECT_EQ(head.VoxelAt(4, 7, 8), 1);
    EXPECT_EQ(head.VoxelAt(4, 9, 4), 4);
    EXPECT_EQ(head.VoxelAt(0, 9, 4), 0);
    EXPECT_EQ(head.VoxelAt(0, 5, 0), 0);
    EXPECT_EQ(head.VoxelAt(0, 0, 4), 2);
}

TEST(BuiltinModels, SharedBuildersDifferOnlyInTheirArguments)
{
    int filled = 0;
    const VoxelModel wood = Build("tools/wooden_pickaxe");
    const VoxelModel stone = Build("tools/stone_pickaxe");
    EXPECT_EQ(wood.voxels, stone.voxels);
    for (int k = 0; k < 256; ++k) {
        // Both entries must differ and no other may: an equal colour here fails just as a stray
        // difference elsewhere does.
        if (k == 3 || k == 4) {
            EXPECT_NE(wood.palette[k], stone.palette[k]) << k;
        } else {
            EXPECT_EQ(wood.palette[k], stone.palette[k]) << k;
        }
    }

    const VoxelModel nature = Build("fx/orb_nature");
    for (const char* name : {"fx/orb_shadow", "fx/orb_lightning", "fx/orb_fire", "fx/orb_ice"}) {
        const VoxelModel orb = Build(name);
        EXPECT_EQ(orb.voxels, nature.voxels) << name;
        EXPECT_EQ(orb.materials[1], 255) << name;
        EXPECT_EQ(orb.materials[2], 200) << name;
    }

    // The coal's veins are a subset of the iron ore's on the same shape.
    const VoxelModel coal = Build("materials/coal");
    const VoxelModel ore = Build("materials/iron_ore");
    // Fatal, since the cell-by-cell comparison below means nothing once the shapes differ.
    ASSERT_TRUE(SameCellsInEveryLayer(coal, ore, filled));
    int coalVeins = 0;
    int oreVeins = 0;
    for (std::size_t i = 0; i < coal.voxels.size(); ++i) {
        // Indices 3 and up count as vein; lower ones are plain rock or empty.
        const bool coalVein = coal.voxels[i] >= 3;
        const bool oreVein = ore.voxels[i] >= 3;
        coalVeins += coalVein;
        oreVeins += oreVein;
        // Together the two checks allow one kind of difference: a cell that is vein in the ore and
        // plain in the coal. Where coal has a vein, the ore has the same index.
        if (coalVein) { EXPECT_EQ(ore.voxels[i], coal.voxels[i]) << i; }
        if (!oreVein) { EXPECT_EQ(ore.voxels[i], coal.voxels[i]) << i; }
    }
    EXPECT_GT(coalVeins, 0);
    EXPECT_GT(oreVeins, coalVeins);
}

TEST(BuiltinModels, MushroomSpotsShareTheirColumns)
{
    const VoxelModel red = Build("materials/mushroom_red");
    const VoxelModel brown = Build("materials/mushroom_brown");
    int spots = 0;
    for (int x = 0; x < 7; ++x) {
        for (int z = 0; z < 7; ++z) {
            // The hash takes y as 7 for the whole column, however low its top cell lies, so the
            // answer belongs to the column and both mushrooms can share it.
            const bool spot = CellHash(x, 7, z) % 5 == 0;
            // Scans down from the top layer and gives the first filled cell's index, or 0 for an
            // empty column.
            auto topIndex = [&](const VoxelModel& m) {
                for (int y = m.sizeY - 1; y >= 0; --y) {
                    if (m.VoxelAt(x, y, z) != 0) return int(m.VoxelAt(x, y, z));
                }
                return 0;
            };
            if (topIndex(red) == 0) continue;
            // Tested both ways: a missing spot fails, and so does a spot where the hash gives
            // none.
            EXPECT_EQ(topIndex(red) == 3, spot) << x << "," << z;
            if (topIndex(brown) != 0) { EXPECT_EQ(topIndex(brown) == 3, spot) << x << "," << z; }
            spots += spot;
        }
    }
    EXPECT_GT(spots, 0);
}

TEST(BuiltinModels, ShapesTheTablesFix)
{
    // The shield rows are truncated at both ends, so the outline is not symmetric.
    const VoxelModel shield = Build("armor/dragon_shield");
    // First and last filled x of a row in the layer z 0, or (-1, -1) for an empty row. Gaps in
    // between go unnoticed.
    auto span = [&](int y) {
        int lo = -1, hi = -1;
        for (int x = 0; x < shield.sizeX; ++x) {
            if (shield.VoxelAt(x, y, 0) != 0) {
                if (lo < 0) lo = x;
                hi = x;
            }
        }
        return std::pair<int, int>(lo, hi);
    };
    // At width 11 a symmetric row has ends that add up to 10. Row 0 does (4 + 6), while rows 1 and
    // 3 add up to 9 and so lean to the low side.
    EXPECT_EQ(span(0), (std::pair<int, int>(4, 6)));
    EXPECT_EQ(span(1), (std::pair<int, int>(3, 6)));
    EXPECT_EQ(span(3), (std::pair<int, int>(2, 7)));
    for (int y = 10; y <= 18; ++y) EXPECT_EQ(span(y), (std::pair<int, int>(0, 10))) << y;

    // The ogre club's handle never takes the darker grain.
    const VoxelModel club = Build("items/ogre_club");
    int grain = 0;
    for (int z = 0; z < club.sizeZ; ++z)
        for (int y = 0; y < club.sizeY; ++y)
            for (int x = 0; x < club.sizeX; ++x) {
                if (club.VoxelAt(x, y, z) != 2) continue;
                // Index 2 is the darker grain; the handle is the part below z 12 of the 26 layers.
                EXPECT_GE(z, 12);
                ++grain;
            }
    EXPECT_GT(grain, 0);

    // The campfire's sixteen stones: the ring from single-precision angles.
    const VoxelModel fire = Build("blocks/campfire");
    // Sixteen stones stand 22.5 degrees apart, so k 4 is at 90 and k 8 at 180 degrees. A cell is
    // the centre 7 plus the rounded offset: 7 + 7 = 14 and 7 - 7 = 0.
    EXPECT_EQ(fire.VoxelAt(14, 0, 7), 3);  // k 0: 6.6 rounds to dx 7
    EXPECT_EQ(fire.VoxelAt(15, 1, 8), 3);
    EXPECT_EQ(fire.VoxelAt(7, 0, 14), 3);  // k 4: dz 7, the cosine's tiny rest rounds to 0
    EXPECT_EQ(fire.VoxelAt(0, 0, 7), 3);   // k 8: dx -7
    EXPECT_EQ(fire.VoxelAt(2, 0, 7), 0);
    EXPECT_EQ(fire.materials[6], 255);

    // Emission the tables give.
    const VoxelModel dragon = Build("armor/dragon_helmet");
    // Materials are indexed by palette entry, not by cell, so one value covers all cells of that
    // colour.
    EXPECT_EQ(dragon.materials[4], 220);
    EXPECT_EQ(dragon.materials[9], 255);
    EXPECT_EQ(Build("insects/firefly_wing").materials[3], 255);
    EXPECT_EQ(Build("materials/crystal_shard").materials[2], 160);
}

// The loops cover the 10 x 8 x 12 body without its outermost layer, 480 cells in all. Both counts
// must be above 0, or the hash check at the end would have nothing to test.
TEST(BuiltinModels, FleeceDependsOnTheVisitingOrder)
{
    const VoxelModel sheep = Build("animals/sheep_body");
    int emptied = 0;
    int dark = 0;
    for (int z = 1; z <= 10; ++z)
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 8; ++x) {
                // The inner box was filled whole before the fleece pass.
                if (sheep.VoxelAt(x, y, z) == 0) ++emptied;
                if (sheep.VoxelAt(x, y, z) == 2) ++dark;
            }
    EXPECT_GT(emptied, 0);
    EXPECT_GT(dark, 0);
    // A cell of the inner box is emptied only where the hash says so.
    for (int z = 1; z <= 10; ++z)
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 8; ++x) {
                // One direction only: an empty cell needs a hash divisible by 7, but a cell with
                // such a hash may still be filled.
                if (sheep.VoxelAt(x, y, z) == 0) { EXPECT_EQ(CellHash(x, y, z) % 7, 0u) << x << "," << y << "," << z; }
            }
}

}  // namespace
