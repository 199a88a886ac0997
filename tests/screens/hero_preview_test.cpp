#include "screens/hero_preview.h"

#include <gtest/gtest.h>

#include "render/ui_batch.h"

namespace {

const screens::PreviewPanel kPanel{700.0f, 150.0f, 400.0f, 650.0f};

TEST(HeroPreviewRotation, TurnsAloneAndFollowsADragStartedInside)
{
    screens::HeroPreviewState preview;
    screens::InitHeroPreview(preview);
    EXPECT_FLOAT_EQ(preview.yaw, 0.3f);
    screens::UpdatePreviewRotation(preview, 1.0f, 0.0f, 0.0f, 0.0f, false, kPanel);
    EXPECT_FLOAT_EQ(preview.yaw, 0.75f);

    // Pressed inside: 100 units right turns by -1.5 and time does not turn it.
    screens::UpdatePreviewRotation(preview, 1.0f, 800.0f, 300.0f, 100.0f, true, kPanel);
    EXPECT_TRUE(preview.dragging);
    EXPECT_FLOAT_EQ(preview.yaw, 0.75f - 1.5f);
    // The drag goes on outside the panel until the button is released.
    screens::UpdatePreviewRotation(preview, 1.0f, 50.0f, 300.0f, -20.0f, true, kPanel);
    EXPECT_FLOAT_EQ(preview.yaw, 0.75f - 1.5f + 0.3f);
    screens::UpdatePreviewRotation(preview, 1.0f, 50.0f, 300.0f, 0.0f, false, kPanel);
    EXPECT_FALSE(preview.dragging);
}

TEST(HeroPreviewRotation, APressOutsideOrHeldOverDoesNotDrag)
{
    screens::HeroPreviewState preview;
    screens::InitHeroPreview(preview);
    // Pressed outside the panel: no drag, the model keeps turning by itself.
    screens::UpdatePreviewRotation(preview, 1.0f, 50.0f, 300.0f, 100.0f, true, kPanel);
    EXPECT_FALSE(preview.dragging);
    EXPECT_FLOAT_EQ(preview.yaw, 0.75f);
    // A button held over from the last screen is not usable: moving over the panel turns nothing.
    screens::UpdatePreviewRotation(preview, 1.0f, 800.0f, 300.0f, 100.0f, false, kPanel);
    EXPECT_FALSE(preview.dragging);
    EXPECT_FLOAT_EQ(preview.yaw, 1.2f);
}

TEST(HeroPreviewPlacement, TheFigureStandsOnThePedestalCentre)
{
    struct Case {
        float width;
        float height;
        bool create;
    };
    for (const Case& c : {Case{1280.0f, 720.0f, false}, Case{1600.0f, 900.0f, true}, Case{1024.0f, 768.0f, false}}) {
        const float pedestalTop = screens::PedestalTop(c.create, 560.0f, kPanel.top);
        const screens::PreviewFigure figure =
            screens::PlacePreviewFigure(c.width, c.height, kPanel, pedestalTop, c.create);
        float x = 0.0f;
        float y = 0.0f;
        ASSERT_TRUE(ProjectToScreen(screens::PreviewViewProjection(c.width / c.height), figure.position, c.width,
                                    c.height, x, y));
        EXPECT_NEAR(x, kPanel.left + kPanel.width * 0.5f, 0.05f) << c.width;
        EXPECT_NEAR(y, pedestalTop + 3.0f, 0.05f) << c.width;

        // A figure 1.9 units tall spans 180 units (list) of the screen.
        float headX = 0.0f;
        float headY = 0.0f;
        const Vector3 head = figure.position + Vector3{0.0f, 1.9f * figure.scale, 0.0f};
        ASSERT_TRUE(ProjectToScreen(screens::PreviewViewProjection(c.width / c.height), head, c.width, c.height,
                                    headX, headY));
        const float expected = c.create ? (pedestalTop - kPanel.top - 44.0f) * 0.85f : 180.0f;
        EXPECT_NEAR(y - headY, expected, 0.1f) << c.width;
    }
}

}  // namespace
