/*
 * Checks how the JSON files of a mod pack become the sorted element rows the editor lists, and the
 * path and document rules around that. The pack tests write files through Pack and give the
 * ModInfo it returns to ListElements, so the rows come from files on disk. Rows then copies out
 * the compared fields, which lets one comparison cover a whole listing, order included.
 */
#include "mods/editor/element_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "editor_pack_fixture.h"

namespace {

using mods::ElementKind;
using testing_support::EditorPackTest;
using testing_support::Json;

struct JsonFileInCase {
    const char* path;
    std::string_view folder;
    bool expected;
};

TEST(ElementPathsTest, AJsonFileCountsOnlyDirectlyInItsFolder)
{
    // Letter case and the kind of slash do not matter, but the file must sit right in the folder
    // and have a name before .json. So items/a.json passes, items/.json fails, and
    // itemsx/espada.json fails because a folder must match whole, not as a prefix.
    const JsonFileInCase cases[] = {
        {"Items/Espada.JSON", mods::kItemsFolder, true},
        {"items\\espada.json", mods::kItemsFolder, true},
        {"HORDE\\Hordes/no_muertos.json", mods::kHordesFolder, true},
        {"items/armas/espada.json", mods::kItemsFolder, false},
        {"items/.json", mods::kItemsFolder, false},
        {"items/a.json", mods::kItemsFolder, true},
        {"items/espada.json.bak", mods::kItemsFolder, false},
        {"itemsx/espada.json", mods::kItemsFolder, false},
        {"items.json", mods::kItemsFolder, false},
        {"recipes/espada.json", mods::kItemsFolder, false},
        {"horde/espada.json", mods::kHordesFolder, false},
    };
    for (const JsonFileInCase& c : cases)
        EXPECT_EQ(mods::IsJsonFileIn(c.path, c.folder), c.expected) << c.path;
}

TEST(ElementPathsTest, NormalisingChangesOnlySeparatorsAndAsciiCapitals)
{
    // The A of Armas and the V of Vox are lowered, while the UTF-8 bytes of Á and Ñ pass through
    // untouched.
    EXPECT_EQ(mods::NormalizeElementPath("Models\\Armas/ÁRBOL_Ñ.Vox"), "models/armas/Árbol_Ñ.vox");
}

struct Row {
    ElementKind kind;
    std::string file;
    std::string id;
    std::string label;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const std::vector<mods::Element>& elements)
{
    std::vector<Row> rows;
    for (const mods::Element& e : elements)
        rows.push_back({e.kind, e.file, e.id, e.label});
    return rows;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// otherwise a failed comparison prints raw bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << static_cast<int>(row.kind) << " " << row.file << " [" << row.id << "] " << row.label;
}

TEST_F(EditorPackTest, ElementsAreListedByKindThenLabelBytes)
{
    // Four files must yield no row: mobs/lista.json is an array where a creature file holds one
    // object, mobs/sub/lobo.json lies too deep, dungeons/texto.json is a bare string and
    // models/x.json is outside the element folders.
    const mods::ModInfo mod = Pack({
        {"races/rota.json", "{\"id\": \"rota\","},
        {"races/elfo.json", "{\"id\": \"elfo\", \"name\": \"Elfo\"}"},
        {"races/zz.json", "{\"id\": \"zz\", \"name\": \"Zz\"}"},
        {"mobs/zorro.json", "{\"id\": \"zorro\", \"name\": \"Zorro\"}"},
        {"factions/arana.json", "{\"id\": \"arana\", \"name\": \"araña\"}"},
        {"villagers/arbol.json", "{\"id\": \"arbol\", \"name\": \"Árbol\"}"},
        {"mobs/lista.json", "[{\"id\": \"x\"}]"},
        {"mobs/sub/lobo.json", "{\"id\": \"lobo\"}"},
        {"dungeons/texto.json", "\"cripta\""},
        {"Items/Mezcla.JSON", "[1, {\"id\": \"a\"}, \"s\", {\"name\": \"B\"}, {\"id\": \"n\", \"name\": 3}]"},
        {"recipes/r.json", "{\"id\": \"sin_resultado\"}"},
        {"horde/hordes/h.json", "{\"id\": \"h2\", \"name\": \"Igual\"}"},
        {"horde/hordes/g.json", "{\"id\": \"h1\", \"name\": \"Igual\"}"},
        {"models/x.json", "{\"id\": \"fuera\"}"},
    });

    // Within a kind, labels compare byte by byte: Z is 0x5A, a is 0x61 and Á starts with 0xC3,
    // hence Zorro, araña, Árbol across three folders. An entry without a text name takes its id as
    // label, as n does with the name 3.
    const std::vector<Row> expected = {
        {ElementKind::Item, "Items/Mezcla.JSON", "", "B"},
        {ElementKind::Item, "Items/Mezcla.JSON", "a", "a"},
        {ElementKind::Item, "Items/Mezcla.JSON", "n", "n"},
        {ElementKind::Recipe, "recipes/r.json", "sin_resultado", "sin_resultado"},
        {ElementKind::Creature, "mobs/zorro.json", "zorro", "Zorro"},
        {ElementKind::Creature, "factions/arana.json", "arana", "araña"},
        {ElementKind::Creature, "villagers/arbol.json", "arbol", "Árbol"},
        // Equal labels keep the file list's order.
        {ElementKind::Horde, "horde/hordes/g.json", "h1", "Igual"},
        {ElementKind::Horde, "horde/hordes/h.json", "h2", "Igual"},
        {ElementKind::Race, "races/elfo.json", "elfo", "Elfo"},
        {ElementKind::Race, "races/zz.json", "zz", "Zz"},
        {ElementKind::Race, "races/rota.json", "", "races/rota.json (mal escrito)"},
    };
    EXPECT_EQ(Rows(mods::ListElements(mod)), expected);
}

TEST_F(EditorPackTest, ABrokenFileIsLabelledInTheInterfaceLanguage)
{
    const mods::ModInfo mod = Pack({{"items/roto.json", "[{"}});
    testing_support::EnglishInterface english;
    // The label is finished text once the list is built, so the language has to be set before this
    // call.
    const std::vector<mods::Element> rows = mods::ListElements(mod);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].label, "items/roto.json (broken)");
    EXPECT_TRUE(rows[0].id.empty());
}

