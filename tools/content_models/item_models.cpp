// The carried things that are neither tools nor gear: the potions, flasks and bottled
// drinks, the fish a rod brings up with its baits and junk, the buckets and the pet whistle.
// The hand holds a plain item upright, so these stand along y; the long ones lie along z,
// pointing ahead. The buckets are tools, held like them along z.
#include <array>

#include "content_models.h"

namespace {

// Bottles: a glass body with the liquid in its lower part, a neck and a cork.
constexpr std::uint8_t kGlass = 1, kGlassShine = 2, kLiquid = 3, kLiquidDark = 4, kCork = 5;

enum class BottleShape : std::uint8_t { kRound, kTall, kEmptyRound };

struct Bottle {
    const char* item;
    BottleShape shape;
    std::uint32_t liquid;
    std::uint32_t liquidDark;
};

void PaintBottle(VoxelModel& model, const Bottle& bottle)
{
    const VoxelPainter p = SizeContentModel(model, 4, 6, 4);
    p.SetPalette({0xCFE6EE, 0xF4FCFF, bottle.liquid, bottle.liquidDark, 0x8A5E34});
    if (bottle.shape == BottleShape::kTall) {
        p.FillBox(0, 0, 0, 3, 3, 3, kGlass);
        for (const int x : {0, 3})
            for (const int z : {0, 3}) p.ClearBox(x, 0, z, x, 3, z);
    } else {
        p.FillEllipsoid(0, 0, 0, 3, 3, 3, kGlass, false);
    }
    p.FillBox(1, 4, 1, 2, 4, 2, kGlass);
    p.FillBox(1, 5, 1, 2, 5, 2, kCork);
    if (bottle.shape != BottleShape::kEmptyRound) {
        p.RecolourBox(0, 0, 0, 3, 2, 3, kLiquid);
        p.RecolourBox(0, 0, 0, 3, 0, 3, kLiquidDark);
    }
    p.RecolourBox(1, 3, 0, 1, 3, 0, kGlassShine);
}

constexpr std::array<Bottle, 14> kBottles{{
    {"flask_empty", BottleShape::kEmptyRound, 0, 0},
    {"flask_sap", BottleShape::kRound, 0xE89A2A, 0xB06412},
    {"healing_potion", BottleShape::kRound, 0xD8283A, 0x9A1424},
    {"greater_healing_potion", BottleShape::kTall, 0xF02858, 0xA0103A},
    {"mana_potion", BottleShape::kRound, 0x2A5CE8, 0x1A3A9A},
    {"stamina_tonic", BottleShape::kTall, 0xE8D02A, 0xA8921A},
    {"swiftness_potion", BottleShape::kRound, 0x2AD8C8, 0x18968A},
    {"fire_elixir", BottleShape::kTall, 0xFF5A1A, 0xB83A0E},
    {"frost_elixir", BottleShape::kTall, 0x9AD8FF, 0x5A9AD0},
    {"water_breathing_potion", BottleShape::kRound, 0x2AA8E8, 0x1A6EA0},
    {"night_eye_potion", BottleShape::kRound, 0x9A5AE8, 0x5E2EA0},
    {"vigor_elixir", BottleShape::kTall, 0xF0B830, 0xA87A18},
    {"wine", BottleShape::kTall, 0x8A1A3A, 0x5A0E24},
    {"berry_juice", BottleShape::kRound, 0xA83A8A, 0x6E1E5A},
}};

// Fish, held by the tail with the head up: a body of the back's colour over a paler belly,
// a forked tail, a fin on the back and an eye on each side.
constexpr std::uint8_t kBack = 1, kBelly = 2, kFin = 3, kEye = 4;

enum class FishShape : std::uint8_t { kPlain, kLong, kLarge, kRound, kEel, kRay };

struct Fish {
    const char* item;
    FishShape shape;
    std::uint32_t back;
    std::uint32_t belly;
    std::uint32_t fin;
};

struct FishSize {
    int length;
    int height;
};

FishSize SizeOf(FishShape shape)
{
    switch (shape) {
    case FishShape::kLong: return {10, 3};
    case FishShape::kLarge: return {10, 5};
    case FishShape::kRound: return {6, 5};
    case FishShape::kEel: return {10, 2};
    case FishShape::kRay: return {7, 2};
    case FishShape::kPlain: break;
    }
    return {8, 4};
}

// A ray is broad and flat with a thin tail: its width lies along x.
void PaintRay(const VoxelPainter& p)
{
    p.FillEllipsoid(0, 0, 2, 6, 1, 6, kBack, false);
    p.RecolourBox(0, 0, 2, 6, 0, 6, kBelly);
    p.FillBox(3, 1, 0, 3, 1, 2, kFin);
    p.FillBox(2, 1, 5, 2, 1, 5, kEye);
    p.FillBox(4, 1, 5, 4, 1, 5, kEye);
}

void PaintFish(VoxelModel& model, const Fish& fish)
{
    const FishSize size = SizeOf(fish.shape);
    const bool ray = fish.shape == FishShape::kRay;
    const VoxelPainter p = SizeContentModel(model, ray ? 7 : 3, size.height + (ray ? 0 : 1), size.length);
    p.SetPalette({fish.back, fish.belly, fish.fin, 0x101014});
    if (ray) {
        PaintRay(p);
        return;
    }
    const int top = size.height - 1;
    const int head = size.length - 1;
    if (fish.shape == FishShape::kEel) {
        p.FillBox(0, 0, 0, 2, top, head, kBack);
        p.RecolourBox(0, 0, 0, 2, 0, head, kBelly);
        p.FillBox(1, top + 1, 2, 1, top + 1, head - 2, kFin);
    } else {
        p.FillEllipsoid(0, 0, 1, 2, top, head, kBack, false);
        p.RecolourBox(0, 0, 1, 2, top / 2 - 1, head, kBelly);
        p.FillBox(1, 0, 0, 1, top, 0, kFin);  // the tail
        p.FillBox(1, top + 1, head / 2 - 1, 1, top + 1, head / 2, kFin);
    }
    p.FillBox(0, top / 2 + 1, head - 1, 0, top / 2 + 1, head - 1, kEye);
    p.FillBox(2, top / 2 + 1, head - 1, 2, top / 2 + 1, head - 1, kEye);
}

constexpr std::array<Fish, 22> kFish{{
    {"trout", FishShape::kPlain, 0x6A7A4A, 0xE8C8B0, 0xC86A5A},
    {"carp", FishShape::kPlain, 0xB8862A, 0xE8D08A, 0x9A5A1A},
    {"perch", FishShape::kPlain, 0x7A9A3A, 0xE8E0A0, 0xE8702A},
    {"salmon", FishShape::kLarge, 0x6A7A8A, 0xF0A08A, 0x4A5A6A},
    {"pike", FishShape::kLong, 0x4A6A3A, 0xD8D8A8, 0x6A7A3A},
    {"pufferfish", FishShape::kRound, 0xD8B85A, 0xF0E8C8, 0x9A7A3A},
    {"catfish", FishShape::kPlain, 0x5A4A3A, 0xA89A8A, 0x3A2E22},
    {"eel", FishShape::kEel, 0x3A4A2A, 0x8A8A5A, 0x2A341E},
    {"tuna", FishShape::kLarge, 0x2A3A6A, 0xD8DCE8, 0xE8C82A},
    {"sturgeon", FishShape::kLarge, 0x5A5E66, 0xC8C8C0, 0x3A3E44},
    {"swordfish", FishShape::kLong, 0x2A4A8A, 0xE0E4EC, 0x1A2A5A},
    {"glowfin", FishShape::kPlain, 0x2A8A9A, 0x9AF0E8, 0x6AFFF0},
    {"anglerfish", FishShape::kRound, 0x3A2E3A, 0x6A5A6A, 0xF0E86A},
    {"ghost_fish", FishShape::kPlain, 0xD8E4EC, 0xF4F8FC, 0xAAC0D0},
    {"storm_marlin", FishShape::kLong, 0x3A4AA0, 0xD8E0FF, 0xF0F05A},
    {"leviathan_fry", FishShape::kLarge, 0x1A5A5A, 0x6AB0A0, 0x0E3A3A},
    {"abyssal_koi", FishShape::kPlain, 0xE84A2A, 0xF8F0E8, 0x1A1A2A},
    {"star_ray", FishShape::kRay, 0x5A4A8A, 0xD8D0F0, 0xF0E08A},
    {"magma_eel", FishShape::kEel, 0x2A1A1A, 0xFF6A1A, 0xFFA02A},
    {"ember_carp", FishShape::kPlain, 0xC83A1A, 0xF0A05A, 0xFF7A2A},
    {"obsidian_pike", FishShape::kLong, 0x1E1A24, 0x4A4256, 0x9A5AE8},
    {"grilled_fish", FishShape::kPlain, 0x8A5A2A, 0xC8904A, 0x5A3A1A},
}};

// Baits: a short segmented crawler with darker rings; the cricket has legs and feelers.
constexpr std::uint8_t kBody = 1, kRing = 2;

struct Bait {
    const char* item;
    std::uint32_t body;
    std::uint32_t ring;
    bool legs;
};

void PaintBait(VoxelModel& model, const Bait& bait)
{
    const VoxelPainter p = SizeContentModel(model, bait.legs ? 3 : 1, 1, 4);
    p.SetPalette({bait.body, bait.ring});
    const int x = bait.legs ? 1 : 0;
    p.FillBox(x, 0, 0, x, 0, 3, kBody);
    p.RecolourBox(x, 0, 1, x, 0, 1, kRing);
    if (!bait.legs) return;
    p.FillBox(0, 0, 1, 0, 0, 1, kRing);
    p.FillBox(2, 0, 1, 2, 0, 1, kRing);
    p.FillBox(0, 0, 3, 0, 0, 3, kRing);
    p.FillBox(2, 0, 3, 2, 0, 3, kRing);
}

constexpr std::array<Bait, 4> kBaits{{
    {"worm", 0xD88A8A, 0xA85A5E, false},
    {"cricket", 0x6A5A2A, 0x3A2E14, true},
    {"glow_worm", 0x9AF07A, 0x4AB05A, false},
    {"fire_grub", 0xF08A2A, 0xB8461A, false},
}};

// A bucket of grey metal with a handle across its top, empty or with water inside. The
// hand holds it as a tool, so it stands along z.
constexpr std::uint8_t kMetal = 1, kMetalDark = 2, kWater = 3;

void PaintBucketWith(VoxelModel& model, bool water)
{
    const VoxelPainter p = SizeContentModel(model, 5, 5, 6);
    p.SetPalette({0xA8ACB4, 0x6E727A, 0x3A7AD8});
    p.FillBeveledBox(0, 0, 0, 4, 4, 3, kMetal);
    p.ClearBox(1, 1, 1, 3, 3, 3);
    p.RecolourBox(0, 0, 3, 4, 4, 3, kMetalDark);
    if (water) p.FillBox(1, 1, 1, 3, 3, 2, kWater);
    p.FillBox(0, 2, 4, 0, 2, 4, kMetalDark);
    p.FillBox(4, 2, 4, 4, 2, 4, kMetalDark);
    p.FillBox(0, 2, 5, 4, 2, 5, kMetalDark);
}

void PaintBucket(VoxelModel& model) { PaintBucketWith(model, false); }
void PaintWaterBucket(VoxelModel& model) { PaintBucketWith(model, true); }

// A bone whistle with its mouthpiece at the bottom and a cord loop at the top.
void PaintPetWhistle(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 1, 5, 1);
    p.SetPalette({0xE8DCC0, 0x9A8A6A, 0xB0442A});
    p.FillBox(0, 0, 0, 0, 3, 0, 1);
    p.RecolourBox(0, 0, 0, 0, 0, 0, 2);
    p.RecolourBox(0, 2, 0, 0, 2, 0, 2);  // the sound hole
    p.FillBox(0, 4, 0, 0, 4, 0, 3);
}

