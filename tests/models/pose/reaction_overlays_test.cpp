/*
 * Runs the reaction overlays (hit flinch, attack swing, telegraph windup, parry stagger, mount
 * jump and rear) on a biped and a wolf and checks what they add to a blank pose. The inputs are
 * ages and flags in PoseParams, while PoseState remembers the age last shown, the blends and the
 * clocks, which is how an overlay tells a new event from one still running. The order of calls on
 * one state therefore matters, and most tests hand in a new blank pose per call but keep the
 * state.
 */
#include "core/vector_math.h"
#include "models/pose/reaction_overlays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose_fixtures.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

ModelPose Blank()
{
    ModelPose pose;
    ResetModelPose(pose);
    return pose;
}

PoseParams Still()
{
    PoseParams params;
    InitPoseParams(params);
    return params;
}

// The comparison is exact, so even a tiny leftover from an overlay counts as a change. Offsets,
// rotations and the whole-body pitch and roll are compared; scale is not.
bool IsBlank(const ModelPose& pose)
{
    const ModelPose blank = Blank();
    for (std::size_t s = 0; s < kPoseSlotCount; ++s) {
        const PartTransform& a = pose.slots[s];
        const PartTransform& b = blank.slots[s];
        if (a.offset.x != b.offset.x || a.offset.y != b.offset.y || a.offset.z != b.offset.z ||
            a.rotation.x != b.rotation.x || a.rotation.y != b.rotation.y || a.rotation.z != b.rotation.z)
            return false;
    }
    return pose.bodyPitch == 0.0f && pose.bodyRoll == 0.0f;
}

class ReactionOverlays : public ::testing::Test {
protected:
    // Declared first because both species are built from it during initialisation.
    ModelLibrary library;
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
};

TEST_F(ReactionOverlays, RigScaleFollowsTheHeadHeight)
{
    struct Case {
        float head;
        float scale;
    };
    // The scale is the head height over 8.5: 17 gives 2.0. It is held between 0.5 and 2.2, so 30
    // (3.53) and 3 (0.35) hit the limits. A height of 0.4 or NaN is no usable head and falls back
    // to 1 instead of being clamped.
    for (const Case& c : {Case{17.0f, 2.0f}, Case{30.0f, 2.2f}, Case{3.0f, 0.5f}, Case{0.4f, 1.0f},
                          Case{8.5f, 1.0f}, Case{NAN, 1.0f}}) {
        game::CreatureSpecies species = biped;
        // boneIndex maps a bone to its place in parts; the height changed here is the one RigScale
        // reads.
        species.parts[static_cast<std::size_t>(species.boneIndex[1])].offset.y = c.head;
        EXPECT_FLOAT_EQ(RigScale(species), c.scale) << c.head;
    }
    game::CreatureSpecies headless;
    game::InitCreatureSpecies(headless);
    EXPECT_FLOAT_EQ(RigScale(headless), 1.0f);
}

TEST_F(ReactionOverlays, AFreshStateShowsNoReaction)
{
    for (const game::CreatureSpecies* species : {&biped, &wolf}) {
        PoseState state = pose_test::FreshState();
        ModelPose pose = Blank();
        PoseParams params = Still();
        params.mountActive = 0;
        // The pose is deliberately not cleared between frames, so a contribution from any of the
        // ten would remain visible.
        for (int frame = 0; frame < 10; ++frame)
            ApplyReactionOverlays(*species, params, kFrame, 0.0f, state, pose);
        EXPECT_TRUE(IsBlank(pose)) << species->id;
        EXPECT_EQ(state.mountEvents, 0);
    }
}

