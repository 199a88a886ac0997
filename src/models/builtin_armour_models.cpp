// The armour, wing and shield models of the built-in model table.
#include "models/builtin_model_builders.h"

namespace {

// The dragon set: its red scales and cyan eyes glow.
void SetDragonPalette(const VoxelPainter& p)
{
    p.SetPalette({0x22222E, 0x14141C, 0xA81824, 0xFA2035, 0xF5C538, 0xB88C18, 0x6A7280, 0x454B58, 0x00E5FF});
    p.model.materials[4] = 220;
    p.model.materials[9] = 255;
}

void SetIronPalette(const VoxelPainter& p) { p.SetPalette({0x8A92A0, 0x586070, 0xC4CBD8, 0xD4A030, 0x5A3820}); }

// The open helmet shell shared by the dragon and iron helmets: a bevelled box with a
// rounded top, hollowed from below.
void PaintHelmetShell(const VoxelPainter& p)
{
    p.FillBeveledBox(0, 1, 0, 13, 11, 12, 1);
    p.ClearOutline(0, 11, 0, 13, 12);
    p.ClearBox(1, 0, 1, 12, 10, 11);
}

// The heater-shield outline, two layers deep: rows narrow toward the bottom, the row ends
// and the top row in the rim colour.
void PaintShieldOutline(const VoxelPainter& p, std::uint8_t face, std::uint8_t rim)
{
    for (int y = 0; y <= 18; ++y) {
        const float w = y < 10 ? (static_cast<float>(y) / 10.0f) * 4.0f + 1.0f : 5.0f;
        const int x0 = static_cast<int>(5.0f - w);
        const int x1 = static_cast<int>(5.0f + w);
        p.FillBox(x0, y, 0, x1, y, 1, face);
        p.FillBox(x0, y, 1, x0, y, 1, rim);
        p.FillBox(x1, y, 1, x1, y, 1, rim);
    }
    p.FillBox(1, 18, 1, 9, 18, 1, rim);
}

// A spar two layers deep (z 1..2) and `width` cells wide, one row per y from y0 to y1,
// its left edge moving from x0 to x1 in truncated even steps.
void PaintRisingSpar(const VoxelPainter& p, int x0, int y0, int x1, int y1, int width, std::uint8_t index)
{
    const int rows = y1 - y0;
    for (int row = 0; row <= rows; ++row) {
        const int x = x0 + (rows > 0 ? (x1 - x0) * row / rows : 0);
        p.FillBox(x, y0 + row, 1, x + width - 1, y0 + row, 2, index);
    }
}

// A feather band in layer z 1, two cells wide, one cell per row, shifting right as it climbs.
void PaintFeatherBand(const VoxelPainter& p, int x0, int y0, int rows, int shift, std::uint8_t index)
{
    for (int row = 0; row < rows; ++row) {
        const int x = x0 + shift * row / (rows - 1);
        p.FillBox(x, y0 + row, 1, x + 1, y0 + row, 1, index);
    }
}

}  // namespace

void BuildDragonHelmet(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 14, 14, 13);
    SetDragonPalette(p);
    PaintHelmetShell(p);
    p.FillBox(6, 11, 2, 7, 12, 10, 5);  // crest with its red core
    p.FillBox(6, 11, 5, 7, 12, 7, 4);
    // Horns rising backwards, one layer per step, with gold tips.
    for (const int x0 : {1, 11}) {
        for (int k = 0; k <= 4; ++k) p.FillBox(x0, 8 + k, 4 - k, x0 + 1, 8 + k, 5 - k, 2);
        p.FillBox(x0, 12, 0, x0 + 1, 12, 0, 5);
    }
    p.FillBox(3, 4, 12, 10, 6, 12, 8);  // visor with glowing eye slits
    p.FillBox(4, 5, 12, 5, 5, 12, 9);
    p.FillBox(8, 5, 12, 9, 5, 12, 9);
    p.FillBox(1, 0, 7, 2, 5, 11, 1);  // cheek guards and chin
    p.FillBox(11, 0, 7, 12, 5, 11, 1);
    p.FillBox(4, 0, 11, 9, 3, 12, 1);
}

