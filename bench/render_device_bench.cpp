// The CPU cost of submitting one frame's world to the OpenGL device: 10,000 chunk-mesh draws
// and 2,000 model draws collected in one batch. Only the submission is timed, not the frame's
// end and present.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "opengl_bench_device.h"
#include "render/opengl_render_device.h"
#include "render/render_test_scene.h"

namespace {

// Submits the same prepared draw list in each iteration and reports the time between two clock
// reads as that iteration's time. Meshes, palette pages, positions and matrices are built once
// before the loop and the meshes are destroyed after it, so the timed span holds device calls and
// index arithmetic, with no uploads. The draws go in two runs, chunks first and then models
// between BeginModelBatch and EndModelBatch.
constexpr int kChunkDraws = 10000;
constexpr int kModelDraws = 2000;
constexpr int kDistinctChunkMeshes = 1000;
constexpr int kDistinctModelMeshes = 50;
constexpr std::uint32_t kModelPaletteSlotsUsed = 4;
constexpr float kChunkSpacingBlocks = 32.0f;

void BM_SubmitChunkAndBatchedModelDraws(benchmark::State& state)
{
    const std::unique_ptr<OpenGLRenderDevice> started = StartBenchDevice(state);
    // Without a device the benchmark ends here, before any mesh is made, so there is nothing to
    // release.
    if (started == nullptr) return;
    OpenGLRenderDevice& device = *started;
    std::vector<GpuMesh> chunkMeshes;
    for (int i = 0; i < kDistinctChunkMeshes; ++i) {
        chunkMeshes.push_back(device.CreateMesh(render_test::MakeCube(render_test::kStoneId, 0, 15)));
    }
    std::vector<GpuMesh> modelMeshes;
    for (int i = 0; i < kDistinctModelMeshes; ++i) {
        modelMeshes.push_back(device.CreateMesh(render_test::MakeCube(5, 0, 15)));
    }
    const std::vector<std::uint8_t> page(kPalettePageBytes, 128);
    // Fills slots 0 to 3 from the same page; the draws below pick their slot modulo this count, so
    // each slot they name has been set.
    for (std::uint32_t slot = 0; slot < kModelPaletteSlotsUsed; ++slot) {
        device.SetModelPalette(slot, page.data());
    }
    std::vector<Vector3> chunkPositions;
    for (int i = 0; i < kChunkDraws; ++i) {
        // A flat grid 100 chunks wide: draw 1234 lands at x 34 * 32 = 1088 and z 12 * 32 = 384.
        chunkPositions.emplace_back(static_cast<float>(i % 100) * kChunkSpacingBlocks, 0.0f,
                                    static_cast<float>(i / 100) * kChunkSpacingBlocks);
    }
    std::vector<Matrix4> modelMatrices;
    for (int i = 0; i < kModelDraws; ++i) {
        modelMatrices.push_back(TranslationMatrix4({static_cast<float>(i % 50), 1.0f, static_cast<float>(i / 50)}));
    }
    const Matrix4 viewProjection = render_test::SceneViewProjection();

    for (auto _ : state) {
        device.BeginFrame(0.2f, 0.4f, 0.6f);
        const auto start = std::chrono::steady_clock::now();
        device.SetCamera(viewProjection, render_test::kCameraPosition);
        device.SetTime(1.0f);
        device.SetSceneLighting(SceneLighting{});
        for (int i = 0; i < kChunkDraws; ++i) {
            device.DrawChunkMesh(chunkMeshes[static_cast<std::size_t>(i % kDistinctChunkMeshes)],
                                 chunkPositions[static_cast<std::size_t>(i)], 1.0f);
        }
        device.BeginModelBatch();
        for (int i = 0; i < kModelDraws; ++i) {
            device.SetModelLight(0.0f, 1.0f);
            // Mesh and palette cycle at different lengths, so one mesh is drawn with two palettes:
            // mesh 0 takes slot 0 at i = 0, slot 2 at i = 50 and slot 0 again at i = 100.
            device.DrawModel(modelMeshes[static_cast<std::size_t>(i % kDistinctModelMeshes)],
                             modelMatrices[static_cast<std::size_t>(i)],
                             static_cast<std::uint32_t>(i) % kModelPaletteSlotsUsed);
        }
        device.EndModelBatch();
        const auto stop = std::chrono::steady_clock::now();
        // UseManualTime makes this value the iteration's time, so each pass must set it.
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        device.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * (kChunkDraws + kModelDraws));
    state.counters["chunk_draws"] = kChunkDraws;
    state.counters["model_draws"] = kModelDraws;
    for (GpuMesh& mesh : chunkMeshes) {
        device.DestroyMesh(mesh);
    }
    for (GpuMesh& mesh : modelMeshes) {
        device.DestroyMesh(mesh);
    }
}

BENCHMARK(BM_SubmitChunkAndBatchedModelDraws)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