TEST_F(ReactionOverlays, HitSideChangesOnlyOnANewHit)
{
    PoseState state = pose_test::FreshState();
    // With the body facing yaw 0, hitFromYaw is already the direction relative to the creature.
    state.bodyYaw = 0.0f;
    PoseParams params = Still();
    struct Step {
        float age;
        float fromYaw;
        std::uint8_t side;
    };
    // A hit counts as new when its age drops below the one last shown: 0.1 to 0.0 is new, 0.0 to
    // 0.05 is the same hit, 0.05 to 0.01 is new again. One state runs through the steps, so their
    // order is part of the test.
    const Step steps[] = {
        {0.0f, 0.0f, 0},         // from the front: the first hit always counts
        {0.1f, kPi, 0},          // the same hit growing older keeps its side
        {0.0f, kPi, 1},          // a new hit from behind
        {0.05f, kPi / 2, 1},
        {0.01f, kPi / 2, 2},     // a new hit from one side
        {0.0f, -kPi / 2, 3},     // and from the other
    };
    for (const Step& step : steps) {
        params.hitAge = step.age;
        params.hitFromYaw = step.fromYaw;
        ModelPose pose = Blank();
        ApplyHitFlinch(biped, params, state, pose);
        EXPECT_EQ(state.hitSide, step.side) << step.age << " " << step.fromYaw;
    }
}

// The tumble turns the model exactly once between 0.06 s and 0.42 s.
TEST_F(ReactionOverlays, HitTumbleTurnsOnceInsideItsSpan)
{
    PoseState state = pose_test::FreshState();
    PoseParams params = Still();
    struct Case {
        float age;
        float pitch;
    };
    // The ages only rise, so the shared state sees a single hit. 0.24 is the middle of the span
    // and gives half a turn; at 0.42 the full turn is back at 0, so the model does not jump when
    // the tumble ends.
    for (const Case& c : {Case{0.03f, 0.0f}, Case{0.06f, 0.0f}, Case{0.24f, kPi}, Case{0.42f, 0.0f},
                          Case{0.5f, 0.0f}, Case{0.6f, 0.0f}}) {
        params.hitAge = c.age;
        ModelPose pose = Blank();
        ApplyHitFlinch(biped, params, state, pose);
        EXPECT_NEAR(pose.bodyPitch, c.pitch, 1e-4f) << c.age;
        EXPECT_EQ(pose.bodyRoll, 0.0f) << c.age;
    }
    // Once the reaction is over the shown age is parked at 10, so the next hit, whatever its small
    // age, is recognised as new.
    EXPECT_FLOAT_EQ(state.hitAgeShown, 10.0f);
    // A hit from behind tumbles backwards; the wolf never flinches.
    PoseState back = pose_test::FreshState();
    params.hitAge = 0.24f;
    params.hitFromYaw = kPi;
    ModelPose pose = Blank();
    ApplyHitFlinch(biped, params, back, pose);
    EXPECT_NEAR(pose.bodyPitch, -kPi, 1e-4f);
    ModelPose wolfPose = Blank();
    ApplyHitFlinch(wolf, params, back, wolfPose);
    EXPECT_TRUE(IsBlank(wolfPose));
}

TEST_F(ReactionOverlays, SwingUsesTheStrikingHand)
{
    // Hand movement is in units of the rig scale, so the expected values hold for the fixture's
    // size.
    const float k = RigScale(biped);
    PoseParams params = Still();
    PoseState state = pose_test::FreshState();
    // The right hand swings across from -3.6k to +2.4k, at full envelope (0.06..0.16 s).
    params.swingAge = 0.06f;
    ModelPose start = Blank();
    ApplyAttackSwing(biped, params, state, start);
    EXPECT_NEAR(start.slots[kSlotHandR].offset.x, 2.4f * k, 1e-4f);
    // Barely started, the envelope is close to zero and the hand has hardly moved, so only the
    // side it starts from is checked.
    params.swingAge = 0.0001f;
    ModelPose early = Blank();
    ApplyAttackSwing(biped, params, state, early);
    EXPECT_LT(early.slots[kSlotHandR].offset.x, 0.0f);

    // The roles swap: the left hand now strikes 3.2k forward while the right one pulls back by
    // 0.8k.
    params.offHand = 1;
    params.swingAge = 0.1f;
    ModelPose left = Blank();
    ApplyAttackSwing(biped, params, state, left);
    EXPECT_NEAR(left.slots[kSlotHandL].offset.z, 3.2f * k, 1e-4f);
    EXPECT_NEAR(left.slots[kSlotHandR].offset.z, -0.8f * k, 1e-4f);

    params.swingAge = 0.4f;  // the window has closed
    ModelPose after = Blank();
    ApplyAttackSwing(biped, params, state, after);
    EXPECT_TRUE(IsBlank(after));
    EXPECT_FLOAT_EQ(state.swingAgeShown, 10.0f);
}

