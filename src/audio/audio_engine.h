// The single audio engine of the process: 32 mono effect voices, two biome music voices
// that crossfade and one combat layer, all on the game's own mixer. Main thread only; the
// mixer's thread reads the buffers in place, so a buffer a voice may play is never rewritten.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "audio/sound_types.h"
#include "core/vector_math.h"
#include "platform/audio_mixer.h"

struct World;

namespace audio {

inline constexpr int kEffectVoiceCount = 32;
inline constexpr float kEffectVoiceMaxRatio = 16.0f;
inline constexpr float kMusicVoiceMaxRatio = 2.0f;
inline constexpr float kMusicRequestDelaySeconds = 1.2f;
inline constexpr float kCrossfadeSeconds = 2.8f;
inline constexpr float kCombatRisePerSecond = 0.6666667f;
inline constexpr float kCombatFallPerSecond = 0.33333334f;
inline constexpr float kCombatDuck = 0.75f;
inline constexpr float kOcclusionGain = 0.45f;
inline constexpr float kExplosionCombatSeconds = 6.0f;

// The makers of what no file gives: the effect recipes, the quick music placeholders and the
// full biome tracks (on the background task). A null maker makes nothing.
struct SoundMakers {
    SoundBuffer (*effect)(std::uint16_t id) = nullptr;
    SoundBuffer (*placeholder)(std::uint8_t track) = nullptr;
    // Gives up, returning false, once `stop` is set (the engine shutting down).
    bool (*biomeTrack)(std::uint8_t track, SoundBuffer& buffer, const std::atomic<bool>& stop) = nullptr;
};

// The game's synthesis of effects, placeholders and full tracks.
SoundMakers DefaultSoundMakers();

// What the background task hands back: the full tracks it made, in the order asked.
using MadeTracks = std::vector<std::pair<std::uint8_t, SoundBuffer>>;

class AudioEngine {
public:
    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the audio device, loads every sound file, starts the making of the effects and music
    // placeholders no file gives (on tasks of their own, waited for by the first call that plays
    // or shows one; the menu's plains and combat placeholders made before it returns), the music
    // task and the menu music. True also when already initialized; false (and the engine
    // inert) without a device.
    bool Initialize(const std::string& dataFolder);
    // The same without a device: the mixer is driven by MixOffline. For tests and benchmarks.
    bool InitializeOffline(const std::string& dataFolder, const SoundMakers& makers);
    // Stops the music task after the track it is making, destroys every voice and closes the device.
    void Shutdown();

    // Once per frame: listener, world for occlusion, the music task's tracks, the music.
    void Update(float dt, const Vector3& position, const Vector3& forward, const Vector3& up, const Vector3& velocity,
                const World* world);
    void RequestMusic(std::uint8_t track);
    void HoldCombatMusic(float seconds);
    void ResetMusicState();

    // The effect voice for the next sound (a busy one is cut); -1 for none.
    int AcquireEffectVoice();

    // A sound effect at a world position: distance, pan, muffling behind blocks and Doppler.
    void PlayAt(std::uint16_t soundId, const Vector3& position, float volume, float pitch, float referenceDistance,
                float maxDistance, const Vector3& velocity);
    // A sound effect without position (menus, the player's own actions).
    void Play(std::uint16_t soundId, float volume, float pitch);
    // Surfaces 1-6 stone, wood, water, sand, snow, metal; anything else grass.
    void PlayFootstep(std::uint8_t surface, const Vector3& position, float volume);
    void PlayExplosion(const Vector3& position, float power);

    // Volumes 0..1, clamped.
    void SetMasterVolume(float volume);
    void SetFocusGain(float gain);
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void SetCreatureVolume(float volume);
    void SetWorldVolume(float volume);

    float MasterVolume() const { return master_; }
    float FocusGain() const { return focusGain_; }
    float MusicVolume() const { return music_; }
    float EffectsVolume() const { return effects_; }
    float CreatureVolume() const { return creatures_; }
    float WorldVolume() const { return environment_; }

