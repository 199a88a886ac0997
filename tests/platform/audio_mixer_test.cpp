/*
 * Drives the mixer directly: a test creates a voice, submits 16-bit samples, starts it and pulls
 * float frames to compare. The mixer object holds the state that the calls share, and a voice is
 * addressed by the index its creation returned. Successive pulls go on from where the last one
 * ended, so the order of start, stop, flush and mix decides the expected values.
 */
#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr float kFull = 1.0f;
// Wide enough for either usual scaling of 32767: divided by 32768 it falls about 0.00003 short of
// 1.
constexpr float kTolerance = 1e-4f;

std::vector<float> Mix(AudioMixer& mixer, std::size_t frames)
{
    // Two floats per frame, left at even indexes. The prefill proves silence: a zero in the result
    // was written by MixAudio, not left over.
    std::vector<float> out(frames * 2, 123.0f);
    MixAudio(mixer, out.data(), frames);
    return out;
}

TEST(AudioMixer, MonoVoiceGoesThroughItsMatrixVolumeAndTheMaster)
{
    auto mixer = std::make_unique<AudioMixer>();
    const std::vector<std::int16_t> samples(8, 32767);
    const int voice = MixerCreateVoice(*mixer, 1, 16.0f);
    ASSERT_GE(voice, 0);
    MixerSubmit(*mixer, voice, samples.data(), samples.size(), false);
    MixerSetOutputMatrix(*mixer, voice, 0.25f, 0.5f);
    MixerSetVolume(*mixer, voice, 0.5f);
    MixerSetMasterVolume(*mixer, 0.8f);
    EXPECT_EQ(Mix(*mixer, 1), (std::vector<float>{0.0f, 0.0f}));  // not started yet
    MixerStart(*mixer, voice);
    const std::vector<float> out = Mix(*mixer, 2);
    // The gains multiply: left is 1 * 0.25 * 0.5 * 0.8 = 0.1, right is 0.2.
    EXPECT_NEAR(out[0], kFull * 0.25f * 0.5f * 0.8f, kTolerance);
    EXPECT_NEAR(out[1], kFull * 0.5f * 0.5f * 0.8f, kTolerance);
    EXPECT_NEAR(out[2], out[0], kTolerance);
}

TEST(AudioMixer, OneShotEndsItsStreamAndLoopsWrap)
{
    auto mixer = std::make_unique<AudioMixer>();
    const std::vector<std::int16_t> once = {32767, 32767, 32767};
    const int shot = MixerCreateVoice(*mixer, 1, 16.0f);
    MixerSubmit(*mixer, shot, once.data(), once.size(), false);
    MixerStart(*mixer, shot);
    EXPECT_EQ(MixerQueuedBuffers(*mixer, shot), 1);
    const std::vector<float> out = Mix(*mixer, 5);
    EXPECT_GT(out[4], 0.9f);   // frame 2
    EXPECT_EQ(out[6], 0.0f);   // past the end
    EXPECT_EQ(MixerQueuedBuffers(*mixer, shot), 0);

    // A stereo loop of two frames, left 1 then 0: the third frame is the first again.
    const std::vector<std::int16_t> loop = {32767, 0, 0, 32767, 111};
    // Five samples make two stereo frames and a spare 111, which must neither play nor shift the
    // wrap. The one-shot voice has run out, so it adds nothing to this mix.
    const int music = MixerCreateVoice(*mixer, 2, 2.0f);
    MixerSubmit(*mixer, music, loop.data(), loop.size(), true);
    MixerStart(*mixer, music);
    const std::vector<float> looped = Mix(*mixer, 5);
    EXPECT_NEAR(looped[0], 1.0f, kTolerance);
    EXPECT_NEAR(looped[1], 0.0f, kTolerance);
    EXPECT_NEAR(looped[2], 0.0f, kTolerance);
    EXPECT_NEAR(looped[3], 1.0f, kTolerance);
    EXPECT_NEAR(looped[4], 1.0f, kTolerance);
    EXPECT_NEAR(looped[8], 1.0f, kTolerance);
    EXPECT_EQ(MixerQueuedBuffers(*mixer, music), 1);
}

