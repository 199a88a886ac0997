/*
 * Steps the player's motion clocks and blends frame by frame and checks when landings, skids, item
 * swaps, climbing, fidgets, spell casts and eating begin, hold off or end. A scenario starts from
 * a standing player, changes the few parameters it is about and feeds them through one step helper
 * that carries the PoseState along. For landing, skidding, swapping and casting, a clock of
 * exactly 0 marks the frame on which the motion began. The state has to see the earlier condition
 * first, such as a fall or a sprint, because the motions are triggered by the change.
 */
#include "models/pose/player_motion.h"

#include <gtest/gtest.h>

#include "models/pose_fixtures.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Frame counts in the tests turn into seconds through this value, so changing it moves the cases
// across the time limits they probe.
constexpr float kFrameSeconds = 0.05f;

game::CreatureSpecies Race(const std::string& id)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.style = game::BodyStyle::kBiped;
    return species;
}

PoseParams StandingPlayer()
{
    PoseParams params;
    InitPoseParams(params);
    params.isPlayer = 1;
    return params;
}

// Advances the state's clock itself, because UpdatePlayerMotion is called here without the
// dispatcher around it. Speed is horizontal only, so falling or climbing does not count as moving,
// and airborne is passed separately from params.onGround.
void Step(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state, bool airborne = false,
          float dt = kFrameSeconds)
{
    state.clock += dt;
    PlayerMotionInput input;
    input.dt = dt;
    input.speed = std::hypot(params.velocity.x, params.velocity.z);
    input.sizeRatio = 1.0f;
    input.airborne = airborne;
    UpdatePlayerMotion(species, params, input, state);
}

using pose_test::FreshState;

TEST(PlayerMotion, HardLandingStrengthFollowsTheFallSpeed)
{
    struct Case {
        float fallSpeed;
        bool hard;
        float strength;
    };
    // A fall at exactly 5 is still soft. The hard rows fit (speed - 5) / 11 held between 0.3 and
    // 1: 10.5 gives 5.5 / 11 = 0.5, while 5.5 would give 0.045 and is raised to 0.3.
    const Case cases[] = {
        {3.0f, false, 0.0f}, {5.0f, false, 0.0f}, {5.5f, true, 0.3f},
        {10.5f, true, 0.5f}, {16.0f, true, 1.0f}, {30.0f, true, 1.0f},
    };
    const game::CreatureSpecies human = Race("human");
    for (const Case& c : cases) {
        PoseState state = FreshState();
        PoseParams params = StandingPlayer();
        params.onGround = 0;
        params.velocity.y = -c.fallSpeed;
        // The falling frames have to come first: on the landing frame velocity.y is already 0, so
        // the strength can only come from the fall speed remembered in the state.
        for (int i = 0; i < 5; ++i)
            Step(human, params, state, true);
        params.onGround = 1;
        params.velocity.y = 0.0f;
        Step(human, params, state, false);
        EXPECT_EQ(state.landClock == 0.0f, c.hard) << c.fallSpeed;
        if (c.hard)
            EXPECT_NEAR(state.landStrength, c.strength, 1e-5f) << c.fallSpeed;
        // The remembered speed is cleared on touching down, after soft landings too, so it cannot
        // count toward a later one.
        EXPECT_EQ(state.fallSpeed, 0.0f);
    }
}

TEST(PlayerMotion, SkidStartsOnlyWhenTheLastOneIsOldEnough)
{
    struct Case {
        int sprintFramesBetween;
        bool secondSkid;
    };
    // The second release comes (frames + 1) x 0.05 s after the first skid began.
    const Case cases[] = {{4, false}, {10, false}, {12, true}, {30, true}};
    // 10 frames put the second release at 0.55 s, which is too soon, and 12 put it at 0.65 s,
    // which is late enough.
    const game::CreatureSpecies human = Race("human");
    for (const Case& c : cases) {
        PoseState state = FreshState();
        PoseParams sprint = StandingPlayer();
        sprint.sprinting = 1;
        sprint.velocity = {0.0f, 0.0f, 8.0f};
        PoseParams release = StandingPlayer();
        release.noMoveInput = 1;
        for (int i = 0; i < 20; ++i)
            Step(human, sprint, state);
        Step(human, release, state);
        ASSERT_EQ(state.skidClock, 0.0f);
        for (int i = 0; i < c.sprintFramesBetween; ++i)
            Step(human, sprint, state);
        Step(human, release, state);
        EXPECT_EQ(state.skidClock == 0.0f, c.secondSkid) << c.sprintFramesBetween;
    }
}

