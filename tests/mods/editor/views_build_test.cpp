/*
 * Checks which entries, headings and hints the editor's views build, and where the cursor lands. A
 * test usually fills the pack folder, calls ReloadElements to read it, switches the view and then
 * calls RebuildEntries, which turns that state into menu entries and their actions. The order
 * matters, because the entries reflect the state at the time of the rebuild. A second fixture
 * repeats some checks in English.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation.h"
#include "mods/editor/editor_state.h"
#include "support/english_interface.h"
#include "views_fixture.h"

namespace {

using ElementListView = testing_support::EditorViewsTest;
using screens::View;

TEST_F(ElementListView, AnEmptyPackOffersOnlyAddingAndLeaving)
{
    screens::ReloadElements(editor);
    screens::SwitchView(editor.nav, View::ElementList);
    screens::RebuildEntries(editor, 0);

    EXPECT_EQ(editor.heading, "Aún no tiene nada: añade algo");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"+ Añadir algo", "Listo"}));
    // Actions run parallel to the entries, one for each, because an entry is activated by using
    // its index in this list.
    EXPECT_EQ(editor.actions.size(), 2u);
}

TEST_F(ElementListView, TheSelectionIsClampedToTheEntries)
{
    screens::SwitchView(editor.nav, View::AddMenu);
    // The menu has nine entries, so 99 is brought down to index 8, "Volver", and -4 is raised to
    // 0, "Arma".
    screens::RebuildEntries(editor, 99);
    EXPECT_EQ(SelectedLabel(), "Volver");
    screens::RebuildEntries(editor, -4);
    EXPECT_EQ(SelectedLabel(), "Arma");
    EXPECT_EQ(editor.heading, "¿Qué quieres añadir?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Arma", "Comida", "Material", "Receta", "Criatura", "Horda",
                                                  "Mazmorra", "Raza", "Volver"}));
}

TEST_F(ElementListView, ABrokenFileIsListedByItsPathCutOnACharacterBoundary)
{
    // The 41st byte of the label is the second byte of "ñ": the cut goes back before the "ñ".
    WritePackFile("items/" + std::string(33, 'a') + "ñ.json", "{ roto");
    screens::ReloadElements(editor);
    screens::SwitchView(editor.nav, View::ElementList);
    screens::RebuildEntries(editor, 0);

    ASSERT_EQ(editor.elements.size(), 1u);
    const std::string& label = editor.elements[0].label;
    ASSERT_GT(label.size(), 41u);
    // "items/" and the 33 letters fill bytes 0 to 38, so "ñ" takes bytes 39 and 40. The mask tests
    // for the UTF-8 continuation pattern 10xxxxxx, which confirms that a cut at 40 bytes would
    // split the letter. Without this check, a change in the label's form could leave the test
    // passing for no reason.
    ASSERT_EQ(static_cast<unsigned char>(label[40]) & 0xC0u, 0x80u);
    EXPECT_EQ(editor.heading, "1 cosas");
    EXPECT_EQ(Entry(0).text, "Objeto: " + label.substr(0, 39) + "...");
    // The file can't be parsed, so there is no id to show as the hint, but the entry stays
    // enabled.
    EXPECT_EQ(Entry(0).description, "");
    EXPECT_TRUE(Entry(0).enabled);
}

TEST_F(ElementListView, AnElementShowsItsKindNameAndIdAndTheDoneHintFollowsTheSavedFlag)
{
    WritePackFile("mobs/lobo.json", R"({"id": "mi_mod_lobo", "name": "Lobo gris"})");
    screens::ReloadElements(editor);
    screens::SwitchView(editor.nav, View::ElementList);
    screens::RebuildEntries(editor, 0);
    EXPECT_EQ(Entry(0).text, "Criatura: Lobo gris");
    EXPECT_EQ(Entry(0).description, "mi_mod_lobo");
    // With one element, entry 0 is the creature, 1 adds something and 2 is "Listo".
    EXPECT_EQ(Entry(2).description, "");

    // The editor was constructed on the fixture's flag, so a change here shows at the next rebuild
    // without reloading the elements.
    saved = true;
    screens::RebuildEntries(editor, 0);
    EXPECT_EQ(Entry(2).text, "Listo");
    EXPECT_EQ(Entry(2).description, "si el mod está activo, ponlo al día en su ficha");
}

TEST_F(ElementListView, LeavingTheAddMenuSelectsTheFirstElementNotTheEntryThatOpenedIt)
{
    WritePackFile("mobs/lobo.json", R"({"id": "mi_mod_lobo", "name": "Lobo"})");
    screens::ReloadElements(editor);
    screens::SwitchView(editor.nav, View::ElementList);
    screens::RebuildEntries(editor, 0);

    Activate("+ Añadir algo");
    EXPECT_EQ(editor.nav.view, View::AddMenu);
    EXPECT_EQ(SelectedLabel(), "Arma");
    Activate("Volver");
    EXPECT_EQ(editor.nav.view, View::ElementList);
    // "+ Añadir algo" was entry 1, so a remembered cursor would give 1 here.
    EXPECT_EQ(editor.nav.menu.selection, 0);
}

}  // namespace

namespace {

// The views' texts are chosen in the interface language when the entries are built.
class EditorViewsInEnglish : public testing_support::EditorViewsTest {
protected:
    // The base fixture, with its editor, is constructed before this member. The texts still come
    // out in English because the entries are built later, in the test body.
    testing_support::ShippedEnglishFiles english;
};

TEST_F(EditorViewsInEnglish, EntriesAndHeadingsAreBuiltInEnglish)
{
    screens::SwitchView(editor.nav, screens::View::AddMenu);
    screens::RebuildEntries(editor, 0);
    EXPECT_EQ(editor.heading, "What do you want to add?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Weapon", "Food", "Material", "Recipe", "Creature", "Horde",
                                                  "Dungeon", "Race", "Back"}));
    EXPECT_EQ(Entry(7).description, "playable; copies one from the game with its models and skills");

    OpenOn(mods::ElementKind::Creature, "mobs/lobo.json", "lobo", R"({"id": "lobo"})", {}, screens::View::ElementSheet);
    // The sheet passed above is empty, so no field rows come before these two entries.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Delete this creature", "Back"}));
    // The first activation only turns the entry into a question; deleting takes a second one.
    Activate(0);
    EXPECT_EQ(Entry(0).text, "Sure? Tap again to delete it");
}

}  // namespace
