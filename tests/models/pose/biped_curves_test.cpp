/*
 * Checks the biped's motion curves and race table as plain functions, without building a pose.
 * Each table samples a curve at knots, between them and, for the curves over time or a fraction,
 * often beyond the ends, where the value has to hold or drop to zero. Some of these numbers return
 * in the animator's tests, such as the swap's -3.5 and -1.2 at 0.15 s, so a changed curve can fail
 * in both places.
 */
#include "models/pose/biped_curves.h"

#include <gtest/gtest.h>

#include <string>

namespace {

game::CreatureSpecies SpeciesWithId(const std::string& id)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    return species;
}

// Ids are matched whole and by case, so "Orc", "golem_king" and the empty id all fall back to the
// human's bulk 1, spring 0 and jerk 0 without any error.
TEST(BipedCurves, RaceTraitsMatchTheWholeIdOnly)
{
    struct Case {
        const char* id;
        MotionTraits expected;
    };
    const Case cases[] = {
        {"undead", {0.9f, 0.0f, 0.8f}}, {"avian", {0.8f, 0.6f, 0.0f}}, {"dwarf", {1.35f, 0.0f, 0.0f}},
        {"goblin", {0.7f, 0.9f, 0.0f}}, {"golem", {1.9f, 0.0f, 0.0f}}, {"orc", {1.5f, 0.0f, 0.0f}},
        {"human", {1.0f, 0.0f, 0.0f}},  {"Orc", {1.0f, 0.0f, 0.0f}},    {"golem_king", {1.0f, 0.0f, 0.0f}},
        {"", {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const MotionTraits traits = RaceMotionTraits(SpeciesWithId(c.id));
        EXPECT_FLOAT_EQ(traits.bulk, c.expected.bulk) << c.id;
        EXPECT_FLOAT_EQ(traits.spring, c.expected.spring) << c.id;
        EXPECT_FLOAT_EQ(traits.jerk, c.expected.jerk) << c.id;
    }
}

// The hand drops to -3.5 at 0.15 s, is 0.9 above rest at 0.275 s and settles by 0.4 s. The way up
// is curved: halfway in time, at 0.2125 s, it is at -0.8, where a straight line would give -1.3.
TEST(BipedCurves, EquipSwapLowersThenOvershootsAndSettles)
{
    struct Case {
        float t;
        float drop;
        float pitch;
        // A tolerance of 0 demands an exact 0, as before the swap starts and from 0.4 s on.
        float tolerance;
    };
    const Case cases[] = {
        {-0.01f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1e-6f},   {0.075f, -1.75f, -0.6f, 1e-5f},
        {0.15f, -3.5f, -1.2f, 1e-5f}, {0.2125f, -0.8f, -0.45f, 1e-4f}, {0.275f, 0.9f, -0.22f, 1e-4f},
        {0.4f, 0.0f, 0.0f, 0.0f},    {1.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The start value lies far off the curve, so an output left unwritten fails.
        float drop = 99.0f;
        float pitch = 99.0f;
        EquipSwapCurve(c.t, drop, pitch);
        EXPECT_NEAR(drop, c.drop, c.tolerance) << c.t;
        EXPECT_NEAR(pitch, c.pitch, c.tolerance) << c.t;
    }
    // Just before the end the hand comes down from above rest, not from below it.
    float drop = 0.0f;
    float pitch = 0.0f;
    EquipSwapCurve(0.3999f, drop, pitch);
    EXPECT_GE(drop, 0.0f);
    EXPECT_LT(drop, 0.01f);
    EXPECT_GE(pitch, 0.0f);
    EXPECT_LT(pitch, 0.01f);
}

// Time is counted in thirteenths. Each chew is half a sine wave over three of them, starting at
// 3/13: x = 0.25 is 3.25/13, a twelfth of the wave, so the pulse is sin 15 degrees, about 0.2588.
// Past the end the bite count stays at 3 while the pulse and both envelopes are 0.
TEST(BipedCurves, EatingCurvesFollowTheThreeBites)
{
    struct Case {
        float x;
        int bites;
        float chew;
        float hold;
        float hand;
    };
    // x = 4.5/13 is the top of the first chew, 7/13 the middle of the hold.
    const Case cases[] = {
        {-0.1f, 0, 0.0f, 0.0f, 0.0f},
        {0.0f, 0, 0.0f, 0.0f, 0.0f},
        {0.2f, 0, 0.0f, 0.0f, 1.0f},
        {0.25f, 1, 0.2588190f, 0.0301537f, 1.0f},
        {4.5f / 13.0f, 1, 1.0f, 0.75f, 1.0f},
        {0.5f, 2, 0.5f, 1.0f, 1.0f},
        {0.75f, 3, 0.7071068f, 1.0f, 1.0f},
        {0.95f, 3, 0.0f, 0.0f, 0.3960442f},
        {1.0f, 3, 0.0f, 0.0f, 0.0f},
        {1.01f, 3, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EatBiteCount(c.x), c.bites) << c.x;
        EXPECT_NEAR(EatChewPulse(c.x), c.chew, 1e-4f) << c.x;
        EXPECT_NEAR(EatHoldEnvelope(c.x), c.hold, 1e-4f) << c.x;
        EXPECT_NEAR(EatHandEnvelope(c.x), c.hand, 1e-4f) << c.x;
    }
}

TEST(BipedCurves, UseCurvesInterpolateTheirKnots)
{
    struct Case {
        float x;
        float lift;
        float tilt;
    };
    const Case cases[] = {
        {-0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},  {1.0f / 18.0f, 0.25f, 1.5f}, {0.5f, 1.75f, 7.0f},
        {7.5f / 9.0f, 1.15f, 0.5f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(UseLiftCurve(c.x), c.lift, 1e-5f) << c.x;
        EXPECT_NEAR(UseTiltCurve(c.x), c.tilt, 1e-5f) << c.x;
    }
    // The envelope's ends are not mirror images: it is half open 0.05 after the start and half
    // closed 0.06 before the end.
    EXPECT_NEAR(UseEnvelope(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(UseEnvelope(0.05f), 0.5f, 1e-5f);
    EXPECT_NEAR(UseEnvelope(0.94f), 0.5f, 1e-5f);
    EXPECT_NEAR(UseEnvelope(1.0f), 0.0f, 1e-6f);
}

// The result is 11 * clock / length, held between 0 and 11. Jerk pulls the clock towards steps of
// a seventh of a second: 0.2 s becomes 1/7 s at full jerk, which gives about 3.14 instead of 4.4,
// and at half jerk about 0.171 s, which gives about 3.77.
TEST(BipedCurves, FidgetClockStepsAndGuardsAZeroLength)
{
    struct Case {
        float clock;
        float length;
        float jerk;
        float expected;
    };
    const Case cases[] = {
        {0.05f, 0.0f, 0.0f, 5.5f},                 // a zero length counts as 0.1 s
        {0.2f, 0.5f, 1.0f, 11.0f * (1.0f / 7.0f) / 0.5f},  // fully stepped to 1/7
        {0.2f, 0.5f, 0.0f, 4.4f},
        {0.2f, 0.5f, 0.5f, 11.0f * (0.2f + (1.0f / 7.0f - 0.2f) * 0.5f) / 0.5f},
        {3.0f, 1.0f, 0.0f, 11.0f},
        {-1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        PoseState state;
        state.fidgetClock = c.clock;
        state.fidgetLength = c.length;
        EXPECT_NEAR(FidgetClock(state, c.jerk), c.expected, 1e-4f) << c.clock << " " << c.jerk;
    }
}

// Kinds 0 and 1 stay at full strength, even at key 0. Kinds 2 and 3 fade at their own pace: 2 is
// at half strength at keys 1.5 and 10, 3 at keys 2 and 9.5.
TEST(BipedCurves, FidgetEnvelopeByKind)
{
    struct Case {
        std::uint8_t kind;
        float k;
        float expected;
    };
    const Case cases[] = {
        {1, 0.0f, 1.0f}, {1, 10.0f, 1.0f}, {0, 5.0f, 1.0f}, {2, 0.0f, 0.0f},  {2, 1.5f, 0.5f},
        {2, 6.0f, 1.0f}, {2, 10.0f, 0.5f}, {4, 11.0f, 0.0f}, {3, 2.0f, 0.5f}, {3, 9.5f, 0.5f},
        {3, 11.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FidgetEnvelope(c.kind, c.k), c.expected, 1e-5f) << int(c.kind) << " " << c.k;
}

TEST(BipedCurves, ClimbOverKeysAtTheEndsAndAKnot)
{
    struct Case {
        float u;
        // Braced values fill ClimbOverPose in the order its fields are declared, so reordering
        // them there would shift the meaning of every row below.
        ClimbOverPose expected;
    };
    const Case cases[] = {
        {-1.0f, {-3.25f, -5.0f, 5.0f, 5.0f, -1.25f, -3.0f, -2.05f, -3.4f, 0.25f}},
        {0.0f, {-3.25f, -5.0f, 5.0f, 5.0f, -1.25f, -3.0f, -2.05f, -3.4f, 0.25f}},
        {1.0f / 3.0f, {-1.5f, -4.0f, 2.0f, 6.0f, 3.0f, -1.0f, 1.2f, -1.6f, 0.45f}},
        {1.0f, {0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.8f, 0.05f}},
        {2.0f, {0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.8f, 0.05f}},
    };
    for (const Case& c : cases) {
        const ClimbOverPose p = ClimbOverKeys(c.u);
        const ClimbOverPose& e = c.expected;
        EXPECT_NEAR(p.bodyLift, e.bodyLift, 1e-4f) << c.u;
        EXPECT_NEAR(p.bodyAdvance, e.bodyAdvance, 1e-4f) << c.u;
        EXPECT_NEAR(p.handHeight, e.handHeight, 1e-4f) << c.u;
        EXPECT_NEAR(p.handReach, e.handReach, 1e-4f) << c.u;
        EXPECT_NEAR(p.rightFootHeight, e.rightFootHeight, 1e-4f) << c.u;
        EXPECT_NEAR(p.rightFootReach, e.rightFootReach, 1e-4f) << c.u;
        EXPECT_NEAR(p.leftFootHeight, e.leftFootHeight, 1e-4f) << c.u;
        EXPECT_NEAR(p.leftFootReach, e.leftFootReach, 1e-4f) << c.u;
        EXPECT_NEAR(p.bodyPitch, e.bodyPitch, 1e-4f) << c.u;
    }
    EXPECT_NEAR(ToolWalkBob(1.0f, 0.0f), 0.0f, 1e-6f);
    // The bob is strength * 0.06 * cos(phase), here with a phase of 1 and a strength of 2, about
    // 0.065.
    EXPECT_NEAR(ToolWalkBob(1.0f, 2.0f), 2.0f * 0.06f * 0.5403023f, 1e-5f);
}

}  // namespace
