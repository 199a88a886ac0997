/*
 * Turns play calls into a left gain, a right gain and a frequency ratio, and starts a mixer voice
 * with them. Each play path waits for the effect buffers, rejects unknown or empty sounds and
 * inaudible gains, and only then asks for a voice, so a sound nobody would hear takes none.
 * Category volumes are read once, when an effect starts, while master and music volumes are pushed
 * to the mixer at once.
 */
#include <algorithm>
#include <cmath>

#include "audio/audio_engine.h"
#include "world/ray_pick.h"

// The play calls and the volume controls of the audio engine.
namespace audio {
namespace {

constexpr float kQuarterPi = 0.7853982f;
constexpr float kMinimumReferenceDistance = 0.5f;
constexpr float kThunderRolloff = 0.28f;
constexpr float kSilentGain = 0.001f;
constexpr float kOcclusionMinimumDistance = 1.2f;
constexpr float kOcclusionMargin = 0.6f;
constexpr float kSpeedOfSound = 343.0f;
constexpr float kDopplerMinimum = 0.5f;
constexpr float kDopplerMaximum = 2.0f;
constexpr float kPitchMinimum = 0.25f;
constexpr float kPitchMaximum = 4.0f;
constexpr float kFootstepReferenceDistance = 1.0f;
constexpr float kFootstepMaxDistance = 22.0f;
constexpr float kExplosionReferenceDistance = 4.0f;
constexpr float kExplosionBlocksPerPower = 12.0f;
constexpr float kExplosionMinimumReach = 40.0f;

float Clamp01Volume(float value)
{
    // NaN is tested first because std::clamp would pass it through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The voice's frequency ratio: the buffer's rate against the mixer's, times the pitch.
float FrequencyRatio(const SoundBuffer& buffer, float pitch)
{
    // A 22,050 Hz buffer at pitch 1 gives 0.5, so it keeps its speed on the 44,100 Hz mixer; an
    // unset rate counts as 44,100 Hz.
    const float base = buffer.sampleRate == 0 ? 1.0f : static_cast<float>(buffer.sampleRate) / 44100.0f;
    const float ratio = base * std::clamp(pitch, kPitchMinimum, kPitchMaximum);
    return std::clamp(ratio, platform::kMixerMinimumRatio, platform::kMixerMaximumRatio);
}

}  // namespace

float AudioEngine::CategoryVolume(std::uint16_t soundId) const
{
    switch (SoundCategory(soundId)) {
    case VolumeCategory::Music:
        return music_;
    case VolumeCategory::Creatures:
        return creatures_;
    case VolumeCategory::Environment:
        return environment_;
    case VolumeCategory::Effects:
    case VolumeCategory::Interface:
        break;
    }
    return effects_;
}

void AudioEngine::StartEffect(int voice, const SoundBuffer& buffer, float left, float right, float pitch)
{
    // Stop and flush come first so that nothing queued by the voice's previous sound plays ahead
    // of this one. Gains and ratio are set before the start, so they hold from the first sample.
    platform::MixerStop(mixer_, voice);
    platform::MixerFlush(mixer_, voice);
    platform::MixerSetOutputMatrix(mixer_, voice, left, right);
    platform::MixerSetFrequencyRatio(mixer_, voice, FrequencyRatio(buffer, pitch));
    platform::MixerSubmit(mixer_, voice, buffer.samples.data(), buffer.samples.size(), false);
    platform::MixerStart(mixer_, voice);
}

void AudioEngine::PlayAt(std::uint16_t soundId, const Vector3& position, float volume, float pitch,
                         float referenceDistance, float maxDistance, const Vector3& velocity)
{
    AwaitEffects();
    if (!initialized_ || soundId >= kSoundIdCount || effectBuffers_[soundId].samples.empty())
        return;
    const Vector3 offset = position - listenerPosition_;
    const float d = std::sqrt(Dot(offset, offset));
    if (d > maxDistance)
        return;
    const float ref = std::max(referenceDistance, kMinimumReferenceDistance);
    // At d = ref an ordinary sound has gain 0.5 and thunder 0.78; at ten times ref they have about
    // 0.01 and 0.26, so thunder carries much farther.
    const float attenuation = soundId == kSoundThunder ? 1.0f / (1.0f + kThunderRolloff * d / ref)
                                                       : 1.0f / (1.0f + (d / ref) * (d / ref));
    // Brings the gain down to zero at maxDistance instead of cutting it off there. With ref 1 and
    // maxDistance 22, a source at 11.5 has its gain halved.
    const float fade = std::clamp((d - ref) / std::max(maxDistance - ref, 1.0f), 0.0f, 1.0f);
    const float gain = (1.0f - fade) * attenuation * volume * CategoryVolume(soundId);
    // Written as a negation so that a NaN gain is also rejected.
    if (!(gain >= kSilentGain))
        return;

    // The listener's right: up x forward in this left-handed world (x right, y up, z forward),
    // so a source on the right is heard on the right.
    Vector3 side = Cross(listenerUp_, listenerForward_);
    const float sideLength = std::sqrt(Dot(side, side));
    if (sideLength > 0.001f)
        side = side * (1.0f / sideLength);
    const Vector3 dir = d > 0.001f ? offset * (1.0f / d) : Vector3{0.0f, 0.0f, 1.0f};
    const float p = std::clamp(Dot(dir, side), -1.0f, 1.0f);
    // Equal-power panning: p runs from -1 (left) to 1 (right) and the angle from 0 to a quarter
    // turn. A centred source gets 0.707 of the gain on both sides, and the squares of the two
    // gains always add up to the same power.
    const float angle = (p + 1.0f) * kQuarterPi;
    float left = std::cos(angle) * gain;
    float right = std::sin(angle) * gain;

    if (soundId != kSoundThunder && world_ != nullptr && d > kOcclusionMinimumDistance) {
        const BlockRayHit hit = RayPickBlock(*world_, listenerPosition_, dir, d, true);
        // A block within 0.6 of the source does not muffle it, so a sound made at a block's
        // surface is not hidden by that block. For d = 10 the hit must be nearer than 9.4.
        if (hit.hit && hit.distance < d - kOcclusionMargin) {
            left *= kOcclusionGain;
            right *= kOcclusionGain;
        }
    }
    if (Dot(velocity, velocity) > 1.0f) {
        // `dir` points from the listener to the source, so a positive value means moving apart and
        // lowers the pitch: 34.3 gives 343 / 377.3, about 0.91.
        const float closing = Dot(velocity - listenerVelocity_, dir);
        const float factor = std::clamp(kSpeedOfSound / (closing + kSpeedOfSound), kDopplerMinimum, kDopplerMaximum);
        pitch *= factor;
    }
    const int voice = AcquireEffectVoice();
    if (voice < 0)
        return;
    StartEffect(voice, effectBuffers_[soundId], left, right, pitch);
}

void AudioEngine::Play(std::uint16_t soundId, float volume, float pitch)
{
    AwaitEffects();
    if (!initialized_ || soundId >= kSoundIdCount || effectBuffers_[soundId].samples.empty())
        return;
    const float gain = CategoryVolume(soundId) * volume;
    if (!(gain >= kSilentGain))
        return;
    const int voice = AcquireEffectVoice();
    if (voice < 0)
        return;
    StartEffect(voice, effectBuffers_[soundId], gain, gain, pitch);
}

void AudioEngine::PlayFootstep(std::uint8_t surface, const Vector3& position, float volume)
{
    // Surfaces 1 to 6 are themselves the sound ids; 0 and anything above 6 fall back to grass.
    const std::uint16_t id = surface >= 1 && surface <= 6 ? std::uint16_t{surface} : std::uint16_t{kSoundStepGrass};
    std::uint32_t x = footstepState_;
    // A xorshift step; a state of zero would stay zero. The low 16 bits then spread the pitch over
    // 0.95 to 1.05.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    footstepState_ = x;
    const float pitch = static_cast<float>(x & 0xFFFFu) / 65535.0f * 0.1f + 0.95f;
    PlayAt(id, position, volume, pitch, kFootstepReferenceDistance, kFootstepMaxDistance, Vector3{});
}

void AudioEngine::PlayExplosion(const Vector3& position, float power)
{
    // Power 3 would reach 36, so the minimum of 40 applies; power 4 reaches 48.
    PlayAt(kSoundExplosion, position, 1.0f, 1.0f, kExplosionReferenceDistance,
           std::max(power * kExplosionBlocksPerPower, kExplosionMinimumReach), Vector3{});
    // Runs even when PlayAt returned early, so a blast out of earshot still holds the combat
    // music.
    HoldCombatMusic(kExplosionCombatSeconds);
}

void AudioEngine::ApplyMasterVolume()
{
    // The two factors are stored apart, so restoring the focus gain brings back the chosen master
    // volume.
    platform::MixerSetMasterVolume(mixer_, master_ * focusGain_);
}

void AudioEngine::SetMasterVolume(float volume)
{
    master_ = Clamp01Volume(volume);
    ApplyMasterVolume();
}

void AudioEngine::SetFocusGain(float gain)
{
    focusGain_ = Clamp01Volume(gain);
    ApplyMasterVolume();
}

void AudioEngine::SetMusicVolume(float volume)
{
    music_ = Clamp01Volume(volume);
    // Music voices keep sounding, so the new volume is sent to them here, with the current combat
    // level applied. As that level rises, the combat voice gets louder and the biome voice is
    // ducked.
    if (combatVoice_ >= 0)
        platform::MixerSetVolume(mixer_, combatVoice_, music_ * combatLevel_);
    const int current = biomeVoices_[currentBiome_];
    if (current >= 0)
        platform::MixerSetVolume(mixer_, current, (1.0f - kCombatDuck * combatLevel_) * music_);
}

void AudioEngine::SetEffectsVolume(float volume)
{
    // Reaches only effects started later; a sounding voice keeps the gains it began with.
    // Interface sounds use this volume too.
    effects_ = Clamp01Volume(volume);
}

void AudioEngine::SetCreatureVolume(float volume)
{
    creatures_ = Clamp01Volume(volume);
}

void AudioEngine::SetWorldVolume(float volume)
{
    environment_ = Clamp01Volume(volume);
}

}  // namespace audio
