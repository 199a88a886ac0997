/*
 * Converts a decoded buffer in place to the layout its voice needs. Both entry points first drop a
 * trailing half frame, so the later steps count whole frames, and both return false when no
 * samples are left. Music has its rate and final size checked before any conversion; it is then
 * resampled and only afterwards doubled, so a mono track is interpolated once per frame.
 */
#include "audio/sound_layout.h"

#include <cstdint>
#include <vector>

#include "core/log.h"

namespace audio {
namespace {

// A stereo buffer with an odd sample count ends in half a frame, which is dropped.
void DropPartialFrame(SoundBuffer& buffer)
{
    if (buffer.channels == 2 && buffer.samples.size() % 2 != 0)
        buffer.samples.pop_back();
}

// Frame f is written at f but read at 2f and 2f + 1, so going forward never overwrites an unread
// sample. The sum is an int because two samples can exceed 16 bits; halving truncates toward zero
// (-3 becomes -1).
void MixDownToMono(SoundBuffer& buffer)
{
    const std::size_t frames = buffer.samples.size() / 2;
    for (std::size_t f = 0; f < frames; ++f) {
        const int sum = buffer.samples[2 * f] + buffer.samples[2 * f + 1];
        buffer.samples[f] = static_cast<std::int16_t>(sum / 2);
    }
    buffer.samples.resize(frames);
    buffer.channels = 1;
}

void DoubleToStereo(SoundBuffer& buffer)
{
    const std::size_t frames = buffer.samples.size();
    buffer.samples.resize(frames * 2);
    // Runs backward because sample f moves up to 2f: going forward, writing frame 0 would
    // overwrite sample 1 before it was read.
    for (std::size_t f = frames; f-- > 0;) {
        buffer.samples[2 * f] = buffer.samples[f];
        buffer.samples[2 * f + 1] = buffer.samples[2 * f];
    }
    buffer.channels = 2;
}

std::uint64_t ResampledFrames(std::uint64_t frames, std::uint32_t rate)
{
    // Rounds down: one frame at 96,000 Hz gives 0, which FitMusicLayout refuses. `rate` must not
    // be zero.
    return frames * kSampleRateHz / rate;
}

// Linear interpolation to 44,100 Hz, channel by channel.
void Resample(SoundBuffer& buffer, std::uint64_t outFrames)
{
    const std::size_t channels = buffer.channels;
    const std::size_t inFrames = buffer.samples.size() / channels;
    std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames) * channels);
    const double step = static_cast<double>(buffer.sampleRate) / kSampleRateHz;
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const std::size_t i = static_cast<std::size_t>(at);
        // The last input frame is paired with itself. At 22,050 Hz the step is 0.5, so output
        // frame 1 lies halfway between input frames 0 and 1.
        const std::size_t next = i + 1 < inFrames ? i + 1 : inFrames - 1;
        const double frac = at - static_cast<double>(i);
        for (std::size_t c = 0; c < channels; ++c) {
            const double a = buffer.samples[channels * i + c];
            const double b = buffer.samples[channels * next + c];
            out[channels * f + c] = static_cast<std::int16_t>(a + (b - a) * frac);
        }
    }
    buffer.samples = std::move(out);
    buffer.sampleRate = kSampleRateHz;
}

}  // namespace

bool FitEffectLayout(SoundBuffer& buffer)
{
    DropPartialFrame(buffer);
    if (buffer.channels == 2)
        MixDownToMono(buffer);
    return !buffer.samples.empty();
}

bool FitMusicLayout(SoundBuffer& buffer, std::string_view fileName)
{
    DropPartialFrame(buffer);
    if (buffer.samples.empty())
        return false;
    const std::uint64_t frames = buffer.samples.size() / buffer.channels;
    const bool rateUsable = buffer.sampleRate >= kMusicMinimumRateHz && buffer.sampleRate <= kMusicMaximumRateHz;
    const std::uint64_t outFrames = rateUsable ? ResampledFrames(frames, buffer.sampleRate) : 0;
    if (outFrames == 0 || outFrames * 2 > kMusicMaximumSamples) {
        LogPrintf("%.*s: música a %u Hz que no se puede pasar a 44100 Hz estéreo; suena la música generada",
                  static_cast<int>(fileName.size()), fileName.data(), static_cast<unsigned>(buffer.sampleRate));
        buffer.samples.clear();
        return false;
    }
    if (buffer.sampleRate != kSampleRateHz)
        Resample(buffer, outFrames);
    if (buffer.channels == 1)
        DoubleToStereo(buffer);
    return true;
}

}  // namespace audio
