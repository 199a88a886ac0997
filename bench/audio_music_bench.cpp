#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/biome_music.h"
#include "audio/biome_music_recipes.h"
#include "audio/music_signal.h"
#include "audio/placeholder_music.h"
#include "audio/sound_types.h"
#include "core/vector_math.h"

// The procedural music: one full biome track and all ten as the background task builds them
// (target: each in at most a quarter of its 32 s of playing time), the sixteen placeholders as
// start-up makes them without music files, and the table sine against the library's sinf.

namespace {

const std::atomic<bool> kGoOn{false};

void BM_BiomeTrack(benchmark::State& state)
{
    const auto track = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        audio::SoundBuffer buffer;
        benchmark::DoNotOptimize(audio::SynthesizeBiomeTrack(track, buffer, kGoOn));
        benchmark::DoNotOptimize(buffer.samples.data());
    }
    state.SetLabel(audio::MusicFileName(track));
}
BENCHMARK(BM_BiomeTrack)
    ->Arg(audio::kTrackTaiga)
    ->Arg(audio::kTrackSwamp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_AllBiomeTracks(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::uint8_t track = 1; track < audio::kMusicTrackCount; ++track) {
            audio::SoundBuffer buffer;
            if (audio::SynthesizeBiomeTrack(track, buffer, kGoOn))
                benchmark::DoNotOptimize(buffer.samples.data());
        }
    }
}
BENCHMARK(BM_AllBiomeTracks)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AllPlaceholderTracks(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::uint8_t track = 1; track < audio::kMusicTrackCount; ++track) {
            audio::SoundBuffer buffer = audio::SynthesizePlaceholderTrack(track);
            benchmark::DoNotOptimize(buffer.samples.data());
        }
    }
}
BENCHMARK(BM_AllPlaceholderTracks)->Unit(benchmark::kMillisecond);

// One second of a 440 Hz tone with five harmonics, the load of an instrument's sample loop.
template <typename Sine>
void ToneSecond(benchmark::State& state, Sine sine)
{
    std::vector<float> out(44100);
    for (auto _ : state) {
        const float omega = 440.0f * kTwoPi;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float phase = omega * static_cast<float>(i) / 44100.0f;
            float v = 0.0f;
            for (int h = 1; h <= 5; ++h)
                v += sine(static_cast<float>(h) * phase) / static_cast<float>(h);
            out[i] = v;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 44100 * 5);
}

void BM_SineLookup(benchmark::State& state)
{
    ToneSecond(state, [](float x) { return audio::SineLookup(x); });
}
BENCHMARK(BM_SineLookup)->Unit(benchmark::kMicrosecond);

void BM_LibrarySinf(benchmark::State& state)
{
    ToneSecond(state, [](float x) { return std::sin(x); });
}
BENCHMARK(BM_LibrarySinf)->Unit(benchmark::kMicrosecond);

}  // namespace
