/*
 * Runs the quadruped pose functions on a small wolf model and compares the resulting slot offsets,
 * rotations and scales with values worked out in the tests. A pose is built in layers:
 * ResetModelPose clears it, AnimateQuadrupedBody lays down the stride, and AnimateQuadruped puts
 * attack, jaw, fidget, shake and fury piece on top. PoseParams carries the inputs of a frame,
 * while PoseState carries what must survive between frames, so tests about timing keep one state
 * and reset only the pose. The last test goes through PoseModel to see which creatures reach these
 * layers at all.
 */
#include "core/vector_math.h"
#include "models/pose/quadruped_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose/pose_dispatcher.h"
#include "models/pose_fixtures.h"

namespace {

// At phase 1 none of the sines used below is near zero (sin 1 = 0.84, sin 1.4 = 0.99), so a gait
// with the wrong weight shows up in the foot offsets.
constexpr float kPhase = 1.0f;

// InitPoseParams supplies the neutral values, so a test sets only the fields it is about.
PoseParams Params()
{
    PoseParams params;
    InitPoseParams(params);
    return params;
}

// Walking flat out on the ground at gait phase 1.
PoseState Walking()
{
    PoseState state;
    state.moveBlend = 1.0f;
    state.gaitPhase = kPhase;
    return state;
}

class QuadrupedAnimator : public testing::Test {
protected:
    QuadrupedAnimator()
    {
        // The wolf gets a jaw on hand_r and a fury piece on hand_l.
        const std::uint16_t small = pose_test::Solid(library, "wolf_jaw", 4, 2, 4, 0xFF505050u);
        pose_test::AddPart(wolf, game::BoneId::kHandR, 1, small, {0, 10, 10}, {2, 1, 0});
        pose_test::AddPart(wolf, game::BoneId::kHandL, 0, small, {0, 14, 0}, {2, 0, 2});
        // Speed ratios in the gait table are multiplied by this: a ratio of 1.5 becomes a velocity
        // of 3.0.
        wolf.speed = 2.0f;
    }

    // Stride first, then the attack and idle layer on the same pose. The state is taken by value,
    // so the caller's copy stays as it was and two calls can start from equal states. With the
    // default dt of 0 no time passes, which keeps clocks at the value a test has set. Tests that
    // follow a state over frames call AnimateQuadruped directly instead.
    ModelPose Animate(const PoseParams& params, PoseState state, float dt = 0.0f) const
    {
        ModelPose pose;
        ResetModelPose(pose);
        AnimateQuadrupedBody(wolf, params, state, pose);
        AnimateQuadruped(wolf, params, dt, state, pose);
        return pose;
    }

