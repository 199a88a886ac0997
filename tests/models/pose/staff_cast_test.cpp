/*
 * Checks how a staff user's hands, body and head move while a spell is charged and then released.
 * Cast runs the whole AnimateStaffCast with fixed clocks and rest poses, and is used where race,
 * tier or walking changes the outcome. Other tests call CastChargePose, CastReleasePose and
 * CastStrikePose on a bare CastRig, where single key poses can be worked out by hand. Several
 * races are checked against a human cast with the same inputs instead of against fixed numbers, so
 * a change to the human key poses carries over to them.
 */
#include "models/pose/staff_cast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const Vector3 kRightAnchor{-5.5f, 15.0f, 0.0f};
const Vector3 kLeftAnchor{5.5f, 15.0f, 0.0f};
// The rest poses differ from zero and from each other, so a blend that starts from the origin or
// from the wrong hand gives a visibly different result.
const HandPose kRestRight{{0.4f, 0.8f, 2.0f}, {-1.3f, 0.0f, 0.12f}};
const HandPose kRestLeft{{-0.3f, 0.2f, 0.1f}, {0.1f, 0.0f, -0.2f}};
// Marks a hand that was not written. Cast hands these values in, and finding 9 afterwards means
// that the animator left the hand alone.
const HandPose kUntouched{{9.0f, 9.0f, 9.0f}, {9.0f, 9.0f, 9.0f}};

// Species made here differ by id alone, so any difference between two races' casts comes from how
// the animator reads the id.
game::CreatureSpecies Race(const std::string& id)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.style = game::BodyStyle::kBiped;
    return species;
}

struct CastResult {
    float grip = 0.0f;
    HandPose right = kUntouched;
    HandPose left = kUntouched;
    ModelPose pose;
};