void BuildDragonChest(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 13, 8, 8);
    SetDragonPalette(p);
    p.FillBeveledBox(2, 0, 5, 10, 6, 7, 1);  // front plate
    p.FillBox(3, 2, 7, 9, 5, 7, 3);
    p.FillBox(4, 3, 7, 8, 4, 7, 4);
    p.RecolourBox(2, 0, 7, 10, 1, 7, 6);
    p.FillBeveledBox(3, 1, 0, 9, 6, 2, 2);  // back plate
    p.FillBox(4, 3, 0, 4, 5, 1, 7);
    p.FillBox(8, 3, 0, 8, 5, 1, 7);
    p.FillBox(5, 2, 0, 7, 6, 0, 5);
    for (const int x0 : {0, 9}) {  // shoulder pads
        p.FillBeveledBox(x0, 4, 1, x0 + 3, 7, 6, 1);
        p.FillBox(x0, 7, 2, x0 + 3, 7, 5, 5);
    }
    p.RecolourBox(0, 5, 6, 2, 6, 6, 4);
    p.RecolourBox(10, 5, 6, 12, 6, 6, 4);
}

void BuildDragonBoots(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 6, 6, 7);
    SetDragonPalette(p);
    p.FillBeveledBox(0, 0, 0, 5, 3, 6, 1);
    p.ClearBox(0, 3, 5, 5, 3, 6);
    p.FillBox(1, 3, 2, 4, 5, 4, 2);  // shin
    p.FillBox(1, 3, 5, 4, 5, 5, 7);
    p.FillBox(2, 4, 5, 3, 4, 5, 4);
    p.RecolourBox(0, 0, 0, 5, 0, 6, 8);  // sole
    p.RecolourBox(0, 2, 0, 5, 2, 0, 5);  // heel row
}

void BuildDragonShield(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 11, 19, 3);
    SetDragonPalette(p);
    PaintShieldOutline(p, 1, 5);
    p.FillBox(3, 8, 1, 7, 14, 1, 3);  // emblem with a raised core
    p.FillBox(4, 10, 2, 6, 12, 2, 4);
    p.FillBox(5, 5, 1, 5, 7, 1, 5);  // spike
}

void BuildArchangelWings(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 18, 22, 3);
    p.SetPalette({0xF6CE42, 0x8C701A, 0xF5F7FA, 0x72D2F8, 0x4CE4FF, 0xFFE040});
    model.materials[5] = 255;
    model.materials[6] = 255;
    PaintRisingSpar(p, 1, 8, 5, 18, 2, 1);  // the bone
    p.FillBox(5, 18, 1, 14, 20, 2, 1);      // top bar and its glowing tip
    p.FillBox(14, 19, 1, 16, 21, 2, 6);
    PaintFeatherBand(p, 10, 5, 14, 6, 3);
    PaintFeatherBand(p, 6, 2, 14, 6, 3);
    PaintFeatherBand(p, 2, 0, 12, 4, 3);
    p.FillBox(10, 4, 1, 11, 4, 1, 4);
    p.FillBox(6, 1, 1, 7, 1, 1, 4);
    constexpr int kTips[5][3] = {{10, 10, 3}, {12, 13, 6}, {15, 16, 9}, {6, 6, 0}, {8, 9, 3}};
    for (const auto& tip : kTips) p.FillBox(tip[0], tip[2], 1, tip[1], tip[2], 1, 5);
    p.FillBox(2, 0, 1, 3, 0, 1, 6);
}

void BuildDragonWings(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 18, 20, 3);
    p.SetPalette({0x261E24, 0x140E12, 0xB81A26, 0x6E0E16, 0xFF5818, 0xE2BA38});
    model.materials[5] = 255;
    PaintRisingSpar(p, 1, 8, 6, 18, 2, 1);  // arm bone with its claw
    p.FillBox(6, 18, 1, 7, 19, 2, 6);
    // Three finger bones fanning down from the arm, each ending in a claw.
    for (int x = 7; x <= 16; ++x) p.FillBox(x, 18 - (4 * x - 28) / 9, 1, x, 18 - (4 * x - 28) / 9, 2, 1);
    for (int x = 6; x <= 14; ++x) p.FillBox(x, 14 - 7 * (x - 6) / 8, 1, x, 14 - 7 * (x - 6) / 8, 2, 1);
    for (int x = 4; x <= 10; ++x) p.FillBox(x, 10 - (9 * x - 36) / 6, 1, x, 10 - (9 * x - 36) / 6, 2, 1);
    p.FillBox(16, 14, 1, 17, 14, 2, 6);
    p.FillBox(14, 7, 1, 15, 7, 2, 6);
    p.FillBox(10, 1, 1, 11, 1, 2, 6);
    // Membranes with dark bands and glowing spots.
    p.FillBox(6, 12, 1, 15, 17, 1, 3);
    p.FillBox(5, 7, 1, 13, 13, 1, 3);
    p.FillBox(3, 2, 1, 9, 9, 1, 3);
    p.FillBox(6, 11, 1, 14, 12, 1, 4);
    p.FillBox(5, 6, 1, 12, 7, 1, 4);
    p.FillBox(14, 12, 1, 15, 13, 1, 5);
    p.FillBox(12, 5, 1, 13, 6, 1, 5);
    p.FillBox(8, 0, 1, 9, 1, 1, 5);
}

