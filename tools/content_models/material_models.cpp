// The materials that have no built-in model: coins, ingots and the repair materials, the
// creatures' parts, the elemental spirits, the jewels, and the small instruments and keys.
// Plain items stand along y, as the hand holds them.
#include <array>

#include "content_models.h"
#include "models/builtin_model_builders.h"

namespace {

struct Ingot {
    const char* item;
    std::uint32_t main;
    std::uint32_t light;
    std::uint32_t dark;
};

// The built-in iron ingot's shape in the metal's colours.
void PaintMetalIngot(VoxelModel& model, const Ingot& ingot)
{
    const VoxelPainter p = SizeContentModel(model, kIngotSize[0], kIngotSize[1], kIngotSize[2]);
    p.SetPalette({ingot.main, ingot.light, ingot.dark});
    PaintIngot(p);
}

constexpr std::array<Ingot, 7> kIngots{{
    {"copper_ingot", 0xC87533, 0xE8A060, 0x8E4E20},
    {"titanium_ingot", 0x9AA6B4, 0xD0DAE4, 0x5E6A78},
    {"mithril_ingot", 0x7EC4E0, 0xC8F0FF, 0x3E84A2},
    {"adamantite_ingot", 0x6A3A8E, 0x9A6AC0, 0x3A1A54},
    {"iron_velk", 0x8A8E98, 0xB8BCC8, 0x4A4E58},
    {"steel_velk", 0x4A4E5A, 0x7A808E, 0x2A2C34},
    {"gold_velk", 0xD8A830, 0xF8E080, 0x9A7218},
}};

// A short stack of coins.
struct Coin {
    const char* item;
    std::uint32_t face;
    std::uint32_t rim;
};

void PaintCoins(VoxelModel& model, const Coin& coin)
{
    const VoxelPainter p = SizeContentModel(model, 5, 3, 5);
    p.SetPalette({coin.face, coin.rim});
    p.FillEllipsoid(0, 0, 0, 4, 1, 4, 2, false);
    p.FillBox(1, 0, 1, 3, 1, 3, 2);
    p.FillEllipsoid(1, 2, 1, 4, 2, 4, 1, false);
    p.RecolourBox(2, 2, 2, 3, 2, 3, 2);
}

constexpr std::array<Coin, 3> kCoins{{
    {"copper_coin", 0xE0904A, 0x9A5424},
    {"silver_coin", 0xE0E4EC, 0x9AA0AC},
    {"gold_coin", 0xF8D050, 0xB08A1A},
}};

// An elemental spirit: a glowing orb with paler sparks and a wisp rising from it.
struct Spirit {
    const char* item;
    std::uint32_t core;
    std::uint32_t haze;
};

void PaintSpirit(VoxelModel& model, const Spirit& spirit)
{
    const VoxelPainter p = SizeContentModel(model, 5, 7, 5);
    p.SetPalette({spirit.core, spirit.haze});
    p.FillEllipsoid(0, 0, 0, 4, 4, 4, 1, false);
    p.RecolourBox(1, 3, 0, 1, 3, 4, 2);
    p.RecolourBox(3, 1, 0, 3, 1, 4, 2);
    p.FillBox(2, 5, 2, 2, 5, 2, 2);
    p.FillBox(1, 6, 2, 1, 6, 2, 2);
}

constexpr std::array<Spirit, 4> kSpirits{{
    {"fire_spirit", 0xFF6A1A, 0xFFC080},
    {"ice_spirit", 0x5AB8FF, 0xD8F4FF},
    {"wind_spirit", 0xB8F0D0, 0xF0FFF8},
    {"poison_spirit", 0x5AD83A, 0xB8F0A0},
}};

// A cut jewel: a square crown over a pointed base, with a bright facet.
struct Jewel {
    const char* item;
    std::uint32_t stone;
    std::uint32_t shade;
    std::uint32_t facet;
};

void PaintJewel(VoxelModel& model, const Jewel& jewel)
{
    const VoxelPainter p = SizeContentModel(model, 4, 5, 4);
    p.SetPalette({jewel.stone, jewel.shade, jewel.facet});
    p.FillBox(1, 0, 1, 2, 0, 2, 2);
    p.FillBox(0, 1, 0, 3, 2, 3, 2);
    p.FillBox(0, 3, 0, 3, 3, 3, 1);
    p.FillBox(1, 4, 1, 2, 4, 2, 1);
    for (const int x : {0, 3})
        for (const int z : {0, 3}) p.ClearBox(x, 1, z, x, 1, z);
    p.RecolourBox(1, 4, 1, 1, 4, 1, 3);
}

constexpr std::array<Jewel, 3> kJewels{{
    {"gem_blessing", 0xF0F4FF, 0xA8C8F0, 0xFFFFFF},
    {"gem_soul", 0x6A2AA8, 0x3A145E, 0xD0A0FF},
    {"gem_chaos", 0xD82AA8, 0x5A0E48, 0xFFA0E8},
}};

// A block of planks of the sturdy repair wood.
void PaintWoodVelk(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 6, 3, 10);
    p.SetPalette({0x9A6A3A, 0x6A4424, 0xC8965A});
    p.FillBox(0, 0, 0, 5, 2, 9, 1);
    p.RecolourBox(0, 1, 0, 5, 1, 9, 2);
    p.RecolourBox(0, 2, 0, 5, 2, 9, 3);
    p.RecolourBox(2, 2, 0, 2, 2, 9, 2);
}

