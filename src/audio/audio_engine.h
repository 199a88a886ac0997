#pragma once

#include <cstdint>
#include <string>

#include "audio/sound_types.h"
#include "core/vector_math.h"

// The single audio engine of the process. This is the least form the callers
// need: it accepts every call and stays silent; the mixer comes with later work.
namespace audio {


class AudioEngine {
public:
    // Starts the output with the sounds of the data folder; false when there is no output.
    bool Initialize(const std::string& dataFolder);
    // Destroys every voice and the output.
    void Shutdown();

    // Volumes 0..1, clamped.
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void SetCreatureVolume(float volume);
    void SetWorldVolume(float volume);

    // A sound effect without position; a missing sound is not an error.
    void Play(std::uint16_t soundId, float volume, float pitch);
    // A sound effect at a world position, fading with distance; silent beyond `maxDistance`.
    void PlayAt(std::uint16_t soundId, const Vector3& position, float volume, float pitch, float referenceDistance,
                float maxDistance, const Vector3& velocity);

    float MasterVolume() const { return master_; }
    float MusicVolume() const { return music_; }
    float EffectsVolume() const { return effects_; }
    float CreatureVolume() const { return creatures_; }
    float WorldVolume() const { return world_; }

private:
    float master_ = 1.0f;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    float creatures_ = 1.0f;
    float world_ = 1.0f;
};

// The one engine, created on first use.
AudioEngine& GetAudioEngine();

}  // namespace audio
