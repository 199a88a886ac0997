/*
 * Checks the animators of six swimming bosses, called through a common function type, and the
 * dispatcher that picks one by the species' dungeon number. Some tests run a single frame, for
 * values that must be right at once; others use Settle to run many frames until the eased values
 * in PoseState come to rest. The state carries over from frame to frame while the pose is reset,
 * so the bossSmooth values are where an animator's memory can be read. Species are built with few
 * bones, to show which slots an animator touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/boss_pose_fixtures.h"
#include "core/vector_math.h"
#include "models/pose/boss_animators.h"
#include "models/pose/motion_math.h"
#include "models/pose/pose_dispatcher.h"

namespace {

using boss_pose_test::AddExtra;
using boss_pose_test::Boss;
using boss_pose_test::StateAtClock;
using game::BoneId;
using game::BodyStyle;
using pose_test::Attack;

constexpr float kNear = 1e-3f;

using Animator = void (*)(const game::CreatureSpecies&, const PoseParams&, float, PoseState&, ModelPose&);

// Ties an animator to the number that selects it: the value is stored in the species' dungeon
// field, and PoseModel chooses by that field.
struct Swimmer {
    const char* name;
    Animator animate;
    game::BossAnimation animation;
};
const Swimmer kSwimmers[] = {{"escila", AnimateEscila, 4},        {"gorgona", AnimateGorgona, 7},
                             {"rey_triton", AnimateReyTriton, 10}, {"leviatan", AnimateLeviatan, 16},
                             {"karybdis", AnimateKarybdis, 23},    {"kraken", AnimateKraken, 28}};

// Repeats the frame with unchanged parameters, so the attack time stands still while eased values
// approach their targets. The default 300 frames of 0.1 s make 30 s, long enough for the checks to
// compare to within kNear. The caller's state is changed and can be used further; the returned
// pose is the last frame's.
ModelPose Settle(Animator animate, const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                 int frames = 300)
{
    ModelPose pose;
    for (int i = 0; i < frames; ++i) {
        // Without this reset, whatever an animator adds to a slot would pile up over the frames.
        ResetModelPose(pose);
        animate(species, params, 0.1f, state, pose);
    }
    return pose;
}

TEST(SwimmerBossAnimators, EscilasSecondJawStaysFoldedAwayUntilItShootsOut)
{
    // The second jaw has no bone of its own: it is drawn in the left hand's slot, so that bone
    // must be present for it to be posed.
    const game::CreatureSpecies escila = Boss(BodyStyle::kSwim, 4, {BoneId::kHead, BoneId::kHandR, BoneId::kHandL});
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        float scale;
        float reach;
    };
    // Step 2 of attack 55 is the strike. Around it the jaw shrinks to 0.02 and goes back to no
    // reach, also in step 3 right after the strike.
    const Case cases[] = {{0, 0, 0.02f, 0.0f}, {55, 1, 0.02f, 0.0f}, {55, 2, 1.0f, 8.0f}, {55, 3, 0.02f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        PoseState state = StateAtClock(0.0f);
        const ModelPose pose = Settle(AnimateEscila, escila, Attack(c.attack, c.step, 0.3f, 1.0f), state);
        const PartTransform& jaw = pose.slots[kSlotHandL];
        EXPECT_NEAR(jaw.scale.x, c.scale, kNear);
        EXPECT_NEAR(jaw.scale.z, c.scale, kNear);
        EXPECT_NEAR(jaw.offset.z, c.reach, kNear);
    }
}

TEST(SwimmerBossAnimators, TheTritonKingsTridentIsGoneOnlyWhileItFlies)
{
    const game::CreatureSpecies triton = Boss(BodyStyle::kSwim, 10, {BoneId::kHead, BoneId::kHandR});
    for (std::uint8_t step = 0; step <= 4; ++step) {
        PoseState state = StateAtClock(0.0f);
        ModelPose pose;
        ResetModelPose(pose);
        // One frame without settling: the trident has to vanish and return with the step itself,
        // not fade over several frames.
        AnimateReyTriton(triton, Attack(79, step, 0.2f, 1.0f), 0.1f, state, pose);
        // Thrown in step 1 and still away in step 2; from step 3 on it is back at full size.
        const bool flying = step == 1 || step == 2;
        EXPECT_NEAR(pose.slots[kSlotHandR].scale.y, flying ? 0.01f : 1.0f, kNear) << static_cast<int>(step);
    }
}

TEST(SwimmerBossAnimators, PartsASwimmerLacksAreLeftAlone)
{
    for (const Swimmer& c : kSwimmers) {
        SCOPED_TRACE(c.name);
        // Only a body: every other slot must come out as it went in.
        const game::CreatureSpecies bare = Boss(BodyStyle::kSwim, c.animation, {});
        // A clock and a phase away from zero keep swaying and stroke terms from vanishing by
        // chance, so a slot written by mistake would show.
        PoseState state = StateAtClock(1.3f);
        state.cyclePhase = 1.0f;
        const ModelPose pose = Settle(c.animate, bare, Attack(0, 0, 0.0f, 1.0f), state, 20);
        // Slot 0 is the body, the one part this species has, so the check starts after it.
        for (std::size_t slot = 1; slot < kPoseSlotCount; ++slot) {
            const PartTransform& t = pose.slots[slot];
            EXPECT_EQ(t.offset.x, 0.0f) << slot;
            EXPECT_EQ(t.rotation.x + t.rotation.y + t.rotation.z, 0.0f) << slot;
            EXPECT_EQ(t.scale.x, 1.0f) << slot;
        }
    }
}

TEST(SwimmerBossAnimators, KarybdisWithoutABodyLeavesThePoseAsItCame)
{
    game::CreatureSpecies headless;
    game::InitCreatureSpecies(headless);
    headless.style = BodyStyle::kSwim;
    headless.dungeon = 23;
    // The head is a root here, with parent -1, because there is no body to hang it on.
    boss_pose_test::AddBone(headless, BoneId::kHead, -1, {0.0f, 10.0f, 5.0f});
    PoseState state = StateAtClock(2.0f);
    PoseParams params = Attack(134, 1, 0.5f, 1.0f);
    // A world yaw is given so that the animator would have something to turn toward; the body yaw
    // in the state must stay 0 all the same.
    params.hasWorldYaw = 1;
    params.worldYaw = 1.0f;
    ModelPose pose;
    ResetModelPose(pose);
    // Values that no reset would leave behind show that the pose is neither moved nor cleared.
    pose.slots[kSlotHead].offset = {1.0f, 2.0f, 3.0f};
    AnimateKarybdis(headless, params, 0.1f, state, pose);
    EXPECT_EQ(pose.slots[kSlotHead].offset.z, 3.0f);
    EXPECT_EQ(pose.slots[kSlotHead].rotation.y, 0.0f);
    EXPECT_EQ(state.bodyYaw, 0.0f);
}

TEST(SwimmerBossAnimators, KarybdisLockedSpinTurnsItsHeadToTheFront)
{
    // The head sits a quarter turn round the whirl; locked, the spin brings it to the front.
    game::CreatureSpecies karybdis = Boss(BodyStyle::kSwim, 23, {});
    boss_pose_test::AddBone(karybdis, BoneId::kHead, 0, {6.0f, 12.0f, 0.0f});
    PoseState state = StateAtClock(0.0f);
    Settle(AnimateKarybdis, karybdis, Attack(132, 1, 0.1f, 1.0f), state);
    // The head at x = 6, z = 0 stands at an angle of pi / 2, so the spin must settle at -pi / 2.
    // Wrapping is needed because the spin may have made whole turns on the way.
    EXPECT_NEAR(WrapAngle(state.bossSmooth[7] + kPi / 2.0f), 0.0f, kNear);
    // Free, it turns on at its rest speed of 0.5 rad/s.
    const float before = state.bossSmooth[7];
    // Carries on from the settled state, so the step is measured from the locked angle: 0.5 rad/s
    // for 0.1 s is 0.05.
    PoseParams free = Attack(0, 0, 0.0f, 1.0f);
    free.alert = 1;
    ModelPose pose;
    ResetModelPose(pose);
    AnimateKarybdis(karybdis, free, 0.1f, state, pose);
    EXPECT_NEAR(WrapAngle(state.bossSmooth[7] - before), 0.05f, kNear);
}

TEST(SwimmerBossAnimators, TheKrakenSetsItsBodysPitchAndRollAndRaisesTheActiveArm)
{
    game::CreatureSpecies kraken = Boss(BodyStyle::kSwim, 28, {});
    // The order matters: position n - 1 in this list is the arm that the boss phase calls n.
    const game::ExtraSlot arms[] = {game::LegExtraSlot(5, false), game::LegExtraSlot(5, true),
                                    game::LegExtraSlot(6, false), game::LegExtraSlot(6, true)};
    for (game::ExtraSlot arm : arms)
        AddExtra(kraken, arm, 0, {4.0f, 8.0f, 4.0f});
    struct Case {
        // Rounded to the nearest arm and limited to the last one: 2.49 gives 2, 2.5 gives 3 and 9
        // gives 4, while 0 raises none.
        float bossPhase;
        int raised;  // 1..4, 0 none
    };
    for (const Case c : {Case{0.0f, 0}, Case{2.5f, 3}, Case{2.49f, 2}, Case{9.0f, 4}}) {
        SCOPED_TRACE(c.bossPhase);
        PoseState state = StateAtClock(0.0f);
        PoseParams params = Attack(154, 0, 0.3f, 1.0f);
        params.bossPhase = c.bossPhase;
        params.velocity.y = -10.0f;
        ModelPose pose;
        ResetModelPose(pose);
        // The starting angles of 2 must be gone afterwards, which shows that the kraken sets its
        // pitch and roll where adding would give 2.3 and 2.
        pose.slots[kSlotBody].rotation = {2.0f, 0.0f, 2.0f};
        AnimateKraken(kraken, params, 0.1f, state, pose);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.x, 0.3f, kNear);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.z, 0.0f, kNear);
        for (int n = 1; n <= 4; ++n)
            EXPECT_NEAR(pose.slots[kFirstExtraPoseSlot + arms[n - 1]].rotation.x, n == c.raised ? 0.7f : 0.0f,
                        kNear)
                << n;
    }
}

TEST(SwimmerBossAnimators, AnAttackNotTheirsLeavesEverySwimmerAtRest)
{
    ModelLibrary library;
    const game::CreatureSpecies shape = pose_test::FixtureBiped(library);
    for (const Swimmer& c : kSwimmers) {
        // The whirl has no rest of its own to compare: its spin runs on either way.
        if (c.animation == 23)
            continue;
        SCOPED_TRACE(c.name);
        game::CreatureSpecies swimmer = shape;
        swimmer.style = BodyStyle::kSwim;
        swimmer.dungeon = c.animation;
        PoseState resting = StateAtClock(0.0f);
        PoseState foreign = StateAtClock(0.0f);
        PoseParams rest = Attack(0, 0, 0.0f, 1.0f);
        rest.alert = 1;
        // Alert, swimming and past the triton's waking, so both run the same rest.
        resting.bossSmooth[11] = 5.0f;
        resting.moveBlend = 0.5f;
        foreign.moveBlend = 0.5f;
        Settle(c.animate, swimmer, rest, resting, 50);
        Settle(c.animate, swimmer, Attack(200, 1, 0.2f, 1.0f), foreign, 50);
        // Stops before index 11, which was seeded in one state alone and so differs by design. The
        // eased values are compared, not the poses.
        for (std::size_t i = 0; i < 11; ++i)
            EXPECT_NEAR(resting.bossSmooth[i], foreign.bossSmooth[i], kNear) << i;
    }
}

TEST(SwimmerBossAnimators, ThePoseDispatcherGivesEachSwimmingBossItsOwnStroke)
{
    ModelLibrary library;
    game::CreatureSpecies plain = pose_test::FixtureBiped(library);
    plain.style = BodyStyle::kSwim;
    game::CreatureSpecies escila = plain;
    escila.dungeon = 4;
    // Step 2 of attack 55 puts the jaw 8 out, as in the direct test. Taking the difference from a
    // plain swimmer cancels whatever both get alike.
    const auto [plainPose, escilaPose] = boss_pose_test::PoseBoth(plain, escila, Attack(55, 2, 0.3f, 1.0f));
    EXPECT_NEAR(escilaPose.slots[kSlotHandL].offset.z - plainPose.slots[kSlotHandL].offset.z, 8.0f, 0.01f);
}

}  // namespace
