/*
 * Both functions do nothing: catalogue, registry, recipes and problem list stay as they were.
 */
#include "content/furniture_catalogue.h"

void LoadFurniture(FurnitureCatalogue&, const std::string&, std::vector<std::string>&) {}

void RegisterFurnitureItems(const FurnitureCatalogue&, game::ItemRegistry&, game::RecipeBook&,
                            std::vector<std::string>&)
{
}
