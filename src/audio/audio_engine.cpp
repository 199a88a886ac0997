/*
 * Fills the effect and music buffers from the game's files, makes what no file gives, and plays
 * the buffers on mixer voices. Start loads the sounds, sets the background tasks going and starts
 * the combat loop silently and the plains loop at the music volume. Update then moves the music on
 * once per frame: it changes the fade and combat state first and pushes the resulting volumes to
 * the mixer last. The effect and placeholder tasks write into buffers that the main thread later
 * reads, so a reader goes through AwaitEffects or AwaitPlaceholders first. Shutdown ends the tasks
 * before it destroys the voices and closes the device.
 */
#include "audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>

#include "audio/sound_layout.h"
#include "audio/wav_reader.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"

namespace audio {
namespace {

constexpr float kHalfPi = 1.5707964f;

bool AudioProbeEnabled()
{
    // Read once, at the first call; a later change of the variable has no effect in this run.
    static const bool enabled = IsProbeVariableSet("VELK_SONDA_AUDIO");
    return enabled;
}

}  // namespace

AudioEngine::~AudioEngine()
{
    Shutdown();
}

bool AudioEngine::Initialize(const std::string& dataFolder)
{
    if (initialized_)
        return true;
    // Without a device nothing is read, made or started.
    if (!platform::OpenAudioOutput(mixer_))
        return false;
    deviceOpen_ = true;
    return Start(dataFolder, DefaultSoundMakers());
}

bool AudioEngine::InitializeOffline(const std::string& dataFolder, const SoundMakers& makers)
{
    if (initialized_)
        return true;
    return Start(dataFolder, makers);
}

void AudioEngine::MixOffline(float* out, std::size_t frames)
{
    // With a device open the call does nothing and leaves out as it was.
    if (!deviceOpen_)
        platform::MixAudio(mixer_, out, frames);
}

bool AudioEngine::Start(const std::string& dataFolder, const SoundMakers& makers)
{
    ApplyMasterVolume();
    for (int& voice : effectVoices_)
        voice = platform::MixerCreateVoice(mixer_, 1, kEffectVoiceMaxRatio);
    biomeVoices_[0] = platform::MixerCreateVoice(mixer_, 2, kMusicVoiceMaxRatio);
    biomeVoices_[1] = platform::MixerCreateVoice(mixer_, 2, kMusicVoiceMaxRatio);
    combatVoice_ = platform::MixerCreateVoice(mixer_, 2, kMusicVoiceMaxRatio);

    std::vector<std::uint8_t> missing;
    LoadSounds(dataFolder, makers, missing);
    playedMask_ = 0;
    loadFinished_ = std::chrono::steady_clock::now();
    // PlayableTrack prefers a pending buffer that holds samples, so one left from an earlier start
    // would hide the track just loaded.
    for (SoundBuffer& pending : pendingBuffers_)
        pending = SoundBuffer{};
    // Counted before the move below, which hands the list to the music task; the log line still
    // needs the number.
    const std::size_t missingCount = missing.size();
    StartMusicTask(std::move(missing), makers);

    // The combat loop starts at volume 0 and keeps running underneath; from here on
    // ApplyMusicVolumes raises and lowers it without restarting it.
    if (combatVoice_ >= 0) {
        playedMask_ |= 1u << kTrackCombat;
        StartLoop(combatVoice_, kTrackCombat, 0.0f);
    }
    // With all three tracks equal and the crossfade at 1, AdvanceMusic sees neither a request nor
    // a fade on the first frame.
    currentTrack_ = targetTrack_ = requestedTrack_ = kTrackPlains;
    currentBiome_ = 0;
    crossfade_ = 1.0f;
    requestDelay_ = 0.0f;
    // The menus play the plains track from their first frame.
    if (biomeVoices_[0] >= 0) {
        playedMask_ |= 1u << kTrackPlains;
        StartLoop(biomeVoices_[0], kTrackPlains, music_);
    }
    initialized_ = true;
    if (AudioProbeEnabled())
        LogPrintf("SONDA AUDIO en marcha (%s); %zu pistas sin archivo suenan provisionales",
                  deviceOpen_ ? "dispositivo abierto" : "sin dispositivo", missingCount);
    return true;
}

void AudioEngine::LoadSounds(const std::string& dataFolder, const SoundMakers& makers,
                             std::vector<std::uint8_t>& missing)
{
    // A task still writing into these buffers would race with the loads below. Where no task was
    // started, both waits return at once.
    AwaitEffects();
    AwaitPlaceholders();
    std::vector<std::uint16_t> unmade;
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        SoundBuffer& buffer = effectBuffers_[id];
        const char* name = SoundFileName(id);
        // A file counts only if it both loads and fits the layout. Otherwise the buffer is
        // emptied, so half-read samples cannot pass for a sound, and the id goes to the effect
        // task.
        if (LoadGameWav(dataFolder, name, buffer) && FitEffectLayout(buffer))
            continue;
        buffer = SoundBuffer{};
        unmade.push_back(id);
    }
    // Runs alongside the track loading below: the task writes effect buffers, the loop writes
    // track buffers.
    StartEffectTask(std::move(unmade), makers);
    for (std::uint8_t track = 1; track < kMusicTrackCount; ++track) {
        SoundBuffer& buffer = trackBuffers_[track];
        const char* name = MusicFileName(track);
        if (LoadGameWav(dataFolder, name, buffer) && FitMusicLayout(buffer, name))
            continue;
        buffer = SoundBuffer{};
        missing.push_back(track);
    }
    MakePlaceholders(missing, makers);
}

