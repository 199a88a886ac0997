// The crafted tools and weapons of every material tier: axe, hoe, sword, bow and staff (and
// the pickaxe where the built-in table has none). Each lies along z with its handle at z = 0;
// a tier changes only the colours, so a stronger tool is told by its look at a glance.
#include <array>
#include <span>
#include <string>

#include "content_models.h"

namespace {

struct TierColours {
    std::uint32_t handle;
    std::uint32_t handleDark;
    std::uint32_t head;
    std::uint32_t headDark;
    std::uint32_t trim;
    std::uint32_t gem;  // the staff's glowing head
};

enum Slot : std::uint8_t { kHandle = 1, kHandleDark, kHead, kHeadDark, kTrim, kGem, kString };

constexpr std::uint32_t kStringColour = 0xE8E0C8;
constexpr std::uint8_t kGemGlow = 220;

constexpr TierColours kWooden{0x8A5A30, 0x6A4222, 0xB07C4A, 0x7A5230, 0xC8B080, 0x7ED84A};
constexpr TierColours kStone{0x8A5A30, 0x6A4222, 0x9A9EA4, 0x6A6E74, 0xC8B080, 0x9AD8F0};
constexpr TierColours kCopper{0x7A4E2A, 0x5A3618, 0xD08040, 0x9A5226, 0xE8C070, 0xF09040};
constexpr TierColours kSteel{0x5A4030, 0x3A2818, 0xC8CCD4, 0x8A8E98, 0xD8B040, 0x60B0FF};
constexpr TierColours kTitanium{0x3A3E46, 0x26282E, 0xB8C4D0, 0x7A8696, 0x9AE0F0, 0xB0F0FF};
constexpr TierColours kMithril{0x30465A, 0x1E2E3E, 0x9ED8F0, 0x5A9AB8, 0xF0FCFF, 0x80FFF0};
constexpr TierColours kAdamantite{0x2A2A30, 0x18181C, 0x6A3A8E, 0x44225E, 0xD8A0FF, 0xE070FF};
constexpr TierColours kCosmic{0x1A1830, 0x0E0C1E, 0x3A4AB0, 0x222C70, 0xF0E070, 0xFFF0A0};

VoxelPainter Start(VoxelModel& model, int x, int y, int z, const TierColours& c)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(std::array<std::uint32_t, 7>{c.handle, c.handleDark, c.head, c.headDark, c.trim, c.gem, kStringColour});
    return p;
}

// The built-in pickaxe's shape: a handle with a two-pointed head across it.
void PaintPickaxe(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 3, 11, 13, c);
    p.FillBox(1, 5, 0, 1, 5, 11, kHandle);
    p.FillBox(1, 5, 0, 1, 5, 0, kHandleDark);
    p.FillBox(1, 1, 10, 1, 9, 11, kHead);
    p.FillBox(1, 0, 10, 1, 0, 10, kHeadDark);
    p.FillBox(1, 10, 10, 1, 10, 10, kHeadDark);
    p.FillBox(0, 4, 9, 2, 6, 12, kTrim);
    p.RecolourBox(0, 5, 9, 2, 5, 9, kHandleDark);
}

// A handle with a broad blade on one side of its end, the edge darker.
void PaintAxe(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 3, 8, 13, c);
    p.FillBox(1, 2, 0, 1, 2, 12, kHandle);
    p.FillBox(1, 2, 0, 1, 2, 0, kHandleDark);
    p.FillBox(1, 3, 8, 1, 6, 12, kHead);
    p.FillBox(1, 7, 7, 1, 7, 12, kHeadDark);
    p.FillBox(1, 0, 10, 1, 1, 11, kHead);  // the back spike
    p.FillBox(0, 2, 9, 2, 2, 11, kTrim);
}

// A long handle with a flat blade turned down at its end.
void PaintHoe(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 3, 6, 13, c);
    p.FillBox(1, 5, 0, 1, 5, 12, kHandle);
    p.FillBox(1, 5, 0, 1, 5, 0, kHandleDark);
    p.FillBox(0, 1, 11, 2, 4, 12, kHead);
    p.FillBox(0, 0, 11, 2, 0, 12, kHeadDark);
    p.FillBox(1, 5, 10, 1, 5, 10, kTrim);
}

