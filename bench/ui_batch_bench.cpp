// The UI batch with 50,000 quads in a frame: building the lists on the CPU alone, and building
// plus the chunked flush into the OpenGL device's interface draws when a display exists. The
// frame's end and present are not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "render/glyph_atlas.h"
#include "opengl_bench_device.h"
#include "render/opengl_render_device.h"
#include "render/render_test_scene.h"
#include "render/ui_batch.h"

namespace {

constexpr int kQuads = 50000;
constexpr int kQuadsPerRow = 250;
constexpr float kQuadSize = 4.0f;  // UI units

// A frame of small solid squares in a grid, with colours that change across it.
void BuildFrame(UiBatch& batch)
{
    batch.BeginFrame();
    for (int i = 0; i < kQuads; ++i) {
        const float x = static_cast<float>(i % kQuadsPerRow) * (kQuadSize + 1.0f);
        const float y = static_cast<float>(i / kQuadsPerRow) * (kQuadSize + 1.0f);
        batch.FillRect(x, y, kQuadSize, kQuadSize, PackRgba(i & 255, (i >> 8) & 255, 128, 200));
    }
}

void BM_UiBatchBuild50kQuads(benchmark::State& state)
{
    UiBatch batch;
    for (auto _ : state) {
        BuildFrame(batch);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}

void BM_UiBatchBuildAndFlush50kQuadsOpenGL(benchmark::State& state)
{
    const std::unique_ptr<OpenGLRenderDevice> started = StartBenchDevice(state);
    if (started == nullptr) return;
    OpenGLRenderDevice& device = *started;
    auto atlas = std::make_unique<GlyphAtlas>();
    BuildGlyphAtlas(*atlas);
    device.CreateGlyphTexture(atlas->pixels.data(), kGlyphAtlasSize, kGlyphAtlasSize);
    UiBatch batch;
    batch.AttachAtlas(*atlas);
    batch.SetScale(static_cast<float>(state.range(0)) / 100.0f);

    for (auto _ : state) {
        device.BeginFrame(0.1f, 0.1f, 0.1f);
        const auto start = std::chrono::steady_clock::now();
        BuildFrame(batch);
        batch.Flush(&device);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        device.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
    device.Shutdown();
}

BENCHMARK(BM_UiBatchBuild50kQuads)->Unit(benchmark::kMicrosecond);
// The argument is the UI scale in hundredths: 100 sends the lists as they are, 150 a scaled copy.
BENCHMARK(BM_UiBatchBuildAndFlush50kQuadsOpenGL)->Arg(100)->Arg(150)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
