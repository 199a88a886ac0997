// The host's world streaming: one frame's 24 chunks for one slot out of a 64 MiB snapshot,
// confirmed as they go, so the stream moves through the whole buffer; and the guest taking
// those chunks in. Both run every frame for every joining guest.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "net/bulk_snapshot.h"
#include "net/lan_session.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void RestartIfDone(LanPeerSlot& slot, std::vector<std::uint8_t>& spare)
{
    if (!slot.snapshot.empty()) return;
    spare.assign(kLanSnapshotLimit, 0x5A);
    StartSlotSnapshot(slot, spare);
}

void SnapshotFrameOnHost(benchmark::State& state)
{
    LanPeerSlot slot;
    std::vector<std::uint8_t> spare;
    RestartIfDone(slot, spare);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto chunks = StepSlotSnapshot(slot, kFrameSeconds);
        for (const auto& chunk : chunks) bytes += chunk.size();
        benchmark::DoNotOptimize(chunks.data());
        ConfirmSlotSnapshot(slot, slot.snapshotCursor);
        state.PauseTiming();
        RestartIfDone(slot, spare);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(SnapshotFrameOnHost);

void SnapshotFrameOnGuest(benchmark::State& state)
{
    LanPeerSlot host;
    std::vector<std::uint8_t> spare(kLanSnapshotLimit, 0x5A);
    StartSlotSnapshot(host, spare);
    std::vector<std::vector<std::uint8_t>> frame = StepSlotSnapshot(host, kFrameSeconds);
    std::uint32_t total = 0;
    std::vector<std::uint8_t> received;
    bool complete = false;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        total = 0;
        received.clear();
        state.ResumeTiming();
        for (const auto& chunk : frame) {
            const auto count = ReceiveSnapshotChunk({total, received, complete}, *ReadSnapshotChunk(chunk));
            benchmark::DoNotOptimize(count);
            bytes += chunk.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(SnapshotFrameOnGuest);

}  // namespace
