#include "screens/recipe_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting_fixture.h"

namespace {

using crafting_test::CraftingWorld;
using game::CraftStation;
using screens::RecipeList;

TEST(FoldSearchText, LowersCapitalsAndStripsTheAccentsOfLatinLetters)
{
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"ESPADA de Hierro", "espada de hierro"},
        {"Caña CAÑA", "cana cana"},
        {"ÀÁÂÃÄÅàáâãäå", "aaaaaaaaaaaa"},
        {"ÈÉÊËèéêë ÌÍÎÏìíîï", "eeeeeeee iiiiiiii"},
        {"ÒÓÔÕÖòóôõö ÙÚÛÜùúûü", "oooooooooo uuuuuuuu"},
        {"Çç", "cc"},
        {"ßÝ", "ßÝ"},          // other letters of the block stay as they are
        {"Ωmega €", "Ωmega €"},  // other scripts and symbols too
        {"\xC3", "\xC3"},      // a cut sequence is copied
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::FoldSearchText(c.text), c.folded) << c.text;
}

TEST(SplitSearchTerms, CutsTheFoldedTextAtSpaces)
{
    EXPECT_EQ(screens::SplitSearchTerms("  ESPADA   hierro "), (std::vector<std::string>{"espada", "hierro"}));
    EXPECT_TRUE(screens::SplitSearchTerms("   ").empty());
    EXPECT_TRUE(screens::SplitSearchTerms("").empty());
}

// A workbench tab with a plank recipe first in the book and a forge maker after it.
struct StationWorld : CraftingWorld {
    std::uint16_t wood = Item("wood", "Madera");
    std::uint16_t stone = Item("stone", "Piedra");
    std::uint16_t plank = Item("plank", "Tablón");
    std::uint16_t forge = Item("forge", "Fragua");
    std::uint16_t stick = Item("stick", "Palo");
    std::uint32_t plankRecipe = Recipe("", plank, CraftStation::kWorkbench, {{wood, 1}}, 4);
    std::uint32_t forgeRecipe = Recipe("", forge, CraftStation::kWorkbench, {{stone, 8}}, 1, true);
    std::uint32_t stickRecipe = Recipe("", stick, CraftStation::kWorkbench, {{plank, 2}}, 4);
    std::uint32_t handRecipe = Recipe("", stick, CraftStation::kHand, {{wood, 1}}, 2);

    StationWorld() { panel.stationTab = 1; }

    RecipeList Stations()
    {
        RecipeList list;
        screens::ListStationRecipes(panel, recipes, list);
        return list;
    }
};

TEST(ListStationRecipes, StationMakersComeFirstWithinOneCraftabilityClass)
{
    StationWorld world;
    // Nothing held: every recipe is class 2, so the makers lead in book order.
    EXPECT_EQ(world.Stations(), (RecipeList{world.forgeRecipe, world.plankRecipe, world.stickRecipe}));
    // Stone for half a forge puts the forge in class 1 ahead of the rest.
    world.Give(world.stone, 4);
    EXPECT_EQ(world.Stations(), (RecipeList{world.forgeRecipe, world.plankRecipe, world.stickRecipe}));
}

TEST(ListStationRecipes, WhatCanBeCraftedNowComesBeforeAStationMakerThatCannot)
{
    StationWorld world;
    world.Give(world.plank, 2);
    EXPECT_EQ(world.Stations(), (RecipeList{world.stickRecipe, world.forgeRecipe, world.plankRecipe}));
    world.Give(world.wood, 1);
    EXPECT_EQ(world.Stations(), (RecipeList{world.plankRecipe, world.stickRecipe, world.forgeRecipe}));
    world.panel.stationTab = 0;
    EXPECT_EQ(world.Stations(), (RecipeList{world.handRecipe}));
}

// A furniture piece listed only while its first material is held, and coin recipes both ways.
struct HiddenAndCoinWorld : CraftingWorld {
    std::uint16_t oak = Item("oak_plank", "Tablón de roble");
    std::uint16_t nail = Item("nail", "Clavo");
    std::uint16_t chair = Item("chair_oak", "Silla de roble");
    std::uint16_t copper = Item("coin_copper", "Moneda de cobre");
    std::uint16_t silver = Item("coin_silver", "Moneda de plata");
    std::uint16_t gold = Item("coin_gold", "Moneda de oro");
    std::uint16_t nugget = Item("nugget", "Pepita");
    std::uint32_t chairRecipe = Recipe("", chair, CraftStation::kWorkbench, {{oak, 4}, {nail, 2}}, 1, false, true);
    std::uint32_t mintRecipe = Recipe("", silver, CraftStation::kWorkbench, {{nugget, 1}});
    std::uint32_t meltRecipe = Recipe("Fundir monedas", nugget, CraftStation::kWorkbench, {{nail, 1}, {gold, 1}});
    std::uint32_t nailRecipe = Recipe("", nail, CraftStation::kWorkbench, {{nugget, 1}});

    HiddenAndCoinWorld()
    {
        panel.stationTab = 1;
        inventory.SetCoinItems(copper, silver, gold, 100);
    }
};

TEST(ListStationRecipes, AFurnitureRecipeWaitsForItsFirstMaterialButSearchFindsIt)
{
    HiddenAndCoinWorld world;
    RecipeList list;
    screens::ListStationRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.nailRecipe}));
    world.panel.search = "silla";
    screens::SearchRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.chairRecipe}));

    // Holding nails (its second material) is not enough; one oak plank is.
    world.panel.search.clear();
    world.Give(world.nail, 5);
    screens::ListStationRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.nailRecipe}));
    world.Give(world.oak, 1);
    screens::ListStationRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.chairRecipe, world.nailRecipe}));  // class 1 before class 2
}

