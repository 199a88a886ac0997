/*
 * Checks the editor's screen in two steps: the arithmetic that places title, list and rows, and
 * the texts that end up in a drawn frame. The first test feeds window sizes to ComputeEditorLayout
 * and compares plain numbers. The second passes such a layout to DrawModEditor with a UiBatch and
 * searches the texts recorded there, so no window is opened. Both the view and the language change
 * what is drawn, and the language lives in a shared table that has to be put back after the test.
 */
#include "mods/editor/editor_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translation.h"
#include "mods/mod_info.h"
#include "render/glyph_atlas.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

using screens::View;

TEST(EditorLayout, PlacesTheListUnderTheTitleAndFitsWholeRowsAboveTheFooter)
{
    struct Case {
        View view;
        float width;
        float height;
        float lineHeight;
        float listWidth;
        float titleTop;
        float listTop;
        std::uint32_t visibleRows;
    };
    // In these rows the title sits at a twentieth of the height (36 of 720, 54 of 1080) and the
    // list is 720 wide unless the window is too narrow for it.
    const std::vector<Case> cases = {
        // (720 - 2 * 16 - 191.5) / 60 = 8.275
        {View::ElementList, 1280.0f, 720.0f, 16.0f, 720.0f, 36.0f, 155.5f, 8},
        // The prompt's field takes 74 units above its list.
        {View::TextPrompt, 1280.0f, 720.0f, 16.0f, 720.0f, 36.0f, 229.5f, 7},
        // A narrow, low window: the margins hold, the title stays 20 below the top, two rows at least.
        {View::Picker, 600.0f, 300.0f, 20.0f, 552.0f, 20.0f, 143.5f, 2},
        {View::ElementSheet, 1920.0f, 1080.0f, 18.0f, 720.0f, 54.0f, 175.5f, 13},
    };
    for (const Case& c : cases) {
        const screens::EditorLayout layout = screens::ComputeEditorLayout(c.view, c.width, c.height, c.lineHeight);
        EXPECT_FLOAT_EQ(layout.listWidth, c.listWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(layout.centreX, c.width / 2.0f);
        EXPECT_FLOAT_EQ(layout.titleTop, c.titleTop) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(layout.listTop, c.listTop) << c.width << "x" << c.height;
        EXPECT_EQ(layout.visibleRows, c.visibleRows) << c.width << "x" << c.height;
    }
}

// What one frame of the prompt draws: the field with its label and placeholder, the footer's
// hints and the status line while it lasts, in the interface language.
class EditorDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Marked ready by hand, as the test loads no font into the atlas.
        batch.atlasReady = true;
        editor.nav.view = View::TextPrompt;
        editor.prompt.title = "Daño";
        std::vector<MenuEntry> entries = {{"Aceptar", "", true}, {"Cancelar", "", true}};
        SetMenuEntries(editor.nav.menu, std::move(entries));
    }
    // The language table outlives the test, so language 0 is restored even when an expectation
    // failed.
    void TearDown() override { SetLanguage(0); }
    static void SetLanguage(std::uint8_t language)
    {
        LanguageTable& table = GetLanguageTable();
        table.language = language;
        // Emptied together with the change, so that no text kept for the former language is drawn
        // under the new one.
        table.drawCache.clear();
    }
    // Draws a fresh frame on each call and computes the layout from the current view, so a test
    // can change the editor's state between two calls and see only the effect of that change.
    bool Drawn(const std::string& text)
    {
        batch.BeginFrame();
        const screens::EditorLayout layout = screens::ComputeEditorLayout(editor.nav.view, 1280.0f, 720.0f, 16.0f);
        screens::DrawModEditor(editor, batch, atlas, layout, 1280.0f, 720.0f, 0.0);
        return testing_support::FindText(testing_support::RecordedTexts(batch), text) != nullptr;
    }

    // pack and saved stand before editor because it is constructed from them; members are built in
    // this order and destroyed in reverse.
    mods::ModInfo pack;
    bool saved = false;
    screens::EditorState editor{pack, saved};
    UiBatch batch;
    GlyphAtlas atlas;
};

TEST_F(EditorDrawing, ThePromptShowsItsFieldHintsAndTheStatusWhileItLasts)
{
    EXPECT_TRUE(Drawn("Daño"));
    EXPECT_TRUE(Drawn("escribe aquí"));
    EXPECT_TRUE(Drawn("Intro: aceptar   Esc: cancelar"));
    EXPECT_TRUE(Drawn("Aceptar"));
    // Asked before ShowStatus too, which ties the later find to the status line and not to another
    // text of the screen.
    EXPECT_FALSE(Drawn("«abc» no es un número"));
    screens::ShowStatus(editor.status, "«abc» no es un número", screens::StatusErrorColour);
    EXPECT_TRUE(Drawn("«abc» no es un número"));
    // Ends the message's time directly instead of letting five seconds pass.
    editor.status.secondsLeft = 0.0f;
    EXPECT_FALSE(Drawn("«abc» no es un número"));

    editor.prompt.numeric = true;
    EXPECT_TRUE(Drawn("un número"));
    SetLanguage(1);
    EXPECT_TRUE(Drawn("a number"));
    EXPECT_TRUE(Drawn("Enter: OK   Esc: cancel"));
    // numeric is still set here, so the missing placeholder shows that the view decides whether
    // the field is drawn.
    editor.nav.view = View::ElementList;
    EXPECT_TRUE(Drawn("Enter: choose   Esc: back"));
    EXPECT_FALSE(Drawn("a number")) << "only the prompt has a text field";
}

}  // namespace