void PaintPlateHelmet(const VoxelPainter& p)
{
    PaintHelmetShell(p);
    p.FillBox(6, 11, 2, 7, 12, 10, 3);  // crest
    p.FillBox(3, 4, 12, 10, 6, 12, 2);  // visor with eye slits in the trim colour
    p.FillBox(4, 5, 12, 5, 5, 12, 4);
    p.FillBox(8, 5, 12, 9, 5, 12, 4);
    p.RecolourBox(0, 2, 12, 13, 3, 12, 4);  // brow band
}

void PaintPlateChest(const VoxelPainter& p)
{
    p.FillBeveledBox(2, 0, 5, 10, 6, 7, 1);
    p.FillBeveledBox(3, 1, 0, 9, 6, 2, 2);
    for (const int x0 : {0, 9}) {
        p.FillBeveledBox(x0, 4, 1, x0 + 3, 7, 6, 1);
        p.FillBox(x0, 7, 2, x0 + 3, 7, 5, 3);
    }
    p.FillBox(3, 3, 7, 9, 3, 7, 4);  // belt line
}

void PaintPlateBoot(const VoxelPainter& p)
{
    p.FillBeveledBox(0, 0, 0, 5, 3, 6, 1);
    p.ClearBox(0, 3, 5, 5, 3, 6);
    p.FillBox(1, 3, 2, 4, 5, 4, 2);
    p.FillBox(1, 3, 5, 4, 5, 5, 1);
    p.RecolourBox(0, 0, 0, 5, 0, 6, 2);
}

void BuildIronHelmet(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, kPlateHelmetSize[0], kPlateHelmetSize[1], kPlateHelmetSize[2]);
    SetIronPalette(p);
    PaintPlateHelmet(p);
}

void BuildIronChest(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, kPlateChestSize[0], kPlateChestSize[1], kPlateChestSize[2]);
    SetIronPalette(p);
    PaintPlateChest(p);
}

void BuildIronBoots(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, kPlateBootSize[0], kPlateBootSize[1], kPlateBootSize[2]);
    SetIronPalette(p);
    PaintPlateBoot(p);
}

void BuildClothWings(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 16, 18, 3);
    p.SetPalette({0x8C5628, 0x583416, 0xEBE4D2, 0xB8B09C});
    PaintRisingSpar(p, 1, 6, 5, 16, 1, 1);
    p.FillBox(5, 16, 1, 14, 17, 2, 1);
    for (int x = 5; x <= 13; ++x) p.FillBox(x, 16 - (12 * x - 60) / 8, 1, x, 16 - (12 * x - 60) / 8, 2, 2);
    p.FillBox(4, 4, 1, 13, 15, 1, 3);  // cloth panel, darker below
    p.FillBox(4, 4, 1, 13, 7, 1, 4);
}

void BuildRoundShield(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 13, 13, 3);
    p.SetPalette({0x8C5628, 0x583416, 0x7A8290, 0xB0B8C4});
    p.FillBox(0, 0, 0, 12, 12, 1, 1);
    p.FillBox(0, 0, 0, 12, 0, 1, 3);  // iron rim
    p.FillBox(0, 12, 0, 12, 12, 1, 3);
    p.FillBox(0, 0, 0, 0, 12, 1, 3);
    p.FillBox(12, 0, 0, 12, 12, 1, 3);
    p.FillBox(4, 4, 1, 8, 8, 2, 4);  // boss
    p.FillBox(5, 5, 2, 7, 7, 2, 3);
}

void BuildKiteShield(VoxelModel& model)
{
    const VoxelPainter p = SizeBuiltinModel(model, 11, 19, 3);
    p.SetPalette({0x606874, 0x8A92A0, 0xC4CBD8, 0xD4A030});
    PaintShieldOutline(p, 2, 1);
    p.FillBox(5, 4, 1, 5, 16, 2, 3);  // raised cross with a gold centre
    p.FillBox(2, 12, 1, 8, 12, 2, 3);
    p.FillBox(5, 12, 2, 5, 12, 2, 4);
}