TEST(ListStationRecipes, CreativeModeListsHiddenRecipesInBookOrderWithoutSorting)
{
    HiddenAndCoinWorld world;
    world.Give(world.nugget, 3);  // would lift the nail recipe to the top outside creative mode
    world.panel.creative = true;
    RecipeList list;
    screens::ListStationRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.chairRecipe, world.nailRecipe}));
}

TEST(RecipeInvolvesCoins, CoinRecipesAreInNoListWhileCoinsAreMoney)
{
    HiddenAndCoinWorld world;
    const game::Recipe& mint = world.recipes.recipes[world.mintRecipe];
    const game::Recipe& melt = world.recipes.recipes[world.meltRecipe];
    EXPECT_TRUE(screens::RecipeInvolvesCoins(world.panel, mint));  // makes coins
    EXPECT_TRUE(screens::RecipeInvolvesCoins(world.panel, melt));  // uses coins
    RecipeList list;
    world.panel.search = "de";  // "Silla de roble"; not "Moneda de plata"
    screens::SearchRecipes(world.panel, world.recipes, list);
    EXPECT_EQ(list, (RecipeList{world.chairRecipe}));
    world.panel.search = "moneda";  // both coin recipes by name
    screens::SearchRecipes(world.panel, world.recipes, list);
    EXPECT_TRUE(list.empty());

    // No coin kind set up, or no inventory: nothing is a coin recipe.
    world.inventory.coinValues = {0, 0, 0};
    EXPECT_FALSE(screens::RecipeInvolvesCoins(world.panel, mint));
    world.inventory.SetCoinItems(world.copper, world.silver, world.gold, 100);
    world.panel.inventory = nullptr;
    EXPECT_FALSE(screens::RecipeInvolvesCoins(world.panel, melt));
}

// Names and materials for the search groups.
struct SearchWorld : CraftingWorld {
    std::uint16_t iron = Item("iron_ingot", "Lingote de hierro");
    std::uint16_t wood = Item("wood", "Madera");
    std::uint16_t sword = Item("iron_sword", "Espada de hierro");
    std::uint16_t hammer = Item("hammer", "Martillo");
    std::uint16_t rod = Item("rod", "Caña de pescar");
    std::uint16_t reed = Item("reed", "Junco");
    std::uint32_t hammerRecipe = Recipe("", hammer, CraftStation::kAnvil, {{wood, 1}, {iron, 2}});
    std::uint32_t swordRecipe = Recipe("", sword, CraftStation::kForge, {{iron, 3}});
    std::uint32_t rodRecipe = Recipe("", rod, CraftStation::kWorkbench, {{reed, 3}});
    std::uint32_t namedRecipe = Recipe("Espada de madera", sword, CraftStation::kWorkbench, {{wood, 2}});

    RecipeList Search(const char* text)
    {
        panel.search = text;
        RecipeList list;
        screens::SearchRecipes(panel, recipes, list);
        return list;
    }
};

TEST(SearchRecipes, NamesMatchFirstAndMaterialsSecond)
{
    SearchWorld world;
    struct Case {
        const char* search;
        RecipeList list;
    };
    const Case cases[] = {
        {"ESPADA hierro", {world.swordRecipe}},
        // Named by its material only, the hammer comes second.
        {"hierro", {world.swordRecipe, world.hammerRecipe}},
        {"cana", {world.rodRecipe}},
        {"CAÑA", {world.rodRecipe}},
        // "martillo" only in the name, "lingote" only among the materials: second group.
        {"lingote martillo", {world.hammerRecipe}},
        // The recipe's own name wins over its result's name.
        {"espada", {world.swordRecipe, world.namedRecipe}},
        {"espada madera", {world.namedRecipe}},
        {"junco", {world.rodRecipe}},
        {"   ", {}},
        {"ninguno", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.Search(c.search), c.list) << c.search;
}

TEST(SearchRecipes, EachGroupIsSortedByCraftabilityOnItsOwn)
{
    SearchWorld world;
    world.Give(world.wood, 5);
    // The wooden sword can be made now; the hammer (wood held, iron not) matches by material only.
    EXPECT_EQ(world.Search("madera"), (RecipeList{world.namedRecipe, world.hammerRecipe}));
    // All four hold an "a": classes 0 (wooden sword), 1 (hammer), then 2 in book order.
    EXPECT_EQ(world.Search("a"), (RecipeList{world.namedRecipe, world.hammerRecipe, world.swordRecipe, world.rodRecipe}));
}

TEST(RefreshCraftingSelection, KeepsWhatIsShownAndOtherwiseTakesTheFirstEntry)
{
    SearchWorld world;
    world.panel.stationTab = 1;  // workbench: the rod, the wooden sword
    world.panel.scroll = 3;
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.rodRecipe));
    EXPECT_EQ(world.panel.scroll, 0);

    world.panel.selected = static_cast<std::int32_t>(world.namedRecipe);
    world.panel.scroll = 1;
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.namedRecipe));
    EXPECT_EQ(world.panel.scroll, 1);

    // A search that still shows the selection keeps it; one that does not takes its first entry.
    world.panel.search = "espada";
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.namedRecipe));
    world.panel.search = "espada hierro";
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.swordRecipe));
    EXPECT_EQ(world.panel.scroll, 0);

    // Back to the tab: the forge sword is not a workbench recipe, so the tab's first one is taken.
    world.panel.search.clear();
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.rodRecipe));

    // An empty tab selects nothing; an index past the book counts as no selection.
    world.panel.stationTab = 13;
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, -1);
    world.panel.stationTab = 2;
    world.panel.selected = 99;
    screens::RefreshCraftingSelection(world.panel, world.recipes);
    EXPECT_EQ(world.panel.selected, static_cast<std::int32_t>(world.swordRecipe));
}

}  // namespace