void AudioEngine::StartEffectTask(std::vector<std::uint16_t> ids, const SoundMakers& makers)
{
    if (makers.effect == nullptr || ids.empty())
        return;
    // Holds its own ids and function pointer, so it does not depend on the caller's arguments
    // staying alive. std::async is given a copy of it, which leaves the ids here for the fallback
    // call if no thread can be started.
    auto make = [this, ids = std::move(ids), effect = makers.effect] {
        for (const std::uint16_t id : ids)
            effectBuffers_[id] = effect(id);
    };
    try {
        effectTask_ = std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        make();  // no thread to spare: made here
    }
}

// get() leaves the future invalid, so after the first wait later calls cost just the check. It
// also rethrows here whatever the task threw. The future is mutable because the const buffer
// getters call this.
void AudioEngine::AwaitEffects() const
{
    if (effectTask_.valid())
        effectTask_.get();
}

void AudioEngine::MakePlaceholders(const std::vector<std::uint8_t>& tracks, const SoundMakers& makers)
{
    // Without a maker the buffers stay empty, and StartLoop leaves a voice silent for an empty
    // buffer.
    if (makers.placeholder == nullptr)
        return;
    // The menus start the plains and combat loops at once: theirs are made before this
    // returns; the others on a task of their own, waited for before any other track is read.
    std::vector<std::uint8_t> now;
    std::vector<std::uint8_t> later;
    for (const std::uint8_t track : tracks)
        (track == kTrackPlains || track == kTrackCombat ? now : later).push_back(track);
    MakePlaceholdersSideBySide(now, makers.placeholder);
    if (later.empty())
        return;
    auto make = [this, later, placeholder = makers.placeholder] { MakePlaceholdersSideBySide(later, placeholder); };
    try {
        placeholderTask_ = std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        make();  // no thread to spare: made here
    }
}

void AudioEngine::MakePlaceholdersSideBySide(const std::vector<std::uint8_t>& tracks,
                                             SoundBuffer (*placeholder)(std::uint8_t track))
{
    // Each placeholder is a closed formula of its own track: they are made side by side,
    // each into its own buffer, and all are in place when this returns.
    std::vector<std::future<void>> made;
    for (const std::uint8_t track : tracks) {
        SoundBuffer& buffer = trackBuffers_[track];
        try {
            // The buffer reference stays good because it points into a member array; the track
            // number is copied because the loop variable changes while the task runs.
            made.push_back(std::async(std::launch::async, [&buffer, track, placeholder] { buffer = placeholder(track); }));
        } catch (const std::system_error&) {
            buffer = placeholder(track);  // no thread to spare: made here
        }
    }
    for (std::future<void>& task : made)
        task.wait();
}

