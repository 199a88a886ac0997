/*
 * Exercises the editor's state without drawing anything: small text helpers, the move between
 * views, the status line, and the opening of prompts and pickers. The later tests share a fixture
 * whose EditorState works on the fixture's own pack, so a change made through the editor can be
 * read back from that pack. Prompts and pickers hand their result to a callback and remember the
 * view to return to. Pick lists are cached behind a flag, while the element list and the
 * description are read from disk again on request.
 */
#include "mods/editor/editor_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pack_operations_fixture.h"
#include "platform/app_window.h"

namespace {

using screens::View;

TEST(ShortenUtf8, CutsBackToACharacterBoundaryAndMarksTheCut)
{
    // maxBytes limits the bytes kept of the text, not the result: the three dots come on top, so a
    // limit of 4 can give 7 bytes.
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string shown;
    };
    // In "abcñ" the bytes are a, b, c and two for ñ, 5 in all. A cut at 4 would split the ñ, so it
    // moves back to 3. In "ñandú" a cut at 1 moves back to 0 and only the dots remain.
    const std::vector<Case> cases = {
        {"Espadas", 28, "Espadas"},
        {"abcd", 4, "abcd"},
        {"abcde", 4, "abcd..."},
        // "ñ" is two bytes: a cut between them moves back before it.
        {"abcñ", 4, "abc..."},
        {"ñandú", 1, "..."},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::ShortenUtf8(c.text, c.maxBytes), c.shown) << c.text << " / " << c.maxBytes;
}

TEST(AsciiLower, LowersOnlyTheLettersAToZ)
{
    // Ñ and Á are multi-byte in UTF-8 and stay capitals, so text that differs only in the case of
    // such letters still differs after lowering.
    EXPECT_EQ(screens::AsciiLower("Hacha DE Ñandú Á1"), "hacha de Ñandú Á1");
}

TEST(SwitchView, RemembersTheSelectionOfTheViewLeftAndDisarmsTheDelete)
{
    screens::ViewNav nav;
    nav.view = View::ElementSheet;
    nav.menu.selection = 4;
    nav.armed = true;
    screens::SwitchView(nav, View::Picker);
    EXPECT_EQ(nav.view, View::Picker);
    // The remembered selections are indexed by the view's enum value, and the slot written is that
    // of the view left, not of the one entered.
    EXPECT_EQ(nav.remembered[static_cast<std::size_t>(View::ElementSheet)], 4);
    // An armed delete must not survive the change of view, or a later key press could confirm it
    // on something else.
    EXPECT_FALSE(nav.armed);
}

TEST(ShowStatus, ReplacesTheMessageForFiveSeconds)
{
    screens::StatusLine status;
    status.secondsLeft = 1.0f;
    screens::ShowStatus(status, "Daño: guardado", screens::StatusOkColour);
    screens::ShowStatus(status, "«abc» no es un número", screens::StatusErrorColour);
    EXPECT_EQ(status.text, "«abc» no es un número");
    EXPECT_EQ(status.colour, screens::StatusErrorColour);
    // The time is set, not added: 1 second was left, then two messages came, and the result is 5,
    // not 6 or 10.
    EXPECT_FLOAT_EQ(status.secondsLeft, 5.0f);
}

class EditorStateTest : public testing_support::PackFolders {
protected:
    // Assigns into the existing pack instead of making a new one, because editor was already
    // constructed on it. Call it before any step that reads the folders or the pack.
    void Open(const mods::ModInfo& mod)
    {
        pack = mod;
        editor.folders = paths;
    }

    mods::ModInfo pack;
    bool saved = false;
    screens::EditorState editor{pack, saved};
};

TEST_F(EditorStateTest, ThePromptTakesItsTextAndLimitAndDropsWhatWasTypedBefore)
{
    Open(Pack("mio", "Mío", {}));
    platform::AppWindow window;
    // Stands for keys already waiting in the window when the prompt opens.
    window.typedText = u"dq";
    editor.window = &window;
    std::string accepted;
    screens::OpenTextPrompt(editor, "Daño", "cuánto quita", "10", true, 12, View::ElementSheet,
                            [&accepted](const std::string& typed) { accepted = typed; });
    EXPECT_TRUE(window.typedText.empty()) << "keys of the view that opened the prompt are not typed into it";
    EXPECT_EQ(editor.nav.view, View::TextPrompt);
    EXPECT_EQ(editor.promptField.text, "10");
    EXPECT_EQ(editor.promptField.maxLength, 12u);
    EXPECT_TRUE(editor.prompt.numeric);
    EXPECT_EQ(editor.prompt.returnView, View::ElementSheet);
    EXPECT_EQ(editor.nav.menu.selection, 0) << "\"Aceptar\" is selected";
    // Calls the stored callback directly, with a text other than the initial "10", so accepted can
    // only come from the argument.
    editor.prompt.onAccept("14");
    EXPECT_EQ(accepted, "14");
}

