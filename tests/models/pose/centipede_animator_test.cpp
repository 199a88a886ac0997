/*
 * Runs the centipede animator over many frames and checks both the pose and the smoothed values it
 * keeps in PoseState, such as chainYaw, chainBend and crawlLift. Because those values carry over,
 * one state has to be passed from frame to frame, while the pose is reset before a new frame is
 * written. Settle repeats a fixed attack moment until the smoothing has run out; other tests step
 * frame by frame to see the motion on its way. The last test goes through PoseModel to check that
 * the crawl flag selects this animator.
 */
#include "models/pose/centipede_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose/motion_math.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

// This is 1.7 pi, short of a full turn of about 6.283, so the coil does not quite close.
constexpr float kCoilAngle = 5.340708f;

game::CreatureSpecies Centipede(int segments, bool tail)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "centipede";
    species.style = game::BodyStyle::kInsect;
    species.crawl = 1;
    species.crawlSegments = segments;
    species.crawlSpacing = 0.0f;  // 0.5 or less means the default 6
    species.voxelSize = 0.1f;
    const std::int32_t body = pose_test::AddPart(species, game::BoneId::kBody, -1, 0, {0, 2, 0}, {2, 1, 2});
    if (tail)
        pose_test::AddPart(species, game::BoneId::kTail, body, 0, {0, 2, -20}, {1, 1, 2});
    return species;
}

using pose_test::Attack;
using pose_test::FreshState;

// Runs the animator long enough for every smoothed value to settle on its target.
ModelPose Settle(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state)
{
    ModelPose pose;
    for (int frame = 0; frame < 200; ++frame) {
        // The state carries over but the pose does not: what is returned was written by the last
        // frame alone.
        ResetModelPose(pose);
        AnimateCentipede(species, params, 0.1f, state, pose);
    }
    return pose;
}

TEST(CentipedeAnimator, NoJointBendsMoreThanNineTenthsOfARadian)
{
    struct Case {
        int segments;
        bool tail;
        float turn;        // head yaw jump on the spot
        float firstJoint;  // the first link's wrapped yaw behind the head afterwards
    };
    const Case cases[] = {
        {8, true, 0.5f, -0.5f * (1.0f - 0.08f)},  // at speed 0 the link follows by k = 0.8 dt
        {8, true, 2.5f, -0.9f},                   // a sharp turn is held at the joint limit
        {3, false, -3.0f, 0.9f},
        {12, true, 3.1f, -0.9f},  // more than eight segments counts as eight
    };
    for (const Case& c : cases) {
        const game::CreatureSpecies species = Centipede(c.segments, c.tail);
        PoseState state = FreshState();
        PoseParams params;
        InitPoseParams(params);
        ModelPose pose;
        // A frame before the first turn lines the chain up with the head, which the expected first
        // joint takes for granted.
        AnimateCentipede(species, params, 0.1f, state, pose);
        for (int frame = 0; frame < 4; ++frame) {
            state.bodyYaw += c.turn;
            ResetModelPose(pose);
            AnimateCentipede(species, params, 0.1f, state, pose);
            // The head end is one link, then come at most eight segments and the tail: twelve
            // segments with a tail give 8 + 1 + 1 = 10.
            const std::size_t links = std::min(c.segments, 8) + 1 + (c.tail ? 1 : 0);
            for (std::size_t i = 1; i < links; ++i)
                EXPECT_LE(std::fabs(WrapAngle(state.chainYaw[i] - state.chainYaw[i - 1])), 0.9f + 1e-5f)
                    << c.segments << " turn " << c.turn << " frame " << frame << " link " << i;
            // Only the first turn starts from a straight chain, so only then is the joint's exact
            // value known.
            if (frame == 0)
                EXPECT_NEAR(WrapAngle(state.chainYaw[1] - state.chainYaw[0]), c.firstJoint, 1e-5f) << c.turn;
        }
        // The first link takes the body's yaw outright instead of following it, so the two match
        // exactly.
        EXPECT_EQ(state.bodyYaw, state.chainYaw[0]);
    }
}

// The chain sinks by 6 for each link, the default spacing, plus 20. Three segments with the head
// end and a tail make five links: 5 * 6 + 20 = 50.
TEST(CentipedeAnimator, UnderTheSandTheWholeChainSinksAndTheLegsFold)
{
    struct Case {
        int segments;
        bool tail;
        float sunk;  // -(links * 6 + 20)
    };
    const Case cases[] = {
        {0, false, -26.0f},
        {3, true, -50.0f},
        {8, false, -74.0f},
        {12, false, -74.0f},  // capped at eight segments
    };
    for (const Case& c : cases) {
        PoseState state = FreshState();
        const ModelPose pose = Settle(Centipede(c.segments, c.tail), Attack(21, 1, 0.2f, 1.0f), state);
        EXPECT_NEAR(state.crawlLift, c.sunk, 1e-3f) << c.segments;
        EXPECT_NEAR(pose.slots[kSlotBody].offset.y, c.sunk, 1e-3f) << c.segments;
        EXPECT_NEAR(state.crawlStride, 0.0f, 1e-5f);
        // The species has no leg parts, yet the front pair's slots are written, even for a chain
        // without segments.
        const std::size_t rightFront = kFirstExtraPoseSlot + game::LegExtraSlot(0, false);
        const std::size_t leftFront = kFirstExtraPoseSlot + game::LegExtraSlot(0, true);
        EXPECT_NEAR(pose.slots[rightFront].rotation.z, 0.7f, 1e-4f);
        EXPECT_NEAR(pose.slots[leftFront].rotation.z, -0.7f, 1e-4f);
    }
}