    // The library must be declared before the wolf, because members are initialised in this order
    // and the wolf is built from the library.
    ModelLibrary library;
    game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
};

TEST_F(QuadrupedAnimator, GaitFollowsTheSpeciesGaitSpeedAlertAndCharge)
{
    // The four weights add up to 1 in each row, since gaits are blended rather than stacked.
    struct Case {
        const char* name;
        std::uint8_t gait;
        float speedRatio;  // speed over the species' own speed
        std::uint8_t alert;
        std::uint8_t attackId;
        std::uint8_t attackStep;
        float trot, amble, bound, gallop;  // expected weights
    };
    // The ambler's change from amble to bound is pinned at both ends and in the middle: 1.8 lies
    // midway between 1.5 and 2.1, hence 0.5 and 0.5. The attack rows show that attack 3 overrides
    // the gait only in step 1, and that attack 11 holds back the gallop even when alert.
    const Case cases[] = {
        {"ambler ambles at 1.5x", 1, 1.5f, 0, 0, 0, 0, 1, 0, 0},
        {"ambler bounds at 2.1x", 1, 2.1f, 0, 0, 0, 0, 0, 1, 0},
        {"ambler halfway at 1.8x", 1, 1.8f, 0, 0, 0, 0, 0.5f, 0.5f, 0},
        {"ambler slow", 1, 0.4f, 0, 0, 0, 0, 1, 0, 0},
        {"bounder always bounds", 2, 0.4f, 0, 0, 0, 0, 0, 1, 0},
        {"trotter bounds in the charge run", 0, 1.0f, 0, 3, 1, 0, 0, 1, 0},
        {"trotter winds up the charge at a trot", 0, 1.0f, 0, 3, 0, 1, 0, 0, 0},
        {"trot_bound trots when calm", 3, 1.0f, 0, 0, 0, 1, 0, 0, 0},
        {"trot_bound gallops when alert", 3, 1.0f, 1, 0, 0, 0, 0, 0, 1},
        {"trot_bound half gallop at 0.875x", 3, 0.875f, 1, 0, 0, 0.5f, 0, 0, 0.5f},
        {"trot_bound never gallops stalking", 3, 1.0f, 1, 11, 0, 1, 0, 0, 0},
        {"trot_bound charge run bounds only", 3, 1.0f, 1, 3, 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wolf.gait = c.gait;
        PoseParams params = Params();
        params.velocity = {0.0f, 0.0f, c.speedRatio * wolf.speed};
        params.alert = c.alert;
        params.attackId = c.attackId;
        params.attackStep = c.attackStep;
        ModelPose pose;
        ResetModelPose(pose);
        // Only the body layer runs here. The rows with an attack would otherwise get the attack's
        // own foot movement added to the stride being measured.
        AnimateQuadrupedBody(wolf, params, Walking(), pose);

        // Stride length and leg phase offsets of each gait.
        const float trotStride = c.gait == 3 ? 3.0f : 2.4f;
        // For the ambler at 1.8x this gives 0.5 * 2.6 * sin(1.4) + 0.5 * 3.4 * sin(1 + pi), about
        // 1.28 - 1.43 = -0.15. Bound and gallop share a phase on this foot and differ only in
        // stride length, 3.4 against 4.0.
        const float backRight = c.trot * trotStride * std::sin(kPhase + kPi) + c.amble * 2.6f * std::sin(kPhase + 0.4f) +
                                c.bound * 3.4f * std::sin(kPhase + kPi) + c.gallop * 4.0f * std::sin(kPhase + kPi);
        // In the trot this foot has the same phase as the back right one, the diagonal pair moving
        // together. In the other gaits the two phases differ, so checking both feet tells the
        // gaits apart.
        const float frontLeft = c.trot * trotStride * std::sin(kPhase + kPi) + c.amble * 2.6f * std::sin(kPhase + kPi) +
                                c.bound * 3.4f * std::sin(kPhase + 0.35f) + c.gallop * 4.0f * std::sin(kPhase + 0.44f);
        EXPECT_NEAR(pose.slots[kSlotFootBackR].offset.z, backRight, 1e-4f);
        EXPECT_NEAR(pose.slots[kSlotFootL].offset.z, frontLeft, 1e-4f);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.z, 0.07f * std::sin(kPhase) * c.amble, 1e-5f);  // the amble rolls
    }
}

TEST_F(QuadrupedAnimator, LegsTuckAndStopStridingInTheAir)
{
    // Starting from a full walk matters: with moveBlend 1 and phase 1 the feet would be
    // mid-stride, so a z offset of zero proves that airBlend cancels the stride.
    PoseState state = Walking();
    state.airBlend = 1.0f;
    const ModelPose pose = Animate(Params(), state);
    for (std::size_t slot : {kSlotFootR, kSlotFootL, kSlotFootBackR, kSlotFootBackL}) {
        EXPECT_FLOAT_EQ(pose.slots[slot].offset.y, 0.8f) << slot;
        EXPECT_FLOAT_EQ(pose.slots[slot].offset.z, 0.0f) << slot;
    }
}

TEST_F(QuadrupedAnimator, PitchTurnsTheFrontAboutTheHindRightJoint)
{
    struct Case {
        float angle;
        bool hindLeg;
        bool moves;
    };
    // The third row lies under the function's cut-off. Turning by 0.00005 would still move a foot
    // 10 voxels away by 0.0005, well above the tolerance of 1e-5, so a missing cut-off would be
    // noticed.
    const Case cases[] = {
        {0.5f, true, true},      // rearing
        {-0.3f, true, true},     // dipping the front
        {0.00005f, true, false}, // too small to matter
        {0.5f, false, false},    // nothing to turn about
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The bone is removed from a copy, because the expected values below still read the hind
        // joint from the fixture's wolf. An index of -1 means the species has no such part.
        game::CreatureSpecies species = wolf;
        if (!c.hindLeg)
            species.boneIndex[static_cast<std::size_t>(game::BoneId::kFootBackR)] = -1;
        ModelPose pose;
        ResetModelPose(pose);
        PitchFrontAboutHindFeet(species, c.angle, pose);
        const Vector3 hind = wolf.FindPart(game::BoneId::kFootBackR)->offset;
        for (auto [slot, bone] : {std::pair{kSlotBody, game::BoneId::kBody}, std::pair{kSlotFootR, game::BoneId::kFootR},
                                  std::pair{kSlotFootL, game::BoneId::kFootL}}) {
            const Vector3 joint = wolf.FindPart(bone)->offset;
            const float dz = joint.z - hind.z;
            const float dy = joint.y - hind.y;
            // With an angle of 0 the formulas below shrink to dy - dy and dz - dz, so the same
            // checks demand an unmoved pose in the rows that must not turn.
            const float a = c.moves ? c.angle : 0.0f;
            // The joint turned by the angle about the hind joint, as a move from where it was.
            EXPECT_NEAR(pose.slots[slot].offset.y, dz * std::sin(a) + dy * std::cos(a) - dy, 1e-5f) << slot;
            EXPECT_NEAR(pose.slots[slot].offset.z, dz * std::cos(a) - dy * std::sin(a) - dz, 1e-5f) << slot;
            // The sign flips: a positive angle lifts the front, which is a negative rotation about
            // x.
            EXPECT_FLOAT_EQ(pose.slots[slot].rotation.x, -a) << slot;
        }
        EXPECT_FLOAT_EQ(pose.slots[kSlotHead].rotation.x, 0.0f);
    }
    // Rearing lifts the front feet, which stand 10 voxels ahead of the hind joint.
    ModelPose pose;
    ResetModelPose(pose);
    PitchFrontAboutHindFeet(wolf, 0.5f, pose);
    // The height difference to the hind joint is zero here, so only the sine term is left: 10 *
    // sin(0.5) is about 4.79 voxels up.
    EXPECT_NEAR(pose.slots[kSlotFootR].offset.y, 10.0f * std::sin(0.5f), 1e-5f);
}

TEST_F(QuadrupedAnimator, SittingWithoutAHindLegStillLowersAndFolds)
{
    game::CreatureSpecies noHind = wolf;
    noHind.boneIndex[static_cast<std::size_t>(game::BoneId::kFootBackR)] = -1;
    // Both species go through the same checks. The missing hind joint may only cost the turn of
    // the front, not the folding of the legs or the tilt of the head.
    for (const game::CreatureSpecies* species : {&wolf, &noHind}) {
        ModelPose pose;
        ResetModelPose(pose);
        SitOnHaunches(*species, 1.0f, pose);
        const bool rears = species == &wolf;
        EXPECT_FLOAT_EQ(pose.slots[kSlotBody].rotation.x, rears ? -0.75f : 0.0f);
        // The front foot folds by 0.55 and, when the front is turned as well, also takes on the
        // body's -0.75, which leaves -0.2.
        EXPECT_NEAR(pose.slots[kSlotFootR].rotation.x, rears ? 0.55f - 0.75f : 0.55f, 1e-6f);
        EXPECT_FLOAT_EQ(pose.slots[kSlotFootBackL].rotation.x, -1.25f);
        EXPECT_FLOAT_EQ(pose.slots[kSlotFootBackR].offset.z, 1.5f);
        EXPECT_FLOAT_EQ(pose.slots[kSlotHead].rotation.x, 0.6f);
        // Checked only without the hind joint, since turning the front about that joint moves the
        // body up or down as well and -2.2 would no longer stand alone.
        if (!rears) {
            EXPECT_FLOAT_EQ(pose.slots[kSlotBody].offset.y, -2.2f);
        }
    }
    ModelPose untouched;
    ResetModelPose(untouched);
    // A blend this small must do nothing. Scaled down instead of skipped, the lowering would be
    // -0.0022, which the exact comparison would catch.
    SitOnHaunches(wolf, 0.001f, untouched);
    EXPECT_FLOAT_EQ(untouched.slots[kSlotBody].offset.y, 0.0f);
}

TEST_F(QuadrupedAnimator, JawOpensByAttackStepAndFury)
{
    struct Case {
        const char* name;
        std::uint8_t attackId;
        std::uint8_t step;
        float time;
        float length;
        float bossPhase;
        float jaw;
    };
    // Times are seconds into the step. The fury rows fix how the heave combines with an attack:
    // the expected 0.22 is the same with and without a small attack opening, so the two are not
    // summed, and attack 5 shuts the heave out completely.
    const Case cases[] = {
        {"swipe blow lands", 1, 1, 0.22f, 0.5f, 0, 0.25f},
        {"left swipe raise done", 2, 2, 0.5f, 0.5f, 0, 0.12f},
        {"charge snort peak", 3, 0, 0.425f, 1.0f, 0, 0.12f},
        {"crush rears closed", 4, 0, 0.1f, 1.0f, 0, 0.0f},
        {"roar opens wide", 5, 1, 0.0f, 1.0f, 0, 0.65f},
        {"roar ends shut", 5, 1, 1.0f, 1.0f, 0, 0.0f},
        {"leap in the air", 7, 1, 0.3f, 0.5f, 0, 0.5f},
        {"leap bite snaps shut", 7, 6, 0.12f, 0.5f, 0, 0.0f},
        {"breath out", 8, 1, 0.5f, 1.0f, 0, 0.55f},
        {"pack howl", 9, 1, 0.0f, 1.0f, 0, 0.5f},
        {"dodge lunge", 10, 2, 0.1f, 0.5f, 0, 0.5f},
        {"phase howl", 12, 1, 0.0f, 1.0f, 0, 0.55f},
        {"fury heave alone", 0, 0, 0.0f, 0.45f, 1.0f, 0.22f},
        {"fury heave under a small jaw", 10, 3, 0.12f, 0.5f, 1.0f, 0.22f},
        {"no fury heave in the roar", 5, 1, 1.0f, 1.0f, 1.0f, 0.0f},
        {"a biped attack opens nothing", 13, 1, 0.1f, 0.5f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoseParams params = Params();
        params.attackId = c.attackId;
        params.attackStep = c.step;
        params.attackTime = c.time;
        params.attackLength = c.length;
        params.bossPhase = c.bossPhase;
        PoseState state;
        state.clock = kPi / 18.0f;  // the heave's sin(9t) at its top
        const ModelPose pose = Animate(params, state);
        // The jaw hangs on hand_r in this fixture, so its opening is read from that slot's x
        // rotation.
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x, c.jaw, 1e-5f);
    }
}

TEST_F(QuadrupedAnimator, AttackLengthZeroCountsAsFiftyMilliseconds)
{
    PoseParams params = Params();
    params.attackId = 1;
    // Half of 0.05 s, so the reference stands at progress 0.5. A zero length replaced by any other
    // value would give a different progress and a different foot height.
    params.attackTime = 0.025f;
    params.attackLength = 0.05f;
    const ModelPose reference = Animate(params, PoseState{});
    params.attackLength = 0.0f;
    const ModelPose pose = Animate(params, PoseState{});
    EXPECT_FLOAT_EQ(pose.slots[kSlotFootR].offset.y, 4.5f * 0.5f);  // halfway raised
    for (std::size_t slot = 0; slot < kPoseSlotCount; ++slot) {
        // Exact equality is intended: both calls should compute with the same length, so not even
        // rounding may differ.
        EXPECT_EQ(pose.slots[slot].offset.y, reference.slots[slot].offset.y) << slot;
        EXPECT_EQ(pose.slots[slot].rotation.x, reference.slots[slot].rotation.x) << slot;
    }
}

TEST_F(QuadrupedAnimator, AttacksOutsideTheRangeAddNoPose)
{
    PoseParams params = Params();
    ModelPose body;
    ResetModelPose(body);
    // The body layer alone is the baseline. If AnimateQuadruped adds anything for these ids, the
    // exact comparison with it fails.
    AnimateQuadrupedBody(wolf, params, Walking(), body);
    // 0 stands for no attack. 13 is just past 12, the highest id for which the jaw table expects
    // an opening, and 200 is far outside.
    for (std::uint8_t id : {0, 13, 200}) {
        params.attackId = id;
        params.attackStep = 1;
        params.attackTime = 0.2f;
        const ModelPose pose = Animate(params, Walking());
        for (std::size_t slot = 0; slot < kPoseSlotCount; ++slot) {
            // Scale is included, so an attack that only resizes a part would be caught too.
            for (auto member : {&PartTransform::offset, &PartTransform::rotation, &PartTransform::scale}) {
                EXPECT_EQ((pose.slots[slot].*member).x, (body.slots[slot].*member).x) << int(id) << " " << slot;
                EXPECT_EQ((pose.slots[slot].*member).y, (body.slots[slot].*member).y) << int(id) << " " << slot;
                EXPECT_EQ((pose.slots[slot].*member).z, (body.slots[slot].*member).z) << int(id) << " " << slot;
            }
        }
    }
}

TEST_F(QuadrupedAnimator, IdleCreaturesFidgetWhenCalmAndShakeOffWater)
{
    struct Case {
        bool idle;
        bool wolfIdle;
    };
    for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "idle " << c.idle << " wolf " << c.wolfIdle);
        wolf.idle = c.idle;
        wolf.wolfIdle = c.wolfIdle;
        const PoseParams params = Params();
        PoseState state;
        ModelPose pose;
        bool fidgetedEarly = false;
        bool fidgeted = false;
        constexpr float kDt = 0.05f;
        for (int frame = 0; frame < 130; ++frame) {  // 6.5 s standing still, no water
            // The pose is cleared every frame while the state lives on, as the layers add to what
            // they find and the timers sit in the state.
            ResetModelPose(pose);
            AnimateQuadruped(wolf, params, kDt, state, pose);
            EXPECT_EQ(pose.slots[kSlotTail].rotation.y, 0.0f) << frame;  // a fresh creature does not shake
            if (state.idleKind != 0) {
                fidgeted = true;
                // Frames 0 to 117 cover 5.9 s and must be quiet. Frame 119 completes 6.0 s, so one
                // frame is left as slack for rounding in the summed time.
                fidgetedEarly = fidgetedEarly || frame < 118;
                EXPECT_LE(state.idleKind, 3);
            }
        }
        EXPECT_FALSE(fidgetedEarly);  // the first fidget waits 6 s
        EXPECT_EQ(fidgeted, c.idle);

