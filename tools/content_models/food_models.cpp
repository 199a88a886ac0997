// The foods, the crops as they are picked and the seed packets. Plain items stand in the
// hand as they sit on a table, so each stands along y.
#include <array>

#include "content_models.h"

namespace {

// A wooden bowl filled to the brim, a few pieces floating.
struct Bowl {
    const char* item;
    std::uint32_t soup;
    std::uint32_t pieces;
};

void PaintBowl(VoxelModel& model, const Bowl& bowl)
{
    const VoxelPainter p = SizeContentModel(model, 6, 3, 6);
    p.SetPalette({0x8A5A2E, 0x5E3C1E, bowl.soup, bowl.pieces});
    p.FillBox(1, 0, 1, 4, 0, 4, 2);
    p.FillBox(0, 1, 0, 5, 2, 5, 1);
    for (const int x : {0, 5})
        for (const int z : {0, 5}) p.ClearBox(x, 1, z, x, 2, z);
    p.FillBox(1, 2, 1, 4, 2, 4, 3);
    p.RecolourBox(2, 2, 1, 2, 2, 1, 4);
    p.RecolourBox(4, 2, 3, 4, 2, 3, 4);
    p.RecolourBox(1, 2, 4, 1, 2, 4, 4);
}

constexpr std::array<Bowl, 5> kBowls{{
    {"vegetable_soup", 0xC8742A, 0x4E9A34},
    {"fish_soup", 0xE8D8B0, 0xE8904A},
    {"mushroom_broth", 0xA85A3A, 0xF0E8D8},
    {"meat_stew", 0x7A3E1E, 0xE8742A},
    {"pumpkin_soup", 0xE8862A, 0xF8E8C0},
}};

// A round pie in a golden crust, its filling seen through a lattice.
struct Pie {
    const char* item;
    std::uint32_t filling;
};

void PaintPie(VoxelModel& model, const Pie& pie)
{
    const VoxelPainter p = SizeContentModel(model, 7, 3, 7);
    p.SetPalette({0xD8A050, 0xA8702E, pie.filling});
    p.FillEllipsoid(0, 0, 0, 6, 2, 6, 1, false);
    p.RecolourBox(0, 0, 0, 6, 0, 6, 2);
    p.FillBox(1, 2, 1, 5, 2, 5, 3);
    p.RecolourBox(1, 2, 3, 5, 2, 3, 1);
    p.RecolourBox(3, 2, 1, 3, 2, 5, 1);
}

constexpr std::array<Pie, 3> kPies{{
    {"berry_pie", 0x8A2A6A},
    {"pumpkin_pie", 0xE8862A},
    {"meat_pie", 0x7A3E1E},
}};

// A lump: a potato, or one baked with its skin split open on top.
struct Lump {
    const char* item;
    std::uint32_t skin;
    std::uint32_t inside;
    bool opened;
};

void PaintLump(VoxelModel& model, const Lump& lump)
{
    const VoxelPainter p = SizeContentModel(model, 6, 4, 5);
    p.SetPalette({lump.skin, lump.inside});
    p.FillEllipsoid(0, 0, 0, 5, 3, 4, 1, false);
    if (lump.opened) p.RecolourBox(2, 3, 1, 3, 3, 3, 2);
    p.RecolourBox(1, 2, 0, 1, 2, 0, 2);  // an eye of the skin
}

constexpr std::array<Lump, 2> kLumps{{
    {"potato", 0xC89A5A, 0x8A6A3A, false},
    {"baked_potato", 0x8A5A2E, 0xF8E8A0, true},
}};

// A seed packet of paper with the crop's colour on its label.
struct Packet {
    const char* item;
    std::uint32_t label;
};

void PaintPacket(VoxelModel& model, const Packet& packet)
{
    const VoxelPainter p = SizeContentModel(model, 4, 5, 1);
    p.SetPalette({0xE8DCC0, 0xB8A880, packet.label});
    p.FillBox(0, 0, 0, 3, 4, 0, 1);
    p.RecolourBox(0, 4, 0, 3, 4, 0, 2);
    p.RecolourBox(1, 1, 0, 2, 2, 0, 3);
}

constexpr std::array<Packet, 6> kPackets{{
    {"wheat_seeds", 0xD8B040},
    {"carrot_seeds", 0xE8742A},
    {"potato_seeds", 0xC89A5A},
    {"pumpkin_seeds", 0xE8862A},
    {"grape_seeds", 0x6A2A7A},
    {"cotton_seeds", 0xF4F0E8},
}};

// A roasted drumstick: the meat round its bone, the bone's end sticking out below.
void PaintCookedMeat(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 8, 4);
    p.SetPalette({0x8A4A22, 0x5E2E14, 0xF2ECDC});
    p.FillEllipsoid(0, 2, 0, 4, 7, 3, 1, false);
    p.RecolourBox(0, 2, 0, 4, 3, 3, 2);
    p.FillBox(2, 0, 1, 2, 2, 2, 3);
    p.FillBox(1, 0, 1, 3, 0, 2, 3);
}

// A brown mushroom roasted on a stick.
void PaintRoastedMushroom(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 9, 5);
    p.SetPalette({0x9A6A3A, 0x6A3A1E, 0x4A2814, 0xE8D8B8});
    p.FillBox(2, 0, 2, 2, 5, 2, 1);
    p.FillEllipsoid(0, 5, 0, 4, 8, 4, 2, true);
    p.RecolourBox(0, 5, 0, 4, 5, 4, 4);
    p.RecolourBox(1, 8, 1, 1, 8, 1, 3);
}

