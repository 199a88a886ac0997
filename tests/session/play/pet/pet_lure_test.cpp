/*
 * Steps the taming lure at 60 steps a second and checks which creature it draws, how long a scare
 * holds and how often a joined client reports. StepTameLure takes the input of one step and a
 * finder that names the creature on offer, and keeps its candidate, bites and timers in SessionPet
 * between calls. Tests about time therefore reuse one SessionPet, while the table of cases takes a
 * fresh one per row.
 */
#include "session/play/pet/pet_lure.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kDeer = 41;

LureStepInput Crouching()
{
    // The fields left at their defaults describe a living, unscared player on foot, so one changed
    // field is enough to break the lure.
    LureStepInput input;
    input.dt = kStep;
    input.crouchHeld = true;
    return input;
}

TEST(TameLure, OnlyACrouchingUnscaredPlayerOnFootDrawsACreature)
{
    struct Case {
        const char* what;
        bool crouch, mounted, alive, scared;
        std::int32_t candidate;
    };
    const Case cases[] = {
        {"crouching", true, false, true, false, kDeer},
        {"standing", false, false, true, false, -1},
        {"riding the pet", true, true, true, false, -1},
        {"dead", true, false, false, false, -1},
        {"sprinted or hurt", true, false, true, true, -1},
    };
    for (const Case& c : cases) {
        SessionPet pets;
        LureStepInput input = Crouching();
        input.crouchHeld = c.crouch;
        input.petMounted = c.mounted;
        input.alive = c.alive;
        input.scared = c.scared;
        // The finder offers the deer in each case, so a result of -1 comes from the player's
        // condition and not from a lack of creatures.
        const LureStepResult result = StepTameLure(pets, game::PetRules{}, input, [] { return kDeer; });
        EXPECT_EQ(pets.tameCandidate, c.candidate) << c.what;
        EXPECT_EQ(result.turnTowards, c.candidate) << c.what;
    }
}

TEST(TameLure, AScareLastsItsSecondsAndANewCandidateStartsItsBitesAgain)
{
    game::PetRules rules;
    rules.scareSeconds = 1.0f;
    SessionPet pets;
    LureStepInput input = Crouching();
    input.scared = true;
    StepTameLure(pets, rules, input, [] { return kDeer; });
    input.scared = false;
    int steps = 0;
    // The cap of 600 steps, ten seconds, turns a scare that never ends into a failure instead of a
    // hang. A scare of 1 s should take about 60 steps, give or take two.
    while (pets.tameCandidate < 0 && steps < 600) {
        StepTameLure(pets, rules, input, [] { return kDeer; });
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 1.0f, 2.0f * kStep);

    // The bites are set by hand; the offer of creature 42 in place of 41 must clear them.
    pets.tameBites = 2;
    StepTameLure(pets, rules, input, [] { return kDeer; });
    EXPECT_EQ(pets.tameBites, 2u) << "the same candidate keeps its bites";
    StepTameLure(pets, rules, input, [] { return kDeer + 1; });
    EXPECT_EQ(pets.tameCandidate, kDeer + 1);
    EXPECT_EQ(pets.tameBites, 0u);
}

TEST(TameLure, AJoinedClientReportsItsCandidateFiveTimesASecond)
{
    SessionPet pets;
    LureStepInput input = Crouching();
    input.joinedClient = true;
    int reports = 0;
    // Sixty steps make one second, so five reports mean one every 0.2 s, or twelve steps.
    for (int i = 0; i < 60; ++i)
        reports += StepTameLure(pets, game::PetRules{}, input, [] { return kDeer; }).reportToHost ? 1 : 0;
    EXPECT_EQ(reports, 5);
    input.joinedClient = false;
    EXPECT_FALSE(StepTameLure(pets, game::PetRules{}, input, [] { return kDeer; }).reportToHost);
}

}  // namespace
