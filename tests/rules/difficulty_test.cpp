/*
 * Checks how difficulty and challenge numbers turn into names and back, and how a challenge number
 * picks its row of rules. Lookups by number fall back to a fixed entry or to neutral values when
 * the number is unknown, while the parsers return false and leave the output as it was, so a
 * caller can set its own default first.
 */
#include "rules/difficulty.h"

#include <gtest/gtest.h>

namespace {

TEST(Difficulty, NamesAndTheirFallbacks)
{
    EXPECT_EQ(game::DifficultyIdName(3), "hard");
    EXPECT_EQ(game::DifficultyIdName(9), "peaceful");
    EXPECT_EQ(game::DifficultyDisplayName(2), "Medio");
    EXPECT_EQ(game::DifficultyDisplayName(9), "Pacífico");
    std::uint8_t difficulty = 7;
    EXPECT_FALSE(game::ParseDifficultyName("Peaceful", difficulty));
    EXPECT_EQ(difficulty, 7);
    EXPECT_TRUE(game::ParseDifficultyName("hardcore", difficulty));
    EXPECT_EQ(difficulty, 4);

    EXPECT_EQ(game::ChallengeIdName(1), "novato");
    EXPECT_EQ(game::ChallengeIdName(7), "aventurero");
    EXPECT_EQ(game::ChallengeDisplayName(2), "Dark Velk");
    EXPECT_EQ(game::ChallengeDisplayName(7), "Aventurero");
}

TEST(Difficulty, ChallengeNamesAreFoldedBeforeMatching)
{
    struct Case {
        const char* text;
        bool known;
        std::uint8_t challenge;
    };
    // Case, spaces, tabs, hyphens and underscores are dropped before the whole name is compared,
    // so "novatos" does not match. The 9 set before each parse shows that a failed one writes
    // nothing; ChallengeFromName gives 0 instead.
    const Case cases[] = {
        {"DARKVELK", true, 2},   {"Dark-Velk", true, 2},     {"dark_velk", true, 2},
        {"Dark Velk", true, 2},  {"dark\tvelk", true, 2},    {"Novice", true, 1},
        {"AVENTURERO", true, 0}, {"adventurer", true, 0},    {"novatos", false, 9},
        {"", false, 9},          {"aaaaaaaaaaaaaaaaaaaaaaaa", false, 9},
    };
    for (const Case& c : cases) {
        std::uint8_t challenge = 9;
        EXPECT_EQ(game::ParseChallengeName(c.text, challenge), c.known) << c.text;
        EXPECT_EQ(challenge, c.challenge) << c.text;
        EXPECT_EQ(game::ChallengeFromName(c.text), c.known ? c.challenge : 0) << c.text;
    }
    // The challenge sits in bits 4 and 5: 0x2F gives 2 with the low bits ignored, and 0x30 holds
    // 3, which is no challenge and becomes 0.
    EXPECT_EQ(game::ChallengeFromFlags(0x10), 1);
    EXPECT_EQ(game::ChallengeFromFlags(0x2F), 2);
    EXPECT_EQ(game::ChallengeFromFlags(0x30), 0);
    EXPECT_EQ(game::ChallengeFromFlags(0xCF), 0);
}

TEST(Difficulty, CurrentRecordTakesTheRowAndTheHardFloor)
{
    game::ChallengeRules rules;
    game::DefaultChallengeRules(rules);
    const game::CurrentChallengeRules hard = game::MakeCurrentChallengeRules(rules, 2);
    EXPECT_EQ(hard.mobHealth, 1.5f);
    EXPECT_EQ(hard.mobDamage, 2.0f);
    EXPECT_EQ(hard.passiveCount, 0.5f);
    EXPECT_EQ(hard.timingFloor, 0.6f);
    // Challenge 40 has no row, so the multiplier is 1 and the floor 0.
    const game::CurrentChallengeRules unknown = game::MakeCurrentChallengeRules(rules, 40);
    EXPECT_EQ(unknown.mobHealth, 1.0f);
    EXPECT_EQ(unknown.timingFloor, 0.0f);
    EXPECT_EQ(game::MakeCurrentChallengeRules(rules, 1).bossHealth, 0.7f);
}

}  // namespace
