// The session's frame in a new world of the shipped content, on the OpenGL device under a
// display: the main thread's milliseconds of a frame (pump and frame, no cap) at view radius
// 6 and 12 as median and 95th percentile (target 16.7 ms); 512 ground drops stepped and drawn
// per frame; and "Crear y jugar" to the first frame: the world's creation, the session's
// set-up and its first frame, measured in the program.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "dungeons/world_generation_content.h"
#include "shipped_generation.h"
#include "render/opengl_render_device.h"
#include "render/render_test_scene.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "session/state/app_context.h"
#include "session/frame/loop/frame_loop.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/game_session.h"
#include "session/frame/world_objects/ground_objects_records.h"
#include "world/block_ids.h"
#include "world/mesh_uploads.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Opens real game sessions on a temporary world and measures their frames, their ground drops and
// their opening. A rig owns the folder, item registry, settings and device, and lends their
// addresses to the session through an AppContext. Each benchmark first checks for a window, then
// builds the rig, then opens the session from it. The session must go before its rig, since it
// works on what the rig owns; the locals are declared in that order so that they are destroyed the
// other way round.
constexpr int kFramesMeasured = 300;
constexpr int kDropCount = 512;
// Only shown beside the measured values; no benchmark fails for exceeding it.
constexpr double kFrameTargetMs = 16.7;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Sorts its own copy, so the caller's order is kept, and picks one measured value without
// interpolating. With 300 frames a share of 0.95 gives index 285, the 286th smallest. The clamp
// keeps a share of 1 inside the list, and an empty list gives 0.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
    return values[index];
}

// What start-up hands a session for a new world in a fresh saves folder, drawn by OpenGL.
struct NewWorldRig {
    fs::path root;
    std::string dataRoot;
    game::ItemRegistry items;
    Settings settings;
    std::unique_ptr<IRenderDevice> device;
    UiBatch uiBatch;
    UiBatch backdropBatch;
    // Holds addresses of the rig's other members, so the rig has to stay in place for as long as a
    // session uses it.
    AppContext app;
    GameStart start;
    std::uint16_t stone = game::kNoItem;

