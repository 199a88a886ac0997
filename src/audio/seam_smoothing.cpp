#include "audio/seam_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/vector_math.h"

namespace audio {
namespace {

constexpr std::uint64_t kRampFrames = 441;                 // 10 ms at 44,100 Hz
constexpr std::uint64_t kLeastFrames = 4 * kRampFrames;    // shorter buffers are left alone
constexpr int kMaxPasses = 4;                              // per seam and channel
constexpr float kSmoothResidual = 0.02f;                   // a seam below this is smooth

// One channel of an interleaved buffer, with frame indices taken modulo the frame count so
// that windows and ramps run across the loop point.
struct ChannelView {
    SoundBuffer& buffer;
    std::uint64_t frames;
    std::uint16_t channel;

    std::int16_t& At(std::uint64_t frame) const
    {
        return buffer.samples[(frame % frames) * buffer.channels + channel];
    }
    float Read(std::uint64_t frame) const { return static_cast<float>(At(frame)) / 32767.0f; }
    // The departure of a frame from the straight line through the two frames before it.
    float Residual(std::uint64_t frame) const
    {
        return Read(frame) - (2.0f * Read(frame - 1) - Read(frame - 2));
    }
};

// Takes out the largest jump near `seam` by subtracting a raised-cosine ramp that starts with
// the jump's size; false when the seam is already smooth.
bool SmoothOnce(const ChannelView& view, std::uint64_t seam)
{
    const std::uint64_t first = view.frames + seam - 3;
    float residuals[7];
    float largest = 0.0f;
    for (std::uint64_t i = 0; i < 7; ++i) {
        residuals[i] = view.Residual(first + i);
        largest = std::max(largest, std::abs(residuals[i]));
    }
    if (largest < kSmoothResidual) return false;
    std::uint64_t at = 0;
    while (std::abs(residuals[at]) < 0.5f * largest) ++at;
    const float jump = residuals[at];
    const std::uint64_t start = (first + at) % view.frames;
    for (std::uint64_t m = 0; m < kRampFrames; ++m) {
        const float ramp = (std::cos(kPi * static_cast<float>(m) / static_cast<float>(kRampFrames)) + 1.0f) * 0.5f;
        const float v = std::clamp(view.Read(start + m) - ramp * jump, -1.0f, 1.0f);
        view.At(start + m) = static_cast<std::int16_t>(v * 32767.0f);
    }
    return true;
}

}  // namespace

void SmoothSegmentSeams(SoundBuffer& buffer, float segmentSeconds)
{
    if (buffer.channels == 0) return;
    const std::uint64_t frames = buffer.samples.size() / buffer.channels;
    const float segmentProduct = static_cast<float>(buffer.sampleRate) * segmentSeconds;
    if (!(segmentProduct >= 1.0f) || frames < kLeastFrames) return;
    // A segment as long as the buffer or longer leaves only the loop point as a seam.
    const std::uint64_t segmentFrames =
        segmentProduct >= static_cast<float>(frames) ? frames : static_cast<std::uint64_t>(segmentProduct);
    for (std::uint64_t seam = 0; seam < frames; seam += segmentFrames)
        for (std::uint16_t channel = 0; channel < buffer.channels; ++channel) {
            const ChannelView view{buffer, frames, channel};
            for (int pass = 0; pass < kMaxPasses && SmoothOnce(view, seam); ++pass) {
            }
        }
}

}  // namespace audio
