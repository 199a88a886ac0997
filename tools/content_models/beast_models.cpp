// The wolves, camels and the sand basilisk: quadrupeds the built-in table does not hold. The
// dire wolf and the armoured camel wear these models too, recoloured by their files' variants.
#include <array>

#include "content_models.h"
#include "models/builtin_models.h"

namespace {

// The palette layout of the beasts.
constexpr std::uint8_t kFur = 1, kFurDark = 2, kBelly = 3, kNose = 4, kEye = 5, kTooth = 6, kMetal = 7,
                       kMetalDark = 8, kSaddleLeather = 9, kCloth = 10, kGold = 11;

constexpr std::array<std::uint32_t, 11> kWolfColours = {0x8A8A8E, 0x5A5A62, 0xD0D0D4, 0x1A1A1E, 0xE8B030, 0xF4F4EC,
                                                        0x9A9AA4, 0x6A6A74, 0x6A4424, 0xA03030, 0xD8B040};
constexpr std::array<std::uint32_t, 11> kCamelColours = {0xC89A5A, 0xA07840, 0xE0C088, 0x2A1E14, 0x1A1410, 0xF0E8D8,
                                                         0x9AA0AA, 0x6A707A, 0x6A4424, 0xA03030, 0xD8B040};
constexpr std::array<std::uint32_t, 11> kBasiliskColours = {0xC8A860, 0x9A7A40, 0xE8D8A0, 0x1A1410, 0xFF4020,
                                                            0xF4F0E0, 0xE07830, 0xA85020, 0x6A4424, 0xA03030,
                                                            0xD8B040};

VoxelPainter Start(VoxelModel& model, int x, int y, int z, std::span<const std::uint32_t> colours)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(colours);
    return p;
}

void Speckle(const VoxelPainter& p, int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t index, int oneIn)
{
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (CellHash(x, y, z) % static_cast<std::uint32_t>(oneIn) == 0)
                    p.RecolourBox(x, y, z, x, y, z, index);
}

// ---- Wolf.

void PaintWolfBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 8, 8, 14, kWolfColours);
    p.FillBeveledBox(0, 0, 0, 7, 7, 13, kFur);
    p.ClearOutline(0, 7, 0, 7, 13);
    p.RecolourBox(0, 0, 2, 7, 1, 11, kBelly);
    p.RecolourBox(1, 7, 0, 6, 7, 13, kFurDark);
    p.RecolourBox(1, 2, 12, 6, 6, 13, kBelly);  // the ruff on the chest
    Speckle(p, 0, 2, 0, 7, 6, 11, kFurDark, 6);
}

void PaintWolfHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 7, 8, 10, kWolfColours);
    p.FillBeveledBox(0, 1, 0, 6, 6, 5, kFur);
    p.FillBox(2, 1, 6, 4, 3, 9, kFur);
    p.RecolourBox(2, 1, 6, 4, 1, 9, kBelly);
    p.RecolourBox(2, 3, 9, 4, 3, 9, kNose);
    p.RecolourBox(2, 1, 9, 2, 1, 9, kTooth);
    p.RecolourBox(4, 1, 9, 4, 1, 9, kTooth);
    p.RecolourBox(1, 4, 5, 1, 4, 5, kEye);
    p.RecolourBox(5, 4, 5, 5, 4, 5, kEye);
    p.FillBox(0, 7, 1, 1, 7, 2, kFurDark);  // ears
    p.FillBox(5, 7, 1, 6, 7, 2, kFurDark);
    p.RecolourBox(0, 1, 3, 6, 2, 5, kBelly);  // pale cheeks
}

void PaintWolfLeg(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 6, 3, kWolfColours);
    p.FillBox(0, 0, 0, 2, 5, 2, kFur);
    p.RecolourBox(0, 0, 0, 2, 0, 2, kFurDark);
    p.RecolourBox(0, 0, 2, 2, 0, 2, kNose);  // claws
}

void PaintWolfTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 3, 8, kWolfColours);
    p.FillBox(0, 0, 0, 2, 2, 7, kFur);
    p.ClearBox(0, 0, 0, 0, 0, 7);
    p.ClearBox(2, 2, 0, 2, 2, 7);
    p.RecolourBox(0, 0, 0, 2, 2, 1, kBelly);  // the pale tip
}

// ---- Camel: a humped body, a long neck carrying the head, long legs, a saddle.

