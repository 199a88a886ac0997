// The slime, boar, insect and small animal models of the built-in model table.
#include "models/builtin_model_builders.h"
#include "models/builtin_models.h"

namespace {

// Paints creatures out of small coloured cells, one body or body part per model. A builder first
// sizes the grid and gets a painter bound to it, then sets the palette, lays down solid shapes and
// finally overwrites details, so a later write wins where two overlap. Material 0 means an empty
// cell and palette entries count from 1. Parts of one animal go through the same palette helper,
// so a number means the same colour on its body, head and limbs. Box corners are inclusive, and
// heads look towards +z.
void SetBoarPalette(const VoxelPainter& p)
{
    p.SetPalette({0x7A5230, 0x5A3A20, 0x9A7050, 0xD8958A, 0x5A2A2A, 0xF2EBD8, 0x141414, 0x3A2A20, 0xC07A70});
}
void SetButterflyPalette(const VoxelPainter& p) { p.SetPalette({0xF08A2A, 0x1E1A18, 0xF5F0E6, 0x2A2420, 0x5A4A3A, 0xC8621E}); }
void SetBeePalette(const VoxelPainter& p) { p.SetPalette({0xF5C518, 0x1E1A14, 0xDDEEFF, 0xAFC8E0, 0x3A3020, 0xD8A810}); }
void SetFireflyPalette(const VoxelPainter& p)
{
    p.SetPalette({0x2A2A30, 0xC8502A, 0xC8F050, 0x4A4A3A, 0x6A6A50});
    // The painter is const but refers to the model being built, so this write reaches it. Because
    // it sits in the shared helper, the wing model gets it too, although its pattern stamps only
    // materials 4 and 5.
    p.model.materials[3] = 255;  // the glowing abdomen
}
void SetAntPalette(const VoxelPainter& p) { p.SetPalette({0x3A1E14, 0x6A3A26, 0x2A1810, 0x0C0C0C}); }
void SetLadybugPalette(const VoxelPainter& p) { p.SetPalette({0xD82A20, 0x141414, 0xF0F0F0, 0xF26A58}); }
void SetBunnyPalette(const VoxelPainter& p) { p.SetPalette({0xECE6DC, 0xC8C0B4, 0xF0A8B0, 0x1A1A1A, 0xE88A9A, 0xFFFFFF}); }
void SetSheepPalette(const VoxelPainter& p)
{
    p.SetPalette({0xF2EEE6, 0xD8D2C8, 0x3A3230, 0x2A2420, 0xE8E0C8, 0x4A403C, 0xB08080});
}

// Callers pass x - 1 and x + 1 without a range check, so VoxelAt has to return 0 for coordinates
// such as -1 or sizeX; otherwise filled cells on the grid's edge would not count as exposed.
bool EmptyOrOutside(const VoxelModel& m, int x, int y, int z) { return m.VoxelAt(x, y, z) == 0; }

}  // namespace

void BuildSlime(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 12, 9, 12);
    p.SetPalette({0x6CD64E, 0x4FA838, 0xC4F5A8, 0x1E2A1A, 0x2D5A20});
    p.FillEllipsoid(0, 0, 0, 11, 8, 11, 1, true);
    p.RecolourBox(0, 0, 0, 11, 0, 11, 2);
    p.PaintTop(4, 7, 3);
    p.PaintTop(5, 8, 3);
    p.PaintTop(4, 8, 3);
    // Two eyes of two by two cells, mirrored about the middle of the 12-wide grid: 3 + 8 and 4 + 7
    // both give 11, the last x.
    for (const int x : {3, 4, 7, 8}) {
        for (int y = 4; y <= 5; ++y) p.PaintFront(x, y, 4);
    }
    p.PaintFront(5, 2, 5);
    p.PaintFront(6, 2, 5);
}

void BuildBoarBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 9, 9, 14);
    SetBoarPalette(p);
    p.FillBeveledBox(0, 0, 0, 8, 7, 13, 1);
    for (const int x : {0, 8}) {
        for (const int y : {0, 7}) p.ClearBox(x, y, 0, x, y, 13);
    }
    p.RecolourBox(0, 0, 0, 8, 1, 13, 3);
    p.FillBox(3, 7, 1, 5, 7, 12, 2);  // back stripe
    // Row 8 is otherwise empty, so single cells at every second z give a notched ridge on top of
    // the stripe.
    for (const int z : {2, 4, 6, 8, 10}) p.FillBox(4, 8, z, 4, 8, z, 2);
}

void BuildBoarHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 8, 8, 8);
    SetBoarPalette(p);
    p.FillBeveledBox(0, 1, 0, 7, 6, 5, 1);
    p.FillBox(2, 1, 3, 5, 1, 5, 2);  // chin
    p.FillBox(2, 1, 6, 5, 3, 7, 4);  // snout
    for (const int x : {3, 4}) p.FillBox(x, 2, 7, x, 2, 7, 5);
    for (const int x : {1, 6}) p.FillBox(x, 2, 6, x, 4, 6, 6);  // tusks
    for (const int x : {1, 6}) p.FillBox(x, 4, 5, x, 4, 5, 7);  // eyes
    p.FillBox(0, 7, 1, 1, 7, 2, 2);                                // ears
    p.FillBox(6, 7, 1, 7, 7, 2, 2);
    for (const int x : {1, 6}) p.FillBox(x, 7, 2, x, 7, 2, 9);
    p.FillBox(2, 0, 3, 5, 0, 4, 2);  // jaw
}

void BuildBoarFoot(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 4, 3);
    SetBoarPalette(p);
    p.FillBox(0, 0, 0, 2, 3, 2, 2);
    p.RecolourBox(0, 0, 0, 2, 0, 2, 8);  // hoof
}

void BuildBoarTail(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 1, 3, 3);
    SetBoarPalette(p);
    model.SetVoxel(0, 2, 2, 2);
    model.SetVoxel(0, 2, 1, 2);
    model.SetVoxel(0, 1, 0, 2);
    model.SetVoxel(0, 0, 1, 2);
}

void BuildButterflyBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 4, 8);
    SetButterflyPalette(p);
    p.FillBox(1, 1, 0, 1, 1, 3, 4);
    p.FillBox(1, 1, 4, 1, 2, 5, 4);
    p.FillBox(1, 2, 6, 1, 2, 6, 4);  // head
    p.FillBox(0, 3, 7, 0, 3, 7, 5);  // antennae
    p.FillBox(2, 3, 7, 2, 3, 7, 5);
}

void BuildButterflyWing(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 1, 8);
    SetButterflyPalette(p);
    // Eight strings of seven characters match the grid's depth of 8 and width of 7, so a string is
    // one z row and a character one x cell. The dots have no entry in the list and stand for gaps.
    // A change of size needs new strings.
    p.StampPattern({"EEEEE..", "IWWWWEE", "IWWDWWE", "IWWWWDE", "IIWWEE.", "IWWWE..", "EWWDE..", ".EEE..."},
                   {{'W', 1}, {'E', 2}, {'D', 3}, {'I', 6}});
}

void BuildBeeBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 8);
    SetBeePalette(p);
    p.FillBeveledBox(0, 0, 1, 2, 2, 4, 1);  // abdomen with black bands
    // The abdomen covers z 1 to 4, so dark slices at 2 and 4 leave 1 and 3 in the base colour.
    p.RecolourBox(0, 0, 2, 2, 2, 2, 2);
    p.RecolourBox(0, 0, 4, 2, 2, 4, 2);
    p.FillBox(1, 1, 0, 1, 1, 0, 5);  // sting
    p.FillBox(0, 0, 5, 2, 2, 6, 6);  // thorax
    p.ClearBox(0, 2, 5, 0, 2, 6);
    p.ClearBox(2, 2, 5, 2, 2, 6);
    p.FillBox(0, 0, 7, 2, 1, 7, 2);  // head
}

