#include "core/vector_math.h"
#include "models/pose/jotunn_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

// The right arm's swing as the biped animator left it.
constexpr float kBipedArmSwing = 0.5f;

game::CreatureSpecies Jotunn()
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "jotunn";
    species.style = game::BodyStyle::kBiped;
    species.giant = 1;
    return species;
}

using pose_test::Attack;

ModelPose BipedPose()
{
    ModelPose pose;
    pose.slots[kSlotHandR].rotation.x = kBipedArmSwing;
    pose.slots[kSlotHead].rotation.y = 0.4f;
    return pose;
}

// Poses long enough for every smoothed target to be reached.
ModelPose Settle(const PoseParams& params, PoseState& state)
{
    ModelPose pose;
    for (int frame = 0; frame < 200; ++frame) {
        pose = BipedPose();
        AnimateBipedJotunn(Jotunn(), params, 0.1f, state, pose);
    }
    return pose;
}

TEST(JotunnAnimator, WalkingWithoutAnAttackTheGiantLeansRollsAndCarriesItsClub)
{
    struct Case {
        std::uint8_t attackId;  // none, or another creature's attack: only the defaults
        float walk;
    };
    const Case cases[] = {{0, 1.0f}, {0, 0.5f}, {0, 0.0f}, {27, 1.0f}, {35, 0.5f}};
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        state.moveBlend = c.walk;
        state.gaitPhase = kPi / 2.0f;
        const ModelPose pose = Settle(Attack(c.attackId, 1, 0.3f, 1.0f), state);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.x, 0.05f * c.walk, 1e-5f) << c.walk;
        EXPECT_NEAR(pose.slots[kSlotHead].rotation.x, -0.025f * c.walk, 1e-5f) << c.walk;
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.z, 0.07f * c.walk, 1e-5f) << c.walk;
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x, (1.0f - 0.7f * c.walk) * kBipedArmSwing + 0.22f * c.walk,
                    1e-5f)
            << c.walk;
        EXPECT_NEAR(pose.slots[kSlotBody].offset.y, 0.0f, 1e-5f);
    }
}

TEST(JotunnAnimator, AttackStepsSettleOnTheirPostures)
{
    struct Case {
        std::uint8_t attackId;
        std::uint8_t step;
        float time;
        float length;
        float crouch;    // how far the body sinks
        float club;      // the right arm's rotation
        float headPitch;
    };
    const Case cases[] = {
        // Waking: crouched, club arm locked at -1, head raised by 0.6 less half the 0.25 lean.
        {28, 0, 0.0f, 1.0f, 7.0f, -1.0f, 0.6f - 0.125f},
        // The smash drives the club down to -1.49 and lowers the body by 4.
        {29, 1, 0.0f, 1.0f, 4.0f, -1.49f, -0.3f},
        // A length of 0 counts as 0.05: 0.025 s into the raise is half way.
        {29, 0, 0.025f, 0.0f, 0.5f, 0.1f - 3.65f * 0.5f, -0.125f + 0.045f},
        // Exhausted, half crouched: the club arm is held with weight 0.5.
        {34, 0, 0.025f, 0.0f, 3.5f, 0.5f * kBipedArmSwing - 0.5f, 0.175f - 0.0625f},
        // Bent over for the ice needles.
        {33, 1, 0.0f, 1.0f, 6.0f, -1.8f, -0.4f - 0.375f},
    };
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        const ModelPose pose = Settle(Attack(c.attackId, c.step, c.time, c.length), state);
        const auto label = testing::Message() << int(c.attackId) << " step " << int(c.step);
        EXPECT_NEAR(pose.slots[kSlotBody].offset.y, -c.crouch, 1e-4f) << label;
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x, c.club, 1e-4f) << label;
        EXPECT_NEAR(pose.slots[kSlotHead].rotation.x, c.headPitch, 1e-4f) << label;
    }
}

TEST(JotunnAnimator, ANewStepIsApproachedAtItsOwnRateAndNeverSnaps)
{
    struct Case {
        std::uint8_t attackId;
        std::uint8_t step;
        float rate;
        float crouch;
    };
    const Case cases[] = {
        {29, 1, 22.0f, 4.0f},
        {31, 1, 30.0f, 3.0f},
        {33, 2, 3.0f, 6.0f},  // at its start the release still weighs 1
        {28, 0, 20.0f, 7.0f},
    };
    constexpr float kFrame = 1.0f / 60.0f;
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        ModelPose pose = BipedPose();
        AnimateBipedJotunn(Jotunn(), Attack(c.attackId, c.step, 0.0f, 1.0f), kFrame, state, pose);
        EXPECT_NEAR(pose.slots[kSlotBody].offset.y, -c.crouch * (1.0f - std::exp(-c.rate * kFrame)), 1e-4f)
            << int(c.attackId);
    }
}

TEST(JotunnAnimator, TheSleepingGiantDoesNotLookAroundAndTurnsSlowly)
{
    struct Case {
        std::uint8_t step;
        float headYaw;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{2, 0.4f}}) {
        PoseState state;
        InitMovementTuning(state);
        PoseParams params = Attack(28, c.step, 0.0f, 1.0f);
        params.hasWorldYaw = 1;
        params.worldYaw = 1.0f;
        ModelPose pose = BipedPose();
        AnimateBipedJotunn(Jotunn(), params, 0.1f, state, pose);
        EXPECT_EQ(pose.slots[kSlotHead].rotation.y, c.headYaw) << int(c.step);
        EXPECT_NEAR(state.bodyYaw, 1.0f - std::exp(-0.25f), 1e-5f);
    }
    PoseState state;
    InitMovementTuning(state);
    ModelPose pose = BipedPose();
    AnimateBipedJotunn(Jotunn(), Attack(0, 0, 0.0f, 1.0f), 0.1f, state, pose);
    EXPECT_EQ(state.bodyYaw, 0.0f);  // without its own heading the giant keeps the body yaw
}

TEST(JotunnAnimator, TheDispatcherLaysItOverAJotunnBiped)
{
    ModelLibrary library;
    game::CreatureSpecies plain = pose_test::FixtureBiped(library);
    game::CreatureSpecies giant = plain;
    giant.giant = 1;
    const PoseParams params = Attack(33, 1, 0.0f, 1.0f);
    ModelPose poses[2];
    const game::CreatureSpecies* species[2] = {&plain, &giant};
    for (int i = 0; i < 2; ++i) {
        PoseState state;
        InitMovementTuning(state);
        state.initialized = 1;
        PoseModel(*species[i], params, 0.1f, state, poses[i]);
    }
    // Braced, the left hand reaches 12 voxels down at rate 12.
    EXPECT_NEAR(poses[1].slots[kSlotHandL].offset.y - poses[0].slots[kSlotHandL].offset.y,
                -12.0f * (1.0f - std::exp(-1.2f)), 1e-4f);
}

}  // namespace
