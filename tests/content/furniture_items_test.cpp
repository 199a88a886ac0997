/*
 * Fills a furniture catalog with pieces and materials, runs RegisterFurnitureItems and checks what
 * comes out: registered items, their recipes, the catalog entries that lead back from an item to
 * its piece and material, and the problem lines. Most tests build the catalog by hand inside a
 * Content, which holds the registry, book, catalog and problem list that one registration works
 * on. The last test reads the same data from JSON files through the loaders, in the order the
 * lookups need. Problem lines are compared by full text and order, so a change of wording or of
 * registration order fails here.
 */
#include "content/furniture_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/farming.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "support/temp_folder.h"

namespace {

// A piece that becomes one item per material. The cost is how many of the material's item one
// craft takes.
game::FurniturePiece MaterialPiece(std::string id, std::string name, std::uint16_t cost = 1)
{
    game::FurniturePiece piece;
    piece.id = std::move(id);
    piece.name = std::move(name);
    // Reads piece.id because the parameter id has already been moved from.
    piece.model = "furniture/" + piece.id;
    piece.usesMaterials = true;
    piece.cost = cost;
    return piece;
}

// Borrows id, name and model from MaterialPiece, then turns usesMaterials off, so the piece
// becomes a single item under its own id and its recipe is exactly the given ingredients. The cost
// of 1 left over from the helper adds nothing to that recipe.
game::FurniturePiece CollectionPiece(std::string id, std::string name, std::vector<game::IngredientName> ingredients)
{
    game::FurniturePiece piece = MaterialPiece(std::move(id), std::move(name));
    piece.usesMaterials = false;
    piece.ingredients = std::move(ingredients);
    return piece;
}

// The item is kept as a name and looked up only at registration, which lets a test name an item
// that does not exist. The station passes on to the recipes of the pieces made in this material.
game::FurnitureMaterial Material(std::string id, std::string name, std::string item,
                                 game::CraftStation station = game::CraftStation::kWorkbench)
{
    game::FurnitureMaterial material;
    material.id = std::move(id);
    material.name = std::move(name);
    material.item = std::move(item);
    material.station = station;
    material.colors = {{2, 10, 20, 30, 255}};
    return material;
}

// A registry holding the plain items the furniture consumes.
struct Content {
    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::FurnitureCatalog catalog;
    std::vector<std::string> problems;

    // Registers the plain items first, since furniture recipes resolve their ingredient names
    // against this registry.
    Content()
    {
        for (const char* id : {"planks", "birch_planks", "wool", "iron_ingot", "gold_coin", "stone", "candle"}) {
            game::ItemDefinition item;
            item.id = id;
            item.name = id;
            std::string message;
            // EXPECT and not ASSERT: a fatal assertion returns from the function, which does not
            // compile in a constructor.
            EXPECT_NE(registry.Register(std::move(item), message), game::kNoItem) << message;
        }
    }

    // Gives kNoItem for an unknown id, which the tests use to prove that a refused piece left no
    // item.
    std::uint16_t Item(std::string_view id) const { return registry.FindByName(id); }

    // Turns the book's index, negative when the id is absent, into a pointer or null. The pointer
    // leads into the book's own list, so fetch it after Register() and not before.
    const game::Recipe* RecipeOf(std::string_view id) const
    {
        const std::int32_t found = recipes.FindById(id);
        return found >= 0 ? &recipes.recipes[static_cast<std::size_t>(found)] : nullptr;
    }

