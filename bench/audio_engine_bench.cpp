#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_engine.h"
#include "platform/audio_mixer.h"

// What the engine costs: Initialize with no sound files (the placeholders made on the starting
// thread, the effects on a task of their own; target at most 1.5 s) with the time until every
// effect is made (effects_ready_ms, from the start), and one device callback of the mixer with
// all 35 voices playing at ratios other than 1 (target under 10 % of the callback's period).

namespace {

constexpr std::size_t kCallbackFrames = 1024;

void BM_InitializeWithoutFiles(benchmark::State& state)
{
    // The full tracks are the background task's: left out so that only start-up is measured.
    audio::SoundMakers makers = audio::DefaultSoundMakers();
    makers.biomeTrack = nullptr;
    double readyMs = 0.0;
    for (auto _ : state) {
        auto engine = std::make_unique<audio::AudioEngine>();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine->InitializeOffline("", makers));
        state.PauseTiming();
        benchmark::DoNotOptimize(engine->EffectBuffer(0).samples.data());  // waits for the effect task
        readyMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["effects_ready_ms"] = readyMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InitializeWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MixerCallback35Voices(benchmark::State& state)
{
    auto mixer = std::make_unique<platform::AudioMixer>();
    std::vector<std::int16_t> mono(44100);
    std::vector<std::int16_t> stereo(2 * 44100);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<std::int16_t>((i * 7919) % 65536 - 32768);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = static_cast<std::int16_t>((i * 104729) % 65536 - 32768);
    for (int v = 0; v < 32; ++v) {
        const int voice = platform::MixerCreateVoice(*mixer, 1, 16.0f);
        platform::MixerSubmit(*mixer, voice, mono.data(), mono.size(), true);
        platform::MixerSetFrequencyRatio(*mixer, voice, 0.6f + 0.05f * static_cast<float>(v));
        platform::MixerSetOutputMatrix(*mixer, voice, 0.3f, 0.2f);
        platform::MixerStart(*mixer, voice);
    }
    for (int v = 0; v < 3; ++v) {
        const int voice = platform::MixerCreateVoice(*mixer, 2, 2.0f);
        platform::MixerSubmit(*mixer, voice, stereo.data(), stereo.size(), true);
        platform::MixerSetFrequencyRatio(*mixer, voice, 0.97f + 0.02f * static_cast<float>(v));
        platform::MixerStart(*mixer, voice);
    }
    std::vector<float> out(2 * kCallbackFrames);
    for (auto _ : state) {
        platform::MixAudio(*mixer, out.data(), kCallbackFrames);
        benchmark::DoNotOptimize(out.data());
    }
    const double periodSeconds = static_cast<double>(kCallbackFrames) / platform::kMixerRateHz;
    state.counters["period_ms"] = periodSeconds * 1000.0;
    // Seconds per callback over the period, as a percentage.
    state.counters["percent_of_period"] = benchmark::Counter(
        periodSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerCallback35Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
