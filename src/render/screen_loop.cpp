/*
 * Runs one front-end screen as a blocking loop: pump messages, measure the time, update, draw,
 * wait for the frame cap, pump again. The screen takes part through optional hooks; its update
 * hook can end the loop, and a false pump ends it as a quit. The toast carries a screenshot
 * request from the key check early in a frame to the capture after the interface is flushed, and
 * its message on to later frames.
 */
#include "render/screen_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "render/frame_rate_limit.h"
#include "render/menu_backdrop.h"
#include "render/render_device.h"
#include "render/screen_kit.h"
#include "render/screenshot_toast.h"
#include "render/ui_batch.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

IRenderDevice* DeviceOf(const screens::ScreenKit& kit)
{
    return kit.device != nullptr ? kit.device->get() : nullptr;
}

// The backdrop, the chrome, the screen's drawing and the notice, then the
// screenshot of the finished interface and the end of the frame.
void DrawScreenFrame(const screens::ScreenKit& kit, IRenderDevice& device, ScreenshotToast& toast,
                     const ScreenHooks& hooks, float uiWidth, float uiHeight)
{
    platform::AppWindow& window = *kit.window;
    if (kit.backdropBatch != nullptr && kit.starfield != nullptr) {
        DrawMenuBackdrop(device, *kit.backdropBatch, *kit.starfield, window.width, window.height);
    }
    if (kit.foregroundBatch != nullptr) {
        UiBatch& batch = *kit.foregroundBatch;
        batch.BeginFrame();
        batch.DrawMenuChrome(uiWidth, uiHeight);
        if (hooks.draw) {
            hooks.draw(batch, uiWidth, uiHeight);
        }
        DrawScreenshotToast(toast, batch, uiWidth);
        batch.SetScale(platform::UiScaleOf(window));
        batch.Flush(&device);
    }
    // After the flush, so that the capture holds the interface, and before EndFrame. A notice set
    // here first shows on the next drawn frame.
    TakeMenuScreenshot(toast, device, kit);
    if (hooks.beforeEndFrame) {
        hooks.beforeEndFrame(device);
    }
    device.EndFrame();
}

}  // namespace

ScreenLoopEnd RunScreenLoop(const screens::ScreenKit& kit, std::string_view screenName, ScreenshotToast& toast,
                            const ScreenHooks& hooks)
{
    if (kit.window == nullptr) {
        return ScreenLoopEnd::Quit;
    }
    platform::AppWindow& window = *kit.window;
    window.inputBlocked = false;
    window.ResetInput();
    std::string title(kScreenTitlePrefix);
    title += screenName;
    window.SetTitle(title);
    std::int64_t previousFrame = platform::SteadyNanoseconds();
    FrameCapSchedule schedule;

    // Stays Quit unless the update hook ends the loop, so a quit already waiting at the first pump
    // returns without drawing a frame.
    ScreenLoopEnd end = ScreenLoopEnd::Quit;
    bool running = window.PumpWindowMessages();
    while (running) {
        const std::int64_t now = platform::SteadyNanoseconds();
        // A stall of 2 seconds counts as 0.1, so the backdrop and the notice timer do not jump.
        const double dt =
            std::min(kMaxScreenFrameSeconds, static_cast<double>(now - previousFrame) / kNanosecondsPerSecond);
        previousFrame = now;
        AdvanceBackdropClock(static_cast<float>(dt));

        const float scale = platform::UiScaleOf(window);
        // Hooks lay out in UI units: 1920 pixels at scale 1.5 give 1280. The batch gets the same
        // scale before its flush.
        const float uiWidth = static_cast<float>(window.width) / scale;
        const float uiHeight = static_cast<float>(window.height) / scale;
        if (uiWidth < 1.0f || uiHeight < 1.0f) {
            // Minimised: nothing is updated or drawn, but the sky keeps its time.
            std::this_thread::sleep_for(std::chrono::milliseconds(kMinimisedSleepMilliseconds));
        } else {
            if (!hooks.capturingKey || !hooks.capturingKey()) {
                UpdateScreenshotKey(window, toast, static_cast<float>(dt));
            }
            if (hooks.update && !hooks.update(uiWidth, uiHeight)) {
                end = ScreenLoopEnd::Finished;
                break;
            }
            // Fetched after the update, so a device replaced there is used at once; with none, the
            // loop still updates and keeps its pace.
            if (IRenderDevice* device = DeviceOf(kit)) {
                DrawScreenFrame(kit, *device, toast, hooks, uiWidth, uiHeight);
            }
            const int limit = ScreenFrameRateLimit(FrameRateLimit(), window.focused);
            const std::int64_t wait = NextFrameWaitNanoseconds(schedule, limit, platform::SteadyNanoseconds());
            if (wait > 0) {
                platform::WaitPrecise(static_cast<double>(wait) / kNanosecondsPerSecond);
            }
        }
        running = window.PumpWindowMessages();
    }

    // Both ways out of the loop pass here, so a finished screen and a quit leave the input in the
    // same state.
    window.ResetInput();
    window.LatchLeftButton();
    return end;
}