TEST(PlayerMotion, SwapsWithinTheLoweringPlayOnce)
{
    struct Case {
        int framesBetweenChanges;
        float expectedClock;  // after the second change's frame
    };
    // A second change after 0.05 or 0.1 s leaves the running clock alone, while one after 0.2 s
    // starts it again from 0.
    const Case cases[] = {{1, kFrameSeconds}, {2, 2 * kFrameSeconds}, {4, 0.0f}, {6, 0.0f}};
    const game::CreatureSpecies human = Race("human");
    for (const Case& c : cases) {
        PoseState state = FreshState();
        PoseParams params = StandingPlayer();
        Step(human, params, state);
        params.heldItem = 5;
        Step(human, params, state);
        ASSERT_EQ(state.swapClock, 0.0f);
        // The frame of the second change is itself one of the counted frames, hence i + 1: a count
        // of 1 runs no extra step.
        for (int i = 0; i + 1 < c.framesBetweenChanges; ++i)
            Step(human, params, state);
        params.heldItem = 9;
        Step(human, params, state);
        EXPECT_NEAR(state.swapClock, c.expectedClock, 1e-5f) << c.framesBetweenChanges;
        // The new item is recorded even when the clock was not restarted.
        EXPECT_EQ(state.heldItemSeen, 9);
    }
}

TEST(PlayerMotion, ClimbingNeedsAirOrVerticalSpeed)
{
    struct Case {
        bool airborne;
        float verticalSpeed;
        bool climbs;
    };
    // On the ground a vertical speed of 0.25 is too little to count as climbing and 1 is enough in
    // either direction. In the air no vertical speed is needed.
    const Case cases[] = {
        {false, 0.0f, false}, {false, 0.25f, false}, {false, 1.0f, true}, {false, -1.0f, true}, {true, 0.0f, true},
    };
    const game::CreatureSpecies human = Race("human");
    for (const Case& c : cases) {
        PoseState state = FreshState();
        PoseParams params = StandingPlayer();
        params.climbing = 1;
        params.velocity.y = c.verticalSpeed;
        for (int i = 0; i < 10; ++i)
            Step(human, params, state, c.airborne);
        EXPECT_EQ(state.climbBlend > 0.5f, c.climbs) << c.airborne << " " << c.verticalSpeed;
        // The stop clock is held at 0 for as long as the climb lasts.
        EXPECT_EQ(state.climbStopClock == 0.0f, c.climbs);
        EXPECT_EQ(state.climbDownBlend > 0.5f, c.climbs && c.verticalSpeed < 0.0f);
    }
}

// Seconds of standing, after a step, until the first fidget starts.
float FirstFidgetAfter(const game::CreatureSpecies& species, PoseState& state)
{
    // The walking step ends any idling, so the count starts from the first standing frame.
    PoseParams walking = StandingPlayer();
    walking.velocity = {0.0f, 0.0f, 2.0f};
    Step(species, walking, state);
    const PoseParams params = StandingPlayer();
    for (int i = 1; i < 400; ++i) {
        Step(species, params, state);
        if (state.fidgetKind != 0)
            return static_cast<float>(i) * kFrameSeconds;
    }
    // No fidget within 399 frames, almost 20 s. The negative value fails the callers' checks.
    return -1.0f;
}

TEST(PlayerMotion, FirstFidgetWaitsForTheRacePace)
{
    struct Case {
        const char* race;
        float seconds;
    };
    // Pace = (1 - 0.45 spring) x (1 + clamp01((bulk - 1.2) / 0.7)).
    const Case cases[] = {{"human", 4.0f}, {"golem", 8.0f}, {"orc", 4.0f * (1.0f + 0.3f / 0.7f)},
                          {"goblin", 4.0f * 0.595f}};
    // The orc's bulk term is 0.3 / 0.7, so it waits 4 x 1.43 = 5.71 s. The goblin's 0.595 is 1 -
    // 0.45 x 0.9, about 2.38 s, and the golem reaches the upper limit of twice the human wait.
    for (const Case& c : cases) {
        PoseState state = FreshState();
        const float seconds = FirstFidgetAfter(Race(c.race), state);
        EXPECT_NEAR(seconds, c.seconds, kFrameSeconds + 1e-4f) << c.race;
        EXPECT_TRUE(state.fidgetKind == 1 || state.fidgetKind == 2) << c.race;
    }
}

// Lists the fidgets in the order they start, taking a change from 0 to a kind as a start. The
// start clock is the only thing besides the duration that differs between calls, so equal
// arguments have to give equal lists.
std::vector<int> FidgetKinds(float startClock, float seconds)
{
    const game::CreatureSpecies human = Race("human");
    PoseState state = FreshState();
    state.clock = startClock;
    const PoseParams params = StandingPlayer();
    std::vector<int> kinds;
    std::uint8_t previous = 0;
    for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds); ++i) {
        Step(human, params, state);
        if (state.fidgetKind != 0 && previous == 0)
            kinds.push_back(state.fidgetKind);
        previous = state.fidgetKind;
    }
    return kinds;
}

