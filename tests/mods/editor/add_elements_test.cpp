/*
 * Drives the add menu through the editor's state, without a screen. RunAddMenuEntry opens a name
 * prompt or a picker, or creates the element at once; a pick leads on to the prompt, and accepting
 * the prompt writes the element into the pack and opens its sheet. An empty name or a failing
 * creator leaves the prompt open with an error in the status line. The tests follow these steps by
 * checking the view, the status, the written files and the saved flag.
 */
#include "mods/editor/add_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation.h"
#include "mods/editor/editor_state.h"
#include "support/english_interface.h"
#include "views_fixture.h"

namespace {

using screens::RunAddMenuEntry;
using screens::View;

// The add menu's entries by their place in the menu.
constexpr std::size_t kWeapon = 0, kRecipe = 3, kCreature = 4, kDungeon = 6, kRace = 7;

class AddMenuActions : public testing_support::EditorViewsTest {
protected:
    AddMenuActions()
    {
        // The entries are rebuilt last, once the elements are loaded and the view is switched, so
        // that they are built from that state.
        screens::ReloadElements(editor);
        screens::SwitchView(editor.nav, View::AddMenu);
        screens::RebuildEntries(editor, 0);
    }

    void GameFile(const std::string& relativePath, const std::string& text) const
    {
        // A fatal assertion in a helper returns only from the helper; the test is marked as failed
        // but carries on.
        ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "juego" / "mods" / relativePath, text));
    }
    // Types the text into the open prompt and accepts it, as the screen does.
    void Accept(const std::string& typed)
    {
        // Entry 0 accepts the name only while the prompt is open. In another view it would run
        // something else, so the assertion returns before Activate.
        ASSERT_EQ(editor.nav.view, View::TextPrompt);
        editor.promptField.text = typed;
        Activate(0);
    }
};

TEST_F(AddMenuActions, AWeaponIsNamedInThePromptAndOpensOnItsSheet)
{
    RunAddMenuEntry(editor, kWeapon);
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.prompt.title, "Nombre de el arma");
    EXPECT_EQ(editor.prompt.returnView, View::AddMenu);

    // The empty name is refused before anything is written, and the prompt stays usable: the next
    // Accept goes into the same one.
    Accept("");
    EXPECT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.status.text, "Escribe un nombre");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    EXPECT_EQ(ReadPackFile("items/mi_mod.json"), "");
    EXPECT_FALSE(saved);

    Accept("Espada de Fuego");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.status.text, "Creado: Espada de Fuego");
    // The id is the pack's id plus the name in lower case with underscores for blanks: "Espada de
    // Fuego" becomes mi_mod_espada_de_fuego.
    EXPECT_EQ(editor.openElement.id, "mi_mod_espada_de_fuego");
    EXPECT_NE(ReadPackFile("items/mi_mod.json").find("\"mi_mod_espada_de_fuego\""), std::string::npos);
    EXPECT_TRUE(saved);
}

TEST_F(AddMenuActions, ARecipeIsCreatedAtOnceWithoutAPrompt)
{
    RunAddMenuEntry(editor, kRecipe);

    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.openElement.kind, mods::ElementKind::Recipe);
    EXPECT_NE(ReadPackFile("recipes/mi_mod.json"), "");
}

TEST_F(AddMenuActions, ACreatureIsChosenFromThePacksFirstThenNamedAndBackingOutReturnsToTheAddMenu)
{
    editor.pickLists.creatures = {{"mi_mod_lobo", "Lobo del mod", true}, {"wolf", "Lobo", false}};
    // The pick list only offers the creature; the copy is made from this file. Its "boss" member
    // must not reach the copy.
    GameFile("mobs/wolf.json", R"({"id": "wolf", "name": "Lobo", "boss": {}})");

    RunAddMenuEntry(editor, kCreature);
    ASSERT_EQ(editor.nav.view, View::Picker);
    EXPECT_EQ(editor.picker.title, "¿De qué criatura copia el aspecto?");
    EXPECT_FALSE(editor.picker.allowNone);
    EXPECT_EQ(editor.picker.options, (std::vector<std::pair<std::string, std::string>>{
                                         {"mi_mod_lobo", "Lobo del mod  (mi_mod_lobo)"}, {"wolf", "Lobo  (wolf)"}}));

    editor.picker.onPick("wolf");
    ASSERT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.prompt.title, "Nombre de la criatura");
    // Cancelling goes back to the add menu, not to the picker, so the entry has to be run again
    // and the creature picked again.
    Activate("Cancelar");
    EXPECT_EQ(editor.nav.view, View::AddMenu);
    EXPECT_EQ(ReadPackFile("mobs/mi_mod_huargo.json"), "");

    RunAddMenuEntry(editor, kCreature);
    editor.picker.onPick("wolf");
    Accept("Huargo");
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.openElement.file, "mobs/mi_mod_huargo.json");
    EXPECT_EQ(ReadPackFile("mobs/mi_mod_huargo.json").find("boss"), std::string::npos);
    // The new creature is the pack's own from now on: first among the creatures offered.
    EXPECT_EQ(editor.pickLists.creatures.front().id, "mi_mod_huargo");
}

TEST_F(AddMenuActions, ACreatorThatFailsKeepsThePromptOpenWithItsMessage)
{
    // The elf is offered in the list but has no file in the game's folder, so it can be picked and
    // the creator then fails.
    editor.pickLists.races = {{"elf", "Elfo", false}};

    RunAddMenuEntry(editor, kRace);
    EXPECT_EQ(editor.picker.title, "¿De qué raza parte?");
    editor.picker.onPick("elf");
    Accept("Elfo oscuro");

    EXPECT_EQ(editor.nav.view, View::TextPrompt);
    // The typed name survives the failure, so the user can try again without retyping it.
    EXPECT_EQ(editor.promptField.text, "Elfo oscuro");
    EXPECT_EQ(editor.status.text, "no encuentro la raza elf");
    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    EXPECT_FALSE(saved);
}

class AddMenuInEnglish : public AddMenuActions {
protected:
    // Members are constructed after the base class, so this comes after the menu entries are built
    // but before the test body asks for a prompt title.
    testing_support::ShippedEnglishFiles english;
};

TEST_F(AddMenuInEnglish, TheNamePromptsAreTitledInEnglish)
{
    RunAddMenuEntry(editor, kDungeon);
    EXPECT_EQ(editor.prompt.title, "Name of the dungeon");
    Accept("");
    EXPECT_EQ(editor.status.text, "Type a name");
}

}  // namespace
