// The worn things beside the armour: backpacks on the back, pouches on the belt, the pendant
// on the chest, the rings, and two helmets of their own, the miner's lamp and the diving
// mask. Each is sized as the worn-gear fitting expects it: x across the body, y up, z from
// the body outwards (the helmets as the built-in iron helmet, facing +z).
#include <array>

#include "content_models.h"
#include "models/builtin_model_builders.h"

namespace {

constexpr std::uint8_t kCloth = 1, kClothDark = 2, kStrap = 3, kBuckle = 4;

struct Pack {
    const char* item;
    int width;
    int height;
    int depth;
    std::uint32_t cloth;
    std::uint32_t clothDark;
};

// A sack with a darker flap over its top, a pocket on its outer face and two straps against
// the back.
void PaintBackpack(VoxelModel& model, const Pack& pack)
{
    const VoxelPainter p = SizeContentModel(model, pack.width, pack.height, pack.depth);
    p.SetPalette({pack.cloth, pack.clothDark, 0x4A2E18, 0xD8B040});
    const int right = pack.width - 1;
    const int top = pack.height - 1;
    const int outer = pack.depth - 1;
    p.FillBeveledBox(0, 0, 0, right, top, outer, kCloth);
    p.RecolourBox(0, top - 2, 0, right, top, outer, kClothDark);
    p.FillBox(2, 1, outer, right - 2, top / 2, outer, kClothDark);  // the pocket
    p.FillBox(right / 2, top - 3, outer, right / 2, top - 3, outer, kBuckle);
    p.RecolourBox(1, 0, 0, 1, top, 0, kStrap);
    p.RecolourBox(right - 1, 0, 0, right - 1, top, 0, kStrap);
}

// A small bag hanging from its loop, the flap closed by a buckle.
void PaintPouch(VoxelModel& model, const Pack& pouch)
{
    const VoxelPainter p = SizeContentModel(model, pouch.width, pouch.height, pouch.depth);
    p.SetPalette({pouch.cloth, pouch.clothDark, 0x4A2E18, 0xD8B040});
    const int right = pouch.width - 1;
    const int top = pouch.height - 1;
    const int outer = pouch.depth - 1;
    p.FillBox(0, 0, 0, right, top - 1, outer, kCloth);
    p.RecolourBox(0, top - 2, 0, right, top - 1, outer, kClothDark);
    p.FillBox(right / 2, top, 0, right / 2, top, 0, kStrap);
    p.RecolourBox(right / 2, top - 2, outer, right / 2, top - 2, outer, kBuckle);
}

constexpr std::array<Pack, 3> kBackpacks{{
    {"leather_backpack", 8, 9, 3, 0x8E5A32, 0x5E3A1E},
    {"traveler_backpack", 9, 10, 4, 0x3A5A9A, 0x24386A},
    {"great_backpack", 10, 12, 5, 0xA83A32, 0x6E2220},
}};

constexpr std::array<Pack, 3> kPouches{{
    {"leather_pouch", 3, 4, 3, 0x8E5A32, 0x5E3A1E},
    {"miner_pouch", 3, 4, 3, 0x3A3A40, 0x222226},
    {"deep_pouch", 4, 5, 3, 0x4A2A7A, 0x2A1650},
}};

// A gem on a chain, hung at the chest.
void PaintPendant(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 4, 1);
    p.SetPalette({0xD8B040, 0x5AA8E8, 0xC8F0FF});
    p.FillBox(0, 3, 0, 0, 3, 0, 1);
    p.FillBox(2, 3, 0, 2, 3, 0, 1);
    p.FillBox(1, 2, 0, 1, 2, 0, 1);
    p.FillBox(0, 1, 0, 2, 1, 0, 2);
    p.FillBox(1, 0, 0, 1, 1, 0, 2);
    p.RecolourBox(1, 1, 0, 1, 1, 0, 3);
}

struct Ring {
    const char* item;
    std::uint32_t band;
    std::uint32_t stone;
};

// A band standing upright with its stone on top.
void PaintRing(VoxelModel& model, const Ring& ring)
{
    const VoxelPainter p = SizeContentModel(model, 3, 4, 1);
    p.SetPalette({ring.band, ring.stone});
    p.FillBox(0, 0, 0, 2, 2, 0, 1);
    p.ClearBox(1, 1, 0, 1, 1, 0);
    p.FillBox(1, 3, 0, 1, 3, 0, 2);
}

constexpr std::array<Ring, 2> kRings{{
    {"copper_ring", 0xC87533, 0xE8A060},
    {"emerald_ring", 0xD8B040, 0x2AC86A},
}};

// The iron helmet's shape in a miner's brown and yellow, with a lamp at the brow.
void PaintMinerLamp(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, kPlateHelmetSize[0], kPlateHelmetSize[1], kPlateHelmetSize[2]);
    p.SetPalette({0xD8A83A, 0x9A7220, 0xF0D070, 0x5A3820, 0x3A2814, 0xFFF4B0});
    PaintPlateHelmet(p);
    for (int x = 6; x <= 7; ++x)
        for (int y = 9; y <= 10; ++y) p.PaintFront(x, y, 6);
}

// A strap around the head at the eyes and a glass visor in a dark frame over the face.
void PaintDivingMask(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, kPlateHelmetSize[0], kPlateHelmetSize[1], kPlateHelmetSize[2]);
    p.SetPalette({0x2A2E36, 0x9ADCF0, 0xD8F4FF});
    const int right = kPlateHelmetSize[0] - 1;
    const int front = kPlateHelmetSize[2] - 1;
    p.FillBox(0, 7, 0, right, 8, front, 1);
    p.ClearBox(1, 7, 1, right - 1, 8, front - 1);
    p.FillBox(3, 5, front, right - 3, 10, front, 1);
    p.FillBox(4, 6, front, right - 4, 9, front, 2);
    p.RecolourBox(5, 8, front, 5, 9, front, 3);
}

VariantModelTable BuildTable()
{
    VariantModelTable table;
    AddItemRows<Pack, PaintBackpack>(table, kBackpacks);
    AddItemRows<Pack, PaintPouch>(table, kPouches);
    AddItemRows<Ring, PaintRing>(table, kRings);
    table.rows.push_back({"items/winter_vigor_pendant", PaintPendant});
    table.rows.push_back({"armor/miner_lamp", PaintMinerLamp});
    table.rows.push_back({"armor/diving_mask", PaintDivingMask});
    return table;
}

}  // namespace

std::span<const ContentModel> WornItemModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
