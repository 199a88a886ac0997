// The session heard through the audio engine: the listener goes with the camera wherever the
// player stands, what the hand breaks reaches the mixer, the spells are heard once wired, and
// the biome music of the player's column is asked for.
#include "core/vector_math.h"
#include "session/view/sound/session_audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/audio_engine.h"
#include "core/log.h"
#include "session/offline_audio.h"
#include "session/frame/game_session.h"
#include "session/frame/input/hand_frame.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/play/spells/spell_frame.h"
#include "session/view/sound/sound_request_drain.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"
#include "worldgen/biomes.h"

namespace {

using audio_testing::OfflineAudio;

constexpr std::int32_t kX = 500;
constexpr std::int32_t kY = 70;
constexpr std::int32_t kZ = 500;
constexpr double kStep = 1.0 / 60.0;

// A session standing at (500, 70, 500) on two layers of stone, looking straight down, whose
// bare hands break stone at one blow.
struct FarSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};

    FarSession()
    {
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, ColumnOf(kX), ColumnOf(kZ),
                                 [](std::int32_t y) {
                                     return y < kY && y >= kY - 2 ? blocks::kStone : blocks::kAir;
                                 });
        session.rules.files.world.mining.hardness[blocks::kStone] = 1.0f;
        session.player.playerBody.position = {kX + 0.5f, static_cast<float>(kY), kZ + 0.5f};
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.yaw = 0.0f;
        session.player.camera.pitch = 1.5707964f;
        session.timing.frameDt = 0.5;  // the hand is ready again at every strike
    }

    World& TheWorld() { return *session.world.world; }

    // The hand's phase of a frame, then the frame's drain of the sounds it asked for.
    void Strike()
    {
        HandInput attack;
        attack.attackHeld = true;
        RunHandWithInput(session, attack);
        PlaySoundRequests(audio::GetAudioEngine(), session.upkeep.sounds);
    }
};

int CountLogged(const std::string& text)
{
    int count = 0;
    for (const std::string& line : GetRecentLogLines())
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(SessionAudio, ABlockBrokenBesideThePlayerFarFromTheOriginReachesTheMixer)
{
    OfflineAudio offline;
    FarSession far;
    // Where the engine listens from until the session moves it: the world's origin.
    offline.Engine().Update(0.0f, {}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {}, nullptr);
    far.Strike();
    ASSERT_EQ(far.TheWorld().GetBlock(kX, kY - 1, kZ), blocks::kAir) << "the blow broke the block";
    EXPECT_EQ(offline.Playing(audio::kSoundBlockBreak), 0u) << "700 blocks from the listener nothing is heard";

    UpdateSessionAudio(far.session.player, far.session.world.world.get(), kStep);
    far.Strike();
    ASSERT_EQ(far.TheWorld().GetBlock(kX, kY - 2, kZ), blocks::kAir);
    EXPECT_EQ(offline.Playing(audio::kSoundBlockBreak), 1u);
    const auto [left, right] = offline.MixPeaks(4410);
    EXPECT_GT(left, 0.01f);
    EXPECT_NEAR(left, right, 1e-4f) << "straight below, both ears alike";
}

TEST(SessionAudio, TheListenerTurnsWithTheCamera)
{
    // A block 4 east (+x) of the player: on his right looking along +z, on his left turned round.
    struct Case {
        const char* name;
        float yaw;
        float pitch;
        bool louderOnTheRight;
    };
    const Case cases[] = {
        {"looking along +z", 0.0f, 0.0f, true},
        {"looking down, head to +z", 0.0f, 1.2f, true},
        {"turned round", kPi, 0.0f, false},
    };
    for (const Case& c : cases) {
        OfflineAudio offline;
        FarSession far;
        far.session.player.camera.yaw = c.yaw;
        far.session.player.camera.pitch = c.pitch;
        UpdateSessionAudio(far.session.player, far.session.world.world.get(), kStep);
        audio::GetAudioEngine().PlayAt(audio::kSoundBlockPlace, BlockSoundPoint({kX + 4, kY, kZ}), 1.0f, 1.0f,
                                       kNearSoundReference, kNearSoundMaximum, Vector3{});
        const auto voices = offline.Voices(audio::kSoundBlockPlace);
        ASSERT_EQ(voices.size(), 1u) << c.name;
        EXPECT_EQ(voices[0]->right > 2.0f * voices[0]->left, c.louderOnTheRight) << c.name;
        EXPECT_EQ(voices[0]->left > 2.0f * voices[0]->right, !c.louderOnTheRight) << c.name;
    }
}

TEST(SessionAudio, TheSpellSystemsAreHeardOnceWired)
{
    OfflineAudio offline;
    FarSession far;
    UpdateSessionAudio(far.session.player, far.session.world.world.get(), kStep);
    SessionSpells& spells = far.session.spells;
    const Vector3 near = far.session.player.camera.position + Vector3{0.0f, 0.0f, 3.0f};
    spells.local.PlaySound(audio::kSoundLightningZap, near, 1.0f, 1.0f, 4.0f, 50.0f);
    EXPECT_EQ(offline.Playing(audio::kSoundLightningZap), 0u);

    WireSessionSpellSounds(spells, far.session.upkeep.sounds);
    spells.local.PlaySound(audio::kSoundLightningZap, near, 1.0f, 1.0f, 4.0f, 50.0f);
    spells.remote.PlaySound(audio::kSoundLightningZap, near, 1.0f, 1.0f, 4.0f, 50.0f);
    EXPECT_EQ(offline.Playing(audio::kSoundLightningZap), 0u) << "asked for, played by the frame's drain";
    PlaySoundRequests(offline.Engine(), far.session.upkeep.sounds);
    EXPECT_EQ(offline.Playing(audio::kSoundLightningZap), 2u) << "the local and the other players' spells";
}

TEST(SessionAudio, TheBiomeTrackOfThePlayersColumnIsAskedForAndEachChangeLogged)
{
    FarSession far;
    TerrainSample column;
    column.surfaceHeight = kY - 1;
    column.baseBiome = biome::kDesert;
    column.biome = biome::kDesert;
    auto source = std::make_unique<world_testing::FakeColumnSource>();
    source->sample = [&column](std::int32_t, std::int32_t) { return column; };
    far.TheWorld().generator = std::move(source);

    const int deserts = CountLogged("Música: se pide la pista 5 (desert)");
    RequestSessionMusic(far.session.player, far.session.world, false);
    RequestSessionMusic(far.session.player, far.session.world, false);
    EXPECT_EQ(audio::GetAudioEngine().RequestedTrack(), audio::kTrackDesert);
    EXPECT_EQ(CountLogged("Música: se pide la pista 5 (desert)"), deserts + 1) << "a repeat is not logged";

    // Deep below the surface of the same column: the caves.
    far.session.player.playerBody.position.y = 20.0f;
    const int caves = CountLogged("Música: se pide la pista 14 (caves)");
    RequestSessionMusic(far.session.player, far.session.world, false);
    EXPECT_EQ(audio::GetAudioEngine().RequestedTrack(), audio::kTrackCaves);
    EXPECT_EQ(CountLogged("Música: se pide la pista 14 (caves)"), caves + 1);
}

}  // namespace
