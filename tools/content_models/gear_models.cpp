// What the faction members hold that the built-in table lacks: a short sword, a short bow
// and a guard's spear; and the fishing rods of the five tiers. Each lies along z with its
// grip near z = 0.
#include <array>

#include "content_models.h"

namespace {

constexpr std::uint8_t kSteel = 1, kSteelDark = 2, kWood = 3, kGrip = 4, kGoldTrim = 5, kString = 6;
constexpr std::array<std::uint32_t, 6> kGearColours = {0xC8CCD4, 0x8A8E98, 0x8A5A2E, 0x4A2E1A, 0xD8B040, 0xE8E0C8};

VoxelPainter Start(VoxelModel& model, int x, int y, int z)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(kGearColours);
    return p;
}

void PaintShortSword(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 1, 14);
    p.FillBox(1, 0, 0, 1, 0, 0, kGoldTrim);
    p.FillBox(1, 0, 1, 1, 0, 2, kGrip);
    p.FillBox(0, 0, 3, 2, 0, 3, kGoldTrim);
    p.FillBox(1, 0, 4, 1, 0, 13, kSteel);
    p.RecolourBox(1, 0, 13, 1, 0, 13, kSteelDark);
}

// The plain iron short sword a new pack's first weapon carries: the faction sword's shape in
// grey iron, with a dark iron guard and pommel instead of gold.
void PaintIronShortSword(VoxelModel& model)
{
    constexpr std::uint8_t kDarkIron = 5;  // the guard and pommel, where the faction sword has gold
    const VoxelPainter p = SizeContentModel(model, 3, 1, 14);
    p.SetPalette(std::array<std::uint32_t, 6>{0xA8ACB4, 0x6E727A, 0x8A5A2E, 0x4A2E1A, 0x5A5E66, 0xE8E0C8});
    p.FillBox(1, 0, 0, 1, 0, 0, kDarkIron);
    p.FillBox(1, 0, 1, 1, 0, 2, kGrip);
    p.FillBox(0, 0, 3, 2, 0, 3, kDarkIron);
    p.FillBox(1, 0, 4, 1, 0, 13, kSteel);
    p.RecolourBox(1, 0, 13, 1, 0, 13, kSteelDark);
}

void PaintShortBow(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 1, 14);
    p.FillBox(1, 0, 0, 1, 0, 1, kWood);
    p.FillBox(0, 0, 2, 0, 0, 11, kWood);
    p.FillBox(1, 0, 12, 1, 0, 13, kWood);
    p.RecolourBox(0, 0, 6, 0, 0, 7, kGrip);
    p.FillBox(2, 0, 0, 2, 0, 13, kString);
}

void PaintGuardSpear(VoxelModel& model)
{
    const VoxelPainter p = Start(model, 3, 1, 24);
    p.FillBox(1, 0, 0, 1, 0, 19, kWood);
    p.RecolourBox(1, 0, 5, 1, 0, 8, kGrip);
    p.FillBox(1, 0, 20, 1, 0, 23, kSteel);
    p.FillBox(0, 0, 21, 2, 0, 22, kSteel);
    p.RecolourBox(1, 0, 20, 1, 0, 20, kGoldTrim);
    p.RecolourBox(1, 0, 23, 1, 0, 23, kSteelDark);
}

// A rod: a cork handle with a reel, a long shaft of the tier's colour and a pale tip where
// the line leaves it (the items' "tip" is the middle of its far face).
constexpr std::uint8_t kCork = 1, kReel = 2, kShaft = 3, kShaftDark = 4, kRodTip = 5, kLineGuide = 6;

void PaintRod(VoxelModel& model, std::uint32_t shaft, std::uint32_t shaftDark, std::uint32_t tip)
{
    const VoxelPainter p = SizeContentModel(model, 3, 2, 26);
    p.SetPalette(std::array<std::uint32_t, 6>{0xB08858, 0x505860, shaft, shaftDark, tip, 0xD8B040});
    p.FillBox(1, 0, 0, 1, 0, 5, kCork);
    p.FillBox(0, 1, 3, 2, 1, 4, kReel);
    p.FillBox(1, 0, 6, 1, 0, 24, kShaft);
    p.RecolourBox(1, 0, 6, 1, 0, 7, kShaftDark);
    p.FillBox(1, 1, 12, 1, 1, 12, kLineGuide);
    p.FillBox(1, 1, 19, 1, 1, 19, kLineGuide);
    p.FillBox(1, 0, 25, 1, 0, 25, kRodTip);
}

void PaintWoodenRod(VoxelModel& model) { PaintRod(model, 0x8A5A2E, 0x5E3C1E, 0xE8E0C8); }
void PaintCopperRod(VoxelModel& model) { PaintRod(model, 0xC87533, 0x8E4E20, 0xF0C8A0); }
void PaintSteelRod(VoxelModel& model) { PaintRod(model, 0xA8ACB4, 0x6E727A, 0xE8ECF0); }
void PaintMithrilRod(VoxelModel& model) { PaintRod(model, 0x8ECFE6, 0x4E8EA8, 0xF0FCFF); }
void PaintMagmaRod(VoxelModel& model) { PaintRod(model, 0x3A2A2A, 0x1E1414, 0xFF7A1A); }

constexpr ContentModel kGearModels[] = {
    {"weapons/short_sword", PaintShortSword},
    {"items/short_sword_iron", PaintIronShortSword},
    {"weapons/short_bow", PaintShortBow},
    {"weapons/guard_spear", PaintGuardSpear},
    {"items/wooden_rod", PaintWoodenRod},
    {"items/copper_rod", PaintCopperRod},
    {"items/steel_rod", PaintSteelRod},
    {"items/mithril_rod", PaintMithrilRod},
    {"items/magma_rod", PaintMagmaRod},
};

}  // namespace

std::span<const ContentModel> GearModelTable() { return kGearModels; }
