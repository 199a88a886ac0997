/*
 * Runs a front-end screen until its update hook returns false or the window stops pumping
 * messages. Each pass measures the elapsed time, converts the window size to UI units, lets the
 * hooks act on input, draws the result and waits for the frame cap. The screen's own state lives
 * behind the hooks; this loop touches only the window, the backdrop clock and the screenshot
 * notice.
 */
#include "screens/screen_frame.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "core/translation.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "render/frame_rate_limit.h"
#include "render/menu_backdrop.h"
#include "render/render_device.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

// Either the holder or the device in it may be missing; the loop then goes on running the screen's
// logic without drawing.
IRenderDevice* DeviceOf(const ScreenKit& kit)
{
    return kit.device != nullptr ? kit.device->get() : nullptr;
}

// Backdrop, chrome, the screen's content and the notice; flush; the capture of
// the flushed frame; present.
void DrawFrame(const ScreenKit& kit, IRenderDevice& device, ScreenshotToast& screenshot, const ScreenFrameHooks& hooks,
               float uiWidth, float uiHeight)
{
    // Not null here: RunScreenFrame returns before its loop when the kit has no window.
    platform::AppWindow& window = *kit.window;
    if (kit.backdropBatch != nullptr && kit.starfield != nullptr)
        DrawMenuBackdrop(device, *kit.backdropBatch, *kit.starfield, window.width, window.height);
    if (kit.foregroundBatch != nullptr) {
        UiBatch& batch = *kit.foregroundBatch;
        batch.BeginFrame();
        batch.DrawMenuChrome(uiWidth, uiHeight);
        if (hooks.draw)
            hooks.draw(batch, uiWidth, uiHeight);
        DrawScreenshotToast(screenshot, batch, uiWidth);
        batch.SetScale(platform::UiScaleOf(window));
        batch.Flush(&device);
    }
    // The hook runs on every drawn frame, not only when a capture was requested.
    if (hooks.takeScreenshot)
        hooks.takeScreenshot(device);
    else
        TakeMenuScreenshot(screenshot, device, kit);
    if (hooks.beforeEndFrame)
        hooks.beforeEndFrame(device);
    device.EndFrame();
    if (hooks.afterEndFrame)
        hooks.afterEndFrame();
}

// The shared cap: the settings' limit, 15 while unfocused, on the process-wide deadline.
void WaitForFrameCap(const platform::AppWindow& window)
{
    const int limit = ScreenFrameRateLimit(FrameRateLimit(), window.focused);
    const std::int64_t wait =
        NextFrameWaitNanoseconds(ProcessFrameCapSchedule(), limit, platform::SteadyNanoseconds());
    if (wait > 0)
        platform::WaitPrecise(static_cast<double>(wait) / kNanosecondsPerSecond);
}

}  // namespace

std::string ScreenWindowTitle(std::string_view screenName)
{
    return std::string(kScreenWindowTitlePrefix) + TranslateString(screenName);
}

ScreenFrameEnd RunScreenFrame(const ScreenKit& kit, std::string_view screenName, ScreenshotToast& screenshot,
                              const ScreenFrameHooks& hooks)
{
    if (kit.window == nullptr)
        return ScreenFrameEnd::WindowClosed;
    platform::AppWindow& window = *kit.window;
    window.inputBlocked = false;
    window.ResetInput();
    window.SetTitle(ScreenWindowTitle(screenName));

    // Read after the setup above, so the time that took is not part of the first dt.
    std::int64_t previousFrame = platform::SteadyNanoseconds();
    ScreenFrameEnd end = ScreenFrameEnd::WindowClosed;
    while (window.PumpWindowMessages()) {
        const std::int64_t now = platform::SteadyNanoseconds();
        // A stall of 2.5 s reaches the hooks as 0.1 s, which keeps their steps small.
        const float dt = static_cast<float>(
            std::min<double>(kScreenFrameMaxDtSeconds, static_cast<double>(now - previousFrame) / kNanosecondsPerSecond));
        // Stored before the minimised branch can skip the rest, so time spent minimised is not
        // charged to the first frame after it.
        previousFrame = now;
        AdvanceBackdropClock(dt);
        if (hooks.everyFrame) hooks.everyFrame(dt);

        // Hooks lay out in UI units: a window 1920 pixels wide at scale 1.5 is 1280 units wide.
        // DrawFrame gives the batch the scale before flushing.
        const float scale = platform::UiScaleOf(window);
        const float uiWidth = static_cast<float>(window.width) / scale;
        const float uiHeight = static_cast<float>(window.height) / scale;
        if (uiWidth < 1.0f || uiHeight < 1.0f) {
            // Minimised: no input is read and nothing is drawn until it is restored.
            std::this_thread::sleep_for(std::chrono::milliseconds(kScreenFrameMinimisedSleepMilliseconds));
            continue;
        }
        if (!hooks.capturingKey || !hooks.capturingKey())
            UpdateScreenshotKey(window, screenshot, dt);
        // The frame that ends the screen is not drawn. Without an update hook only the window can
        // end the loop.
        if (hooks.update && !hooks.update(dt, uiWidth, uiHeight)) {
            end = ScreenFrameEnd::Finished;
            break;
        }
        if (IRenderDevice* device = DeviceOf(kit))
            DrawFrame(kit, *device, screenshot, hooks, uiWidth, uiHeight);
        WaitForFrameCap(window);
    }

    window.ResetInput();
    window.LatchLeftButton();
    return end;
}

}  // namespace screens
