/*
 * Checks the pose that AnimateRoc writes for a flying bird: wings, body and feet while it perches,
 * flaps, glides or attacks. The tests that call it directly fill a PoseState and PoseParams by
 * hand, run a single frame and compare slot values, so each case starts from its own fresh state.
 * The glide test instead reads back the weight that the frame leaves in the state. The last test
 * goes through PoseModel, to see that the species' flight value leads to the same posing.
 */
#include "core/vector_math.h"
#include "models/pose/roc_animator.h"

#include <gtest/gtest.h>

#include "models/pose_fixtures.h"

#include "models/pose/pose_dispatcher.h"

namespace {

// A flap angle of 1 makes the wing lift at a full downbeat come out as exactly 1.0, and the lift
// table below relies on that. Flight 1 is what leads PoseModel to the roc's posing, as the last
// test shows by clearing it.
game::CreatureSpecies Roc()
{
    game::CreatureSpecies roc;
    game::InitCreatureSpecies(roc);
    roc.id = "roc";
    roc.style = game::BodyStyle::kFlyer;
    roc.flight = 1;
    roc.flapAngle = 1.0f;
    return roc;
}

// An attack in flight, sinking slowly.
PoseParams Attack(std::uint8_t id, std::uint8_t step, float time, float length)
{
    PoseParams params = pose_test::Attack(id, step, time, length);
    // Sinking at 0.5 stays under the climb rate of 1.5 that rules out gliding, and it adds the
    // nose-up pitch of 0.015 that the posture test expects.
    params.velocity = {0.0f, -0.5f, 0.0f};
    return params;
}

TEST(RocAnimator, ThePerchedBirdFoldsAndNarrowsItsWingsAndRestsItsBody)
{
    PoseState state;
    InitMovementTuning(state);
    state.rocPerch = 1.0f;
    // At this phase a flapping body would dip by 2, so the zero body offset expected below shows
    // that the perch stills the beat.
    state.cyclePhase = kPi / 2.0f;
    // Six seconds into the perch the grooming cycle is between its moves.
    const PoseParams params = Attack(19, 1, 6.0f, 8.0f);
    ModelPose pose;
    AnimateRoc(Roc(), params, 0.1f, state, pose);

    struct WingCase {
        std::size_t slot;
        float sweep;
        float lift;
    };
    // Sweep and lift change sign from the right wing to the left, while the scale is the same for
    // both. The width of exactly 0.5 pins a lower limit on the narrowing.
    for (const WingCase& c : {WingCase{kSlotWingR, 1.45f, -0.5f}, WingCase{kSlotWingL, -1.45f, 0.5f}}) {
        const PartTransform& wing = pose.slots[c.slot];
        EXPECT_FLOAT_EQ(wing.rotation.y, c.sweep) << c.slot;
        EXPECT_FLOAT_EQ(wing.rotation.z, c.lift) << c.slot;
        EXPECT_FLOAT_EQ(wing.scale.x, 0.5f) << c.slot;  // the formula alone gives 0.4775
        EXPECT_FLOAT_EQ(wing.scale.y, 1.0f) << c.slot;
        EXPECT_FLOAT_EQ(wing.scale.z, 0.8f) << c.slot;
    }
    EXPECT_FLOAT_EQ(pose.slots[kSlotBody].rotation.x, 0.0f);
    EXPECT_FLOAT_EQ(pose.slots[kSlotBody].offset.y, 0.0f);
    for (std::size_t slot : {kSlotFootR, kSlotFootL, kSlotFootBackR, kSlotFootBackL})
        EXPECT_FLOAT_EQ(pose.slots[slot].rotation.x, 0.0f) << slot;
}

TEST(RocAnimator, TheBirdFlapsThenGlidesUnlessItClimbs)
{
    struct Case {
        float clock;
        float climb;
        bool glides;
    };
    const Case cases[] = {
        {1.0f, -0.5f, false},  // first 1.6 s of the cycle
        {2.0f, -0.5f, true},
        {4.1f, -0.5f, true},
        {4.3f, -0.5f, false},  // the next cycle begins with flapping
        {2.0f, 1.6f, false},   // climbing faster than 1.5 never glides
    };
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        state.clock = c.clock;
        // Half way leaves room to move up or down, so the direction of one 0.1 s step tells
        // whether the bird is gliding or flapping.
        state.rocGlide = 0.5f;
        PoseParams params = Attack(0, 0, 0.0f, 0.45f);
        params.velocity.y = c.climb;
        ModelPose pose;
        AnimateRoc(Roc(), params, 0.1f, state, pose);
        if (c.glides)
            EXPECT_GT(state.rocGlide, 0.5f) << c.clock << " " << c.climb;
        else
            EXPECT_LT(state.rocGlide, 0.5f) << c.clock << " " << c.climb;
    }
}

