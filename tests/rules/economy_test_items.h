#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "content/recipe_book.h"

// Small registries and recipe books for the price, coin, merchant and stall tests.
namespace economy_test {

inline game::ItemDefinition Item(const char* id, game::ItemCategory category = game::ItemCategory::kMaterial,
                                 std::uint16_t maxStack = 99)
{
    game::ItemDefinition item;
    item.id = id;
    item.name = id;
    item.category = category;
    item.maxStack = maxStack;
    return item;
}

// A melee weapon (equipment class 1).
inline game::ItemDefinition Weapon(const char* id)
{
    game::ItemDefinition item = Item(id, game::ItemCategory::kWeapon, 1);
    item.weaponKind = game::WeaponKind::kMelee;
    item.damage = 8.0f;
    item.equipStats[game::StatId::kDamage] = 8.0f;
    return item;
}

// A chest piece with armour (equipment class 2).
inline game::ItemDefinition Armor(const char* id, float armor = 10.0f)
{
    game::ItemDefinition item = Item(id, game::ItemCategory::kEquipment, 1);
    item.slot = game::EquipSlot::kChest;
    item.equipStats[game::StatId::kArmor] = armor;
    return item;
}

// Registers the items in order; their ids are their positions.
inline void Register(game::ItemRegistry& registry, std::vector<game::ItemDefinition> items)
{
    for (game::ItemDefinition& item : items) {
        std::string message;
        registry.Register(std::move(item), message);
    }
}

inline game::Recipe MakeRecipe(std::string id, std::uint16_t result, std::vector<game::RecipeIngredient> ingredients,
                               std::uint16_t count = 1, game::CraftStation station = game::CraftStation::kHand)
{
    game::Recipe recipe;
    recipe.id = std::move(id);
    recipe.name = recipe.id;
    recipe.result = result;
    recipe.count = count;
    recipe.station = station;
    recipe.ingredients = std::move(ingredients);
    return recipe;
}

}  // namespace economy_test