// An old boot standing on its sole, the toe ahead and the leg up.
void PaintOldBoot(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 5, 5);
    p.SetPalette({0x5A4A34, 0x2E2418});
    p.FillBox(0, 0, 0, 2, 1, 4, 1);
    p.FillBox(0, 2, 0, 2, 4, 2, 1);
    p.RecolourBox(0, 0, 0, 2, 0, 4, 2);
    p.ClearBox(1, 3, 1, 1, 4, 1);
}

// A bleached branch with two knots.
void PaintDriftwood(VoxelModel& model)
{
    const VoxelPainter p = SizeContentModel(model, 3, 3, 8);
    p.SetPalette({0xB8AE9A, 0x847A66});
    p.FillBox(1, 1, 0, 1, 1, 7, 1);
    p.FillBox(0, 1, 2, 2, 1, 2, 1);
    p.FillBox(1, 0, 5, 1, 2, 5, 1);
    p.RecolourBox(0, 1, 2, 0, 1, 2, 2);
    p.RecolourBox(1, 2, 5, 1, 2, 5, 2);
}

VariantModelTable BuildTable()
{
    VariantModelTable table;
    AddItemRows<Bottle, PaintBottle>(table, kBottles);
    AddItemRows<Fish, PaintFish>(table, kFish);
    AddItemRows<Bait, PaintBait>(table, kBaits);
    table.rows.push_back({"items/bucket", PaintBucket});
    table.rows.push_back({"items/water_bucket", PaintWaterBucket});
    table.rows.push_back({"items/pet_whistle", PaintPetWhistle});
    table.rows.push_back({"items/old_boot", PaintOldBoot});
    table.rows.push_back({"items/driftwood", PaintDriftwood});
    return table;
}

}  // namespace

std::span<const ContentModel> ItemModelTable()
{
    static const VariantModelTable table = BuildTable();
    return table.rows;
}
