// Furniture as items: every material piece in every material and every collection
// piece becomes one item in the registry and one recipe in the book, and the
// catalog learns which piece and material each item came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"

namespace game {

// The piece and material indices are 16-bit and 0xFFFF stands for "no material",
// so the registration reaches this many of each; the rest are refused with a line.
inline constexpr std::size_t kMaxFurniturePieces = 65535;
inline constexpr std::size_t kMaxFurnitureMaterials = 65535;

// Empties the catalog's items and index, then registers the material pieces
// material by material and the collection pieces after them. Every problem
// line begins with "furniture: ".
void RegisterFurnitureItems(FurnitureCatalog& catalog, ItemRegistry& registry, RecipeBook& recipes,
                            std::vector<std::string>& problems);

// Registers one piece, in a material (its index) or, with -1, as a collection piece;
// indices past the catalog register nothing.
void RegisterFurnitureItem(std::uint16_t pieceIndex, std::int32_t materialIndex, FurnitureCatalog& catalog,
                           ItemRegistry& registry, RecipeBook& recipes, std::vector<std::string>& problems);

// Adds `count` of the item named `itemName` to the recipe, merged with an ingredient
// of the same item; false with the message in `error` when no item has that id.
// `definition` is the furniture item under construction, named in the message.
bool AddFurnitureIngredient(std::string_view itemName, std::uint16_t count, const ItemRegistry& registry,
                            std::string& error, const ItemDefinition& definition, Recipe& recipe);

}  // namespace game
