/*
 * Checks how a single element is read from a pack's files and written back. Loading gives two
 * documents, the element's object and its English texts; saving takes both and puts them into the
 * element's file and its counterpart under lang/en. Items and recipes are entries of an array
 * found by id, while a creature has a file to itself. Other tests cover where new entries go, how
 * a file becomes an array, and paths that leave the pack. Most results are compared as compact
 * JSON, so layout plays no part.
 */
#include "mods/editor/element_files.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_pack_fixture.h"

namespace {

using mods::Element;
using mods::ElementKind;
using testing_support::EditorPackTest;
using testing_support::Json;

// Supplies the two elements most tests use, an item in the shared items file and a creature in its
// own file, so a test only spells out the JSON that matters to it.
class ElementFilesTest : public EditorPackTest {
protected:
    // The id also serves as the label here.
    static Element Item(const std::string& id) { return {ElementKind::Item, "items/mi_mod.json", id, id}; }
    static Element Creature() { return {ElementKind::Creature, "mobs/lobo.json", "lobo", "Lobo"}; }

    bool Save(const mods::ModInfo& mod, const Element& element, const std::string& object, const std::string& english)
    {
        // The string is shared by the whole test, so the text of an earlier failure must not be
        // printed as the reason for a later one.
        error.clear();
        return mods::SaveElement(mod, element, Json(object), Json(english), error);
    }

