#include "render/screen_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/frame_rate_limit.h"
#include "render/glyph_atlas.h"
#include "render/menu_backdrop.h"
#include "render/menu_input.h"
#include "render/menu_list.h"
#include "render/render_device_factory.h"
#include "render/screen_kit.h"
#include "render/screenshot_toast.h"
#include "render/text_field.h"
#include "render/ui_batch.h"
#include "render_test_scene.h"

namespace {

using render_test::Pixel;
using render_test::PixelAt;

constexpr float kListTop = 300.0f;
constexpr float kFieldTop = 520.0f;
constexpr int kCaptureFrame = 3;
constexpr int kLastFrame = 5;

struct Rgb {
    double r;
    double g;
    double b;
};

// What alpha blending of an RGBA word over a colour gives.
Rgb Over(const Rgb& under, std::uint32_t color)
{
    const double a = static_cast<double>(color >> 24) / 255.0;
    return {static_cast<double>(color & 255u) * a + under.r * (1.0 - a),
            static_cast<double>((color >> 8) & 255u) * a + under.g * (1.0 - a),
            static_cast<double>((color >> 16) & 255u) * a + under.b * (1.0 - a)};
}

// The noon sky's gradient at the centre of pixel row y: from (73, 142, 247) at the top to
// (173, 216, 255) at the bottom.
Rgb NoonSkyAt(int y, int height)
{
    const double t = (y + 0.5) / height;
    return {73 + (173 - 73) * t, 142 + (216 - 142) * t, 247 + (255 - 247) * t};
}

void ExpectPixelNear(const Pixel& actual, const Rgb& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// One OpenGL device with the real atlas, the batches and the starfield, on the shared window.
class ScreenLoopTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!render_test::HasDisplay()) {
            GTEST_SKIP() << "no DISPLAY";
        }
        window_ = render_test::SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
        device_ = CreateRenderDevice(kBackendOpenGL);
        ASSERT_TRUE(device_ && device_->Initialize(window_, window_->width, window_->height, 0));
        atlas_ = std::make_unique<GlyphAtlas>();
        ASSERT_TRUE(BuildGlyphAtlas(*atlas_));
        ASSERT_TRUE(device_->CreateGlyphTexture(atlas_->pixels.data(), kGlyphAtlasSize, kGlyphAtlasSize));
        foreground_.AttachAtlas(*atlas_);
        backdrop_.AttachAtlas(*atlas_);
        stars_ = BuildMenuStarfield();

        kit_.window = window_;
        kit_.device = &device_;
        kit_.backdropBatch = &backdrop_;
        kit_.foregroundBatch = &foreground_;
        kit_.starfield = &stars_;
        kit_.atlas = atlas_.get();
        kit_.saveScreenshot = [this](const std::vector<std::uint8_t>& pixels, std::uint32_t width,
                                     std::uint32_t height) {
            captured_ = pixels;
            capturedWidth_ = width;
            capturedHeight_ = height;
            ++saves_;
            return std::string("Captura guardada");
        };

        savedClock_ = BackdropClock();
        savedLimit_ = FrameRateLimit();
        savedScale_ = window_->uiScale;
        SetFrameRateLimit(0);
        window_->uiScale = 1.0f;  // UI units are window pixels
    }

    void TearDown() override
    {
        if (window_ == nullptr) {
            return;
        }
        BackdropClock() = savedClock_;
        SetFrameRateLimit(savedLimit_);
        window_->uiScale = savedScale_;
        if (device_) {
            device_->Shutdown();
        }
    }

    // Runs the test screen (title, list, text field, footer) at the given hour and
    // captures its third frame.
    ScreenLoopEnd RunTestScreen(float hour)
    {
        BackdropClock().hour = hour;
        MenuList list;
        SetMenuEntries(list, {{"Jugar", "", true}, {"Opciones", "Ajustes del juego", true}, {"Salir", "", false}});
        TextField field{"Kaelen", 24};
        int frames = 0;
        ScreenHooks hooks;
        hooks.update = [&](float uiWidth, float) {
            ++frames;
            MenuInput input;
            input.mouseX = -1.0f;
            input.mouseY = -1.0f;
            UpdateMenuList(list, input, uiWidth / 2.0f, kListTop);
            if (frames == kCaptureFrame) {
                toast_.requested = true;
            }
            return frames < kLastFrame;
        };
        hooks.draw = [&](UiBatch& batch, float uiWidth, float uiHeight) {
            batch.DrawBigTitle(*atlas_, uiWidth, 40.0f, "VELK ORVANE", 4.0f, "Prueba");
            DrawMenuList(list, batch, true);
            DrawTextField(field, batch, uiWidth / 2.0f - 190.0f, kFieldTop, 380.0f, "Nombre", "Escribe", true, 0.2);
            batch.DrawFooterBar(uiWidth, uiHeight, "Esc: volver");
        };
        const ScreenLoopEnd end = RunScreenLoop(kit_, "Prueba", toast_, hooks);
        EXPECT_EQ(frames, kLastFrame);
        return end;
    }

    Pixel At(int x, int y) const { return PixelAt(captured_, capturedWidth_, x, y); }

    // Pixels of the capture inside a rectangle that pass a test.
    template <typename Test>
    int CountPixels(int x0, int y0, int x1, int y1, Test test) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    platform::AppWindow* window_ = nullptr;
    std::unique_ptr<IRenderDevice> device_;
    std::unique_ptr<GlyphAtlas> atlas_;
    UiBatch foreground_;
    UiBatch backdrop_;
    std::vector<Star> stars_;
    screens::ScreenKit kit_;
    ScreenshotToast toast_;
    std::vector<std::uint8_t> captured_;
    std::uint32_t capturedWidth_ = 0;
    std::uint32_t capturedHeight_ = 0;
    int saves_ = 0;

