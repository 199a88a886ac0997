/*
 * Builds a small crafting world in memory, so that a panel test needs no content files. A test
 * registers items first, since recipes and the inventory refer to them by the index that Item
 * returns. Recipe and Give then fill the book and the inventory, and the panel sees what was given
 * through its pointers.
 */
#pragma once

// A small crafting world for the panel's tests: named items, a recipe book built in code and a
// panel pointing at an inventory.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "session/state/in_game_panels.h"

namespace crafting_test {

struct CraftingWorld {
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::Inventory inventory;
    screens::CraftingPanel panel;

    CraftingWorld()
    {
        // The panel points into this same object, so the world must outlive any use of the panel.
        panel.inventory = &inventory;
        panel.items = &items;
    }
    // A copied panel would still point at the first world's inventory and items. Deleting the copy
    // also rules out an implicit move, which would have the same problem.
    CraftingWorld(const CraftingWorld&) = delete;
    CraftingWorld& operator=(const CraftingWorld&) = delete;

    std::uint16_t Item(const std::string& id, const std::string& name,
                       game::ItemCategory category = game::ItemCategory::kMaterial, std::uint16_t maxStack = 99)
    {
        game::ItemDefinition definition;
        definition.id = id;
        definition.name = name;
        definition.category = category;
        definition.maxStack = maxStack;
        std::string message;
        const std::uint16_t index = items.Register(std::move(definition), message);
        // A refused item fails the test with the registry's own message. EXPECT is needed because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(index, game::kNoItem) << message;
        return index;
    }

    // Appends a recipe and gives its index in the book.
    std::uint32_t Recipe(const std::string& name, std::uint16_t result, game::CraftStation station,
                         std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> ingredients,
                         std::uint16_t count = 1, bool makesStation = false, bool onlyWithMaterial = false)
    {
        game::Recipe recipe;
        // Numbered by the count before appending, so the ids run r0, r1, r2 and match the returned
        // indexes.
        recipe.id = "r" + std::to_string(recipes.Count());
        recipe.name = name;
        recipe.result = result;
        recipe.count = count;
        recipe.station = station;
        for (const auto& [item, needed] : ingredients)
            recipe.ingredients.push_back({item, needed});
        recipe.makesStation = makesStation;
        recipe.listOnlyWithMaterial = onlyWithMaterial;
        recipes.Append(std::move(recipe));
        return static_cast<std::uint32_t>(recipes.Count() - 1);
    }

    // AddItems gives back what did not fit, so anything but 0 means the inventory was too full for
    // the test's setup.
    void Give(std::uint16_t item, std::uint32_t count) { EXPECT_EQ(inventory.AddItems(item, count, items), 0u); }
};

}  // namespace crafting_test
