// One frame of a generated forest on the OpenGL device, as a player on the software renderer
// sees it: the world of seed 12345 (a forest at its spawn) streamed at view radius 4, 8 or 12
// with the shipped content, then drawn from the spawn with the world's own drawing and the session's
// prop models, at 1280 x 720, finished and presented. The time covers the world's draws and
// what the driver does with them until the frame is on screen, so vertex counts, draw calls and
// the programs' cost per pixel all show in it; the counters give the draw calls and triangles
// the device was sent, the camera pass's section triangles split by surface (plain terrain,
// leaves, water) and what the rest of the frame sent (plants, models, the shadow pass).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

#include "colossal/generation_inputs.h"
#include "models/prop_models.h"
#include "opengl_bench_device.h"
#include "render/graphics_settings.h"
#include "render/opengl_render_device.h"
#include "render/shader_block_ids.h"
#include "render/render_test_scene.h"
#include "scene/chunk_meshing.h"
#include "session/view/drawing/sun_shadow_pass.h"
#include "settled_world.h"
#include "shipped_generation.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kForestSeed = 12345;
constexpr auto kSettleLimit = std::chrono::seconds(180);
constexpr float kEyeHeight = 1.62f;
// The shipped low preset's plants: three quarters of the distance, half of them drawn.
constexpr float kPlantDistance = 0.75f;
constexpr float kPlantDensity = 0.5f;
constexpr char kCaptureFolderVariable[] = "VELK_BENCH_CAPTURE";

struct ForestView {
    float yaw;
    float pitch;
};

// Looking into the trees, and over them towards the horizon.
constexpr ForestView kViews[] = {{0.0f, 0.05f}, {2.2f, -0.05f}};

std::unique_ptr<World> NewForest(std::int32_t radius, WorldDrawing& drawing)
{
    WorldBindings bindings{nullptr, MakeChunkSectionMesher(), nullptr, kWorkersForMachine};
    BindWorldGeneration(ShippedGeneration(), bindings);
    auto world = std::make_unique<World>(kForestSeed, 0, std::move(bindings));
    world->SetFurnitureNameLookup([](std::string_view) -> std::uint16_t { return 1; });
    drawing.buildPropModel = [](int kind) { return BuildSmallPropModel(static_cast<std::uint8_t>(kind)); };
    drawing.plantDistance = kPlantDistance;
    drawing.plantDensity = kPlantDensity;
    world->SetViewRadius(radius);
    return world;
}

// The fog of a clear day at this view distance, as the session sets it without distant terrain.
SceneLighting ClearDayLighting(const World& world)
{
    SceneLighting lighting;
    lighting.fogEnd = world.GetViewDistance();
    lighting.fogStart = lighting.fogEnd * 0.45f;
    return lighting;
}

// The triangles of the section draws the last pass of the world's drawing sent, by surface.
struct SectionTriangles {
    std::uint64_t terrain = 0;
    std::uint64_t leaves = 0;
    std::uint64_t water = 0;
};

SectionTriangles SectionTrianglesOf(const WorldDrawing& drawing)
{
    SectionTriangles count;
    for (const SectionFaceDraw& draw : drawing.sectionDraws) {
        std::uint64_t indices = 0;
        if (draw.runCount == 0) {
            indices = draw.mesh->indexCount;
        } else {
            for (std::uint32_t i = 0; i < draw.runCount; ++i) indices += draw.runs[i].count;
        }
        const std::uint64_t triangles = indices / 3;
        if (draw.surfacePaths & shader_blocks::kPathLeaves) {
            count.leaves += triangles;
        } else if (draw.surfacePaths & (shader_blocks::kPathWater | shader_blocks::kPathFalling)) {
            count.water += triangles;
        } else {
            count.terrain += triangles;
        }
    }
    return count;
}