void AudioEngine::AwaitPlaceholders() const
{
    if (placeholderTask_.valid())
        placeholderTask_.get();
}

// A second call returns at once, so the destructor may follow an explicit Shutdown. The tasks
// write into this object's buffers and must have ended before it goes away.
void AudioEngine::Shutdown()
{
    if (!initialized_)
        return;
    AwaitEffects();
    AwaitPlaceholders();
    // Set before the wait; otherwise the wait would last until the task had made all the tracks
    // still on its list.
    musicTaskStop_ = true;
    if (musicTask_.valid())
        musicTask_.wait();
    auto destroy = [this](int& voice) {
        if (voice < 0)
            return;
        platform::MixerStop(mixer_, voice);
        platform::MixerDestroyVoice(mixer_, voice);
        voice = -1;
    };
    destroy(biomeVoices_[0]);
    destroy(biomeVoices_[1]);
    destroy(combatVoice_);
    for (int& voice : effectVoices_)
        destroy(voice);
    if (deviceOpen_) {
        platform::CloseAudioOutput(mixer_);
        deviceOpen_ = false;
    }
    initialized_ = false;
}

const SoundBuffer& AudioEngine::PlayableTrack(std::uint8_t track) const
{
    // The plains and combat placeholders are finished before Start reaches its first StartLoop, so
    // those two skip the wait and the menu music is not held up by the others.
    if (track != kTrackPlains && track != kTrackCombat)
        AwaitPlaceholders();
    return pendingBuffers_[track].samples.empty() ? trackBuffers_[track] : pendingBuffers_[track];
}

void AudioEngine::StartLoop(int voice, std::uint8_t track, float volume)
{
    const SoundBuffer& buffer = PlayableTrack(track);
    if (buffer.samples.empty())
        return;
    platform::MixerSubmit(mixer_, voice, buffer.samples.data(), buffer.samples.size(), true);
    platform::MixerSetVolume(mixer_, voice, volume);
    platform::MixerStart(mixer_, voice);
}

int AudioEngine::AcquireEffectVoice()
{
    if (!initialized_)
        return -1;
    // Looks for an idle voice from the cursor on, wrapping round. With the cursor at 30 and voices
    // 30 and 31 busy, i = 2 gives slot 0; if that one is idle it is returned and the cursor
    // becomes 1.
    for (std::uint64_t i = 0; i < kEffectVoiceCount; ++i) {
        const std::uint64_t slot = (voiceCursor_ + i) % kEffectVoiceCount;
        const int voice = effectVoices_[slot];
        if (voice < 0)
            continue;
        if (platform::MixerQueuedBuffers(mixer_, voice) == 0) {
            voiceCursor_ = (slot + 1) % kEffectVoiceCount;
            return voice;
        }
    }
    // Every voice is busy: the one at the cursor is cut off.
    const std::uint64_t slot = voiceCursor_;
    voiceCursor_ = (voiceCursor_ + 1) % kEffectVoiceCount;
    const int voice = effectVoices_[slot];
    if (voice >= 0) {
        platform::MixerStop(mixer_, voice);
        platform::MixerFlush(mixer_, voice);
    }
    return voice;
}

void AudioEngine::Update(float dt, const Vector3& position, const Vector3& forward, const Vector3& up,
                         const Vector3& velocity, const World* world)
{
    if (!initialized_)
        return;
    TakeMadeTracks();
    listenerPosition_ = position;
    listenerForward_ = forward;
    listenerUp_ = up;
    listenerVelocity_ = velocity;
    world_ = world;
    // The level takes 1.5 s to rise from 0 to 1 and 3 s to fall back. A hold of 6 s thus plays at
    // full level from 1.5 s, starts to fall at about 6 s and is silent at about 9 s.
    if (combatTimer_ > 0.0f) {
        combatTimer_ -= dt;
        combatLevel_ = std::min(combatLevel_ + dt * kCombatRisePerSecond, 1.0f);
    } else {
        combatLevel_ = std::max(combatLevel_ - dt * kCombatFallPerSecond, 0.0f);
    }
    AdvanceMusic(dt);
    ApplyMusicVolumes();
}