        // Standing on the ground again after the water shakes, for 1.3 s.
        state = PoseState{};
        // The 61 frames that follow last about 3 s, so a wait of 100 s keeps fidgets out and any
        // body roll must come from the shake.
        state.idleWait = 100.0f;  // no fidget in the way
        PoseParams wet = params;
        wet.inWater = 1;
        ResetModelPose(pose);
        AnimateQuadruped(wolf, wet, kDt, state, pose);
        // A creature without idle behaviour does not even record the water, which is why it has
        // nothing to shake off later.
        EXPECT_EQ(state.wasInWater, c.idle ? 1 : 0);
        int shakingFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            ResetModelPose(pose);
            AnimateQuadruped(wolf, params, kDt, state, pose);
            const bool shaking = pose.slots[kSlotBody].rotation.z != 0.0f;
            shakingFrames += shaking ? 1 : 0;
            // Frame 28 begins 1.4 s after leaving the water, a little beyond the 1.3 s span.
            if (frame >= 28) {
                EXPECT_FALSE(shaking) << frame;
            }
        }
        if (c.idle) {
            // 1.3 s would be 26 frames. One fewer is accepted, because the roll may pass through
            // zero on a frame.
            EXPECT_GE(shakingFrames, 25);  // 1.3 s of 0.05 s frames
        } else {
            EXPECT_EQ(shakingFrames, 0);
        }
        // The flag has to be cleared on land, otherwise one dip would set off the shake again and
        // again.
        EXPECT_EQ(state.wasInWater, 0);
    }
}

