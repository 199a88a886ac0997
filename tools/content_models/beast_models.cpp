// The four-legged beasts the built-in table does not hold: wolves, bears, deer, big cats and
// goats from one parametrised build, the camels and the sand basilisk. Kin species (the dire
// wolf, the armoured camel, the tigers and leopards ...) wear these models recoloured by their
// files' variants.
#include <array>

#include "content_models.h"
#include "models/builtin_models.h"

namespace {

// The palette layout of the beasts.
constexpr std::uint8_t kFur = 1, kFurDark = 2, kBelly = 3, kNose = 4, kEye = 5, kTooth = 6, kMetal = 7,
                       kMetalDark = 8, kSaddleLeather = 9, kCloth = 10, kGold = 11;

// Eleven colours in the order of the indices kFur (1) to kGold (11), so the first entry is the fur
// and the last the gold; a swap here recolours parts without any error.
constexpr std::array<std::uint32_t, 11> kWolfColours = {0x8A8A8E, 0x5A5A62, 0xD0D0D4, 0x1A1A1E, 0xE8B030, 0xF4F4EC,
                                                        0x9A9AA4, 0x6A6A74, 0x6A4424, 0xA03030, 0xD8B040};
constexpr std::array<std::uint32_t, 11> kCamelColours = {0xC89A5A, 0xA07840, 0xE0C088, 0x2A1E14, 0x1A1410, 0xF0E8D8,
                                                         0x9AA0AA, 0x6A707A, 0x6A4424, 0xA03030, 0xD8B040};
// The metal entries hold oranges here, because the basilisk painters use kMetal for the spines and
// the frill and kMetalDark for the frill's rear row.
constexpr std::array<std::uint32_t, 11> kBasiliskColours = {0xC8A860, 0x9A7A40, 0xE8D8A0, 0x1A1410, 0xFF4020,
                                                            0xF4F0E0, 0xE07830, 0xA85020, 0x6A4424, 0xA03030,
                                                            0xD8B040};

// Gives the model its size and palette and returns the painter for it. Sizes are counts, while the
// painter's boxes take inclusive corners, so a size of 8 is painted from 0 to 7.
VoxelPainter Start(VoxelModel& model, int x, int y, int z, std::span<const std::uint32_t> colours)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(colours);
    return p;
}

// Recolours about one cell in `oneIn`, chosen by the cell's position alone, so the pattern does
// not depend on the order of the loops. Corners are inclusive, and `oneIn` must not be 0, since it
// is a divisor.
void Speckle(const VoxelPainter& p, int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index, int oneIn)
{
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (CellHash(x, y, z) % static_cast<std::uint32_t>(oneIn) == 0)
                    p.RecolourBox(x, y, z, x, y, z, index);
}

// ---- Four-legged beasts of one build: a bevelled body, a head with a snout, straight legs
// and a tail; a shape row sizes each part and chooses its marks. The wolf is the first row.

struct BeastShape {
    // A view of one of the constant arrays, which the shape does not own. The rows below fill this
    // struct by position, so a field moved or inserted here shifts their values.
    std::span<const std::uint32_t> colours;
    int bodyX, bodyY, bodyZ;
    std::uint8_t ruff;    // the chest's colour, 0 none (a wolf's pale ruff, a lion's mane)
    int speckle;          // one body cell in this many darker, 0 none
    std::uint8_t stripe;  // the colour of a band every fourth slice, 0 none
    // skullTop is the highest skull row, not a count: the skull fills rows 1 to skullTop. The
    // snout takes columns 2 to headX - 3, so headX must be at least 5.
    int headX, skullTop, skullZ, snoutZ;
    int horns;            // horn or antler height over the skull, 0 none
    // Read only when horns is not 0.
    bool antlers;
    // legSide is both the width and the depth of the leg; tailSide is likewise both the width and
    // the height of the tail.
    int legSide, legY;
    bool hooves;
    int tailSide, tailZ;
    std::uint8_t tailTip;
};

