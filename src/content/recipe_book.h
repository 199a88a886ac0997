// Every recipe of a content load, the craft stations and the reader of the recipes folder.
// Filled once while content loads; crafting, prices, merchants and the panels read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/item_registry.h"
#include "core/hash.h"
#include "core/json_value.h"
#include "world/block_ids.h"

namespace game {

// Where a recipe is crafted: by hand, or at one of the 13 station blocks.
enum class CraftStation : std::uint8_t {
    kHand = 0,
    kWorkbench = 1,
    kForge = 2,
    kAnvil = 3,
    kCauldron = 4,
    kLoom = 5,
    kRunicForge = 6,
    kElvenForge = 7,
    kTitanAnvil = 8,
    kCreationAltar = 9,
    kCampfire = 10,
    kCookingPot = 11,
    kOven = 12,
    kBarrel = 13,
};

inline constexpr std::size_t kCraftStationCount = 14;

// The `station` name of each station, by value.
inline constexpr std::array<std::string_view, kCraftStationCount> kCraftStationNames = {
    "hand",        "workbench",   "forge",          "anvil",    "cauldron",    "loom", "runic_forge",
    "elven_forge", "titan_anvil", "creation_altar", "campfire", "cooking_pot", "oven", "barrel",
};

// The block of each station but hand (index 0 holds air, "none").
inline constexpr std::array<BlockId, kCraftStationCount> kCraftStationBlocks = {
    blocks::kAir,        blocks::kWorkbench,  blocks::kForge,         blocks::kAnvil,    blocks::kAlchemyCauldron,
    blocks::kLoom,       blocks::kRunicForge, blocks::kElvenForge,    blocks::kTitanAnvil, blocks::kCreationAltar,
    blocks::kCampfire,   blocks::kCookingPot, blocks::kOven,          blocks::kBarrel,
};

inline constexpr std::size_t kMaxRecipeIngredients = 9;
inline constexpr std::uint16_t kMaxIngredientCount = 999;

struct RecipeIngredient {
    std::uint16_t item = 0xFFFF;
    // Items used per craft.
    std::uint16_t count = 0;
};

struct Recipe {
    std::string id;
    // Display name.
    std::string name;
    std::uint16_t result = 0xFFFF;
    // Items made per craft.
    std::uint16_t count = 1;
    CraftStation station = CraftStation::kHand;
    // 1 to 9 entries with distinct items.
    std::vector<RecipeIngredient> ingredients;
    // The result places a station block; the crafting panel lists these first.
    bool makesStation = false;
    // Furniture recipes: outside creative mode listed only while the player holds
    // some of the first ingredient in plain stacks.
    bool listOnlyWithMaterial = false;
};

// Every recipe in the order added; a recipe is addressed by its position. Recipes
// are only appended, and their ids are unique. Append through Add (or the folder
// loader), which also index the id; a recipe pushed onto the list directly is
// still found, by a scan of the unindexed tail.
struct RecipeBook {
    std::vector<Recipe> recipes;

    // Adds a recipe built in code; false with a message, and the book unchanged, when refused.
    bool Add(Recipe recipe, std::string& error);
    // Position of the recipe with that id, or -1.
    std::int32_t FindById(std::string_view id) const;
    std::size_t Count() const { return recipes.size(); }
    // Appends a recipe already checked, indexing its id.
    void Append(Recipe recipe);

private:
    // Positions of the first indexedCount_ recipes by the FNV-1a hash of their id.
    std::unordered_multimap<std::uint64_t, std::uint32_t, Fnv1aKeyHash> idIndex_;
    std::size_t indexedCount_ = 0;
};

// An ingredient named by item id, not yet resolved.
struct IngredientName {
    std::string item;
    std::uint16_t count = 0;
};

// Exact, case-sensitive match of a station name.
bool ParseStationName(std::string_view text, CraftStation& station);

// Fills a fresh recipe from one recipe object; false with one message at the first fault.
bool ParseRecipe(const data::JsonValue& value, const ItemRegistry& registry, Recipe& recipe, std::string& error);

// Reads every "*.json" of the recipes folder and appends its recipes; problems are appended.
void LoadRecipes(RecipeBook& book, const std::string& recipesFolder, const ItemRegistry& registry,
                 std::vector<std::string>& problems);

// Reads a list of {item, count} by item id; false with a message at the first bad entry
// (entries read before it stay appended).
bool ReadIngredientNames(const data::JsonValue& value, std::vector<IngredientName>& names, std::string& error);

}  // namespace game
