/*
 * Checks how panel texts are shortened and wrapped, which points count as under the mouse, and
 * which colours buttons and tabs draw with. The text tests only need a UiBatch to measure on: at 8
 * units a character and scale 1, each expected break can be worked out by hand. The drawing test
 * reads the recorded quads and label back from the batch. Tests that need a translation switch the
 * shared language table through ScopedEnglish, which has to stay in scope until the last
 * expectation.
 */
#include "screens/panel_look.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/translation.h"
#include "render/ui_batch.h"
#include "support/drawn_texts.h"

namespace {

// Glyph advance 8, line height 16, text switched on.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// While alive, English with only the given texts.
class ScopedEnglish {
public:
    // The entries go into the table GetLanguageTable hands out, so the functions under test find
    // them without being passed anything.
    ScopedEnglish(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        LanguageTable& table = GetLanguageTable();
        table.language = 1;
        table.drawCache.clear();
        for (const auto& [spanish, english] : texts)
            table.exact[spanish] = english;
    }
    ~ScopedEnglish()
    {
        // Without this reset the tests that run later would still see language 1 and these
        // entries, while their expectations count on the Spanish source texts.
        LanguageTable& table = GetLanguageTable();
        table.language = 0;
        table.exact.clear();
        table.drawCache.clear();
        table.missShapes.clear();
    }
    // A copy would run the destructor a second time and end English while the first object is
    // still alive.
    ScopedEnglish(const ScopedEnglish&) = delete;
    ScopedEnglish& operator=(const ScopedEnglish&) = delete;
};

TEST(FitPanelText, ShortensByWholeCharactersUntilTheDotsFit)
{
    const UiBatch batch = TextBatch();
    struct Case {
        const char* text;
        float width;
        float scale;
        const char* fitted;
    };
    // At 63.9 the whole word (64) is too wide, and "Cacerí.." would be 64 as well, so the í goes
    // too and "Cacer.." takes 56. At 15 the dots alone need 16 and are returned all the same, so a
    // result can be wider than the width asked for.
    const Case cases[] = {
        {"Cacerías", 64.0f, 1.0f, "Cacerías"},  // eight characters fill 64 exactly
        {"Cacerías", 63.9f, 1.0f, "Cacer.."},   // í goes as one character, never half of it
        {"Cacerías", 56.0f, 1.0f, "Cacer.."},
        {"Cacerías", 55.0f, 1.0f, "Cace.."},
        {"Cacerías", 15.0f, 1.0f, ".."},        // not even the two dots fit
        {"Cacerías", 16.0f, 1.0f, ".."},
        {"Añil", 48.0f, 2.0f, "A.."},           // measured at the caller's scale
        {"", 0.0f, 1.0f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::FitPanelText(batch, c.text, c.width, c.scale), c.fitted) << c.text << " " << c.width;
}

TEST(FitPanelText, FitsTheTranslationNotTheSource)
{
    const ScopedEnglish english{{"Banco de trabajo", "Workbench"}, {"Bolsa", "Moneybag"}};
    const UiBatch batch = TextBatch();
    // "Workbench" is 9 × 8 = 72 and just fits, where the source would need 128. The next case is
    // the reverse: "Bolsa" (40) would fit in 48, but "Moneybag" (64) is cut.
    EXPECT_EQ(screens::FitPanelText(batch, "Banco de trabajo", 72.0f, 1.0f), "Workbench");
    EXPECT_EQ(screens::FitPanelText(batch, "Bolsa", 48.0f, 1.0f), "Mone..");
}

TEST(WrapPanelText, FillsLinesGreedilyAtSpaces)
{
    const UiBatch batch = TextBatch();
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "uno dos" is 7 × 8 = 56, so a line may fill the width exactly. A word wider than the line is
    // never split; it gets a line of its own.
    const Case cases[] = {
        {"", 100.0f, {}},
        {"uno dos tres", 56.0f, {"uno dos", "tres"}},
        {"uno dos tres", 96.0f, {"uno dos tres"}},
        {"uno  dos", 200.0f, {"uno  dos"}},  // the second space stays in the line
        {"palabrasinfinquenocabeenningunalineaaaaa", 50.0f, {"palabrasinfinquenocabeenningunalineaaaaa"}},
        {"a palabrasinfinquenocabe b", 50.0f, {"a", "palabrasinfinquenocabe", "b"}},
        {"línea\ncon salto", 64.0f, {"línea\ncon", "salto"}},  // a line feed is no break point
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::WrapPanelText(batch, c.text, c.width, 1.0f), c.lines) << c.text;
    // At scale 2 a character takes 16, so "uno dos" fills 7 × 16 = 112.
    EXPECT_EQ(screens::WrapPanelText(batch, "uno dos tres", 112.0f, 2.0f), (std::vector<std::string>{"uno dos", "tres"}));
}

TEST(WrapPanelText, WrapsTheTranslation)
{
    const ScopedEnglish english{{"Mata cinco lobos", "Slay five wolves"}};
    const UiBatch batch = TextBatch();
    EXPECT_EQ(screens::WrapPanelText(batch, "Mata cinco lobos", 80.0f, 1.0f),
              (std::vector<std::string>{"Slay five", "wolves"}));
}

TEST(PanelLook, UnderTheMouseTakesTheLeftAndTopEdgesOnly)
{
    // The arguments are the mouse point, then left, top, width and height. The box covers x from
    // 10 up to but not including 15, so two boxes side by side never both claim the shared edge.
    EXPECT_TRUE(screens::IsUnderMouse(10.0f, 20.0f, 10.0f, 20.0f, 5.0f, 5.0f));
    EXPECT_TRUE(screens::IsUnderMouse(14.9f, 24.9f, 10.0f, 20.0f, 5.0f, 5.0f));
    EXPECT_FALSE(screens::IsUnderMouse(15.0f, 22.0f, 10.0f, 20.0f, 5.0f, 5.0f));
    EXPECT_FALSE(screens::IsUnderMouse(12.0f, 25.0f, 10.0f, 20.0f, 5.0f, 5.0f));
    EXPECT_FALSE(screens::IsUnderMouse(9.9f, 22.0f, 10.0f, 20.0f, 5.0f, 5.0f));
}

TEST(PanelLook, ButtonsAndTabsTakeTheirFillOutlineAndLabelColours)
{
    struct Case {
        bool tab;
        // Passed as "enabled" to a button and as "selected" to a tab.
        bool enabledOrSelected;
        bool hovered;
        std::uint32_t fill;
        float outlineWidth;
        std::uint32_t outline;
        std::uint32_t label;
    };
    // A disabled button ignores the mouse altogether. A selected tab under the mouse keeps its
    // fill and only gets the thicker outline, while an unselected one changes only its fill.
    const Case cases[] = {
        {false, true, false, screens::kButtonGreen, 1.0f, screens::kAccentGreen, screens::kPanelWhite},
        {false, true, true, screens::kButtonHover, 2.0f, screens::kAccentGreen, screens::kPanelWhite},
        {false, false, true, screens::kRowFill, 1.0f, screens::kPanelEdge, screens::kDimGrey},
        {true, true, true, screens::kButtonGreen, 2.0f, screens::kAccentGreen, screens::kPanelWhite},
        {true, false, true, screens::kTabHover, 1.0f, screens::kPanelEdge, screens::kTextGrey},
        {true, false, false, screens::kRowFill, 1.0f, screens::kPanelEdge, screens::kTextGrey},
    };
    for (const Case& c : cases) {
        UiBatch batch = TextBatch();
        if (c.tab)
            screens::DrawPanelTab(batch, 100.0f, 50.0f, 80.0f, 28.0f, "Ok", c.enabledOrSelected, c.hovered);
        else
            screens::DrawPanelButton(batch, 100.0f, 50.0f, 80.0f, 34.0f, "Ok", c.enabledOrSelected, c.hovered);
        const auto quads = testing_support::DrawnQuads(batch);
        // Stops the test before the indexing below could run past the end.
        ASSERT_GE(quads.size(), 5u);
        EXPECT_EQ(quads[0].color, c.fill);
        EXPECT_FLOAT_EQ(quads[0].width, 80.0f);
        EXPECT_EQ(quads[1].color, c.outline);
        EXPECT_FLOAT_EQ(quads[1].height, c.outlineWidth);  // the top band
        const auto label = testing_support::FindDrawnText(batch, "Ok");
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->color, c.label);
        // "Ok" is 16 wide, which leaves 64 of the 80 and puts the label at 100 + 32 = 132.
        EXPECT_FLOAT_EQ(label->x, 100.0f + (80.0f - 16.0f) / 2.0f);  // centred
    }
}

}  // namespace
