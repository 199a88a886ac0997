/*
 * Mixes 16-bit voices into one stereo float stream that SDL pulls from its own thread. The owner's
 * calls change a voice under DeviceLock, and SDL holds that same lock while DeviceCallback runs
 * MixAudio, so the mixing code takes no lock itself. MixAudio clears the output, lets MixVoice add
 * each playing voice, then applies the master volume and clamps. A null samples pointer marks a
 * voice with nothing queued, and the mixer sets it when a one-shot buffer runs out.
 */
#include "platform/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Maps 32767 to 1.0. The lowest sample, -32768, lands just below -1.0 and is caught by the clamp
// in MixAudio.
constexpr float kSampleScale = 1.0f / 32767.0f;
// 1024 frames at 44,100 Hz are about 23 ms of sound per callback.
constexpr Uint16 kDeviceBufferFrames = 1024;

// Holds the device lock, so the device's thread never sees a voice half changed.
class DeviceLock {
public:
    explicit DeviceLock(const AudioMixer& mixer) : device_(mixer.device)
    {
        if (device_ != 0)
            SDL_LockAudioDevice(device_);
    }
    ~DeviceLock()
    {
        if (device_ != 0)
            SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    // Copied at construction, so the destructor unlocks the same device that was locked.
    SDL_AudioDeviceID device_;
};

// The pointer leads into the mixer's own array, so use it only while the lock is held. The
// negative test comes first because the cast would turn -1 into a huge index.
MixerVoice* Voice(AudioMixer& mixer, int voice)
{
    if (voice < 0 || static_cast<std::size_t>(voice) >= mixer.voices.size() || !mixer.voices[voice].created)
        return nullptr;
    return &mixer.voices[voice];
}

// Leaves running, volume and ratio alone, so a started voice plays the next submitted buffer
// without another MixerStart.
void DropBuffer(MixerVoice& v)
{
    v.samples = nullptr;
    v.frames = 0;
    v.position = 0.0;
    v.looping = false;
}

void DeviceCallback(void* userdata, Uint8* stream, int length)
{
    auto& mixer = *static_cast<AudioMixer*>(userdata);
    // A stereo float frame takes 8 bytes: a length of 8192 gives 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    MixAudio(mixer, reinterpret_cast<float*>(stream), frames);
}

// The sample of channel c at a fractional frame position, interpolated toward the next frame
// (the first one again for a loop, silence after the end of a one-shot buffer).
float SampleAt(const MixerVoice& v, std::uint64_t frame, float frac, std::uint16_t c)
{
    const std::uint16_t channels = v.channels;
    // Samples are interleaved: frame 3, channel 1 of a stereo buffer is sample 3 * 2 + 1 = 7. The
    // caller must keep frame below v.frames.
    const float a = static_cast<float>(v.samples[frame * channels + c]);
    std::uint64_t next = frame + 1;
    float b = 0.0f;
    if (next < v.frames)
        b = static_cast<float>(v.samples[next * channels + c]);
    else if (v.looping)
        b = static_cast<float>(v.samples[c]);
    // With a = 100, b = 200 and frac = 0.25 the value is 125 before scaling.
    return (a + (b - a) * frac) * kSampleScale;
}

// Adds to the output instead of overwriting it, so voices can be mixed one after another. Needs a
// non-empty buffer.
void MixVoice(MixerVoice& v, float* out, std::size_t frames)
{
    const float leftGain = v.channels == 1 ? v.volume * v.left : v.volume;
    const float rightGain = v.channels == 1 ? v.volume * v.right : v.volume;
    const double step = v.ratio;
    const double length = static_cast<double>(v.frames);
    double position = v.position;
    for (std::size_t f = 0; f < frames; ++f) {
        // The whole part selects the frame and the rest is the blend weight: position 1.5 is
        // halfway between frames 1 and 2.
        const auto frame = static_cast<std::uint64_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(frame));
        if (v.channels == 1) {
            const float s = SampleAt(v, frame, frac, 0);
            out[2 * f] += s * leftGain;
            out[2 * f + 1] += s * rightGain;
        } else {
            out[2 * f] += SampleAt(v, frame, frac, 0) * leftGain;
            out[2 * f + 1] += SampleAt(v, frame, frac, 1) * rightGain;
        }
        position += step;
        if (position >= length) {
            if (!v.looping) {
                // This also resets the position, so the return must skip the write-back below.
                DropBuffer(v);  // end of stream: the queue is empty again
                return;
            }
            // One step can pass a short loop several times, which a single subtraction would not
            // undo: length 3, position 2, step 16 gives 18, which wraps to 0.
            position = std::fmod(position, length);
        }
    }
    v.position = position;
}

}  // namespace