// A carrot with its leaves on top.
void PaintCarrot(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 9, 3);
    p.SetPalette({0xE8742A, 0xB8501A, 0x4E9A34});
    p.FillBox(1, 0, 1, 1, 1, 1, 2);
    p.FillBox(1, 2, 0, 1, 5, 2, 1);
    p.FillBox(0, 3, 1, 2, 5, 1, 1);
    p.FillBox(1, 6, 1, 1, 8, 1, 3);
    p.FillBox(0, 7, 1, 0, 8, 1, 3);
    p.FillBox(2, 7, 1, 2, 8, 1, 3);
}

// A ribbed pumpkin with its stalk.
void PaintPumpkin(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 8, 7, 8);
    p.SetPalette({0xE8862A, 0xB85E1A, 0x5A4A1E});
    p.FillEllipsoid(0, 0, 0, 7, 5, 7, 1, false);
    for (const int x : {1, 4, 6}) p.RecolourBox(x, 0, 0, x, 5, 7, 2);
    p.FillBox(3, 6, 3, 4, 6, 4, 3);
}

// A bunch of grapes hanging from its stalk.
void PaintGrapes(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 7, 3);
    p.SetPalette({0x7A2A8A, 0xA85AB8, 0x5A4A1E});
    p.FillBox(2, 0, 1, 2, 0, 1, 1);
    p.FillBox(1, 1, 0, 3, 2, 2, 1);
    p.FillBox(0, 3, 0, 4, 4, 2, 1);
    for (const int x : {1, 3}) p.RecolourBox(x, 4, 2, x, 4, 2, 2);
    p.RecolourBox(2, 2, 2, 2, 2, 2, 2);
    p.FillBox(2, 5, 1, 2, 6, 1, 3);
}

// A sheaf of wheat: the stalks tied in the middle, the ears at the top.
void PaintWheat(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 10, 3);
    p.SetPalette({0xD8B85A, 0xB8902A, 0x8A5A2E});
    p.FillBox(0, 0, 1, 2, 6, 1, 1);
    p.FillBox(1, 0, 0, 1, 6, 2, 1);
    p.FillBox(0, 7, 0, 2, 9, 2, 2);
    p.RecolourBox(0, 3, 0, 2, 3, 2, 3);
}

// A boll of cotton on its dry stalk.
void PaintCotton(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 6, 5);
    p.SetPalette({0xF8F4EC, 0xD8D0C0, 0x7A5A34});
    p.FillBox(2, 0, 2, 2, 1, 2, 3);
    p.FillEllipsoid(0, 1, 0, 4, 5, 4, 1, false);
    p.RecolourBox(0, 1, 0, 4, 1, 4, 2);
}

// A loaf with two cuts across its crust.
void PaintBread(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 4, 8);
    p.SetPalette({0xC88A3A, 0xE8C080, 0x8A5A22});
    p.FillEllipsoid(0, 0, 0, 4, 3, 7, 1, true);
    p.RecolourBox(0, 0, 0, 4, 0, 7, 3);
    for (const int z : {2, 5}) p.RecolourBox(1, 3, z, 3, 3, z, 2);
}

// The heart fruit: two red lobes meeting in a point, a leaf on top.
void PaintHeartFruit(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 6, 7, 3);
    p.SetPalette({0xD8203A, 0xF0607A, 0x4E9A34});
    p.FillBox(2, 0, 0, 3, 0, 2, 1);
    p.FillBox(1, 1, 0, 4, 1, 2, 1);
    p.FillBox(0, 2, 0, 5, 3, 2, 1);
    p.FillBox(0, 4, 0, 1, 4, 2, 1);
    p.FillBox(4, 4, 0, 5, 4, 2, 1);
    p.RecolourBox(1, 3, 2, 1, 3, 2, 2);
    p.FillBox(3, 5, 1, 3, 6, 1, 3);
}

// A wooden mug of beer with a head of foam and its handle.
void PaintBeer(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 5, 5, 4);
    p.SetPalette({0x8A5A2E, 0x5E3C1E, 0xF8F0D8});
    p.FillBox(0, 0, 0, 3, 3, 3, 1);
    p.RecolourBox(0, 1, 0, 3, 1, 3, 2);
    p.FillBox(0, 4, 0, 3, 4, 3, 3);
    p.FillBox(4, 1, 1, 4, 3, 2, 2);
    p.ClearBox(4, 2, 1, 4, 2, 2);
}

VariantModelTable BuildTable()
{
    VariantModelTable table;
    AddItemRows<Bowl, PaintBowl>(table, kBowls);
    AddItemRows<Pie, PaintPie>(table, kPies);
    AddItemRows<Lump, PaintLump>(table, kLumps);
    AddItemRows<Packet, PaintPacket>(table, kPackets);
    table.rows.push_back({"items/cooked_meat", PaintCookedMeat});
    table.rows.push_back({"items/roasted_mushroom", PaintRoastedMushroom});
    table.rows.push_back({"items/carrot", PaintCarrot});
    table.rows.push_back({"items/pumpkin", PaintPumpkin});
    table.rows.push_back({"items/grapes", PaintGrapes});
    table.rows.push_back({"items/wheat", PaintWheat});
    table.rows.push_back({"items/cotton", PaintCotton});
    table.rows.push_back({"items/bread", PaintBread});
    table.rows.push_back({"items/heart_fruit", PaintHeartFruit});
    table.rows.push_back({"items/beer", PaintBeer});
    return table;
}

}  // namespace

std::span<const ContentModel> FoodModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
