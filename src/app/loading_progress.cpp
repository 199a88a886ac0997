/*
 * Turns a global count of file pulses into a bar position. BeginStep notes the counter and the
 * expected pulses, Progress scales the difference into the step's share of the bar, and Tick,
 * called directly or through the hook, redraws once the gap has passed. Without a loading screen
 * the steps are still timed, but nothing is drawn.
 */
#include "app/loading_progress.h"

#include <algorithm>
#include <cstdio>

#include "core/file_read.h"
#include "platform/frame_pacing.h"
#include "screens/loading_screen.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr std::string_view kEveryEntry = "*";

std::uint32_t PulseCounter()
{
    // The counter only grows; its low 32 bits are enough for differences within a run.
    return static_cast<std::uint32_t>(GetFileReadPulses());
}

}  // namespace

// clock is declared before stepStart and members are built in declaration order, so it can already
// be called here.
StartupProgress::StartupProgress() : clock(platform::SteadyNanoseconds), stepStart(clock()) {}

void StartupProgress::BeginStep(const std::string& stepLabel, float from, float to, std::uint32_t expectedPulses)
{
    const std::int64_t now = clock();
    // An empty label means that no step has begun, so there is no time to record.
    if (!label.empty()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(now - stepStart) / kNanosecondsPerSecond);
        if (!timings.empty())
            timings += ", ";
        timings += label + " " + seconds + " s";
    }
    stepStart = now;
    label = stepLabel;
    fromFraction = from;
    toFraction = to;
    pulseAtStart = PulseCounter();
    expected = expectedPulses == 0 ? 1 : expectedPulses;
    Redraw();
}

float StartupProgress::Progress() const
{
    // Unsigned subtraction stays right when the low 32 bits wrap: from 4294967290 to 5 it gives
    // 11.
    const std::uint32_t seen = PulseCounter() - pulseAtStart;
    const float fraction = static_cast<float>(seen) / static_cast<float>(expected);
    // From 0.1 to 0.6, with 50 of 100 pulses seen, this gives 0.35. Pulses beyond the expected
    // count cannot push the bar into the next step.
    return fromFraction + (toFraction - fromFraction) * std::min(fraction, 1.0f);
}

void StartupProgress::Redraw()
{
    if (loadingScreen == nullptr || drawing)
        return;
    drawing = true;
    screens::DrawLoadingScreen(*loadingScreen, Progress(), label, std::string());
    // Read after drawing, so the gap runs from the end of a frame and a slow frame is not followed
    // at once by another.
    lastDraw = clock();
    drawing = false;
}

void StartupProgress::Tick()
{
    if (clock() - lastDraw >= kLoadingRedrawGapNanoseconds)
        Redraw();
}

void StartupProgress::TickHook(void* context)
{
    static_cast<StartupProgress*>(context)->Tick();
}

void SetLoadingProgressHook(StartupProgress& progress)
{
    // The hook holds the reporter's address, so the reporter must live until the hook is cleared
    // or replaced.
    SetLoadingProgressHook(&StartupProgress::TickHook, &progress);
}

void ClearLoadingProgressHook()
{
    SetLoadingProgressHook(nullptr, nullptr);
}

std::uint32_t CountDataFiles(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> pending;
    for (const std::string& name : names)
        pending.push_back(JoinPath(folder, name));
    std::uint32_t count = 0;
    // Walks the folders with an explicit list instead of recursion; each folder adds its own files
    // to the count and its sub-folders to the list.
    while (!pending.empty()) {
        const std::string next = std::move(pending.back());
        pending.pop_back();
        count += static_cast<std::uint32_t>(ListFiles(next, kEveryEntry).size());
        for (std::string& child : ListFolders(next))
            pending.push_back(std::move(child));
    }
    return count;
}
