#include "audio/audio_engine.h"

#include <algorithm>

namespace audio {
namespace {

float ClampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

bool AudioEngine::Initialize(const std::string&)
{
    return false;
}

void AudioEngine::Shutdown() {}

void AudioEngine::SetMasterVolume(float volume)
{
    master_ = ClampVolume(volume);
}

void AudioEngine::SetMusicVolume(float volume)
{
    music_ = ClampVolume(volume);
}

void AudioEngine::SetEffectsVolume(float volume)
{
    effects_ = ClampVolume(volume);
}

void AudioEngine::SetCreatureVolume(float volume)
{
    creatures_ = ClampVolume(volume);
}

void AudioEngine::SetWorldVolume(float volume)
{
    world_ = ClampVolume(volume);
}

void AudioEngine::Play(std::uint16_t, float, float) {}

void AudioEngine::PlayAt(std::uint16_t, const Vector3&, float, float, float, float, const Vector3&) {}

AudioEngine& GetAudioEngine()
{
    static AudioEngine engine;
    return engine;
}

}  // namespace audio
