/*
 * Runs PoseModel, which takes a species, one frame's PoseParams and a dt, advances a PoseState and
 * fills a ModelPose, and checks two species lookups besides. Some tests play several frames to
 * check how yaw, gait, swings and clocks develop. Others set the state by hand and pose with dt 0,
 * which leaves the state as set, so the pose can be compared with numbers worked out on paper.
 * PoseState and PoseParams go through their init functions first, and hand-set states are also
 * marked initialized, since a first pose otherwise turns the body to the facing yaw.
 */
#include "core/vector_math.h"
#include "models/pose/pose_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/pose/motion_math.h"
#include "models/pose/species_lookups.h"
#include "models/pose_fixtures.h"

namespace {

// Every member the dispatcher keeps, compared one by one.
constexpr float PoseState::*kFloatMembers[] = {
    &PoseState::bodyYaw,       &PoseState::gaitPhase,      &PoseState::moveBlend,   &PoseState::airBlend,
    &PoseState::holdBlend,     &PoseState::headYaw,        &PoseState::headPitch,   &PoseState::swingClock,
    &PoseState::recoil,        &PoseState::clock,          &PoseState::cyclePhase,  &PoseState::perchBlend,
    &PoseState::wingFlapBlend, &PoseState::wingRestBlend,  &PoseState::stillLegsBlend, &PoseState::glideBlend,
    &PoseState::glideLean,     &PoseState::seatBlend,      &PoseState::yawOffset,   &PoseState::sneakBlend,
};

// Compares exactly, without a tolerance, because a frame that should change nothing must not cause
// rounding drift either. A float member is covered only if it is in the table above, and a failure
// names it by its index there.
void ExpectSameState(const PoseState& a, const PoseState& b)
{
    for (std::size_t i = 0; i < std::size(kFloatMembers); ++i)
        EXPECT_EQ(a.*kFloatMembers[i], b.*kFloatMembers[i]) << "member " << i;
    EXPECT_EQ(a.initialized, b.initialized);
    EXPECT_EQ(a.swinging, b.swinging);
    EXPECT_EQ(a.heldItemSeen, b.heldItemSeen);
}

// Also exact: two runs that should amount to the same frame must agree to the last bit in each
// slot's offset, rotation and scale.
void ExpectSamePose(const ModelPose& a, const ModelPose& b)
{
    for (std::size_t s = 0; s < kPoseSlotCount; ++s) {
        for (auto member : {&PartTransform::offset, &PartTransform::rotation, &PartTransform::scale}) {
            EXPECT_EQ((a.slots[s].*member).x, (b.slots[s].*member).x) << s;
            EXPECT_EQ((a.slots[s].*member).y, (b.slots[s].*member).y) << s;
            EXPECT_EQ((a.slots[s].*member).z, (b.slots[s].*member).z) << s;
        }
    }
    EXPECT_EQ(a.modelYaw, b.modelYaw);
    EXPECT_EQ(a.bodyPitch, b.bodyPitch);
    EXPECT_EQ(a.clock, b.clock);
}

// Running, turning and attacking, so every blend, phase and clock is away from its start.
PoseParams Busy()
{
    PoseParams params;
    InitPoseParams(params);
    // The horizontal speed is sqrt(2 x 2 + 3 x 3) = sqrt(13), about 3.6. The vertical 0.5 does not
    // count toward it, which the move blend check further down relies on.
    params.velocity = {2.0f, 0.5f, 3.0f};
    params.facingYaw = 2.0f;
    params.lookPitch = 0.4f;
    params.attacking = 1;
    params.holdPose = kHoldGun;
    params.wingsFlap = 1;
    params.seated = 0;
    return params;
}

// Members are initialized in the order they are declared, so the library has to stand before the
// two species whose fixtures take it. GoogleTest builds a new fixture object for each test, so
// changes to them do not carry over.
class PoseDispatcher : public testing::Test {
protected:
    ModelLibrary library;
    game::CreatureSpecies wolf = pose_test::FixtureWolf(library);
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
};

TEST_F(PoseDispatcher, FreshParamsDescribeAModelStandingStill)
{
    PoseParams params;
    // Set to something other than the defaults first, so the test shows that the init function
    // overwrites old values and does not just leave fresh ones alone.
    params.onGround = 0;
    params.heldItem = 7;
    InitPoseParams(params);
    EXPECT_EQ(params.onGround, 1);
    EXPECT_EQ(params.heldItem, 0);
    EXPECT_EQ(params.emoteTime, -1.0f);
    EXPECT_EQ(params.emoteIndex, -1);
    EXPECT_EQ(params.useProgress, -1.0f);
    // An age of 1e9 seconds puts the event so far in the past that it counts as not having
    // happened, where 0 would mean it happened just now.
    for (float clock : {params.hitAge, params.swingAge, params.strikeAge, params.useAge})
        EXPECT_EQ(clock, 1e9f);
    EXPECT_EQ(params.swingTime, 0.45f);
    EXPECT_EQ(params.sizeScale, 1.0f);

    PoseState state;
    state.clock = 3.0f;
    state.idleWait = 0.0f;
    // The function returns the state it was given, not a copy.
    EXPECT_EQ(&InitMovementTuning(state), &state);
    EXPECT_EQ(state.clock, 0.0f);
    EXPECT_EQ(state.idleWait, 6.0f);
    EXPECT_EQ(state.hitAgeSeen, 1e9f);
    EXPECT_EQ(state.stopTimer, -1.0f);
    EXPECT_EQ(state.emoteRow, -1);
    EXPECT_EQ(state.emoteRig.up, 15.5f);
}

TEST_F(PoseDispatcher, DtZeroLeavesTheStateAsItWas)
{
    for (const game::CreatureSpecies* species : {&wolf, &biped}) {
        PoseState state;
        InitMovementTuning(state);
        ModelPose pose;
        const PoseParams params = Busy();
        // Seven frames move the blends and clocks away from their start values, so a frame with dt
        // 0 that reset or advanced them would show.
        for (int frame = 0; frame < 7; ++frame)
            PoseModel(*species, params, 0.03f, state, pose);
        const PoseState before = state;
        PoseModel(*species, params, 0.0f, state, pose);
        ExpectSameState(state, before);
    }
}

// The step is capped at 0.1 s, so a long stall moves the model no further than a 0.1 s frame
// would. State and pose are both compared, since either could have used the uncapped dt.
TEST_F(PoseDispatcher, ALongFrameCountsAsATenthOfASecond)
{
    for (const game::CreatureSpecies* species : {&wolf, &biped}) {
        PoseState longFrame;
        PoseState tenth;
        InitMovementTuning(longFrame);
        InitMovementTuning(tenth);
        ModelPose a;
        ModelPose b;
        const PoseParams params = Busy();
        PoseModel(*species, params, 1.0f, longFrame, a);
        PoseModel(*species, params, 0.1f, tenth, b);
        ExpectSameState(longFrame, tenth);
        ExpectSamePose(a, b);
        // A rate-10 blend moves 1 - e^-1 of the way to its target (speed over 5 blocks/s).
        EXPECT_NEAR(longFrame.moveBlend, std::sqrt(13.0f) / 5.0f * (1.0f - std::exp(-1.0f)), 1e-6f);
        // The clock runs on the capped step as well and so falls behind real time during a stall.
        EXPECT_NEAR(longFrame.clock, 0.1f, 1e-7f);
    }
}

TEST_F(PoseDispatcher, GaitPhaseAdvancesOnlyOnTheGroundExceptForHoppers)
{
    struct Case {
        game::BodyStyle style;
        float speed;
        bool onGround;
        bool advances;
    };
    const Case cases[] = {
        {game::BodyStyle::kQuadruped, 0.0f, true, false},   // standing keeps its phase
        {game::BodyStyle::kQuadruped, 2.0f, true, true},
        {game::BodyStyle::kBiped, 2.0f, false, false},      // a biped in the air holds its stride
        {game::BodyStyle::kHopper, 2.0f, false, true},      // a hopper keeps hopping
    };
    for (const Case& c : cases) {
        // Only the style differs from the wolf, so the parts are the same in each row and any
        // difference comes from the motion family.
        game::CreatureSpecies species = wolf;
        species.style = c.style;
        PoseState state;
        InitMovementTuning(state);
        state.initialized = 1;
        state.gaitPhase = 1.0f;
        // Starting half way lets the standing row show that the walk fades out while the phase
        // stays where it is.
        state.moveBlend = 0.5f;
        PoseParams params;
        InitPoseParams(params);
        params.velocity = {0.0f, 0.0f, c.speed};
        params.onGround = c.onGround ? 1 : 0;
        ModelPose pose;
        PoseModel(species, params, 0.05f, state, pose);
        EXPECT_EQ(state.gaitPhase != 1.0f, c.advances) << int(c.style) << " " << c.speed;
        if (c.speed == 0.0f)
            EXPECT_LT(state.moveBlend, 0.5f);
    }
    // The stride of a plain walker is 1.25 voxel-size ratios: 2 blocks/s for 0.05 s.
    PoseState state;
    InitMovementTuning(state);
    PoseParams params;
    InitPoseParams(params);
    params.velocity = {0.0f, 0.0f, 2.0f};
    ModelPose pose;
    PoseModel(wolf, params, 0.05f, state, pose);
    // 0.05 s at 2 blocks/s is 0.1 blocks, and 0.1 / 1.25 = 0.08 of a stride, about 0.503 radians.
    EXPECT_NEAR(state.gaitPhase, 0.05f * 2.0f * 2.0f * kPi / 1.25f, 1e-5f);
}

TEST_F(PoseDispatcher, ASlowModelKeepsItsYawWhileItsHeadFollowsUpToOneRadian)
{
    PoseState state;
    InitMovementTuning(state);
    PoseParams params;
    InitPoseParams(params);
    ModelPose pose;
    // Uses up the first pose while the model still faces 0. Without it the next call would be the
    // first one and would set the body yaw straight to 2.5.
    PoseModel(wolf, params, 0.05f, state, pose);
    params.facingYaw = 2.5f;
    params.velocity = {0.3f, 0.0f, 0.3f};  // below 0.6
    for (int frame = 0; frame < 100; ++frame)
        PoseModel(wolf, params, 0.05f, state, pose);
    // The speed is sqrt(0.09 + 0.09), about 0.42, so the body does not turn at all, not even
    // slowly.
    EXPECT_EQ(state.bodyYaw, 0.0f);
    // The head would have to turn 2.5 to face the target and stops at 1.
    EXPECT_NEAR(state.headYaw, 1.0f, 1e-3f);
    // The state keeps the full head yaw, and only 0.6 of it goes to the head slot.
    EXPECT_NEAR(pose.slots[kSlotHead].rotation.y, 0.6f * state.headYaw, 1e-6f);

    // Fast, it turns toward where it goes.
    params.velocity = {3.0f, 0.0f, 0.0f};
    for (int frame = 0; frame < 60; ++frame)
        PoseModel(wolf, params, 0.05f, state, pose);
    // Moving along +x means a yaw of pi/2, since yaw is measured from +z toward +x. The facing yaw
    // of 2.5 no longer decides the body's direction.
    EXPECT_NEAR(state.bodyYaw, kPi / 2.0f, 1e-3f);
    EXPECT_EQ(pose.modelYaw, state.bodyYaw);
}

TEST_F(PoseDispatcher, AFirstPoseFacesTheModelWhereItLooks)
{
    PoseState state;
    InitMovementTuning(state);
    PoseParams params;
    InitPoseParams(params);
    params.facingYaw = -1.25f;
    params.heldItem = 12;
    ModelPose pose;
    // Even with dt 0 the first pose initializes the state: the body takes the facing yaw at once
    // instead of easing toward it, and the item in hand is recorded as already seen.
    PoseModel(biped, params, 0.0f, state, pose);
    EXPECT_EQ(state.initialized, 1);
    EXPECT_EQ(state.bodyYaw, -1.25f);
    EXPECT_EQ(state.heldItemSeen, 12);
    EXPECT_EQ(pose.modelYaw, -1.25f);
}

TEST_F(PoseDispatcher, SwingsRepeatWhileAttackingAndAGunRecoils)
{
    PoseState state;
    InitMovementTuning(state);
    PoseParams params;
    InitPoseParams(params);
    params.attackStart = 1;
    params.holdPose = kHoldGun;
    params.swingTime = 0.2f;
    ModelPose pose;
    PoseModel(wolf, params, 0.05f, state, pose);
    EXPECT_EQ(state.swinging, 1);
    EXPECT_EQ(state.swingClock, 0.0f);
    // The recoil is set to 1 by the shot and decays at rate 14 within the same frame, leaving
    // exp(-0.7), about 0.497.
    EXPECT_NEAR(state.recoil, std::exp(-14.0f * 0.05f), 1e-6f);
    params.attackStart = 0;
    params.attacking = 0;
    // The starting frame leaves the swing clock at 0, so these three bring it to 0.15 s, still
    // short of the 0.2 s swing.
    for (int frame = 0; frame < 3; ++frame)
        PoseModel(wolf, params, 0.05f, state, pose);
    EXPECT_EQ(state.swinging, 1);
    PoseModel(wolf, params, 0.05f, state, pose);  // 0.2 s: the swing ends, nothing held
    EXPECT_EQ(state.swinging, 0);
    // Holding the attack is enough to begin another swing, without a new attackStart.
    params.attacking = 1;
    PoseModel(wolf, params, 0.05f, state, pose);
    EXPECT_EQ(state.swinging, 1);
}

// The plain motions, from a state set by hand and posed with dt 0 so it stays as set.
struct PlainCase {
    // A row picks one number out of the pose by slot, by the vector within the slot and by the
    // axis within that vector. Pointers to members let one loop check offsets, rotations and
    // scales alike.
    game::BodyStyle style;
    std::size_t slot;
    Vector3 PartTransform::*member;
    float Vector3::*axis;
    float expected;
};

TEST_F(PoseDispatcher, PlainMotionsOfEachFamily)
{
    // phase pi/2: sin 1, cos 0; clock 0 leaves every sway at 0; fully walking on the ground.
    const float halfPi = kPi / 2.0f;
    // Signs carry the pairing: in the trot the right front and left back feet are both at +2.4
    // while the left front is at -2.4. The head row is the 0.5 head yaw set below times the 0.6
    // share.
    const PlainCase cases[] = {
        // Trot: diagonal pairs step together.
        {game::BodyStyle::kQuadruped, kSlotFootR, &PartTransform::offset, &Vector3::z, 2.4f},
        {game::BodyStyle::kQuadruped, kSlotFootBackL, &PartTransform::offset, &Vector3::z, 2.4f},
        {game::BodyStyle::kQuadruped, kSlotFootL, &PartTransform::offset, &Vector3::z, -2.4f},
        {game::BodyStyle::kQuadruped, kSlotFootBackR, &PartTransform::rotation, &Vector3::x, 0.3f},
        {game::BodyStyle::kQuadruped, kSlotBody, &PartTransform::offset, &Vector3::y, 0.45f},
        {game::BodyStyle::kQuadruped, kSlotHead, &PartTransform::rotation, &Vector3::y, 0.6f * 0.5f},
        {game::BodyStyle::kQuadruped, kSlotTail, &PartTransform::rotation, &Vector3::y, 0.0f},
        // Hop: up at the top of the bound, stretched.
        {game::BodyStyle::kHopper, kSlotBody, &PartTransform::offset, &Vector3::y, 6.0f},
        {game::BodyStyle::kHopper, kSlotBody, &PartTransform::scale, &Vector3::x, 0.95f},
        {game::BodyStyle::kHopper, kSlotBody, &PartTransform::scale, &Vector3::y, 1.12f},
        // Tripod walk: one tripod swings one way, the other the other.
        {game::BodyStyle::kInsect, kSlotFootR, &PartTransform::rotation, &Vector3::y, -0.45f},
        {game::BodyStyle::kInsect, kSlotFootMidL, &PartTransform::rotation, &Vector3::y, 0.45f},
        {game::BodyStyle::kInsect, kSlotFootL, &PartTransform::rotation, &Vector3::y, -0.45f},
        {game::BodyStyle::kInsect, kSlotBody, &PartTransform::rotation, &Vector3::z, 0.04f},
        // Flap at the top of the beat, in the air, flapAngle 1.
        {game::BodyStyle::kFlyer, kSlotWingR, &PartTransform::rotation, &Vector3::z, 1.0f},
        {game::BodyStyle::kFlyer, kSlotWingL, &PartTransform::rotation, &Vector3::z, -1.0f},
        {game::BodyStyle::kFlyer, kSlotBody, &PartTransform::offset, &Vector3::y, -1.2f},
        // Swim: the tail beats against the body.
        {game::BodyStyle::kSwim, kSlotTail, &PartTransform::rotation, &Vector3::y, 0.55f},
        {game::BodyStyle::kSwim, kSlotBody, &PartTransform::rotation, &Vector3::y, -0.11f},
        {game::BodyStyle::kSwim, kSlotWingR, &PartTransform::rotation, &Vector3::z,
         std::sin(0.5f * halfPi + 0.8f) * 0.4f + 0.15f},
        // A walking biped: the right foot strides forward, its hand swings back, no scaling.
        {game::BodyStyle::kBiped, kSlotFootR, &PartTransform::offset, &Vector3::z, 3.2f},
        {game::BodyStyle::kBiped, kSlotHandR, &PartTransform::offset, &Vector3::z, -2.8f},
        {game::BodyStyle::kBiped, kSlotBody, &PartTransform::scale, &Vector3::y, 1.0f},
        // A style beyond the families gets no body motion.
        {static_cast<game::BodyStyle>(6), kSlotBody, &PartTransform::offset, &Vector3::y, 0.0f},
    };
    for (const PlainCase& c : cases) {
        game::CreatureSpecies species = wolf;
        species.style = c.style;
        PoseState state;
        InitMovementTuning(state);
        state.initialized = 1;
        // Both phases are put at pi/2, because the flyer's wing beat follows cyclePhase while the
        // strides follow gaitPhase. With dt 0 neither moves on before the pose is computed.
        state.gaitPhase = halfPi;
        state.cyclePhase = halfPi;
        state.moveBlend = 1.0f;
        state.headYaw = 0.5f;
        PoseParams params;
        InitPoseParams(params);
        // The flyer rows expect a full wing beat, so that style is posed in the air.
        params.onGround = c.style == game::BodyStyle::kFlyer ? 0 : 1;
        ModelPose pose;
        PoseModel(species, params, 0.0f, state, pose);
        EXPECT_NEAR(pose.slots[c.slot].*c.member.*c.axis, c.expected, 1e-5f)
            << "style " << int(c.style) << " slot " << c.slot;
    }
}

TEST_F(PoseDispatcher, APerchedFlyerFoldsItsWingsAndARiddenMountLooksAhead)
{
    game::CreatureSpecies flyer = wolf;
    flyer.style = game::BodyStyle::kFlyer;
    PoseState state;
    InitMovementTuning(state);
    state.initialized = 1;
    state.cyclePhase = kPi / 2.0f;
    // Set by hand, because with dt 0 the blend could not rise to 1 by itself.
    state.perchBlend = 1.0f;
    PoseParams params;
    InitPoseParams(params);
    ModelPose pose;
    PoseModel(flyer, params, 0.0f, state, pose);
    // The folded wing rests at 1.45 - 1.1 = 0.35 instead of following the beat, which stands at
    // its peak here.
    EXPECT_NEAR(pose.slots[kSlotWingR].rotation.z, 1.45f - 1.1f, 1e-5f);
    EXPECT_EQ(pose.slots[kSlotBody].offset.y, 0.0f);

    PoseState mount;
    InitMovementTuning(mount);
    mount.initialized = 1;
    // The head starts turned both ways, so the zero yaw below is the effect of being ridden and
    // not of a head that was straight already.
    mount.headYaw = 0.5f;
    mount.headPitch = 0.5f;
    params.ridden = 1;
    PoseModel(wolf, params, 0.0f, mount, pose);
    EXPECT_EQ(pose.slots[kSlotHead].rotation.y, 0.0f);
    // The pitch is reduced, not removed: 0.3 x 0.3 x 0.5 = 0.045.
    EXPECT_NEAR(pose.slots[kSlotHead].rotation.x, 0.3f * (0.3f * 0.5f), 1e-6f);
}

TEST_F(PoseDispatcher, AGlidingBipedLiesUnderTheBarOfItsGlider)
{
    PoseState state;
    InitMovementTuning(state);
    state.initialized = 1;
    state.glideBlend = 0.5f;
    PoseParams params;
    InitPoseParams(params);
    params.gliding = 1;
    params.glidePitch = 2.0f;  // clamped to 0.6
    ModelPose pose;
    PoseModel(biped, params, 0.0f, state, pose);
    // The pitch is (1.3 - 0.27) x 0.5 = 0.515. The last factor is the glide blend, and an
    // unclamped 2.0 would give 0.2.
    EXPECT_NEAR(pose.bodyPitch, (1.3f - 0.45f * 0.6f) * 0.5f, 1e-6f);
    // Body offset 6 from the root, hand 9 above the body.
    EXPECT_FLOAT_EQ(pose.pivotHeight, 6.0f + 9.0f);
    // Uses the clamped 0.6 as well, since asin(2.0) is not a number. The glide blend does not
    // scale this angle.
    EXPECT_NEAR(pose.gliderPitch, -0.8f * std::asin(0.6f), 1e-6f);

    // A four-legged model never takes the glider tail.
    PoseModel(wolf, params, 0.0f, state, pose);
    // The same ModelPose is used again and still holds the biped's glide values, so the zeros show
    // that PoseModel clears them for a model that does not take them.
    EXPECT_EQ(pose.bodyPitch, 0.0f);
    EXPECT_EQ(pose.pivotHeight, 0.0f);
}

TEST_F(PoseDispatcher, OnlyBipedPlayersKeepThePlayerMotionClocks)
{
    struct Case {
        bool bipedModel;
        bool player;
        bool kept;
    };
    // Both conditions are needed: a biped that is not a player and a player on a wolf model each
    // leave these clocks alone.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        PoseState state;
        InitMovementTuning(state);
        PoseParams params;
        InitPoseParams(params);
        params.isPlayer = c.player ? 1 : 0;
        ModelPose pose;
        const game::CreatureSpecies& species = c.bipedModel ? biped : wolf;
        // The first pose records the empty hand. Only then is the change to item 7 a swap, which
        // puts the swap clock at 0.
        PoseModel(species, params, 0.05f, state, pose);
        params.heldItem = 7;
        params.inWater = 1;
        PoseModel(species, params, 0.05f, state, pose);
        EXPECT_EQ(state.swapClock == 0.0f, c.kept) << c.bipedModel << c.player;
        EXPECT_EQ(state.waterBlend > 0.0f, c.kept) << c.bipedModel << c.player;
    }
}

