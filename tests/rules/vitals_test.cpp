/*
 * Checks mana and stamina over time, the recomputing of their maxima, and the loading of their
 * rules. Most tests start from FreshVitals and a default VitalsRules, then call TickVitals with
 * whole seconds where the sums should be exact, or through StepUntil where the moment of a change
 * matters. State carries over from step to step inside a test, so each expected number builds on
 * the one before it.
 */
#include "rules/vitals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Timed results are compared within two of these steps, since a change can show only at the end of
// a step.
constexpr float kStep = 1.0f / 60.0f;

game::Vitals FreshVitals(const game::VitalsRules& rules)
{
    game::Vitals vitals;
    // No bonuses, and the last argument fills the pools: both mana and stamina start at 100 of
    // 100.
    game::UpdateVitalsMaxima(vitals, rules, 0.0f, 0.0f, 0.0f, true);
    return vitals;
}

// Steps until the condition holds; the simulated seconds it took, or -1 past `limit`.
template <typename Condition>
float StepUntil(game::Vitals& vitals, const game::VitalsRules& rules, bool sprinting, bool flying, float limit,
                Condition done)
{
    float elapsed = 0.0f;
    // The condition is tested before the first step, so one that already holds gives 0.
    while (!done(vitals)) {
        // Keeps a condition that never comes true from looping forever. The -1 then fails the
        // caller's comparison.
        if (elapsed > limit) {
            return -1.0f;
        }
        game::TickVitals(vitals, kStep, sprinting, rules, flying);
        elapsed += kStep;
    }
    return elapsed;
}

// Problems come in the loader's order and not the file's: airRefill is written first and reported
// last. A number given as text counts as out of range, and calmManaFactor = 100 passes without a
// line.
TEST(Vitals, LoaderChecksEveryKeyInTableOrder)
{
    TempFolder folder;
    const std::string path = folder.File("player/vitals.json");
    ASSERT_TRUE(WriteBytes(path, R"({"airRefill": 4000, "mana": 0, "staminaDelay": 0.25, "sprintResume": 1e300,
                                    "drownFraction": "0.5", "calmManaFactor": 100})"));
    game::VitalsRules rules;
    rules.flyCost = 99.0f;  // a stale value is replaced by the default first
    game::ProblemList problems;
    game::LoadVitalsRules(path, rules, problems);
    const std::vector<std::string> expected = {
        "player/vitals.json: 'mana' debe estar entre 1 y 100000; se usa el valor por defecto",
        "player/vitals.json: 'sprintResume' debe estar entre 0 y 100000; se usa el valor por defecto",
        "player/vitals.json: 'drownFraction' debe estar entre 0 y 1; se usa el valor por defecto",
        "player/vitals.json: 'airRefill' debe estar entre 0 y 3600; se usa el valor por defecto",
    };
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(rules.mana, 100.0f);
    EXPECT_EQ(rules.staminaDelay, 0.25f);
    EXPECT_EQ(rules.calmManaFactor, 100.0f);
    EXPECT_EQ(rules.sprintResume, 25.0f);
    // The file does not mention this key, so its default has replaced the stale 99.
    EXPECT_EQ(rules.flyCost, 20.0f);
}

TEST(Vitals, UnusableFilesGiveOneLineAndTheDefaults)
{
    // A null problem means that the expected line is worked out from the JSON reader.
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"[1, 2]", "player/vitals.json:0:0: se esperaba un objeto"},
        {"{\"mana\": 5,}", nullptr},  // a parse error: the reader's position and message
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("player/vitals.json");
        ASSERT_TRUE(WriteBytes(path, c.text));
        game::VitalsRules rules;
        game::ProblemList problems;
        game::LoadVitalsRules(path, rules, problems);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        if (c.problem != nullptr) {
            EXPECT_EQ(problems[0], c.problem);
        } else {
            data::JsonValue value;
            data::JsonError error;
            // Parsing the same text directly gives the position and message to expect, so the
            // reader's wording is not repeated here.
            ASSERT_FALSE(data::ParseJson(c.text, value, error));
            EXPECT_EQ(problems[0], "player/vitals.json:" + std::to_string(error.line) + ":" +
                                       std::to_string(error.column) + ": " + error.message);
        }
        // The second text sets mana to 5 before its stray comma, yet nothing from a broken file is
        // kept.
        EXPECT_EQ(rules.mana, 100.0f);
    }
}

TEST(Vitals, ManaRegeneratesFasterOnceCalm)
{
    const game::VitalsRules rules;
    game::Vitals vitals = FreshVitals(rules);
    vitals.mana = 0.0f;
    // Back to the slow rate of 4 per second. With the timer at 5 the rate is 10, so the second
    // step takes mana from 4 to 14.
    game::ResetCalmTimer(vitals);
    game::TickVitals(vitals, 1.0f, false, rules, false);
    EXPECT_FLOAT_EQ(vitals.mana, 4.0f);
    vitals.calmTimer = 5.0f;
    game::TickVitals(vitals, 1.0f, true, rules, false);  // sprinting does not slow mana
    EXPECT_FLOAT_EQ(vitals.mana, 14.0f);
    game::ResetCalmTimer(vitals);
    game::TickVitals(vitals, 1.0f, false, rules, false);
    EXPECT_FLOAT_EQ(vitals.mana, 18.0f);
    // 99 + 4 would pass the maximum, so mana stops at 100.
    vitals.mana = 99.0f;
    game::TickVitals(vitals, 1.0f, false, rules, false);
    EXPECT_EQ(vitals.mana, 100.0f);
    game::TickVitals(vitals, 0.0f, false, rules, false);
    game::TickVitals(vitals, -1.0f, false, rules, false);
    // The last reset set the timer to 0 and two steps of one second followed.
    EXPECT_EQ(vitals.calmTimer, 2.0f);  // steps that are not above 0 do nothing
}