TEST_F(ReactionOverlays, ABossNeverShowsTheWindup)
{
    // The boss is the same wolf with only the boss flag set, so a difference in the pose can come
    // from nothing else.
    game::CreatureSpecies boss = wolf;
    boss.boss.present = true;
    PoseParams params = Still();
    params.telegraphLeft = 0.05f;
    for (const game::CreatureSpecies* species : {&wolf, &boss}) {
        PoseState state = pose_test::FreshState();
        ModelPose pose = Blank();
        // The windup builds up in the state over frames. Only the pose of the last frame is kept
        // and compared.
        for (int frame = 0; frame < 20; ++frame) {
            pose = Blank();
            ApplyTelegraphWindup(*species, params, kFrame, state, pose);
        }
        EXPECT_EQ(IsBlank(pose), species == &boss);
    }
}

TEST_F(ReactionOverlays, StaggerEasesOutAfterTheParryEnds)
{
    PoseState state = pose_test::FreshState();
    PoseParams params = Still();
    params.parryStagger = 1.0f;
    // Half a second at rate 14 brings the blend to 1 - exp(-7), about 0.999, and the clock to 0.5.
    for (int frame = 0; frame < 30; ++frame) {
        ModelPose pose = Blank();
        ApplyParryStagger(biped, params, kFrame, state, pose);
    }
    EXPECT_GT(state.staggerBlend, 0.99f);
    EXPECT_FLOAT_EQ(state.staggerClock, 0.5f);
    params.parryStagger = 0.0f;
    float seconds = 0.0f;
    // The 2 s limit ends the loop even if the blend never fades. The expected time is ln(1000) /
    // 14, about 0.49 s, the time to fall from 1 to 0.001.
    while (state.staggerBlend >= 0.001f && seconds < 2.0f) {
        ModelPose pose = Blank();
        ApplyParryStagger(biped, params, kFrame, state, pose);
        seconds += kFrame;
    }
    EXPECT_NEAR(seconds, std::log(1000.0f) / 14.0f, 0.05f);  // rate 14: about half a second to vanish
    EXPECT_NEAR(state.staggerClock, 0.5f + seconds, 1e-3f);  // the clock kept running
}

// A mount leaving the ground without rising fast does not count as jumping.
TEST_F(ReactionOverlays, MountJumpNeedsARiseWithinAFifthOfASecond)
{
    struct Case {
        float riseSpeed;
        bool jumped;
    };
    // 2.9 and 6.0 lie on either side of the rise speed that counts as a jump. The first row is a
    // mount walking off an edge.
    for (const Case& c : {Case{0.0f, false}, Case{2.9f, false}, Case{6.0f, true}}) {
        PoseState state = pose_test::FreshState();
        PoseParams params = Still();
        params.mountActive = 1;
        params.onGround = 0;
        params.velocity = {0.0f, c.riseSpeed, 0.0f};
        std::uint8_t events = 0;
        for (int frame = 0; frame < 30; ++frame) {
            ModelPose pose = Blank();
            AnimateMountJump(wolf, params, kFrame, 0.0f, state, pose);
            // Events are gathered after every call, since one may be reported for a single frame
            // only.
            events |= state.mountEvents;
            // Slows the rise like gravity: from 6.0 the mount stops climbing after ten frames and
            // then falls.
            params.velocity.y -= 0.6f;
        }
        // Touching down reports a landing only if a jump was counted before, so both flags are
        // expected to agree.
        params.onGround = 1;
        ModelPose pose = Blank();
        AnimateMountJump(wolf, params, kFrame, 0.0f, state, pose);
        events |= state.mountEvents;
        EXPECT_EQ((events & kMountJumped) != 0, c.jumped) << c.riseSpeed;
        EXPECT_EQ((events & kMountLanded) != 0, c.jumped) << c.riseSpeed;
        EXPECT_EQ(state.jumpBlend > 0.1f, c.jumped) << c.riseSpeed;
    }
}