// Runs one frame of the animator from a state that is the same for each call apart from the
// arguments. A charge of 0 means that nothing is being charged, and a castClock of 10 means that
// the last release is long over, so a caller picks one phase by setting the other to its idle
// value.
CastResult Cast(const std::string& race, std::uint8_t tier, std::uint8_t element, float charge, float castClock,
                float walk = 0.0f, bool swinging = false)
{
    PoseParams params;
    InitPoseParams(params);
    params.isPlayer = 1;
    params.spellTier = tier;
    params.spellElement = element;
    params.charge = charge;
    PoseState state;
    InitMovementTuning(state);
    state.clock = 3.0f;
    state.chargeClock = 0.7f;
    state.castClock = castClock;
    state.castCharge = 0.8f;
    state.swinging = swinging ? 1 : 0;
    CastResult result;
    // The body and head are checked as offsets from zero, so the pose has to be reset before the
    // animator adds to it.
    ResetModelPose(result.pose);
    result.grip = AnimateStaffCast(Race(race), params, state, kRestRight, kRestLeft, kRightAnchor, kLeftAnchor, 0.2f,
                                   walk, result.right, result.left, result.pose);
    return result;
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(StaffCast, ActsOnlyWhileChargingAboveTierOneOrReleasing)
{
    struct Case {
        const char* race;
        std::uint8_t tier;
        float charge;
        // Seconds since the release. The release lasts 0.5 s at tier 2 and 0.8 s at tier 3, and
        // its end does not belong to it: 0.49 still acts, 0.5 does not. The frogman's lasts 0.14 s
        // longer, so 0.6 acts and 0.64 does not.
        float castClock;
        bool swinging;
        bool acts;
    };
    const Case cases[] = {
        {"human", 1, 0.5f, 10.0f, false, false},   // tier 1 charges with the plain hold
        {"human", 1, 0.0f, 0.1f, false, true},     // but plays the release
        {"human", 2, 0.5f, 10.0f, false, true},
        {"human", 2, 0.5f, 10.0f, true, false},    // a swing is under way
        {"human", 2, 0.0f, 0.49f, false, true},
        {"human", 2, 0.0f, 0.5f, false, false},    // release over
        {"human", 3, 0.0f, 0.79f, false, true},
        {"human", 3, 0.0f, 0.8f, false, false},
        {"frogman", 2, 0.0f, 0.6f, false, true},   // the frogman's hop comes first
        {"frogman", 2, 0.0f, 0.64f, false, false},
        {"human", 2, -1.0f, 10.0f, false, false},
    };
    for (const Case& c : cases) {
        const CastResult r = Cast(c.race, c.tier, 0, c.charge, c.castClock, 0.0f, c.swinging);
        const std::string what = std::string(c.race) + " tier " + std::to_string(c.tier) + " clock " +
                                 std::to_string(c.castClock);
        if (c.acts) {
            // One component is enough here, since a hand that was posed no longer holds the 9 it
            // was given.
            EXPECT_NE(r.right.offset.x, kUntouched.offset.x) << what;
            continue;
        }
        EXPECT_EQ(r.grip, 0.0f) << what;
        ExpectNear(r.right.offset, kUntouched.offset, what);
        ExpectNear(r.left.rotation, kUntouched.rotation, what);
        ExpectNear(r.pose.slots[kSlotBody].offset, {0.0f, 0.0f, 0.0f}, what);
    }
}

TEST(StaffCast, TierThreeRuneCircleTurnsOnceThenSettles)
{
    CastRig rig;
    rig.tier = 3;
    rig.leftUnit = 0.5f;
    struct Case {
        float charge;
        Vector3 left;  // in left units
    };
    // The circle has its centre at (6, 4) and a radius of 5, and takes the charge from 0.12 to
    // 0.75. A quarter turn is 0.63 / 4 = 0.1575, so at 0.2775 the angle is 3 pi / 2 and the hand
    // is at (6, 4 - 5). From 0.75 to 0.9 it moves in to the centre.
    const Case cases[] = {
        {0.12f, {1.0f, 4.0f, 7.5f}},      // start of the circle, angle pi
        {0.2775f, {6.0f, -1.0f, 7.5f}},   // a quarter turn
        {0.435f, {11.0f, 4.0f, 7.5f}},    // half way
        {0.75f, {1.0f, 4.0f, 7.5f}},      // one full turn
        {0.9f, {6.0f, 4.0f, 7.5f}},       // settled at the centre
        {1.0f, {6.0f, 4.0f, 7.5f}},
    };
    for (const Case& c : cases) {
        const CastPose p = CastChargePose(rig, c.charge);
        ExpectNear(p.leftOffset, c.left * rig.leftUnit, std::to_string(c.charge));
    }
    // The elf's circle is wider.
    rig.elfReach = 1.35f;
    // The reach widens the radius but not the centre: half way round, x is 6 + 6.75 = 12.75 units,
    // or 6.375 after the unit of 0.5.
    ExpectNear(CastChargePose(rig, 0.435f).leftOffset, Vector3{6.0f + 5.0f * 1.35f, 4.0f, 7.5f} * 0.5f, "elf");
}

TEST(StaffCast, GolemsMoveAThirdOfTheWayToEveryKeyPose)
{
    struct Case {
        std::uint8_t tier;
        std::uint8_t element;
        float charge;
        float castClock;
    };
    // The cases cover charging at tiers 2 to 4 and two releases, so the reduced movement is
    // checked in both phases.
    const Case cases[] = {{2, 0, 0.6f, 10.0f}, {3, 0, 0.5f, 10.0f}, {4, 0, 0.9f, 10.0f}, {4, 2, 0.0f, 0.1f},
                          {3, 4, 0.0f, 0.3f}};
    for (const Case& c : cases) {
        const CastResult human = Cast("human", c.tier, c.element, c.charge, c.castClock);
        const CastResult golem = Cast("golem", c.tier, c.element, c.charge, c.castClock);
        const std::string what = "tier " + std::to_string(c.tier);
        // The reduction is measured from the rest pose, not from zero: a golem goes 0.35 of the
        // way from rest to where the human's hand is. The grip has no rest value, so it is simply
        // 0.35 of the human's.
        ExpectNear(golem.right.offset, kRestRight.offset + (human.right.offset - kRestRight.offset) * 0.35f, what);
        ExpectNear(golem.left.offset, kRestLeft.offset + (human.left.offset - kRestLeft.offset) * 0.35f, what);
        ExpectNear(golem.right.rotation, kRestRight.rotation + (human.right.rotation - kRestRight.rotation) * 0.35f,
                   what);
        EXPECT_NEAR(golem.grip, 0.35f * human.grip, 1e-5f) << what;
    }
}

TEST(StaffCast, UndeadChargeAndReleaseAdvanceInSteps)
{
    struct Case {
        float charge;
        float castClock;
        float humanCharge;
        float humanClock;
    };
    // Blended 0.8 of the way to ninths of the charge and sevenths of a second.
    const Case cases[] = {
        {0.5f, 10.0f, 0.5f + (4.0f / 9.0f - 0.5f) * 0.8f, 10.0f},
        {0.95f, 10.0f, 0.95f + (8.0f / 9.0f - 0.95f) * 0.8f, 10.0f},
        {0.0f, 0.1f, 0.0f, 0.1f - 0.1f * 0.8f},
        {0.0f, 0.3f, 0.0f, 0.3f + (2.0f / 7.0f - 0.3f) * 0.8f},
    };
    for (const Case& c : cases) {
        const CastResult undead = Cast("undead", 3, 0, c.charge, c.castClock);
        // The human gets the stepped values directly, so equal hands mean that the stepping is the
        // one thing that sets the undead apart here.
        const CastResult human = Cast("human", 3, 0, c.humanCharge, c.humanClock);
        const std::string what = std::to_string(c.charge) + " " + std::to_string(c.castClock);
        ExpectNear(undead.right.offset, human.right.offset, what);
        ExpectNear(undead.left.offset, human.left.offset, what);
    }
}

TEST(StaffCast, ReleaseStrikesHoldsAndReturnsToRest)
{
    struct Case {
        RaceKind kind;
        std::uint8_t tier;
        float n;
        bool strike;  // else rest
    };
    // The strike is held from 0.16 to 0.25 s at tier 2. The frogman's times are the same ones
    // moved by the 0.14 s of its hop: 0.3, 0.39 and 0.64.
    const Case cases[] = {
        {RaceKind::kHuman, 2, 0.16f, true},  {RaceKind::kHuman, 2, 0.25f, true},
        {RaceKind::kHuman, 2, 0.5f, false},  {RaceKind::kHuman, 3, 0.4f, true},
        {RaceKind::kHuman, 3, 0.8f, false},  {RaceKind::kFrogman, 2, 0.3f, true},
        {RaceKind::kFrogman, 2, 0.39f, true}, {RaceKind::kFrogman, 2, 0.64f, false},
    };
    for (const Case& c : cases) {
        CastRig rig;
        rig.raceKind = c.kind;
        rig.tier = c.tier;
        // A rest away from zero lets the end of the release be told from a pose that merely falls
        // back to the origin.
        rig.rest.rightOffset = {0.3f, 0.4f, 0.5f};
        const CastPose p = CastReleasePose(rig, c.n, 0.0f);
        const CastPose expected = c.strike ? CastStrikePose(rig) : rig.rest;
        const std::string what = std::to_string(c.n);
        ExpectNear(p.rightOffset, expected.rightOffset, what);
        ExpectNear(p.leftOffset, expected.leftOffset, what);
        EXPECT_NEAR(p.gripWeight, expected.gripWeight, 1e-5f) << what;
    }
    // The frogman hops before striking: at the top of the hop the body and feet are raised.
    CastRig frog;
    frog.raceKind = RaceKind::kFrogman;
    frog.tier = 2;
    // The top comes at 0.07 s, half of the 0.14 s hop. With no anchors set the reach unit is 1 /
    // 6, so the body rises 2.5 units; the feet rise a further 1.5 that is not scaled by the unit.
    const CastPose hop = CastReleasePose(frog, 0.07f, 0.0f);
    EXPECT_NEAR(hop.bodyLift, 2.5f / 6.0f, 1e-4f);
    EXPECT_NEAR(hop.feetLift, 2.5f / 6.0f + 1.5f, 1e-4f);
}

TEST(StaffCast, StrikeBodyOffsetsFadeWithWalking)
{
    struct Case {
        const char* race;
        float walk;
        float bodyLift;
        float bodyTilt;
    };
    // Tier 4 shadow strike: lift -1.4, tilt 0.25; orcs lift 1.6 times and tilt 1.4 times as much.
    const Case cases[] = {{"human", 0.0f, -1.4f, 0.25f}, {"human", 1.0f, -0.7f, 0.125f},
                          {"orc", 0.0f, -1.4f * 1.6f, 0.25f * 1.4f}};
    for (const Case& c : cases) {
        // A clock of 0.2 s falls in the held strike, which is why the grip is exactly 1. Full
        // walking halves the lift and tilt, and the head turns back by the body's tilt so that it
        // stays level.
        const CastResult r = Cast(c.race, 4, 4, 0.0f, 0.2f, c.walk);
        EXPECT_NEAR(r.pose.slots[kSlotBody].offset.y, c.bodyLift, 1e-4f) << c.race << c.walk;
        EXPECT_NEAR(r.pose.slots[kSlotBody].rotation.x, c.bodyTilt, 1e-4f) << c.race << c.walk;
        EXPECT_NEAR(r.pose.slots[kSlotHead].rotation.x, -c.bodyTilt, 1e-4f) << c.race << c.walk;
        EXPECT_EQ(r.grip, 1.0f);
    }
}

TEST(StaffCast, AMissingHandUsesTheSmallestReachUnit)
{
    CastRig rig;  // anchors (0, 0, 0)
    rig.tier = 3;
    ExpectNear(CastStrikePose(rig).rightOffset, Vector3{-1.0f, 3.0f, 6.5f} * (1.0f / 6.0f), "strike");
    rig.tier = 2;
    // At tier 2 the left hand follows the right at a fixed distance along the shaft, so it is
    // checked relative to the right hand and not on its own.
    const CastPose grip = CastStrikePose(rig);
    ExpectNear(grip.leftOffset, grip.rightOffset - Vector3{1.2f, 0.3f, 2.4f} * (1.0f / 6.0f), "shaft");
}

}  // namespace
