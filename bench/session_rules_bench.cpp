// The session's rule set-up phases over the game's data folder: the world's rules with its
// challenge, the session's tuning files, and the item book (item levels from 300 creature
// species and the price book over every shipped item, furniture piece and recipe). The content loads once
// beforehand. The folder is the source tree's "mods", found through VELK_SOURCE_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/file_read.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/play/rules/rule_phases.h"
#include "session/state/rules/session_rule_state.h"
#include "session/frame/run_game.h"

namespace {

// Times the three rule phases of opening a session, run in order on the same fresh state. The
// shipped content is loaded once and reached through an AppContext, while the creature species are
// made up by arithmetic, so that each run sees the same input. World rules come first, then the
// tuning files, then the item book, which is given the species list.
constexpr std::size_t kSpeciesCount = 300;
constexpr std::size_t kLootPerSpecies = 4;

// Owns the loaded content and an AppContext that points into it, so the struct must stay in place
// and outlive the phases that use it.
struct ShippedContent {
    std::string dataFolder;
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::CropBook farming;
    game::FishingSet fishing;
    game::FurnitureCatalog furniture;
    AppContext app;

    ShippedContent()
    {
        const char* source = std::getenv("VELK_SOURCE_DIR");
        dataFolder = JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
        std::vector<std::string> problems;
        // Items come first because recipes, farming and fishing are loaded against the registry;
        // the furniture catalogue must be filled before its pieces are registered as items.
        game::LoadItemDefinitions(items, JoinPath(dataFolder, "items"), problems);
        game::LoadRecipes(recipes, JoinPath(dataFolder, "recipes"), items, problems);
        game::LoadFurniture(furniture, JoinPath(dataFolder, "furniture"), problems);
        game::RegisterFurnitureItems(furniture, items, recipes, problems);
        game::LoadFarming(farming, JoinPath(dataFolder, "farming"), items, problems);
        game::LoadFishing(fishing, JoinPath(dataFolder, "fishing"), items, problems);
        app.dataFolder = &dataFolder;
        app.items = &items;
        app.recipes = &recipes;
        app.farming = &farming;
        app.fishing = &fishing;
    }
};

void BM_SessionRulePhases(benchmark::State& state)
{
    ShippedContent content;
    // Sized up front, so the inner lists stay where they are while species are added.
    std::vector<std::vector<game::CreatureLootEntry>> loot(kSpeciesCount);
    std::vector<game::LootSpecies> species;
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        for (std::size_t k = 0; k < kLootPerSpecies; ++k) {
            // Spreads the loot over the registry: species 10 asks for items 70, 83, 96 and 109,
            // wrapped at the item count. The lower bound of 1 avoids a division by zero when no
            // items were loaded.
            const std::size_t item = (i * 7 + k * 13) % std::max<std::size_t>(content.items.Count(), 1);
            loot[i].push_back({static_cast<std::uint16_t>(item)});
        }
        // Every third species gets all 64 biome bits, the others a single one: species 41 gets bit
        // 1. The shifted 1 is 64 bits wide because the shift goes up to 39.
        const std::uint64_t biomes = i % 3 == 0 ? ~std::uint64_t{0} : std::uint64_t{1} << (i % 40);
        species.push_back({static_cast<std::int32_t>(1 + i % 60), biomes, loot[i]});
    }
    const GameStart start;
    std::size_t problems = 0;
    for (auto _ : state) {
        // New state for each pass, so no phase meets what an earlier pass left; building and
        // destroying it is part of the time.
        SessionRuleState rules;
        SessionWorld world;
        SessionCharacter character;
        SetUpWorldRules(rules, world, character, content.app, start, false, true);
        LoadSessionRuleFiles(rules, content.app);
        BuildSessionItemBook(rules, character, content.app, species, {});
        // Read before the state is destroyed; the counter shows the last pass.
        problems = rules.problems.size();
        benchmark::DoNotOptimize(rules.priceBook.prices.data());
    }
    state.counters["items"] = static_cast<double>(content.items.Count());
    state.counters["problems"] = static_cast<double>(problems);
    // With no items the item book would have nothing to price, so the run is marked as an error
    // instead of giving a time.
    if (content.items.Count() == 0)
        state.SkipWithError("no items loaded: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_SessionRulePhases)->Unit(benchmark::kMillisecond);

}  // namespace
