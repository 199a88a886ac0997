// The session's rule set-up end to end over small data folders: each row writes the files
// it needs, runs the phases as RunGame does and checks what the session then holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "models/assets/model_assets.h"
#include "support/mesh_tracking_device.h"
#include "rules/biome_table.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/play/rules/rule_phases.h"
#include "session/state/rules/session_rule_state.h"
#include "session/play/rules/world_height_containers.h"
#include "session/frame/run_game.h"
#include "support/temp_folder.h"

namespace {

// The phases' inputs and results for one row. The folder is declared before dataFolder because
// dataFolder is initialised from its path, and app holds the addresses of its sibling members, so
// a CoreSession must stay where it was built: a copy's app would still point into the first one.
struct CoreSession {
    testing_support::TempFolder folder;
    std::string dataFolder;
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::FishingSet fishing;
    game::CropBook farming;
    AppContext app;
    GameStart start;
    SessionRuleState rules;
    SessionWorld world;
    SessionCharacter character;

    CoreSession() : dataFolder(folder.Path().string())
    {
        app.dataFolder = &dataFolder;
        app.items = &items;
        app.recipes = &recipes;
        app.fishing = &fishing;
        app.farming = &farming;
    }
    // ASSERT_TRUE needs a void function and leaves only Write, so a failed write is recorded but
    // the row goes on with its file absent.
    void Write(const char* name, std::string_view text) const
    {
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / name, text));
    }
    // The returned id doubles as the index into the per-item level list further down.
    std::uint16_t AddItem(const char* id)
    {
        game::ItemDefinition item;
        item.id = id;
        std::string message;
        return items.Register(item, message);
    }
    // The whole line is compared, so the file prefix, the key and the range are part of what a row
    // checks.
    bool HasProblem(std::string_view line) const
    {
        for (const std::string& problem : rules.problems) {
            if (problem == line) return true;
        }
        return false;
    }
};

struct Row {
    const char* what;
    std::function<void(CoreSession&)> check;
};

// Turns a biome name into a mask with one bit set: id 5 would give 32. Masks of several biomes are
// joined with |. An unknown name fails the expectation, yet a mask is still returned.
std::uint64_t OnlyBiome(std::string_view name)
{
    std::uint8_t id = 0;
    EXPECT_TRUE(game::FindBiomeByIdName(name, id));
    return std::uint64_t{1} << id;
}

const Row kRows[] = {
    {"airshipFare 2000000 keeps 40 with its line",
     [](CoreSession& s) {
         // A value out of range is dropped for the default instead of being clamped to 1000000,
         // and the valid key beside it is still taken.
         s.Write("economy/transport.json", R"({"carriageFare": 20, "airshipFare": 2000000})");
         LoadSessionRuleFiles(s.rules, s.app);
         EXPECT_EQ(s.rules.tuning.transportFares.airshipFare, 40u);
         EXPECT_EQ(s.rules.tuning.transportFares.carriageFare, 20u);
         EXPECT_TRUE(s.HasProblem("economy/transport.json: 'airshipFare' debe ser un número de 0 a 1000000"));
     }},
    {"relicSlots 3.9 stores 3",
     [](CoreSession& s) {
         // The fraction is cut off; rounding would give 4.
         s.Write("world/incursions.json", R"({"relicSlots": 3.9})");
         LoadSessionRuleFiles(s.rules, s.app);
         EXPECT_EQ(s.rules.tuning.incursionGroups.relicSlots, 3);
     }},
    {"a level-3 species only in toxic_bog gives its loot 220, and the book zones it",
     [](CoreSession& s) {
         const std::uint16_t fang = s.AddItem("colmillo");
         const std::uint16_t hide = s.AddItem("piel");
         const std::vector<game::CreatureLootEntry> bogLoot{{fang}};
         const std::vector<game::CreatureLootEntry> meadowLoot{{hide}};
         // Both species are level 3 and live in the bog, but the second also lives in the meadow.
         // Its hide therefore stays at 3, while the fang, found nowhere milder, rises to 220.
         const std::vector<game::LootSpecies> species{{3, OnlyBiome("toxic_bog"), bogLoot},
                                                      {3, OnlyBiome("toxic_bog") | OnlyBiome("flower_meadow"),
                                                       meadowLoot}};
         SetUpWorldRules(s.rules, s.world, s.character, s.app, s.start, false, true);
         BuildSessionItemBook(s.rules, s.character, s.app, species, {});
         // The price book shows only zones, so the levels are worked out once more from the same
         // species and rules to see the numbers behind them: 220 falls in zone 5 and 3 in zone 1.
         const std::vector<std::int32_t> levels = game::LootItemLevels(
             s.items.Count(), species, {}, s.rules.tuning.incursionGroups, s.rules.files.economy.merchants);
         EXPECT_EQ(levels[fang], 220);
         EXPECT_EQ(levels[hide], 3);
         EXPECT_EQ(game::ItemZone(s.rules.priceBook, fang), 5);
         EXPECT_EQ(game::ItemZone(s.rules.priceBook, hide), 1);
         EXPECT_EQ(s.rules.staffLevels.size(), s.items.Count());
     }},
    {"containers at y 320 go, at 319 they stay",
     [](CoreSession&) {
         // This row leaves its session alone, since the function works on the map by itself.
         // Height 319 is the last one kept and 320 the first one outside.
         game::ItemContainers containers;
         containers[MakeBlockPosKey(0, 320, 0)].resize(3);
         containers[MakeBlockPosKey(0, 319, 0)].resize(3);
         game::RemoveContainersOutsideHeight(containers, false);
         EXPECT_FALSE(containers.contains(MakeBlockPosKey(0, 320, 0)));
         EXPECT_TRUE(containers.contains(MakeBlockPosKey(0, 319, 0)));
     }},
    {"a world without a challenge plays as Aventurero and says so",
     [](CoreSession& s) {
         SetUpWorldRules(s.rules, s.world, s.character, s.app, s.start, false, true);
         // Index 0 alone would not tell a chosen Aventurero from a missing field; the source text
         // does.
         EXPECT_EQ(s.rules.challenge.challenge, 0);
         EXPECT_EQ(s.rules.challengeSource, "la del mundo; sin el campo, Aventurero");
     }},
};

