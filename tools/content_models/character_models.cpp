// The races' heads, bodies, hands and feet, the female heads, and the faction members that
// are not plain humans (bandits, kobolds). Every character shares the palette layout of
// content_models.h; a race differs by its colours and by a few painted features.
#include <array>

#include "content_models.h"
#include "models/builtin_models.h"

namespace {

using namespace paint;

// Colours of palette entries 1 to 19, as 0xRRGGBB.
using CharacterColours = std::array<std::uint32_t, 19>;

constexpr CharacterColours kElfColours = {0xF3D9BE, 0xDDB896, 0xE8D27A, 0xC4A850, 0xFFFFFF, 0x2A5A3A, 0xB06A60,
                                          0x3F8A4A, 0x2C6436, 0x6A4A2A, 0xE0C050, 0x5A6A3A, 0x6A4A2A, 0x4A3220,
                                          0x7A5A32, 0xD8C060, 0xF3D9BE, 0xC8A080, 0x80FFB0};
constexpr CharacterColours kDwarfColours = {0xE8B48E, 0xC8906A, 0xA04A22, 0x743014, 0xFFFFFF, 0x1E1E28, 0xA0524A,
                                            0x8A5A2E, 0x6A4220, 0x5A3A22, 0xE0C050, 0x4A4A5A, 0x3A2A1E, 0x24180E,
                                            0x3A2A1A, 0xE8C840, 0x9A9AA8, 0x6A6A78, 0xFFD080};
constexpr CharacterColours kOrcColours = {0x6E9A48, 0x557A36, 0x222222, 0x141414, 0xE8E0C0, 0x6A1A10, 0x3A2A1A,
                                          0x6A4A2A, 0x4E3620, 0x4A3222, 0xB0A060, 0x4A4238, 0x3A2A1E, 0x24180E,
                                          0x2E2418, 0xA09070, 0xF0EAD0, 0xC8C0A0, 0xFF6040};
constexpr CharacterColours kGoblinColours = {0x8DB84A, 0x6E9636, 0x3A3A22, 0x28281A, 0xF0E060, 0x1A1A10, 0x4A2A1A,
                                             0x7A5A3A, 0x5A4028, 0x5A3A22, 0xC8A040, 0x5A4A32, 0x3A2E1E, 0x26200E,
                                             0x4A3A22, 0xC0A040, 0x6E9636, 0x4E7026, 0xFFE060};
constexpr CharacterColours kGolemColours = {0x8C8C88, 0x6C6C68, 0x5A8A3A, 0x3E6A28, 0x6AF0FF, 0x30B0E0, 0x4A4A48,
                                            0x7A7A74, 0x5E5E5A, 0x6A5A4A, 0xC8A850, 0x787872, 0x72726C, 0x56564F,
                                            0x5E5E5A, 0xA8A8A0, 0x9A9A94, 0x4E4E4A, 0x60E8FF};
constexpr CharacterColours kSylvaColours = {0x8A6A42, 0x6A4E2E, 0x4AA04A, 0x2E7A30, 0xF0F0C0, 0x2A3A10, 0x4A3A20,
                                            0x6AB04A, 0x4A8A34, 0x5A3E22, 0xF0D060, 0x6A5434, 0x5A4428, 0x3E2E1A,
                                            0x4A8A34, 0xF0D060, 0xF08AB0, 0xC05A88, 0xC0FF80};
constexpr CharacterColours kAvianColours = {0x5A8AC8, 0x406AA0, 0x2A4A8A, 0x1C3266, 0xFFFFFF, 0x101018, 0x2A2A2A,
                                            0xC85A3A, 0x9A4028, 0x6A4A2A, 0xE0C050, 0x4A4A5A, 0xE8A030, 0xB07818,
                                            0x7A4A2A, 0xD8B040, 0xF0A830, 0xB87820, 0xFFE0A0};
constexpr CharacterColours kUndeadColours = {0xA8B89A, 0x86967A, 0x3A3A30, 0x24241C, 0x1A1A1A, 0x101010, 0x2A2A24,
                                             0x5A4A6A, 0x42364E, 0x4A3A2A, 0x9A8A50, 0x3A3A42, 0x3A3230, 0x262020,
                                             0x3A302A, 0x8A7A50, 0xE8E4D0, 0x8A5A5A, 0xFF4030};
constexpr CharacterColours kKoboldColours = {0xC05A30, 0x984424, 0x6A3A1A, 0x4A2810, 0xF0D040, 0x1A1008, 0x3A1A10,
                                             0x6A5034, 0x4E3A24, 0x5A3A22, 0xC8A040, 0x5A4A36, 0x3A2E1E, 0x26200E,
                                             0x4A3A22, 0xC0A040, 0xE8E0C8, 0xB0A890, 0xFF8040};
// Used by the body only. The red 0xB02A24 and the dark 0x3A1A1A are written again by hand in
// PaintBanditHead, so a new cloth colour has to be changed in both places.
constexpr CharacterColours kBanditColours = {0xF2C29B, 0xD9A07A, 0x6B3E26, 0x4A2A18, 0xFFFFFF, 0x1E1E28, 0xA0524A,
                                             0x3A3030, 0x2A2222, 0x5A3A22, 0xE0C050, 0x2E2A2A, 0x3A2A1E, 0x24180E,
                                             0x4A2A1A, 0xB09040, 0xB02A24, 0x3A1A1A, 0xFFC080};

// Sizes the model, sets its palette and returns the painter. `glowing` changes the material of one
// palette entry, not of single cells, so whatever is later painted with kGlow gives light; the
// golem and the undead ask for it, even for parts that hold no such cell.
VoxelPainter Start(VoxelModel& model, int x, int y, int z, const CharacterColours& colours, bool glowing)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(colours);
    // Glowing eyes and runes light themselves.
    if (glowing)
        model.materials[kGlow] = 220;
    return p;
}