    std::string error;
};

TEST_F(ElementFilesTest, AnItemIsOpenedByItsIdWithItsEnglishTexts)
{
    const mods::ModInfo mod = Pack({
        {"items/mi_mod.json", "[{\"id\": \"a\", \"name\": \"A\"}, {\"id\": \"b\", \"name\": \"Be\", \"maxStack\": 4}]"},
        {"lang/en/items/mi_mod.json", "[{\"id\": \"b\", \"name\": \"Bee\", \"description\": 7, \"extra\": 1}]"},
    });
    data::JsonNode object;
    data::JsonNode english;
    ASSERT_TRUE(mods::LoadElement(mod, Item("b"), object, english, error)) << error;
    // Both sides go through the same serializer, so the comparison covers content and key order
    // but not the spacing of the file.
    EXPECT_EQ(data::SerializeJsonDocument(object), data::SerializeJsonDocument(
                                                       Json("{\"id\": \"b\", \"name\": \"Be\", \"maxStack\": 4}")));
    EXPECT_EQ(data::SerializeJsonDocument(english),
              data::SerializeJsonDocument(Json("{\"name\": \"Bee\", \"description\": 7}")));
}

TEST_F(ElementFilesTest, OpeningFailsWithTheFileNamed)
{
    const mods::ModInfo mod = Pack({
        {"items/mi_mod.json", "[{\"id\": \"a\"}]"},
        {"mobs/lobo.json", "[{\"id\": \"lobo\"}]"},
        {"races/rota.json", "{\"id\": "},
    });
    data::JsonNode object;
    data::JsonNode english;
    EXPECT_FALSE(mods::LoadElement(mod, Item("gone"), object, english, error));
    EXPECT_EQ(error, "ya no está en items/mi_mod.json");
    EXPECT_FALSE(mods::LoadElement(mod, Creature(), object, english, error));
    EXPECT_EQ(error, "ya no está en mobs/lobo.json");
    // A file that does not parse gets another message than a missing element: its path, then the
    // line of the error.
    EXPECT_FALSE(mods::LoadElement(mod, {ElementKind::Race, "races/rota.json", "rota", "rota"}, object, english, error));
    EXPECT_TRUE(error.starts_with("races/rota.json: línea 1")) << error;

    // Switches the language for the rest of the test, so the same failure is now expected in
    // English.
    testing_support::EnglishInterface inEnglish;
    EXPECT_FALSE(mods::LoadElement(mod, Item("gone"), object, english, error));
    EXPECT_EQ(error, "it's no longer in items/mi_mod.json");
}

TEST_F(ElementFilesTest, SavingAnItemReplacesOnlyItsEntryAndWritesItsEnglishName)
{
    const mods::ModInfo mod = Pack({
        {"items/mi_mod.json", "[{\"id\": \"a\"}, {\"id\": \"b\", \"name\": \"Be\"}, {\"id\": \"c\"}]"},
    });
    // The object replaces the old entry whole, in its old place between a and c.
    ASSERT_TRUE(Save(mod, Item("b"), "{\"id\": \"b\", \"name\": \"Bo\", \"maxStack\": 2}",
                     "{\"name\": \"Bow\", \"description\": \"\"}"))
        << error;
    EXPECT_EQ(PackJson("items/mi_mod.json"),
              "[{\"id\":\"a\"},{\"id\":\"b\",\"name\":\"Bo\",\"maxStack\":2},{\"id\":\"c\"}]");
    // An empty description is left out, not written as an empty string. The translation file did
    // not exist and is created as an array with the id added.
    EXPECT_EQ(PackJson("lang/en/items/mi_mod.json"), "[{\"id\":\"b\",\"name\":\"Bow\"}]");
}

struct ItemTranslationCase {
    const char* name;
    const char* before;  // the items translation file, or null when there is none
    const char* english; // the edited English texts of item "b"
    const char* after;   // "missing" when the file must be gone
};

TEST_F(ElementFilesTest, AnItemsTranslationFileKeepsTheOtherItemsEntries)
{
    // A lone object becomes an array, which leaves room for other items. The saved item's old
    // entries are all removed and one new entry goes to the end: b, a, b turns into a, b. An old
    // name is not merged in, so saving only a description drops "Old".
    const ItemTranslationCase cases[] = {
        {"single object of another item", "{\"id\": \"a\", \"name\": \"Ay\"}", "{\"name\": \"Bee\"}",
         "[{\"id\":\"a\",\"name\":\"Ay\"},{\"id\":\"b\",\"name\":\"Bee\"}]"},
        {"single object of its own", "{\"id\": \"b\", \"name\": \"Old\"}", "{\"description\": \"Buzz\"}",
         "[{\"id\":\"b\",\"description\":\"Buzz\"}]"},
        {"its entry twice", "[{\"id\": \"b\"}, {\"id\": \"a\"}, {\"id\": \"b\", \"name\": \"Old\"}]",
         "{\"name\": \"Bee\"}", "[{\"id\":\"a\"},{\"id\":\"b\",\"name\":\"Bee\"}]"},
        {"the last translated item cleared", "[{\"id\": \"b\", \"name\": \"Old\"}]",
         "{\"name\": \"\", \"description\": \"\"}", "missing"},
        {"texts that are not strings", nullptr, "{\"name\": 5, \"description\": null}", "missing"},
        {"a broken translation file", "[{", "{\"name\": \"Bee\"}", "[{\"id\":\"b\",\"name\":\"Bee\"}]"},
    };
    for (const ItemTranslationCase& c : cases) {
        std::map<std::string, std::string> files = {{"items/mi_mod.json", "[{\"id\": \"b\"}]"}};
        if (c.before != nullptr)
            files["lang/en/items/mi_mod.json"] = c.before;
        // Without this, the translation file of the previous case would still be there for the
        // case that has none.
        std::filesystem::remove_all(PackFolder());
        const mods::ModInfo mod = Pack(files);
        EXPECT_TRUE(Save(mod, Item("b"), "{\"id\": \"b\"}", c.english)) << c.name << ": " << error;
        EXPECT_EQ(PackJson("lang/en/items/mi_mod.json"), c.after) << c.name;
    }
}

TEST_F(ElementFilesTest, ACreatureWithoutEnglishTextsHasNoTranslationFile)
{
    const mods::ModInfo mod = Pack({
        {"mobs/lobo.json", "{\"id\": \"lobo\"}"},
        {"lang/en/mobs/lobo.json", "{\"id\": \"lobo\", \"name\": \"Wolf\"}"},
    });
    ASSERT_TRUE(Save(mod, Creature(), "{\"id\": \"lobo\", \"name\": \"Lobo\"}", "{\"name\": \"Wolf\", \"description\": \"Grey\"}"));
    // A creature's translation is a single object with the id in front, not an array as for items.
    EXPECT_EQ(PackJson("lang/en/mobs/lobo.json"), "{\"id\":\"lobo\",\"name\":\"Wolf\",\"description\":\"Grey\"}");

    // No English texts at all means the old translation file has to go, or the game would keep
    // showing the former name.
    ASSERT_TRUE(Save(mod, Creature(), "{\"id\": \"lobo\", \"name\": \"Lobo\"}", "{}")) << error;
    EXPECT_EQ(PackJson("lang/en/mobs/lobo.json"), "missing");
    EXPECT_EQ(PackJson("mobs/lobo.json"), "{\"id\":\"lobo\",\"name\":\"Lobo\"}");
    // Saves once more with no translation file left: having nothing to remove is not an error.
    EXPECT_TRUE(Save(mod, Creature(), "{\"id\": \"lobo\"}", "{}")) << error;
}

TEST_F(ElementFilesTest, ARecipeNeverGetsATranslationFileButItsOwnIsRead)
{
    const Element recipe = {ElementKind::Recipe, "recipes/mi_mod.json", "r", "r"};
    mods::ModInfo mod = Pack({{"recipes/mi_mod.json", "[{\"id\": \"r\", \"result\": \"x\"}]"}});
    // The English name is passed in but dropped on saving; only the recipe's own file changes.
    ASSERT_TRUE(Save(mod, recipe, "{\"id\": \"r\", \"result\": \"y\"}", "{\"name\": \"Arrow\"}")) << error;
    EXPECT_EQ(PackJson("recipes/mi_mod.json"), "[{\"id\":\"r\",\"result\":\"y\"}]");
    EXPECT_EQ(PackJson("lang/en/recipes/mi_mod.json"), "missing");

    // Pack writes into the same folder without clearing it, so the recipe saved above is still
    // there and just the translation is added by hand.
    mod = Pack({{"lang/en/recipes/mi_mod.json", "[{\"id\": \"r\", \"name\": \"Arrow\"}]"}});
    data::JsonNode object;
    data::JsonNode english;
    ASSERT_TRUE(mods::LoadElement(mod, recipe, object, english, error)) << error;
    EXPECT_EQ(data::SerializeJsonDocument(english), data::SerializeJsonDocument(Json("{\"name\": \"Arrow\"}")));
}

TEST_F(ElementFilesTest, ASaveThatCannotFindItsTargetWritesNothing)
{
    // One file that parses but lacks the id, and one that breaks off in the middle: the two ways
    // in which the target cannot be found.
    mods::ModInfo mod = Pack({
        {"items/mi_mod.json", "[{\"id\": \"a\"}]"},
        {"items/roto.json", "[{\"id\": "},
    });
    EXPECT_FALSE(Save(mod, Item("gone"), "{\"id\": \"gone\"}", "{\"name\": \"Gone\"}"));
    EXPECT_EQ(error, "ya no está en items/mi_mod.json");
    EXPECT_FALSE(Save(mod, {ElementKind::Item, "items/roto.json", "a", "a"}, "{\"id\": \"a\"}", "{}"));
    EXPECT_TRUE(error.starts_with("items/roto.json: línea")) << error;
    EXPECT_EQ(PackJson("items/mi_mod.json"), "[{\"id\":\"a\"}]");
    // The translation must not be written before the element has been found, or a failed save
    // would leave English texts for an item that does not exist.
    EXPECT_EQ(PackJson("lang/en/items/mi_mod.json"), "missing");

    std::filesystem::remove_all(PackFolder() / "mods");
    EXPECT_FALSE(Save(mod, Item("a"), "{\"id\": \"a\"}", "{\"name\": \"Ay\"}"));
    EXPECT_EQ(error, "el mod no tiene carpeta");
    // The save must not bring the folder back by creating the directories for its file.
    EXPECT_FALSE(std::filesystem::exists(PackFolder() / "mods"));
}

TEST_F(ElementFilesTest, NewEntriesGoIntoThePacksOwnFileElseItsFirst)
{
    mods::ModInfo mod = Pack({{"items/b.json", "[]"}, {"items/a.json", "[]"}, {"items/sub/0.json", "[]"}});
    // No items file carries the pack's name, so the first by name is taken: a.json, although
    // b.json was listed first. The one in the sub-folder does not count.
    EXPECT_EQ(mods::AppendTargetFile(mod, mods::kItemsFolder), "items/a.json");
    // There is no recipes file yet, so the answer is the path of one to be created, named after
    // the pack's folder mi_mod.
    EXPECT_EQ(mods::AppendTargetFile(mod, mods::kRecipesFolder), "recipes/mi_mod.json");
    // a.json and b.json still lie in the folder, so this shows that the pack's own file goes
    // before the first by name.
    mod = Pack({{"items/mi_mod.json", "[]"}});
    EXPECT_EQ(mods::AppendTargetFile(mod, mods::kItemsFolder), "items/mi_mod.json");
}

TEST_F(ElementFilesTest, AFileSpelledWithCapitalsIsWrittenWhereItIs)
{
    // Packs made on Windows: a second spelling beside the first would hold the same ids twice.
    const mods::ModInfo mod = Pack({
        {"items/A.json", "[]"},
        {"items/MI_MOD.json", "[{\"id\": \"b\"}]"},
        {"Lang/EN/Items/MI_MOD.json", "[{\"id\": \"b\", \"name\": \"Old\"}]"},
    });
    // The pack's own file is recognised whatever its capitals and still goes before A.json. The
    // path comes back as spelled on disk.
    EXPECT_EQ(mods::AppendTargetFile(mod, mods::kItemsFolder), "items/MI_MOD.json");
    data::JsonNode object;
    data::JsonNode english;
    // The element's path says items, the folder on disk says Lang/EN/Items, so each part of the
    // translation path has to be matched without regard to case.
    ASSERT_TRUE(mods::LoadElement(mod, {ElementKind::Item, "items/MI_MOD.json", "b", "b"}, object, english, error));
    EXPECT_EQ(data::SerializeJsonDocument(english), data::SerializeJsonDocument(Json("{\"name\": \"Old\"}")));

    ASSERT_TRUE(Save(mod, {ElementKind::Item, "items/MI_MOD.json", "b", "b"}, "{\"id\": \"b\"}", "{\"name\": \"Bee\"}"))
        << error;
    // The new text replaces the old entry in the existing file instead of going into a second one
    // in lower case.
    EXPECT_EQ(PackJson("Lang/EN/Items/MI_MOD.json"), "[{\"id\":\"b\",\"name\":\"Bee\"}]");
    EXPECT_FALSE(std::filesystem::exists(PackFile("lang")));
}

struct AppendCase {
    const char* name;
    const char* before;  // null: no file yet
    const char* after;
};

TEST_F(ElementFilesTest, AppendingMakesTheFileAnArrayOfEntries)
{
    // An array keeps what it holds, even the bare 3, and gets the new entry at the end. A single
    // object becomes the first entry. A bare string is valid JSON but no entry, so it is dropped.
    const AppendCase cases[] = {
        {"no file", nullptr, "[{\"id\":\"n\"}]"},
        {"one object", "{\"id\": \"a\"}", "[{\"id\":\"a\"},{\"id\":\"n\"}]"},
        {"an array", "[{\"id\": \"a\"}, 3]", "[{\"id\":\"a\"},3,{\"id\":\"n\"}]"},
        {"a string", "\"x\"", "[{\"id\":\"n\"}]"},
    };
    for (const AppendCase& c : cases) {
        // Each case starts from an empty folder; otherwise "no file" would depend on its place in
        // the list.
        std::filesystem::remove_all(PackFolder());
        std::map<std::string, std::string> files;
        if (c.before != nullptr)
            files["items/mi_mod.json"] = c.before;
        const mods::ModInfo mod = Pack(files);
        // Also covers creating the file: in the first case the items folder does not exist either.
        EXPECT_TRUE(mods::AppendElementJson(mod, "items/mi_mod.json", Json("{\"id\": \"n\"}"), error)) << c.name;
        EXPECT_EQ(PackJson("items/mi_mod.json"), c.after) << c.name;
    }
}

TEST_F(ElementFilesTest, AppendingToABrokenFileLeavesItAsItWas)
{
    const mods::ModInfo mod = Pack({{"items/mi_mod.json", "[{\"id\": "}});
    // A file that does not parse may still hold the player's work, so appending refuses where it
    // would otherwise have to start a new array over it.
    EXPECT_FALSE(mods::AppendElementJson(mod, "items/mi_mod.json", Json("{\"id\": \"n\"}"), error));
    EXPECT_TRUE(error.starts_with("items/mi_mod.json: línea 1")) << error;
    // The message has three parts: the path, the parser's reason with its line, and this hint on
    // what to do. The test fixes the two ends and leaves the reason open.
    EXPECT_TRUE(error.ends_with(" (arréglalo antes de añadir cosas)")) << error;
    EXPECT_EQ(testing_support::ReadBytes(PackFile("items/mi_mod.json")), "[{\"id\": ");

    testing_support::EnglishInterface english;
    EXPECT_FALSE(mods::AppendElementJson(mod, "items/mi_mod.json", Json("{\"id\": \"n\"}"), error));
    EXPECT_TRUE(error.ends_with(" (fix it before adding things)")) << error;
}

TEST_F(ElementFilesTest, AWholeFileIsWrittenOnlyInsideThePack)
{
    const mods::ModInfo mod = Pack({{"mobs/lobo.json", "{\"id\": \"viejo\"}"}});
    // Nothing of the former object is kept, not even its id: the file is replaced as a whole.
    ASSERT_TRUE(mods::WriteJsonFile(mod, "mobs/lobo.json", Json("{\"id\": \"lobo\"}"), error)) << error;
    EXPECT_EQ(PackJson("mobs/lobo.json"), "{\"id\":\"lobo\"}");
    // The pack has no races folder at this point, so the write has to create it.
    ASSERT_TRUE(mods::WriteJsonFile(mod, "races/elfo.json", Json("{\"id\": \"elfo\"}"), error)) << error;
    EXPECT_EQ(PackJson("races/elfo.json"), "{\"id\":\"elfo\"}");

    // Paths count from the pack's mods folder. "mobs/../../fuera.json" starts inside but climbs
    // two levels after one step down, and so ends in the same place as "../fuera.json". An
    // absolute path would ignore the base, and an empty one names no file.
    for (const char* outside : {"../fuera.json", "mobs/../../fuera.json", "/tmp/fuera.json", ""}) {
        EXPECT_FALSE(mods::WriteJsonFile(mod, outside, Json("{}"), error)) << outside;
        EXPECT_TRUE(error.starts_with("no se pudo escribir ")) << error;
        EXPECT_FALSE(mods::AppendElementJson(mod, outside, Json("{}"), error)) << outside;
    }
    // This is where both climbing paths would have landed; the next check looks one folder further
    // up.
    EXPECT_FALSE(std::filesystem::exists(PackFolder() / "fuera.json"));
    EXPECT_FALSE(std::filesystem::exists(PackFolder().parent_path() / "fuera.json"));
}

}  // namespace