TEST(SpeciesLookups, VariantModelsFallBackToThePartsOwn)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    pose_test::AddPart(species, game::BoneId::kBody, -1, 10, {}, {});
    pose_test::AddPart(species, game::BoneId::kHead, 0, 11, {}, {});
    species.modelSets.push_back({20});  // variant 1 recolours only the body
    // Variant 0 is the part's own model and variant n reads the set at n - 1. A part beyond the
    // end of its set, a variant beyond the last set and a negative variant all fall back to the
    // part's own model.
    EXPECT_EQ(VariantPartModel(species, 0, 0), 10);
    EXPECT_EQ(VariantPartModel(species, 0, 1), 20);
    EXPECT_EQ(VariantPartModel(species, 1, 1), 11);
    EXPECT_EQ(VariantPartModel(species, 1, 5), 11);
    EXPECT_EQ(VariantPartModel(species, 0, -1), 10);

    struct Case {
        const char* id;
        RaceKind kind;
    };
    // Ids without a kind of their own count as human, whether another race like elf_f or no race
    // at all like wolf.
    for (const Case& c : {Case{"undead", RaceKind::kUndead}, Case{"avian", RaceKind::kAvian},
                          Case{"dwarf", RaceKind::kDwarf}, Case{"human", RaceKind::kHuman},
                          Case{"elf_f", RaceKind::kHuman}, Case{"wolf", RaceKind::kHuman}}) {
        species.id = c.id;
        EXPECT_EQ(RaceKindOf(species), c.kind) << c.id;
    }
}

}  // namespace
