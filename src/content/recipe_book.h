#pragma once

#include <string>
#include <vector>

// All crafting recipes. Least form for start-up: an empty book whose loader
// reads nothing yet.
namespace game {

struct ItemRegistry;

struct RecipeBook {};

// Reads every recipe file of `recipesFolder`; problems are appended. Least form: loads nothing.
void LoadRecipes(RecipeBook& book, const std::string& recipesFolder, const ItemRegistry& registry,
                 std::vector<std::string>& problems);

}  // namespace game