// A feather: a white vane on a darker quill.
void PaintFeather(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 8, 1);
    p.SetPalette({0xF4F4F0, 0xB8B4A8});
    p.FillBox(1, 0, 0, 1, 7, 0, 2);
    p.FillBox(0, 2, 0, 2, 6, 0, 1);
    p.RecolourBox(1, 2, 0, 1, 6, 0, 2);
}

// The creatures' parts: a rounded scale, a curved plate of shell and a tapering fang.
void PaintScale(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 4, 4, 1);
    p.SetPalette({0x2AC8B8, 0x9AF0E8});
    p.FillEllipsoid(0, 0, 0, 3, 3, 0, 1, false);
    p.RecolourBox(1, 2, 0, 1, 2, 0, 2);
}

void PaintChitin(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 2, 4);
    p.SetPalette({0x7A4A22, 0xA8703A});
    p.FillBox(0, 0, 0, 4, 0, 3, 1);
    p.FillBox(1, 1, 0, 3, 1, 3, 2);
}

void PaintFang(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 2, 5, 2);
    p.SetPalette({0xF0ECDC, 0xC8C0A8});
    p.FillBox(0, 2, 0, 1, 4, 1, 1);
    p.FillBox(0, 1, 0, 0, 1, 0, 1);
    p.FillBox(0, 0, 0, 0, 0, 0, 2);
    p.RecolourBox(0, 4, 0, 1, 4, 1, 2);
}

// The dungeon key: a bone bow, a shaft and its bit.
void PaintDungeonKey(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 8, 1);
    p.SetPalette({0xE8DCC0, 0x9A8A6A});
    p.FillBox(0, 5, 0, 2, 7, 0, 1);
    p.ClearBox(1, 6, 0, 1, 6, 0);
    p.FillBox(1, 0, 0, 1, 4, 0, 1);
    p.FillBox(2, 0, 0, 2, 0, 0, 2);
    p.FillBox(2, 2, 0, 2, 2, 0, 2);
}

// A folded map: pale paper with a red route and a darker fold.
void PaintMap(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 6, 5, 1);
    p.SetPalette({0xE8DCB8, 0xB8A880, 0xC0303A});
    p.FillBox(0, 0, 0, 5, 4, 0, 1);
    p.RecolourBox(3, 0, 0, 3, 4, 0, 2);
    p.RecolourBox(1, 1, 0, 1, 2, 0, 3);
    p.RecolourBox(2, 3, 0, 4, 3, 0, 3);
}

// The round instruments: a face in a metal case with a loop on top and a hand or needle.
struct Dial {
    const char* item;
    std::uint32_t casing;
    std::uint32_t face;
    std::uint32_t hand;
};

void PaintDial(VoxelModel& model, const Dial& dial)
{
    const VoxelPainter p = SizeContentModel(model, 5, 6, 2);
    p.SetPalette({dial.casing, dial.face, dial.hand});
    p.FillEllipsoid(0, 0, 0, 4, 4, 1, 1, false);
    p.FillBox(1, 1, 1, 3, 3, 1, 2);
    p.FillBox(2, 2, 1, 2, 3, 1, 3);
    p.FillBox(2, 5, 0, 2, 5, 0, 1);
}

constexpr std::array<Dial, 4> kDials{{
    {"compass", 0x5A5E66, 0xF0ECDC, 0xC0303A},
    {"altimeter", 0xB8903A, 0xF0ECDC, 0x2A2A30},
    {"pocket_clock", 0xD8B040, 0xF8F4E8, 0x2A2A30},
    {"pedometer", 0xC87533, 0xF0ECDC, 0x2A2A30},
}};

VariantModelTable BuildTable()
{
    VariantModelTable table;
    AddItemRows<Ingot, PaintMetalIngot>(table, kIngots);
    AddItemRows<Coin, PaintCoins>(table, kCoins);
    AddItemRows<Spirit, PaintSpirit>(table, kSpirits);
    AddItemRows<Jewel, PaintJewel>(table, kJewels);
    AddItemRows<Dial, PaintDial>(table, kDials);
    table.rows.push_back({"items/wood_velk", PaintWoodVelk});
    table.rows.push_back({"items/feather", PaintFeather});
    table.rows.push_back({"items/scale", PaintScale});
    table.rows.push_back({"items/chitin", PaintChitin});
    table.rows.push_back({"items/fang", PaintFang});
    table.rows.push_back({"items/dungeon_key", PaintDungeonKey});
    table.rows.push_back({"items/dv_map", PaintMap});
    return table;
}

}  // namespace

std::span<const ContentModel> MaterialModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