TEST(SessionCoreRules, EachRow)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // A fresh session for each row keeps one row's files and problem lines out of the next.
        CoreSession session;
        row.check(session);
    }
}

}  // namespace

namespace {

TEST(SessionCoreRules, TheShippedDataFolderGivesNoProblemLine)
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    // The check must end the test here, because building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(source, nullptr) << "VELK_SOURCE_DIR names the source tree";
    std::string dataFolder = std::string(source) + "/mods";
    game::ItemRegistry items;
    // The content loaders write to a list of their own, so the loop over rules.problems reports
    // the rule lines alone.
    std::vector<std::string> loadProblems;
    game::LoadItemDefinitions(items, dataFolder + "/items", loadProblems);
    game::RecipeBook recipes;
    // Recipes are read against the item registry, so the items come first; the furniture items
    // need the catalogue, the registry and the recipes, so they come last.
    game::LoadRecipes(recipes, dataFolder + "/recipes", items, loadProblems);
    game::FurnitureCatalog furniture;
    game::LoadFurniture(furniture, dataFolder + "/furniture", loadProblems);
    game::RegisterFurnitureItems(furniture, items, recipes, loadProblems);
    ASSERT_GT(items.Count(), 0u);
    AppContext app;
    app.dataFolder = &dataFolder;
    app.items = &items;
    const GameStart start;
    ModelAssets models;  // the vehicles' and the travel menhir's models
    models.library.modelsFolder = dataFolder + "/models";
    app.models = &models;
    std::unique_ptr<IRenderDevice> device = std::make_unique<MeshTrackingDevice>();
    // app.device takes the address of the owning pointer, not of the device, so this local has to
    // outlive both phases.
    app.device = &device;
    SessionRuleState rules;
    SessionWorld world;
    SessionCharacter character;
    SetUpWorldRules(rules, world, character, app, start, false, true);
    LoadSessionRuleFiles(rules, app);
    for (const std::string& line : rules.problems) {
        // ADD_FAILURE does not stop the test, so one run lists every problem line.
        ADD_FAILURE() << line;
    }
    EXPECT_FALSE(rules.vehicles.definitions.empty());
    for (std::uint16_t model : rules.menhirModels) {
        // This one stops the test because the model is used as an index on the next check.
        ASSERT_NE(model, kNoModel);
        // Uploaded, or the glowing menhir and the travel ring are drawn as nothing.
        EXPECT_GT(models.library.records[model].mesh.indexCount, 0u) << model;
    }
    EXPECT_EQ(models.menhirItem, items.FindByName("travel_menhir"));
    // If the item were absent, both sides of the comparison above could be kNoItem and still
    // agree.
    EXPECT_NE(models.menhirItem, game::kNoItem);
}

}  // namespace