void BuildBeeWing(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 1, 3);
    SetBeePalette(p);
    p.StampPattern({"WW.", "WWW", "EW."}, {{'W', 3}, {'E', 4}});
}

void BuildFireflyBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 3, 6);
    SetFireflyPalette(p);
    p.FillBeveledBox(0, 0, 0, 2, 1, 2, 3);  // glowing abdomen
    p.FillBox(0, 0, 3, 2, 1, 4, 1);         // thorax
    p.ClearBox(0, 1, 3, 0, 1, 4);
    p.ClearBox(2, 1, 3, 2, 1, 4);
    p.FillBox(1, 0, 5, 1, 1, 5, 1);  // head
    p.FillBox(1, 2, 4, 1, 2, 4, 2);
}

void BuildFireflyWing(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 1, 4);
    SetFireflyPalette(p);
    p.StampPattern({"WW.", "WWW", "WWE", "EE."}, {{'W', 4}, {'E', 5}});
}

void BuildAntHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 4, 4, 4);
    SetAntPalette(p);
    p.FillBeveledBox(0, 0, 0, 3, 2, 2, 1);
    for (const int x : {0, 3}) {
        p.FillBox(x, 0, 3, x, 0, 3, 3);  // mandibles
        p.FillBox(x, 1, 2, x, 1, 2, 4);  // eyes
    }
    p.FillBox(1, 3, 2, 2, 3, 2, 3);  // antennae
    p.FillBox(0, 3, 3, 0, 3, 3, 3);
    p.FillBox(3, 3, 3, 3, 3, 3, 3);
}

void BuildAntThorax(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 2, 4);
    SetAntPalette(p);
    p.FillBox(0, 0, 0, 2, 1, 3, 1);
    p.ClearBox(0, 1, 0, 0, 1, 0);
    p.ClearBox(2, 1, 0, 2, 1, 0);
    p.FillBox(1, 1, 1, 1, 1, 2, 2);
}

void BuildAntAbdomen(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 5, 4, 6);
    SetAntPalette(p);
    p.FillEllipsoid(0, 0, 0, 4, 3, 5, 1, false);
    p.PaintTop(2, 3, 2);
    p.PaintTop(1, 2, 2);
}

void BuildAntLeg(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 4, 3, 1);
    SetAntPalette(p);
    model.SetVoxel(0, 2, 0, 3);
    model.SetVoxel(1, 2, 0, 3);
    model.SetVoxel(2, 1, 0, 3);
    model.SetVoxel(3, 0, 0, 3);
}

void BuildLadybugBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 3, 7);
    SetLadybugPalette(p);
    p.FillEllipsoid(0, 0, 0, 6, 2, 6, 1, true);
    p.RecolourBox(0, 0, 0, 6, 0, 6, 2);
    // Draws the seam along the middle, since 3 is halfway between x 0 and 6. The spots come in
    // pairs whose x values add up to 6, for example 1 and 5, so moving one means moving its
    // partner.
    for (int z = 0; z <= 6; ++z) p.PaintTop(3, z, 2);
    constexpr int kSpots[6][2] = {{1, 2}, {5, 2}, {2, 4}, {4, 4}, {1, 5}, {5, 5}};
    for (const auto& spot : kSpots) p.PaintTop(spot[0], spot[1], 2);
    p.PaintTop(2, 1, 4);
}

void BuildLadybugHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 3, 2, 2);
    SetLadybugPalette(p);
    p.FillBox(0, 0, 0, 2, 1, 1, 2);
    p.FillBox(0, 1, 1, 0, 1, 1, 3);
    p.FillBox(2, 1, 1, 2, 1, 1, 3);
}

void BuildBunnyBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 6, 5, 7);
    SetBunnyPalette(p);
    p.FillBeveledBox(0, 0, 0, 5, 4, 6, 1);
    p.ClearOutline(0, 4, 0, 5, 6);
    p.RecolourBox(0, 0, 0, 0, 1, 2, 2);  // haunches
    p.RecolourBox(5, 0, 0, 5, 1, 2, 2);
    p.FillBox(1, 0, 5, 4, 0, 6, 2);  // belly front
}

void BuildBunnyHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 5, 9, 5);
    SetBunnyPalette(p);
    p.FillBeveledBox(0, 0, 0, 4, 3, 4, 1);
    p.ClearOutline(0, 3, 0, 4, 4);
    for (const int x : {1, 3}) {
        p.FillBox(x, 4, 1, x, 8, 2, 1);  // ears with pink insides
        // Covers only y 5 to 7 of an ear that spans y 4 to 8, so the ear colour stays as a rim
        // above and below the pink.
        p.FillBox(x, 5, 2, x, 7, 2, 3);
    }
    p.FillBox(0, 2, 3, 0, 2, 3, 4);  // eyes
    p.FillBox(4, 2, 3, 4, 2, 3, 4);
    p.PaintFront(2, 1, 5);  // nose
    p.PaintFront(2, 0, 2);  // chin
}

void BuildBunnyTail(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 2, 2, 2);
    SetBunnyPalette(p);
    p.FillBox(0, 0, 0, 1, 1, 1, 6);
}

void BuildSheepBody(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 10, 8, 12);
    SetSheepPalette(p);
    p.FillEllipsoid(0, 0, 0, 9, 7, 11, 1, false);
    // The box is one cell smaller than the grid on each side and fills out the corners that the
    // ellipsoid rounds off, leaving a block with shallow bulges.
    p.FillBox(1, 1, 1, 8, 6, 10, 1);
    // Fleece on the exposed cells (the cell below is not looked at); cells emptied here
    // count as empty for the cells visited after them, so the order matters.
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                if (model.VoxelAt(x, y, z) == 0) continue;
                const bool exposed = EmptyOrOutside(model, x + 1, y, z) || EmptyOrOutside(model, x - 1, y, z) ||
                                     EmptyOrOutside(model, x, y + 1, z) || EmptyOrOutside(model, x, y, z + 1) ||
                                     EmptyOrOutside(model, x, y, z - 1);
                // Buried cells keep the base colour. Emptying a cell exposes its neighbours at x +
                // 1 and z + 1, which are tested later and may be emptied in turn, so a pit can
                // grow deeper than one cell. The cell above gains nothing, as its underside is not
                // tested.
                if (!exposed) continue;
                const std::uint32_t h = CellHash(x, y, z);
                // The bottom row is never thinned out: a hash of 21 empties a cell higher up, but
                // at y 0 it falls through to the second test and shades it. A hash of 14 at y 0
                // meets neither condition and changes nothing.
                if (h % 7 == 0 && y > 0) {
                    model.SetVoxel(x, y, z, 0);
                } else if (h % 3 == 0) {
                    model.SetVoxel(x, y, z, 2);
                }
            }
        }
    }
}

void BuildSheepHead(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 7, 6, 6);
    SetSheepPalette(p);
    p.FillBeveledBox(1, 0, 0, 5, 4, 5, 3);  // dark face
    // The cap ends at z 3 while the face reaches z 5, so the front keeps its dark colour even in
    // row 4, which the cap overwrites farther back.
    p.FillBox(1, 4, 0, 5, 5, 3, 1);         // wool cap
    p.ClearBox(1, 5, 0, 1, 5, 3);
    p.ClearBox(5, 5, 0, 5, 5, 3);
    p.FillBox(0, 3, 2, 0, 3, 3, 6);  // ears
    p.FillBox(6, 3, 2, 6, 3, 3, 6);
    p.PaintFront(2, 3, 5);
    p.PaintFront(4, 3, 5);
    p.PaintFront(3, 1, 7);
}

void BuildSheepLeg(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 2, 5, 2);
    SetSheepPalette(p);
    p.FillBox(0, 0, 0, 1, 4, 1, 4);
    p.RecolourBox(0, 4, 0, 1, 4, 1, 1);
}