TEST_F(QuadrupedAnimator, AnAlertCreatureEndsItsFidgetAndWaitsAgain)
{
    wolf.idle = true;
    wolf.wolfIdle = true;
    PoseState state;
    // Shorter than one frame of 0.05 s, so the first update already starts a fidget.
    state.idleWait = 0.01f;
    // Far past the 1.3 s span, so no shake is running alongside the fidget.
    state.shakeTime = 10.0f;
    PoseParams params = Params();
    ModelPose pose;
    ResetModelPose(pose);
    AnimateQuadruped(wolf, params, 0.05f, state, pose);
    // An assertion, because without a running fidget the loop below would be skipped and the check
    // for idleKind 0 would pass without testing anything.
    ASSERT_NE(state.idleKind, 0);
    params.alert = 1;
    // The fidget may take a few frames to end, but at most 2 s.
    for (int frame = 0; frame < 40 && state.idleKind != 0; ++frame) {
        ResetModelPose(pose);
        AnimateQuadruped(wolf, params, 0.05f, state, pose);
    }
    EXPECT_EQ(state.idleKind, 0);
    // The wait is drawn anew, from 8 to 15 s, longer than the 6 s before the first fidget.
    EXPECT_GE(state.idleWait, 8.0f);
    EXPECT_LE(state.idleWait, 15.0f);
}

