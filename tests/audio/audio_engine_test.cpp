/*
 * Drives the audio engine without a sound device and checks what it leaves in the mixer's voices,
 * its buffers and the log. Most tests build an engine through OfflineEngine with quick fake
 * sounds, move time on with Update, and read voice states directly; a few also mix frames to see
 * the output or to advance the voices. Update also sets the listener that later PlayAt calls are
 * measured from, so it comes first in positional tests. The full music tracks are made by a task
 * running beside the test, so tests that depend on it wait for a condition instead of a fixed
 * time. The log and the atomic flags outlive a single test, hence the counts taken beforehand and
 * the resets.
 */
#include "audio/audio_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log.h"
#include "platform/audio_mixer.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "world/world_fixture.h"

namespace audio {
namespace {

constexpr float kTolerance = 1e-3f;
// The square root of one half: the level each side gets when a source is centred, so that the
// power of both sides together stays that of one side at full level.
constexpr float kSideLevel = 0.70710678f;

// Quick stand-ins for the synthesis: one second of full scale per effect, and tracks whose
// first sample tells where they came from (placeholder or full version).
SoundBuffer FakeEffect(std::uint16_t id)
{
    SoundBuffer buffer;
    // An id out of range gives an empty buffer, while a valid one gives samples that are easy to
    // predict after gain and panning.
    if (id < kSoundIdCount)
        buffer.samples.assign(44100, 32767);
    return buffer;
}

// A track number fits in 8 bits, so placeholders start with 1000 to 1255 and full versions with
// 2000 to 2255. The ranges never meet, and the first sample identifies both origin and track.
constexpr std::int16_t kPlaceholderMark = 1000;
constexpr std::int16_t kFullMark = 2000;

SoundBuffer FakePlaceholder(std::uint8_t track)
{
    SoundBuffer buffer;
    buffer.channels = 2;
    // 8820 interleaved samples are 4410 stereo frames.
    buffer.samples.assign(8820, static_cast<std::int16_t>(kPlaceholderMark + track));
    return buffer;
}

bool FakeBiomeTrack(std::uint8_t track, SoundBuffer& buffer, const std::atomic<bool>& /*stop*/)
{
    // Returning false before touching the buffer says that the track has no full version, so its
    // placeholder must stay in use.
    if (track == kTrackPlains + 1 || track == kTrackCombat)
        return false;  // forest and combat have no full version here
    buffer.channels = 2;
    buffer.samples.assign(8820, static_cast<std::int16_t>(kFullMark + track));
    return true;
}

bool ThrowingBiomeTrack(std::uint8_t track, SoundBuffer& buffer, const std::atomic<bool>& stop)
{
    // Stands for a failure in the middle of the task: the tracks before this one are already made,
    // those after it are never reached.
    if (track == 3)
        throw std::bad_alloc();
    return FakeBiomeTrack(track, buffer, stop);
}

// A track that takes until the engine shuts down, counting how often it was asked for.
std::atomic<int> slowTracksAsked{0};

bool SlowBiomeTrack(std::uint8_t /*track*/, SoundBuffer& /*buffer*/, const std::atomic<bool>& stop)
{
    // Counted before the wait, so a test that sees the count rise knows the task is inside this
    // track and has not finished it.
    ++slowTracksAsked;
    testing_support::WaitUntil([&stop] { return stop.load(); });
    return false;
}

SoundMakers FakeMakers()
{
    return SoundMakers{FakeEffect, FakePlaceholder, FakeBiomeTrack};
}

std::unique_ptr<AudioEngine> OfflineEngine(const SoundMakers& makers = FakeMakers(), const std::string& folder = "")
{
    auto engine = std::make_unique<AudioEngine>();
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(engine->InitializeOffline(folder, makers));
    return engine;
}

const platform::MixerVoice& VoiceState(const AudioEngine& engine, int voice)
{
    // The result refers to the engine's own mixer, so a reference kept by a test shows later
    // changes to that voice. It must not be used after the engine is destroyed.
    return engine.Mixer().voices[static_cast<std::size_t>(voice)];
}

// The effect voice most recently started: the one just before the cursor.
const platform::MixerVoice& LastEffect(const AudioEngine& engine)
{
    // Adding the count minus one steps back by one without going below zero: with the cursor at 0
    // the result is the last slot.
    const int slot = static_cast<int>((engine.VoiceCursor() + kEffectVoiceCount - 1) % kEffectVoiceCount);
    return VoiceState(engine, engine.EffectVoice(slot));
}

void UpdateFor(AudioEngine& engine, float seconds, float step)
{
    // Rounded, because a float quotient slightly below a whole number would lose a step if it were
    // truncated.
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < steps; ++i)
        engine.Update(step, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
}

// The task's tracks are quick fakes; Update takes them as soon as they are ready.
bool WaitForMusicTask(AudioEngine& engine)
{
    return testing_support::WaitUntil([&engine] {
        if (!engine.MusicTaskRunning())
            return true;
        // A zero step lets the engine collect finished tracks without moving the music's delays
        // and fades forward. The task is checked again afterwards because this very call may be
        // the one that ends it.
        engine.Update(0.0f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
        return !engine.MusicTaskRunning();
    });
}

int CountLines(const std::string& start)
{
    const std::vector<std::string> lines = GetRecentLogLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // The text may stand anywhere in the line, not just at its start; one caller looks for the
        // closing part of a message. Since earlier tests may have logged the same text, callers
        // compare with a count taken before the engine starts.
        return line.find(start) != std::string::npos;
    }));
}