// Starts a fade once a request has outlasted its delay, and finishes it by swapping the roles of
// the two biome voices. A different request that matures during a fade replaces the incoming track
// and starts the fade again from 0.
void AudioEngine::AdvanceMusic(float dt)
{
    if (requestedTrack_ == currentTrack_) {
        // A request that went back to the current track is dropped.
        targetTrack_ = currentTrack_;
        requestDelay_ = 0.0f;
    } else if (requestedTrack_ != targetTrack_) {
        requestDelay_ -= dt;
        if (requestDelay_ <= 0.0f) {
            targetTrack_ = requestedTrack_;
            const int incoming = biomeVoices_[currentBiome_ ^ 1u];
            if (incoming >= 0) {
                platform::MixerStop(mixer_, incoming);
                platform::MixerFlush(mixer_, incoming);
                // A number past the last track has no buffer: the incoming voice stays empty and
                // the fade runs into silence.
                if (targetTrack_ < kMusicTrackCount) {
                    playedMask_ |= 1u << targetTrack_;
                    StartLoop(incoming, targetTrack_, 0.0f);
                }
            }
            crossfade_ = 0.0f;
            // Kept apart from targetTrack_, which the first branch may set back during a fade. If
            // A is fading to B and A is requested again, the fade still ends on B, and the next
            // frame starts a new one to A.
            incomingTrack_ = targetTrack_;
        }
    }
    if (crossfade_ < 1.0f) {
        crossfade_ = std::min(crossfade_ + dt / kCrossfadeSeconds, 1.0f);
        if (crossfade_ >= 1.0f) {
            const std::uint64_t old = currentBiome_;
            currentBiome_ ^= 1u;
            currentTrack_ = targetTrack_ = incomingTrack_;
            if (biomeVoices_[old] >= 0) {
                platform::MixerStop(mixer_, biomeVoices_[old]);
                platform::MixerFlush(mixer_, biomeVoices_[old]);
            }
        }
    }
}

void AudioEngine::ApplyMusicVolumes()
{
    // At full combat level the biome music keeps a quarter of its volume: 0.65 becomes 0.1625.
    const float base = music_ * (1.0f - kCombatDuck * combatLevel_);
    const int current = biomeVoices_[currentBiome_];
    const int other = biomeVoices_[currentBiome_ ^ 1u];
    float currentGain = base;
    float otherGain = 0.0f;
    if (crossfade_ < 1.0f) {
        // Cosine and sine keep the summed power level through the fade: halfway, both voices play
        // at about 0.707 of the base rather than 0.5.
        const float a = crossfade_ * kHalfPi;
        currentGain = std::cos(a) * base;
        otherGain = std::sin(a) * base;
    }
    if (current >= 0)
        platform::MixerSetVolume(mixer_, current, currentGain);
    if (other >= 0)
        platform::MixerSetVolume(mixer_, other, otherGain);
    if (combatVoice_ >= 0)
        platform::MixerSetVolume(mixer_, combatVoice_, music_ * combatLevel_);
}

void AudioEngine::RequestMusic(std::uint8_t track)
{
    // 18 and above are taken: they play nothing and so fade the music out.
    if (track == kTrackSilence || track == kTrackCombat || track == kMusicTrackCount || track == requestedTrack_)
        return;
    requestedTrack_ = track;
    // Each new request starts the delay afresh, so going to another biome and back within 1.2 s
    // starts no fade.
    requestDelay_ = kMusicRequestDelaySeconds;
}

void AudioEngine::HoldCombatMusic(float seconds)
{
    // A shorter hold does not cut a longer one: with 5 s left, a call with 2 leaves 5.
    combatTimer_ = std::max(combatTimer_, seconds);
}

void AudioEngine::ResetMusicState()
{
    combatTimer_ = 0.0f;
    combatLevel_ = 0.0f;
    // A step of 0 seconds moves no timer but still pushes the volumes, so the combat layer goes
    // silent now and not at the next frame.
    Update(0.0f, listenerPosition_, listenerForward_, listenerUp_, Vector3{}, nullptr);
    world_ = nullptr;
}

AudioEngine& GetAudioEngine()
{
    // Process-wide: the one engine of the run, made on first use and shared by every session.
    static AudioEngine engine;
    return engine;
}

}  // namespace audio