void PaintBeastBody(VoxelModel& model, const BeastShape& s)
{
    // Inclusive last cells; the front is at z1, the end that takes the ruff.
    const int x1 = s.bodyX - 1, y1 = s.bodyY - 1, z1 = s.bodyZ - 1;
    const VoxelPainter p = Start(model, s.bodyX, s.bodyY, s.bodyZ, s.colours);
    p.FillBeveledBox(0, 0, 0, x1, y1, z1, kFur);
    // Rounds the back by removing the rim of its top layer, which is why the dark back painted
    // below leaves out the outer columns.
    p.ClearOutline(0, y1, 0, x1, z1);
    p.RecolourBox(0, 0, 2, x1, 1, z1 - 2, kBelly);
    p.RecolourBox(1, y1, 0, x1 - 1, y1, z1, kFurDark);
    if (s.ruff != 0)
        p.RecolourBox(1, 2, z1 - 1, x1 - 1, y1 - 1, z1, s.ruff);
    // The box stays above the belly rows, below the dark back and behind the two front slices of
    // the ruff, so the specks leave those marks whole. The test also keeps a 0 from reaching the
    // division in Speckle.
    if (s.speckle > 0)
        Speckle(p, 0, 2, 0, x1, y1 - 1, z1 - 2, kFurDark, s.speckle);
    // Painted last, so a band crosses both the specks and the dark back. With a bodyZ of 16, z1 is
    // 15 and the bands fall on slices 1, 5, 9 and 13, just short of the ruff at 14 and 15.
    if (s.stripe != 0)
        for (int z = 1; z < z1 - 1; z += 4)
            p.RecolourBox(0, 2, z, x1, y1, z, s.stripe);
}

void PaintBeastHead(VoxelModel& model, const BeastShape& s)
{
    // For the wolf (7, 6, 6, 4) this gives x1 = 6, top = 6, front = 9 and eye = 5: the skull ends
    // at slice 5 and the snout runs from 6 to 9.
    const int x1 = s.headX - 1, top = s.skullTop, front = s.skullZ + s.snoutZ - 1, eye = s.skullZ - 1;
    const VoxelPainter p = Start(model, s.headX, top + 2 + s.horns, s.skullZ + s.snoutZ, s.colours);
    p.FillBeveledBox(0, 1, 0, x1, top, s.skullZ - 1, kFur);
    p.FillBox(2, 1, s.skullZ, x1 - 2, 3, front, kFur);
    p.RecolourBox(2, 1, s.skullZ, x1 - 2, 1, front, kBelly);
    p.RecolourBox(2, 3, front, x1 - 2, 3, front, kNose);
    // The teeth take the two lower corners of the snout's tip from the belly colour, so they must
    // follow it.
    p.RecolourBox(2, 1, front, 2, 1, front, kTooth);
    p.RecolourBox(x1 - 2, 1, front, x1 - 2, 1, front, kTooth);
    p.RecolourBox(1, top - 2, eye, 1, top - 2, eye, kEye);
    p.RecolourBox(x1 - 1, top - 2, eye, x1 - 1, top - 2, eye, kEye);
    p.FillBox(0, top + 1, 1, 1, top + 1, 2, kFurDark);  // ears
    p.FillBox(x1 - 1, top + 1, 1, x1, top + 1, 2, kFurDark);
    // The cheeks cover rows 1 and 2 and are painted after the eyes, which sit in row top - 2. A
    // skullTop of 5 or more keeps the eyes clear of them.
    p.RecolourBox(0, 1, s.skullZ - 3, x1, 2, eye, kBelly);  // pale cheeks
    for (const int x : {1, x1 - 1}) {
        // Hornless beasts leave the loop on its first pass. Otherwise each horn stands one cell in
        // from the side and replaces a cell of the ear.
        if (s.horns == 0)
            break;
        p.FillBox(x, top + 1, 1, x, top + s.horns, 1, kTooth);
        if (s.antlers) {  // a tine out to each side near the top
            // The deer has top 5 and horns 5, so the antlers rise through rows 6 to 10, with the
            // tines in row 9 and the forward tips in row 10.
            p.FillBox(x - 1, top + s.horns - 1, 1, x + 1, top + s.horns - 1, 1, kTooth);
            p.FillBox(x, top + s.horns, 2, x, top + s.horns, 2, kTooth);
        } else {  // the horn sweeps back
            p.FillBox(x, top + s.horns, 0, x, top + s.horns, 0, kTooth);
        }
    }
}

