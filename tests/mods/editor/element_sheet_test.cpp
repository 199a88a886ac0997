/*
 * Checks the menu that shows one element's fields and the two-tap delete at its end. OpenOn puts
 * the editor on an element with a given sheet, and Activate then presses an entry by its label, so
 * the tests follow the same labels the user reads. The first press of delete sets nav.armed and
 * turns the label into a question; the second removes the element, while leaving the view drops
 * the armed state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mods/editor/editor_state.h"
#include "mods/editor/field_sheets.h"
#include "views_fixture.h"

namespace {

using ElementSheetView = testing_support::EditorViewsTest;
using mods::ElementKind;
using mods::FieldKind;
using screens::View;

// Both languages get the same label, so the field names do not depend on the interface language.
mods::FieldRow Row(FieldKind kind, const char* labelEs, const char* key)
{
    mods::FieldRow row;
    row.kind = kind;
    row.labelEs = labelEs;
    row.labelEn = labelEs;
    row.key = key;
    return row;
}

// The order fixes the entry indices used in the tests: heading 0, note 1, name 2 and loot 3, with
// delete at 4 and back at 5 added by the view.
std::vector<mods::FieldRow> CreatureSheet()
{
    return {Row(FieldKind::Heading, "Criatura", ""), Row(FieldKind::Note, "Se copia del juego", ""),
            Row(FieldKind::Text, "Nombre", "name"), Row(FieldKind::RowList, "Botín", "loot")};
}

TEST_F(ElementSheetView, EachFieldShowsItsValueAndSectionsAreNotSelectable)
{
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "mi_mod_lobo", R"({"id": "mi_mod_lobo", "name": "Lobo"})",
           CreatureSheet(), View::ElementSheet);

    EXPECT_EQ(editor.heading, "Criatura · mi_mod_lobo");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"- Criatura -", "Se copia del juego", "Nombre: Lobo", "Botín: 0",
                                                  "Borrar criatura", "Volver"}));
    // Headings and notes carry no action and the cursor skips them, so it starts on the name at
    // index 2. The loot key is absent from the document and counts as 0 rows.
    EXPECT_FALSE(Entry(0).enabled);
    EXPECT_FALSE(Entry(1).enabled);
    EXPECT_FALSE(editor.actions[0]);
    EXPECT_EQ(SelectedLabel(), "Nombre: Lobo");
    EXPECT_EQ(Entry(3).description, "tocar para verlas y cambiarlas");
    EXPECT_EQ(Entry(4).description, "");
}

TEST_F(ElementSheetView, AnItemsDeleteEntrySaysItsRecipesGoToo)
{
    OpenOn(ElementKind::Item, "items/mi_mod.json", "mi_mod_arco", R"([{"id": "mi_mod_arco", "name": "Arco"}])", {},
           View::ElementSheet);
    EXPECT_EQ(Entry(0).text, "Borrar objeto");
    EXPECT_EQ(Entry(0).description, "también sus recetas en el mod");
}

TEST_F(ElementSheetView, TheFirstTapOfDeleteAsksAndKeepsTheCursorTheSecondDeletes)
{
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "mi_mod_lobo", R"({"id": "mi_mod_lobo", "name": "Lobo"})",
           CreatureSheet(), View::ElementSheet);
    editor.openElement.label = "Lobo";
    const std::filesystem::path file = folder.Path() / "mi_mod/mods/mobs/lobo.json";

    Activate("Borrar criatura");
    EXPECT_EQ(SelectedLabel(), "¿Seguro? Toca otra vez para borrarlo");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(saved);

    // Moving the cursor does not disarm it.
    editor.nav.menu.selection = 2;
    screens::RebuildEntries(editor, 2);
    Activate("¿Seguro? Toca otra vez para borrarlo");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(saved);
    EXPECT_EQ(editor.status.text, "Borrado: Lobo");
    EXPECT_EQ(editor.status.colour, screens::StatusOkColour);
    // The kept pick lists could still offer the deleted element, so they are marked for gathering
    // again.
    EXPECT_FALSE(editor.pickListsCollected);
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_FALSE(editor.nav.armed);
    EXPECT_TRUE(editor.elements.empty());
    EXPECT_EQ(editor.nav.menu.selection, 0);
}

TEST_F(ElementSheetView, AFailedDeleteShowsWhyAndStaysArmed)
{
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "mi_mod_lobo", R"({"id": "mi_mod_lobo", "name": "Lobo"})",
           CreatureSheet(), View::ElementSheet);
    Activate("Borrar criatura");
    // The data folder disappears between the two taps, which makes the confirmed delete fail.
    // Staying armed lets the next tap try again without asking once more.
    std::filesystem::remove_all(folder.Path() / "mi_mod/mods");

    Activate("¿Seguro? Toca otra vez para borrarlo");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    EXPECT_FALSE(editor.status.text.empty());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(editor.nav.armed);
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(SelectedLabel(), "¿Seguro? Toca otra vez para borrarlo");
}

TEST_F(ElementSheetView, LeavingTheSheetDisarmsTheDelete)
{
    OpenOn(ElementKind::Creature, "mobs/lobo.json", "mi_mod_lobo", R"({"id": "mi_mod_lobo", "name": "Lobo"})",
           CreatureSheet(), View::ElementSheet);
    Activate("Borrar criatura");
    Activate("Volver");
    EXPECT_EQ(editor.nav.view, View::ElementList);
    ASSERT_EQ(editor.elements.size(), 1u);
    EXPECT_EQ(Entry(0).text, "Criatura: Lobo");

    // Coming back to the sheet must show the plain label at index 4 again; a state left armed
    // would let a single tap delete the file.
    screens::SwitchView(editor.nav, View::ElementSheet);
    screens::RebuildEntries(editor, 0);
    EXPECT_EQ(IndexOf("Borrar criatura"), 4u);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "mi_mod/mods/mobs/lobo.json"));
}

}  // namespace
