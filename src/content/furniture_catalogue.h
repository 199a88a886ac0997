#pragma once

#include <string>
#include <vector>

namespace game {
struct ItemRegistry;
struct RecipeBook;
}  // namespace game

// The furniture pieces and their materials. Least form for start-up: an empty
// catalogue whose loaders read and register nothing yet.
struct FurnitureCatalogue {};

// Reads the pieces and materials of `furnitureFolder`; problems are appended. Least form: loads nothing.
void LoadFurniture(FurnitureCatalogue& catalogue, const std::string& furnitureFolder,
                   std::vector<std::string>& problems);
// Registers the loaded pieces as items with their recipes; called right after LoadFurniture.
void RegisterFurnitureItems(const FurnitureCatalogue& catalogue, game::ItemRegistry& registry,
                            game::RecipeBook& recipes, std::vector<std::string>& problems);