TEST(RocAnimator, WingLiftFollowsTheBeatUnlessGlidingOrHeld)
{
    struct Case {
        std::uint8_t attackId;
        std::uint8_t step;
        float phase;
        float glide;
        // Roll of the right wing; the left is expected at its negative. The upbeat goes 0.3 as far
        // as the downbeat, hence -0.3 against 1.0.
        float lift;
        // Minus twice the beat while flapping: sin(pi / 2) = 1 gives -2 and sin(-pi / 2) = -1
        // gives 2. Gliding or held wings give no dip.
        float bodyDip;
    };
    const Case cases[] = {
        {0, 0, kPi / 2.0f, 0.0f, 1.0f, -2.0f},   // full downbeat: lift = flapAngle, body dips
        {0, 0, -kPi / 2.0f, 0.0f, -0.3f, 2.0f},  // upbeat
        {0, 0, kPi / 2.0f, 1.0f, 0.1f, 0.0f},    // gliding wings rest at 0.1
        {14, 3, kPi / 2.0f, 0.0f, 1.1f, 0.0f},   // the dive holds its wings whatever the beat
        {14, 3, -kPi / 2.0f, 0.0f, 1.1f, 0.0f},
        {18, 1, kPi / 2.0f, 0.0f, 0.55f, 0.0f},  // the storm holds them at 0.55 + 0.08 sin 2t (t = 0)
    };
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        state.cyclePhase = c.phase;
        state.rocGlide = c.glide;
        ModelPose pose;
        // Zero frame time keeps the glide where the case put it; otherwise it could ease away from
        // 1 and the lift would leave 0.1.
        AnimateRoc(Roc(), Attack(c.attackId, c.step, 0.0f, 0.45f), 0.0f, state, pose);
        EXPECT_NEAR(pose.slots[kSlotWingR].rotation.z, c.lift, 1e-5f) << int(c.attackId) << " " << c.phase;
        EXPECT_NEAR(pose.slots[kSlotWingL].rotation.z, -c.lift, 1e-5f) << int(c.attackId) << " " << c.phase;
        EXPECT_NEAR(pose.slots[kSlotBody].offset.y, c.bodyDip, 1e-5f) << int(c.attackId) << " " << c.phase;
    }
}

TEST(RocAnimator, AttackPosturesSetPitchAndLegs)
{
    struct Case {
        std::uint8_t attackId;
        std::uint8_t step;
        float time;
        // One case passes 0, which would be a division by zero if the animator did not count it as
        // 0.05.
        float length;
        float pitch;
        float legs;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0.45f, 0.015f, 1.25f},          // sinking at 0.5: nose up by 0.03 * 0.5, legs folded
        {14, 3, 0.0f, 0.45f, -0.5f, -1.0f},          // dive strike, talons out
        {15, 1, 0.0f, 0.45f, -0.35f, -0.9f},         // grab: talons forward
        {16, 1, 0.025f, 0.0f, -0.3f, 0.325f},        // length 0 counts as 0.05, so half way: h = 0.5
        {19, 3, 0.25f, 0.45f, -0.3f, 1.25f * 0.5f},  // taking off folds the legs again
    };
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        ModelPose pose;
        AnimateRoc(Roc(), Attack(c.attackId, c.step, c.time, c.length), 0.0f, state, pose);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.x, c.pitch, 1e-5f) << int(c.attackId);
        EXPECT_NEAR(pose.slots[kSlotFootBackL].rotation.x, c.legs, 1e-5f) << int(c.attackId);
    }
}

TEST(RocAnimator, TheDispatcherPosesARocFlyerWithIt)
{
    struct Case {
        std::uint8_t flight;
        float legs;
    };
    // The folded leg angle of 1.25 is the mark of the roc's posing: a flyer with flight 0 keeps
    // its foot at 0.
    for (const Case& c : {Case{1, 1.25f}, Case{0, 0.0f}}) {
        game::CreatureSpecies species = Roc();
        species.flight = c.flight;
        PoseState state;
        InitMovementTuning(state);
        state.initialized = 1;
        PoseParams params;
        InitPoseParams(params);
        params.onGround = 0;
        ModelPose pose;
        PoseModel(species, params, 0.0f, state, pose);
        EXPECT_NEAR(pose.slots[kSlotFootR].rotation.x, c.legs, 1e-5f) << int(c.flight);
    }
}

}  // namespace