// A ridden mount stopping from a gallop rears high; a led one pulls up 0.1 s after the stop.
TEST_F(ReactionOverlays, StopsFromSpeedRearOrPullUp)
{
    // Speeds scale with the voxel size, so the same thresholds suit small and large mounts.
    const float k = wolf.voxelSize / 0.1f;
    struct Case {
        bool ridden;
        float stopSpeed;
        std::uint8_t kind;
        bool reared;
    };
    // A ridden mount rears only once it has nearly stopped: 0.5k is slow enough, 2.0k is not. The
    // led one reacts to the end of steering, so it pulls up even while still moving at 3.0k.
    for (const Case& c : {Case{true, 0.5f * k, 1, true}, Case{true, 2.0f * k, 1, false},
                          Case{false, 3.0f * k, 0, true}}) {
        PoseState state = pose_test::FreshState();
        PoseParams params = Still();
        params.mountActive = 1;
        params.ridden = c.ridden ? 1 : 0;
        params.steering = c.ridden ? 0 : 1;
        params.steerVelocity = {12.0f, 0.0f, 0.0f};
        // The stop reaction needs a fast run before it, which this second at 8k builds up in the
        // state.
        for (int frame = 0; frame < 60; ++frame) {  // a second of fast running
            ModelPose pose = Blank();
            AnimateMountJump(wolf, params, kFrame, 8.0f * k, state, pose);
        }
        params.steerVelocity = {0.0f, 0.0f, 0.0f};
        std::uint8_t events = 0;
        float firstRear = -1.0f;
        for (int frame = 0; frame < 20; ++frame) {
            ModelPose pose = Blank();
            AnimateMountJump(wolf, params, kFrame, c.stopSpeed, state, pose);
            // Only the first report is timed. The frame's own step counts as passed, hence frame +
            // 1.
            if ((state.mountEvents & kMountReared) != 0 && firstRear < 0.0f)
                firstRear = static_cast<float>(frame + 1) * kFrame;
            events |= state.mountEvents;
        }
        EXPECT_EQ((events & kMountReared) != 0, c.reared) << c.ridden << " " << c.stopSpeed;
        if (c.reared)
            EXPECT_EQ(state.rearKind, c.kind);
        // The accepted range is about 0.1 to 0.133 s, the delay plus up to two frames, because the
        // stop is only noticed on a frame boundary.
        if (c.reared && !c.ridden)
            EXPECT_NEAR(firstRear, 0.1f + kFrame, kFrame + 1e-4f);
    }
}

TEST_F(ReactionOverlays, TrapezoidEnvelopeRisesHoldsAndFalls)
{
    // The arguments after the time are rise, hold and fall, here 0.9 s in total. At 0.1 the rise
    // is half done, 0.4 lies in the hold from 0.2 to 0.5, and at 0.7 half of the fall has passed:
    // 1 - 0.2 / 0.4 = 0.5.
    EXPECT_FLOAT_EQ(TrapezoidEnvelope(0.0f, 0.2f, 0.3f, 0.4f), 0.0f);
    EXPECT_FLOAT_EQ(TrapezoidEnvelope(0.1f, 0.2f, 0.3f, 0.4f), 0.5f);
    EXPECT_FLOAT_EQ(TrapezoidEnvelope(0.4f, 0.2f, 0.3f, 0.4f), 1.0f);
    EXPECT_FLOAT_EQ(TrapezoidEnvelope(0.7f, 0.2f, 0.3f, 0.4f), 0.5f);
    EXPECT_FLOAT_EQ(TrapezoidEnvelope(2.0f, 0.2f, 0.3f, 0.4f), 0.0f);
}

}  // namespace