TEST(PlayerMotion, FidgetsAreShortBeforeThirtySecondsAndRepeatForTheSameSeed)
{
    const game::CreatureSpecies human = Race("human");
    PoseState state = FreshState();
    const PoseParams params = StandingPlayer();
    bool longKind = false;
    for (int i = 0; i < static_cast<int>(120.0f / kFrameSeconds); ++i) {
        Step(human, params, state);
        // Kinds 3 and up are the long ones and may show only once idling has lasted 30 s.
        if (state.fidgetKind != 0 && state.idleClock < 30.0f)
            ASSERT_LE(state.fidgetKind, 2) << state.idleClock;
        longKind = longKind || state.fidgetKind >= 3;
    }
    EXPECT_TRUE(longKind);

    const std::vector<int> a = FidgetKinds(2.5f, 120.0f);
    // Without this, two empty lists would pass the comparison below.
    EXPECT_GT(a.size(), 5u);
    EXPECT_EQ(a, FidgetKinds(2.5f, 120.0f));
}

TEST(PlayerMotion, TurningTheViewStopsIdlingAndFadesTheFidget)
{
    const game::CreatureSpecies human = Race("human");
    PoseState state = FreshState();
    ASSERT_GT(FirstFidgetAfter(human, state), 0.0f);
    PoseParams params = StandingPlayer();
    // Half a second more lets the blend rise past 0.5, so the fade checked later has something to
    // fade from.
    for (int i = 0; i < 10; ++i)
        Step(human, params, state);
    EXPECT_GT(state.fidgetBlend, 0.5f);
    // Turns the view at 3 radians per second for 2 s with the player standing still, so the
    // turning alone must reset the idle clock.
    for (int i = 0; i < 40; ++i) {
        params.facingYaw += 3.0f * kFrameSeconds;
        Step(human, params, state);
    }
    EXPECT_EQ(state.idleClock, 0.0f);
    EXPECT_EQ(state.fidgetKind, 0);
    EXPECT_LT(state.fidgetBlend, 0.01f);
}

TEST(PlayerMotion, ChargeClockOutlastsTheReleaseByTheRaceLead)
{
    struct Case {
        const char* race;
        std::uint8_t tier;
        float holdSeconds;  // after the release, before the charge clock clears
    };
    // Tiers 3 and 4 hold for 0.8 s against 0.5 s for tier 2, and the frogman adds 0.14 s to
    // either: 0.8 + 0.14 = 0.94.
    const Case cases[] = {{"human", 2, 0.5f}, {"frogman", 2, 0.64f}, {"human", 3, 0.8f}, {"frogman", 4, 0.94f}};
    for (const Case& c : cases) {
        const game::CreatureSpecies species = Race(c.race);
        PoseState state = FreshState();
        PoseParams params = StandingPlayer();
        params.spellTier = c.tier;
        params.charge = 0.6f;
        for (int i = 0; i < 20; ++i)
            Step(species, params, state);
        EXPECT_NEAR(state.chargeClock, 1.0f, 1e-4f) << c.race;
        // On the release frame the live charge is already 0, so the strength of the cast has to
        // arrive in spellCharge.
        params.charge = 0.0f;
        params.spellCast = 1;
        params.spellCharge = 0.6f;
        Step(species, params, state);
        EXPECT_EQ(state.castClock, 0.0f);
        EXPECT_NEAR(state.castCharge, 0.6f, 1e-6f);
        EXPECT_EQ(state.castTier, c.tier);
        params.spellCast = 0;
        float cleared = -1.0f;
        // Stops at the first frame with a cleared clock. If it never clears, the result stays -1
        // and the check fails.
        for (int i = 1; i < 40 && cleared < 0.0f; ++i) {
            Step(species, params, state);
            if (state.chargeClock == 0.0f)
                cleared = static_cast<float>(i) * kFrameSeconds;
        }
        EXPECT_NEAR(cleared, c.holdSeconds, kFrameSeconds + 1e-4f) << c.race << " " << int(c.tier);
    }
}

TEST(PlayerMotion, EatingWithTheUseAgeClosesTheEyesBetweenTheBites)
{
    struct Case {
        float useAge;
        bool sleep;
    };
    const Case cases[] = {{0.1f, false}, {0.3f, true}, {0.9f, true}, {0.95f, false}, {1.5f, false}};
    const game::CreatureSpecies human = Race("human");
    for (const Case& c : cases) {
        PoseState state = FreshState();
        PoseParams params = StandingPlayer();
        // The age is held fixed while the frames run, so each row tests one moment of the use:
        // closed at 0.3 and 0.9, open at 0.1 and from 0.95 on.
        params.useAge = c.useAge;
        for (int i = 0; i < 10; ++i)
            Step(human, params, state);
        EXPECT_EQ(state.sleepHead != 0, c.sleep) << c.useAge;
    }
}

}  // namespace