TEST_F(EditorPackTest, AnEmptyPackListsNothing)
{
    EXPECT_TRUE(mods::ListElements(mods::ModInfo{}).empty());
    EXPECT_TRUE(mods::ListElements(Pack({})).empty());
}

TEST_F(EditorPackTest, APackWithoutItsDataFolderCannotBeChanged)
{
    std::string error;
    EXPECT_TRUE(mods::LacksDataFolder(mods::ModInfo{}, error));
    EXPECT_EQ(error, "el mod no tiene carpeta");

    mods::ModInfo mod = Pack({});
    error.clear();
    EXPECT_FALSE(mods::LacksDataFolder(mod, error));
    EXPECT_TRUE(error.empty());

    // The same mod passed a moment ago, so the new answer must come from the disk.
    std::filesystem::remove_all(PackFolder() / "mods");
    testing_support::EnglishInterface english;
    EXPECT_TRUE(mods::LacksDataFolder(mod, error));
    EXPECT_EQ(error, "the mod has no folder");
}

TEST_F(EditorPackTest, JsonFilesAreGatheredFromEverySubFolderInCodeUnitOrder)
{
    Pack({
        {"mobs/b.json", "{}"},
        {"mobs/Z/a.json", "{}"},
        {"mobs/a/deep/c.JSON", "{}"},
        {"mobs/notes.txt", "x"},
    });
    const std::string folder = PackFile("mobs").string();
    // Z sorts before a because 0x5A is below 0x61, and depth plays no part in the order.
    const std::vector<std::string> expected = {
        JoinPath(folder, "Z/a.json"),
        JoinPath(folder, "a/deep/c.JSON"),
        JoinPath(folder, "b.json"),
    };
    EXPECT_EQ(mods::ListJsonFiles(folder), expected);
}

TEST(DocumentEntriesTest, AnArrayGivesItsObjectsAndAnObjectItself)
{
    data::JsonNode array = Json("[1, {\"id\": \"a\"}, [], {\"id\": \"b\"}]");
    const std::vector<data::JsonNode*> entries = mods::DocumentEntries(array);
    ASSERT_EQ(entries.size(), 2u);
    // Addresses are compared because the entries point into the parsed document; they stay valid
    // only while array.elements is not resized.
    EXPECT_EQ(entries[0], &array.elements[1]);
    EXPECT_EQ(entries[1], &array.elements[3]);

    data::JsonNode object = Json("{\"id\": \"a\"}");
    EXPECT_EQ(mods::DocumentEntries(object), std::vector<data::JsonNode*>{&object});
    data::JsonNode text = Json("\"a\"");
    EXPECT_TRUE(mods::DocumentEntries(text).empty());
}

}  // namespace
