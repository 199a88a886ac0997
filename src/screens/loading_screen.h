// The loading screen: title, progress bar, detail line and changing tips, drawn while content
// or a world loads. Start-up and the app's loading steps draw it; it reads no files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/screen_kit.h"
#include "render/screenshot_toast.h"

struct UiBatch;

namespace screens {

// The top colour of the progress bar's fill (the bottom is darker).
inline constexpr std::uint32_t kLoadingBarColor = 0xFF46FFA0u;
inline constexpr float kTipSeconds = 7.0f;

// The screen shown while content or a world loads: a title, the step's label
// with the percentage over a progress bar, a detail line and a tip that changes
// every 7 s. The caller redraws it whenever it wants; it keeps what it drew last.
struct LoadingScreen {
    ScreenKit kit;
    std::string title;
    std::vector<std::string> tips;
    std::uint64_t tipIndex = 0;
    std::string tip;  // the tip on show, empty without tips
    float tipSeconds = 0.0f;
    float progress = 0.0f;  // the highest shown so far, 0..1
    bool quitRequested = false;  // the window was closed; nothing is drawn any more
    bool startupMode = false;    // set with the hint at start-up: Esc does nothing
    std::string hint;            // the detail line when the caller gives none
    std::string label;           // of the last frame drawn
    ScreenshotToast screenshot;
    std::uint32_t framesDrawn = 0;
    std::int64_t firstFrameNanoseconds = 0;  // steady clock of the first frame drawn; 0 before it
    std::int64_t lastFrameNanoseconds = 0;   // steady clock of the previous call
    std::uint32_t rateFrames = 0;            // frames since the window title was last set
    double rateSeconds = 0.0;

    bool QuitRequested() const { return quitRequested; }
};

// A loading screen on the kit with a title (empty: the game's name), starting
// at the tip `seed` modulo their number. Forgets held and typed input.
LoadingScreen BeginLoadingScreen(const ScreenKit& kit, const std::string& title, const std::vector<std::string>& tips,
                                 std::uint32_t seed);

// Start-up's hint under the bar; it also puts the screen in start-up mode.
void SetLoadingHint(LoadingScreen& screen, const std::string& hint);

// One frame. False when the window was closed (from then on every call) or,
// outside start-up mode, when the player pressed Esc (nothing is drawn then).
// Progress above 1 counts as 1 and the bar never goes back.
bool DrawLoadingScreen(LoadingScreen& screen, float progress, const std::string& label, const std::string& detail);

// "50 %" of a progress 0..1.
std::string LoadingPercentText(float progress);
// "Velk Orvane · Cargando 50% | FPS: 60".
std::string LoadingWindowTitle(float progress, double framesPerSecond);

// The text (translated) broken at single spaces into lines that fit the width.
std::vector<std::string> WrapTextLines(const UiBatch& batch, const std::string& text, float widthLimit);
// The frog of the start-up screen with its top-left corner at (x, y).
void DrawFrogIcon(UiBatch& batch, float x, float y, float cell, bool blink);

}  // namespace screens
