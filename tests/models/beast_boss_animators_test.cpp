/*
 * Runs the boss animators on made-up bodies and checks the poses and the smoothed values they
 * leave behind. A test builds a species with the bones the animator moves, sets attack, step, time
 * and phase in the parameters, and runs frames of 1/60 s on one PoseState. That state carries the
 * smoothing from frame to frame, so a test either starts fresh, goes on with the same state, or
 * copies one that has settled. Most tests call an animator directly; those about the gait and the
 * choice of animator go through PoseModel.
 */
#include "core/vector_math.h"
#include "models/pose/boss_animators.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beast_pose_fixtures.h"
#include "models/draw/matrix_chain.h"
#include "models/pose/motion_math.h"
#include "models/pose/pose_dispatcher.h"

namespace {

using beast_pose_test::kFrame;
using beast_pose_test::RunFrames;
using game::BoneId;

PoseParams Alert(std::uint8_t attack, std::uint8_t step, float time, float length)
{
    PoseParams params = pose_test::Attack(attack, step, time, length);
    params.alert = 1;
    return params;
}

// The four-legged body has no hands or wings of its own, so the right hand and both wings are
// added here. The animation set is the number that PoseModel uses to find the animator.
game::CreatureSpecies Quadruped(game::BossAnimation set)
{
    game::CreatureSpecies beast = beast_pose_test::Boss(game::BodyStyle::kQuadruped, set, beast_pose_test::kFourLegs);
    beast_pose_test::AddBone(beast, BoneId::kHandR, {0, 12, 8});
    beast_pose_test::AddBone(beast, BoneId::kWingR, {-4, 14, 0});
    beast_pose_test::AddBone(beast, BoneId::kWingL, {4, 14, 0});
    return beast;
}

TEST(Excavadora, TheBodyNeverTrailsTheWorldYawByMoreThanThreeTenths)
{
    for (float jump : {2.0f, -2.5f, 3.1f, 0.2f}) {
        PoseParams params = Alert(0, 0, 0.0f, 1.0f);
        params.hasWorldYaw = 1;
        params.worldYaw = jump;
        PoseState state = pose_test::FreshState();
        ModelPose pose;
        // A single frame after the jump is enough: the limit must hold at once, not after some
        // smoothing. With a jump to 2.0 the body has to stand between 1.7 and 2.3.
        AnimateExcavadora(Quadruped(6), params, kFrame, state, pose);
        // Wrapped, so that a body just across the half turn from the target counts as close.
        // Without it, 3.1 against -3.1 would look like a lag of 6.2.
        const float lag = WrapAngle(state.bodyYaw - jump);
        EXPECT_LE(std::fabs(lag), 0.3f + 1e-5f) << jump;
        // The jump of 0.2 lies inside the limit, so the body may lag by less and just the upper
        // bound applies.
        if (std::fabs(jump) > 0.3f)
            EXPECT_NEAR(std::fabs(lag), 0.3f, 1e-4f) << jump;  // held at the limit, not snapped
    }
}

TEST(Excavadora, TheDrillTurnsBackAfterTheCharge)
{
    struct Case {
        std::uint8_t step;
        float speed;  // radians per second once settled
    };
    for (const Case& c : {Case{2, 30.0f}, Case{4, -6.0f}}) {
        PoseState state = pose_test::FreshState();
        // Three seconds let the drill reach its steady speed before a single further frame is
        // measured.
        RunFrames(AnimateExcavadora, Quadruped(6), Alert(62, c.step, 0.0f, 1.0f), 3.0f, state);
        const float before = state.bossSmooth[6];
        RunFrames(AnimateExcavadora, Quadruped(6), Alert(62, c.step, 0.0f, 1.0f), kFrame, state);
        // At 30 radians per second a frame turns 0.5, and at -6 it turns -0.1. Both are well below
        // half a turn, so wrapping the difference gives the true step even when the stored angle
        // passes 0 or a full turn.
        const float turned = WrapAngle(state.bossSmooth[6] - before);
        EXPECT_NEAR(turned / kFrame, c.speed, 0.05f) << int(c.step);
        // The stored angle must stay within one turn in both directions: turning back past 0
        // continues from just under a full turn.
        EXPECT_GE(state.bossSmooth[6], 0.0f);
        EXPECT_LT(state.bossSmooth[6], kTwoPi);
    }
}

TEST(Hrimfaxi, TheCrestsAreShedForGoodOncePastHalfThePhase)
{
    struct Case {
        float phase;
        bool shed;
    };
    // The limit itself still keeps the crests: 0.5 is not past half, 0.51 is.
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, false}, Case{0.51f, true}, Case{1.0f, true}}) {
        // Through the shake-off and back to rest: the shed crests never come back.
        for (std::uint8_t attack : {89, 0, 86}) {
            PoseParams params = Alert(attack, 0, 0.8f, 1.0f);
            params.bossPhase = c.phase;
            // A fresh state for each attack means that the phase alone must decide. An animator
            // that merely remembered having played attack 89 would fail for 0 and 86.
            PoseState state = pose_test::FreshState();
            const ModelPose pose = RunFrames(AnimateHrimfaxi, Quadruped(12), params, 1.0f, state);
            for (std::size_t slot : {kSlotWingR, kSlotWingL}) {
                // A shed crest is shrunk to a hundredth of its size, not to zero.
                EXPECT_FLOAT_EQ(pose.slots[slot].scale.x, c.shed ? 0.01f : 1.0f) << c.phase << " " << int(attack);
                EXPECT_FLOAT_EQ(pose.slots[slot].scale.y, c.shed ? 0.01f : 1.0f) << c.phase;
            }
        }
    }
}