// Pommel, grip, cross guard and a long blade with a darker point.
void PaintSword(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 5, 1, 17, c);
    p.FillBox(2, 0, 0, 2, 0, 0, kTrim);
    p.FillBox(2, 0, 1, 2, 0, 3, kHandle);
    p.RecolourBox(2, 0, 2, 2, 0, 2, kHandleDark);
    p.FillBox(0, 0, 4, 4, 0, 4, kTrim);
    p.FillBox(1, 0, 5, 3, 0, 15, kHead);
    p.RecolourBox(2, 0, 5, 2, 0, 15, kHeadDark);  // the fuller down the middle
    p.FillBox(2, 0, 16, 2, 0, 16, kHeadDark);
}

// A bent limb of the tier's wood or metal with a grip in the middle and the string behind.
void PaintBow(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 4, 1, 17, c);
    p.FillBox(2, 0, 0, 2, 0, 1, kHead);
    p.FillBox(1, 0, 2, 1, 0, 4, kHead);
    p.FillBox(0, 0, 5, 0, 0, 11, kHead);
    p.FillBox(1, 0, 12, 1, 0, 14, kHead);
    p.FillBox(2, 0, 15, 2, 0, 16, kHead);
    p.RecolourBox(0, 0, 7, 0, 0, 9, kHandle);
    p.RecolourBox(2, 0, 0, 2, 0, 0, kTrim);
    p.RecolourBox(2, 0, 16, 2, 0, 16, kTrim);
    p.FillBox(3, 0, 0, 3, 0, 16, kString);
}

// A shaft with trim rings and a glowing gem held by four prongs at its far end.
void PaintStaff(VoxelModel& model, const TierColours& c)
{
    const VoxelPainter p = Start(model, 5, 5, 21, c);
    model.materials[kGem] = kGemGlow;
    p.FillBox(2, 2, 0, 2, 2, 16, kHandle);
    p.FillBox(2, 2, 0, 2, 2, 0, kTrim);
    for (const int z : {4, 8, 12}) p.FillBox(2, 2, z, 2, 2, z, kHandleDark);
    p.FillBox(1, 1, 16, 3, 3, 16, kTrim);
    for (const auto& [x, y] : std::array<std::array<int, 2>, 4>{{{0, 2}, {4, 2}, {2, 0}, {2, 4}}})
        p.FillBox(x, y, 17, x, y, 19, kHead);
    p.FillBox(1, 1, 17, 3, 3, 19, kGem);
    p.FillBox(2, 2, 20, 2, 2, 20, kGem);
}

struct Tier {
    const char* id;
    const TierColours* colours;
    bool builtinPickaxe;  // the built-in table already has this tier's pickaxe
};

constexpr Tier kTiers[] = {
    {"wooden", &kWooden, true},      {"stone", &kStone, true},     {"copper", &kCopper, false},
    {"steel", &kSteel, false},       {"titanium", &kTitanium, false}, {"mithril", &kMithril, false},
    {"adamantite", &kAdamantite, false}, {"cosmic", &kCosmic, false},
};

struct Kind {
    const char* folder;
    const char* id;
    ContentModelVariantPainter paint;
};

constexpr Kind kPickaxe{"tools/", "pickaxe", PaintVariant<TierColours, PaintPickaxe>};
constexpr Kind kOtherKinds[] = {
    {"tools/", "axe", PaintVariant<TierColours, PaintAxe>},
    {"tools/", "hoe", PaintVariant<TierColours, PaintHoe>},
    {"weapons/", "sword", PaintVariant<TierColours, PaintSword>},
    {"weapons/", "bow", PaintVariant<TierColours, PaintBow>},
    {"weapons/", "staff", PaintVariant<TierColours, PaintStaff>},
};

VariantModelTable BuildTable()
{
    VariantModelTable table;
    for (const Tier& tier : kTiers) {
        const auto add = [&](const Kind& kind) {
            table.Add(std::string(kind.folder) + tier.id + "_" + kind.id, kind.paint, tier.colours);
        };
        if (!tier.builtinPickaxe) add(kPickaxe);
        for (const Kind& kind : kOtherKinds) add(kind);
    }
    return table;
}

}  // namespace

std::span<const ContentModel> TierGearModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
