#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/screen_kit.h"

namespace screens {

// The fill of the progress bar.
inline constexpr std::uint32_t kLoadingBarColor = 0xFF50C8F0u;  // gold

// The screen shown while content or a world loads: the menu backdrop, the
// title, a progress bar with the step's label, one tip and a note. It draws
// one frame whenever asked and keeps what it drew last.
struct LoadingScreen {
    ScreenKit kit;
    std::string title;
    std::string tip;
    std::string note;
    bool noteSet = false;
    bool quitRequested = false;  // the window was closed; nothing is drawn any more
    float progress = 0.0f;       // of the last frame drawn, 0..1
    std::string label;           // of the last frame drawn
    std::uint32_t framesDrawn = 0;
    std::int64_t firstFrameNanoseconds = 0;  // steady clock of the first frame drawn; 0 before it
    std::int64_t lastFrameNanoseconds = 0;

    void SetNote(const std::string& text);
    bool QuitRequested() const { return quitRequested; }
};

// A loading screen on the kit with a title (empty: the game's name), choosing
// one of the tips by the seed.
LoadingScreen BeginLoadingScreen(const ScreenKit& kit, const std::string& title, const std::vector<std::string>& tips,
                                 std::uint32_t seed);

// One frame: pumps the window messages first; when they report the window
// closed, the quit request is set and nothing is drawn from then on.
void DrawLoadingScreen(LoadingScreen& screen, float progress, const std::string& label, const std::string& detail);

}  // namespace screens
