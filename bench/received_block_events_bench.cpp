// The main thread's cost of draining 10,000 received block events into a loaded world of
// 3 x 3 columns on the host: each event breaks or puts back a stone block, with the host's
// refusals, the writes and the frame's re-meshing with the game's mesher on the null device
// (no chunk workers, so the sections are meshed on this thread). Once all in one frame, and
// once spread over the 60 frames of one second, as a guest's building or a boss's breaking
// arrives.

#include <benchmark/benchmark.h>

#include <memory>

#include "net/lan_session.h"
#include "render/null_render_device.h"
#include "session/state/app_context.h"
#include "session/frame/events/received_block_events.h"
#include "session/event_rig.h"
#include "session/frame/game_session.h"
#include "session/play/upkeep/block_edit_drain.h"
#include "session/frame/step/room_worlds.h"
#include "scene/chunk_meshing.h"

namespace {

constexpr int kEvents = 10000;
constexpr int kFramesPerSecond = 60;

// Events first..last of the 10,000.
void QueueEvents(LanSession& lan, BlockId block, int first, int last)
{
    for (int i = first; i < last; ++i) {
        const std::int32_t x = -32 + (i * 7) % 96;
        const std::int32_t z = -32 + (i * 13) % 96;
        const std::int32_t y = event_testing::kGroundY - (i / 9216);
        lan.QueueReceivedBlockEvent(event_testing::BlockChangeAt(x, y, z, block));
    }
}

// The rig on a world meshed by the game's mesher, with the chunk workers given (none by
// default) and the 3 x 3 columns around the origin.
void UseMeshedWorld(event_testing::EventRig& rig, std::int32_t workers = 0)
{
    rig.session.world.world =
        std::make_unique<World>(1, 0, WorldBindings{nullptr, MakeChunkSectionMesher(), nullptr, workers});
    for (std::int32_t cx = -1; cx <= 1; ++cx)
        for (std::int32_t cz = -1; cz <= 1; ++cz) world_testing::AddColumn(rig.TheWorld(), cx, cz, event_testing::StoneGround);
}

// Queues the events [from, to) out of the timing, then drains them and meshes what they wrote,
// as a frame does.
void DrainTimedEvents(benchmark::State& state, event_testing::EventRig& rig, BlockId block, int from, int to)
{
    state.PauseTiming();
    QueueEvents(rig.session.lanSession, block, from, to);
    state.ResumeTiming();
    DrainReceivedBlockEvents(BlockEventsWorldOf(rig.session));
    rig.DrainEdits();
}

void BM_DrainBlockEvents(benchmark::State& state)
{
    event_testing::EventRig rig(LanRole::kHost);
    UseMeshedWorld(rig);
    bool breaking = true;
    for (auto _ : state) {
        DrainTimedEvents(state, rig, breaking ? blocks::kAir : blocks::kStone, 0, kEvents);
        breaking = !breaking;
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_DrainBlockEvents)->Unit(benchmark::kMillisecond);

// One iteration is one second of frames: each frame drains its sixtieth of the events and
// meshes what they wrote, so the processor time is the main thread's share of that second.
// Without chunk workers the main thread meshes every section itself; with two, as the
// smallest machines have, they share the frame's sections with it.
void BM_DrainBlockEventsOverOneSecond(benchmark::State& state)
{
    event_testing::EventRig rig(LanRole::kHost);
    UseMeshedWorld(rig, static_cast<std::int32_t>(state.range(0)));
    bool breaking = true;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            DrainTimedEvents(state, rig, breaking ? blocks::kAir : blocks::kStone, kEvents * frame / kFramesPerSecond,
                             kEvents * (frame + 1) / kFramesPerSecond);
        }
        breaking = !breaking;
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_DrainBlockEventsOverOneSecond)->ArgName("workers")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// One frame's sixtieth of the events, their sections meshed once after the frame's drain
// (as the frame does), against each event drained and meshed on its own, as a write that
// re-meshes its sections at once would cost.
void BM_OneFrameOfEvents(benchmark::State& state)
{
    const bool meshedAtEachEvent = state.range(0) != 0;
    event_testing::EventRig rig(LanRole::kHost);
    UseMeshedWorld(rig);
    constexpr int kFrameEvents = kEvents / kFramesPerSecond;
    bool breaking = true;
    for (auto _ : state) {
        const BlockId block = breaking ? blocks::kAir : blocks::kStone;
        if (meshedAtEachEvent) {
            for (int i = 0; i < kFrameEvents; ++i) DrainTimedEvents(state, rig, block, i, i + 1);
        } else {
            DrainTimedEvents(state, rig, block, 0, kFrameEvents);
        }
        breaking = !breaking;
    }
    state.SetItemsProcessed(state.iterations() * kFrameEvents);
}
BENCHMARK(BM_OneFrameOfEvents)->ArgName("meshedAtEachEvent")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
