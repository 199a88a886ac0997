// One options-panel frame at 1280 x 850 with all 98 rows scrolled through (target at most
// 0.5 ms): the input step and the drawing of every visible row, the status line and the
// buttons.

#include <benchmark/benchmark.h>

#include <string>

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
    if (panel.rows.size() != screens::kOptionRowCount)
        state.SkipWithError("the panel does not hold all its rows");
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

}  // namespace
