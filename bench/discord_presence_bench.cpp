// The presence calls of the main thread, which must cost microseconds: handing over an
// unchanged activity (no JSON built, no allocation), a changed one (JSON rebuilt once per
// change) and the switch. The presence stays switched off, so the background thread never
// looks for the chat application, and its tick is an hour long, so it wakes only when the
// switch is set.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <cstdint>

#include "net/discord_presence.h"

namespace {

constexpr int kHourMilliseconds = 3600000;

PresenceActivity ExploringActivity()
{
    PresenceActivity activity = DetailsOnly("Explorando: Bosque de Velk");
    activity.state = "Elfo · Nivel 12 · En LAN (3 jugadores)";
    activity.smallImage = "race_elfo";
    activity.smallText = "Elfo";
    activity.start = 1700000000;
    return activity;
}

// A started presence, switched off, whose thread sleeps through the run.
struct QuietPresence {
    PresenceService service;
    QuietPresence()
    {
        service.timings.tickMilliseconds = kHourMilliseconds;
        service.timings.retryMilliseconds = kHourMilliseconds;
        StartPresence(service, false);
    }
    ~QuietPresence() { StopPresence(service); }
};

void BM_PresenceUnchangedActivity(benchmark::State& state)
{
    QuietPresence presence;
    const PresenceActivity activity = ExploringActivity();
    SetPresenceActivityOn(presence.service, activity);
    const std::uint64_t before = bench_allocations::count.load(std::memory_order_relaxed);
    for (auto _ : state)
        SetPresenceActivityOn(presence.service, activity);
    const std::uint64_t allocated = bench_allocations::count.load(std::memory_order_relaxed) - before;
    const std::uint64_t builds = presence.service.jsonBuilds;
    if (builds != 1)
        state.SkipWithError("an unchanged activity rebuilt the JSON");
    state.counters["json_builds"] = static_cast<double>(builds);
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(BM_PresenceUnchangedActivity)->Unit(benchmark::kMicrosecond);

// The session hands over a new activity once a second; here every call is a change.
void BM_PresenceChangedActivity(benchmark::State& state)
{
    QuietPresence presence;
    PresenceActivity activity = ExploringActivity();
    std::uint64_t changes = 0;
    for (auto _ : state) {
        ++activity.start;
        SetPresenceActivityOn(presence.service, activity);
        ++changes;
    }
    if (presence.service.jsonBuilds != changes)
        state.SkipWithError("the JSON was not rebuilt once per change");
    state.counters["json_builds"] = static_cast<double>(presence.service.jsonBuilds);
}
BENCHMARK(BM_PresenceChangedActivity)->Unit(benchmark::kMicrosecond);

// The options screen's switch: the flag set under the mutex and the thread woken. It is
// set off every time, so the woken thread never looks for the chat application; setting it
// on costs the same on this side.
void BM_PresenceSwitch(benchmark::State& state)
{
    QuietPresence presence;
    for (auto _ : state)
        SetPresenceEnabledOn(presence.service, false);
}
BENCHMARK(BM_PresenceSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