void PaintCamelBody(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 13, 16, kCamelColours);
    p.FillBeveledBox(0, 0, 0, 9, 8, 15, kFur);
    p.FillEllipsoid(2, 6, 4, 7, 12, 11, kFur, true);
    p.RecolourBox(0, 0, 2, 9, 1, 13, kBelly);
    Speckle(p, 0, 2, 0, 9, 12, 15, kFurDark, 7);
}

void PaintCamelHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 6, 16, 12, kCamelColours);
    p.FillBox(1, 0, 0, 4, 11, 3, kFur);  // the neck rises from the shoulders
    p.FillBeveledBox(0, 10, 2, 5, 15, 8, kFur);
    p.FillBox(1, 10, 8, 4, 13, 11, kFur);
    p.RecolourBox(1, 10, 8, 4, 10, 11, kBelly);
    p.RecolourBox(1, 12, 11, 1, 12, 11, kNose);
    p.RecolourBox(4, 12, 11, 4, 12, 11, kNose);
    p.RecolourBox(0, 13, 6, 0, 13, 6, kEye);
    p.RecolourBox(5, 13, 6, 5, 13, 6, kEye);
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

void PaintCamelTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 2, 7, 2, kCamelColours);
    p.FillBox(0, 0, 0, 1, 6, 1, kFur);
    p.RecolourBox(0, 0, 0, 1, 1, 1, kFurDark);
}

void PaintCamelSaddle(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 10, 3, 8, kCamelColours);
    p.FillBox(0, 0, 0, 9, 0, 7, kCloth);
    p.RecolourBox(0, 0, 0, 9, 0, 0, kGold);
    p.RecolourBox(0, 0, 7, 9, 0, 7, kGold);
    p.FillBox(2, 1, 1, 7, 1, 6, kSaddleLeather);
    p.FillBox(3, 2, 6, 6, 2, 6, kSaddleLeather);  // pommel
    p.FillBox(3, 2, 1, 6, 2, 1, kSaddleLeather);  // cantle
}

void PaintCamelArmour(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 12, 9, 17, kCamelColours);
    p.FillBox(0, 1, 0, 0, 8, 16, kMetal);
    p.FillBox(11, 1, 0, 11, 8, 16, kMetal);
    p.FillBox(1, 2, 16, 10, 8, 16, kMetal);  // the breast plate
    p.RecolourBox(0, 1, 0, 11, 1, 16, kMetalDark);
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
    for (int z = 1; z <= 14; z += 3)
        p.FillBox(4, 6, z, 5, 6, z, kMetal);
}

void PaintBasiliskHead(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 8, 6, 10, kBasiliskColours);
    p.FillBeveledBox(0, 0, 0, 7, 4, 6, kFur);
    p.FillBox(1, 0, 7, 6, 3, 9, kFur);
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
    p.FillBox(0, 0, 0, 2, 0, 3, kFurDark);
    p.RecolourBox(0, 0, 3, 2, 0, 3, kTooth);  // claws
}

void PaintBasiliskTail(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 4, 3, 14, kBasiliskColours);
    p.FillBox(0, 0, 8, 3, 2, 13, kFur);
    p.FillBox(1, 0, 3, 2, 1, 7, kFur);
    p.FillBox(1, 0, 0, 2, 0, 2, kFurDark);
    p.RecolourBox(0, 0, 8, 3, 0, 13, kBelly);
    for (int z = 9; z <= 13; z += 2)
        p.RecolourBox(1, 2, z, 2, 2, z, kMetal);
}

constexpr ContentModel kBeastModels[] = {
    {"mobs/wolf_body", PaintWolfBody},         {"mobs/wolf_head", PaintWolfHead},
    {"mobs/wolf_leg", PaintWolfLeg},           {"mobs/wolf_tail", PaintWolfTail},
    {"mobs/camel_body", PaintCamelBody},       {"mobs/camel_head", PaintCamelHead},
    {"mobs/camel_leg", PaintCamelLeg},         {"mobs/camel_tail", PaintCamelTail},
    {"mobs/camel_saddle", PaintCamelSaddle},   {"mobs/camel_armour", PaintCamelArmour},
    {"mobs/basilisk_body", PaintBasiliskBody}, {"mobs/basilisk_head", PaintBasiliskHead},
    {"mobs/basilisk_leg", PaintBasiliskLeg},   {"mobs/basilisk_tail", PaintBasiliskTail},
};

}  // namespace

std::span<const ContentModel> BeastModelTable() { return kBeastModels; }