TEST(Hrimfaxi, FrozenInTheIceBodyHeadAndTailStandAtRestWhateverTheGaitDid)
{
    const game::CreatureSpecies mammoth = Quadruped(12);
    // Attack 28 at step 0 holds the boss in the ice, and step 1 lets it go.
    PoseParams params = Alert(28, 0, 0.2f, 1.0f);
    // The speed gives the gait something to do, so that zero rotations mean the ice has overruled
    // it.
    params.velocity = {0.0f, 0.0f, 4.0f};
    PoseState frozen = pose_test::FreshState();
    ModelPose pose;
    // PoseModel is used in place of the animator, because the test is about the gait's pose being
    // undone as well.
    for (int i = 0; i < 60; ++i)
        PoseModel(mammoth, params, kFrame, frozen, pose);
    for (std::size_t slot : {kSlotBody, kSlotTail}) {
        EXPECT_FLOAT_EQ(pose.slots[slot].rotation.x, 0.0f) << slot;
        EXPECT_FLOAT_EQ(pose.slots[slot].offset.x, 0.0f) << slot;
    }
    EXPECT_FLOAT_EQ(pose.slots[kSlotTail].rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(pose.slots[kSlotHead].rotation.z, 0.0f);

    // Once it breaks free the gait moves the tail again.
    params.attackStep = 1;
    // A new state, so that nothing held over from the frozen run affects the gait.
    PoseState free = pose_test::FreshState();
    for (int i = 0; i < 60; ++i)
        PoseModel(mammoth, params, kFrame, free, pose);
    EXPECT_NE(pose.slots[kSlotTail].rotation.y, 0.0f);
}

TEST(Vorgrath, CollapsedItLiesNineLowerWithSplayedLegsAndRisesInFiveJerks)
{
    // This settled heap is the starting point of each case below. Copying it keeps the cases
    // independent of their order.
    PoseState heap = pose_test::FreshState();
    const ModelPose down = RunFrames(AnimateVorgrath, Quadruped(15), Alert(28, 0, 0.0f, 1.0f), 3.0f, heap);
    EXPECT_NEAR(down.slots[kSlotBody].offset.y, -9.0f, 1e-3f);
    struct Leg {
        std::size_t slot;
        float side;
    };
    for (const Leg& leg : {Leg{kSlotFootR, 1.0f}, Leg{kSlotFootL, -1.0f}, Leg{kSlotFootBackR, 1.0f},
                           Leg{kSlotFootBackL, -1.0f}}) {
        // The right legs move 3 towards positive x and the left legs 3 the other way.
        EXPECT_NEAR(down.slots[leg.slot].offset.x, 3.0f * leg.side, 1e-3f) << leg.slot;
        EXPECT_NEAR(down.slots[leg.slot].offset.y, -4.0f, 1e-3f) << leg.slot;
    }

    struct Case {
        float share;
        float collapse;
    };
    // Each completed fifth of the step takes a tenth off the collapse. A share of 0.19 is still in
    // the first fifth and stays at 1.0, while 0.21 has completed one and gives 0.9, which puts the
    // body at -8.1. At 0.99 four are complete, leaving 0.6 and -5.4.
    const Case cases[] = {{0.1f, 1.0f}, {0.19f, 1.0f}, {0.21f, 0.9f}, {0.5f, 0.8f}, {0.79f, 0.7f}, {0.99f, 0.6f}};
    for (const Case& c : cases) {
        PoseState state = heap;
        // The time stays at the given share throughout this second of frames, so the smoothing
        // settles on the height for that share.
        const ModelPose rising = RunFrames(AnimateVorgrath, Quadruped(15), Alert(28, 1, c.share, 1.0f), 1.0f, state);
        EXPECT_NEAR(rising.slots[kSlotBody].offset.y, -9.0f * c.collapse, 1e-3f) << c.share;
    }
}

TEST(Behemoth, TheSecondFormRaisesAndWidensTheTentacles)
{
    game::CreatureSpecies behemoth = Quadruped(26);
    // Two tentacles on each side, hung in the leg slots 1 and 2, which are the ones read back
    // below.
    for (std::uint32_t leg = 1; leg <= 2; ++leg)
        for (bool left : {false, true})
            beast_pose_test::AddExtra(behemoth, game::LegExtraSlot(leg, left), {left ? 5.0f : -5.0f, 12, 2});
    struct Case {
        float phase;
        std::uint8_t attack;
        std::uint8_t step;
        float reach;  // the tentacles' smoothed value
    };
    // The second form alone gives a reach of 0.25 and so a width of 1.2. Attack 145 at step 1
    // reaches 1.0 and widens to 1.8, and attack 146 at step 2 reaches 0.5 and widens to 1.4.
    for (const Case& c : {Case{0.0f, 0, 0, 0.0f}, Case{1.0f, 0, 0, 0.25f}, Case{0.0f, 145, 1, 1.0f},
                          Case{1.0f, 146, 2, 0.5f}}) {
        PoseParams params = Alert(c.attack, c.step, 0.0f, 1.0f);
        params.bossPhase = c.phase;
        PoseState state = pose_test::FreshState();
        const ModelPose pose = RunFrames(AnimateBehemoth, behemoth, params, 4.0f, state);
        for (std::uint32_t leg = 1; leg <= 2; ++leg) {
            for (bool left : {false, true}) {
                // Extra parts have their pose slots after the named bones, so the species' slot
                // number is shifted by kFirstExtraPoseSlot.
                const PartTransform& tentacle = pose.slots[kFirstExtraPoseSlot + game::LegExtraSlot(leg, left)];
                EXPECT_NEAR(tentacle.scale.x, 1.0f + 0.8f * c.reach, 1e-3f) << c.phase << " " << int(c.attack);
                EXPECT_FLOAT_EQ(tentacle.scale.y, 1.0f);
            }
        }
    }
}

game::CreatureSpecies Ouroboros()
{
    game::CreatureSpecies ring = beast_pose_test::Boss(game::BodyStyle::kHopper, 22, {BoneId::kHead});
    // Part 0 is the body, as the fixture adds it before the named bones.
    ring.parts[0].at = {1.0f, 3.0f, -2.0f};  // off the ring's centre, so a wrong turn shows
    ring.voxelSize = 0.1f;
    return ring;
}

// Places in bossSmooth that this animator uses. Their meaning belongs to the animator: the drill's
// angle above also sits at index 6.
constexpr std::size_t kRingUpright = 6;
constexpr std::size_t kRingRoll = 7;

TEST(Ouroboros, LyingFlatTheBodyIsDrawnExactlyAtItsRestPlace)
{
    PoseState state = pose_test::FreshState();
    // No velocity is set, so the ring stays down. The turn about its centre must then cancel out
    // fully, although the body part sits off that centre.
    const ModelPose pose = RunFrames(AnimateOuroboros, Ouroboros(), Alert(0, 0, 0.0f, 1.0f), 1.0f, state);
    const PartTransform& body = pose.slots[kSlotBody];
    EXPECT_NEAR(body.offset.x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.offset.y, 0.0f, 1e-5f);
    EXPECT_NEAR(body.offset.z, 0.0f, 1e-5f);
    EXPECT_NEAR(body.rotation.x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.rotation.z, 0.0f, 1e-5f);
}

TEST(Ouroboros, TheUprightRingKeepsItsCentreWhereverItHasRolled)
{
    const game::CreatureSpecies ring = Ouroboros();
    PoseParams params = Alert(0, 0, 0.0f, 1.0f);
    params.velocity = {0.0f, 0.0f, 3.0f};
    PoseState state = pose_test::FreshState();
    // The state carries on from run to run, so the ring is checked after 3.0, 3.4 and 4.1 seconds
    // in all, at different points of its roll.
    for (float seconds : {3.0f, 0.4f, 0.7f}) {
        const ModelPose pose = RunFrames(AnimateOuroboros, ring, params, seconds, state);
        const PartTransform& body = pose.slots[kSlotBody];
        // The centre of the ring, 5.5 above the origin, seen from the body part, turned
        // with the part: it must land where the upright ring's centre stands.
        const Vector3 at = ring.parts[0].at;
        const Vector3 toCentre{-at.x, 5.5f - at.y, -at.z};
        const Matrix4 turn = RotationFromEuler(body.rotation);
        const Vector3 turned = matrix_chain::TransformPoint(toCentre, turn);
        // The centre rises with this share, from 5.5 lying flat to 27.4 fully upright.
        const float u = Clamp(state.bossSmooth[kRingUpright], 0.0f, 1.0f);
        EXPECT_NEAR(at.x + body.offset.x + turned.x, 0.0f, 1e-3f) << seconds;
        EXPECT_NEAR(at.y + body.offset.y + turned.y, 5.5f + 21.9f * u, 1e-3f) << seconds;
        EXPECT_NEAR(at.z + body.offset.z + turned.z, 0.0f, 1e-3f) << seconds;
    }
    // With a share of 0 the checks above would also hold for a ring that never rose, so this makes
    // sure it did.
    EXPECT_GT(state.bossSmooth[kRingUpright], 0.9f);
}

TEST(Ouroboros, AStopWhileRollingFinishesTheTurnBeforeTheRingLiesDown)
{
    struct Case {
        float roll;
        bool forward;  // on past pi it rolls on to 2pi, else back to 0
    };
    // A half turn is about 3.14, so 3.2 is just past it and rolls on, while 2.0 turns back.
    for (const Case& c : {Case{4.0f, true}, Case{2.0f, false}, Case{3.2f, true}}) {
        PoseState state = pose_test::FreshState();
        // The state is set by hand to an upright ring caught in the middle of a turn, without
        // having to roll it there.
        state.bossSmooth[kRingUpright] = 1.0f;
        state.bossSmooth[kRingRoll] = c.roll;
        float last = c.roll;
        bool settled = false;
        // Ten seconds of frames at most, so a ring that never settles fails the check after the
        // loop and does not hang the test.
        for (int i = 0; i < 600 && !settled; ++i) {
            RunFrames(AnimateOuroboros, Ouroboros(), Alert(0, 0, 0.0f, 1.0f), kFrame, state);
            const float roll = state.bossSmooth[kRingRoll];
            // The roll must land on exactly 0. For the forward cases this is also where a full
            // turn ends, so the last step drops from just under 2pi to 0. That step would look
            // like a change of direction, which is why the checks below skip it.
            settled = roll == 0.0f;
            if (!settled) {
                EXPECT_EQ(roll > last, c.forward) << c.roll;
                EXPECT_NEAR(state.bossSmooth[kRingUpright], 1.0f, 1e-6f) << "lay down mid-turn";
                last = roll;
            }
        }
        EXPECT_TRUE(settled) << c.roll;
        // With the turn finished the ring may lie down, and four seconds are enough for the
        // upright share to fade.
        RunFrames(AnimateOuroboros, Ouroboros(), Alert(0, 0, 0.0f, 1.0f), 4.0f, state);
        EXPECT_LT(state.bossSmooth[kRingUpright], 0.01f) << c.roll;
    }
}

game::CreatureSpecies Ankhor()
{
    return beast_pose_test::Boss(game::BodyStyle::kHopper, 25, {BoneId::kHead, BoneId::kHandR, BoneId::kHandL});
}

TEST(Ankhor, TheHeartBeatsTwiceAndWidensMoreAwakeThanAsleep)
{
    struct Case {
        float beat;
        float pulse;
    };
    // The beat time is passed in as the boss phase. The first beat is full at 0 and half gone at
    // 0.06; the second peaks at 0.6 at 0.28 and is down to 0.3 at 0.33. A time of -1 counts as a
    // full beat.
    const Case cases[] = {{0.0f, 1.0f}, {0.06f, 0.5f}, {0.2f, 0.0f}, {0.28f, 0.6f}, {0.33f, 0.3f}, {0.5f, 0.0f},
                          {-1.0f, 1.0f}};
    for (const Case& c : cases) {
        for (bool awake : {true, false}) {
            PoseParams params = pose_test::Attack(0, 0, 0.0f, 1.0f);
            params.alert = awake ? 1 : 0;
            params.bossPhase = c.beat;
            PoseState state = pose_test::FreshState();
            ModelPose pose;
            // One frame from a fresh state, so the scale must follow the beat directly and not
            // through smoothing.
            AnimateAnkhor(Ankhor(), params, kFrame, state, pose);
            const Vector3 scale = pose.slots[kSlotBody].scale;
            // A full beat widens the body to 1.03 awake and 1.006 asleep, and the weaker second
            // beat to 1.018 awake. The height grows by the same amount in both cases.
            const float width = 1.0f + (awake ? 0.03f : 0.006f) * c.pulse;
            EXPECT_NEAR(scale.x, width, 1e-5f) << c.beat << " awake " << awake;
            EXPECT_NEAR(scale.z, width, 1e-5f) << c.beat;
            EXPECT_NEAR(scale.y, 1.0f + 0.01f * c.pulse, 1e-5f) << c.beat;
            EXPECT_LE(scale.y, 1.01f);
        }
    }
}

TEST(Ankhor, AsleepTheStatueLiesBuried)
{
    PoseState state = pose_test::FreshState();
    // Built with the plain attack parameters, since Alert would wake the statue. Ten seconds give
    // the slow sinking time to come within 0.01 of its depth.
    const ModelPose pose = RunFrames(AnimateAnkhor, Ankhor(), pose_test::Attack(0, 0, 0.0f, 1.0f), 10.0f, state);
    EXPECT_NEAR(pose.slots[kSlotBody].offset.y, -18.0f, 0.01f);
}

}  // namespace

