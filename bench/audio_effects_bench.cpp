#include <benchmark/benchmark.h>

#include <cstdint>

#include "audio/effect_synthesis.h"
#include "audio/sound_types.h"

// The procedural effects as start-up pays for them when the data folder has no sound files:
// all 73 one after the other (part of Initialize's 1.5 s budget), and the two longest alone.

namespace {

void BM_SynthesizeAllEffects(benchmark::State& state)
{
    std::uint64_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (std::uint16_t id = 0; id < audio::kSoundIdCount; ++id) {
            audio::SoundBuffer buffer = audio::SynthesizeEffect(id);
            samples += buffer.samples.size();
            benchmark::DoNotOptimize(buffer.samples.data());
        }
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["samples_per_s"] =
        benchmark::Counter(static_cast<double>(samples) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesizeAllEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOneEffect(benchmark::State& state)
{
    const auto id = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state) {
        audio::SoundBuffer buffer = audio::SynthesizeEffect(id);
        benchmark::DoNotOptimize(buffer.samples.data());
    }
    state.SetLabel(audio::SoundFileName(id));
}
BENCHMARK(BM_SynthesizeOneEffect)
    ->Arg(audio::kSoundOceanWaves)
    ->Arg(audio::kSoundAlarmBell)
    ->Arg(audio::kSoundThunder)
    ->Arg(audio::kSoundUiClick)
    ->Unit(benchmark::kMillisecond);

}  // namespace