    void Register() { game::RegisterFurnitureItems(catalog, registry, recipes, problems); }
};

// Registration goes through the materials in turn and pairs each with the material pieces in
// catalog order; collection pieces come after all of those. The lantern is therefore registered
// last although it stands third in the list.
TEST(FurnitureItems, MaterialPiecesComeMaterialByMaterialThenTheCollection)
{
    Content c;
    c.catalog.pieces = {MaterialPiece("chair", "Silla", 2), MaterialPiece("table", "Mesa", 4),
                        CollectionPiece("lantern", "Farol", {{"iron_ingot", 1}, {"candle", 1}}),
                        MaterialPiece("bed", "Cama", 3)};
    // Index 2 is the lantern and index 3 the bed; the same indices come back below in the piece
    // field of the catalog entries.
    c.catalog.pieces[2].light = true;
    c.catalog.pieces[2].count = 2;
    c.catalog.pieces[2].station = game::CraftStation::kForge;
    c.catalog.pieces[3].maxStack = 1;
    c.catalog.materials = {Material("oak", "Roble", "planks"),
                           Material("birch", "Abedul", "birch_planks", game::CraftStation::kLoom)};
    // Counted before registration, so the expected ids can be written as an offset: oak_chair is
    // plainItems + 0 and birch_bed plainItems + 5.
    const std::size_t plainItems = c.registry.Count();
    c.Register();
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(c.problems.empty()) << c.problems.front();

    // The piece and material columns are positions in the catalog's lists, not rows of this table.
    // That is why the beds say 3: position 2 belongs to the lantern.
    const struct {
        const char* id;
        const char* name;
        std::uint16_t piece;
        std::uint16_t material;
        const char* materialItem;
        std::uint16_t cost;
        game::CraftStation station;
        // Neither the bed nor the oak lifts this flag alone: the oak chair and the birch bed both
        // keep it true.
        bool listOnlyWithMaterial;
    } expected[] = {
        {"oak_chair", "Silla de Roble", 0, 0, "planks", 2, game::CraftStation::kWorkbench, true},
        {"oak_table", "Mesa de Roble", 1, 0, "planks", 4, game::CraftStation::kWorkbench, true},
        // The oak bed is listed even without oak in hand.
        {"oak_bed", "Cama de Roble", 3, 0, "planks", 3, game::CraftStation::kWorkbench, false},
        {"birch_chair", "Silla de Abedul", 0, 1, "birch_planks", 2, game::CraftStation::kLoom, true},
        {"birch_table", "Mesa de Abedul", 1, 1, "birch_planks", 4, game::CraftStation::kLoom, true},
        {"birch_bed", "Cama de Abedul", 3, 1, "birch_planks", 3, game::CraftStation::kLoom, true},
    };
    // The extra one is the lantern. Both sizes are fatal checks because the loop below indexes the
    // items by position.
    ASSERT_EQ(c.catalog.items.size(), std::size(expected) + 1);
    ASSERT_EQ(c.registry.Count(), plainItems + std::size(expected) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        const std::uint16_t item = c.Item(e.id);
        ASSERT_NE(item, game::kNoItem) << e.id;
        EXPECT_EQ(item, plainItems + i) << e.id;  // furniture follows the items folder, in registration order
        const game::FurnitureItem* found = c.catalog.FindByItem(item);
        ASSERT_NE(found, nullptr) << e.id;
        // Compares addresses: the lookup must return the catalog's own entry, and entries must lie
        // in registration order.
        EXPECT_EQ(found, &c.catalog.items[i]) << e.id;
        EXPECT_EQ(found->piece, e.piece) << e.id;
        EXPECT_EQ(found->material, e.material) << e.id;
        EXPECT_EQ(found->item, item) << e.id;

        const game::ItemDefinition* definition = c.registry.Get(item);
        EXPECT_EQ(definition->name, e.name);
        EXPECT_EQ(definition->category, game::ItemCategory::kBlock);
        // For these block items the color field carries a block id; a piece with light set gets
        // kFurnitureLight instead, as the lantern shows.
        EXPECT_EQ(definition->color, blocks::kFurniture);
        // Piece 3 is the bed, whose maxStack was set to 1; the others keep the default of 16.
        EXPECT_EQ(definition->maxStack, e.piece == 3 ? 1 : 16);

        const game::Recipe* recipe = c.RecipeOf(e.id);
        ASSERT_NE(recipe, nullptr) << e.id;
        EXPECT_EQ(recipe->name, e.name);
        EXPECT_EQ(recipe->result, item);
        EXPECT_EQ(recipe->count, 1);
        EXPECT_EQ(recipe->station, e.station);
        EXPECT_FALSE(recipe->makesStation);
        EXPECT_EQ(recipe->listOnlyWithMaterial, e.listOnlyWithMaterial) << e.id;
        ASSERT_EQ(recipe->ingredients.size(), 1u);
        EXPECT_EQ(recipe->ingredients[0].item, c.Item(e.materialItem));
        // The single ingredient is the material's item times the piece's cost: oak_table takes 4
        // planks, birch_table 4 birch_planks.
        EXPECT_EQ(recipe->ingredients[0].count, e.cost);
    }

    const std::uint16_t lantern = c.Item("lantern");
    const game::FurnitureItem* found = c.catalog.FindByItem(lantern);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->piece, 2);
    // A collection piece has no material index, and this marker stands in its place, so test for
    // it before indexing the materials.
    EXPECT_EQ(found->material, game::kNoFurnitureMaterial);
    const game::ItemDefinition* definition = c.registry.Get(lantern);
    EXPECT_EQ(definition->name, "Farol");
    EXPECT_EQ(definition->color, blocks::kFurnitureLight);
    EXPECT_TRUE(definition->model.empty());  // not held: no model of its own
    const game::Recipe* recipe = c.RecipeOf("lantern");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->count, 2);
    // A collection piece brings its own station, while the material pieces above took theirs from
    // the material.
    EXPECT_EQ(recipe->station, game::CraftStation::kForge);
    EXPECT_FALSE(recipe->listOnlyWithMaterial);
    ASSERT_EQ(recipe->ingredients.size(), 2u);
    EXPECT_EQ(recipe->ingredients[0].item, c.Item("iron_ingot"));
    EXPECT_EQ(recipe->ingredients[1].item, c.Item("candle"));

    // Looking up no item, or an item that is not furniture, gives null and no stray entry.
    EXPECT_EQ(c.catalog.FindByItem(game::kNoItem), nullptr);
    EXPECT_EQ(c.catalog.FindByItem(c.Item("planks")), nullptr);
}

