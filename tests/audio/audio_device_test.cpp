#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_engine.h"
#include "support/child_process.h"
#include "support/environment_value.h"

// The engine on a real SDL device: the dummy driver in tests, none at all when the driver
// cannot start.
namespace audio {
namespace {

// The full tracks are made on a low-priority task, which a loaded machine may starve for
// minutes: what it makes is checked on the offline engine and in the music's own tests. Here
// the real device starts with every sound and the placeholders, the task runs, and shutting
// down stops it.
TEST(AudioDevice, InitializeWithNoFilesMakesEverySoundAndStartsTheTaskForTheFullTracks)
{
    // SDL's dummy driver needs no sound card: the test does not depend on the machine's.
    const testing_support::EnvironmentValue driver("SDL_AUDIODRIVER", "dummy");
    auto engine = std::make_unique<AudioEngine>();
    ASSERT_TRUE(engine->Initialize(""));
    EXPECT_TRUE(engine->IsInitialized());
    EXPECT_NE(engine->Mixer().device, 0u);
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        const SoundBuffer& effect = engine->EffectBuffer(id);
        EXPECT_FALSE(effect.samples.empty()) << id;
        EXPECT_EQ(effect.channels, 1u) << id;
    }
    for (std::uint8_t track = 1; track < kMusicTrackCount; ++track) {
        const SoundBuffer& placeholder = engine->TrackBuffer(track);
        EXPECT_EQ(placeholder.samples.size(), 1411200u) << int(track);
        EXPECT_EQ(placeholder.channels, 2u) << int(track);
    }
    const std::int16_t* plains = engine->TrackBuffer(kTrackPlains).samples.data();
    EXPECT_EQ(engine->Mixer().voices[engine->BiomeVoice(0)].samples, plains);
    EXPECT_TRUE(engine->MusicTaskRunning());
    engine->Play(kSoundUiClick, 0.75f, 1.0f);
    engine->Update(0.016f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);

    engine->Shutdown();
    EXPECT_EQ(engine->Mixer().device, 0u);
    EXPECT_FALSE(engine->IsInitialized());
}

TEST(AudioDevice, WithoutADeviceTheEngineStaysInert)
{
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([] {
        setenv("SDL_AUDIODRIVER", "ningun_controlador", 1);
        auto engine = std::make_unique<AudioEngine>();
        if (engine->Initialize(""))
            return 1;
        if (engine->IsInitialized() || engine->MusicTaskRunning() || !engine->EffectBuffer(kSoundUiClick).samples.empty())
            return 2;
        engine->Play(kSoundUiClick, 1.0f, 1.0f);
        engine->PlayExplosion({1, 2, 3}, 4.0f);
        engine->Update(0.1f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
        engine->SetMusicVolume(0.5f);
        if (engine->AcquireEffectVoice() != -1 || engine->MusicVolume() != 0.5f)
            return 3;
        engine->Shutdown();
        return 0;
    });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0);
}

}  // namespace
}  // namespace audio
