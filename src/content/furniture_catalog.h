// The furniture of the data folder "furniture": pieces made once per material
// ("pieces"), pieces with a recipe of their own ("collection") and the materials.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/recipe_book.h"
#include "core/hash.h"
#include "core/json_value.h"
#include "world/placed_furniture.h"

namespace game {

// What a piece does when the player uses it.
enum class FurnitureUse : std::uint8_t {
    kNone = 0,
    kSeat = 1,
    kStorage = 2,
    kBed = 3,
    kBounty = 4,
    kAltar = 5,
    kTomb = 6,
    kMerchant = 7,
    kDoor = 8,
    kTravel = 9,
};

// The colour slots of a piece model; each value is the palette index it overrides.
enum class ColorSlot : std::uint8_t {
    kLight = 1,
    kMain = 2,
    kDark = 3,
    kTrim = 4,
    kTrimDark = 5,
    kCloth = 6,
    kClothDark = 7,
    kGlass = 8,
};

// The name of a use or a colour slot as the files write it; empty for an unknown value.
std::string_view FurnitureUseName(FurnitureUse use);
std::string_view ColorSlotName(ColorSlot slot);

// One palette entry a material recolours in a piece model: the slot's palette
// index and the colour bytes (alpha is always 255). The model side turns these
// into its own recolour requests.
struct FurnitureColor {
    std::uint8_t index = 0;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const FurnitureColor&) const = default;
};

struct FurniturePiece {
    std::string id;
    std::string name;
    std::string model;  // "furniture/<id>" unless the file names one
    std::uint8_t width = 1;
    std::uint8_t depth = 1;
    std::uint8_t height = 1;
    FurnitureUse use = FurnitureUse::kNone;
    float seatHeight = 0.5f;
    std::uint8_t slots = 0;  // 9 for storage and tomb unless the file says
    bool light = false;
    bool usesMaterials = false;  // from "pieces"; false from "collection"
    std::uint16_t cost = 1;      // units of the material item (material pieces)
    CraftStation station = CraftStation::kWorkbench;  // collection pieces
    std::vector<IngredientName> ingredients;           // "extra" or "ingredients"
    std::uint16_t count = 1;
    std::uint16_t maxStack = 16;
    bool held = false;
    std::array<float, 3> grip = {2.0f, 2.0f, 0.5f};
    bool solid = true;
    std::string note;
};

struct FurnitureMaterial {
    std::string id;
    std::string name;
    std::string item;  // the item it consumes, checked when the pieces are registered
    CraftStation station = CraftStation::kWorkbench;
    std::vector<FurnitureColor> colors;  // in the key order of the file
};

// The material index of a collection piece's item.
inline constexpr std::uint16_t kNoFurnitureMaterial = 0xFFFF;

// One registered furniture item and the piece and material it was made from.
struct FurnitureItem {
    std::uint16_t piece = 0;
    std::uint16_t material = kNoFurnitureMaterial;
    std::uint16_t item = 0xFFFF;
};

struct FurnitureItemIdHash {
    std::size_t operator()(std::uint16_t item) const noexcept { return Fnv1a64(&item, sizeof item); }
};

struct FurnitureCatalog {
    std::vector<FurniturePiece> pieces;        // both lists of every file, in load order
    std::vector<FurnitureMaterial> materials;  // in load order
    std::vector<FurnitureItem> items;          // in registration order
    std::unordered_map<std::uint16_t, std::uint32_t, FurnitureItemIdHash> itemIndex;  // item id -> position in items

    // The furniture record of an item, or null when the item is no furniture.
    // Valid until the catalog is registered again or destroyed.
    const FurnitureItem* FindByItem(std::uint16_t item) const;
};

// The piece an item makes, or null when the item is no furniture.
const FurniturePiece* FindPieceByItem(const FurnitureCatalog& catalog, std::uint16_t item);

// Copies the width, depth and height of the piece an item makes into `out`; false (and
// `out` untouched) when the item is no furniture. Saved pieces are placed only then.
bool CopyFurnitureFootprint(const FurnitureCatalog& catalog, std::uint16_t item, PlacedFurniture& out);

// Empties the catalog and reads every "*.json" file of `folder`; problems are appended.
void LoadFurniture(FurnitureCatalog& catalog, const std::string& folder, std::vector<std::string>& problems);

// Reads one piece object; false with one message in `error`.
bool ParseFurniturePiece(const data::JsonValue& value, bool usesMaterials, FurniturePiece& piece, std::string& error);

// Reads the list under `key` ("pieces" or "collection") of a file's top-level
// object into the catalog; `fileName` begins each problem line.
void ReadFurniturePieceList(const data::JsonValue& root, std::string_view key, bool usesMaterials,
                            std::string_view fileName, FurnitureCatalog& catalog, std::vector<std::string>& problems);

// Reads one material object; false with one message in `error`.
bool ParseFurnitureMaterial(const data::JsonValue& value, FurnitureMaterial& material, std::string& error);

// The value of a `format` key as its message shows it: truncated toward zero
// after clamping to the 32-bit range; NaN shows as 0.
std::int32_t FurnitureFormatNumber(double value);

}  // namespace game