// A material piece without any material is no error: it yields no item and no problem line. The
// held piece also shows that its model and grip reach the item definition, where the lantern's
// model stayed empty.
TEST(FurnitureItems, WithoutMaterialsOnlyTheCollectionBecomesItems)
{
    Content c;
    c.catalog.pieces = {MaterialPiece("chair", "Silla"), CollectionPiece("anvil_stand", "Yunque", {{"stone", 5}})};
    c.catalog.pieces[1].held = true;
    c.catalog.pieces[1].model = "tools/anvil";
    c.catalog.pieces[1].grip = {1.0f, 2.5f, 3.0f};
    c.Register();
    EXPECT_TRUE(c.problems.empty());
    ASSERT_EQ(c.catalog.items.size(), 1u);
    EXPECT_EQ(c.catalog.items[0].piece, 1);
    EXPECT_EQ(c.Item("chair"), game::kNoItem);
    const game::ItemDefinition* held = c.registry.Get(c.Item("anvil_stand"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->model, "tools/anvil");
    EXPECT_EQ(held->grip, (std::array<float, 3>{1.0f, 2.5f, 3.0f}));

    // Registering again answers only for the items of the last registration.
    c.catalog.pieces.clear();
    // With the pieces gone the entries are rebuilt from nothing, so neither the list nor the
    // lookup by item may keep the anvil stand.
    c.Register();
    EXPECT_TRUE(c.catalog.items.empty());
    EXPECT_EQ(c.catalog.FindByItem(c.Item("anvil_stand")), nullptr);
}

// Three materials times three material pieces, then two collection pieces. Oak and silverbirch
// give three items each; every pairing with ghost and both collection pieces are refused.
TEST(FurnitureItems, RefusedPiecesAndRecipesGiveFurnitureLines)
{
    Content c;
    game::FurniturePiece throne = MaterialPiece("throne", "Trono");
    // Six extras on top of the material's own item: seven entries in oak, but six in silverbirch,
    // whose item is wool and merges with the first extra.
    throne.ingredients = {{"wool", 1}, {"iron_ingot", 1}, {"gold_coin", 1}, {"stone", 1}, {"candle", 1},
                          {"birch_planks", 1}};
    game::FurniturePiece stool = MaterialPiece("stool", "Taburete", 4);
    stool.ingredients = {{"planks", 2}};  // the material's own item again: merged
    // Long enough that the material prefix decides: "oak_" gives 44 characters, which pass, and
    // "silverbirch_" gives 52, which do not.
    const std::string longPiece(40, 'p');
    // The collection piece named stone collides with the plain item of that id, and altar has one
    // known and one unknown ingredient.
    c.catalog.pieces = {
        stool,
        throne,
        MaterialPiece(longPiece, "Larga"),
        CollectionPiece("stone", "Piedra tallada", {{"stone", 2}}),
        CollectionPiece("altar", "Altar", {{"stone", 2}, {"moonstone", 1}}),
    };
    c.catalog.materials = {Material("oak", "Roble", "planks"), Material("ghost", "Fantasma", "ectoplasm"),
                           Material("silverbirch", "Abedul plateado", "wool")};
    c.Register();
    const std::string longId = "silverbirch_" + longPiece;  // 52 characters: too long for a recipe id
    // The lines follow registration order, material by material and then the collection, with one
    // line for each refused pairing and not one per missing item.
    const std::vector<std::string> expected = {
        "furniture: 'ghost_stool': el ingrediente 'ectoplasm' no existe",
        "furniture: 'ghost_throne': el ingrediente 'ectoplasm' no existe",
        "furniture: 'ghost_" + longPiece + "': el ingrediente 'ectoplasm' no existe",
        "furniture: '" + longId + "': id inválido",
        "furniture: 'stone' ya estaba definido",
        "furniture: 'altar': el ingrediente 'moonstone' no existe",
    };
    EXPECT_EQ(c.problems, expected);

    const game::Recipe* oakStool = c.RecipeOf("oak_stool");
    ASSERT_NE(oakStool, nullptr);
    ASSERT_EQ(oakStool->ingredients.size(), 1u);
    EXPECT_EQ(oakStool->ingredients[0].item, c.Item("planks"));
    // The cost of 4 plus the extra 2 of the same item.
    EXPECT_EQ(oakStool->ingredients[0].count, 6);

    // In wool the throne's extra wool merges into the material's entry, in order of first appearance.
    const game::Recipe* woolThrone = c.RecipeOf("silverbirch_throne");
    ASSERT_NE(woolThrone, nullptr);
    ASSERT_EQ(woolThrone->ingredients.size(), 6u);
    EXPECT_EQ(woolThrone->ingredients[0].item, c.Item("wool"));
    EXPECT_EQ(woolThrone->ingredients[0].count, 2);
    EXPECT_EQ(woolThrone->ingredients[5].item, c.Item("birch_planks"));
    ASSERT_NE(c.RecipeOf("oak_throne"), nullptr);
    EXPECT_EQ(c.RecipeOf("oak_throne")->ingredients.size(), 7u);

    // An item whose recipe the book refuses is still furniture.
    const std::uint16_t longItem = c.Item(longId);
    ASSERT_NE(longItem, game::kNoItem);
    EXPECT_EQ(c.RecipeOf(longId), nullptr);
    ASSERT_NE(c.catalog.FindByItem(longItem), nullptr);
    EXPECT_EQ(c.catalog.FindByItem(longItem)->piece, 2);
    EXPECT_EQ(c.catalog.FindByItem(longItem)->material, 2);

    // A refused item or a missing ingredient leaves no item, recipe or entry.
    EXPECT_EQ(c.Item("ghost_stool"), game::kNoItem);
    // The id stone still names the plain item, so the proof is that it has no catalog entry, not
    // that the item is missing.
    EXPECT_EQ(c.catalog.FindByItem(c.Item("stone")), nullptr);
    EXPECT_EQ(c.RecipeOf("stone"), nullptr);
    EXPECT_EQ(c.Item("altar"), game::kNoItem);
    EXPECT_EQ(c.catalog.items.size(), 6u);
}

// The material's item, six plain items and three new ones make ten different ingredients, one more
// than a recipe may hold.
TEST(FurnitureItems, MoreThanNineIngredientsKeepTheItemWithoutARecipe)
{
    Content c;
    game::FurniturePiece piece = MaterialPiece("cabinet", "Armario");
    // Planks are left out on purpose: they are the material's own item and would merge with it,
    // bringing the count back to nine.
    for (const char* id : {"birch_planks", "wool", "iron_ingot", "gold_coin", "stone", "candle"}) {
        piece.ingredients.push_back({id, 1});
    }
    for (const char* id : {"rope", "nail", "glue"}) {
        game::ItemDefinition item;
        item.id = id;
        std::string message;
        // Without this registration the piece would fail on a missing ingredient and never reach
        // the limit on their number.
        c.registry.Register(std::move(item), message);
        piece.ingredients.push_back({id, 1});
    }
    c.catalog.pieces = {piece};
    c.catalog.materials = {Material("oak", "Roble", "planks")};
    c.Register();
    ASSERT_EQ(c.problems.size(), 1u);
    EXPECT_EQ(c.problems[0], "furniture: 'oak_cabinet': sin resultado o con 0 o más de 9 ingredientes");
    const std::uint16_t item = c.Item("oak_cabinet");
    ASSERT_NE(item, game::kNoItem);
    EXPECT_NE(c.catalog.FindByItem(item), nullptr);
    EXPECT_EQ(c.RecipeOf("oak_cabinet"), nullptr);
}

// At most 65535 pieces and as many materials are kept, and the line counts the rest: 65537 leaves
// 2 over, 65536 leaves 1.
TEST(FurnitureItems, PiecesAndMaterialsPastSixteenBitsAreRefusedWithALine)
{
    Content c;
    // The copies share one id, yet none clashes, because without a material none is registered.
    c.catalog.pieces.assign(65537, MaterialPiece("chair", "Silla"));
    c.Register();  // no material: no material piece becomes an item
    const std::vector<std::string> pieces = {"furniture: solo caben 65535 piezas; se ignoran las 2 restantes"};
    EXPECT_EQ(c.problems, pieces);

    Content m;
    m.catalog.materials.assign(65536, Material("oak", "Roble", "planks"));
    // A collection piece pairs with no material, so the thousands of equal materials produce no
    // item and no duplicate line, and the crate is the only entry.
    m.catalog.pieces = {CollectionPiece("crate", "Caja", {{"planks", 2}})};
    m.Register();
    const std::vector<std::string> materials = {"furniture: solo caben 65535 materiales; se ignoran los 1 restantes"};
    EXPECT_EQ(m.problems, materials);
    ASSERT_EQ(m.catalog.items.size(), 1u);
}

// The start-up order on a small data folder: items, recipes, furniture, then farming.
TEST(FurnitureItems, FurnitureFollowsTheItemsAndRecipesFolders)
{
    testing_support::TempFolder data;
    // The lambda returns nothing, so the fatal check compiles; a failure leaves the lambda but not
    // the test.
    const auto write = [&](const char* name, std::string_view text) {
        ASSERT_TRUE(testing_support::WriteBytes(data.Path() / name, text));
    };
    // These four take the ids 0 to 3 in file order, which is why oak_chair is expected at 4.
    write("items/basic.json", R"([{"id": "planks", "name": "Tablones"}, {"id": "stick", "name": "Palo"},
        {"id": "wheat_seeds", "name": "Semillas", "plants": "wheat"}, {"id": "wheat", "name": "Trigo"}])");
    write("recipes/basic.json", R"([{"id": "stick", "result": "stick", "ingredients": [{"item": "planks"}]}])");
    // The collection piece reuses the id stick, already taken by a plain item, to bring about the
    // one expected problem line.
    write("furniture/house.json", R"({"pieces": [{"id": "chair", "name": "Silla", "extra": [{"item": "stick"}]}],
        "collection": [{"id": "stick", "name": "Otro palo", "ingredients": [{"item": "planks"}]}],
        "materials": [{"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": "8B5A2B"}}]})");
    write("farming/crops.json", R"({"crops": [{"id": "wheat", "name": "Trigo", "seed": "wheat_seeds",
        "produce": "wheat"}]})");

    game::ItemRegistry registry;
    game::RecipeBook recipes;
    game::FurnitureCatalog catalog;
    game::CropBook crops;
    std::vector<std::string> problems;
    const std::string root = data.Path().string();
    // Items come first because the later steps look names up in the registry. LoadFurniture gets
    // no registry and only fills the catalog; the names are resolved by RegisterFurnitureItems.
    game::LoadItemDefinitions(registry, root + "/items", problems);
    game::LoadRecipes(recipes, root + "/recipes", registry, problems);
    game::LoadFurniture(catalog, root + "/furniture", problems);
    game::RegisterFurnitureItems(catalog, registry, recipes, problems);
    game::LoadFarming(crops, root + "/farming", registry, problems);

    const std::vector<std::string> expected = {"furniture: 'stick' ya estaba definido"};
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(registry.Count(), 5u);
    EXPECT_EQ(registry.FindByName("oak_chair"), 4);
    // The refused stick piece adds no second recipe: one comes from the recipes folder and one
    // from the chair.
    ASSERT_EQ(recipes.Count(), 2u);
    EXPECT_EQ(recipes.recipes[0].id, "stick");
    EXPECT_EQ(recipes.recipes[1].id, "oak_chair");
    ASSERT_EQ(recipes.recipes[1].ingredients.size(), 2u);
    // The material's item stands first and the piece's extra follows it.
    EXPECT_EQ(recipes.recipes[1].ingredients[1].item, registry.FindByName("stick"));
    ASSERT_NE(catalog.FindByItem(4), nullptr);
    EXPECT_EQ(catalog.FindByItem(registry.FindByName("stick")), nullptr);
    ASSERT_EQ(crops.crops.size(), 1u);
    EXPECT_EQ(crops.crops[0].seedItem, registry.FindByName("wheat_seeds"));
}

}  // namespace