TEST_F(QuadrupedAnimator, FuryPieceGrowsInOnlyInFury)
{
    struct Case {
        bool furyPiece;
        float bossPhase;
        float scale;
    };
    // Growth follows 1 - exp(-0.9 t). After 30 frames of 0.1 s that is 1 - exp(-2.7), about 0.93.
    // The hidden piece keeps a scale of 0.02 instead of zero, and a species without a fury piece
    // keeps the 1 of the reset pose.
    const Case cases[] = {
        {true, 0.0f, 0.02f},                         // never in fury: hidden
        {true, 1.0f, 1.0f - std::exp(-0.9f * 3.0f)}, // three seconds of fury
        {false, 1.0f, 1.0f},                          // no piece to show
    };
    for (const Case& c : cases) {
        wolf.furyPiece = c.furyPiece;
        PoseParams params = Params();
        params.bossPhase = c.bossPhase;
        PoseState state;
        ModelPose pose;
        for (int frame = 0; frame < 30; ++frame) {
            ResetModelPose(pose);
            AnimateQuadruped(wolf, params, 0.1f, state, pose);
        }
        EXPECT_NEAR(pose.slots[kSlotHandL].scale.x, c.scale, 1e-4f);
        EXPECT_NEAR(pose.slots[kSlotHandL].scale.z, c.scale, 1e-4f);
    }
}

