// The sounds the session asks for the same way from several places, heard through the mixer.
#include "session/play/tools/session_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "session/offline_audio.h"
#include "session/view/sound/sound_request_drain.h"

namespace {

// The loudness a voice gives out, whatever its side.
float VoiceGain(const platform::MixerVoice& voice) { return std::hypot(voice.left, voice.right); }

// A sound of the player's heard by a listener that far ahead of the player: its loudness
// against the same sound played at the listener, 0 when nothing plays.
float HeardAtDistance(float distance, float volume)
{
    audio_testing::OfflineAudio offline;
    offline.Engine().Update(0.0f, {}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {}, nullptr);
    audio::SoundRequests sounds;
    PlaySoundAtPlayer(&sounds, Vector3{0.0f, 0.0f, 0.0f}, audio::kSoundSpellCharge, volume, 1.0f);
    PlaySoundAtPlayer(&sounds, Vector3{0.0f, 0.0f, distance}, audio::kSoundSpellCharge, volume, 1.0f);
    PlaySoundRequests(offline.Engine(), sounds);
    const auto voices = offline.Voices(audio::kSoundSpellCharge);
    if (voices.size() < 2) return 0.0f;
    const float a = VoiceGain(*voices[0]);
    const float b = VoiceGain(*voices[1]);
    return std::min(a, b) / std::max(a, b);
}

TEST(SessionSounds, ThePlayersSoundsFallToHalfAtTwoBlocksAndEndAtForty)
{
    struct Case {
        float distance;
        float volume;  // loud enough at the edge to be heard at all
        float heard;
    };
    const Case cases[] = {
        {2.0f, 1.0f, 0.5f},                                                // the reference distance
        {4.0f, 1.0f, 0.2f * (1.0f - 2.0f / 38.0f)},                        // fading towards the edge
        {39.5f, 400.0f, (1.0f - 37.5f / 38.0f) / (1.0f + 19.75f * 19.75f)},
        {40.5f, 400.0f, 0.0f},                                             // beyond 40 blocks, silence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(HeardAtDistance(c.distance, c.volume), c.heard, c.heard * 1e-3f);
    }
}

}  // namespace
