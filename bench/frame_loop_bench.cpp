// The main thread's cost of one empty frame of the session loop: every section in its
// order on the null render device, with no window, no world and no frame cap. The device's
// own 60 FPS pacing is switched off (its clock never sleeps), so only the loop's work is
// timed (target: well under 1 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "render/null_render_device.h"
#include "session/state/app_context.h"
#include "session/frame/loop/frame_loop.h"
#include "session/frame/game_session.h"

namespace {

void BM_EmptyFrame(benchmark::State& state)
{
    PacingClock noPacing = SteadyPacingClock();
    noPacing.sleepUntil = [](double) {};
    std::unique_ptr<IRenderDevice> device = std::make_unique<NullRenderDevice>(noPacing);
    AppContext app;
    app.device = &device;
    app.frameLimiter.limit = 0;
    const GameStart start;
    GameSession session(app, start);
    PrepareFrameLoop(session);
    for (auto _ : state) {
        RunFrame(session);
        benchmark::DoNotOptimize(session.timing.frameDt);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
