/*
 * Carries an F12 press through ScreenshotToast: the key check sets a request, the next drawn frame
 * captures and saves the picture, and the resulting message shows until the timer runs out.
 */
#include "render/screenshot_toast.h"

#include "platform/app_window.h"
#include "render/render_device.h"
#include "render/screen_kit.h"
#include "render/ui_batch.h"

namespace {

constexpr std::uint8_t kVkF12 = 0x7B;
constexpr std::uint32_t kToastFill = 0xCD1C1612u;
constexpr std::uint32_t kToastText = 0xFF00FF7Cu;
constexpr const char* kCaptureFailed = "No se pudo guardar la captura";

}  // namespace

void UpdateScreenshotKey(platform::AppWindow& window, ScreenshotToast& toast, float dtSeconds)
{
    if (window.TakeKeyPress(kVkF12)) {
        toast.requested = true;
    }
    if (toast.timerSeconds > 0.0f) {
        toast.timerSeconds -= dtSeconds;
    }
}

void TakeMenuScreenshot(ScreenshotToast& toast, IRenderDevice& device, const screens::ScreenKit& kit)
{
    if (!toast.requested) {
        return;
    }
    // Cleared before the attempt, so a failed capture is reported once and not retried every
    // frame.
    toast.requested = false;
    device.IncludeFilterInCapture();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Without a saver no capture is made and the notice shows the failure text.
    if (kit.saveScreenshot && device.CaptureFrame(toast.pixels, width, height)) {
        toast.message = kit.saveScreenshot(toast.pixels, width, height);
    } else {
        toast.message = kCaptureFailed;
    }
    toast.timerSeconds = kScreenshotNoticeSeconds;
}

void DrawScreenshotToast(const ScreenshotToast& toast, UiBatch& batch, float width)
{
    if (toast.timerSeconds <= 0.0f) {
        return;
    }
    const float textWidth = batch.MeasureText(toast.message.c_str(), 1.0f);
    // Padding of 12 on each side: a text 100 wide in a width of 800 gets a box of 124 at x 664,
    // with the text at 676.
    const float boxWidth = textWidth + 24.0f;
    batch.FillRect(width - boxWidth - 12.0f, 12.0f, boxWidth, batch.LineAdvance(1.0f) + 10.0f, kToastFill);
    batch.DrawTextShadowed(width - boxWidth, 17.0f, toast.message.c_str(), kToastText, 1.0f);
}