// Each segment bends by an equal share of the coil and the tail by 0.6 of one. With two segments
// the share is about 1.780 and the tail ends at 2.6 shares, about 4.63; with eight it is about
// 0.593 and 8.6 shares, about 5.10.
TEST(CentipedeAnimator, TheCoilClosesToNearlyTheSameAngleWhateverTheSegmentCount)
{
    for (int n : {2, 5, 8}) {
        PoseState state = FreshState();
        Settle(Centipede(n, true), Attack(23, 1, 0.0f, 1.0f), state);
        const float share = kCoilAngle / static_cast<float>(n + 1);
        const auto last = static_cast<std::size_t>(n);
        EXPECT_NEAR(state.chainBend[last], static_cast<float>(n) * share, 1e-4f) << n;
        EXPECT_NEAR(state.chainBend[last + 1], (static_cast<float>(n) + 0.6f) * share, 1e-4f) << n;
        EXPECT_NEAR(state.crawlFollow, 0.0f, 1e-5f) << n;
    }
}

TEST(CentipedeAnimator, RearingPitchTheHeadEndUp)
{
    struct Case {
        std::uint8_t attackId;
        std::uint8_t step;
        float time;
        float length;
        float headEndPitch;
    };
    const Case cases[] = {
        {22, 0, 0.025f, 0.0f, 1.05f * 0.5f},  // a length of 0 counts as 0.05: half reared
        {22, 0, 1.0f, 1.0f, 1.05f},
        {22, 1, 0.0f, 1.0f, 0.25f},  // the strike
        {25, 1, 0.0f, 1.0f, 1.05f},
        {0, 0, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        PoseState state = FreshState();
        const ModelPose pose = Settle(Centipede(4, false), Attack(c.attackId, c.step, c.time, c.length), state);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.x, -c.headEndPitch, 1e-4f) << int(c.attackId) << " " << c.time;
    }
}

// Two equal states run side by side, one idle and one given an attack id outside the 21 to 25 used
// above. They are not reset between the ids, so a difference the first one left in the state could
// still show under the second.
TEST(CentipedeAnimator, AttacksOfOtherCreaturesLeaveTheDefaultCrawl)
{
    const game::CreatureSpecies species = Centipede(5, true);
    PoseState idle = FreshState();
    idle.moveBlend = 0.6f;
    PoseState other = idle;
    ModelPose idlePose;
    ModelPose otherPose;
    for (std::uint8_t id : {std::uint8_t{19}, std::uint8_t{28}}) {
        for (int frame = 0; frame < 5; ++frame) {
            ResetModelPose(idlePose);
            ResetModelPose(otherPose);
            AnimateCentipede(species, Attack(0, 0, 0.0f, 1.0f), 0.05f, idle, idlePose);
            AnimateCentipede(species, Attack(id, 1, 0.3f, 1.0f), 0.05f, other, otherPose);
        }
        for (std::size_t s = 0; s < kPoseSlotCount; ++s) {
            EXPECT_EQ(idlePose.slots[s].rotation.x, otherPose.slots[s].rotation.x) << int(id) << " " << s;
            EXPECT_EQ(idlePose.slots[s].rotation.y, otherPose.slots[s].rotation.y) << int(id) << " " << s;
            EXPECT_EQ(idlePose.slots[s].offset.y, otherPose.slots[s].offset.y) << int(id) << " " << s;
        }
    }
}

// With no segments and no tail there is nothing behind the head end to bend, even in the coil. The
// slots of joints, tail and second leg pair must keep their reset values.
TEST(CentipedeAnimator, AChainOfTheHeadEndAloneWritesNoJoint)
{
    PoseState state = FreshState();
    state.crawlSway = 0.3f;
    const ModelPose pose = Settle(Centipede(0, false), Attack(23, 1, 0.0f, 1.0f), state);
    for (std::uint32_t segment = 1; segment <= 8; ++segment) {
        const PartTransform& joint = pose.slots[kFirstExtraPoseSlot + game::SegmentExtraSlot(segment)];
        EXPECT_EQ(joint.rotation.x, 0.0f) << segment;
        EXPECT_EQ(joint.rotation.y, 0.0f) << segment;
    }
    EXPECT_EQ(pose.slots[kSlotTail].rotation.y, 0.0f);
    EXPECT_EQ(pose.slots[kFirstExtraPoseSlot + game::LegExtraSlot(1, false)].rotation.z, 0.0f);
}

TEST(CentipedeAnimator, TheDispatcherPosesACentipedeInsectWithIt)
{
    struct Case {
        std::uint8_t crawl;
        float antennaYaw;
    };
    // At clock 0 with no spread the right antenna is turned by 0.25 sin 1 + 0.08 sin 2.
    for (const Case& c : {Case{1, 0.25f * std::sin(1.0f) + 0.08f * std::sin(2.0f)}, Case{0, 0.0f}}) {
        game::CreatureSpecies species = Centipede(4, true);
        species.crawl = c.crawl;
        PoseState state = FreshState();
        state.initialized = 1;
        PoseParams params;
        InitPoseParams(params);
        ModelPose pose;
        // A zero time step keeps the clock at 0, for which the antenna's yaw, about 0.283, was
        // worked out.
        PoseModel(species, params, 0.0f, state, pose);
        EXPECT_NEAR(pose.slots[kFirstExtraPoseSlot + game::kAntennaRSlot].rotation.y, c.antennaYaw, 1e-5f)
            << int(c.crawl);
    }
}

}  // namespace