void PaintBeastLeg(VoxelModel& model, const BeastShape& s)
{
    const int w = s.legSide - 1;
    const VoxelPainter p = Start(model, s.legSide, s.legY, s.legSide, s.colours);
    p.FillBox(0, 0, 0, w, s.legY - 1, w, kFur);
    // A hoof colours the whole lowest layer; a paw gets dark fur there first and then claws on its
    // front row only.
    p.RecolourBox(0, 0, 0, w, 0, w, s.hooves ? kNose : kFurDark);
    if (!s.hooves)
        p.RecolourBox(0, 0, w, w, 0, w, kNose);  // claws
}

// The tail lies along z with its free end at z = 0, where the tip colour goes.
void PaintBeastTail(VoxelModel& model, const BeastShape& s)
{
    const int w = s.tailSide - 1;
    const VoxelPainter p = Start(model, s.tailSide, s.tailSide, s.tailZ, s.colours);
    p.FillBox(0, 0, 0, w, w, s.tailZ - 1, kFur);
    // Two opposite long edges are cut away. A tail of side 2 must keep them, as it would be left
    // with two columns that touch only at their corners.
    if (s.tailSide >= 3) {  // a rounded brush
        p.ClearBox(0, 0, 0, 0, 0, s.tailZ - 1);
        p.ClearBox(w, w, 0, w, w, s.tailZ - 1);
    }
    if (s.tailTip != 0)
        p.RecolourBox(0, 0, 0, w, w, 1, s.tailTip);
}

constexpr std::array<std::uint32_t, 11> kBearColours = {0x6A4A30, 0x4A321E, 0x8A6A4A, 0x1A1410, 0x120E0A, 0xF0E8D8,
                                                        0x6A4A30, 0x6A4A30, 0x6A4424, 0x6A4A30, 0xD8B040};
// The antlers are painted with kTooth, so the sixth colour here serves both them and the teeth;
// the goat's horns work the same way.
constexpr std::array<std::uint32_t, 11> kDeerColours = {0xA8703A, 0x7A4E26, 0xF0E4CC, 0x1A1410, 0x141010, 0xE8DCC0,
                                                        0xA8703A, 0xA8703A, 0x6A4424, 0xA8703A, 0xD8B040};
// Entries 7, 8 and 10 repeat the fur colour. The cat's shape uses kMetal for its stripes and
// kCloth for its ruff, so neither shows until a variant recolours those entries.
constexpr std::array<std::uint32_t, 11> kCatColours = {0xD8B060, 0x6A4A20, 0xF0E4C8, 0x2A1A14, 0x90D040, 0xF4F0E0,
                                                       0xD8B060, 0xD8B060, 0x6A4424, 0xD8B060, 0xD8B040};
constexpr std::array<std::uint32_t, 11> kGoatColours = {0xE0DCD0, 0xB0A898, 0xF4F0E8, 0x3A3430, 0x1A1410, 0x8A7A60,
                                                        0xE0DCD0, 0xE0DCD0, 0x6A4424, 0xE0DCD0, 0xD8B040};