TEST_F(QuadrupedAnimator, DispatcherUsesTheAnimatorUnlessPlainTrot)
{
    struct Case {
        const char* name;
        std::uint8_t gait;
        bool idle;
        bool boss;
        game::BossAnimation dungeon;
        float jaw;  // the dodge lunge opens it only through the attack layer
    };
    // One special trait is enough to leave the plain trot: fidgets, being a boss or another gait.
    // The last two rows are the exception, where the dungeon value keeps the attack layer off
    // although the gait is special. The 0.5 is the dodge lunge's value from the jaw table.
    const Case cases[] = {
        {"plain trotter", 0, false, false, 0, 0.0f},
        {"trotter with fidgets", 0, true, false, 0, 0.5f},
        {"boss trotter", 0, false, true, 0, 0.5f},
        {"ambler", 1, false, false, 0, 0.5f},
        {"hrimfaxi keeps only the gait", 1, false, true, 12, 0.0f},
        {"behemoth keeps only the gait", 2, false, true, 26, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per row, so boss and dungeon settings do not leak into the next one.
        game::CreatureSpecies species = wolf;
        species.gait = c.gait;
        species.idle = c.idle;
        species.boss.present = c.boss;
        species.dungeon = c.dungeon;
        PoseParams params = Params();
        params.attackId = 10;
        params.attackStep = 2;
        params.attackTime = 0.1f;
        PoseState state;
        ModelPose pose;
        // The pose is handed over without a ResetModelPose, so the result must not depend on the
        // caller clearing it.
        PoseModel(species, params, 0.05f, state, pose);
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x, c.jaw, 1e-5f);
    }
}

}  // namespace