private:
    BackdropClockState savedClock_;
    int savedLimit_ = 0;
    float savedScale_ = 0.0f;
};

TEST_F(ScreenLoopTest, DrawsTheTestScreenOverTheNoonSky)
{
    EXPECT_EQ(RunTestScreen(12.0f), ScreenLoopEnd::Finished);
    ASSERT_EQ(saves_, 1);
    EXPECT_EQ(toast_.message, "Captura guardada");
    EXPECT_LT(toast_.timerSeconds, 3.0f) << "the notice counts down on the following frames";
    EXPECT_GT(toast_.timerSeconds, 2.7f);
    ASSERT_EQ(capturedWidth_, window_->width);
    ASSERT_EQ(capturedHeight_, window_->height);
    const int height = static_cast<int>(capturedHeight_);
    const int width = static_cast<int>(capturedWidth_);
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);

    // The sky between the chrome's shades, left of the list and between the floating blocks.
    for (int y : {310, 380, 440}) {
        ExpectPixelNear(At(420, y), NoonSkyAt(y, height), 3.0, "noon sky");
    }

    // The highlighted first row: its fill over the pulsing glow over the sky.
    const int rowY = static_cast<int>(kListTop) + 4;
    const Rgb glowed = Over(NoonSkyAt(rowY, height), 0x3100FF7Cu);
    ExpectPixelNear(At(480, rowY), Over(glowed, 0xEB2C3A24u), 5.0, "highlighted row");
    // The second row is not highlighted.
    ExpectPixelNear(At(480, rowY + 60), Over(NoonSkyAt(rowY + 60, height), 0xD71C1612u), 5.0, "plain row");

    // The row's text and the big title leave ink: white glyphs, light-yellow title pixels.
    const auto white = [](const Pixel& p) { return p.r > 180 && p.g > 180 && p.b > 180; };
    EXPECT_GT(CountPixels(590, 310, 690, 340, white), 15) << "no glyphs in the highlighted row";
    const auto titleInk = [](const Pixel& p) { return p.r > 200 && p.g > 150; };
    EXPECT_GT(CountPixels(470, 40, 810, 110, titleInk), 300) << "no title";

    // The focused field: its dark box with the green frame, below the label's line of the
    // face the machine's font configuration chose.
    const int boxY = static_cast<int>(kFieldTop + foreground_.LineAdvance(1.0f)) + 6;
    const Pixel frame = At(700, boxY);
    EXPECT_NEAR(frame.r, 0x7C, 3);
    EXPECT_NEAR(frame.g, 0xFF, 3);
    EXPECT_NEAR(frame.b, 0x00, 3);
    const Pixel box = At(800, boxY + 18);
    EXPECT_LT(box.r, 50);
    EXPECT_LT(box.g, 60);
    EXPECT_LT(box.b, 60);
    EXPECT_GT(CountPixels(455, boxY, 520, boxY + 36, white), 15) << "no text in the field";
}

TEST_F(ScreenLoopTest, MidnightShowsStarsOnANightSky)
{
    EXPECT_EQ(RunTestScreen(0.0f), ScreenLoopEnd::Finished);
    ASSERT_EQ(saves_, 1);
    // Night sky (0.003, 0.005, 0.018) toward the horizon (0.012, 0.016, 0.038): nearly black.
    const Pixel sky = At(420, 380);
    EXPECT_LE(sky.r, 3);
    EXPECT_LE(sky.g, 4);
    EXPECT_LE(sky.b, 10);
    const auto starlight = [](const Pixel& p) { return p.r > 60 && p.g > 60 && p.b > 60; };
    EXPECT_GT(CountPixels(0, 0, 1280, 300, starlight), 10) << "no stars at midnight";
}

}  // namespace