// Colours, body, ruff, speckle, stripe; head, skull top, skull depth, snout, horns, antlers;
// leg side and height, hooves; tail side and length, tail tip.
constexpr BeastShape kWolfShape = {
    kWolfColours, 8, 8, 14, kBelly, 6, 0, 7, 6, 6, 4, 0, false, 3, 6, false, 3, 8, kBelly};
constexpr BeastShape kBearShape = {
    kBearColours, 12, 11, 18, 0, 5, 0, 9, 7, 6, 3, 0, false, 4, 7, false, 3, 3, 0};
constexpr BeastShape kDeerShape = {
    kDeerColours, 7, 8, 13, kBelly, 0, 0, 6, 5, 5, 4, 5, true, 2, 12, true, 2, 3, kBelly};
// Ruff and stripe have palette entries of their own, apart from the fur, so that one model can
// serve plain, striped and maned cats.
constexpr BeastShape kCatShape = {
    kCatColours, 8, 7, 16, kCloth, 5, kMetal, 7, 6, 6, 2, 0, false, 3, 7, false, 2, 12, kFurDark};
constexpr BeastShape kGoatShape = {
    kGoatColours, 8, 8, 12, kBelly, 0, 0, 6, 5, 5, 3, 3, false, 2, 8, true, 2, 2, 0};

// ---- Camel: a humped body, a long neck carrying the head, long legs, a saddle.

void PaintCamelBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 13, 16, kCamelColours);
    p.FillBeveledBox(0, 0, 0, 9, 8, 15, kFur);
    // The hump starts at row 6, inside the body that ends at row 8, so the two join without a gap.
    p.FillEllipsoid(2, 6, 4, 7, 12, 11, kFur, true);
    p.RecolourBox(0, 0, 2, 9, 1, 13, kBelly);
    Speckle(p, 0, 2, 0, 9, 12, 15, kFurDark, 7);
}

void PaintCamelHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 6, 16, 12, kCamelColours);
    // The neck reaches row 11 and slice 3, while the head starts at row 10 and slice 2; this
    // overlap holds them together.
    p.FillBox(1, 0, 0, 4, 11, 3, kFur);  // the neck rises from the shoulders
    p.FillBeveledBox(0, 10, 2, 5, 15, 8, kFur);
    p.FillBox(1, 10, 8, 4, 13, 11, kFur);
    p.RecolourBox(1, 10, 8, 4, 10, 11, kBelly);
    p.RecolourBox(1, 12, 11, 1, 12, 11, kNose);
    p.RecolourBox(4, 12, 11, 4, 12, 11, kNose);
    p.RecolourBox(0, 13, 6, 0, 13, 6, kEye);
    p.RecolourBox(5, 13, 6, 5, 13, 6, kEye);
    // The ears are filled, not recoloured, because the bevel of the skull may leave these edge
    // cells empty.
    p.FillBox(0, 15, 2, 0, 15, 3, kFurDark);
    p.FillBox(5, 15, 2, 5, 15, 3, kFurDark);
    p.RecolourBox(1, 0, 3, 4, 9, 3, kBelly);  // the throat
}

void PaintCamelLeg(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 14, 3, kCamelColours);
    p.FillBox(0, 0, 0, 2, 13, 2, kFur);
    p.RecolourBox(0, 7, 0, 2, 7, 2, kFurDark);
    p.RecolourBox(0, 0, 0, 2, 1, 2, kNose);
}

// Unlike the tails of the shape rows, this one hangs down along y, with its dark tuft in the two
// lowest rows.
void PaintCamelTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 2, 7, 2, kCamelColours);
    p.FillBox(0, 0, 0, 1, 6, 1, kFur);
    p.RecolourBox(0, 0, 0, 1, 1, 1, kFurDark);
}

