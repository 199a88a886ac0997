/*
 * Checks how recipes get into a RecipeBook, both from JSON files on disk and from Recipe values
 * built in code. The folder tests write files to a temporary folder, run LoadRecipes with an item
 * registry, and compare the problem lines and the recipes that were kept. Tables of cases call
 * Add, ParseStationName and ReadIngredientNames directly, so their limits are tested without
 * files. Recipes are read back by their position in the list, which makes the order of files and
 * entries part of what is tested.
 */
#include "content/recipe_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "inventory_test_items.h"
#include "support/temp_folder.h"

namespace {

using namespace inventory_test;
using game::CraftStation;
using game::Recipe;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The loader's line for an unknown station is compared letter for letter, so a change to the names
// or their order in that message has to be made here too.
constexpr const char* kStationText =
    "'station' debe ser hand, workbench, forge, anvil, cauldron, loom, runic_forge, elven_forge, titan_anvil, "
    "creation_altar, campfire, cooking_pot, oven o barrel";

// One recipe object with a planks result and the given extra members.
std::string PlanksRecipe(const std::string& id, const std::string& members)
{
    // The members go straight after the result with no separator, so any non-empty text must begin
    // with a comma. An empty one gives {"id": "r_no_list", "result": "planks"}.
    return "{\"id\": \"" + id + "\", \"result\": \"planks\"" + members + "}";
}

// A valid material list for the rows that break some other field, so that a missing list is not a
// second fault in them.
constexpr const char* kOneStick = ", \"ingredients\": [{\"item\": \"stick\"}]";

TEST(RecipeLoader, FaultFixturesGiveTheirLinesInOrderAndKeepTheGoodRecipes)
{
    // The loader looks up results and materials in this registry and takes default names from it,
    // so it has to be filled before loading or the good recipes would be refused too.
    game::ItemRegistry registry;
    ASSERT_TRUE(FillTestRegistry(registry));
    TempFolder folder;
    const auto recipes = folder.Path() / "recipes";

    // One byte over the cap.
    ASSERT_TRUE(WriteBytes(recipes / "a_big.json", "[" + std::string(1048575, ' ') + "]"));
    ASSERT_TRUE(WriteBytes(recipes / "b_broken.json", "[\n {\"id\": \"x\",, }]"));
    // Every entry up to r_twice is refused with one line, and the three after it must still load.
    // The entry with id "Bad" also lacks a result, yet only its id is reported.
    const std::string faults = "[5,\n"
                               "{\"id\": \"Bad\"},\n"
                               "{\"id\": \"r_result\", \"result\": \"nothing\"},\n" +
                               PlanksRecipe("r_count0", std::string(", \"count\": 0") + kOneStick) + ",\n" +
                               PlanksRecipe("r_count100", std::string(", \"count\": 100") + kOneStick) + ",\n" +
                               PlanksRecipe("r_count_huge", std::string(", \"count\": 1e300") + kOneStick) + ",\n" +
                               PlanksRecipe("r_station", std::string(", \"station\": \"Forge\"") + kOneStick) + ",\n" +
                               PlanksRecipe("r_no_list", "") + ",\n" +
                               PlanksRecipe("r_empty_list", ", \"ingredients\": []") + ",\n" +
                               PlanksRecipe("r_ten", ", \"ingredients\": [{\"item\": \"copper_coin\"}, "
                                                     "{\"item\": \"silver_coin\"}, {\"item\": \"gold_coin\"}, "
                                                     "{\"item\": \"stone\"}, {\"item\": \"iron_ore\"}, "
                                                     "{\"item\": \"stick\"}, {\"item\": \"gem\"}, "
                                                     "{\"item\": \"pickaxe\"}, {\"item\": \"helmet\"}, "
                                                     "{\"item\": \"ring\"}]") +
                               ",\n" + PlanksRecipe("r_not_object", ", \"ingredients\": [5]") + ",\n" +
                               PlanksRecipe("r_unknown", ", \"ingredients\": [{\"item\": \"nope\"}]") + ",\n" +
                               PlanksRecipe("r_amount", ", \"ingredients\": [{\"item\": \"stick\", \"count\": 1000}]") +
                               ",\n" +
                               PlanksRecipe("r_twice", ", \"ingredients\": [{\"item\": \"stick\"}, "
                                                       "{\"item\": \"stick\", \"count\": 2}]") +
                               ",\n" +
                               PlanksRecipe("planks_from_sticks",
                                            ", \"count\": 2.5, "
                                            "\"ingredients\": [{\"item\": \"stick\", \"count\": 2.9}]") +
                               ",\n"
                               "{\"id\": \"workbench\", \"result\": \"workbench\", \"name\": \"Banco\", "
                               "\"station\": \"workbench\", \"ingredients\": [{\"item\": \"planks\", \"count\": 4}]},\n"
                               "{\"id\": \"stick_anywhere\", \"result\": \"stick\", \"station\": 7, \"name\": \"\", "
                               "\"ingredients\": [{\"item\": \"planks\"}]}\n"
                               "]";
    ASSERT_TRUE(WriteBytes(recipes / "c_faults.json", faults));
    // This file comes after c_faults.json, which has already taken the id workbench. Its result is
    // a stick, so the bench checks below would fail if the later entry replaced the first.
    ASSERT_TRUE(WriteBytes(recipes / "d_repeat.json",
                           "[{\"id\": \"workbench\", \"result\": \"stick\", \"ingredients\": [{\"item\": \"gem\"}]}]"));
    // A file may hold a single recipe object instead of a list.
    ASSERT_TRUE(WriteBytes(recipes / "e_single.json",
                           "{\"id\": \"single\", \"result\": \"stick\", \"ingredients\": [{\"item\": \"planks\"}]}"));
    // A file without the .json ending is passed over and adds no problem line.
    ASSERT_TRUE(WriteBytes(recipes / "notes.txt", "not a recipe"));

    game::RecipeBook book;
    std::vector<std::string> problems;
    game::LoadRecipes(book, folder.File("recipes"), registry, problems);

    // The whole list is compared, so wording, number and order all count: files by name, then
    // entries in the order they have in their file. The last two files add nothing here.
    const std::vector<std::string> expected = {
        "a_big.json: no se pudo leer (¿más de 1 MB?)",
        "b_broken.json:2:13: se esperaba el nombre de una clave entre comillas",
        "c_faults.json: cada receta debe ser un {...}",
        "c_faults.json: 'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)",
        "c_faults.json: 'r_result': 'result' no es un objeto conocido",
        "c_faults.json: 'r_count0': 'count' debe estar entre 1 y el apilado máximo del resultado",
        "c_faults.json: 'r_count100': 'count' debe estar entre 1 y el apilado máximo del resultado",
        "c_faults.json: 'r_count_huge': 'count' debe estar entre 1 y el apilado máximo del resultado",
        std::string("c_faults.json: 'r_station': ") + kStationText,
        "c_faults.json: 'r_no_list': 'ingredients' debe ser una lista con al menos un material",
        "c_faults.json: 'r_empty_list': 'ingredients' debe ser una lista con al menos un material",
        "c_faults.json: 'r_ten': demasiados materiales (máx. 9)",
        "c_faults.json: 'r_not_object': cada material debe ser { \"item\": ..., \"count\": ... }",
        "c_faults.json: 'r_unknown': material desconocido 'nope'",
        "c_faults.json: 'r_amount': la cantidad de un material debe estar entre 1 y 999",
        "c_faults.json: 'r_twice': el material 'stick' aparece dos veces",
        "d_repeat.json: 'workbench' ya estaba definida; se ignora",
    };
    EXPECT_EQ(problems, expected);

    // Three recipes come from c_faults.json and one from e_single.json. The test has to stop here
    // on a wrong count, because positions 0 to 3 are read below.
    ASSERT_EQ(book.Count(), 4u);
    const Recipe& planks = book.recipes[0];
    EXPECT_EQ(planks.id, "planks_from_sticks");
    // The entry gives no name, so the recipe takes the name of its result item.
    EXPECT_EQ(planks.name, "Nombre de planks");
    EXPECT_EQ(planks.result, kPlanks);
    // A count of 2.5 is accepted and loses its fraction.
    EXPECT_EQ(planks.count, 2);
    EXPECT_EQ(planks.station, CraftStation::kHand);
    ASSERT_EQ(planks.ingredients.size(), 1u);
    EXPECT_EQ(planks.ingredients[0].item, kStick);
    // The 2.9 becomes 2, so amounts are cut down and not rounded.
    EXPECT_EQ(planks.ingredients[0].count, 2);
    EXPECT_FALSE(planks.makesStation);

    const Recipe& bench = book.recipes[1];
    EXPECT_EQ(bench.name, "Banco");
    EXPECT_EQ(bench.station, CraftStation::kWorkbench);
    EXPECT_TRUE(bench.makesStation);
    EXPECT_EQ(bench.result, kWorkbench);  // the first definition stayed

    EXPECT_EQ(book.recipes[2].station, CraftStation::kHand);  // a station that is no string is hand
    // An empty name in the file counts as no name, so the result item's name is used again.
    EXPECT_EQ(book.recipes[2].name, "Nombre de stick");
    EXPECT_EQ(book.recipes[3].id, "single");
    EXPECT_EQ(book.recipes[3].count, 1);
    // FindById gives the position in recipes, or -1 when no recipe has the id. A refused entry
    // such as r_ten leaves no id behind.
    EXPECT_EQ(book.FindById("single"), 3);
    EXPECT_EQ(book.FindById("r_ten"), -1);
}

// The temporary folder exists but no recipes folder is made inside it. That is not reported as a
// problem, and the book stays empty.
TEST(RecipeLoader, MissingFolderAddsNothing)
{
    game::ItemRegistry registry;
    game::RecipeBook book;
    std::vector<std::string> problems;
    TempFolder folder;
    game::LoadRecipes(book, folder.File("recipes"), registry, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(book.Count(), 0u);
}

// All rows share one book, so their order matters: the second oak_bed is refused only because the
// first was added. The long id has 49 characters, one more than the 48 allowed.
TEST(RecipeBookAdd, RefusesBadRecipesAndNamesUnnamedOnesByTheirId)
{
    struct Case {
        const char* id;
        std::uint16_t result;
        std::uint16_t count;
        std::vector<game::RecipeIngredient> ingredients;
        const char* error;  // empty when added
    };
    // Nine ingredients is the most that Add takes. The nine are all the same stick, so Add does
    // not object to repeated items; LoadRecipes does, as r_twice shows.
    const std::vector<game::RecipeIngredient> nine(9, {kStick, 1});
    std::vector<game::RecipeIngredient> ten(10, {kStick, 1});
    const Case cases[] = {
        {"oak_bed", kPlanks, 1, {{kStick, 3}}, ""},
        {"oak_bed", kPlanks, 1, {{kStick, 3}}, "'oak_bed' ya estaba definida"},
        {"Oak", kPlanks, 1, {{kStick, 3}}, "'Oak': id inválido"},
        {"", kPlanks, 1, {{kStick, 3}}, "'': id inválido"},
        {"a_very_long_combined_furniture_id_of_forty_nine_c", kPlanks, 1, {{kStick, 1}},
         "'a_very_long_combined_furniture_id_of_forty_nine_c': id inválido"},
        {"no_result", game::kNoItem, 1, {{kStick, 1}}, "'no_result': sin resultado o con 0 o más de 9 ingredientes"},
        {"zero_count", kPlanks, 0, {{kStick, 1}}, "'zero_count': sin resultado o con 0 o más de 9 ingredientes"},
        {"no_ingredients", kPlanks, 1, {}, "'no_ingredients': sin resultado o con 0 o más de 9 ingredientes"},
        {"ten", kPlanks, 1, ten, "'ten': sin resultado o con 0 o más de 9 ingredientes"},
        {"nine", kPlanks, 1, nine, ""},
        {"bad_item", kPlanks, 1, {{kStick, 1}, {game::kNoItem, 1}}, "'bad_item': ingrediente inválido"},
        {"bad_count", kPlanks, 1, {{kStick, 0}}, "'bad_count': ingrediente inválido"},
    };
    game::RecipeBook book;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Built anew for each row because Add is given it by move.
        Recipe recipe;
        recipe.id = c.id;
        recipe.result = c.result;
        recipe.count = c.count;
        recipe.ingredients = c.ingredients;
        std::string error;
        const std::size_t before = book.Count();
        const bool added = book.Add(std::move(recipe), error);
        // An empty error text in the row stands for a recipe that must be added.
        EXPECT_EQ(added, std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
        // A refused recipe must leave the list at its old length.
        EXPECT_EQ(book.Count(), before + (added ? 1 : 0));
    }
    ASSERT_EQ(book.Count(), 2u);
    // No row sets a name, so Add uses the id. LoadRecipes differs, since it falls back to the
    // result item's name.
    EXPECT_EQ(book.recipes[0].name, "oak_bed");
    EXPECT_EQ(book.recipes[1].id, "nine");

    // A recipe pushed onto the list directly is still found, and its id still taken.
    Recipe pushed;
    pushed.id = "pushed";
    book.recipes.push_back(pushed);
    EXPECT_EQ(book.FindById("pushed"), 2);
    // With a result and an ingredient filled in, the taken id is the only reason left to refuse
    // the recipe.
    pushed.result = kPlanks;
    pushed.ingredients = {{kStick, 1}};
    std::string error;
    EXPECT_FALSE(book.Add(pushed, error));
    EXPECT_EQ(error, "'pushed' ya estaba definida");
    pushed.id = "after";
    // The count was never set, so this also needs the default count of a Recipe to be one that Add
    // accepts.
    EXPECT_TRUE(book.Add(pushed, error));
    // The list is now oak_bed, nine, pushed, after. The new recipe lands at 3 and the earlier ones
    // keep their positions, including the one that never went through Add.
    EXPECT_EQ(book.FindById("after"), 3);
    EXPECT_EQ(book.FindById("pushed"), 2);
    EXPECT_EQ(book.FindById("oak_bed"), 0);
}

// Names are neither trimmed nor matched without regard to case: "Hand" and "forge " with its
// trailing space are both unknown, and the station still reads kHand after them.
TEST(RecipeBookAdd, StationNamesMatchExactly)
{
    struct Case {
        const char* text;
        bool known;
        CraftStation station;
    };
    const Case cases[] = {
        {"hand", true, CraftStation::kHand},         {"workbench", true, CraftStation::kWorkbench},
        {"cauldron", true, CraftStation::kCauldron}, {"creation_altar", true, CraftStation::kCreationAltar},
        {"barrel", true, CraftStation::kBarrel},     {"Hand", false, CraftStation::kHand},
        {"forge ", false, CraftStation::kHand},      {"", false, CraftStation::kHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CraftStation station = CraftStation::kHand;
        EXPECT_EQ(game::ParseStationName(c.text, station), c.known);
        EXPECT_EQ(station, c.station);
    }
}

// Entries read before the bad one stay in the output: with planks followed by Planks the call
// returns false but names still holds planks, so a caller must look at the result first. No
// registry is passed, so an item name is judged by its form and not by whether the item exists.
TEST(IngredientNames, ReadsUntilTheFirstBadEntry)
{
    struct Case {
        const char* json;
        bool ok;
        std::vector<std::string> items;
        std::vector<std::uint16_t> counts;
        const char* error;
    };
    const char* kBadEntry = "ingrediente inválido (item y count de 1 a 999)";
    // A count of 4.7 is read as 4, and a count that is missing or is text becomes 1, while 1000
    // and 1e300 are refused. An item name may have 40 characters but not 41.
    const Case cases[] = {
        {"[]", true, {}, {}, ""},
        {"{\"item\": \"planks\"}", false, {}, {}, "'ingredients' debe ser una lista"},
        {"[{\"item\": \"planks\", \"count\": 4.7}, {\"item\": \"oak_log\"}]", true, {"planks", "oak_log"}, {4, 1}, ""},
        {"[{\"item\": \"planks\"}, {\"item\": \"Planks\"}]", false, {"planks"}, {1}, kBadEntry},
        {"[{\"item\": \"planks\", \"count\": 1000}]", false, {}, {}, kBadEntry},
        {"[{\"item\": \"planks\", \"count\": 1e300}]", false, {}, {}, kBadEntry},
        {"[{\"item\": \"planks\", \"count\": \"2\"}]", true, {"planks"}, {1}, ""},
        {"[5]", false, {}, {}, kBadEntry},
        {"[{\"item\": \"a_name_of_exactly_forty_one_characters_xy\"}]", false, {}, {}, kBadEntry},
        {"[{\"item\": \"a_name_of_exactly_forty_characters_xyz__\"}]", true,
         {"a_name_of_exactly_forty_characters_xyz__"}, {1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        data::JsonValue value;
        data::JsonError parseError;
        // Every text in the table is well-formed JSON, so a refusal below comes from
        // ReadIngredientNames and not from the parser.
        ASSERT_TRUE(data::ParseJson(c.json, value, parseError));
        std::vector<game::IngredientName> names;
        std::string error;
        EXPECT_EQ(game::ReadIngredientNames(value, names, error), c.ok);
        EXPECT_EQ(error, c.error);
        // The sizes must agree before the loop, which uses the same index on the names read and on
        // the row's items and counts.
        ASSERT_EQ(names.size(), c.items.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i].item, c.items[i]);
            EXPECT_EQ(names[i].count, c.counts[i]);
        }
    }
}

}  // namespace
