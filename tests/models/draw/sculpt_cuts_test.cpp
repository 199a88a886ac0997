/*
 * Pins the rules for cuts, single voxels of a chosen material added around a weapon's model. The
 * text form spends eight hexadecimal digits on a cut, two each for x, y, z and material, and a bad
 * text is refused whole. When a weapon is passed, decoding also demands that the cuts be attached,
 * distinct, off the weapon's own voxels and within a 32-cell box. CanAddSculptCut and
 * CanRemoveSculptCut hold one edit to matching rules, and ApplySculptCuts merges a list into a new
 * model and reports how far the old voxels moved.
 */
#include "models/draw/sculpt_cuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/library_fixtures.h"

namespace {

using library_test::SolidModel;

// Cells 0 to 3 are filled on each axis, so -1 and 4 are the first free cells beyond each face.
VoxelModel Cube4()
{
    return SolidModel(4, 4, 4, 1, PackRgba(10, 20, 30, 255));
}

TEST(SculptCuts, TextFormRoundTripsAndRefusesWhatTheForgeCannotWrite)
{
    // Negative coordinates are written as two's complement bytes, so -1 becomes FF. The encoder
    // writes capitals, while the decoder takes small letters too.
    EXPECT_EQ(EncodeSculptCuts({{-1, 0, 5, 3}}), "FF000503");
    EXPECT_EQ(EncodeSculptCuts({}), "");
    std::vector<SculptCut> cuts;
    ASSERT_TRUE(DecodeSculptCuts("ff000503", cuts));
    EXPECT_EQ(cuts, (std::vector<SculptCut>{{-1, 0, 5, 3}}));
    ASSERT_TRUE(DecodeSculptCuts("", cuts));
    EXPECT_TRUE(cuts.empty());

    std::string full;
    // 64 cuts, or 512 characters, is the longest text accepted; one more cut is among the refused
    // texts below.
    for (int i = 0; i < 64; ++i)
        full += "00000001";
    ASSERT_TRUE(DecodeSculptCuts(full, cuts));
    EXPECT_EQ(cuts.size(), 64u);

    // The bytes 40 and BF stand for 64 and -65, each one step outside the accepted range of -64 to
    // 63.
    const struct {
        std::string text;
        const char* why;
    } refused[] = {
        {"0000000", "seven characters"},
        {full + "00000001", "520 characters"},
        {"0000000G", "not hexadecimal"},
        {"00000009", "material 9"},
        {"00000000", "material 0"},
        {"40000001", "x of 64"},
        {"00BF0001", "y of -65"},
        {"00000001 0000001", "a space"},
    };
    for (const auto& c : refused) {
        // The list starts with a cut in it, so the empty check proves that a refusal clears old
        // contents.
        cuts = {{1, 1, 1, 1}};
        EXPECT_FALSE(DecodeSculptCuts(c.text, cuts)) << c.why;
        EXPECT_TRUE(cuts.empty()) << c.why;
    }
}

TEST(SculptCuts, DecodingAgainstTheWeaponKeepsOnlyWhatTheForgeCouldHaveBuilt)
{
    const VoxelModel weapon = Cube4();
    std::vector<SculptCut> cuts;
    // Attached at -x, and a chain through another cut in any list order.
    EXPECT_TRUE(DecodeSculptCuts(EncodeSculptCuts({{-2, 0, 0, 1}, {-1, 0, 0, 2}}), cuts, &weapon));
    EXPECT_EQ(cuts.size(), 2u);
    const struct {
        std::vector<SculptCut> cuts;
        const char* why;
    } refused[] = {
        {{{-2, 0, 0, 1}}, "detached from the weapon"},
        {{{0, 0, 0, 1}}, "on a voxel of the weapon"},
        {{{-1, 0, 0, 1}, {-1, 0, 0, 2}}, "two cuts on one cell"},
        {{{10, 0, 0, 1}}, "far from the weapon"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(DecodeSculptCuts(EncodeSculptCuts(c.cuts), cuts, &weapon)) << c.why;
        EXPECT_TRUE(cuts.empty()) << c.why;
    }
    // A line of cuts reaching 33 cells with the weapon.
    std::vector<SculptCut> line;
    // The weapon covers x 0 to 3 and the cuts 4 to 32, which makes 33 cells; dropping the last cut
    // leaves exactly 32. With 29 cuts the limit of 64 plays no part.
    for (int x = 4; x <= 32; ++x)
        line.push_back({static_cast<std::int8_t>(x), 0, 0, 1});
    EXPECT_FALSE(DecodeSculptCuts(EncodeSculptCuts(line), cuts, &weapon));
    line.pop_back();
    EXPECT_TRUE(DecodeSculptCuts(EncodeSculptCuts(line), cuts, &weapon));
}

TEST(SculptCuts, MaterialsAndBudget)
{
    EXPECT_EQ(GetSculptMaterial(3).item, "steel_velk");
    EXPECT_EQ(GetSculptMaterial(5).name, "Espíritu de Fuego");
    EXPECT_EQ(GetSculptMaterial(5).glow, 255);
    // 0 and 9 lie just outside materials 1 to 8 and give an empty entry.
    EXPECT_EQ(GetSculptMaterial(9).item, "");
    EXPECT_EQ(GetSculptMaterial(0).glow, 0);
    EXPECT_EQ(SculptBudget(0, false), 8u);
    EXPECT_EQ(SculptBudget(4, true), 54u);
    EXPECT_EQ(SculptBudget(9, false), 48u);
}

TEST(SculptCuts, AddingAndRemovingKeepTheSculptureAttachedAndBounded)
{
    const VoxelModel weapon = Cube4();
    const std::vector<SculptCut> none;
    EXPECT_TRUE(CanAddSculptCut(weapon, none, -1, 0, 0));
    EXPECT_FALSE(CanAddSculptCut(weapon, none, -2, 0, 0)) << "no filled neighbour";
    EXPECT_FALSE(CanAddSculptCut(weapon, none, 1, 1, 1)) << "filled";
    VoxelModel big = SolidModel(32, 1, 1, 1, 0xFFFFFFFFu);
    EXPECT_FALSE(CanAddSculptCut(big, none, 32, 0, 0)) << "box 33 long";
    EXPECT_FALSE(CanAddSculptCut(big, {{63, 0, 0, 1}}, 64, 0, 0)) << "coordinate 64";

    // A, B, C in a line; only A touches the weapon.
    const std::vector<SculptCut> line = {{-1, 0, 0, 1}, {-2, 0, 0, 1}, {-3, 0, 0, 1}};
    // Taking out the cut at -1 would leave -2 and -3 hanging free, whereas the one at -3 is the
    // end of the chain and nothing depends on it.
    EXPECT_FALSE(CanRemoveSculptCut(weapon, line, -1, 0, 0));
    EXPECT_TRUE(CanRemoveSculptCut(weapon, line, -3, 0, 0));
    EXPECT_FALSE(CanRemoveSculptCut(weapon, line, -4, 0, 0)) << "no cut there";
    EXPECT_TRUE(IsSculptCellFilled(weapon, line, -2, 0, 0));
}

TEST(SculptCuts, ApplyingACutBeyondTheModelShiftsTheOldVoxels)
{
    VoxelModel weapon = Cube4();
    // A corner voxel with its own palette index makes the shift visible: it starts at (3, 3, 3)
    // and must end at (4, 3, 3).
    weapon.SetVoxel(3, 3, 3, 2);
    VoxelModel out;
    Vector3 offset;
    ApplySculptCuts(out, weapon, {{-1, 0, 0, 3}}, offset);
    EXPECT_EQ(out.sizeX, 5);
    EXPECT_EQ(out.sizeY, 4);
    EXPECT_EQ(out.sizeZ, 4);
    EXPECT_EQ(offset.x, 1.0f);
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_EQ(offset.z, 0.0f);
    // Material 1 takes palette 255, 2 takes 254, 3 takes 253.
    EXPECT_EQ(out.VoxelAt(0, 0, 0), 253);
    EXPECT_EQ(out.palette[253], PackRgba(0x36, 0x3A, 0x46, 0xFF));
    EXPECT_EQ(out.VoxelAt(0, 1, 0), 0);
    EXPECT_EQ(out.VoxelAt(1, 0, 0), 1);
    EXPECT_EQ(out.VoxelAt(4, 3, 3), 2);
    EXPECT_EQ(out.palette[1], weapon.palette[1]);
}

TEST(SculptCuts, MaterialsTakeTheHighestFreePaletteSlots)
{
    VoxelModel weapon = Cube4();
    weapon.SetVoxel(0, 0, 0, 255);
    VoxelModel out;
    Vector3 offset;
    // With 255 taken, the numbering starts one lower: material 1 gets 254 and material 5 gets 250.
    // Each material keeps its own place in that order even if those between are not used.
    ApplySculptCuts(out, weapon, {{-1, 0, 0, 1}, {-1, 1, 0, 5}}, offset);
    EXPECT_EQ(out.VoxelAt(0, 0, 0), 254) << "255 belongs to the weapon";
    EXPECT_EQ(out.VoxelAt(0, 1, 0), 250);
    EXPECT_EQ(out.materials[250], 255);
}

}  // namespace
