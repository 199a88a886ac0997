/*
 * Checks the motion that AnimateDungeonBiped lays over a biped boss's walk, with the boss chosen
 * by its animation number and the moment by attack, step and time. WalkPose stands in for the
 * walk, so a test can tell whether a hand was replaced or left alone. Smoothed values live in the
 * PoseState, so Settle passes one state through many frames of the same moment until they arrive.
 * Tests whose result must be there at once call the animator a single time instead. The last test
 * takes the whole way through the pose dispatcher.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/boss_pose_fixtures.h"
#include "core/vector_math.h"
#include "models/pose/boss_animators.h"
#include "models/pose/dungeon_biped_frame.h"
#include "models/pose/pose_dispatcher.h"

namespace {

using boss_pose_test::BipedBoss;
using boss_pose_test::StateAtClock;
using game::BoneId;
using pose_test::Attack;

constexpr float kNear = 1e-3f;
// No replaced hand in the tables below ends at this place, so finding it there means that the walk
// was kept.
const Vector3 kWalkHand{9.0f, 9.0f, 9.0f};

// What the biped walk left: only the right hand away from rest, to see it replaced or kept.
ModelPose WalkPose()
{
    ModelPose pose;
    ResetModelPose(pose);
    pose.slots[kSlotHandR].offset = kWalkHand;
    pose.slots[kSlotHandR].rotation = {1.0f, 1.0f, 1.0f};
    return pose;
}

// Long enough for every smoothed value to reach its target.
ModelPose Settle(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state, int frames = 300)
{
    ModelPose pose;
    for (int i = 0; i < frames; ++i) {
        // The walk is laid down anew in each frame, as the boss's motion goes on top of it;
        // reusing the last pose would pile one frame's changes on another's.
        pose = WalkPose();
        AnimateDungeonBiped(species, params, 0.1f, state, pose);
    }
    return pose;
}

void ExpectNear(const Vector3& got, const Vector3& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
    EXPECT_NEAR(got.z, want.z, kNear) << what;
}

// The loop runs up to kBossAnimationCount, so a boss added to that range has to meet the same
// stun: one lower, head down and rolling. At 0.3 s the body rolls by 0.12 sin 1.5, about 0.120,
// and the head by 0.3 sin 2.5, about 0.180.
TEST(DungeonBipedAnimator, StunnedEveryBipedBossCrouchesByOneWithItsHeadDownAndRollsWobbling)
{
    constexpr float kT = 0.3f;
    for (game::BossAnimation animation = 1; animation <= game::kBossAnimationCount; ++animation) {
        SCOPED_TRACE(static_cast<int>(animation));
        PoseState state = StateAtClock(0.0f);
        const ModelPose pose = Settle(BipedBoss(animation), Attack(6, 0, kT, 2.0f), state);
        // The captain's ship bobs him 0.8 up at this clock; nobody else bobs.
        const float bob = animation == 3 ? 0.8f : 0.0f;
        const PartTransform& body = pose.slots[kSlotBody];
        const PartTransform& head = pose.slots[kSlotHead];
        EXPECT_NEAR(body.offset.y, bob - 1.0f, kNear);
        // The head makes up for 0.6 of the body's pitch, so the sum is checked rather than the
        // head alone: bosses may lean differently, and a body pitch of 0.2 would need a head pitch
        // of 0.18.
        EXPECT_NEAR(head.rotation.x + 0.6f * body.rotation.x, 0.3f, kNear);
        EXPECT_NEAR(body.rotation.z, 0.12f * std::sin(5.0f * kT), kNear);
        EXPECT_NEAR(head.rotation.z, 0.3f * std::sin(5.0f * kT + 1.0f), kNear);
    }
}

// Each row names one slot and says whether its rotation or its offset is compared. A posed hand
// must show nothing of the walk's (9, 9, 9), while a step without a row must keep exactly that.
// For poseidon's aim bossPhase carries the target's distance and the hand reaches half of it: 30
// gives 15, and 100 would give 50 but stops at 24.
TEST(DungeonBipedAnimator, AttackStepsPoseTheHandsAsTheirRowsSay)
{
    struct Case {
        const char* name;
        game::BossAnimation animation;
        std::uint8_t attack;
        std::uint8_t step;
        float time;
        float bossPhase;
        std::size_t slot;
        bool rotation;
        Vector3 want;
    };
    const Case cases[] = {
        {"torvald's charge: the hand fully replaced", 1, 3, 1, 0.3f, 0.0f, kSlotHandR, false, {-2.0f, -1.0f, 5.0f}},
        {"torvald's charge, its rotation", 1, 3, 1, 0.3f, 0.0f, kSlotHandR, true, {0.05f, 0.0f, 0.0f}},
        {"torvald's claw at the blow's end", 1, 1, 1, 0.3f, 0.0f, kSlotHandR, false, {-6.0f, -1.0f, 3.0f}},
        {"torvald's double claw at the blow's end", 1, 2, 3, 0.3f, 0.0f, kSlotHandR, true, {0.9f, -0.6f, -0.6f}},
        {"torvald's guard raises the shield hand", 1, 44, 1, 0.3f, 0.0f, kSlotHandL, false, {1.0f, 7.0f, 2.0f}},
        {"the captain's sabre held high", 3, 49, 4, 0.3f, 0.0f, kSlotHandR, true, {-2.6f, 0.0f, 0.0f}},
        {"the captain's hook thrust", 3, 50, 1, 0.3f, 0.0f, kSlotHandL, false, {1.0f, 3.0f, 5.0f}},
        {"a fog step without a row keeps the walk", 3, 53, 1, 0.3f, 0.0f, kSlotHandR, false, kWalkHand},
        {"the origin's fists come down", 29, 157, 1, 0.3f, 0.0f, kSlotHandR, false, {-13.0f, -12.0f, 16.0f}},
        {"the origin's left fist", 29, 157, 1, 0.3f, 0.0f, kSlotHandL, false, {13.0f, -12.0f, 16.0f}},
        {"the origin crouches into the blow", 29, 157, 1, 0.3f, 0.0f, kSlotBody, false, {0.0f, -3.0f, 0.0f}},
        {"the genesis sword's cut", 30, 161, 1, 0.3f, 0.0f, kSlotHandR, false, {-3.0f, 2.0f, 10.0f}},
        {"poseidon aims at a target 30 away", 19, 116, 2, 0.3f, 30.0f, kSlotHandR, false, {-17.0f, 1.0f, 15.0f}},
        {"poseidon's aim reaches at most 24", 19, 116, 2, 0.3f, 100.0f, kSlotHandR, false, {-17.0f, 1.0f, 24.0f}},
        {"poseidon's levelled trident", 19, 116, 2, 0.3f, 30.0f, kSlotHandR, true, {2.4f, 0.0f, 0.0f}},
        {"griknash spins a full turn after the charge", 2, 46, 3, 1.0f, 0.0f, kSlotBody, true, {0.35f, kTwoPi, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoseState state = StateAtClock(0.0f);
        PoseParams params = Attack(c.attack, c.step, c.time, 1.0f);
        params.bossPhase = c.bossPhase;
        const ModelPose pose = Settle(BipedBoss(c.animation), params, state);
        const PartTransform& slot = pose.slots[c.slot];
        ExpectNear(c.rotation ? slot.rotation : slot.offset, c.want, c.name);
    }
}

// Frames last 0.1 s, so 29 of them are 2.9 s, too short, and 34 are 3.4 s. Being alert or swinging
// keeps boredom away even after 30 s.
TEST(DungeonBipedAnimator, ABossIsBoredOnlyAfterMoreThanThreeStillSecondsWhileNotEngaged)
{
    struct Case {
        int frames;  // of 0.1 s
        std::uint8_t alert;
        std::uint8_t swinging;
        bool bored;
    };
    const Case cases[] = {{29, 0, 0, false}, {34, 0, 0, true}, {300, 1, 0, false}, {300, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        PoseState state = StateAtClock(0.0f);
        state.swinging = c.swinging;
        PoseParams params = Attack(0, 0, 0.0f, 1.0f);
        params.alert = c.alert;
        const ModelPose pose = Settle(BipedBoss(1), params, state, c.frames);
        // Bored, torvald rests his axe on his shoulder; otherwise his idle hand is the walk's.
        const bool moved = std::fabs(pose.slots[kSlotHandR].offset.x - kWalkHand.x) > kNear;
        EXPECT_EQ(moved, c.bored);
    }
}

// This torvald has only a head and a right hand besides his body. The slots of the parts he lacks
// must stay at rest, although the heap has places for them.
TEST(DungeonBipedAnimator, TorvaldFallsApartIntoAHeapAndSkipsPartsHeLacks)
{
    game::CreatureSpecies torvald = boss_pose_test::Boss(game::BodyStyle::kBiped, 1, {BoneId::kHead, BoneId::kHandR});
    PoseState state = StateAtClock(0.0f);
    const ModelPose pose = Settle(torvald, Attack(45, 1, 1.0f, 2.0f), state);
    ExpectNear(pose.slots[kSlotHead].offset, {5.5f, -8.5f, 4.0f}, "head offset");
    ExpectNear(pose.slots[kSlotHead].rotation, {-0.6f, 0.4f, -3.6f}, "head rotation");
    ExpectNear(pose.slots[kSlotHandR].offset, {2.5f, -4.5f, 2.0f}, "right hand");
    ExpectNear(pose.slots[kSlotHandL].offset, {0.0f, 0.0f, 0.0f}, "no left hand");
    ExpectNear(pose.slots[kSlotFootR].rotation, {0.0f, 0.0f, 0.0f}, "no right foot");
}

// Both bosses keep a turning angle in the same smoothed slot, and it has to be wrapped into 0 up
// to, but not including, a full turn. Two thousand frames are 200 s of motion, enough to show an
// angle that just keeps growing and would lose precision as a float.
TEST(DungeonBipedAnimator, TheDrillAndTheOrbitingPiecesStayWithinOneTurn)
{
    struct Case {
        game::BossAnimation animation;
        std::uint8_t attack;
    };
    for (const Case c : {Case{20, 120}, Case{20, 0}, Case{30, 164}, Case{30, 0}}) {
        game::CreatureSpecies species = BipedBoss(c.animation);
        for (std::uint32_t i = 1; i <= 4; ++i)
            boss_pose_test::AddExtra(species, game::LegExtraSlot(i, false), 0, {4.0f * i, 14.0f, 3.0f});
        PoseState state = StateAtClock(0.0f);
        state.moveBlend = 1.0f;
        for (int frame = 0; frame < 2000; ++frame) {
            ModelPose pose = WalkPose();
            AnimateDungeonBiped(species, Attack(c.attack, 1, 0.05f * (frame % 20), 1.0f), 0.1f, state, pose);
            const float angle = state.bossSmooth[dungeon_biped::kBossValue1];
            ASSERT_GE(angle, 0.0f);
            ASSERT_LT(angle, kTwoPi);
        }
    }
}

// The attack's entry in the species is found by its kind, 97, and its count limits how many crows
// fly; a crow sent out is hidden on the body. They leave one after another: at 0.2 s only the
// first is gone, at 0.8 s two are, and at 1.1 s the first is already back while the others are
// out.
TEST(DungeonBipedAnimator, MorriganSendsOutOnlyTheCrowsHerEntryCountsOneAfterAnother)
{
    struct Case {
        int count;  // of the species' entry; -1 none
        float time;
        bool hidden[4];
    };
    const Case cases[] = {
        {2, 0.8f, {true, true, false, false}},
        {0, 0.5f, {true, false, false, false}},  // a count of 0 sends one
        {-1, 1.1f, {false, true, true, true}},   // without an entry all four go
        {9, 0.2f, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        game::CreatureSpecies morrigan = BipedBoss(14);
        for (std::uint32_t i = 1; i <= 4; ++i)
            boss_pose_test::AddExtra(morrigan, game::LegExtraSlot(i, false), 0, {3.0f * i, 16.0f, -2.0f});
        if (c.count >= 0) {
            game::BossAttack crows;
            crows.kind = 97;
            crows.count = static_cast<std::uint32_t>(c.count);
            morrigan.boss.attacks.push_back(crows);
        }
        PoseState state = StateAtClock(1.0f);
        ModelPose pose = WalkPose();
        AnimateDungeonBiped(morrigan, Attack(97, 1, c.time, 2.0f), 0.1f, state, pose);
        for (std::uint32_t i = 1; i <= 4; ++i) {
            const PartTransform& crow = pose.slots[kFirstExtraPoseSlot + game::LegExtraSlot(i, false)];
            // A hidden crow is shrunk to almost nothing rather than to exactly 0, hence the
            // threshold.
            EXPECT_EQ(crow.scale.x < 0.02f, c.hidden[i - 1]) << "crow " << i;
        }
    }
}

// The body leans at -0.18 and each shot adds a kick of -0.06 that dies away over the first half of
// the interval. With a delay of 0.4 s, 0.1 s is half of that half, so half the kick is left:
// -0.21. Without an entry the shots come every 0.3 s, and at 0.3 s the next one kicks in full.
TEST(DungeonBipedAnimator, TheDwarfKingsGunKicksBackWithEveryShotOfItsEntry)
{
    struct Case {
        float delay;  // of the entry; below 0 none (0.3 s between shots)
        float time;
        float pitch;
    };
    const Case cases[] = {
        {0.05f, 0.0f, -0.24f},   // the interval is at least 0.1 s: a shot now
        {0.05f, 0.05f, -0.18f},  // half an interval later the kick is gone
        {0.4f, 0.1f, -0.21f},
        {-1.0f, 0.075f, -0.21f},
        {-1.0f, 0.3f, -0.24f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        game::CreatureSpecies king = BipedBoss(20);
        if (c.delay >= 0.0f) {
            game::BossAttack shots;
            shots.kind = 122;
            shots.delay = c.delay;
            king.boss.attacks.push_back(shots);
        }
        PoseState state = StateAtClock(0.0f);
        const ModelPose pose = Settle(king, Attack(122, 1, c.time, 2.0f), state);
        EXPECT_NEAR(pose.slots[kSlotBody].rotation.x, c.pitch, kNear);
    }
}

// The same state goes from waking to another attack, so nothing of the lying pose may stay behind
// in it. The tilt and its pivot belong to the pose as a whole, not to a slot, and standing has to
// bring the pitch back to exactly 0.
TEST(DungeonBipedAnimator, AkhenSunLiesInHisSarcophagusWhileHeWakesAndStandsAfterwards)
{
    PoseState state = StateAtClock(0.0f);
    const game::CreatureSpecies akhen = BipedBoss(9);
    ModelPose lying = Settle(akhen, Attack(28, 0, 0.5f, 2.0f), state);
    EXPECT_NEAR(lying.bodyPitch, -1.5f, kNear);
    EXPECT_NEAR(lying.pivotHeight, 2.0f, kNear);
    ModelPose standing = Settle(akhen, Attack(73, 0, 0.5f, 2.0f), state);
    EXPECT_EQ(standing.bodyPitch, 0.0f);
}

// The parts return from the heap by separate weights in turn, feet first and head last. At 0.4 s
// into step 1 the feet are halfway, (2, -2, 1) having become (1, -1, 0.5), and the head has not
// moved; it is halfway at 0.4 s into step 2.
TEST(DungeonBipedAnimator, TheOriginGolemPutsItselfTogetherFeetFirstAsItAwakes)
{
    struct Case {
        std::uint8_t step;
        float time;
        Vector3 footR;  // the feet move with the first weight
        Vector3 head;   // the head with the last
    };
    const Case cases[] = {
        {0, 0.5f, {2.0f, -2.0f, 1.0f}, {6.0f, -11.0f, 12.0f}},  // still a heap
        {1, 0.4f, {1.0f, -1.0f, 0.5f}, {6.0f, -11.0f, 12.0f}},  // the feet half back
        {1, 1.6f, {0.0f, 0.0f, 0.0f}, {6.0f, -11.0f, 12.0f}},
        {2, 0.4f, {0.0f, 0.0f, 0.0f}, {3.0f, -5.5f, 6.0f}},     // the head rolls back last
        {3, 0.1f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        PoseState state = StateAtClock(0.0f);
        const ModelPose pose = Settle(BipedBoss(29), Attack(28, c.step, c.time, 2.0f), state);
        ExpectNear(pose.slots[kSlotFootR].offset, c.footR, "right foot");
        ExpectNear(pose.slots[kSlotHead].offset, c.head, "head");
    }
    // A new golem starts whole.
    PoseState fresh = StateAtClock(0.0f);
    // One frame only: settling would give a golem that wrongly began as a heap the time to put
    // itself together.
    ModelPose pose = WalkPose();
    AnimateDungeonBiped(BipedBoss(29), Attack(0, 0, 0.0f, 1.0f), 0.1f, fresh, pose);
    ExpectNear(pose.slots[kSlotHead].offset, {0.0f, 0.0f, 0.0f}, "fresh head");
}

// Pieces and antenna rise with the attack clock and are right after a single frame. Halfway up the
// piece still lacks 2.5 of its 5 but already bobs in full: 1.5 sin 3.4 is about -0.383, which
// makes -2.883. On the floor it does not bob.
TEST(DungeonBipedAnimator, DemiurgosPiecesLieOnTheFloorUntilTheyRiseInTheAwakening)
{
    game::CreatureSpecies demiurgo = BipedBoss(30);
    const game::ExtraSlot piece = game::LegExtraSlot(2, false);
    boss_pose_test::AddExtra(demiurgo, piece, 0, {6.0f, 14.0f, 0.0f});
    boss_pose_test::AddExtra(demiurgo, game::kAntennaRSlot, 0, {0.0f, 30.0f, 0.0f});
    struct Case {
        std::uint8_t step;
        float time;
        float pieceY;
        float antennaY;
    };
    const Case cases[] = {
        {0, 0.5f, -5.0f, -8.0f},                                // resting 5 below, the antenna 8
        {1, 0.8f, 1.5f * std::sin(3.4f) - 2.5f, -4.0f},         // half way up
        {3, 0.2f, 1.5f * std::sin(3.4f), 0.0f},                 // up and bobbing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        PoseState state = StateAtClock(0.0f);
        ModelPose pose = WalkPose();
        AnimateDungeonBiped(demiurgo, Attack(28, c.step, c.time, 2.0f), 0.1f, state, pose);
        EXPECT_NEAR(pose.slots[kFirstExtraPoseSlot + piece].offset.y, c.pieceY, kNear);
        EXPECT_NEAR(pose.slots[kFirstExtraPoseSlot + game::kAntennaRSlot].offset.y, c.antennaY, kNear);
    }
}

// The two species differ only in the dungeon flag and get the same attack, so subtracting the
// plain pose removes the walk's own height and leaves the stun's crouch of 1.
TEST(DungeonBipedAnimator, ThePoseDispatcherLaysTheBossesOwnMotionOverTheWalk)
{
    ModelLibrary library;
    game::CreatureSpecies plain = pose_test::FixtureBiped(library);
    game::CreatureSpecies boss = plain;
    boss.dungeon = 1;
    const auto [plainPose, bossPose] = boss_pose_test::PoseBoth(plain, boss, Attack(6, 0, 0.3f, 2.0f));
    EXPECT_NEAR(bossPose.slots[kSlotBody].offset.y - plainPose.slots[kSlotBody].offset.y, -1.0f, kNear);
}

}  // namespace