TEST(AudioEngine, UninitializedIsInertButStoresClampedVolumes)
{
    AudioEngine engine;
    EXPECT_FALSE(engine.IsInitialized());
    EXPECT_EQ(engine.AcquireEffectVoice(), -1);
    engine.Play(kSoundUiClick, 1.0f, 1.0f);
    engine.PlayAt(kSoundExplosion, {1, 0, 0}, 1.0f, 1.0f, 2.0f, 50.0f, {});
    engine.Update(1.0f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
    engine.Shutdown();
    // These defaults return in later expectations: 0.8 scales the mixed output and 0.65 is the
    // base volume of the music voices.
    EXPECT_EQ(engine.MasterVolume(), 0.8f);
    EXPECT_EQ(engine.MusicVolume(), 0.65f);
    // Volumes are held between 0 and 1, here -1 becomes 0 and 3 becomes 1, and they are kept even
    // though no voice exists yet.
    engine.SetMasterVolume(-1.0f);
    engine.SetMusicVolume(3.0f);
    engine.SetFocusGain(0.3f);
    EXPECT_EQ(engine.MasterVolume(), 0.0f);
    EXPECT_EQ(engine.MusicVolume(), 1.0f);
    EXPECT_EQ(engine.FocusGain(), 0.3f);
    for (const platform::MixerVoice& voice : engine.Mixer().voices)
        EXPECT_FALSE(voice.created);
}

TEST(AudioEngine, InitializeMakesEverySoundAndStartsThePlainsMusic)
{
    auto engine = OfflineEngine();
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id)
        EXPECT_EQ(engine->EffectBuffer(id).samples.size(), 44100u) << id;
    for (std::uint8_t track = 1; track < kMusicTrackCount; ++track)
        EXPECT_EQ(engine->TrackBuffer(track).samples.front(), kPlaceholderMark + track);
    EXPECT_TRUE(engine->TrackBuffer(kTrackSilence).samples.empty());
    // One bit for each track that has been started. Combat is there from the beginning because it
    // loops at volume 0, ready to be faded in.
    EXPECT_EQ(engine->PlayedTrackMask(), (1u << kTrackPlains) | (1u << kTrackCombat));
    EXPECT_EQ(engine->CurrentTrack(), kTrackPlains);

    const platform::MixerVoice& plains = VoiceState(*engine, engine->BiomeVoice(0));
    EXPECT_TRUE(plains.running && plains.looping);
    EXPECT_EQ(plains.channels, 2u);
    EXPECT_EQ(plains.samples, engine->TrackBuffer(kTrackPlains).samples.data());
    // The voice carries the music volume only. The master volume is not part of it and shows up
    // later in the mixed samples.
    EXPECT_FLOAT_EQ(plains.volume, 0.65f);
    const platform::MixerVoice& combat = VoiceState(*engine, engine->CombatVoice());
    EXPECT_TRUE(combat.running && combat.looping);
    EXPECT_EQ(combat.volume, 0.0f);
    EXPECT_FALSE(VoiceState(*engine, engine->BiomeVoice(1)).running);

    // A second call changes nothing.
    EXPECT_TRUE(engine->InitializeOffline("", SoundMakers{}));
    // The second call passed empty makers, so buffers built again from them would not have this
    // size.
    EXPECT_EQ(engine->EffectBuffer(0).samples.size(), 44100u);
    engine->Shutdown();
    EXPECT_FALSE(engine->IsInitialized());
    for (const platform::MixerVoice& voice : engine->Mixer().voices)
        EXPECT_FALSE(voice.created);
}

