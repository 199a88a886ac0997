// The crafted armour of every material tier that the built-in table lacks: helmet, chest,
// leg guard and boots, sized as the worn-gear fitting expects them (the leg guard 13 x 6 x 8
// on the body, the others as the built-in iron pieces). A tier changes only the colours.
#include <array>
#include <span>
#include <string>

#include "content_models.h"
#include "models/builtin_model_builders.h"

namespace {

struct ArmourColours {
    std::uint32_t main;
    std::uint32_t dark;
    std::uint32_t light;
    std::uint32_t trim;
    std::uint32_t strap;
};

enum Slot : std::uint8_t { kMain = 1, kDark, kLight, kTrim, kStrap };

constexpr ArmourColours kLeather{0x8E5A32, 0x5E3A1E, 0xB07A48, 0xC8A060, 0x4A2E18};
constexpr ArmourColours kStone{0x8A8E94, 0x5E6268, 0xB0B4BA, 0xC8B080, 0x5A3820};
constexpr ArmourColours kCopper{0xC87533, 0x8E4E20, 0xE8A060, 0xF0D080, 0x5A3820};
constexpr ArmourColours kSteel{0x8A92A0, 0x586070, 0xC4CBD8, 0xD4A030, 0x5A3820};
constexpr ArmourColours kTitanium{0x9AA6B4, 0x5E6A78, 0xD0DAE4, 0x9AE0F0, 0x2E3038};
constexpr ArmourColours kMithril{0x7EC4E0, 0x3E84A2, 0xC8F0FF, 0xF0FCFF, 0x243A4E};
constexpr ArmourColours kAdamantite{0x5A2E7E, 0x3A1A54, 0x8A5AB0, 0xD8A0FF, 0x1E1424};
constexpr ArmourColours kCosmic{0x2A3A9E, 0x18225E, 0x5A6ADE, 0xF0E070, 0x0E0C1E};

VoxelPainter Start(VoxelModel& model, int x, int y, int z, const ArmourColours& c)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(std::array<std::uint32_t, 5>{c.main, c.dark, c.light, c.trim, c.strap});
    return p;
}

// Helmet, chest and boots: the built-in iron pieces' shapes in the tier's colours.
void PaintHelmet(VoxelModel& model, const ArmourColours& c)
{
    PaintPlateHelmet(Start(model, kPlateHelmetSize[0], kPlateHelmetSize[1], kPlateHelmetSize[2], c));
}

void PaintChest(VoxelModel& model, const ArmourColours& c)
{
    PaintPlateChest(Start(model, kPlateChestSize[0], kPlateChestSize[1], kPlateChestSize[2], c));
}

void PaintBoot(VoxelModel& model, const ArmourColours& c)
{
    PaintPlateBoot(Start(model, kPlateBootSize[0], kPlateBootSize[1], kPlateBootSize[2], c));
}

// A belt with plates hanging over the hips, front and back, open between the legs.
void PaintLegGuard(VoxelModel& model, const ArmourColours& c)
{
    const VoxelPainter p = Start(model, 13, 6, 8, c);
    p.FillBox(1, 4, 1, 11, 5, 6, kStrap);
    p.ClearBox(2, 4, 2, 10, 5, 5);
    p.RecolourBox(5, 4, 6, 7, 5, 6, kTrim);  // the buckle
    for (const int x0 : {0, 7}) {
        p.FillBox(x0, 0, 0, x0 + 5, 3, 0, kMain);
        p.FillBox(x0, 0, 7, x0 + 5, 3, 7, kMain);
        p.FillBox(x0 == 0 ? 0 : 12, 0, 1, x0 == 0 ? 0 : 12, 3, 6, kDark);
    }
    p.RecolourBox(0, 0, 0, 12, 0, 7, kDark);
}

struct ArmourTier {
    const char* id;
    const ArmourColours* colours;
    bool legsOnly;  // the built-in table has the tier's other pieces
};

constexpr ArmourTier kTiers[] = {
    {"leather", &kLeather, false}, {"stone", &kStone, false},       {"copper", &kCopper, false},
    {"steel", &kSteel, true},      {"titanium", &kTitanium, false}, {"mithril", &kMithril, false},
    {"adamantite", &kAdamantite, false}, {"cosmic", &kCosmic, false},
};

struct Piece {
    const char* id;
    ContentModelVariantPainter paint;
};

constexpr Piece kLegs{"legs", PaintVariant<ArmourColours, PaintLegGuard>};
constexpr Piece kOtherPieces[] = {
    {"helmet", PaintVariant<ArmourColours, PaintHelmet>},
    {"chest", PaintVariant<ArmourColours, PaintChest>},
    {"boots", PaintVariant<ArmourColours, PaintBoot>},
};

VariantModelTable BuildTable()
{
    VariantModelTable table;
    for (const ArmourTier& tier : kTiers) {
        const auto add = [&](const Piece& piece) {
            table.Add(std::string("armor/") + tier.id + "_" + piece.id, piece.paint, tier.colours);
        };
        add(kLegs);
        if (!tier.legsOnly)
            for (const Piece& piece : kOtherPieces) add(piece);
    }
    return table;
}

}  // namespace

std::span<const ContentModel> TierArmourModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