namespace {

// Every set of these bosses reaches its own animator through PoseModel and keeps moving there:
// the wings, head or body of an engaged boss on the move change from frame to frame.
TEST(BossAnimationSets, EachWingedQuadrupedAndHopperSetMovesThroughPoseModel)
{
    struct Case {
        game::BodyStyle style;
        game::BossAnimation set;
        std::uint8_t flight;
    };
    // Style and set together pick the animator, so both are given for each case. The first flyer
    // also needs its flight value, which the others leave at 0.
    const Case cases[] = {
        {game::BodyStyle::kFlyer, 0, 2},      {game::BodyStyle::kFlyer, 11, 0},
        {game::BodyStyle::kFlyer, 21, 0},     {game::BodyStyle::kFlyer, 27, 0},
        {game::BodyStyle::kQuadruped, 6, 0},  {game::BodyStyle::kQuadruped, 12, 0},
        {game::BodyStyle::kQuadruped, 15, 0}, {game::BodyStyle::kQuadruped, 26, 0},
        {game::BodyStyle::kHopper, 22, 0},    {game::BodyStyle::kHopper, 25, 0},
    };
    for (const Case& c : cases) {
        // The same ten bones and one body segment serve all the cases, so whichever parts an
        // animator moves are there to be moved.
        game::CreatureSpecies boss = beast_pose_test::Boss(
            c.style, c.set,
            {BoneId::kHead, BoneId::kHandR, BoneId::kHandL, BoneId::kFootR, BoneId::kFootL, BoneId::kFootBackR,
             BoneId::kFootBackL, BoneId::kTail, BoneId::kWingR, BoneId::kWingL});
        boss.flight = c.flight;
        beast_pose_test::AddExtra(boss, game::SegmentExtraSlot(1), {0, 10, -4});
        PoseParams params = Alert(0, 0, 0.0f, 1.0f);
        params.velocity = {0.0f, 0.0f, 2.0f};
        PoseState state = pose_test::FreshState();
        ModelPose first;
        ModelPose later;
        // Both loops share the state, so the second pose comes 17 frames after the first in one
        // continuous motion. The inputs do not change, which leaves the animation itself as the
        // cause of any difference.
        for (int i = 0; i < 30; ++i)
            PoseModel(boss, params, kFrame, state, first);
        for (int i = 0; i < 17; ++i)
            PoseModel(boss, params, kFrame, state, later);
        // Sums the absolute changes of offset, rotation and scale over the pose slots, so
        // movements in opposite directions cannot cancel out and one moving part is enough to
        // pass.
        float change = 0.0f;
        for (std::size_t slot = 0; slot < kPoseSlotCount; ++slot) {
            for (auto member : {&PartTransform::offset, &PartTransform::rotation, &PartTransform::scale}) {
                const Vector3 a = first.slots[slot].*member;
                const Vector3 b = later.slots[slot].*member;
                change += std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
            }
        }
        // The threshold lies above rounding noise: a set that reached no animator and held a still
        // pose would give a sum of about 0.
        EXPECT_GT(change, 0.02f) << "set " << int(c.set) << " flight " << int(c.flight);
    }
}

}  // namespace
