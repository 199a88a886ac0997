/*
 * Plays emotes through PlayEmote one frame at a time and checks how they start, cross-fade,
 * restart, fade out and hold. The fixture keeps one PoseState across calls, since the clocks and
 * blend weights live there, while the pose is blanked before each call and so holds a single
 * frame's motion. The tests without the fixture compare a biped with a wolf through PoseModel, and
 * step AdvanceRemoteEmote through pairs of network bytes.
 */
#include "models/pose/emote_playback.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose/emote_table.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

ModelPose Blank()
{
    ModelPose pose;
    ResetModelPose(pose);
    return pose;
}

// Adds up the absolute offsets and rotations of all slots plus the body pitch, so opposite moves
// cannot cancel and zero means that none of them moved. Scale is not counted, so a pose that
// differs in scale alone looks the same here.
float Reach(const ModelPose& pose)
{
    float sum = 0.0f;
    for (const PartTransform& slot : pose.slots)
        sum += std::fabs(slot.offset.x) + std::fabs(slot.offset.y) + std::fabs(slot.offset.z) +
               std::fabs(slot.rotation.x) + std::fabs(slot.rotation.y) + std::fabs(slot.rotation.z);
    return sum + std::fabs(pose.bodyPitch);
}

class EmotePlayback : public ::testing::Test {
protected:
    game::CreatureSpecies species;
    PoseState state = pose_test::FreshState();
    ModelPose pose;

    void SetUp() override { game::InitCreatureSpecies(species); }

    // Plays `seconds` of an emote from `start`, frame by frame, as an owner would.
    void Play(std::int32_t index, float start, float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            pose = Blank();
            PlayEmote(species, start + t, index, kFrame, state, pose);
        }
    }
};

TEST_F(EmotePlayback, StartingFromIdleHasNoCrossFade)
{
    pose = Blank();
    PlayEmote(species, 0.0f, 3, kFrame, state, pose);
    EXPECT_EQ(state.emoteRow, 3);
    EXPECT_EQ(state.previousRow, -1);
    EXPECT_FLOAT_EQ(state.crossFade, 1.0f);
    EXPECT_GT(state.emoteWeight, 0.0f);
}

TEST_F(EmotePlayback, AnotherEmoteCrossFadesForHalfASecond)
{
    Play(0, 0.0f, 1.0f);
    pose = Blank();
    PlayEmote(species, 0.0f, 1, kFrame, state, pose);
    EXPECT_EQ(state.previousRow, 0);
    EXPECT_EQ(state.emoteRow, 1);
    EXPECT_LT(state.crossFade, 0.1f);
    // One frame has already passed, so this brings the fade to about 0.47 s, just short of its
    // half second, and emote 0 must still be there. The next Play goes on at 0.5, ahead of the
    // clock, so it does not count as a restart, and ends near 0.57 s.
    Play(1, kFrame, 0.45f);
    EXPECT_EQ(state.previousRow, 0);
    Play(1, 0.5f, 0.1f);
    EXPECT_EQ(state.previousRow, -1);
}

// A time more than 0.05 s behind the clock restarts the same emote, fading from itself; a
// smaller step back keeps it running.
TEST_F(EmotePlayback, SameEmoteRestartsOnlyWhenTheTimeJumpsBack)
{
    Play(2, 0.0f, 1.0f);
    const float clock = state.emoteClock;
    pose = Blank();
    PlayEmote(species, clock - 0.04f, 2, kFrame, state, pose);
    EXPECT_EQ(state.previousRow, -1);
    EXPECT_FLOAT_EQ(state.emoteClock, clock - 0.04f);

    pose = Blank();
    PlayEmote(species, 0.0f, 2, kFrame, state, pose);
    EXPECT_EQ(state.previousRow, 2);
    EXPECT_FLOAT_EQ(state.emoteClock, 0.0f);
    // The outgoing copy goes on from the clock the call before left, clock - 0.04, and is advanced
    // by this one frame.
    EXPECT_NEAR(state.previousClock, clock - 0.04f + kFrame, 1e-5f);
}

TEST_F(EmotePlayback, IndicesOutsideTheListFadeOutWhileTheClockRuns)
{
    // One index lies below the list, 20 is the first one past the twenty rows DanceList offers,
    // and 300 is far beyond.
    for (std::int32_t outside : {-1, 20, 300}) {
        state = pose_test::FreshState();
        Play(0, 0.0f, 2.0f);
        const float weight = state.emoteWeight;
        const float clock = state.emoteClock;
        pose = Blank();
        PlayEmote(species, 2.0f, outside, kFrame, state, pose);
        EXPECT_LT(state.emoteWeight, weight) << outside;
        EXPECT_NEAR(state.emoteClock, clock + kFrame, 1e-5f) << outside;
        EXPECT_GT(Reach(pose), 0.0f) << outside;  // still easing back, not snapped
        Play(outside, 2.0f, 1.5f);
        EXPECT_LT(state.emoteWeight, 0.001f) << outside;
        // The weight may still be a tiny remnant under 0.001, but the pose has to be exactly at
        // rest, so the fade must really end and not just become invisible.
        EXPECT_EQ(Reach(pose), 0.0f) << outside;
    }
}

