#pragma once

#include <functional>
#include <string>
#include <string_view>

class IRenderDevice;
struct ScreenshotToast;
struct UiBatch;
namespace screens {
struct ScreenKit;
}

// Every window title of the front-end screens starts with this.
inline constexpr std::string_view kScreenTitlePrefix = "Velk Orvane · ";
inline constexpr double kMaxScreenFrameSeconds = 0.1;
inline constexpr int kMinimisedSleepMilliseconds = 16;

// What a front-end screen plugs into the loop.
struct ScreenHooks {
    // The screen's own update with the UI size; false ends the screen (its
    // result is the screen's to keep).
    std::function<bool(float uiWidth, float uiHeight)> update;
    // The screen's drawing into the foreground batch, between the chrome and the notice.
    std::function<void(UiBatch& batch, float uiWidth, float uiHeight)> draw;
    // True while the screen captures a key for a binding: F12 is then not a screenshot.
    std::function<bool()> capturingKey;
    // Runs just before the frame ends (the options screen applies its colour filter here).
    std::function<void(IRenderDevice& device)> beforeEndFrame;
};

enum class ScreenLoopEnd {
    Finished,  // the screen's update ended it
    Quit,      // the window was closed or the program is to quit
};

// Runs one screen from entry to exit: the title "Velk Orvane · " + name, the
// backdrop, chrome, the screen's update and drawing, the screenshot key and
// the frame cap, until the screen ends or a quit arrives.
ScreenLoopEnd RunScreenLoop(const screens::ScreenKit& kit, std::string_view screenName, ScreenshotToast& toast,
                            const ScreenHooks& hooks);
