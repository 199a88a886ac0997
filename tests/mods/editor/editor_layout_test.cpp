#include "mods/editor/editor_layout.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