void PaintCamelSaddle(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 3, 8, kCamelColours);
    // The blanket is 10 cells wide, the same as the camel's body; change the two together.
    p.FillBox(0, 0, 0, 9, 0, 7, kCloth);
    p.RecolourBox(0, 0, 0, 9, 0, 0, kGold);
    p.RecolourBox(0, 0, 7, 9, 0, 7, kGold);
    p.FillBox(2, 1, 1, 7, 1, 6, kSaddleLeather);
    p.FillBox(3, 2, 6, 6, 2, 6, kSaddleLeather);  // pommel
    p.FillBox(3, 2, 1, 6, 2, 1, kSaddleLeather);  // cantle
}

void PaintCamelArmour(VoxelModel& model)
{
    // One cell wider than the body on each side and one longer in front: the space inside, columns
    // 1 to 10 and slices 0 to 15, matches the body's 10 by 16 cells.
    const VoxelPainter p = Start(model, 12, 9, 17, kCamelColours);
    p.FillBox(0, 1, 0, 0, 8, 16, kMetal);
    p.FillBox(11, 1, 0, 11, 8, 16, kMetal);
    p.FillBox(1, 2, 16, 10, 8, 16, kMetal);  // the breast plate
    // The box spans the full width, but only the side plates have cells in row 1, so the dark hem
    // appears on them alone.
    p.RecolourBox(0, 1, 0, 11, 1, 16, kMetalDark);
    // Gold studs on both side plates at slices 1, 4, 7, 10 and 13.
    for (int z = 1; z <= 15; z += 3) {
        p.RecolourBox(0, 7, z, 0, 7, z, kGold);
        p.RecolourBox(11, 7, z, 11, 7, z, kGold);
    }
    p.RecolourBox(3, 5, 16, 8, 5, 16, kGold);
}

// ---- Sand basilisk: a long low lizard of six legs with a spined back and a frilled head.

void PaintBasiliskBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 7, 16, kBasiliskColours);
    p.FillBeveledBox(0, 0, 0, 9, 5, 15, kFur);
    p.RecolourBox(1, 0, 1, 8, 0, 14, kBelly);
    Speckle(p, 0, 1, 0, 9, 5, 15, kFurDark, 4);
    // The spines stand in row 6, which the body below leaves free, at slices 1, 4, 7, 10 and 13
    // over the two middle columns.
    for (int z = 1; z <= 14; z += 3)
        p.FillBox(4, 6, z, 5, 6, z, kMetal);
}

void PaintBasiliskHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 8, 6, 10, kBasiliskColours);
    p.FillBeveledBox(0, 0, 0, 7, 4, 6, kFur);
    p.FillBox(1, 0, 7, 6, 3, 9, kFur);
    // The upper corners of the snout's tip are cut off to blunt it.
    p.ClearBox(1, 3, 9, 1, 3, 9);
    p.ClearBox(6, 3, 9, 6, 3, 9);
    p.RecolourBox(1, 0, 7, 6, 0, 9, kBelly);
    p.RecolourBox(2, 1, 9, 2, 1, 9, kTooth);
    p.RecolourBox(5, 1, 9, 5, 1, 9, kTooth);
    p.RecolourBox(0, 3, 5, 0, 3, 5, kEye);
    p.RecolourBox(7, 3, 5, 7, 3, 5, kEye);
    p.FillBox(0, 5, 0, 7, 5, 1, kMetal);  // the frill
    p.RecolourBox(0, 5, 0, 7, 5, 0, kMetalDark);
    Speckle(p, 0, 1, 0, 7, 4, 6, kFurDark, 4);
}

void PaintBasiliskLeg(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 4, 4, kBasiliskColours);
    p.FillBox(0, 1, 0, 2, 3, 2, kFur);
    // The foot reaches slice 3, one cell past the leg above it, and that extra row carries the
    // claws.
    p.FillBox(0, 0, 0, 2, 0, 3, kFurDark);
    p.RecolourBox(0, 0, 3, 2, 0, 3, kTooth);  // claws
}

void PaintBasiliskTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 4, 3, 14, kBasiliskColours);
    // The tail narrows in three steps towards z = 0: 4 by 3 cells, then 2 by 2, then 2 by 1.
    p.FillBox(0, 0, 8, 3, 2, 13, kFur);
    p.FillBox(1, 0, 3, 2, 1, 7, kFur);
    p.FillBox(1, 0, 0, 2, 0, 2, kFurDark);
    p.RecolourBox(0, 0, 8, 3, 0, 13, kBelly);
    for (int z = 9; z <= 13; z += 2)
        p.RecolourBox(1, 2, z, 2, 2, z, kMetal);
}

// Pairs each model's name with its painter. The lambdas bind a shape to the shared painters and
// capture nothing, so they take the same form as the camel's plain functions. A new beast of the
// common build needs a shape row and four entries here.
constexpr ContentModel kBeastModels[] = {
    {"mobs/wolf_body", [](VoxelModel& m) { PaintBeastBody(m, kWolfShape); }},
    {"mobs/wolf_head", [](VoxelModel& m) { PaintBeastHead(m, kWolfShape); }},
    {"mobs/wolf_leg", [](VoxelModel& m) { PaintBeastLeg(m, kWolfShape); }},
    {"mobs/wolf_tail", [](VoxelModel& m) { PaintBeastTail(m, kWolfShape); }},
    {"mobs/camel_body", PaintCamelBody},       {"mobs/camel_head", PaintCamelHead},
    {"mobs/camel_leg", PaintCamelLeg},         {"mobs/camel_tail", PaintCamelTail},
    {"mobs/camel_saddle", PaintCamelSaddle},   {"mobs/camel_armour", PaintCamelArmour},
    {"mobs/basilisk_body", PaintBasiliskBody}, {"mobs/basilisk_head", PaintBasiliskHead},
    {"mobs/basilisk_leg", PaintBasiliskLeg},   {"mobs/basilisk_tail", PaintBasiliskTail},
    {"mobs/bear_body", [](VoxelModel& m) { PaintBeastBody(m, kBearShape); }},
    {"mobs/bear_head", [](VoxelModel& m) { PaintBeastHead(m, kBearShape); }},
    {"mobs/bear_leg", [](VoxelModel& m) { PaintBeastLeg(m, kBearShape); }},
    {"mobs/bear_tail", [](VoxelModel& m) { PaintBeastTail(m, kBearShape); }},
    {"mobs/deer_body", [](VoxelModel& m) { PaintBeastBody(m, kDeerShape); }},
    {"mobs/deer_head", [](VoxelModel& m) { PaintBeastHead(m, kDeerShape); }},
    {"mobs/deer_leg", [](VoxelModel& m) { PaintBeastLeg(m, kDeerShape); }},
    {"mobs/deer_tail", [](VoxelModel& m) { PaintBeastTail(m, kDeerShape); }},
    {"mobs/cat_body", [](VoxelModel& m) { PaintBeastBody(m, kCatShape); }},
    {"mobs/cat_head", [](VoxelModel& m) { PaintBeastHead(m, kCatShape); }},
    {"mobs/cat_leg", [](VoxelModel& m) { PaintBeastLeg(m, kCatShape); }},
    {"mobs/cat_tail", [](VoxelModel& m) { PaintBeastTail(m, kCatShape); }},
    {"mobs/goat_body", [](VoxelModel& m) { PaintBeastBody(m, kGoatShape); }},
    {"mobs/goat_head", [](VoxelModel& m) { PaintBeastHead(m, kGoatShape); }},
    {"mobs/goat_leg", [](VoxelModel& m) { PaintBeastLeg(m, kGoatShape); }},
    {"mobs/goat_tail", [](VoxelModel& m) { PaintBeastTail(m, kGoatShape); }},
};

}  // namespace

// The view points at a constant array that lives as long as the program, so callers may keep it.
std::span<const ContentModel> BeastModelTable() { return kBeastModels; }
