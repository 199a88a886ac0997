/*
 * Runs the shared screen loop without a real window or graphics device and checks when it ends,
 * what it presents and who takes a screenshot. The update hook drives each test: RunScreenFrame
 * calls it once a frame, and its false return ends the screen. FrameKit puts a CountingDevice into
 * the headless kit, so presented frames and capture requests can be counted afterwards. The last
 * test covers the window title in both languages.
 */
#include "screens/screen_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/inert_render_device.h"
#include "render/screenshot_toast.h"
#include "support/english_interface.h"
#include "support/headless_screen_kit.h"

namespace {

// A device that counts presented frames and captures a 2 × 1 picture, noting
// whether the colour filter was asked for.
class CountingDevice final : public InertRenderDevice {
public:
    void EndFrame() override { ++framesPresented; }
    bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) override
    {
        // Two pixels of four bytes each; the save hook below expects exactly these 8 bytes.
        pixels.assign(8, 7);
        width = 2;
        height = 1;
        return true;
    }
    void IncludeFilterInCapture() override { filterAsked = true; }

    int framesPresented = 0;
    bool filterAsked = false;
};

struct FrameKit : testing_support::HeadlessScreenKit {
    FrameKit()
    {
        auto counting = std::make_unique<CountingDevice>();
        // Taken before the move, which leaves the local pointer empty. The kit's device member
        // owns the object from then on, so counter is valid only while that device stays in place.
        counter = counting.get();
        device = std::move(counting);
    }
    // This initialiser runs before the constructor's body, so it does not overwrite the pointer
    // set there.
    CountingDevice* counter = nullptr;
};

TEST(ScreenFrame, AClosedWindowEndsBeforeTheFirstFrame)
{
    FrameKit headless;
    headless.window.Close();
    ScreenshotToast screenshot;
    int updates = 0;
    screens::ScreenFrameHooks hooks;
    hooks.update = [&](float, float, float) {
        ++updates;
        return true;
    };
    // The update hook would return true forever, so only the closed window can end this call.
    EXPECT_EQ(screens::RunScreenFrame(headless.kit, "Prueba", screenshot, hooks), screens::ScreenFrameEnd::WindowClosed);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(headless.counter->framesPresented, 0);
}

TEST(ScreenFrame, RunsUntilTheUpdateEndsItWithDtCappedAndTheLatchSet)
{
    FrameKit headless;
    headless.window.keyPressed[0x7B] = true;  // an F12 from before the screen: reset on entry
    ScreenshotToast screenshot;
    int updates = 0;
    screens::ScreenFrameHooks hooks;
    hooks.update = [&](float dt, float width, float height) {
        EXPECT_GE(dt, 0.0f);
        EXPECT_LE(dt, screens::kScreenFrameMaxDtSeconds);
        EXPECT_GT(width, 1.0f);
        EXPECT_GT(height, 1.0f);
        // Simulates a button held down while the screen ends, which the latch check after the loop
        // relies on.
        headless.window.leftButtonDown = true;
        // Calls one and two return true and the third returns false, which gives three updates but
        // only two presented frames.
        return ++updates < 3;
    };
    EXPECT_EQ(screens::RunScreenFrame(headless.kit, "Prueba", screenshot, hooks), screens::ScreenFrameEnd::Finished);
    EXPECT_EQ(updates, 3);
    // The frame that ended the screen is not drawn.
    EXPECT_EQ(headless.counter->framesPresented, 2);
    // Had the earlier key press survived the entry, it would have asked for a screenshot here.
    EXPECT_FALSE(screenshot.requested);
    EXPECT_TRUE(headless.window.leftLatched) << "a button still held is no new click for the next screen";
}

TEST(ScreenFrame, ARequestedScreenshotIsSavedThroughTheKitOrTheScreensOwnCapture)
{
    FrameKit headless;
    std::uint32_t savedWidth = 0;
    headless.kit.saveScreenshot = [&](const std::vector<std::uint8_t>& pixels, std::uint32_t width, std::uint32_t) {
        savedWidth = width;
        EXPECT_EQ(pixels.size(), 8u);
        return std::string("Captura guardada");
    };
    ScreenshotToast screenshot;
    int updates = 0;
    screens::ScreenFrameHooks hooks;
    hooks.update = [&](float, float, float) {
        // Asks during the first update only. That frame is drawn and captured; the second update
        // ends the screen.
        screenshot.requested = updates == 0;
        return ++updates < 2;
    };
    screens::RunScreenFrame(headless.kit, "Prueba", screenshot, hooks);
    EXPECT_EQ(savedWidth, 2u);
    EXPECT_EQ(screenshot.message, "Captura guardada");
    EXPECT_TRUE(headless.counter->filterAsked);

    // A screen that takes the capture itself gets it in place of the shared one.
    FrameKit own;
    ScreenshotToast ownScreenshot;
    int ownCaptures = 0;
    // The new hook counts with the same variable. Left at 2, its first call would already return
    // false, and no frame would be drawn to capture.
    updates = 0;
    hooks.update = [&](float, float, float) {
        // Set in both updates, but the second one ends the screen before drawing, so a single
        // capture is expected.
        ownScreenshot.requested = true;
        return ++updates < 2;
    };
    hooks.takeScreenshot = [&](IRenderDevice&) { ++ownCaptures; };
    screens::RunScreenFrame(own.kit, "Prueba", ownScreenshot, hooks);
    EXPECT_EQ(ownCaptures, 1);
    // The empty message and the unasked filter show that the shared capture did not run beside the
    // screen's own.
    EXPECT_TRUE(ownScreenshot.message.empty());
    EXPECT_FALSE(own.counter->filterAsked);
}

// A screen's window title names it in the interface's language, behind the game's name.
TEST(ScreenFrame, WindowTitleNamesTheScreenInTheInterfaceLanguage)
{
    // Has to come before the English files are loaded below, since the same call then gives
    // "Menu".
    EXPECT_EQ(screens::ScreenWindowTitle("Menú"), "Velk Orvane · Menú");
    const testing_support::ShippedEnglishFiles english;
    for (const auto& [screen, shown] : {std::pair{"Menú", "Velk Orvane · Menu"}, std::pair{"Opciones", "Velk Orvane · Options"},
                                        std::pair{"Héroes y Personajes", "Velk Orvane · Heroes and Characters"}})
        EXPECT_EQ(screens::ScreenWindowTitle(screen), shown);
}

}  // namespace
