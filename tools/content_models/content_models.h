#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/voxel_model.h"
#include "models/voxel_painter.h"

// The models of the data folder's races, creatures and faction members that have no built-in
// model: each is painted by one function into a fresh model and written as a .vox file under
// the name it is loaded by ("elf/head" is mods/models/elf/head.vox; a name that starts with
// "skins/" would lie in mods/skins/, which is the player's).

using ContentModelPainter = void (*)(VoxelModel& model);
// A painter of a family of models (a tool of any tier), given the row's own variant.
using ContentModelVariantPainter = void (*)(VoxelModel& model, const void* variant);

struct ContentModel {
    std::string_view name;
    ContentModelPainter paint = nullptr;
    ContentModelVariantPainter paintVariant = nullptr;
    const void* variant = nullptr;
};

// The rows of a family painted per tier, with the names they point to kept alive.
struct VariantModelTable {
    std::deque<std::string> names;  // a deque: adding a name never moves the others
    std::vector<ContentModel> rows;

    void Add(std::string name, ContentModelVariantPainter paint, const void* variant)
    {
        names.push_back(std::move(name));
        rows.push_back({names.back(), nullptr, paint, variant});
    }
};

// A painter of one kind for any variant record of type V.
template <typename V, void (*Paint)(VoxelModel&, const V&)>
void PaintVariant(VoxelModel& model, const void* variant)
{
    Paint(model, *static_cast<const V*>(variant));
}

// One row per record of the list, named "items/" + the record's `item` and painted by
// Paint with the record (the records must outlive the table).
template <typename V, void (*Paint)(VoxelModel&, const V&), std::size_t N>
void AddItemRows(VariantModelTable& table, const std::array<V, N>& records)
{
    for (const V& record : records) table.Add(std::string("items/") + record.item, PaintVariant<V, Paint>, &record);
}

// Every painted model, in writing order.
std::span<const ContentModel> ContentModelTable();

// Paints the named model into `out`, palette entry 0 cleared; false when no row has the name.
bool PaintContentModel(std::string_view name, VoxelModel& out);

// Sizes a fresh model and hands out its painter.
VoxelPainter SizeContentModel(VoxelModel& model, int x, int y, int z);

// The palette layout every painted character shares, so that one colour variant of a
// creature file recolours the same thing on each of its parts. The first sixteen are the
// built-in human models' own.
namespace paint {
inline constexpr std::uint8_t kSkin = 1, kSkinShade = 2, kHair = 3, kHairDark = 4, kEyeWhite = 5, kPupil = 6,
                              kMouth = 7, kShirt = 8, kShirtDark = 9, kLeather = 10, kGold = 11, kTrousers = 12,
                              kBoot = 13, kBootDark = 14, kBelt = 15, kBuckle = 16, kFeature = 17,
                              kFeatureDark = 18, kGlow = 19;
}  // namespace paint

// The beasts' own painters (beast_models.cpp), the wild birds', fish and crawlers'
// (wild_models.cpp), the characters' (character_models.cpp) and the gear's (gear_models.cpp),
// each list in its file's order.
std::span<const ContentModel> CharacterModelTable();
std::span<const ContentModel> BeastModelTable();
std::span<const ContentModel> WildModelTable();
std::span<const ContentModel> GearModelTable();
// The crafted tools, weapons and armour of every material tier (tier_gear_models.cpp,
// tier_armour_models.cpp).
std::span<const ContentModel> TierGearModelTable();
std::span<const ContentModel> TierArmourModelTable();
// The potions, fish, baits, buckets and other carried things (item_models.cpp), and the worn
// backpacks, pouches, pendant, rings, lamp and mask (worn_item_models.cpp).
std::span<const ContentModel> ItemModelTable();
std::span<const ContentModel> WornItemModelTable();
// The foods, picked crops and seed packets (food_models.cpp).
std::span<const ContentModel> FoodModelTable();
// The coins, ingots, creature parts, spirits, jewels, instruments and keys (material_models.cpp).
std::span<const ContentModel> MaterialModelTable();
// The liquid effects' particles and splash frames (effect_models.cpp).
std::span<const ContentModel> EffectModelTable();
