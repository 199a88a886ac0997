/*
 * Drives the editor's list fields as a user would, by activating menu entries, and checks the
 * view, the heading and the file on disk. Control goes from the element sheet to the rows of a
 * list and on to the sheet of one row, where the row can be removed. Adding and removing are saved
 * at once, so several tests read the file back instead of trusting the document in memory. The
 * menu counts rows from 0, while headings count them from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/editor/editor_state.h"
#include "mods/editor/field_sheets.h"
#include "views_fixture.h"

namespace {

using RowLists = testing_support::EditorViewsTest;
using mods::ElementKind;
using mods::FieldKind;
using screens::View;

// Builds a list field whose rows have an item to pick and a whole number that starts at 1. Both
// languages share one label, so the tests can look for the same text whatever the language.
mods::FieldRow RowListField(const char* labelEs, const char* key)
{
    mods::FieldRow field;
    field.kind = FieldKind::RowList;
    field.labelEs = labelEs;
    field.labelEn = labelEs;
    field.key = key;
    field.addEs = "Añadir otra";
    field.addEn = "Add another";
    mods::SubFieldRow item;
    item.labelEs = item.labelEn = "Objeto";
    item.key = "item";
    item.kind = FieldKind::Pick;
    item.list = mods::PickListId::Items;
    mods::SubFieldRow count;
    count.labelEs = count.labelEn = "Cantidad";
    count.key = "count";
    count.kind = FieldKind::Integer;
    count.defaultValue = 1;
    field.subRows = {item, count};
    return field;
}

// Uses a non-fatal check, as a fatal one cannot stand in a function that returns a value; on bad
// text the node is returned all the same and the caller's null checks report the rest.
data::JsonNode ReadDocument(const std::string& text)
{
    data::JsonNode node;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJsonNode(text, node, error)) << text;
    return node;
}

TEST_F(RowLists, AddingToAMissingListCreatesItWithDefaultsAndShowsTheNewRow)
{
    // No item to offer: the new row names "stick".
    OpenOn(ElementKind::Recipe, "recipes/mi_mod.json", "r1", R"([{"id": "r1", "result": "arco"}])",
           {RowListField("Ingredientes", "ingredients")}, View::ElementSheet);
    // The element has no "ingredients" member at all, which must read as zero rows.
    EXPECT_EQ(Entry(0).text, "Ingredientes: 0");

    // Opening the list shows only the entry to add and the way back; the member is created by the
    // next step.
    Activate(0);
    ASSERT_EQ(editor.nav.view, View::Rows);
    EXPECT_EQ(editor.heading, "Ingredientes");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"+ Añadir otra", "Volver"}));
    Activate("+ Añadir otra");

    ASSERT_EQ(editor.nav.view, View::RowSheet);
    EXPECT_EQ(editor.rowIndex, 0);
    EXPECT_EQ(editor.heading, "Ingredientes 1");
    EXPECT_TRUE(saved);
    const data::JsonNode onDisk = ReadDocument(ReadPackFile("recipes/mi_mod.json"));
    // The path starts with 0 because the recipe file is a list and r1 is its first entry.
    const data::JsonNode* item = onDisk.FindPath("0.ingredients.0.item");
    const data::JsonNode* count = onDisk.FindPath("0.ingredients.0.count");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(item->text, "stick");
    EXPECT_EQ(count->number, 1.0);
}

TEST_F(RowLists, ANewRowTakesTheFirstChoiceOfItsPickList)
{
    // Coal is second here and is already used by the existing row, so iron_ingot shows that the
    // choice follows the pick list and not the row before.
    editor.pickLists.items = {{"iron_ingot", "Lingote de hierro", false}, {"coal", "Carbón", false}};
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "lobo", R"({"id": "lobo", "loot": [{"item": "coal", "count": 2}]})",
           {RowListField("Botín", "loot")}, View::ElementSheet);
    Activate(0);
    Activate("+ Añadir otra");
    // A creature file is one object, so the path starts at the member itself; 1 is the second row.
    const data::JsonNode* item = editor.doc.FindPath("loot.1.item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "iron_ingot");
    EXPECT_EQ(editor.heading, "Botín 2");
}

TEST_F(RowLists, TheThirdRowsSheetIsNumberedThreeAndBackKeepsItSelected)
{
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "lobo",
           R"({"id": "lobo", "loot": [{"item": "a", "count": 1}, {"item": "b", "count": 2}, {"item": "c", "count": 3}]})",
           {RowListField("Botín", "loot")}, View::ElementSheet);
    Activate(0);
    // Three rows, the entry to add another and the way back.
    ASSERT_EQ(Labels().size(), 5u);
    // Index 2 is the third row, which the heading shows as 3.
    Activate(2);
    EXPECT_EQ(editor.heading, "Botín 3");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Objeto: c", "Cantidad: 3", "Quitar esta fila", "Volver"}));
    Activate("Volver");
    EXPECT_EQ(editor.nav.view, View::Rows);
    // Going back must return to the row just visited, not to the top of the list.
    EXPECT_EQ(editor.nav.menu.selection, 2);
}

// Whether the last row may go depends on the list: a recipe needs an ingredient and a horde needs
// a unit, while a creature may have no loot.
TEST_F(RowLists, IngredientsAndUnitsKeepOneRowOtherListsMayBeEmptied)
{
    struct Case {
        ElementKind kind;
        const char* file;
        const char* key;
        bool refused;
    };
    const Case cases[] = {
        {ElementKind::Recipe, "recipes/r.json", "ingredients", true},
        {ElementKind::Horde, "horde/hordes/h.json", "units", true},
        {ElementKind::Creature, "mobs/m.json", "loot", false},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"id": "x", ")") + c.key + R"(": [{"item": "a", "count": 1}]})";
        OpenOn(c.kind, c.file, "x", json, {RowListField("Filas", c.key)}, View::ElementSheet);
        // The refused cases leave their message behind, and the last case expects an empty status.
        editor.status = screens::StatusLine();
        // The first activation opens the list and the second opens its only row.
        Activate(0);
        Activate(0);
        ASSERT_EQ(editor.nav.view, View::RowSheet);
        Activate("Quitar esta fila");
        const data::JsonNode onDisk = ReadDocument(ReadPackFile(c.file));
        const data::JsonNode* rows = onDisk.FindPath(c.key);
        ASSERT_NE(rows, nullptr) << c.key;
        if (c.refused) {
            EXPECT_EQ(editor.status.text, "Hace falta al menos una fila: sin ella el juego no lo carga") << c.key;
            EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
            EXPECT_EQ(editor.nav.view, View::RowSheet) << c.key;
            // A refusal must leave the row in the file as well as on screen.
            EXPECT_EQ(rows->elements.size(), 1u) << c.key;
        } else {
            EXPECT_EQ(editor.status.text, "") << c.key;
            EXPECT_EQ(editor.nav.view, View::Rows) << c.key;
            EXPECT_EQ(Labels(), (std::vector<std::string>{"+ Añadir otra", "Volver"}));
            // The member stays as an empty list; it is not taken out of the file.
            EXPECT_TRUE(rows->elements.empty()) << c.key;
        }
    }
}

TEST_F(RowLists, RemovingAMiddleRowMovesTheLaterOnesUp)
{
    OpenOn(ElementKind::Recipe, "recipes/r.json", "x",
           R"({"id": "x", "ingredients": [{"item": "a", "count": 1}, {"item": "b", "count": 2}, {"item": "c", "count": 3}]})",
           {RowListField("Ingredientes", "ingredients")}, View::ElementSheet);
    Activate(0);
    // Row b is removed, so c must move from index 2 to 1 and keep its content.
    Activate(1);
    Activate("Quitar esta fila");
    const data::JsonNode onDisk = ReadDocument(ReadPackFile("recipes/r.json"));
    const data::JsonNode* rows = onDisk.FindPath("ingredients");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->elements.size(), 2u);
    EXPECT_EQ(rows->elements[0].Find("item")->text, "a");
    EXPECT_EQ(rows->elements[1].Find("item")->text, "c");
    EXPECT_EQ(editor.nav.view, View::Rows);
    // Removing a row puts the selection at the top, unlike going back from a row.
    EXPECT_EQ(editor.nav.menu.selection, 0);
}

}  // namespace
