// The loop every front-end screen with a loop of its own runs: pump the window,
// dt capped at 0.1 s, the backdrop clock, a 16 ms sleep while minimised, the
// F12 screenshot, the screen's logic, drawing over the backdrop and chrome,
// flush, capture, present and the shared frame cap.
#pragma once

#include <functional>
#include <string_view>

#include "render/screen_kit.h"

class IRenderDevice;
struct ScreenshotToast;
struct UiBatch;

namespace screens {

inline constexpr float kScreenFrameMaxDtSeconds = 0.1f;
inline constexpr int kScreenFrameMinimisedSleepMilliseconds = 16;
// Every window title of the front-end screens starts with this.
inline constexpr std::string_view kScreenWindowTitlePrefix = "Velk Orvane · ";

// kScreenWindowTitlePrefix + the screen's name in the interface's language.
std::string ScreenWindowTitle(std::string_view screenName);

// What a screen plugs into the frame. Every hook may be empty.
struct ScreenFrameHooks {
    // Runs every frame with dt, also while the window is minimised, before anything else.
    std::function<void(float dtSeconds)> everyFrame;
    // The screen's logic for one frame (it reads its own input with ReadMenuInput):
    // dt in seconds, the UI width and height. False ends the screen; the
    // screen keeps its own outcome.
    std::function<bool(float dtSeconds, float uiWidth, float uiHeight)> update;
    // The screen's content, drawn after the chrome and before the screenshot notice.
    std::function<void(UiBatch& batch, float uiWidth, float uiHeight)> draw;
    // True while F12 means something else to the screen (a key being bound).
    std::function<bool()> capturingKey;
    // Takes the place of the shared capture of a requested screenshot, after the
    // flush and before the frame is presented (the main menu keeps its own notice).
    std::function<void(IRenderDevice& device)> takeScreenshot;
    // Runs just before the frame is presented.
    std::function<void(IRenderDevice& device)> beforeEndFrame;
    // Runs once the frame is presented.
    std::function<void()> afterEndFrame;
};

enum class ScreenFrameEnd {
    Finished,      // the screen's update ended it
    WindowClosed,  // the window closed or the program is to quit
};

// Runs one front-end screen from entry to exit under the window title
// kScreenWindowTitlePrefix + screenName. `screenshot` holds the F12 request and
// its notice; the frame draws that notice and captures into it unless the
// screen takes the capture itself. On exit the input is reset and a left
// button still held is latched, so the next screen does not see a new click.
ScreenFrameEnd RunScreenFrame(const ScreenKit& kit, std::string_view screenName, ScreenshotToast& screenshot,
                              const ScreenFrameHooks& hooks);

}  // namespace screens
