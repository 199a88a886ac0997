/*
 * Steps the mod editor frame by frame and checks the view, the selection and the flags it leaves
 * after each key. The fixture starts the editor on a pack written to a temporary folder. Each Step
 * computes the layout of the current view, passes in one frame of input and returns false when the
 * editor has ended. Entries are activated by position, so the tests rely on the order of the
 * menus. The last test runs the whole editor loop on a window that is already closed.
 */
#include "mods/editor/mod_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../pack_operations_fixture.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "support/headless_screen_kit.h"

namespace {

using screens::View;

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr float kLineHeight = 16.0f;

// Adds an open editor to the pack folders of the base class. Begin can be called again within a
// test to start over on the same state.
class ModEditorTest : public testing_support::PackFolders {
protected:
    void Begin(const mods::ModInfo& mod, bool isNewPack)
    {
        // Assigned in place, since the editor was built on this very object and would not notice a
        // different one.
        pack = mod;
        saved = true;  // left over from the caller: the start clears it
        screens::BeginModEditor(editor, paths.gameDataFolder, isNewPack);
    }

    bool Step(const MenuInput& input = {}, std::u16string_view typed = {})
    {
        // Uses the view as it is before the step, because the step may change it.
        const screens::EditorLayout layout =
            screens::ComputeEditorLayout(editor.nav.view, kWidth, kHeight, kLineHeight);
        return screens::StepModEditor(editor, input, typed, layout);
    }
    bool Escape()
    {
        MenuInput input;
        input.back = true;
        return Step(input);
    }
    // Positions count from 0. In the element list the elements come first, then "+ Añadir algo",
    // then "Listo".
    bool Activate(std::int32_t entry)
    {
        SelectMenuEntry(editor.nav.menu, entry);
        MenuInput input;
        input.confirm = true;
        return Step(input);
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const MenuEntry& entry : editor.nav.menu.entries)
            labels.push_back(entry.text);
        return labels;
    }
    std::size_t PacksInMisMods() const
    {
        // Iterating over a folder that doesn't exist throws, and before the first pack is made it
        // may not exist, so that case counts as none.
        if (!std::filesystem::exists(temp.Path() / "mis_mods"))
            return 0;
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path() / "mis_mods"))
            count += entry.is_directory() ? 1 : 0;
        return count;
    }

    // Declared before the editor, which is built on both and writes its results to them.
    mods::ModInfo pack;
    bool saved = false;
    screens::EditorState editor{pack, saved};
};

TEST_F(ModEditorTest, ANewPackOpensTheNamePromptAndLeavingItCreatesNothing)
{
    // The two ways out of the prompt run through the same steps, and a fresh Begin undoes the
    // first round.
    for (const bool byEscape : {true, false}) {
        Begin(mods::ModInfo{}, true);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(editor.isNewPack);
        EXPECT_EQ(editor.nav.view, View::TextPrompt);
        EXPECT_EQ(editor.prompt.title, "Nombre del mod nuevo");
        EXPECT_EQ(editor.prompt.hint, "lo verán quienes lo instalen");
        EXPECT_EQ(editor.promptField.maxLength, 40u);
        // Two entries, accept at 0 and cancel at 1.
        ASSERT_EQ(Labels().size(), 2u);
        EXPECT_TRUE(Step({}, u"Mi Mod"));
        EXPECT_EQ(editor.promptField.text, "Mi Mod");
        // Esc, or "Cancelar": there is no pack to go back to, so the editor ends.
        EXPECT_FALSE(byEscape ? Escape() : Activate(1));
        // The name was typed but not accepted, so no folder may have been made.
        EXPECT_EQ(PacksInMisMods(), 0u);
        EXPECT_FALSE(saved);
    }
}

TEST_F(ModEditorTest, OnceTheNewPackIsNamedAPromptsEscapeGoesBackInsteadOfLeaving)
{
    Begin(mods::ModInfo{}, true);
    EXPECT_TRUE(Step({}, u"Mi Mod"));
    EXPECT_TRUE(Activate(0));
    // Accepting the name creates the pack and clears this flag. From then on leaving a prompt
    // returns to the view it was opened from, where before it ended the editor.
    ASSERT_FALSE(editor.isNewPack);
    EXPECT_EQ(pack.id, "mi_mod");
    EXPECT_TRUE(saved);
    EXPECT_EQ(editor.nav.view, View::ElementList);

    bool accepted = false;
    // Opened directly with a callback of the test, which shows whether the text was accepted.
    screens::OpenTextPrompt(editor, "Nombre", "", "x", false, 40, View::ElementList,
                            [&accepted](const std::string&) { accepted = true; });
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_FALSE(accepted) << "Esc does not accept the prompt";
}

TEST_F(ModEditorTest, EscapeInTheElementListOrItsLastEntryEndsTheEditor)
{
    Begin(Pack("mio", "Mío", {}), false);
    EXPECT_FALSE(saved);
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"+ Añadir algo", "Listo"}));
    EXPECT_FALSE(Escape());

    // The Esc above ended the first run, so the second way out needs a new start.
    Begin(Pack("mio", "Mío", {}), false);
    EXPECT_FALSE(Activate(1)) << "\"Listo\" ends the editor after its action ran";
    // The end is told by the return value alone. The state stays usable, so the same editor goes
    // on here.
    EXPECT_TRUE(Activate(0));
    EXPECT_EQ(editor.nav.view, View::AddMenu);
}