TEST_F(EmotePlayback, ZeroTimeStepChangesNoBlend)
{
    Play(0, 0.0f, 0.2f);
    pose = Blank();
    // Switching emotes leaves the cross-fade barely begun, so a blend that moved on without any
    // time passing would show in the values below.
    PlayEmote(species, 0.0f, 1, kFrame, state, pose);
    const float weight = state.emoteWeight;
    const float fade = state.crossFade;
    pose = Blank();
    PlayEmote(species, 0.0f, 1, 0.0f, state, pose);
    EXPECT_FLOAT_EQ(state.emoteWeight, weight);
    EXPECT_FLOAT_EQ(state.crossFade, fade);
}

// "saludo" is a 4-beat gesture at 120 bpm: from 2 s on it always receives beat 4.
TEST_F(EmotePlayback, GestureHoldsItsLastBeat)
{
    const std::int32_t wave = FindDance("saludo");
    Play(wave, 0.0f, 2.6f);
    const ModelPose atEnd = pose;
    // The gesture's last beat is the ordinary pose, so holding it adds nothing. The second Play
    // then runs a further second past the end to show that it stays there.
    EXPECT_EQ(Reach(atEnd), 0.0f);
    Play(wave, 2.6f, 1.0f);
    EXPECT_EQ(Reach(pose), Reach(atEnd));
}

TEST_F(EmotePlayback, EmoteRigIsCopiedFromTheDefinition)
{
    // Set after the state was created, so the value can reach emoteRig only through the PlayEmote
    // calls.
    species.rig.face = 3.0f;
    Play(0, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(state.emoteRig.face, 3.0f);
}

// Through the dispatcher: a biped dances, a four-legged model never does.
TEST(EmotePosing, OnlyBipedsReceiveEmoteMotion)
{
    ModelLibrary library;
    const game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    const game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
    for (const game::CreatureSpecies* species : {&biped, &wolf}) {
        // Two states run side by side with equal parameters except for the emote, so any
        // difference between the last poses comes from the emote alone.
        PoseState still = pose_test::FreshState();
        PoseState dancing = pose_test::FreshState();
        ModelPose a;
        ModelPose b;
        PoseParams params;
        InitPoseParams(params);
        for (int frame = 0; frame < 30; ++frame) {
            PoseModel(*species, params, kFrame, still, a);
            PoseParams dance = params;
            dance.emoteIndex = 0;
            dance.emoteTime = frame * kFrame;
            PoseModel(*species, dance, kFrame, dancing, b);
        }
        const bool moved = std::fabs(Reach(a) - Reach(b)) > 1e-3f;
        EXPECT_EQ(moved, species == &biped) << species->id;
    }
}

TEST(RemoteEmote, ANewSequenceRestartsTheClock)
{
    RemoteEmoteClock clock;
    struct Step {
        std::uint8_t number;
        std::uint8_t counter;
        float seconds;
        std::int32_t index;
    };
    // Number byte = emote + 1; the counter goes up at every start, even of the same emote.
    const Step steps[] = {
        {0, 0, -1.0f, -1},     // nothing plays
        {4, 1, 0.0f, 3},       // starts
        {4, 1, 0.5f, 3},       // runs
        {4, 1, 1.0f, 3},
        {4, 2, 0.0f, 3},       // the same emote started again
        {4, 2, 0.5f, 3},
        {7, 2, 0.0f, 6},       // another emote
        {0, 2, -1.0f, -1},     // stopped
        {7, 2, 0.0f, 6},       // the same bytes again after a stop
    };
    // Every call passes 0.5 s, yet a start reports 0: the frame time is added only when both bytes
    // match those of the call before, giving 0, 0.5, 1.0 for the first emote.
    for (const Step& step : steps) {
        const RemoteEmote emote = AdvanceRemoteEmote(clock, step.number, step.counter, 0.5f);
        EXPECT_FLOAT_EQ(emote.seconds, step.seconds) << int(step.number) << "/" << int(step.counter);
        EXPECT_EQ(emote.index, step.index);
    }
    // A broken frame time leaves the clock where it was.
    AdvanceRemoteEmote(clock, 7, 2, NAN);
    // The last table step left the clock at 0 and the NAN call added nothing, so 0.25 is the whole
    // time since the start.
    EXPECT_FLOAT_EQ(AdvanceRemoteEmote(clock, 7, 2, 0.25f).seconds, 0.25f);
}

}  // namespace