// A head without hair or features, the face on its front layer.
struct HeadBox {
    // The origin moves the head inside a larger model, to leave room for ears beside it or a beard
    // below it.
    int x0 = 0, y0 = 0, z0 = 0;
    // h counts the hair's top row as well: the skull itself fills only h - 1 rows.
    int w = 10, h = 10, d = 9;
    int Front() const { return z0 + d - 1; }
    // For an even width this is the right one of the two middle columns, so features are centred
    // on Centre() - 1 and Centre(): 4 and 5 for a width of 10.
    int Centre() const { return x0 + w / 2; }
    // The lower of the two eye rows; a height of 10 puts the eyes in rows 4 and 5 above y0.
    int EyeRow() const { return y0 + h / 2 - 1; }
};

// Must come before the hair and the face, since the face only recolours cells that are already
// filled.
void PaintHeadBlock(const VoxelPainter& p, const HeadBox& b)
{
    // Stops one row short of the box's height, leaving the top row to hair, moss or a crest.
    p.FillBeveledBox(b.x0, b.y0, b.z0, b.x0 + b.w - 1, b.y0 + b.h - 2, b.Front(), kSkin);
    p.RecolourBox(b.x0, b.y0, b.z0, b.x0 + b.w - 1, b.y0, b.Front(), kSkinShade);
}

// Two eyes, the nose and the mouth; `plainEyes` paints only the pupils (beasts, golems).
void PaintFace(const VoxelPainter& p, const HeadBox& b, std::uint8_t pupil, bool plainEyes)
{
    // For the default box c = 5, y = 4 and z = 8: the eye whites fall on columns 2 and 7, the
    // pupils on 3 and 6, the nose on 4 and 5 in row 3 and the mouth below it in row 1. The whites
    // need a head at least 6 cells wide.
    const int c = b.Centre(), y = b.EyeRow(), z = b.Front();
    if (!plainEyes) {
        p.RecolourBox(c - 3, y, z, c - 3, y + 1, z, kEyeWhite);
        p.RecolourBox(c + 2, y, z, c + 2, y + 1, z, kEyeWhite);
    }
    p.RecolourBox(c - 2, y, z, c - 2, y + 1, z, pupil);
    p.RecolourBox(c + 1, y, z, c + 1, y + 1, z, pupil);
    p.RecolourBox(c - 1, y - 1, z, c, y - 1, z, kSkinShade);
    p.RecolourBox(c - 1, b.y0 + 1, z, c, b.y0 + 1, z, kMouth);
}

// A hair cap over the top, the back and the upper sides; `longHair` lets it fall to the chin.
void PaintHair(const VoxelPainter& p, const HeadBox& b, bool longHair)
{
    // In the default box the cap takes rows 7 to 9 over the whole depth, so it replaces the upper
    // skull rows but stays above the eyes in rows 4 and 5.
    const int x1 = b.x0 + b.w - 1, top = b.y0 + b.h - 1, z1 = b.Front();
    p.FillBeveledBox(b.x0, top - 2, b.z0, x1, top, z1, kHair);
    // Clearing the rim of the top row rounds the crown.
    p.ClearOutline(b.x0, top, b.z0, x1, z1);
    // The back of short hair ends two rows above the chin; long hair reaches the lowest row.
    const int low = longHair ? b.y0 : b.y0 + 2;
    p.FillBox(b.x0, low, b.z0, x1, top - 1, b.z0 + 1, kHair);
    // In the default box short sides start at row 5 and end at slice 4, while long ones start at
    // row 1 and end at slice 7, one slice behind the face.
    const int sideLow = longHair ? b.y0 + 1 : b.y0 + b.h / 2;
    const int sideDepth = longHair ? b.d - 2 : b.d / 2;  // long locks frame the face
    p.FillBox(b.x0, sideLow, b.z0 + 1, b.x0, top - 1, b.z0 + sideDepth, kHair);
    p.FillBox(x1, sideLow, b.z0 + 1, x1, top - 1, b.z0 + sideDepth, kHair);
    p.RecolourBox(b.x0, top, b.z0, x1, top, z1, kHairDark);
    // Shades the lower edge of the back hair, and so has to use the same `low` as the fill above.
    p.RecolourBox(b.x0, low, b.z0, x1, low, b.z0, kHairDark);
    // A parted fringe.
    p.RecolourBox(b.Centre() - 1, top - 2, z1, b.Centre(), top - 2, z1, kSkin);
}

void PaintTorso(const VoxelPainter& p, int w, int h, int d)
{
    // Heights 6 and 7, the ones in use, both give belt row 2, with trousers in rows 0 and 1 and
    // the shirt from row 3. The body painters below write those rows as plain numbers, so another
    // height or divisor means going through them. A height under 3 would leave no row for
    // trousers.
    const int belt = h / 3;
    p.FillBeveledBox(0, 0, 0, w - 1, belt - 1, d - 1, kTrousers);
    p.FillBeveledBox(0, belt, 0, w - 1, belt, d - 1, kBelt);
    p.FillBeveledBox(0, belt + 1, 0, w - 1, h - 1, d - 1, kShirt);
    // Cuts the upper side edges to slope the shoulders.
    p.ClearBox(0, h - 1, 0, 0, h - 1, d - 1);
    p.ClearBox(w - 1, h - 1, 0, w - 1, h - 1, d - 1);
    p.RecolourBox(0, belt + 1, 0, w - 1, belt + 1, d - 1, kShirtDark);
    p.PaintFront(w / 2, belt, kBuckle);
    // The neck opening is centred for either parity: a width of 9 gives columns 3 to 5, a width of
    // 10 gives 4 and 5.
    for (int x = w / 2 - 1; x <= w / 2 + (w % 2 == 0 ? 0 : 1); ++x)
        p.PaintFront(x, h - 1, kSkin);
}