TEST(AudioEngine, PositionalGainPanAndOcclusion)
{
    World world;
    auto engine = OfflineEngine();
    // Places the listener for the PlayAt calls below. The step is zero because only position and
    // direction matter here.
    engine->Update(0.0f, {0.5f, 66.5f, 0.5f}, {0, 0, 1}, {0, 1, 0}, {}, &world);
    const Vector3 ahead{0.5f, 66.5f, 8.5f};  // 8 blocks straight ahead

    struct Case {
        const char* name;
        std::uint16_t id;
        Vector3 at;
        float expectedLeft;
        float expectedRight;
    };
    // With source and reference distance both at 8 blocks the gain is 0.5. Straight ahead it is
    // split evenly, 0.5 * 0.7071 = 0.354 a side; fully to one side that channel gets the whole 0.5
    // and the other nothing. Thunder loses less over the same relative distance.
    const Case cases[] = {
        {"reference distance straight ahead", kSoundBlockBreak, ahead, 0.5f * kSideLevel, 0.5f * kSideLevel},
        {"thunder at the reference distance", kSoundThunder, ahead, 0.78125f * kSideLevel, 0.78125f * kSideLevel},
        // In this left-handed world a listener looking along +z has +x on his right (up x forward).
        {"on the listener's left", kSoundBlockBreak, {-7.5f, 66.5f, 0.5f}, 0.5f, 0.0f},
        {"on the listener's right", kSoundBlockBreak, {8.5f, 66.5f, 0.5f}, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        engine->PlayAt(c.id, c.at, 1.0f, 1.0f, 8.0f, 1000.0f, {});
        const platform::MixerVoice& voice = LastEffect(*engine);
        // The edge fade of 8 / 992 is part of every gain here.
        const float fade = 1.0f - 0.0f / 992.0f;
        EXPECT_NEAR(voice.left, c.expectedLeft * fade, kTolerance) << c.name;
        EXPECT_NEAR(voice.right, c.expectedRight * fade, kTolerance) << c.name;
    }

    // Turned to look along +x, the listener has -z on his right.
    engine->Update(0.0f, {0.5f, 66.5f, 0.5f}, {1, 0, 0}, {0, 1, 0}, {}, &world);
    // Right is up x forward: (0,1,0) x (1,0,0) = (0,0,-1). The source lies 8 blocks away in that
    // direction, so the whole gain goes to the right channel.
    engine->PlayAt(kSoundBlockBreak, {0.5f, 66.5f, -7.5f}, 1.0f, 1.0f, 8.0f, 1000.0f, {});
    EXPECT_NEAR(LastEffect(*engine).left, 0.0f, kTolerance);
    EXPECT_NEAR(LastEffect(*engine).right, 0.5f, kTolerance);
    engine->Update(0.0f, {0.5f, 66.5f, 0.5f}, {0, 0, 1}, {0, 1, 0}, {}, &world);

    // Mixed, a source on the left reaches the left channel only.
    std::vector<float> out(64);
    // With the music silent the mixed frames hold effects only.
    engine->SetMusicVolume(0.0f);
    engine->MixOffline(out.data(), 32);
    for (int slot = 0; slot < kEffectVoiceCount; ++slot)
        platform::MixerStop(const_cast<platform::AudioMixer&>(engine->Mixer()), engine->EffectVoice(slot));
    // The loop above stopped the sounds started so far, so this is the only effect in the next
    // mix. The cast there is needed because the engine hands out its mixer as const.
    engine->PlayAt(kSoundBlockBreak, {-7.5f, 66.5f, 0.5f}, 1.0f, 1.0f, 8.0f, 1000.0f, {});
    engine->MixOffline(out.data(), 32);
    // Interleaved output, left first. A full-scale sample at gain 0.5 times the default master
    // volume of 0.8 gives 0.4.
    EXPECT_NEAR(out[0], 0.5f * 0.8f, kTolerance);
    EXPECT_NEAR(out[1], 0.0f, 1e-4f);

    // A block between listener and source; one right in front of the source does not count.
    world_testing::PutBlock(world, 0, 66, 4, blocks::kStone);
    // The stone lies between z 4 and 5, on the line from 0.5 to 8.5. Occlusion multiplies the gain
    // by 0.45: 0.45 * 0.5 * 0.7071 = 0.159.
    engine->PlayAt(kSoundBlockBreak, ahead, 1.0f, 1.0f, 8.0f, 1000.0f, {});
    EXPECT_NEAR(LastEffect(*engine).left, 0.45f * 0.5f * kSideLevel, kTolerance);
    engine->PlayAt(kSoundThunder, ahead, 1.0f, 1.0f, 8.0f, 1000.0f, {});
    EXPECT_NEAR(LastEffect(*engine).left, 0.78125f * kSideLevel, kTolerance);  // thunder is never muffled
    world_testing::PutBlock(world, 0, 66, 4, blocks::kAir);
    // The source is inside this block, half a block behind the face the ray hits. Without that
    // allowance a block being broken would muffle its own sound.
    world_testing::PutBlock(world, 0, 66, 8, blocks::kStone);  // hit at 7.5, source at 8
    engine->PlayAt(kSoundBlockBreak, ahead, 1.0f, 1.0f, 8.0f, 1000.0f, {});
    EXPECT_NEAR(LastEffect(*engine).left, 0.5f * kSideLevel, kTolerance);
}

TEST(AudioEngine, DistanceLimitsAndCategoryVolumes)
{
    auto engine = OfflineEngine();
    engine->Update(0.0f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
    // The cursor moves whenever an effect takes a voice, so an unchanged cursor proves that a call
    // was dropped before using one.
    const std::uint64_t cursor = engine->VoiceCursor();
    engine->PlayAt(kSoundBlockBreak, {0, 0, 30.01f}, 1.0f, 1.0f, 2.0f, 30.0f, {});
    EXPECT_EQ(engine->VoiceCursor(), cursor);  // beyond the maximum distance
    // A category at volume 0 must not take a voice either, with or without a position; otherwise
    // silent sounds could cut audible ones.
    engine->SetCreatureVolume(0.0f);
    engine->PlayAt(kSoundZombieMoan, {0, 0, 1}, 1.0f, 1.0f, 2.0f, 30.0f, {});
    engine->Play(kSoundZombieMoan, 1.0f, 1.0f);
    engine->Play(kSoundAlarmBell + 1, 1.0f, 1.0f);
    EXPECT_EQ(engine->VoiceCursor(), cursor);
    engine->SetEffectsVolume(0.5f);
    // 0.8 * 0.5 = 0.4 on both sides; a centred pan would have lowered it to 0.283.
    engine->Play(kSoundUiClick, 0.8f, 1.0f);  // interface sounds follow the effects volume, no pan law
    EXPECT_NEAR(LastEffect(*engine).left, 0.4f, kTolerance);
    EXPECT_NEAR(LastEffect(*engine).right, 0.4f, kTolerance);
    // A reference distance below 0.5 counts as 0.5: at 0.5 blocks the attenuation is 0.5.
    engine->PlayAt(kSoundBlockBreak, {0, 0, 0.5f}, 1.0f, 1.0f, 0.1f, 30.0f, {});
    EXPECT_NEAR(LastEffect(*engine).left, 0.5f * kSideLevel, kTolerance);
}

TEST(AudioEngine, DopplerAndTheFileRateSetTheRatio)
{
    testing_support::TempFolder folder;
    // A stereo effect recorded at 22,050 Hz: mixed down at load, played at half rate.
    static const char kWav[] = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x22\x56\0\0\0\0\0\0\x04\0\x10\0data\x08\0\0\0"
                               "\x10\0\x30\0\x10\0\x30\0";
    // The length is given because the bytes contain zeros, at which a string built from the
    // pointer alone would end. The minus one drops the literal's own terminator.
    const std::string wav(kWav, sizeof kWav - 1);
    // Written before the engine starts, since the file is read during initialization and takes the
    // place of the made sound for this id.
    ASSERT_TRUE(testing_support::WriteBytes(folder.Path() / "audio" / "sfx" / "hit_flesh.wav", wav));
    auto engine = OfflineEngine(FakeMakers(), folder.Path().string());
    const SoundBuffer& hit = engine->EffectBuffer(kSoundHitFlesh);
    EXPECT_EQ(hit.channels, 1u);
    EXPECT_EQ(hit.sampleRate, 22050u);
    EXPECT_EQ(hit.samples, (std::vector<std::int16_t>{0x20, 0x20}));

    engine->Update(0.0f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
    struct Case {
        const char* name;
        Vector3 velocity;
        float pitch;
        float ratio;
    };
    // The ratio is file rate over 44,100, times pitch, times Doppler. The source is at z = 5, so
    // negative z velocity closes in. At 49 blocks per second Doppler is 343 / (343 - 49) = 1.167
    // and the ratio 0.583. At 200 it would be 343 / 143 = 2.4, held at 2; leaving at 1000 gives
    // 0.26, held at 0.5.
    const Case cases[] = {
        {"at rest", {0, 0, 0}, 1.2f, 0.6f},
        {"one block per second is no motion", {0, 0, -1}, 1.0f, 0.5f},
        {"closing fast, held at 2", {0, 0, -200}, 1.0f, 1.0f},
        {"leaving fast, held at 0.5", {0, 0, 1000}, 1.0f, 0.25f},
        {"closing at 49", {0, 0, -49}, 1.0f, 0.5f * 343.0f / 294.0f},
    };
    for (const Case& c : cases) {
        engine->PlayAt(kSoundHitFlesh, {0, 0, 5}, 1.0f, c.pitch, 5.0f, 100.0f, c.velocity);
        EXPECT_NEAR(LastEffect(*engine).ratio, c.ratio, 1e-4f) << c.name;
    }
    // Play has no position and so no Doppler: 0.5 * 0.9 = 0.45.
    engine->Play(kSoundHitFlesh, 1.0f, 0.9f);
    EXPECT_NEAR(LastEffect(*engine).ratio, 0.45f, 1e-5f);
}

TEST(AudioEngine, AllVoicesBusyCutsTheOneAtTheCursor)
{
    auto engine = OfflineEngine();
    for (int i = 0; i < kEffectVoiceCount; ++i)
        engine->Play(kSoundExplosion, 1.0f, 1.0f);
    // One sound per voice brings the cursor round to slot 0, which now holds the oldest sound.
    EXPECT_EQ(engine->VoiceCursor(), 0u);
    std::vector<float> out(2 * 100);
    engine->MixOffline(out.data(), 100);  // every voice is part-way through its sound
    const platform::MixerVoice& first = VoiceState(*engine, engine->EffectVoice(0));
    // Confirms that the voice has moved, since otherwise the zero position expected below would
    // prove nothing about a restart.
    EXPECT_GT(first.position, 0.0);
    engine->Play(kSoundUiClick, 1.0f, 1.0f);
    EXPECT_EQ(engine->VoiceCursor(), 1u);
    EXPECT_EQ(first.position, 0.0);  // restarted with the new sound
    EXPECT_EQ(first.samples, engine->EffectBuffer(kSoundUiClick).samples.data());
    engine->Play(kSoundUiClick, 1.0f, 1.0f);
    EXPECT_EQ(engine->VoiceCursor(), 2u);
    EXPECT_EQ(VoiceState(*engine, engine->EffectVoice(1)).samples, engine->EffectBuffer(kSoundUiClick).samples.data());
}

TEST(AudioEngine, ARequestWaitsThenCrossfades)
{
    auto engine = OfflineEngine();
    auto update = [&](float dt) { engine->Update(dt, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr); };
    // Silence, combat and a number past the last track are not biome music, so these requests are
    // ignored and the plains stay requested.
    engine->RequestMusic(kTrackSilence);
    engine->RequestMusic(kTrackCombat);
    engine->RequestMusic(kMusicTrackCount);
    EXPECT_EQ(engine->RequestedTrack(), kTrackPlains);

    engine->RequestMusic(kTrackTaiga);
    update(0.6f);
    // 0.6 + 0.59 = 1.19 s, still short of the 1.2 s delay. Nothing has begun to fade, which is
    // shown by a progress of 1.
    update(0.59f);
    EXPECT_EQ(engine->TargetTrack(), kTrackPlains);
    EXPECT_EQ(engine->CrossfadeProgress(), 1.0f);
    update(0.02f);  // past 1.2 s: the taiga starts on the other voice
    EXPECT_EQ(engine->TargetTrack(), kTrackTaiga);
    // The step that crosses the delay counts whole towards the fade: 0.02 s and not merely the
    // 0.01 s beyond 1.2.
    EXPECT_NEAR(engine->CrossfadeProgress(), 0.02f / 2.8f, 1e-6f);
    const int outgoing = engine->BiomeVoice(0);
    const int incoming = engine->BiomeVoice(1);
    EXPECT_EQ(VoiceState(*engine, incoming).samples, engine->TrackBuffer(kTrackTaiga).samples.data());
    EXPECT_TRUE(VoiceState(*engine, incoming).running);
    EXPECT_TRUE(engine->PlayedTrackMask() & (1u << kTrackTaiga));

    // 0.02 + 1.38 = 1.40 s of the 2.8 s fade.
    update(1.38f);  // half-way through the 2.8 s
    EXPECT_NEAR(engine->CrossfadeProgress(), 0.5f, 1e-5f);
    const float base = 0.65f;
    // The fade keeps the power constant, so at the midpoint both voices are at 0.7071 * 0.65 =
    // 0.46 and not at half volume.
    EXPECT_NEAR(VoiceState(*engine, outgoing).volume, 0.70710678f * base, 1e-4f);
    EXPECT_NEAR(VoiceState(*engine, incoming).volume, 0.70710678f * base, 1e-4f);
    EXPECT_EQ(engine->CurrentTrack(), kTrackPlains);
    // 2.79 s into the fade: the current track changes at the end of the fade, while the target
    // changed at its start.
    update(1.39f);
    EXPECT_EQ(engine->CurrentTrack(), kTrackPlains);
    update(0.02f);  // 2.8 s of fade
    EXPECT_EQ(engine->CurrentTrack(), kTrackTaiga);
    // The two biome voices take turns, so the next switch will start on voice 0.
    EXPECT_EQ(engine->CurrentBiomeVoiceIndex(), 1u);
    EXPECT_FALSE(VoiceState(*engine, outgoing).running);
    // The finished voice lets go of its samples, so it no longer reads the old track's buffer.
    EXPECT_EQ(VoiceState(*engine, outgoing).samples, nullptr);
    EXPECT_NEAR(VoiceState(*engine, incoming).volume, base, 1e-6f);
}

TEST(AudioEngine, CrossfadeMidpointBothAt0707OfBase)
{
    auto engine = OfflineEngine();
    engine->RequestMusic(kTrackDesert);
    // A single long step both ends the delay and starts the fade, so the result must not depend on
    // small, even steps.
    engine->Update(1.2f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);  // the request takes effect: progress 1.2/2.8
    engine->Update(0.2f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);  // 1.4 s into the fade
    EXPECT_NEAR(engine->CrossfadeProgress(), 0.5f, 1e-5f);
    EXPECT_NEAR(VoiceState(*engine, engine->BiomeVoice(0)).volume, 0.707f * 0.65f, 1e-3f);
    EXPECT_NEAR(VoiceState(*engine, engine->BiomeVoice(1)).volume, 0.707f * 0.65f, 1e-3f);
}

TEST(AudioEngine, ANewRequestRestartsTheDelayAndGoingBackCancelsIt)
{
    auto engine = OfflineEngine();
    engine->RequestMusic(kTrackTaiga);
    UpdateFor(*engine, 1.0f, 0.1f);
    engine->RequestMusic(kTrackSnow);
    // 2.1 s after the first request but only 1.1 s after the second. Had the delay not restarted,
    // a switch would have begun by now.
    UpdateFor(*engine, 1.1f, 0.1f);
    EXPECT_EQ(engine->TargetTrack(), kTrackPlains);
    UpdateFor(*engine, 0.1f, 0.1f);
    EXPECT_EQ(engine->TargetTrack(), kTrackSnow);

    auto other = OfflineEngine();
    other->RequestMusic(kTrackTaiga);
    UpdateFor(*other, 0.5f, 0.1f);
    // Asking for the track already playing drops the waiting request, so even 3 s later no fade
    // has started.
    other->RequestMusic(kTrackPlains);
    UpdateFor(*other, 3.0f, 0.1f);
    EXPECT_EQ(other->TargetTrack(), kTrackPlains);
    EXPECT_EQ(other->CrossfadeProgress(), 1.0f);
}

TEST(AudioEngine, CombatHoldDucksTheBiomeMusic)
{
    auto engine = OfflineEngine();
    engine->SetMusicVolume(0.8f);
    engine->HoldCombatMusic(4.0f);
    engine->HoldCombatMusic(2.0f);  // the longer hold stays
    // Combat rises from 0 to 1 in 1.5 s, so after 1.4 s it must still be below full.
    UpdateFor(*engine, 1.4f, 0.1f);
    EXPECT_LT(engine->CombatLevel(), 1.0f);
    UpdateFor(*engine, 0.1f, 0.1f);
    EXPECT_NEAR(engine->CombatLevel(), 1.0f, 1e-5f);
    // At full combat the biome music drops to a quarter, 0.25 * 0.8 = 0.2, while the combat voice
    // has the whole music volume.
    EXPECT_NEAR(VoiceState(*engine, engine->BiomeVoice(0)).volume, 0.25f * 0.8f, 1e-5f);
    EXPECT_NEAR(VoiceState(*engine, engine->CombatVoice()).volume, 0.8f, 1e-5f);
    // 1.5 + 2.6 = 4.1 s, just past the longer hold. The level does not fall during the step that
    // ends the hold; the next 1.5 s bring it to 0.5, a slower change than the rise. Had the 2 s
    // call replaced the first hold, the level would already be lower.
    engine->Update(2.6f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);  // the hold ends at 4 s
    engine->Update(1.5f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
    EXPECT_NEAR(engine->CombatLevel(), 0.5f, 1e-4f);
    // A reset acts at once, without a fade, and puts both volumes back without waiting for an
    // Update.
    engine->ResetMusicState();
    EXPECT_EQ(engine->CombatLevel(), 0.0f);
    EXPECT_NEAR(VoiceState(*engine, engine->BiomeVoice(0)).volume, 0.8f, 1e-6f);
    EXPECT_EQ(VoiceState(*engine, engine->CombatVoice()).volume, 0.0f);

    // A nearby explosion holds the combat music by itself, with no call to HoldCombatMusic.
    engine->PlayExplosion({0, 0, 3}, 2.0f);
    UpdateFor(*engine, 1.5f, 0.1f);
    EXPECT_NEAR(engine->CombatLevel(), 1.0f, 1e-5f);
}

TEST(AudioEngine, FullTracksGoWhereNoVoiceReadsThem)
{
    const int before = CountLines("Música: ");
    const int beforeCounts = CountLines("Música: 14 pistas de bioma nuevas listas en otro hilo");
    const int beforeSplit = CountLines("; 13 ya, 1 desde el próximo cambio de bioma");
    auto engine = OfflineEngine();
    ASSERT_TRUE(WaitForMusicTask(*engine));
    // Plains was playing from the start: its full version waits in the pending slot.
    EXPECT_EQ(engine->TrackBuffer(kTrackPlains).samples.front(), kPlaceholderMark + kTrackPlains);
    // The plains voice holds a pointer into the first buffer, so writing the full version there
    // would pull the samples away from under it. The other tracks are not being read and are
    // replaced in place.
    EXPECT_EQ(engine->PendingTrackBuffer(kTrackPlains).samples.front(), kFullMark + kTrackPlains);
    EXPECT_EQ(engine->TrackBuffer(kTrackTaiga).samples.front(), kFullMark + kTrackTaiga);
    EXPECT_EQ(engine->TrackBuffer(kTrackForest).samples.front(), kPlaceholderMark + kTrackForest);
    EXPECT_TRUE(engine->PendingTrackBuffer(kTrackTaiga).samples.empty());
    EXPECT_EQ(CountLines("Música: "), before + 1);
    EXPECT_EQ(CountLines("Música: 14 pistas de bioma nuevas listas en otro hilo"), beforeCounts + 1);
    EXPECT_EQ(CountLines("; 13 ya, 1 desde el próximo cambio de bioma"), beforeSplit + 1);

    // The next switch to plains plays the full version.
    engine->RequestMusic(kTrackTaiga);
    // 5 s cover the 1.2 s delay and the 2.8 s fade, so the taiga has taken over voice 1 and voice
    // 0 is free for the plains again.
    UpdateFor(*engine, 5.0f, 0.1f);
    engine->RequestMusic(kTrackPlains);
    UpdateFor(*engine, 1.2f, 0.1f);
    // The voice reads the pending buffer itself; the samples are not moved to the first one.
    EXPECT_EQ(VoiceState(*engine, engine->BiomeVoice(0)).samples,
              engine->PendingTrackBuffer(kTrackPlains).samples.data());
    UpdateFor(*engine, 1.0f, 0.1f);
    EXPECT_EQ(CountLines("Música: "), before + 1);  // taken once
}

TEST(AudioEngine, AFailingMusicTaskKeepsThePlaceholders)
{
    const int before = CountLines("Música de bioma: fallo");
    const int beforeOne = CountLines("Música: 1 pistas de bioma nuevas");
    auto engine = OfflineEngine(SoundMakers{FakeEffect, FakePlaceholder, ThrowingBiomeTrack});
    ASSERT_TRUE(WaitForMusicTask(*engine));
    // The exception is caught in the task and logged once. Whatever was finished before it is
    // still delivered, here only the plains, and every later track keeps its placeholder.
    EXPECT_EQ(CountLines("Música de bioma: fallo"), before + 1);
    EXPECT_EQ(engine->TrackBuffer(kTrackTaiga).samples.front(), kPlaceholderMark + kTrackTaiga);
    EXPECT_EQ(engine->TrackBuffer(kTrackMountains).samples.front(), kPlaceholderMark + kTrackMountains);
    EXPECT_EQ(engine->PendingTrackBuffer(kTrackPlains).samples.front(), kFullMark + kTrackPlains);
    EXPECT_EQ(CountLines("Música: 1 pistas de bioma nuevas"), beforeOne + 1);
}

// Quitting while the full tracks are still being made stops their task after the one it is
// on: the game does not stay open to finish music nobody will hear.
TEST(AudioEngine, ShuttingDownStopsTheMusicTaskAfterTheTrackItIsOn)
{
    // Set back because the counter is shared by the whole process and the test may be repeated
    // within it.
    slowTracksAsked = 0;
    auto engine = OfflineEngine(SoundMakers{FakeEffect, FakePlaceholder, SlowBiomeTrack});
    // Without this wait Shutdown could come before the task had asked for its first track, and the
    // count would be 0.
    ASSERT_TRUE(testing_support::WaitUntil([] { return slowTracksAsked.load() > 0; }));
    engine->Shutdown();
    EXPECT_FALSE(engine->IsInitialized());
    // The stop flag released the track in progress, and the task asked for no other after it.
    EXPECT_EQ(slowTracksAsked.load(), 1);
}

TEST(AudioEngine, FootstepsPickTheirSurfaceAndAPitchNearOne)
{
    auto engine = OfflineEngine();
    engine->Update(0.0f, {}, {0, 0, 1}, {0, 1, 0}, {}, nullptr);
    // 6 is the last surface number tried with a sound of its own; 7 and 200 are outside the known
    // ones and fall back to grass.
    const std::uint8_t surfaces[] = {0, 1, 6, 7, 200};
    const std::uint16_t ids[] = {kSoundStepGrass, kSoundStepStone, kSoundStepMetal, kSoundStepGrass, kSoundStepGrass};
    // Repeats the engine's own random sequence: the same seed, the same three shifts and one draw
    // for each footstep. A further draw anywhere in the engine's footstep code would put the two
    // out of step.
    std::uint32_t x = 42;
    for (int i = 0; i < 5; ++i) {
        engine->PlayFootstep(surfaces[i], {0, 0, 0.5f}, 0.9f);
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The low 16 bits are spread over 0.95 to 1.05. The first draw from 42 is 11355432, whose
        // low bits are 17704: 17704 / 65535 * 0.1 + 0.95 = 0.977.
        const float pitch = static_cast<float>(x & 0xFFFFu) / 65535.0f * 0.1f + 0.95f;
        EXPECT_EQ(LastEffect(*engine).samples, engine->EffectBuffer(ids[i]).samples.data());
        EXPECT_NEAR(LastEffect(*engine).ratio, pitch, 1e-6f);
        EXPECT_GE(pitch, 0.95f);
        EXPECT_LE(pitch, 1.05f);
    }
}

// A placeholder maker whose taiga track is made only once the engine's start has returned,
// as it is when the later placeholders are made off the starting thread.
std::atomic<bool> startReturned{false};
std::atomic<bool> taigaMadeAfterStart{false};

SoundBuffer PlaceholderAfterStart(std::uint8_t track)
{
    // If the taiga were made on the starting thread, the flag could not be set while this waits,
    // the wait would fail and false would be stored.
    if (track == kTrackTaiga)
        taigaMadeAfterStart = testing_support::WaitUntil([] { return startReturned.load(); });
    return FakePlaceholder(track);
}

TEST(AudioEngine, TheMenuMusicPlaysAtOnceAndTheOtherPlaceholdersFollow)
{
    startReturned = false;
    taigaMadeAfterStart = false;
    // With no maker for full tracks, only placeholders can reach the voices, so the marks below
    // are unambiguous.
    auto engine = OfflineEngine(SoundMakers{FakeEffect, PlaceholderAfterStart, nullptr});
    startReturned = true;
    const platform::MixerVoice& plains = VoiceState(*engine, engine->BiomeVoice(0));
    EXPECT_TRUE(plains.running);
    ASSERT_NE(plains.samples, nullptr);
    EXPECT_EQ(plains.samples[0], kPlaceholderMark + kTrackPlains);

    engine->RequestMusic(kTrackTaiga);
    // Just past the 1.2 s delay. By then the taiga's placeholder has to be ready, or the new voice
    // would have nothing to read.
    UpdateFor(*engine, 1.25f, 0.05f);
    const platform::MixerVoice& taiga = VoiceState(*engine, engine->BiomeVoice(1));
    ASSERT_NE(taiga.samples, nullptr);
    EXPECT_EQ(taiga.samples[0], kPlaceholderMark + kTrackTaiga);
    EXPECT_TRUE(taigaMadeAfterStart);
    EXPECT_EQ(engine->EffectBuffer(kSoundUiClick).samples.size(), 44100u);
}

}  // namespace
}  // namespace audio
