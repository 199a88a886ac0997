/*
 * Poses a fixture biped with AnimateBiped and checks the resulting part slots, either against
 * worked numbers or against a second pose made from slightly different input. A test takes a
 * neutral state from Standing and inputs from Params, sets the few fields it is about, and usually
 * hands both to Animate, which starts from a reset pose. The state is read but not advanced, so
 * two poses can be compared by their inputs alone.
 */
#include "models/pose/biped_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/pose_fixtures.h"

namespace {

PoseState Standing(float clock = 0.0f)
{
    PoseState state;
    InitMovementTuning(state);
    state.initialized = 1;
    state.clock = clock;
    return state;
}

PoseParams Params(bool player)
{
    PoseParams params;
    InitPoseParams(params);
    params.isPlayer = player ? 1 : 0;
    return params;
}

ModelPose Animate(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state)
{
    ModelPose pose;
    ResetModelPose(pose);
    AnimateBiped(species, params, state, pose);
    return pose;
}

// Compares offset, rotation and scale of every slot, each component to within 1e-6. The rest of
// ModelPose, such as bodyPitch and pivotHeight, is not looked at, so a change there alone still
// counts as the same pose.
bool SamePose(const ModelPose& a, const ModelPose& b)
{
    for (std::size_t s = 0; s < kPoseSlotCount; ++s) {
        for (auto member : {&PartTransform::offset, &PartTransform::rotation, &PartTransform::scale}) {
            const Vector3& u = a.slots[s].*member;
            const Vector3& v = b.slots[s].*member;
            if (std::fabs(u.x - v.x) > 1e-6f || std::fabs(u.y - v.y) > 1e-6f || std::fabs(u.z - v.z) > 1e-6f)
                return false;
        }
    }
    return true;
}

class BipedAnimator : public testing::Test {
protected:
    // Members are built in the order they are declared and FixtureBiped needs the library, so it
    // must stay above biped.
    ModelLibrary library;
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
};

// Body and hands share one sine, by 0.12 and 0.2, while the head takes 0.7 of the pitch and the
// whole yaw. At clock 0.7 the sine of 1.54 is about 0.9995, so the body rises by nearly 0.12, and
// a head pitch of 0.5 gives 0.35.
TEST_F(BipedAnimator, StandingStillBreathesAndLooks)
{
    struct Case {
        float clock;
        float headPitch;
        float headYaw;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {0.7f, 0.5f, -0.3f}, {2.0f, -0.8f, 1.0f}};
    for (const Case& c : cases) {
        for (bool player : {false, true}) {
            PoseState state = Standing(c.clock);
            state.headPitch = c.headPitch;
            state.headYaw = c.headYaw;
            const ModelPose pose = Animate(biped, Params(player), state);
            const float breath = std::sin(2.2f * c.clock);
            EXPECT_NEAR(pose.slots[kSlotBody].offset.y, 0.12f * breath, 1e-5f) << c.clock;
            EXPECT_NEAR(pose.slots[kSlotHead].rotation.x, 0.7f * c.headPitch, 1e-5f) << c.clock;
            EXPECT_NEAR(pose.slots[kSlotHead].rotation.y, c.headYaw, 1e-5f) << c.clock;
            EXPECT_NEAR(pose.slots[kSlotHandR].offset.y, 0.2f * breath, 1e-5f) << c.clock;
            EXPECT_NEAR(pose.slots[kSlotHandL].offset.y, 0.2f * breath, 1e-5f) << c.clock;
            for (std::size_t slot : {kSlotFootR, kSlotFootL, kSlotWingR, kSlotWingL}) {
                EXPECT_EQ(pose.slots[slot].offset.y, 0.0f) << slot;
                EXPECT_EQ(pose.slots[slot].offset.z, 0.0f) << slot;
                EXPECT_EQ(pose.slots[slot].rotation.x, 0.0f) << slot;
            }
        }
    }
}

// Each case is posed with and without its change, for a player and for another biped. The second
// expectation keeps the first meaningful: a setter that moved nobody would otherwise pass as
// leaving other bipeds alone.
TEST_F(BipedAnimator, PlayerOnlyStatesLeaveOtherBipedsAlone)
{
    using Setter = void (*)(PoseState&);
    struct Case {
        const char* name;
        Setter set;
    };
    const Case cases[] = {
        {"sprint", [](PoseState& s) { s.sprintBlend = 1.0f; s.moveBlend = 1.0f; }},
        {"fall", [](PoseState& s) { s.airBlend = 1.0f; s.airPoseBlend = 1.0f; s.fallBlend = 1.0f; }},
        {"skid", [](PoseState& s) { s.skid = 1.0f; }},
        {"landing", [](PoseState& s) { s.landSquash = 1.0f; }},
        {"sneak", [](PoseState& s) { s.sneakBlend = 1.0f; }},
        {"swim", [](PoseState& s) { s.waterBlend = 1.0f; s.waterSpeedBlend = 1.0f; }},
        {"climb", [](PoseState& s) { s.climbBlend = 1.0f; s.climbPhase = 1.0f; }},
        {"climb over", [](PoseState& s) { s.climbClock = 0.2f; }},
        {"swap", [](PoseState& s) { s.swapClock = 0.1f; }},
        {"eat", [](PoseState& s) { s.useBlend = 1.0f; s.useAmount = 0.5f; }},
        {"action", [](PoseState& s) { s.actionBlend = 1.0f; s.actionAmount = 0.5f; }},
        {"fidget", [](PoseState& s) { s.fidgetKind = 3; s.fidgetBlend = 1.0f; s.fidgetClock = 0.5f; }},
    };
    for (const Case& c : cases) {
        PoseState base = Standing(1.3f);
        // The sprint and fall setters also raise moveBlend or airBlend, which are not on trial
        // here. Giving the base the same value leaves only sprintBlend, or airPoseBlend and
        // fallBlend, to make a difference.
        if (std::string(c.name) == "sprint")
            base.moveBlend = 1.0f;
        if (std::string(c.name) == "fall")
            base.airBlend = 1.0f;
        PoseState changed = base;
        c.set(changed);
        EXPECT_TRUE(SamePose(Animate(biped, Params(false), changed), Animate(biped, Params(false), base))) << c.name;
        EXPECT_FALSE(SamePose(Animate(biped, Params(true), changed), Animate(biped, Params(true), base))) << c.name;
    }
}

// With a gun the left hand is placed from the right one: 5.5 along the aim, then shifted by (-0.5,
// -0.8, 0). The aim is the look pitch held to 1.2 either way, so a pitch of 0.6 puts the hand
// about 3.91 lower and 4.54 ahead, while -1.5 counts as -1.2 and puts it about 4.33 higher and
// 1.99 ahead.
TEST_F(BipedAnimator, GunHoldPutsTheLeftHandAheadAlongTheAim)
{
    game::CreatureSpecies handless = biped;
    handless.parts.resize(2);  // body and head only
    // The indexes copied from the full biped would point past the two parts that are left, so they
    // are cleared to -1 before body and head are entered again.
    handless.boneIndex.fill(-1);
    handless.boneIndex[static_cast<std::size_t>(game::BoneId::kBody)] = 0;
    handless.boneIndex[static_cast<std::size_t>(game::BoneId::kHead)] = 1;
    struct Case {
        const game::CreatureSpecies* species;
        float lookPitch;
    };
    const Case cases[] = {{&biped, 0.0f}, {&biped, 0.6f}, {&biped, -1.5f}, {&handless, 0.3f}};
    for (const Case& c : cases) {
        PoseState state = Standing();
        state.holdBlend = 1.0f;
        PoseParams params = Params(false);
        params.holdPose = kHoldGun;
        params.lookPitch = c.lookPitch;
        const ModelPose pose = Animate(*c.species, params, state);
        const game::ModelPart* r = c.species->FindPart(game::BoneId::kHandR);
        const game::ModelPart* l = c.species->FindPart(game::BoneId::kHandL);
        // A missing hand counts as attached at the origin, and the animator has to reckon the same
        // way for the handless row to hold.
        const Vector3 ar = r != nullptr ? r->at : Vector3{0.0f, 0.0f, 0.0f};
        const Vector3 al = l != nullptr ? l->at : Vector3{0.0f, 0.0f, 0.0f};
        const Vector3 apart = (al + pose.slots[kSlotHandL].offset) - (ar + pose.slots[kSlotHandR].offset);
        const float aim = std::clamp(c.lookPitch, -1.2f, 1.2f);
        EXPECT_NEAR(apart.x, -0.5f, 1e-4f) << c.lookPitch;
        EXPECT_NEAR(apart.y, -0.8f - 5.5f * std::sin(aim), 1e-4f) << c.lookPitch;
        EXPECT_NEAR(apart.z, 5.5f * std::cos(aim), 1e-4f) << c.lookPitch;
    }
}

// Progress through a swing is its clock over its time, so a time of 0 would mean 0.02 / 0 without
// a guard. The loop relies on the holds being numbered from kHoldNone to kHoldBow; one numbered
// later would not be covered.
TEST_F(BipedAnimator, AZeroSwingTimeStaysFinite)
{
    for (std::uint8_t hold = kHoldNone; hold <= kHoldBow; ++hold) {
        PoseState state = Standing();
        state.holdBlend = 1.0f;
        state.swinging = 1;
        state.swingClock = 0.02f;
        PoseParams params = Params(true);
        params.holdPose = hold;
        params.swingTime = 0.0f;
        const ModelPose pose = Animate(biped, params, state);
        for (std::size_t slot : {kSlotBody, kSlotHandR, kSlotHandL}) {
            EXPECT_TRUE(std::isfinite(pose.slots[slot].offset.z)) << int(hold);
            EXPECT_TRUE(std::isfinite(pose.slots[slot].rotation.x)) << int(hold);
        }
    }
}

TEST_F(BipedAnimator, OffHandItemOnlyWithOneHandedHolds)
{
    struct Case {
        std::uint8_t hold;
        bool carriesOffHand;
    };
    const Case cases[] = {{kHoldGun, false}, {kHoldHeavy, false}, {kHoldThrust, false}, {kHoldBow, false},
                          {kHoldSlash, true}, {kHoldTool, true},  {kHoldNone, true}};
    for (const Case& c : cases) {
        PoseState state = Standing(0.4f);
        state.holdBlend = 1.0f;
        PoseParams params = Params(false);
        params.holdPose = c.hold;
        const ModelPose without = Animate(biped, params, state);
        params.offHand = 1;
        const ModelPose with = Animate(biped, params, state);
        const Vector3& hand = with.slots[kSlotHandL].offset;
        if (c.carriesOffHand) {
            const float restY = 0.2f * std::sin(2.2f * 0.4f);
            EXPECT_NEAR(hand.x, -0.12f * 5.5f, 1e-4f) << int(c.hold);
            EXPECT_NEAR(hand.y, 0.3f * restY + 0.4f, 1e-4f) << int(c.hold);
            EXPECT_NEAR(hand.z, 1.0f, 1e-4f) << int(c.hold);
        } else {
            EXPECT_EQ(hand.x, without.slots[kSlotHandL].offset.x) << int(c.hold);
            EXPECT_EQ(hand.y, without.slots[kSlotHandL].offset.y) << int(c.hold);
            EXPECT_EQ(hand.z, without.slots[kSlotHandL].offset.z) << int(c.hold);
        }
    }
}

// Whether a hold shows is found by posing the same state with nothing held and with a block: if
// the right hand comes out the same, the hold has faded. The params must be the player's, since
// swimming leaves other bipeds alone.
TEST_F(BipedAnimator, SwimmingAlongFadesTheHoldUnlessSwingingOrCharging)
{
    struct Case {
        bool swinging;
        float charge;
        bool holdShows;
    };
    const Case cases[] = {{false, 0.0f, false}, {true, 0.0f, true}, {false, 0.5f, true}};
    for (const Case& c : cases) {
        PoseState state = Standing(0.9f);
        state.holdBlend = 1.0f;
        state.waterBlend = 1.0f;
        state.waterSpeedBlend = 1.0f;
        state.swinging = c.swinging ? 1 : 0;
        // Set in every row, so that the swinging flag, not the clock, separates the first two.
        state.swingClock = 0.1f;
        PoseParams params = Params(true);
        params.charge = c.charge;
        params.holdPose = kHoldNone;
        const ModelPose bare = Animate(biped, params, state);
        params.holdPose = kHoldBlock;
        const ModelPose block = Animate(biped, params, state);
        const bool same = std::fabs(bare.slots[kSlotHandR].offset.z - block.slots[kSlotHandR].offset.z) < 1e-5f &&
                          std::fabs(bare.slots[kSlotHandR].rotation.x - block.slots[kSlotHandR].rotation.x) < 1e-5f;
        EXPECT_EQ(!same, c.holdShows) << c.swinging << " " << c.charge;
    }
}

// The race is read from the species id, so one body is posed under several ids. The orc's factor
// fits a straight fade over the bulk in RaceMotionTraits, from 1 at a bulk of 1.2 to 0.4 at the
// golem's 1.9: the orc's 1.5 is 0.3 / 0.7 of the way, which gives about 0.743.
TEST_F(BipedAnimator, HeavyRacesFidgetLess)
{
    struct Case {
        const char* race;
        float amplitude;  // relative to a human's
    };
    const Case cases[] = {{"golem", 0.4f}, {"elf", 1.0f}, {"orc", 1.0f - 0.6f * 0.3f / 0.7f}, {"human", 1.0f}};
    const auto lookAround = [this](const std::string& race) {
        game::CreatureSpecies species = biped;
        species.id = race;
        PoseState state = Standing();
        state.fidgetKind = 1;
        state.fidgetBlend = 1.0f;
        // FidgetClock runs from 0 to 11 over the length, so 11 * 0.3 / 1.1 lands on key 3.
        state.fidgetLength = 1.1f;
        state.fidgetClock = 0.3f;  // key 3, the head turned fully
        return Animate(species, Params(true), state).slots[kSlotHead].rotation.y;
    };
    const float human = lookAround("human");
    // A failure ends the test here, because the cases below are multiples of this value: were it
    // 0, they would all hold for a head that never turns.
    ASSERT_NEAR(human, -0.6f, 1e-5f);
    for (const Case& c : cases)
        EXPECT_NEAR(lookAround(c.race), c.amplitude * human, 1e-5f) << c.race;
}

// The swap is measured against the same player at rest, so only what it adds is compared. The
// numbers are those of EquipSwapCurve: half lowered at 0.075 s, lowest at 0.15 s, and nothing left
// from 0.4 s on, however far the clock has run.
TEST_F(BipedAnimator, SwapMovesTheRightHandEvenWithNothingHeld)
{
    struct Case {
        float swapClock;
        float drop;
        float pitch;
    };
    const Case cases[] = {{0.15f, -3.5f, -1.2f}, {0.075f, -1.75f, -0.6f}, {0.4f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
    const ModelPose rest = Animate(biped, Params(true), Standing());
    for (const Case& c : cases) {
        PoseState state = Standing();
        state.swapClock = c.swapClock;
        const ModelPose pose = Animate(biped, Params(true), state);
        EXPECT_NEAR(pose.slots[kSlotHandR].offset.y - rest.slots[kSlotHandR].offset.y, c.drop, 1e-5f) << c.swapClock;
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x - rest.slots[kSlotHandR].rotation.x, c.pitch, 1e-5f)
            << c.swapClock;
    }
}

// Wing rotations have to be assigned, not added to: a pose that starts with its wings turned by 5
// radians must end equal to one that started at rest, or leftovers from an earlier step would leak
// through.
TEST_F(BipedAnimator, WingsAreSetOutright)
{
    struct Case {
        float flap;
        float rest;
        float moveBlend;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, {0.3f, 0.6f, 1.0f}};
    for (const Case& c : cases) {
        PoseState state = Standing(1.1f);
        state.wingFlapBlend = c.flap;
        state.wingRestBlend = c.rest;
        state.moveBlend = c.moveBlend;
        PoseParams params = Params(false);
        params.wingsOut = 1;
        const ModelPose clean = Animate(biped, params, state);
        ModelPose dirty;
        ResetModelPose(dirty);
        dirty.slots[kSlotWingR].rotation = {5.0f, 5.0f, 5.0f};
        dirty.slots[kSlotWingL].rotation = {-5.0f, 5.0f, -5.0f};
        // Called directly, because Animate would reset the pose and wipe the values just planted.
        AnimateBiped(biped, params, state, dirty);
        for (std::size_t slot : {kSlotWingR, kSlotWingL}) {
            EXPECT_EQ(dirty.slots[slot].rotation.x, clean.slots[slot].rotation.x) << slot;
            EXPECT_EQ(dirty.slots[slot].rotation.y, clean.slots[slot].rotation.y) << slot;
            EXPECT_EQ(dirty.slots[slot].rotation.z, clean.slots[slot].rotation.z) << slot;
        }
        EXPECT_EQ(clean.slots[kSlotWingL].rotation.y, -clean.slots[kSlotWingR].rotation.y);
    }
}

// The tool rests at -0.9, winds up by -1.2 to -2.1 at 0.35 of the swing, strikes through to 0.9 at
// 0.55 and is back at the end. For the player the wind-up is scaled by 1 + 0.35 * swingDepth: a
// depth of 1 gives 1.35 * -1.2 - 0.9 = -2.52, and -1 gives -1.68.
TEST_F(BipedAnimator, ToolSwingWindsUpStrikesAndReturns)
{
    struct Case {
        bool player;
        bool swinging;
        float progress;
        float swingDepth;
        float angle;
    };
    const Case cases[] = {
        {false, false, 0.0f, 0.0f, -0.9f}, {false, true, 0.35f, 0.0f, -2.1f}, {false, true, 0.55f, 0.0f, 0.9f},
        {false, true, 0.999f, 0.0f, -0.9f}, {true, true, 0.35f, 1.0f, 1.35f * -1.2f - 0.9f},
        {true, true, 0.35f, -1.0f, 0.65f * -1.2f - 0.9f}, {false, true, 0.35f, 1.0f, -2.1f},  // depth is the player's
        {true, true, 0.55f, 1.0f, 0.9f},  // the blow is not deepened
    };
    for (const Case& c : cases) {
        PoseState state = Standing();
        state.holdBlend = 1.0f;
        state.swinging = c.swinging ? 1 : 0;
        // Progress is a share of the swing time: 0.35 of 0.5 s is a clock of 0.175 s, and 0.999
        // stays just inside the swing.
        state.swingClock = c.progress * 0.5f;
        PoseParams params = Params(c.player);
        params.holdPose = kHoldTool;
        params.swingTime = 0.5f;
        params.swingDepth = c.swingDepth;
        params.lookPitch = 0.3f;
        const ModelPose pose = Animate(biped, params, state);
        EXPECT_NEAR(pose.slots[kSlotHandR].rotation.x, 0.15f + c.angle, 1e-3f)
            << c.player << " " << c.progress << " " << c.swingDepth;
    }
}

// The left hand is checked relative to the right one, so the rows stay true wherever a hold puts
// the right hand. Attacking matters in the bow rows: drawing takes the string hand from -1.5 to
// -5.5.
TEST_F(BipedAnimator, TwoHandedHoldsKeepTheLeftHandOnTheWeapon)
{
    struct Case {
        std::uint8_t hold;
        bool attacking;
        Vector3 apart;  // left hand's place minus the right hand's
    };
    // Standing, not swinging: the heavy weapon's shaft hand sits (-1, -0.8, -2) from the right
    // hand; the thrust's rear hand 1.5 behind and 0.3 lower; the bow's string hand drawn back.
    const Case cases[] = {
        {kHoldHeavy, false, {-1.0f, -0.8f, -2.0f}},
        {kHoldThrust, false, {-1.5f, -0.3f, -3.5f}},
        {kHoldBow, true, {-1.0f, 0.2f, -5.5f}},
        {kHoldBow, false, {-1.0f, 0.2f, -1.5f}},
    };
    for (const Case& c : cases) {
        PoseState state = Standing();
        state.holdBlend = 1.0f;
        PoseParams params = Params(false);
        params.holdPose = c.hold;
        params.attacking = c.attacking ? 1 : 0;
        const ModelPose pose = Animate(biped, params, state);
        const Vector3 ar = biped.FindPart(game::BoneId::kHandR)->at;
        const Vector3 al = biped.FindPart(game::BoneId::kHandL)->at;
        const Vector3 apart = (al + pose.slots[kSlotHandL].offset) - (ar + pose.slots[kSlotHandR].offset);
        EXPECT_NEAR(apart.x, c.apart.x, 1e-4f) << int(c.hold) << c.attacking;
        EXPECT_NEAR(apart.y, c.apart.y, 1e-4f) << int(c.hold) << c.attacking;
        EXPECT_NEAR(apart.z, c.apart.z, 1e-4f) << int(c.hold) << c.attacking;
    }
}

}  // namespace
