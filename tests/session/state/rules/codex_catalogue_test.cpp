/*
 * Builds a small set of content by hand and checks the six codex categories that
 * BuildCodexCatalogue derives from it. The input mixes entries that must appear with ones that
 * must be dropped: repeated items and species, a crop without produce, a recipe that makes nothing
 * and one whose item does not exist. The expected lists therefore hold one id each, apart from the
 * biomes.
 */
#include "session/state/rules/codex_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/mining_rules.h"

namespace {

// Reduces a category to its ids in order, so one comparison covers content, order and the absence
// of extra entries.
std::vector<std::string> Ids(const game::CodexCategory& category)
{
    std::vector<std::string> ids;
    for (const game::CodexEntry& entry : category.entries) {
        ids.push_back(entry.id);
    }
    return ids;
}

TEST(CodexCatalogue, SixCategoriesFromTheLoadedContentWithoutRepeats)
{
    game::ItemRegistry items;
    std::string message;
    const auto add = [&](const char* id, const char* name) {
        game::ItemDefinition item;
        item.id = id;
        item.name = name;
        return items.Register(item, message);
    };
    const std::uint16_t ore = add("mena", "Mena");
    const std::uint16_t wheat = add("trigo", "Trigo");
    const std::uint16_t trout = add("trucha", "Trucha");
    const std::uint16_t sword = add("espada", "Espada");
    // Blocks 3 and 4 both drop the ore and both get a grade below, yet the minerals must list it
    // once. Block 5 gets no grade here, so its wheat stays out of the minerals.
    ASSERT_TRUE(items.SetBlockDrop(static_cast<BlockId>(3), ore));
    ASSERT_TRUE(items.SetBlockDrop(static_cast<BlockId>(4), ore));
    ASSERT_TRUE(items.SetBlockDrop(static_cast<BlockId>(5), wheat));

    game::MiningRules mining;
    mining.grade[3] = 1;
    mining.grade[4] = 2;  // the same item again
    game::CropBook crops;
    crops.crops.resize(2);
    crops.crops[0].produceItem = wheat;
    // A crop without a produce item must add nothing to the herbarium.
    crops.crops[1].produceItem = game::kNoItem;
    game::FishingSet fishing;
    fishing.fish.resize(1);
    fishing.fish[0].item = trout;
    game::RecipeBook recipes;
    recipes.recipes.resize(3);
    recipes.recipes[0].result = sword;
    recipes.recipes[1].result = wheat;
    recipes.recipes[1].count = 0;  // makes nothing
    recipes.recipes[2].result = 999;  // no such item
    // The villager, whose flag is true, is left out of the bestiary. The second "lobo" repeats an
    // id, and the first one's label, "Lobo", is the one kept.
    const std::vector<game::CodexSpecies> species{
        {"lobo", "Lobo", false}, {"aldeano", "Aldeano", true}, {"lobo", "Otro lobo", false}};

    const game::CodexCatalogue codex = game::BuildCodexCatalogue(species, items, mining, crops, fishing, recipes);
    const char* titles[] = {"Bestiario", "Minerales", "Herbario", "Peces", "Biomas", "Forja"};
    for (std::size_t i = 0; i < codex.size(); ++i) {
        EXPECT_EQ(codex[i].name, titles[i]);
    }
    EXPECT_EQ(codex[0].events, (std::vector<std::string>{"kill", "tame"}));
    EXPECT_EQ(codex[5].events, std::vector<std::string>{"craft"});
    EXPECT_EQ(Ids(codex[0]), std::vector<std::string>{"lobo"});
    EXPECT_EQ(codex[0].entries[0].label, "Lobo");
    EXPECT_EQ(Ids(codex[1]), std::vector<std::string>{"mena"});
    EXPECT_EQ(Ids(codex[2]), std::vector<std::string>{"trigo"});
    EXPECT_EQ(Ids(codex[3]), std::vector<std::string>{"trucha"});
    // The biomes do not come from the content built above, so only their number is checked. The
    // assert also stops the test if the list is short.
    ASSERT_EQ(codex[4].entries.size(), 40u);
    EXPECT_EQ(Ids(codex[5]), std::vector<std::string>{"espada"});
}

}  // namespace