// A cube of side s with the wrist at z = 0. The cuff is painted last, so it also covers the rear
// edge of the shaded palm.
void PaintHandBlock(const VoxelPainter& p, int s)
{
    p.FillBox(0, 0, 0, s - 1, s - 1, s - 1, kSkin);
    p.RecolourBox(0, 0, 0, s - 1, 0, s - 1, kSkinShade);
    p.RecolourBox(0, 0, 0, s - 1, s - 1, 0, kShirt);  // sleeve cuff
}

void PaintBoot(const VoxelPainter& p, int w, int h, int d)
{
    p.FillBeveledBox(0, 0, 0, w - 1, h - 1, d - 1, kBoot);
    // Lowers the toe by one row, so the boot needs a height of at least 2.
    p.ClearBox(0, h - 1, d - 1, w - 1, h - 1, d - 1);
    p.RecolourBox(0, 0, 0, w - 1, 0, d - 1, kBootDark);
    // The trouser leg covers the two rear slices of the top row.
    p.RecolourBox(0, h - 1, 0, w - 1, h - 1, 1, kTrousers);
}

// Scattered cells of one colour over the filled cells of a box, the same for every run.
void Speckle(const VoxelPainter& p, int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index, int oneIn)
{
    // `oneIn` is a divisor and must not be 0. Each hit recolours a single cell, so a box may reach
    // past the shape without adding cells to it.
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (CellHash(x, y, z) % static_cast<std::uint32_t>(oneIn) == 0)
                    p.RecolourBox(x, y, z, x, y, z, index);
}

// ---- Elf: pointed ears, fair hair, a green tunic.

void PaintElfHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 12, 10, 9, kElfColours, false);
    // The head starts at column 1 of a model 12 wide, which keeps columns 0 and 11 free for the
    // ears.
    const HeadBox b{1, 0, 0, 10, 10, 9};
    PaintHeadBlock(p, b);
    PaintHair(p, b, longHair);
    PaintFace(p, b, kPupil, false);
    for (const int x : {0, 11}) {
        // Each ear has a base two cells deep in rows 3 to 5 and a point one cell deep in rows 6
        // and 7.
        p.FillBox(x, 3, 4, x, 5, 5, kSkin);
        p.FillBox(x, 6, 4, x, 7, 4, kSkin);
        p.RecolourBox(x, 3, 4, x, 3, 5, kSkinShade);
    }
}
// The table needs painters that take only the model, so thin functions like this one fix the
// choice between the two heads.
void PaintElfHead(VoxelModel& model) { PaintElfHeadWith(model, false); }
void PaintElfHeadFemale(VoxelModel& model) { PaintElfHeadWith(model, true); }

void PaintElfBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 9, 7, 6, kElfColours, false);
    PaintTorso(p, 9, 7, 6);
    // A leaf clasp on the shoulder and a long tunic hem over the trousers.
    p.PaintFront(2, 5, kGold);
    // Row 1 is the upper trouser row, so only row 0 still shows trousers below the hem.
    p.RecolourBox(0, 1, 0, 8, 1, 5, kShirtDark);
}
// The size is given twice, once for the model and once for the shape that fills it; the two must
// agree.
void PaintElfHand(VoxelModel& model) { PaintHandBlock(Start(model, 3, 3, 3, kElfColours, false), 3); }
void PaintElfFoot(VoxelModel& model) { PaintBoot(Start(model, 3, 3, 5, kElfColours, false), 3, 3, 5); }

// ---- Dwarf: a broad short body, a braided beard.

void PaintDwarfHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 10, 12, 10, kDwarfColours, false);
    // The head is raised by two rows and is one slice shallower than the model, so the beard has
    // room below the chin and in front of the face.
    const HeadBox b{0, 2, 0, 10, 10, 9};
    PaintHeadBlock(p, b);
    PaintHair(p, b, longHair);
    PaintFace(p, b, kPupil, false);
    // Ends the painting here, before the beard, moustache and beard ring that follow.
    if (longHair) {
        // Two braids in place of the beard.
        p.FillBox(0, 0, 3, 0, 3, 4, kHair);
        p.FillBox(9, 0, 3, 9, 3, 4, kHair);
        p.RecolourBox(0, 0, 3, 0, 0, 4, kGold);
        p.RecolourBox(9, 0, 3, 9, 0, 4, kGold);
        return;
    }
    // The beard covers rows 0 to 4, which hides the mouth in row 3 and stops just under the nose
    // in row 5.
    p.FillBox(1, 0, 8, 8, 4, 9, kHair);
    // The two cuts narrow the lowest two rows to columns 3 to 6.
    p.ClearBox(1, 0, 8, 2, 1, 9);
    p.ClearBox(7, 0, 8, 8, 1, 9);
    p.RecolourBox(2, 4, 9, 7, 4, 9, kHairDark);  // moustache
    p.RecolourBox(4, 0, 9, 5, 0, 9, kGold);      // beard ring
}
void PaintDwarfHead(VoxelModel& model) { PaintDwarfHeadWith(model, false); }
void PaintDwarfHeadFemale(VoxelModel& model) { PaintDwarfHeadWith(model, true); }

void PaintDwarfBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 11, 6, 7, kDwarfColours, false);
    PaintTorso(p, 11, 6, 7);
    // This covers the whole belt row, including the buckle from PaintTorso, so the buckle has to
    // be painted again right after it.
    p.RecolourBox(0, 2, 0, 10, 2, 6, kGold);  // a broad gilded belt
    p.PaintFront(5, 2, kBuckle);
    // Row 5 is the top row of this body, so the mail also takes the neck opening that PaintTorso
    // painted.
    p.RecolourBox(0, 5, 0, 10, 5, 6, kFeature);  // mail on the shoulders
}
void PaintDwarfHand(VoxelModel& model) { PaintHandBlock(Start(model, 3, 3, 3, kDwarfColours, false), 3); }
void PaintDwarfFoot(VoxelModel& model) { PaintBoot(Start(model, 4, 3, 5, kDwarfColours, false), 4, 3, 5); }

// ---- Orc: green, tusked, a black crest of hair.

void PaintOrcHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 11, 11, 11, kOrcColours, false);
    // One slice shallower than the model, to leave slice 10 for the tusks; the skull ends at row 8
    // and the crest stands on it in rows 9 and 10.
    const HeadBox b{0, 0, 0, 11, 10, 10};
    PaintHeadBlock(p, b);
    PaintFace(p, b, kPupil, false);
    const int c = b.Centre();
    // The orc does not use PaintHair: the crest is a strip over the middle, two columns wide, or
    // three with a tail when the hair is long.
    if (longHair) {
        p.FillBox(c - 1, 9, 1, c + 1, 10, 7, kHair);
        p.FillBox(c - 1, 2, 0, c + 1, 9, 0, kHair);  // a long tail down the back
    } else {
        p.FillBox(c - 1, 9, 2, c, 10, 7, kHair);
    }
    p.RecolourBox(0, 7, 9, 10, 7, 9, kSkinShade);  // heavy brow
    // The tusks stand in front of the face, in the columns of the eye whites, 2 and 7.
    for (const int x : {c - 3, c + 2})
        p.FillBox(x, 1, 10, x, 2, 10, kFeature);
}
void PaintOrcHead(VoxelModel& model) { PaintOrcHeadWith(model, false); }
void PaintOrcHeadFemale(VoxelModel& model) { PaintOrcHeadWith(model, true); }

void PaintOrcBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 11, 7, 7, kOrcColours, false);
    PaintTorso(p, 11, 7, 7);
    // Bare arms' shoulders and a harness strap.
    p.RecolourBox(0, 5, 0, 1, 6, 6, kSkin);
    p.RecolourBox(9, 5, 0, 10, 6, 6, kSkin);
    // The strap climbs two columns for every row, through (2,3), (4,4), (6,5) and (8,6), and ends
    // beside the bare shoulder that starts at column 9.
    for (int i = 0; i < 4; ++i)
        p.PaintFront(2 + 2 * i, 3 + i, kLeather);
}
void PaintOrcHand(VoxelModel& model) { PaintHandBlock(Start(model, 4, 4, 4, kOrcColours, false), 4); }
void PaintOrcFoot(VoxelModel& model) { PaintBoot(Start(model, 4, 3, 6, kOrcColours, false), 4, 3, 6); }

// ---- Goblin: a small body, long ears and a long nose.

void PaintGoblinHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 16, 8, 10, kGoblinColours, false);
    // The head takes columns 3 to 12, leaving three on either side for an ear, and slices 0 to 8,
    // leaving slice 9 for the nose.
    const HeadBox b{3, 0, 0, 10, 8, 9};
    PaintHeadBlock(p, b);
    PaintFace(p, b, kPupil, false);
    const int c = b.Centre();
    p.FillBox(c - 1, 2, 9, c, 3, 9, kSkinShade);  // the nose
    for (const int side : {0, 1}) {
        // Mirrored columns for the two ears, from 2 out to 0 and from 13 out to 15. Each step
        // outwards is smaller: 3 by 3 cells, then 2 by 2, then one.
        const int inner = side == 0 ? 2 : 13, outer = side == 0 ? 0 : 15, mid = side == 0 ? 1 : 14;
        p.FillBox(inner, 3, 3, inner, 5, 5, kSkin);
        p.FillBox(mid, 4, 3, mid, 5, 4, kSkin);
        p.FillBox(outer, 5, 3, outer, 5, 3, kSkinShade);
    }
    if (longHair) {
        p.FillBox(4, 6, 0, 11, 7, 3, kHair);
        p.FillBox(4, 1, 0, 11, 6, 0, kHair);
    } else {
        // Row 6 is the top row of this skull, so the short hair is stubble in the skin itself and
        // adds no height.
        Speckle(p, 4, 6, 1, 11, 6, 7, kHair, 3);
    }
}
void PaintGoblinHead(VoxelModel& model) { PaintGoblinHeadWith(model, false); }
void PaintGoblinHeadFemale(VoxelModel& model) { PaintGoblinHeadWith(model, true); }

void PaintGoblinBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 7, 6, 5, kGoblinColours, false);
    PaintTorso(p, 7, 6, 5);
    // A ragged hem.
    p.ClearBox(1, 3, 4, 1, 3, 4);
    p.ClearBox(5, 3, 4, 5, 3, 4);
}
void PaintGoblinHand(VoxelModel& model) { PaintHandBlock(Start(model, 2, 2, 2, kGoblinColours, false), 2); }
void PaintGoblinFoot(VoxelModel& model)
{
    // A bare foot, so it does not go through PaintBoot, but the toes are lowered in the same way,
    // here over two slices.
    const VoxelPainter p = Start(model, 3, 2, 5, kGoblinColours, false);
    p.FillBox(0, 0, 0, 2, 1, 4, kSkin);
    p.ClearBox(0, 1, 3, 2, 1, 4);
    p.RecolourBox(0, 0, 0, 2, 0, 4, kSkinShade);
}

// ---- Golem: stone with moss, glowing eyes and a rune.

void PaintStoneBlock(const VoxelPainter& p, int w, int h, int d)
{
    // A plain box without bevels keeps the stone's hard edges; about one cell in five is darker.
    p.FillBox(0, 0, 0, w - 1, h - 1, d - 1, kSkin);
    Speckle(p, 0, 0, 0, w - 1, h - 1, d - 1, kSkinShade, 5);
}

// Built without HeadBox, PaintHair or PaintFace. For the golem the shared palette entries change
// their meaning: kHair is moss and kFeature the flowers.
void PaintGolemHeadWith(VoxelModel& model, bool flowers)
{
    const VoxelPainter p = Start(model, 10, 9, 9, kGolemColours, true);
    PaintStoneBlock(p, 10, 8, 9);
    // Stone fills rows 0 to 7, and the moss adds cells in row 8 at about two positions in three,
    // so bare stone shows between the tufts.
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 9; ++z)
            if (CellHash(x, 8, z) % 3 != 0)
                p.FillBox(x, 8, z, x, 8, z, kHair);
    // The flowers are filled, so they appear whether or not the moss has a cell at that position.
    if (flowers) {
        p.FillBox(2, 8, 5, 2, 8, 5, kFeature);
        p.FillBox(7, 8, 3, 7, 8, 3, kFeature);
    }
    p.RecolourBox(1, 6, 8, 8, 6, 8, kSkinShade);  // brow
    p.RecolourBox(2, 4, 8, 3, 4, 8, kGlow);
    p.RecolourBox(6, 4, 8, 7, 4, 8, kGlow);
    p.RecolourBox(3, 1, 8, 6, 1, 8, kMouth);
}
void PaintGolemHead(VoxelModel& model) { PaintGolemHeadWith(model, false); }
void PaintGolemHeadFemale(VoxelModel& model) { PaintGolemHeadWith(model, true); }

void PaintGolemBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 12, 8, 8, kGolemColours, true);
    PaintStoneBlock(p, 12, 8, 8);
    p.ClearBox(0, 7, 0, 0, 7, 7);
    p.ClearBox(11, 7, 0, 11, 7, 7);
    p.RecolourBox(0, 0, 0, 11, 1, 7, kTrousers);
    // A rune of four glowing cells on the chest.
    constexpr int kRune[4][2] = {{6, 3}, {5, 4}, {6, 4}, {6, 5}};
    // Each pair is a column and a row on the front, here an upright of three cells with one more
    // to its side.
    for (const auto& cell : kRune)
        p.PaintFront(cell[0], cell[1], kGlow);
    p.PaintTop(2, 2, kHair);
    p.PaintTop(9, 5, kHair);
}
void PaintGolemHand(VoxelModel& model)
{
    // Uses the same glowing palette as the golem's other parts, although it paints no glowing
    // cell.
    const VoxelPainter p = Start(model, 4, 4, 4, kGolemColours, true);
    PaintStoneBlock(p, 4, 4, 4);
}
void PaintGolemFoot(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 5, 3, 6, kGolemColours, true);
    PaintStoneBlock(p, 5, 3, 6);
    p.RecolourBox(0, 0, 0, 4, 0, 5, kBootDark);
}

// ---- Sylva: bark skin, a crown of leaves and flowers.

void PaintSylvaHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 10, 12, 9, kSylvaColours, false);
    // The head uses 10 of the model's 12 rows; the twigs stand in the two above.
    const HeadBox b{0, 0, 0, 10, 10, 9};
    PaintHeadBlock(p, b);
    PaintHair(p, b, longHair);
    PaintFace(p, b, kPupil, false);
    // Comes before the flowers, which would otherwise be darkened wherever a speck met them.
    Speckle(p, 0, 7, 0, 9, 9, 8, kHairDark, 4);
    p.PaintTop(2, 6, kFeature);
    p.PaintTop(7, 2, kFeature);
    p.PaintTop(5, 4, kFeatureDark);
    // Two twigs above the crown.
    p.FillBox(2, 10, 3, 2, 11, 3, kLeather);
    // The right twig is one cell of wood under a leaf; the left one is wood for both of its cells.
    p.FillBox(7, 10, 5, 7, 10, 5, kLeather);
    p.FillBox(7, 11, 5, 7, 11, 5, kHair);
}
void PaintSylvaHead(VoxelModel& model) { PaintSylvaHeadWith(model, false); }
void PaintSylvaHeadFemale(VoxelModel& model) { PaintSylvaHeadWith(model, true); }

void PaintSylvaBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 9, 7, 6, kSylvaColours, false);
    PaintTorso(p, 9, 7, 6);
    // Rows 0 and 1 are the trousers of PaintTorso, turned into bark before the specks are laid
    // over them.
    p.RecolourBox(0, 0, 0, 8, 1, 5, kSkin);  // bark below the leaf sash
    Speckle(p, 0, 0, 0, 8, 1, 5, kSkinShade, 3);
    // The flowers fall on (1,3), (3,4), (5,5) and (7,3): the column moves by two each time, while
    // i % 3 brings the row back to 3 for the last.
    for (int i = 0; i < 4; ++i)
        p.PaintFront(1 + 2 * i, 3 + i % 3, kFeature);
}
void PaintSylvaHand(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 3, 3, kSylvaColours, false);
    PaintHandBlock(p, 3);
    // Replaces the shirt cuff that PaintHandBlock has just painted on the same slice.
    p.RecolourBox(0, 0, 0, 2, 2, 0, kHair);  // a leaf cuff
}
void PaintSylvaFoot(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 4, 3, 5, kSylvaColours, false);
    p.FillBeveledBox(0, 0, 0, 3, 2, 4, kSkin);
    p.ClearBox(0, 2, 4, 3, 2, 4);
    p.RecolourBox(0, 0, 0, 3, 0, 4, kLeather);
    p.FillBox(0, 0, 4, 0, 0, 4, kLeather);  // root toes
}

// ---- Avian: feathers, a crest and a beak, talons.

void PaintAvianHeadWith(VoxelModel& model, bool longCrest)
{
    const VoxelPainter p = Start(model, 9, 11, 12, kAvianColours, false);
    // The box leaves slices 9 to 11 free for the beak and row 10 for the crest.
    const HeadBox b{0, 0, 0, 9, 10, 9};
    PaintHeadBlock(p, b);
    // The hair is short for both heads; only the length of the crest tells them apart.
    PaintHair(p, b, false);
    PaintFace(p, b, kPupil, true);
    const int c = b.Centre();
    // The beak is two rows high and three columns wide. Its lower row is darkened except at the
    // tip, and the upper row loses its last slice, so the tip points low.
    p.FillBox(c - 1, 2, 9, c + 1, 3, 11, kFeature);
    p.FillBox(c - 1, 2, 9, c + 1, 2, 10, kFeatureDark);
    p.ClearBox(c - 1, 3, 11, c + 1, 3, 11);
    p.RecolourBox(c - 1, b.y0 + 1, 8, c, b.y0 + 1, 8, kSkinShade);  // no mouth below the beak
    const int back = longCrest ? 0 : 2;
    p.FillBox(c, 10, back, c, 10, 5, kHair);
    // Supports the rear end of the crest. For the long crest this cell lies in the rim that
    // PaintHair cleared, so it has to be filled and not recoloured.
    p.FillBox(c, 9, back, c, 9, back, kHairDark);
    p.RecolourBox(0, 0, 6, 8, 1, 8, kShirt);  // a coloured throat
}
void PaintAvianHead(VoxelModel& model) { PaintAvianHeadWith(model, false); }
void PaintAvianHeadFemale(VoxelModel& model) { PaintAvianHeadWith(model, true); }

void PaintAvianBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 9, 6, 6, kAvianColours, false);
    PaintTorso(p, 9, 6, 6);
    // The chest patch runs from the first shirt row to the top, over the three middle columns.
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            p.PaintFront(x, y, kSkin);  // feathered chest
    p.RecolourBox(0, 3, 0, 8, 5, 0, kSkinShade);  // folded wing feathers on the back
}
void PaintAvianHand(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 3, 3, kAvianColours, false);
    PaintHandBlock(p, 3);
    p.RecolourBox(0, 0, 2, 2, 0, 2, kFeature);
}
void PaintAvianFoot(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 4, 3, 5, kAvianColours, false);
    // The leg rests on the middle toe, which starts further back than the side toes so that it
    // lies under the whole leg.
    p.FillBox(1, 1, 1, 2, 2, 2, kFeature);  // the leg
    p.FillBox(0, 0, 2, 0, 0, 4, kFeature);  // three toes forward and one back
    p.FillBox(1, 0, 1, 2, 0, 4, kFeature);
    p.FillBox(3, 0, 2, 3, 0, 4, kFeature);
    p.FillBox(1, 0, 0, 2, 0, 0, kFeatureDark);
    // Recolours the last slice of the front toes as claws, so it comes after they are filled.
    p.RecolourBox(0, 0, 4, 3, 0, 4, kFeatureDark);
}

// ---- Undead: grey-green skin, hollow glowing eyes, a torn robe.

void PaintUndeadHeadWith(VoxelModel& model, bool longHair)
{
    const VoxelPainter p = Start(model, 10, 10, 9, kUndeadColours, true);
    const HeadBox b{0, 0, 0, 10, 10, 9};
    PaintHeadBlock(p, b);
    if (longHair) {
        PaintHair(p, b, true);
        // Turns about a quarter of the back hair into skin. It has to follow PaintHair, which
        // would cover the bare patches again.
        Speckle(p, 0, 0, 0, 9, 9, 1, kSkin, 4);  // thin, patchy hair
    } else {
        // Row 8 is the top of the skull here, so these are scattered hairs on the scalp without a
        // hair layer.
        Speckle(p, 0, 8, 0, 9, 8, 8, kHairDark, 3);
    }
    // The face is painted here and not by PaintFace: dark sockets two columns wide on 2 to 3 and 6
    // to 7, with one glowing cell low in the inner column of each.
    const int c = b.Centre(), y = b.EyeRow(), z = b.Front();
    p.RecolourBox(c - 3, y, z, c - 2, y + 1, z, kPupil);
    p.RecolourBox(c + 1, y, z, c + 2, y + 1, z, kPupil);
    p.RecolourBox(c - 2, y, z, c - 2, y, z, kGlow);
    p.RecolourBox(c + 1, y, z, c + 1, y, z, kGlow);
    p.RecolourBox(c - 2, 1, z, c + 1, 1, z, kFeature);  // teeth
    // One tooth goes back to the mouth colour as a gap, so this follows the row of teeth.
    p.RecolourBox(c - 1, 1, z, c - 1, 1, z, kMouth);
    p.RecolourBox(1, 3, z, 1, 5, z, kFeatureDark);  // a stitched cheek
}
void PaintUndeadHead(VoxelModel& model) { PaintUndeadHeadWith(model, false); }
void PaintUndeadHeadFemale(VoxelModel& model) { PaintUndeadHeadWith(model, true); }

void PaintUndeadBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 9, 6, 6, kUndeadColours, true);
    PaintTorso(p, 9, 6, 6);
    // Holes in the robe show the ribs.
    p.PaintFront(2, 4, kFeature);
    // The holes are only painted on the front; no cell is removed there.
    p.PaintFront(3, 3, kFeature);
    p.PaintFront(6, 4, kFeature);
    // These two cells are really cut out of the lowest front edge, to tear the hem.
    p.ClearBox(0, 0, 5, 0, 0, 5);
    p.ClearBox(6, 0, 5, 6, 0, 5);
}
void PaintUndeadHand(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 3, 3, kUndeadColours, true);
    PaintHandBlock(p, 3);
    p.RecolourBox(0, 0, 2, 2, 0, 2, kFeature);  // bony fingers
}
void PaintUndeadFoot(VoxelModel& model) { PaintBoot(Start(model, 4, 3, 5, kUndeadColours, true), 4, 3, 5); }

// ---- Human and frogman female heads: the built-in heads with long hair or a flower.

void PaintHumanHeadFemale(VoxelModel& model)
{
    // Starts from the built-in head and skips Start, which would set a size and a palette of its
    // own. The cells are then painted with the shared palette layout.
    BuildBuiltinModel("human/head", model);
    const VoxelPainter p{model};
    // Used only for its centre column, 5, which puts the clasp on columns 7 and 8.
    const HeadBox b{0, 0, 0, 10, 10, 9};
    // The back hair covers rows 0 to 8 and the two rear slices; the side locks then run forward to
    // slice 7, one behind the face.
    p.FillBox(0, 0, 0, 9, 8, 1, kHair);
    p.FillBox(0, 1, 1, 0, 8, 7, kHair);  // long locks frame the face
    p.FillBox(9, 1, 1, 9, 8, 7, kHair);
    p.RecolourBox(0, 0, 0, 9, 0, 0, kHairDark);
    p.RecolourBox(b.Centre() + 2, 8, 8, b.Centre() + 3, 8, 8, kGold);  // a hair clasp
}

void PaintFrogmanHeadFemale(VoxelModel& model)
{
    // The palette entries below are set after this call, so that the build cannot overwrite them.
    BuildBuiltinModel("frogman/head", model);
    // A water lily behind the right eye, in two colours the frogman palette leaves free.
    model.palette[11] = PackRgba(0xF0, 0x90, 0xC0, 255);
    model.palette[12] = PackRgba(0xF8, 0xE0, 0x60, 255);
    const VoxelPainter p{model};
    // The petals fill a patch of 3 by 2 cells, and the second colour then replaces the middle cell
    // of its rear row.
    p.FillBox(1, 5, 3, 3, 5, 4, 11);
    p.FillBox(2, 5, 3, 2, 5, 3, 12);
}

// ---- Bandits: a human face under a red bandana and a dark mask; dark leathers.

void PaintBanditHead(VoxelModel& model)
{
    BuildBuiltinModel("human/head", model);
    // Changes two feature entries of the built-in head's palette, which also recolours any cell
    // that already uses them.
    model.palette[kFeature] = PackRgba(0xB0, 0x2A, 0x24, 255);
    model.palette[kFeatureDark] = PackRgba(0x3A, 0x1A, 0x1A, 255);
    const VoxelPainter p{model};
    // Recolouring keeps the shape of the built-in head: the bandana takes the colour of existing
    // cells in rows 7 to 9 and adds no thickness.
    p.RecolourBox(0, 7, 0, 9, 9, 8, kFeature);
    p.RecolourBox(0, 0, 8, 9, 2, 8, kFeatureDark);
    // Carries the mask back along both sides, over slices 5 to 7.
    p.RecolourBox(0, 0, 5, 0, 2, 7, kFeatureDark);
    p.RecolourBox(9, 0, 5, 9, 2, 7, kFeatureDark);
    // The knot may stand where the head has no cell, so it is filled.
    p.FillBox(4, 5, 0, 5, 6, 0, kFeature);  // the knot at the back
}

void PaintBanditBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 9, 6, 6, kBanditColours, false);
    PaintTorso(p, 9, 6, 6);
    constexpr int kSash[6][2] = {{7, 2}, {6, 3}, {5, 3}, {4, 4}, {3, 4}, {2, 5}};
    // The sash descends from the shoulder at (2,5) to the belt at (7,2). Two of its rows hold two
    // cells, so six columns are crossed in four rows.
    for (const auto& cell : kSash)
        p.PaintFront(cell[0], cell[1], kFeature);
}

// ---- Kobolds: small scaled diggers with a snout, horns and a tail.

void PaintKoboldHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 8, 9, 11, kKoboldColours, false);
    // The skull takes rows 0 to 5 and slices 0 to 6; the snout uses slices 7 to 10 and the horns
    // rise from row 6.
    const HeadBox b{0, 0, 0, 8, 7, 7};
    PaintHeadBlock(p, b);
    PaintFace(p, b, kPupil, false);
    // The snout covers the nose and mouth that PaintFace put on slice 6, so nostrils and teeth are
    // painted anew at its tip.
    p.FillBox(2, 0, 7, 5, 2, 10, kSkin);
    p.RecolourBox(2, 0, 7, 5, 0, 10, kSkinShade);
    p.RecolourBox(3, 2, 10, 3, 2, 10, kPupil);  // nostrils
    p.RecolourBox(4, 2, 10, 4, 2, 10, kPupil);
    p.RecolourBox(2, 1, 10, 5, 1, 10, kFeature);  // teeth
    for (const int x : {1, 6}) {
        // Each horn is two slices deep in rows 6 and 7 and ends in one darker cell at the rear.
        p.FillBox(x, 6, 1, x, 7, 2, kFeature);
        p.FillBox(x, 8, 1, x, 8, 1, kFeatureDark);
    }
    Speckle(p, 0, 3, 0, 7, 5, 6, kSkinShade, 6);
}

void PaintKoboldBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 7, 6, 5, kKoboldColours, false);
    PaintTorso(p, 7, 6, 5);
    // Recolours the two trouser rows of PaintTorso and leaves the belt in row 2.
    p.RecolourBox(0, 0, 0, 6, 1, 4, kSkin);  // scaled legs below a leather vest
    p.PaintFront(3, 4, kLeather);
}
void PaintKoboldHand(VoxelModel& model)
{
    // Longer than it is wide, so it cannot use PaintHandBlock, which paints cubes, and it has no
    // sleeve cuff.
    const VoxelPainter p = Start(model, 2, 2, 3, kKoboldColours, false);
    p.FillBox(0, 0, 0, 1, 1, 2, kSkin);
    p.RecolourBox(0, 0, 2, 1, 0, 2, kFeature);  // claws
}
void PaintKoboldFoot(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 2, 4, kKoboldColours, false);
    p.FillBox(0, 0, 0, 2, 1, 3, kSkin);
    // Lowers the front slice to one row, which then becomes the claws.
    p.ClearBox(0, 1, 3, 2, 1, 3);
    p.RecolourBox(0, 0, 3, 2, 0, 3, kFeature);
}
void PaintKoboldTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 2, 2, 7, kKoboldColours, false);
    p.FillBox(0, 0, 0, 1, 1, 6, kSkin);
    // Together the two cuts taper the tail towards z = 0: the full 2 by 2 from slice 3, two cells
    // side by side at slice 2, and a single cell at slices 0 and 1.
    p.ClearBox(0, 1, 0, 1, 1, 2);
    p.ClearBox(1, 0, 0, 1, 0, 1);
    p.RecolourBox(0, 1, 3, 1, 1, 6, kSkinShade);
}

// Each name is a race or faction and a part, with "_f" for the female head. Sets need not be
// complete: human and frogman have only a female head here, and the bandits only a head and a
// body.
constexpr ContentModel kCharacterModels[] = {
    {"elf/head", PaintElfHead},           {"elf/head_f", PaintElfHeadFemale},   {"elf/body", PaintElfBody},
    {"elf/hand", PaintElfHand},           {"elf/foot", PaintElfFoot},           {"dwarf/head", PaintDwarfHead},
    {"dwarf/head_f", PaintDwarfHeadFemale}, {"dwarf/body", PaintDwarfBody},     {"dwarf/hand", PaintDwarfHand},
    {"dwarf/foot", PaintDwarfFoot},       {"orc/head", PaintOrcHead},           {"orc/head_f", PaintOrcHeadFemale},
    {"orc/body", PaintOrcBody},           {"orc/hand", PaintOrcHand},           {"orc/foot", PaintOrcFoot},
    {"goblin/head", PaintGoblinHead},     {"goblin/head_f", PaintGoblinHeadFemale}, {"goblin/body", PaintGoblinBody},
    {"goblin/hand", PaintGoblinHand},     {"goblin/foot", PaintGoblinFoot},     {"golem/head", PaintGolemHead},
    {"golem/head_f", PaintGolemHeadFemale}, {"golem/body", PaintGolemBody},     {"golem/hand", PaintGolemHand},
    {"golem/foot", PaintGolemFoot},       {"sylva/head", PaintSylvaHead},       {"sylva/head_f", PaintSylvaHeadFemale},
    {"sylva/body", PaintSylvaBody},       {"sylva/hand", PaintSylvaHand},       {"sylva/foot", PaintSylvaFoot},
    {"avian/head", PaintAvianHead},       {"avian/head_f", PaintAvianHeadFemale}, {"avian/body", PaintAvianBody},
    {"avian/hand", PaintAvianHand},       {"avian/foot", PaintAvianFoot},       {"undead/head", PaintUndeadHead},
    {"undead/head_f", PaintUndeadHeadFemale}, {"undead/body", PaintUndeadBody}, {"undead/hand", PaintUndeadHand},
    {"undead/foot", PaintUndeadFoot},     {"human/head_f", PaintHumanHeadFemale},
    {"frogman/head_f", PaintFrogmanHeadFemale}, {"bandits/head", PaintBanditHead}, {"bandits/body", PaintBanditBody},
    {"kobolds/head", PaintKoboldHead},    {"kobolds/body", PaintKoboldBody},    {"kobolds/hand", PaintKoboldHand},
    {"kobolds/foot", PaintKoboldFoot},    {"kobolds/tail", PaintKoboldTail},
};

}  // namespace

// Stands outside the unnamed namespace so that other sources can link to it; the array behind the
// view lives as long as the program.
std::span<const ContentModel> CharacterModelTable() { return kCharacterModels; }
