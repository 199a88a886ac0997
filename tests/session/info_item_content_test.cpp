// The shipped folder has an item of every reading kind, each made at a station.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/file_read.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace {

TEST(InfoItemContent, EveryReadingKindIsMadeAtAStation)
{
    const game::ItemRegistry& items = ShippedItemRegistry();
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry. The same holds for the recipe problems below.
    EXPECT_TRUE(ShippedItemProblems().empty()) << ShippedItemProblems().front();
    game::RecipeBook recipes;
    std::vector<std::string> problems;
    game::LoadRecipes(recipes, JoinPath((testing_support::SourceFolder() / "mods").string(), "recipes"), items,
                      problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto kind : {game::InfoKind::kAltitude, game::InfoKind::kTime, game::InfoKind::kDistance,
                            game::InfoKind::kPosition}) {
        // Reset for each kind, so one recipe cannot cover for another kind that has none.
        bool made = false;
        for (const game::Recipe& recipe : recipes.recipes) {
            const game::ItemDefinition* item = items.Get(recipe.result);
            // Once true it stays true for this kind. A result id without a definition is skipped,
            // and a recipe made by hand does not count.
            made = made || (item != nullptr && item->infoKind == kind && recipe.station != game::CraftStation::kHand);
        }
        EXPECT_TRUE(made) << static_cast<int>(kind);
    }
}

}  // namespace
