// The F12 screenshot of a front-end screen and its notice: the key, the capture through
// the device and the notice drawn into the UI batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IRenderDevice;
struct UiBatch;
namespace platform {
struct AppWindow;
}
namespace screens {
struct ScreenKit;
}

inline constexpr float kScreenshotNoticeSeconds = 3.0f;

// The F12 screenshot of one front-end screen and the notice it leaves.
struct ScreenshotToast {
    bool requested = false;
    std::string message;  // UTF-8
    float timerSeconds = 0.0f;
    std::vector<std::uint8_t> pixels;  // reused for every capture
};

// F12 pressed since the last pump (consumed; ignored while input or keys are
// blocked) asks for a capture; a showing notice counts down by dt.
void UpdateScreenshotKey(platform::AppWindow& window, ScreenshotToast& toast, float dtSeconds);
// When asked, captures the finished frame and hands it to the kit's saver; the
// notice shows what the saver answers, or "No se pudo guardar la captura".
void TakeMenuScreenshot(ScreenshotToast& toast, IRenderDevice& device, const screens::ScreenKit& kit);
// The notice in the top-right corner while its timer runs.
void DrawScreenshotToast(const ScreenshotToast& toast, UiBatch& batch, float width);