bool OpenAudioOutput(AudioMixer& mixer)
{
    if (mixer.device != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kMixerRateHz);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = DeviceCallback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our 44,100 Hz stereo float to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Undoes the subsystem start, so a failed open leaves nothing to close.
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Stored before playback begins: DeviceLock does nothing while this is 0, and SDL opens
    // devices paused.
    mixer.device = device;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseAudioOutput(AudioMixer& mixer)
{
    if (mixer.device == 0)
        return;
    SDL_CloseAudioDevice(mixer.device);  // waits for a running callback
    mixer.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerCreateVoice(AudioMixer& mixer, std::uint16_t channels, float maxRatio)
{
    if (channels != 1 && channels != 2)
        return -1;
    DeviceLock lock(mixer);
    for (std::size_t i = 0; i < mixer.voices.size(); ++i) {
        if (mixer.voices[i].created)
            continue;
        MixerVoice fresh;
        fresh.created = true;
        fresh.channels = channels;
        fresh.maxRatio = std::clamp(maxRatio, kMixerMinimumRatio, kMixerMaximumRatio);
        // Assigning a whole fresh voice clears whatever the slot held. The lowest free index is
        // used.
        mixer.voices[i] = fresh;
        return static_cast<int>(i);
    }
    return -1;
}

void MixerDestroyVoice(AudioMixer& mixer, int voice)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice))
        *v = MixerVoice{};
}

void MixerStart(AudioMixer& mixer, int voice)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice))
        v->running = true;
}

void MixerStop(AudioMixer& mixer, int voice)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice))
        v->running = false;
}

void MixerFlush(AudioMixer& mixer, int voice)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice))
        DropBuffer(*v);
}

void MixerSubmit(AudioMixer& mixer, int voice, const std::int16_t* samples, std::size_t sampleCount, bool loop)
{
    DeviceLock lock(mixer);
    MixerVoice* v = Voice(mixer, voice);
    if (v == nullptr)
        return;
    // The division is defined because created voices have 1 or 2 channels. Seven stereo samples
    // give 3 frames.
    const std::uint64_t frames = sampleCount / v->channels;
    if (samples == nullptr || frames == 0) {
        DropBuffer(*v);
        return;
    }
    // Replaces any buffer still playing; there is no queue behind it.
    v->samples = samples;
    v->frames = frames;
    v->looping = loop;
    v->position = 0.0;
}

void MixerSetVolume(AudioMixer& mixer, int voice, float volume)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice))
        v->volume = volume;
}

void MixerSetOutputMatrix(AudioMixer& mixer, int voice, float left, float right)
{
    DeviceLock lock(mixer);
    if (MixerVoice* v = Voice(mixer, voice)) {
        v->left = left;
        v->right = right;
    }
}

void MixerSetFrequencyRatio(AudioMixer& mixer, int voice, float ratio)
{
    DeviceLock lock(mixer);
    // std::clamp would let NaN through and spoil the play position. The range is valid because
    // MixerCreateVoice keeps maxRatio at or above the minimum.
    if (MixerVoice* v = Voice(mixer, voice))
        v->ratio = std::isnan(ratio) ? 1.0f : std::clamp(ratio, kMixerMinimumRatio, v->maxRatio);
}

int MixerQueuedBuffers(const AudioMixer& mixer, int voice)
{
    DeviceLock lock(mixer);
    if (voice < 0 || static_cast<std::size_t>(voice) >= mixer.voices.size())
        return 0;
    // A destroyed or never created slot has null samples and so counts as 0.
    return mixer.voices[voice].samples != nullptr ? 1 : 0;
}

void MixerSetMasterVolume(AudioMixer& mixer, float volume)
{
    DeviceLock lock(mixer);
    mixer.masterVolume = volume;
}

void MixAudio(AudioMixer& mixer, float* out, std::size_t frames)
{
    std::fill(out, out + frames * 2, 0.0f);
    for (MixerVoice& v : mixer.voices)
        if (v.created && v.running && v.samples != nullptr)
            MixVoice(v, out, frames);
    const float master = mixer.masterVolume;
    // Clamping comes after the master volume: two voices adding to 1.6 at master 0.5 give 0.8,
    // with no clipping.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i] * master, -1.0f, 1.0f);
}

}  // namespace platform