    // The process id and the run number name the folder, which keeps parallel processes and
    // successive rigs apart. A leftover folder of the same name is emptied first, so the world is
    // always a new one.
    NewWorldRig(std::int32_t viewRadius, int run)
    {
        root = fs::temp_directory_path() / ("velk_bench_session_" + std::to_string(getpid()) + "_" + std::to_string(run));
        fs::remove_all(root);
        fs::create_directories(root);
        dataRoot = root.string();
        game::ItemDefinition definition;
        definition.id = "stone";
        definition.name = "Piedra";
        definition.placesBlock = blocks::kStone;
        std::string message;
        // The only item in the registry; its number is kept for the stacks that the drop benchmark
        // throws.
        stone = items.Register(definition, message);
        settings.viewDistance = viewRadius;
        settings.maxFps = 0;
        auto opengl = std::make_unique<OpenGLRenderDevice>();
        // The device is kept only when it starts. Otherwise the member stays null, which is what
        // Ready reports.
        if (opengl->Initialize(render_test::SharedWindow(), render_test::kWidth, render_test::kHeight, 0))
            device = std::move(opengl);
        app.window = render_test::SharedWindow();
        // The address of the owning pointer, not of the device, so it is valid even when the
        // device did not start.
        app.device = &device;
        app.dataRoot = &dataRoot;
        app.items = &items;
        app.settings = &settings;
        app.worldGeneration = &ShippedGeneration();
        app.uiBatch = &uiBatch;
        app.backdropBatch = &backdropBatch;
        app.frameLimiter.limit = 0;
        start.worldFolder = (root / "Mundo").string();
        start.playerName = "Banco";
    }
    // The device is shut down explicitly before the folder goes. Removal takes an error code
    // because an exception leaving a destructor would end the program.
    ~NewWorldRig()
    {
        if (device)
            device->Shutdown();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    bool Ready() const { return device != nullptr; }
};

void Frame(GameSession& session)
{
    session.window->PumpWindowMessages();
    RunFrame(session);
}

void ReportFrames(benchmark::State& state, const std::vector<double>& frames)
{
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["target_ms"] = kFrameTargetMs;
}

// Called before a rig is built, because the rig hands the shared window to the device. True means
// the caller must return at once.
bool SkipWithoutDisplay(benchmark::State& state)
{
    if (render_test::SharedWindow() != nullptr)
        return false;
    state.SkipWithError("no display for an OpenGL window");
    return true;
}

// The rig's new world opened by the session's set-up; null, with the benchmark skipped, when
// the device did not start or the world did not open.
std::unique_ptr<GameSession> OpenSession(benchmark::State& state, NewWorldRig& rig)
{
    if (!rig.Ready()) {
        state.SkipWithError("the OpenGL device did not start");
        return nullptr;
    }
    auto session = std::make_unique<GameSession>(rig.app, rig.start);
    // On failure the half-opened session is destroyed on return, while the caller's rig still
    // exists.
    if (!RunSetUpPhases(*session)) {
        state.SkipWithError("the new world did not open");
        return nullptr;
    }
    return session;
}

void BM_SessionFrameInNewWorld(benchmark::State& state)
{
    if (SkipWithoutDisplay(state))
        return;
    NewWorldRig rig(static_cast<std::int32_t>(state.range(0)), 0);
    std::unique_ptr<GameSession> opened = OpenSession(state, rig);
    if (!opened)
        return;
    GameSession& session = *opened;
    // Done once before the loop, so its cost is in none of the frames.
    PrepareFrameLoop(session);
    std::vector<double> frames;
    for (auto _ : state) {
        // The library reports an average over the iterations; the median and 95th percentile need
        // each frame's own time.
        const Clock::time_point begin = Clock::now();
        Frame(session);
        frames.push_back(Milliseconds(begin, Clock::now()));
    }
    ReportFrames(state, frames);
}
// The fixed count gives both view radii the same 300 samples, and real time also counts waiting
// that CPU time would miss.
BENCHMARK(BM_SessionFrameInNewWorld)->Arg(6)->Arg(12)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GroundDropsSteppedAndDrawn(benchmark::State& state)
{
    if (SkipWithoutDisplay(state))
        return;
    NewWorldRig rig(6, 1);
    std::unique_ptr<GameSession> opened = OpenSession(state, rig);
    if (!opened)
        return;
    GameSession& session = *opened;
    const Vector3 feet = session.player.playerBody.position;
    game::ItemStack stone;
    stone.item = rig.stone;
    stone.count = 1;
    for (int i = 0; i < kDropCount; ++i) {
        // A grid of 32 by 16 drops, 3 blocks above the feet, from 4 to 35 blocks away in x and
        // from -8 to 7 in z. Drop 100 lies at x + 8 and z - 5.
        const Vector3 at{feet.x + 4.0f + static_cast<float>(i % 32), feet.y + 3.0f, feet.z + static_cast<float>(i / 32) - 8.0f};
        DropItemStack(session.world.groundObjects.drops, at, stone);
    }
    IRenderDevice& device = *rig.device;
    for (auto _ : state) {
        device.BeginFrame(0.4f, 0.6f, 0.9f);
        // Each pass advances the drops by a fixed sixtieth of a second, however long the pass
        // took, so all runs simulate the same 5 seconds. The session's own frame is not run here.
        StepSessionGroundDrops(GroundObjectsOf(session), 1.0f / 60.0f);
        DrawSessionGroundDrops(session.world.groundObjects, &device, session.items);
        device.EndFrame();
    }
    // Counted after the stepping, so it shows how many drops were left at the end and not just how
    // many were thrown.
    state.counters["drops"] = static_cast<double>(session.world.groundObjects.drops.drops.size());
    // The meshes need a live device, so they are released before the rig's destructor shuts it
    // down.
    ReleaseSessionGroundDropMeshes(session.world.groundObjects, rig.device.get());
}
BENCHMARK(BM_GroundDropsSteppedAndDrawn)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateAndPlayToFirstFrame(benchmark::State& state)
{
    if (SkipWithoutDisplay(state))
        return;
    // Runs 0 and 1 belong to the benchmarks above; counting up from 2 gives each pass its own
    // folder.
    int run = 2;
    std::unique_ptr<NewWorldRig> rig;
    for (auto _ : state) {
        state.PauseTiming();
        // Resetting before building also means that the old device is shut down before a new one
        // starts on the same shared window.
        rig.reset();  // the last run's folder and device go untimed
        rig = std::make_unique<NewWorldRig>(Settings().viewDistance, run++);
        state.ResumeTiming();
        std::unique_ptr<GameSession> session = OpenSession(state, *rig);
        if (!session)
            return;
        PrepareFrameLoop(*session);
        Frame(*session);
        state.PauseTiming();
        // The columns are unloaded through the device while session and rig both exist, and
        // outside the measured time.
        UnloadAllColumns(*session->world.world, session->world.drawing, rig->device.get());
        session.reset();
        // The clock must be running again when the pass ends, as the next one begins by pausing
        // it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndPlayToFirstFrame)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
