#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "platform/audio_mixer.h"

namespace audio_testing {

// Every effect is one second at this steady level, so what a voice gives out is its gain.
inline constexpr std::int16_t kEffectLevel = 16384;

inline audio::SoundBuffer SteadyEffect(std::uint16_t /*id*/)
{
    audio::SoundBuffer buffer;
    buffer.samples.assign(audio::kSampleRateHz, kEffectLevel);
    return buffer;
}

// The process's audio engine without a device for the length of one test, with steady
// effects and no music: whatever the mixer gives out comes from the effects.
struct OfflineAudio {
    OfflineAudio() { audio::GetAudioEngine().InitializeOffline("", audio::SoundMakers{SteadyEffect, nullptr, nullptr}); }
    ~OfflineAudio() { audio::GetAudioEngine().Shutdown(); }
    OfflineAudio(const OfflineAudio&) = delete;
    OfflineAudio& operator=(const OfflineAudio&) = delete;

    audio::AudioEngine& Engine() { return audio::GetAudioEngine(); }

    // The mixer's voices now playing this effect.
    std::vector<const platform::MixerVoice*> Voices(std::uint16_t id)
    {
        std::vector<const platform::MixerVoice*> found;
        const std::int16_t* samples = Engine().EffectBuffer(id).samples.data();
        for (const platform::MixerVoice& voice : Engine().Mixer().voices) {
            if (voice.created && voice.running && voice.samples == samples)
                found.push_back(&voice);
        }
        return found;
    }
    std::size_t Playing(std::uint16_t id) { return Voices(id).size(); }

    // The loudest sample of each channel over the next frames, mixed as the device would.
    std::pair<float, float> MixPeaks(std::size_t frames)
    {
        std::vector<float> out(frames * 2);
        Engine().MixOffline(out.data(), frames);
        std::pair<float, float> peaks{0.0f, 0.0f};
        for (std::size_t f = 0; f < frames; ++f) {
            peaks.first = std::max(peaks.first, std::fabs(out[2 * f]));
            peaks.second = std::max(peaks.second, std::fabs(out[2 * f + 1]));
        }
        return peaks;
    }
};

}  // namespace audio_testing