TEST(AudioMixer, RatioInterpolatesAndIsClampedToTheVoiceMaximum)
{
    auto mixer = std::make_unique<AudioMixer>();
    const std::vector<std::int16_t> ramp = {0, 32767, 0, 0};
    const int voice = MixerCreateVoice(*mixer, 1, 16.0f);
    MixerSubmit(*mixer, voice, ramp.data(), ramp.size(), false);
    MixerSetFrequencyRatio(*mixer, voice, 0.5f);
    MixerStart(*mixer, voice);
    // At half speed the read positions are 0, 0.5, 1 and 1.5, which interpolate to 0, 0.5, 1 and
    // 0.5.
    const std::vector<float> out = Mix(*mixer, 4);
    EXPECT_NEAR(out[0], 0.0f, kTolerance);
    EXPECT_NEAR(out[2], 0.5f, kTolerance);
    EXPECT_NEAR(out[4], 1.0f, kTolerance);
    EXPECT_NEAR(out[6], 0.5f, kTolerance);

    const int music = MixerCreateVoice(*mixer, 2, 2.0f);
    MixerSetFrequencyRatio(*mixer, music, 5.0f);
    EXPECT_EQ(mixer->voices[music].ratio, 2.0f);
    MixerSetFrequencyRatio(*mixer, voice, 100.0f);
    EXPECT_EQ(mixer->voices[voice].ratio, 16.0f);
    MixerSetFrequencyRatio(*mixer, voice, 0.0f);
    EXPECT_EQ(mixer->voices[voice].ratio, kMixerMinimumRatio);
}

TEST(AudioMixer, StopKeepsThePositionFlushDropsTheBuffer)
{
    auto mixer = std::make_unique<AudioMixer>();
    const std::vector<std::int16_t> samples = {0, 32767, 16384, 0};
    const int voice = MixerCreateVoice(*mixer, 1, 16.0f);
    MixerSubmit(*mixer, voice, samples.data(), samples.size(), false);
    MixerStart(*mixer, voice);
    Mix(*mixer, 1);
    MixerStop(*mixer, voice);
    EXPECT_EQ(Mix(*mixer, 1)[0], 0.0f);
    MixerStart(*mixer, voice);
    // Frame 1 is next. Restarting from the beginning would give 0, and a position that moved on
    // while stopped would give 0.5.
    EXPECT_NEAR(Mix(*mixer, 1)[0], 1.0f, kTolerance);
    MixerFlush(*mixer, voice);
    EXPECT_EQ(MixerQueuedBuffers(*mixer, voice), 0);
    EXPECT_EQ(Mix(*mixer, 1)[0], 0.0f);
}

TEST(AudioMixer, SumIsClampedAndSlotsRunOut)
{
    auto mixer = std::make_unique<AudioMixer>();
    const std::vector<std::int16_t> loud(4, 32767);
    for (std::size_t i = 0; i < kMixerVoiceCapacity; ++i) {
        const int voice = MixerCreateVoice(*mixer, 1, 16.0f);
        ASSERT_EQ(voice, static_cast<int>(i));
        MixerSubmit(*mixer, voice, loud.data(), loud.size(), true);
        MixerStart(*mixer, voice);
    }
    EXPECT_EQ(MixerCreateVoice(*mixer, 1, 16.0f), -1);
    EXPECT_EQ(MixerCreateVoice(*mixer, 3, 16.0f), -1);
    const std::vector<float> out = Mix(*mixer, 2);
    // The full-scale voices add up to far more than 1, so exactly 1 can only come from the clamp.
    for (float v : out)
        EXPECT_EQ(v, 1.0f);
    MixerDestroyVoice(*mixer, 3);
    // The freed index is handed out again, here to a stereo voice where a mono one was.
    EXPECT_EQ(MixerCreateVoice(*mixer, 2, 2.0f), 3);
}

}  // namespace
}  // namespace platform