TEST(Vitals, SprintingExhaustsAndRestRefillsToTheResumeMark)
{
    const game::VitalsRules rules;
    game::Vitals vitals = FreshVitals(rules);
    const float exhaustedAfter =
        StepUntil(vitals, rules, true, false, 10.0f, [](const game::Vitals& v) { return v.exhausted; });
    EXPECT_NEAR(exhaustedAfter, 100.0f / 15.0f, 2 * kStep);
    EXPECT_EQ(vitals.stamina, 0.0f);
    EXPECT_FALSE(game::CanUseStamina(vitals));

    // Still holding sprint: the hero regenerates as if resting, after the pause.
    const float firstGain =
        StepUntil(vitals, rules, true, false, 5.0f, [](const game::Vitals& v) { return v.stamina > 0.0f; });
    // The pause before stamina starts to return is 0.6 seconds.
    EXPECT_NEAR(firstGain, 0.6f, 2 * kStep);
    const float resumed =
        StepUntil(vitals, rules, true, false, 5.0f, [](const game::Vitals& v) { return !v.exhausted; });
    EXPECT_NEAR(resumed, 25.0f / 30.0f, 2 * kStep);
    EXPECT_GE(vitals.stamina, 25.0f);
    EXPECT_TRUE(game::CanUseStamina(vitals));
}

TEST(Vitals, SprintAndFlightCostsAddUp)
{
    const game::VitalsRules rules;
    game::Vitals vitals = FreshVitals(rules);
    game::TickVitals(vitals, 1.0f, true, rules, true);
    // One second of both takes 15 + 20 from 100.
    EXPECT_FLOAT_EQ(vitals.stamina, 65.0f);
    vitals.sprintCostFactor = 2.0f;
    game::TickVitals(vitals, 1.0f, true, rules, false);
    // The doubled sprint cost takes 30 from 65.
    EXPECT_FLOAT_EQ(vitals.stamina, 35.0f);

    vitals.staminaRegenBonus = -3.0f;  // counts as 0
    vitals.staminaRegenFactor = 0.5f;
    game::TickVitals(vitals, 1.0f, false, rules, false);
    // Half of the 30 per second. This step alone outlasts the 0.6 second pause and regenerates for
    // its full length, 35 + 15.
    EXPECT_FLOAT_EQ(vitals.stamina, 50.0f);
    vitals.staminaRegenBonus = 1.0f;
    vitals.staminaRegenFactor = -1.0f;  // counts as 0
    // A negative factor must not drain stamina. Held at 0, it also leaves the bonus nothing to act
    // on.
    game::TickVitals(vitals, 1.0f, false, rules, false);
    EXPECT_FLOAT_EQ(vitals.stamina, 50.0f);
}

TEST(Vitals, MaximaKeepTheFillRatioUnlessFilledUp)
{
    const game::VitalsRules rules;
    game::Vitals vitals = FreshVitals(rules);
    vitals.mana = 50.0f;
    // Mana was at 50 of 100, so it moves to 100 of 200. The regeneration bonus of 2 is added to
    // the base of 4.
    game::UpdateVitalsMaxima(vitals, rules, 100.0f, 2.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(vitals.manaMax, 200.0f);
    EXPECT_FLOAT_EQ(vitals.mana, 100.0f);
    EXPECT_FLOAT_EQ(vitals.manaRegen, 6.0f);

    vitals.exhausted = true;
    // Filling up ignores the old ratio and also ends exhaustion.
    game::UpdateVitalsMaxima(vitals, rules, 100.0f, 0.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(vitals.mana, 200.0f);
    EXPECT_FALSE(vitals.exhausted);

    // A maximum never falls below 1, nor the regeneration below 0. Mana was full before, so it
    // ends at 1 of 1, and a later ratio has no zero to divide by.
    game::UpdateVitalsMaxima(vitals, rules, -500.0f, -50.0f, std::numeric_limits<float>::infinity(), false);
    EXPECT_EQ(vitals.manaMax, 1.0f);
    EXPECT_EQ(vitals.manaRegen, 0.0f);
    EXPECT_EQ(vitals.staminaMax, 100.0f);  // a bonus that is not finite counts as 0
    EXPECT_EQ(vitals.mana, 1.0f);

    vitals.stamina = std::numeric_limits<float>::quiet_NaN();
    game::UpdateVitalsMaxima(vitals, rules, 0.0f, 0.0f, 0.0f, false);
    EXPECT_EQ(vitals.stamina, 100.0f);  // a ratio that is not finite counts as 1
}

}  // namespace
