// One options-panel frame at 1280 x 850 with all 98 rows scrolled through (target at most
// 0.5 ms): the input step and the drawing of every visible row, the status line and the
// buttons. And the presence calls of the main thread: handing over an unchanged activity
// (no JSON built) and a changed one (JSON rebuilt), both in microseconds.

#include <benchmark/benchmark.h>

#include <string>

#include "net/discord_presence.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "screens/options/options_panel.h"

namespace {

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 850.0f;

void BM_OptionsPanelFrame(benchmark::State& state)
{
    platform::AppWindow window;
    window.width = 1280;
    window.height = 850;
    Settings settings;  // no path: nothing is written
    settings.guiScale = 1.0f;
    screens::OptionsPanel panel;
    screens::BuildOptionsRows(panel, settings);
    UiBatch batch;
    batch.atlasReady = true;
    std::int32_t scroll = 0;
    for (auto _ : state) {
        // Every frame shows another page, so all 98 rows are drawn over the run.
        panel.scroll = scroll;
        scroll = (scroll + 20) % 79;
        batch.BeginFrame();
        benchmark::DoNotOptimize(screens::UpdateOptionsPanel(panel, window, kWidth, kHeight));
        screens::DrawOptionsPanel(panel, batch, nullptr, kWidth, kHeight);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
}
BENCHMARK(BM_OptionsPanelFrame)->Unit(benchmark::kMicrosecond);

PresenceActivity ExploringActivity()
{
    PresenceActivity activity = DetailsOnly("Explorando el Bosque de Velk");
    activity.state = "Solo";
    activity.start = 1700000000;
    return activity;
}

void BM_PresenceUnchangedActivity(benchmark::State& state)
{
    PresenceService service;
    service.timings.retryMilliseconds = 3600000;  // no application is looked for during the run
    StartPresence(service, false);
    const PresenceActivity activity = ExploringActivity();
    SetPresenceActivityOn(service, activity);
    for (auto _ : state)
        SetPresenceActivityOn(service, activity);
    StopPresence(service);
    state.counters["json_builds"] = static_cast<double>(service.jsonBuilds);
}
BENCHMARK(BM_PresenceUnchangedActivity)->Unit(benchmark::kMicrosecond);

void BM_PresenceChangedActivity(benchmark::State& state)
{
    PresenceService service;
    service.timings.retryMilliseconds = 3600000;
    StartPresence(service, false);
    PresenceActivity activity = ExploringActivity();
    for (auto _ : state) {
        ++activity.start;
        SetPresenceActivityOn(service, activity);
    }
    StopPresence(service);
}
BENCHMARK(BM_PresenceChangedActivity)->Unit(benchmark::kMicrosecond);

}  // namespace
