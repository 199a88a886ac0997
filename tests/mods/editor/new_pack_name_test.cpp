/*
 * Gives a new pack its name in the editor and follows what happens to the folder, the status line
 * and the view. Success ends the creation mode and moves from the prompt to the element list; a
 * failure shows its reason and stays on the prompt, so that another name can be tried.
 */
#include "mods/editor/new_pack_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mods/editor/editor_state.h"
#include "mods/mod_paths.h"
#include "support/temp_folder.h"

namespace {

using screens::View;

// The editor opened to create a pack, in a game folder of its own, on the name prompt.
class NewPackName : public ::testing::Test {
protected:
    NewPackName()
    {
        editor.folders = mods::ModsFolders(folder.File("mods"));
        editor.isNewPack = true;
        screens::SwitchView(editor.nav, View::TextPrompt);
    }

    testing_support::TempFolder folder;
    mods::ModInfo pack;
    bool saved = false;
    // Declared after the pack and the flag it is built from, because members are initialised in
    // the order of their declaration. The tests read the editor's results through those two.
    screens::EditorState editor{pack, saved};
};

TEST_F(NewPackName, ANamedPackIsCreatedAndItsEmptyListShown)
{
    screens::NameNewPack(editor, "Mi Mod");

    EXPECT_FALSE(editor.isNewPack);
    EXPECT_TRUE(saved);
    EXPECT_EQ(pack.name, "Mi Mod");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(pack.folder) / "mods"));
    EXPECT_EQ(editor.status.text, "Creado «Mi Mod»");
    EXPECT_EQ(editor.status.colour, screens::StatusOkColour);
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_EQ(editor.nav.menu.selection, 0);
}

TEST_F(NewPackName, AnEmptyNameOrAPackThatCannotBeMadeLeavesThePromptOpen)
{
    screens::NameNewPack(editor, "");
    EXPECT_EQ(editor.status.text, "Escribe un nombre");

    // mis_mods is a file: no pack folder can go in it.
    ASSERT_TRUE(testing_support::WriteBytes(editor.folders.userModsFolder, "not a folder"));
    // The same name works in the test above, so only the file standing in the way can cause this
    // failure.
    screens::NameNewPack(editor, "Mi Mod");
    EXPECT_EQ(editor.status.text, "No se pudo crear la carpeta del mod");

    EXPECT_EQ(editor.status.colour, screens::StatusErrorColour);
    // Creation mode must survive both failures, or a later name would not create the pack.
    EXPECT_TRUE(editor.isNewPack);
    EXPECT_FALSE(saved);
    EXPECT_EQ(editor.nav.view, View::TextPrompt);
}

}  // namespace