    // What tests and the benchmarks look at.
    bool IsInitialized() const { return initialized_; }
    const SoundBuffer& EffectBuffer(std::uint16_t id) const
    {
        AwaitEffects();
        return effectBuffers_[id];
    }
    const SoundBuffer& TrackBuffer(std::uint8_t track) const
    {
        AwaitPlaceholders();
        return trackBuffers_[track];
    }
    const SoundBuffer& PendingTrackBuffer(std::uint8_t track) const { return pendingBuffers_[track]; }
    std::uint32_t PlayedTrackMask() const { return playedMask_; }
    bool MusicTaskRunning() const { return musicTask_.valid(); }
    std::uint8_t CurrentTrack() const { return currentTrack_; }
    std::uint8_t TargetTrack() const { return targetTrack_; }
    std::uint8_t RequestedTrack() const { return requestedTrack_; }
    float CrossfadeProgress() const { return crossfade_; }
    float CombatLevel() const { return combatLevel_; }
    std::uint64_t VoiceCursor() const { return voiceCursor_; }
    int EffectVoice(int slot) const { return effectVoices_[slot]; }
    int BiomeVoice(int index) const { return biomeVoices_[index]; }
    std::uint64_t CurrentBiomeVoiceIndex() const { return currentBiome_; }
    int CombatVoice() const { return combatVoice_; }
    const platform::AudioMixer& Mixer() const { return mixer_; }
    // Mixes stereo frames as the device would (only without a device).
    void MixOffline(float* out, std::size_t frames);

private:
    bool Start(const std::string& dataFolder, const SoundMakers& makers);
    void LoadSounds(const std::string& dataFolder, const SoundMakers& makers, std::vector<std::uint8_t>& missing);
    // Makes the effects no file gave on a task of their own, each into its own buffer.
    void StartEffectTask(std::vector<std::uint16_t> ids, const SoundMakers& makers);
    // Until the effect task has ended no effect buffer is read: this waits for it.
    void AwaitEffects() const;
    // The placeholders of the tracks that no file gave: the plains and combat ones at once, the
    // others on a task of their own.
    void MakePlaceholders(const std::vector<std::uint8_t>& tracks, const SoundMakers& makers);
    void MakePlaceholdersSideBySide(const std::vector<std::uint8_t>& tracks,
                                    SoundBuffer (*placeholder)(std::uint8_t track));
    // Until the placeholder task has ended no track but the plains and combat ones is read.
    void AwaitPlaceholders() const;
    void StartMusicTask(std::vector<std::uint8_t> missing, const SoundMakers& makers);
    void TakeMadeTracks();
    void AdvanceMusic(float dt);
    void ApplyMusicVolumes();
    const SoundBuffer& PlayableTrack(std::uint8_t track) const;
    void StartLoop(int voice, std::uint8_t track, float volume);
    void StartEffect(int voice, const SoundBuffer& buffer, float left, float right, float pitch);
    float CategoryVolume(std::uint16_t soundId) const;
    void ApplyMasterVolume();

    bool initialized_ = false;
    platform::AudioMixer mixer_;
    bool deviceOpen_ = false;
    std::array<int, kEffectVoiceCount> effectVoices_ = MissingVoices();
    std::uint64_t voiceCursor_ = 0;
    std::array<int, 2> biomeVoices_{-1, -1};
    std::uint64_t currentBiome_ = 0;
    int combatVoice_ = -1;
    std::array<SoundBuffer, kSoundIdCount> effectBuffers_{};
    mutable std::future<void> effectTask_;  // writes only the buffers of the effects it makes
    std::array<SoundBuffer, kMusicTrackCount> trackBuffers_{};
    mutable std::future<void> placeholderTask_;  // writes only the buffers of the tracks it makes
    std::array<SoundBuffer, kMusicTrackCount> pendingBuffers_{};
    std::future<MadeTracks> musicTask_;
    std::atomic<bool> musicTaskStop_{false};
    std::uint32_t playedMask_ = 0;
    std::chrono::steady_clock::time_point loadFinished_{};
    Vector3 listenerPosition_{0.0f, 0.0f, 0.0f};
    Vector3 listenerForward_{0.0f, 0.0f, 1.0f};
    Vector3 listenerUp_{0.0f, 1.0f, 0.0f};
    Vector3 listenerVelocity_{0.0f, 0.0f, 0.0f};
    const World* world_ = nullptr;
    std::uint8_t currentTrack_ = 0;
    std::uint8_t targetTrack_ = 0;
    std::uint8_t requestedTrack_ = 1;
    float requestDelay_ = 0.0f;
    float crossfade_ = 1.0f;
    std::uint8_t incomingTrack_ = 0;
    float combatTimer_ = 0.0f;
    float combatLevel_ = 0.0f;
    float master_ = 0.8f;
    float focusGain_ = 1.0f;
    float music_ = 0.65f;
    float effects_ = 1.0f;
    float creatures_ = 1.0f;
    float environment_ = 1.0f;
    std::uint32_t footstepState_ = 42;

    static constexpr std::array<int, kEffectVoiceCount> MissingVoices()
    {
        std::array<int, kEffectVoiceCount> voices{};
        for (int& v : voices)
            v = -1;
        return voices;
    }
};

// The one engine, created on first use.
AudioEngine& GetAudioEngine();

}  // namespace audio
