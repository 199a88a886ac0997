// What the faction members hold that the built-in table lacks: a short sword, a short bow
// and a guard's spear, each lying along z with its grip near z = 0.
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

constexpr ContentModel kGearModels[] = {
    {"weapons/short_sword", PaintShortSword},
    {"weapons/short_bow", PaintShortBow},
    {"weapons/guard_spear", PaintGuardSpear},
};

}  // namespace

std::span<const ContentModel> GearModelTable() { return kGearModels; }