// Range 0: the view radius; range 1: the view of kViews. With sun shadows the frame starts
// with the world's pass into the sun's shadow map, as the frame does with that option on.
void DrawForestFrames(benchmark::State& state, bool sunShadows)
{
    const std::unique_ptr<OpenGLRenderDevice> started = StartBenchDevice(state);
    if (started == nullptr) return;
    OpenGLRenderDevice& device = *started;
    GraphicsOptions options;
    options.sunShadows = sunShadows ? 1 : 0;
    device.SetShaderOptions(options);
    const auto radius = static_cast<std::int32_t>(state.range(0));
    const ForestView& view = kViews[state.range(1)];
    WorldDrawing drawing;
    std::unique_ptr<World> world = NewForest(radius, drawing);
    const Vector3 spawn = world->GetSpawnPoint();
    if (!StreamUntilSettled(*world, drawing, spawn, device, kSettleLimit)) {
        state.SkipWithError("the world did not settle");
        return;
    }
    Camera camera;
    camera.position = {spawn.x, spawn.y + kEyeHeight, spawn.z};
    camera.yaw = view.yaw;
    camera.pitch = view.pitch;
    const float aspect = static_cast<float>(render_test::kWidth) / static_cast<float>(render_test::kHeight);
    const Matrix4 viewProjection = ComputeCameraViewProjection(camera, aspect);
    const SceneLighting lighting = ClearDayLighting(*world);
    drawing.sightDistance = lighting.fogEnd;

    const Vector3 towardsSun = lighting.lightDirection.Normalized();
    const SunShadowViews sunViews = SunShadowViewProjections(camera.position, towardsSun, {0.0f, 0.0f, 0.0f});

    const auto drawFrame = [&] {
        device.SetCamera(viewProjection, camera.position);
        device.SetTime(1.0f);
        device.SetSceneLighting(lighting);
        device.BeginFrame(lighting.fogColor.x, lighting.fogColor.y, lighting.fogColor.z);
        if (sunShadows) {
            device.BeginShadowPass(sunViews.device, kSunShadowHalfSize);
            DrawShadowCasters(drawing, *world, &device, sunViews.world, camera.position, towardsSun);
            device.EndShadowPass();
        }
        DrawWorld(drawing, *world, &device, viewProjection, camera.position);
    };
    // The device builds the programs a frame's draws need at their first use: not timed.
    drawFrame();
    device.EndFrame();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        drawFrame();
        device.EndFrame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const FrameStats stats = device.GetFrameStats();
    state.counters["sections"] = static_cast<double>(drawing.drawnSections);
    state.counters["draws"] = static_cast<double>(stats.drawCalls);
    state.counters["tris"] = static_cast<double>(stats.triangles);
    state.counters["instances"] = static_cast<double>(stats.instances);
    const SectionTriangles sections = SectionTrianglesOf(drawing);
    state.counters["terrain_tris"] = static_cast<double>(sections.terrain);
    state.counters["leaf_tris"] = static_cast<double>(sections.leaves);
    state.counters["water_tris"] = static_cast<double>(sections.water);
    state.counters["other_tris"] =
        static_cast<double>(stats.triangles - (sections.terrain + sections.leaves + sections.water));
    // The frame as a picture, to compare the drawing before and after a change by eye or by
    // pixel count: one file per case in the folder VELK_BENCH_CAPTURE names.
    if (std::getenv(kCaptureFolderVariable) != nullptr) {
        drawFrame();
        std::vector<std::uint8_t> pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        if (device.CaptureFrame(pixels, width, height) && width == render_test::kWidth &&
            height == render_test::kHeight) {
            render_test::SaveCaptureForInspection(
                pixels, kCaptureFolderVariable,
                std::string(sunShadows ? "forest_shadows_" : "forest_") + std::to_string(radius) + "_" +
                    std::to_string(state.range(1)));
        }
        device.EndFrame();
    }
    world.reset();
}

void BM_DrawForestFrame(benchmark::State& state) { DrawForestFrames(state, false); }
void BM_DrawForestFrameWithSunShadows(benchmark::State& state) { DrawForestFrames(state, true); }

BENCHMARK(BM_DrawForestFrame)
    ->ArgsProduct({{4, 8, 12}, {0, 1}})
    ->UseManualTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawForestFrameWithSunShadows)
    ->ArgsProduct({{8}, {0, 1}})
    ->UseManualTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
