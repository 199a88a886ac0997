// Reads arbitrary bytes as a WAV file. What reads has one or two channels, a rate above 0 and
// samples that fit the bytes; fitting it to an effect or a music voice keeps the layout sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audio/sound_layout.h"
#include "audio/wav_reader.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    audio::SoundBuffer buffer;
    if (!audio::DecodeWav(std::span<const std::uint8_t>(data, size), buffer)) {
        Check(buffer.samples.empty());
        return 0;
    }
    Check(buffer.channels == 1 || buffer.channels == 2);
    Check(buffer.sampleRate != 0);
    Check(buffer.samples.size() <= size);
    for (std::int16_t sample : buffer.samples) Check(sample >= -32768);

    audio::SoundBuffer effect = buffer;
    if (audio::FitEffectLayout(effect)) {
        Check(effect.channels == 1 && !effect.samples.empty());
        Check(effect.samples.size() == buffer.samples.size() / buffer.channels);
    }
    audio::SoundBuffer music = buffer;
    if (audio::FitMusicLayout(music, "fuzz.wav")) {
        Check(music.channels == 2 && music.sampleRate == audio::kSampleRateHz);
        Check(!music.samples.empty() && music.samples.size() % 2 == 0);
    }
    return 0;
}
