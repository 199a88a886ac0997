#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "audio/audio_engine.h"
#include "support/child_process.h"

// The engine on a real SDL device: the dummy driver in tests, none at all when the driver
// cannot start.
namespace audio {
namespace {

TEST(AudioDevice, InitializeWithNoFilesMakesEveryEffect)
{
    auto engine = std::make_unique<AudioEngine>();
    ASSERT_TRUE(engine->Initialize(""));
    EXPECT_TRUE(engine->IsInitialized());
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        const SoundBuffer& effect = engine->EffectBuffer(id);
        EXPECT_FALSE(effect.samples.empty()) << id;
        EXPECT_EQ(effect.channels, 1u) << id;
    }
    EXPECT_NE(engine->Mixer().device, 0u);
    engine->Play(kSoundUiClick, 0.75f, 1.0f);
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
