// Moves the loading screen while content loads. The loaders know nothing of
// the screen: the file layer and the model loaders count a pulse for every
// file or model and call the progress hook, and the reporter redraws at most
// every 80 ms with the bar advanced by the share of the step's expected pulses
// seen. It also keeps how long each step took for one summary line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace screens {
struct LoadingScreen;
}

inline constexpr std::int64_t kLoadingRedrawGapNanoseconds = 80'000'000;

struct StartupProgress {
    // Steady nanoseconds for the redraw gap and the step timings; a test may give its own.
    std::function<std::int64_t()> clock;
    screens::LoadingScreen* loadingScreen = nullptr;  // none on the dedicated server
    std::string label;
    float fromFraction = 0.0f;
    float toFraction = 0.0f;
    std::uint32_t pulseAtStart = 0;
    std::uint32_t expected = 1;
    bool drawing = false;  // a redraw runs; a file read inside it must not redraw again
    std::int64_t lastDraw = 0;
    std::int64_t stepStart = 0;
    std::string timings;  // "Leyendo los datos 0.4 s, ..." for the finished steps

    StartupProgress();

    // Closes the current step (its time joins the timings) and starts the next.
    // An expected count of 0 counts as 1.
    void BeginStep(const std::string& stepLabel, float from, float to, std::uint32_t expectedPulses);
    // Draws one loading frame now.
    void Redraw();
    // Redraws when at least 80 ms passed since the last frame.
    void Tick();
    // The bar position for the pulses counted so far.
    float Progress() const;

    // The progress hook's callback: the context is the reporter.
    static void TickHook(void* context);
};

// Registers the reporter's Tick as the progress hook of the calling thread.
void SetLoadingProgressHook(StartupProgress& progress);
// Removes the progress hook.
void ClearLoadingProgressHook();

// The number of files (not folders) anywhere under each named sub-folder of
// `folder`; a missing sub-folder counts 0. Nothing is read.
std::uint32_t CountDataFiles(const std::string& folder, const std::vector<std::string>& names);