TEST_F(EditorStateTest, APickerOpenedOnAValueKeepsItAsItsCurrentOne)
{
    Open(Pack("mio", "Mío", {}));
    screens::OpenPicker(editor, "Color", {{"iron_ore", "Mena de hierro"}}, false, View::ElementSheet,
                        [](const std::string&) {}, "iron_ore");
    EXPECT_EQ(editor.picker.current, "iron_ore");
    // Without a (ninguno) row, row 0 is the search and row 1 is iron_ore, the value the picker was
    // opened on.
    EXPECT_EQ(editor.nav.menu.selection, 1);
}

TEST_F(EditorStateTest, ThePickerStartsWithAnEmptySearchOnItsFirstOption)
{
    Open(Pack("mio", "Mío", {}));
    // Both the field and the last search are filled, since a leftover in either would carry the
    // old filter into the new picker.
    editor.searchField.text = "vieja";
    editor.lastSearch = "vieja";
    const std::vector<std::pair<std::string, std::string>> options = {{"iron_ore", "Mena de hierro"},
                                                                      {"coal_ore", "Carbón"}};
    for (const bool allowNone : {false, true}) {
        screens::OpenPicker(editor, "Color", options, allowNone, View::RowSheet, [](const std::string&) {}, "");
        EXPECT_EQ(editor.nav.view, View::Picker);
        EXPECT_TRUE(editor.searchField.text.empty());
        EXPECT_TRUE(editor.lastSearch.empty());
        EXPECT_EQ(editor.picker.options, options);
        EXPECT_FALSE(editor.picker.hasCurrent);
        EXPECT_EQ(editor.picker.returnView, View::RowSheet);
        // Row 0 is the search; with allowNone row 1 is (ninguno) and the first option moves to 2,
        // otherwise it is at 1.
        EXPECT_EQ(editor.nav.menu.selection, allowNone ? 2 : 1) << "the first option, after search and (ninguno)";
    }
}

TEST_F(EditorStateTest, PickListsAreCollectedOnceUntilTheFlagIsCleared)
{
    GameFile("items/tools.json", R"([{"id": "pico", "name": "Pico"}])");
    Open(Pack("mio", "Mío", {}));
    const auto hasItem = [](const mods::PickLists& lists, const std::string& id) {
        for (const mods::PickEntry& entry : lists.items) {
            if (entry.id == id)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasItem(screens::GetPickLists(editor), "pico"));
    // Written after the first collection, so the new item can appear only if the folders are read
    // again.
    GameFile("items/more.json", R"([{"id": "pala", "name": "Pala"}])");
    EXPECT_FALSE(hasItem(screens::GetPickLists(editor), "pala")) << "kept, not read again";
    // Whoever changes the content on disk has to clear this flag; GetPickLists goes on giving the
    // old lists until then.
    editor.pickListsCollected = false;  // as a deletion leaves it
    EXPECT_TRUE(hasItem(screens::GetPickLists(editor), "pala"));
}

TEST_F(EditorStateTest, ReloadingReadsTheDescriptionAndTheElementsAgain)
{
    Open(Pack("mio", "Mío", {{"items/mio.json", R"([{"id": "mio_arco", "name": "Arco"}])"}}));
    // Set only in memory and absent from mod.json, so a reload that simply overwrote the whole
    // description would lose it.
    pack.state = mods::ModStateKind::ActiveChanged;
    // The files are changed behind the editor's back: a new name for the pack and a creature it
    // has not listed yet.
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mis_mods/mio/mod.json", R"({"nombre": "Mío dos"})"));
    ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / "mis_mods/mio/mods/mobs/mio_lobo.json",
                                            R"({"id": "mio_lobo", "name": "Lobo"})"));
    screens::ReloadElements(editor);
    EXPECT_EQ(pack.name, "Mío dos");
    EXPECT_EQ(pack.state, mods::ModStateKind::ActiveChanged) << "the state is kept";
    std::vector<std::string> ids;
    for (const mods::Element& element : editor.elements)
        ids.push_back(element.id);
    // The order is part of the expectation: the item comes before the creature.
    EXPECT_EQ(ids, (std::vector<std::string>{"mio_arco", "mio_lobo"}));

    // With the folder gone the second reload has nothing to read, and the last good name has to
    // survive that.
    std::filesystem::remove_all(temp.Path() / "mis_mods/mio");
    screens::ReloadElements(editor);
    EXPECT_EQ(pack.name, "Mío dos") << "a pack that no longer reads keeps its description";
}

}  // namespace