TEST_F(ModEditorTest, EscapeInTheAddMenuSelectsTheFirstElement)
{
    // One element, so the entries are "Arco" at 0, the add entry at 1 and "Listo" at 2.
    Begin(Pack("mio", "Mío", {{"items/mio.json", R"([{"id": "mio_arco", "name": "Arco"}])"}}), false);
    ASSERT_EQ(Labels().size(), 3u);
    EXPECT_TRUE(Activate(1));  // "+ Añadir algo"
    ASSERT_EQ(editor.nav.view, View::AddMenu);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_EQ(editor.nav.menu.selection, 0) << "the first entry, not the remembered one";
}

TEST_F(ModEditorTest, EscapeFromASheetListsThePackAgainAtThePositionItWasOpenedFrom)
{
    Begin(Pack("mio", "Mío",
               {{"items/mio.json", R"([{"id": "mio_arco", "name": "Arco"}, {"id": "mio_maza", "name": "Maza"}])"}}),
          false);
    // With two elements the sheet is opened from position 1.
    EXPECT_TRUE(Activate(1));  // "Maza"
    ASSERT_EQ(editor.nav.view, View::ElementSheet);
    EXPECT_EQ(editor.openElement.id, "mio_maza");
    // Another file is added while the sheet is open. The list must show it on return, and as it
    // lands ahead of "Maza", position 1 no longer holds the element that was opened.
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mis_mods/mio/mods/items/mas.json",
                                            R"([{"id": "mio_antorcha", "name": "Antorcha"}])"));
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_EQ(editor.elements.size(), 3u) << "the list is read again";
    EXPECT_EQ(editor.nav.menu.selection, 1) << "the same position, now another element";
}

TEST_F(ModEditorTest, EscapeFromARowsSheetSelectsThatRowInItsList)
{
    Begin(Pack("mio", "Mío",
               {{"recipes/mio.json",
                 R"([{"id": "mio_receta", "result": "torch", "station": "hand",
                     "ingredients": [{"item": "coal_ore", "count": 1}, {"item": "oak_log", "count": 1},
                                     {"item": "stone", "count": 2}]}])"}}),
          false);
    EXPECT_TRUE(Activate(0));
    ASSERT_EQ(editor.nav.view, View::ElementSheet);
    // The position is searched for by key, so the test doesn't depend on how many rows come before
    // it in the recipe's sheet.
    std::int32_t ingredients = -1;
    for (std::size_t i = 0; i < editor.sheet.size(); ++i) {
        if (editor.sheet[i].kind == mods::FieldKind::RowList && std::string_view(editor.sheet[i].key) == "ingredients")
            ingredients = static_cast<std::int32_t>(i);
    }
    ASSERT_GE(ingredients, 0);
    // The views are set up by hand in the order a player would reach them. The index goes first
    // each time, because rebuilding the entries reads it.
    editor.rowListIndex = ingredients;
    screens::SwitchView(editor.nav, View::Rows);
    screens::RebuildEntries(editor, 0);
    // The third ingredient, "stone", so that a selection simply reset to 0 would be told from the
    // right one.
    editor.rowIndex = 2;
    screens::SwitchView(editor.nav, View::RowSheet);
    screens::RebuildEntries(editor, 0);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::Rows);
    EXPECT_EQ(editor.nav.menu.selection, 2);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementSheet);
}

TEST_F(ModEditorTest, TypingInThePickerFiltersAtOnceAndEscapeReturnsWithoutPicking)
{
    Begin(Pack("mio", "Mío", {}), false);
    bool picked = false;
    // The options are pairs of id and shown text. The search goes by the shown text, and the last
    // argument is the id selected at the start.
    screens::OpenPicker(editor, "Color", {{"iron_ore", "Mena de hierro"}, {"coal_ore", "Carbón"}}, false,
                        View::ElementList, [&picked](const std::string&) { picked = true; }, "iron_ore");
    const std::size_t allEntries = Labels().size();
    // "car" in small letters must find "Carbón", so case doesn't count.
    EXPECT_TRUE(Step({}, u"car"));
    EXPECT_EQ(editor.searchField.text, "car");
    EXPECT_EQ(editor.lastSearch, "car");
    EXPECT_LT(Labels().size(), allEntries) << "the list was rebuilt for the search";
    // The selection has to land on an entry that matches, although the picker opened on the iron,
    // which the search has hidden.
    EXPECT_NE(Labels()[static_cast<std::size_t>(editor.nav.menu.selection)].find("Carbón"), std::string::npos);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(editor.nav.view, View::ElementList);
    EXPECT_FALSE(picked);
}

TEST_F(ModEditorTest, TextTypedOutsideThePromptAndThePickerIsDropped)
{
    Begin(Pack("mio", "Mío", {}), false);
    const std::vector<std::string> before = Labels();
    // Neither text field may keep any of it, or it would turn up later when a prompt or a picker
    // opens.
    EXPECT_TRUE(Step({}, u"ws x"));
    EXPECT_TRUE(editor.promptField.text.empty());
    EXPECT_TRUE(editor.searchField.text.empty());
    EXPECT_EQ(Labels(), before);
    EXPECT_EQ(editor.nav.view, View::ElementList);
}

TEST(RunModEditor, AClosedWindowEndsItAtOnceWithNothingSaved)
{
    testing_support::HeadlessScreenKit headless;
    headless.window.Close();
    mods::ModInfo pack;
    // Starts as true so that the false at the end proves it was cleared, not just left alone.
    bool saved = true;
    EXPECT_FALSE(screens::RunModEditor(headless.kit, "", pack, true, saved));
    EXPECT_FALSE(saved);
}

}  // namespace
