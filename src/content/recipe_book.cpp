#include "content/recipe_book.h"

namespace game {

void LoadRecipes(RecipeBook&, const std::string&, const ItemRegistry&, std::vector<std::string>&) {}

}  // namespace game
