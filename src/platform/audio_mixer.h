// The game's own mixer over one audio device (44,100 Hz stereo float; SDL converts to the
// hardware). Voices play 16-bit buffers in place: the owner keeps a submitted buffer alive
// and unchanged while the voice may read it. Every operation from the owner's thread takes
// the device lock when a device is open; the mix function, which the device's thread calls,
// allocates and frees nothing. Without a device the mix function may be called directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kMixerRateHz = 44100;
inline constexpr std::size_t kMixerVoiceCapacity = 35;
inline constexpr float kMixerMinimumRatio = 0.0009765625f;  // 2^-10
inline constexpr float kMixerMaximumRatio = 16.0f;

struct MixerVoice {
    bool created = false;
    std::uint16_t channels = 1;  // 1 mono, 2 stereo
    float maxRatio = kMixerMaximumRatio;
    // The one queued buffer, read in place.
    const std::int16_t* samples = nullptr;
    std::uint64_t frames = 0;
    bool looping = false;
    bool running = false;
    double position = 0.0;  // in frames of the buffer
    float volume = 1.0f;
    float left = 1.0f;  // output matrix of a mono voice
    float right = 1.0f;
    float ratio = 1.0f;
};

struct AudioMixer {
    std::array<MixerVoice, kMixerVoiceCapacity> voices{};
    float masterVolume = 1.0f;
    std::uint32_t device = 0;  // the open device, 0 for none
};

// Opens the default output device and starts calling the mixer from the device's thread.
// False (and nothing opened) when the audio system or no device can be had. The mixer must
// stay at its address until CloseAudioOutput.
bool OpenAudioOutput(AudioMixer& mixer);
// Stops the device's thread and closes the device; nothing when none is open.
void CloseAudioOutput(AudioMixer& mixer);

// A new voice of 1 or 2 channels; its index, or -1 when every slot is taken.
int MixerCreateVoice(AudioMixer& mixer, std::uint16_t channels, float maxRatio);
// Forgets the voice: stopped, its buffer dropped, its slot free again.
void MixerDestroyVoice(AudioMixer& mixer, int voice);

void MixerStart(AudioMixer& mixer, int voice);
// Stops at once; the position is kept until the buffers are flushed.
void MixerStop(AudioMixer& mixer, int voice);
// Drops the queued buffer at once.
void MixerFlush(AudioMixer& mixer, int voice);
// Queues `sampleCount` interleaved samples, played in place; looping for ever or once to the
// end of the stream. A partial last frame is not played.
void MixerSubmit(AudioMixer& mixer, int voice, const std::int16_t* samples, std::size_t sampleCount, bool loop);
void MixerSetVolume(AudioMixer& mixer, int voice, float volume);
// The levels of a mono voice on the left and right outputs (stereo voices play straight).
void MixerSetOutputMatrix(AudioMixer& mixer, int voice, float left, float right);
// Clamped to 2^-10 .. the voice's maximum ratio.
void MixerSetFrequencyRatio(AudioMixer& mixer, int voice, float ratio);
// 1 while a buffer is queued (a one-shot buffer until its end has been mixed), else 0.
int MixerQueuedBuffers(const AudioMixer& mixer, int voice);
void MixerSetMasterVolume(AudioMixer& mixer, float volume);

// Mixes `frames` stereo frames into `out` (interleaved left, right; overwritten), advancing
// every running voice. Linear interpolation between frames; the sum is clamped to -1..1.
void MixAudio(AudioMixer& mixer, float* out, std::size_t frames);

}  // namespace platform
