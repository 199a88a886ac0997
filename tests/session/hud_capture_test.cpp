// The HUD drawn by the OpenGL device and read back from the window: the selected slot's
// lime border, the slot's fill and the white crosshair at the centre of a 1280 x 720 frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "panels_fixture.h"
#include "render/opengl_render_device.h"
#include "render/render_test_scene.h"
#include "render/ui_batch.h"
#include "rules/xp_rules.h"
#include "session/frame/hud/session_hud.h"

namespace {

using render_test::IsNear;
using render_test::Pixel;
using render_test::PixelAt;

class HudCapture : public testing::Test {
protected:
    void SetUp() override
    {
        // A machine without a display skips these tests; a display that gives no window fails
        // them.
        if (!render_test::HasDisplay())
            GTEST_SKIP() << "no DISPLAY";
        platform::AppWindow* window = render_test::SharedWindow();
        ASSERT_NE(window, nullptr) << "the display gives no OpenGL window";
        device_ = std::make_unique<OpenGLRenderDevice>();
        ASSERT_TRUE(device_->Initialize(window, render_test::kWidth, render_test::kHeight, 0));
        render_test::SendWhiteGlyphAtlas(*device_);
        rig_.window.width = render_test::kWidth;
        rig_.window.height = render_test::kHeight;
        // At scale 1 an interface unit is one pixel, so the test can name positions in pixels.
        rig_.window.uiScale = 1.0f;
        rig_.app.uiBatch = &batch_;
        rig_.app.xpRules = &xp_;
        game::ItemDefinition stone;
        stone.id = "piedra";
        stone.category = game::ItemCategory::kBlock;
        std::string message;
        const std::uint16_t id = items_.Register(stone, message);
        GameSession& session = *rig_.session;
        session.items = &items_;
        // The race notice and the minimap are switched off to keep the picture down to what is
        // measured.
        session.hud.raceNoticeTimer = 0.0f;
        session.rules.challenge.activeRow.minimap = false;
        session.character.hero.inventory.slots[0].item = id;
        session.character.hero.inventory.slots[0].count = 1;
    }

    // Draws one HUD frame over black and returns its pixels. The batch has to be flushed before
    // the capture, and the capture comes before the frame ends.
    std::vector<std::uint8_t> Frame()
    {
        device_->BeginFrame(0.0f, 0.0f, 0.0f);
        batch_.BeginFrame();
        DrawSessionHud(*rig_.session);
        DrawHudBannerAndMessages(*rig_.session);
        batch_.SetScale(1.0f);
        batch_.Flush(device_.get());
        std::vector<std::uint8_t> pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(device_->CaptureFrame(pixels, width, height));
        EXPECT_EQ(width, render_test::kWidth);
        device_->EndFrame();
        return pixels;
    }

    testing_support::PanelsRig rig_;
    UiBatch batch_;
    game::ItemRegistry items_;
    game::XpRules xp_;
    std::unique_ptr<OpenGLRenderDevice> device_;
};

TEST_F(HudCapture, SelectedSlotFillAndCrosshair)
{
    const std::vector<std::uint8_t> pixels = Frame();
    const auto at = [&](std::uint32_t x, std::uint32_t y) { return PixelAt(pixels, render_test::kWidth, x, y); };
    const Pixel lime{0, 255, 124, 255};
    const Pixel white{255, 255, 255, 255};
    // Pixels are blue, green, red, alpha. Blue is 20 * 200 / 255 = 15.7, so 16; green 15 gives 12
    // and red 12 gives 9. The lime above reads the same way: red 124, green 255, blue 0.
    const Pixel fill{16, 12, 9, 255};  // (12, 15, 20) at alpha 200 over black
    EXPECT_TRUE(IsNear(at(426, 680), lime, 3));  // slot 0's 2-unit border, left side
    EXPECT_TRUE(IsNear(at(427, 680), lime, 3));
    // Columns 426 and 427 are the border, so 428 already has to be something else; a border of
    // three pixels fails here.
    EXPECT_FALSE(IsNear(at(428, 680), lime, 3));
    EXPECT_TRUE(IsNear(at(429, 662), fill, 3));
    EXPECT_TRUE(IsNear(at(640, 360), white, 3));
    // The arms are probed nine pixels left of the centre and, below, nine pixels above it.
    EXPECT_TRUE(IsNear(at(631, 359), white, 3));
    EXPECT_TRUE(IsNear(at(639, 351), white, 3));
    EXPECT_FALSE(IsNear(at(600, 300), white, 3));

    rig_.session->use.panels.inventoryOpen = true;  // the inventory's panel takes their place
    const std::vector<std::uint8_t> open = Frame();
    // The same two places as before, which must now show neither border nor crosshair.
    EXPECT_FALSE(IsNear(PixelAt(open, render_test::kWidth, 426, 680), lime, 3));
    EXPECT_FALSE(IsNear(PixelAt(open, render_test::kWidth, 640, 360), white, 3));
}

}  // namespace
