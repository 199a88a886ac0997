#include "content/recipe_book.h"

namespace game {

bool RecipeBook::Add(Recipe, std::string&)
{
    return false;
}

std::int32_t RecipeBook::FindById(std::string_view) const
{
    return -1;
}

bool ParseStationName(std::string_view, CraftStation&)
{
    return false;
}

bool ParseRecipe(const data::JsonValue&, const ItemRegistry&, Recipe&, std::string&)
{
    return false;
}

void LoadRecipes(RecipeBook&, const std::string&, const ItemRegistry&, std::vector<std::string>&) {}

bool ReadIngredientNames(const data::JsonValue&, std::vector<IngredientName>&, std::string&)
{
    return false;
}

}  // namespace game
