/*
 * Creates items and recipes in a temporary pack and checks the files they are written to. A weapon
 * or a food writes two entries, the item and the recipe that makes it, while a material writes the
 * item alone. Entries are appended to a list file that the pack already has, so the tests cover a
 * missing file, a file with one object and a file that does not parse. Between two creations the
 * pack and its pick lists must be brought up to date, because the numbering of ids depends on
 * both.
 */
#include "mods/editor/new_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "editor_pack_fixture.h"
#include "mods/mod_lifecycle.h"

namespace {

using testing_support::ReadBytes;

using mods::ItemTemplate;

// The whole entry of a weapon made from the template in a pack without models, in the order in
// which the members are written. Tests compare it as text, so a change in member order fails them
// too.
constexpr const char* kSwordEntry =
    R"({"id":"mi_mod_espada_de_fuego","name":"Espada de Fuego","category":"weapon","color":"iron_ore","model":"items/short_sword_iron","grip":[1.5,3.5,2],"maxStack":1,"weapon":{"type":"melee","style":"slash","damage":10,"cooldown":0.5,"reach":2.8,"arc":90}})";
// The recipe shares the item's id, and its result names that item, so the two files must agree on
// the id.
constexpr const char* kSwordRecipe =
    R"({"id":"mi_mod_espada_de_fuego","result":"mi_mod_espada_de_fuego","count":1,"station":"anvil","ingredients":[{"item":"iron_ingot","count":2}]})";

class NewItems : public testing_support::EditorPackTest {
protected:
    // The element list and pick lists the editor keeps up to date after each creation.
    void Refresh(mods::ModInfo& pack, mods::PickLists& picks, const mods::Element& created)
    {
        // The pack has to be read again from disk, since the entries just written are not yet
        // among its elements.
        ASSERT_TRUE(mods::ReloadModInfo(pack));
        // New entries go to the front, where the pack's own entries stand in the collected lists.
        picks.items.insert(picks.items.begin(), mods::PickEntry{created.id, created.label, true});
        picks.packItemIds.insert(picks.packItemIds.begin(), created.id);
    }
};

// The second sword has the same name, so it must get a new id and join the same two files without
// replacing the first.
TEST_F(NewItems, TheFirstWeaponStartsBothFilesOfThePackAndTheSameNameAgainIsNumberedAndAppended)
{
    mods::ModInfo pack = Pack({});
    mods::PickLists picks;
    mods::Element sword;
    std::string error;
    ASSERT_TRUE(mods::NewItem(pack, picks, ItemTemplate::Weapon, "Espada de Fuego", sword, error)) << error;
    EXPECT_EQ(sword.kind, mods::ElementKind::Item);
    EXPECT_EQ(sword.file, "items/mi_mod.json");
    EXPECT_EQ(sword.id, "mi_mod_espada_de_fuego");
    EXPECT_EQ(sword.label, "Espada de Fuego");
    EXPECT_EQ(PackJson("items/mi_mod.json"), std::string("[") + kSwordEntry + "]");
    EXPECT_EQ(PackJson("recipes/mi_mod.json"), std::string("[") + kSwordRecipe + "]");

    // Without this the second creation would work from lists that know nothing of the first sword.
    Refresh(pack, picks, sword);
    mods::Element second;
    ASSERT_TRUE(mods::NewItem(pack, picks, ItemTemplate::Weapon, "Espada de Fuego", second, error)) << error;
    // The plain id is taken by the first sword, so numbering starts at 2, not at 1.
    EXPECT_EQ(second.id, "mi_mod_espada_de_fuego_2");
    data::JsonNode items;
    data::JsonNode recipes;
    ASSERT_TRUE(data::LoadJsonDocument(PackFile("items/mi_mod.json").string(), items));
    ASSERT_TRUE(data::LoadJsonDocument(PackFile("recipes/mi_mod.json").string(), recipes));
    // Sizes are asserted before index 1 is read below, as a shorter list would make that read
    // invalid.
    ASSERT_EQ(items.elements.size(), 2u);
    ASSERT_EQ(recipes.elements.size(), 2u);
    EXPECT_EQ(items.elements[1].Find("id")->text, "mi_mod_espada_de_fuego_2");
    // The recipe must make the numbered item; the plain id here would give the first sword a
    // second recipe.
    EXPECT_EQ(recipes.elements[1].Find("result")->text, "mi_mod_espada_de_fuego_2");
}

TEST_F(NewItems, AFoodIsMadeAtTheCampfireAndAMaterialHasNoRecipe)
{
    mods::ModInfo pack = Pack({});
    mods::PickLists picks;
    mods::Element stew;
    std::string error;
    ASSERT_TRUE(mods::NewItem(pack, picks, ItemTemplate::Food, "Guiso", stew, error)) << error;
    EXPECT_EQ(PackJson("items/mi_mod.json"),
              R"([{"id":"mi_mod_guiso","name":"Guiso","category":"material","color":"terracotta_brown","maxStack":16,"food":{"heal":15}}])");
    EXPECT_EQ(PackJson("recipes/mi_mod.json"),
              R"([{"id":"mi_mod_guiso","result":"mi_mod_guiso","count":1,"station":"campfire","ingredients":[{"item":"raw_meat","count":1}]}])");

    // The pack is removed and made anew, so the stew's recipe file cannot be mistaken for one
    // written for the ore.
    std::filesystem::remove_all(PackFolder());
    mods::ModInfo other = Pack({});
    mods::Element ore;
    ASSERT_TRUE(mods::NewItem(other, picks, ItemTemplate::Material, "Mena", ore, error)) << error;
    EXPECT_EQ(PackJson("items/mi_mod.json"),
              R"([{"id":"mi_mod_mena","name":"Mena","category":"material","color":"stone","maxStack":64}])");
    // A material has no recipe, and not even an empty recipes file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(PackFile("recipes/mi_mod.json")));
}

TEST_F(NewItems, AnItemGoesIntoThePacksOnlyItemsFileEvenWhenItHoldsOneObject)
{
    // The file has a name of its own and a single object as its root. To hold a second item the
    // root has to become a list, with the old object kept as its first entry.
    mods::ModInfo pack = Pack({{"items/armas.json", R"({"id": "hacha"})"}});
    mods::Element ore;
    std::string error;
    ASSERT_TRUE(mods::NewItem(pack, mods::PickLists{}, ItemTemplate::Material, "Mena", ore, error)) << error;
    EXPECT_EQ(ore.file, "items/armas.json");
    EXPECT_EQ(PackJson("items/armas.json"),
              R"([{"id":"hacha"},{"id":"mi_mod_mena","name":"Mena","category":"material","color":"stone","maxStack":64}])");
    // The default file must not appear next to the one already in use.
    EXPECT_FALSE(std::filesystem::exists(PackFile("items/mi_mod.json")));
}

TEST_F(NewItems, AnItemsFileThatDoesNotReadIsLeftAsItWasAndNamed)
{
    // The text breaks off inside the first object, so nothing can be appended without losing what
    // the user wrote.
    mods::ModInfo pack = Pack({{"items/mi_mod.json", "[{"}});
    mods::Element sword;
    std::string error;
    EXPECT_FALSE(mods::NewItem(pack, mods::PickLists{}, ItemTemplate::Weapon, "Espada", sword, error));
    // Only the advice part is compared; the full message is printed if it is missing.
    EXPECT_NE(error.find("(arréglalo antes de añadir cosas)"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(PackFile("items/mi_mod.json")), "[{");
    // The recipe must not be written when the item cannot be, or it would make an item that does
    // not exist.
    EXPECT_FALSE(std::filesystem::exists(PackFile("recipes/mi_mod.json")));
    EXPECT_TRUE(sword.id.empty());
}

TEST_F(NewItems, APackWithoutModsFolderGetsNothing)
{
    mods::ModInfo pack = Pack({});
    std::filesystem::remove_all(PackFolder() / "mods");
    mods::Element element;
    std::string error;
    EXPECT_FALSE(mods::NewItem(pack, mods::PickLists{}, ItemTemplate::Weapon, "Espada", element, error));
    EXPECT_EQ(error, "el mod no tiene carpeta");
    // Emptied so that the message checked next can only come from NewRecipe.
    error.clear();
    EXPECT_FALSE(mods::NewRecipe(pack, mods::PickLists{}, element, error));
    EXPECT_EQ(error, "el mod no tiene carpeta");
    EXPECT_FALSE(std::filesystem::exists(PackFile("")));
}

// The model is the first .vox file under the pack's models folder whose path, in lower case and
// without the extension, makes a valid name; otherwise the template's model is used.
TEST_F(NewItems, AWeaponShowsThePacksFirstModelThatMakesAValidName)
{
    struct Case {
        std::map<std::string, std::string> files;
        const char* model;
    };
    // "Armas/Hacha.vox" gives "armas/hacha". In the fourth case the name with a space and the .txt
    // file are passed over, which leaves "zz". In the last case one .vox file lies outside models
    // and the other has no name, so the default is used.
    const Case cases[] = {
        {{}, "items/short_sword_iron"},
        {{{"models/hacha.vox", "v"}}, "hacha"},
        {{{"models/Armas/Hacha.vox", "v"}}, "armas/hacha"},
        {{{"models/mal nombre.vox", "v"}, {"models/z.txt", "t"}, {"models/zz.vox", "v"}}, "zz"},
        {{{"items/x.vox", "v"}, {"models/.vox", "v"}}, "items/short_sword_iron"},
    };
    for (const Case& c : cases) {
        const mods::ModInfo pack = Pack(c.files);
        EXPECT_EQ(mods::NewWeaponModel(pack), c.model);
        // Each case starts from an empty place; a model left from the case before could be chosen
        // in this one.
        std::filesystem::remove_all(PackFolder());
    }
}

TEST_F(NewItems, RecipesFromTheMenuAreNumberedAndMakeThePacksFirstItemElseAStick)
{
    mods::ModInfo pack = Pack({});
    mods::PickLists picks;
    mods::Element first;
    std::string error;
    // The pack has no item yet, so the recipe makes a stick out of a stick, and its label is the
    // result's id.
    ASSERT_TRUE(mods::NewRecipe(pack, picks, first, error)) << error;
    EXPECT_EQ(first.kind, mods::ElementKind::Recipe);
    EXPECT_EQ(first.file, "recipes/mi_mod.json");
    EXPECT_EQ(first.id, "mi_mod_receta");
    EXPECT_EQ(first.label, "stick");
    EXPECT_EQ(PackJson("recipes/mi_mod.json"),
              R"([{"id":"mi_mod_receta","result":"stick","count":1,"station":"workbench","ingredients":[{"item":"stick","count":1}]}])");

    // Reading the pack again makes mi_mod_receta one of its elements, so the next recipe is
    // numbered 2.
    ASSERT_TRUE(mods::ReloadModInfo(pack));
    // Of the two items the first is taken as the result; the label below shows the choice.
    picks.packItemIds = {"mi_mod_arco", "mi_mod_flecha"};
    mods::Element second;
    ASSERT_TRUE(mods::NewRecipe(pack, picks, second, error)) << error;
    EXPECT_EQ(second.id, "mi_mod_receta_2");
    EXPECT_EQ(second.label, "mi_mod_arco");
}

}  // namespace
