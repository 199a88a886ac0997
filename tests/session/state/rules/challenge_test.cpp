/*
 * Checks how a challenge number picks a row of the rules table and how that row reaches the
 * session. ApplyChallenge copies the row into activeRow and puts its creature factors into
 * published. ApplyWorldChallenge also settles the creative and cheat flags, and ApplyHostChallenge
 * reports whether the number differed from the one in force.
 */
#include "session/state/rules/challenge.h"

#include <gtest/gtest.h>

#include "rules/difficulty.h"

namespace {

using game::ApplyChallenge;
using game::ChallengeRules;
using game::SessionChallenge;

// Starts from the default table and changes one value in each row, so that finding 1.25, 3.0 or
// 0.25 in the state tells which row was copied.
ChallengeRules DistinctRows()
{
    ChallengeRules table;
    game::DefaultChallengeRules(table);
    table.rows[0].mobHealth = 1.25f;
    table.rows[1].xp = 3.0f;
    table.rows[2].passiveCount = 0.25f;
    return table;
}

TEST(SessionChallenge, BeforeAnyChallengeTheRowIsZeroButTheMinimap)
{
    const SessionChallenge state;
    EXPECT_EQ(state.activeRow.mobHealth, 0.0f);
    EXPECT_EQ(state.activeRow.xp, 0.0f);
    EXPECT_EQ(state.activeRow.regenDelay, 0.0f);
    EXPECT_TRUE(state.activeRow.minimap);
    EXPECT_EQ(state.activeRow.minDifficulty, 0);
}

TEST(SessionChallenge, ApplyingCopiesTheRowAndPublishesItsCreatureFactors)
{
    const ChallengeRules table = DistinctRows();
    SessionChallenge state;
    ApplyChallenge(state, table, 2);
    EXPECT_EQ(state.challenge, 2);
    EXPECT_EQ(state.activeRow.minDifficulty, table.rows[2].minDifficulty);
    // A fresh record has the minimap on, so a false here must have been copied from row 2.
    EXPECT_FALSE(state.activeRow.minimap);
    EXPECT_FLOAT_EQ(state.published.passiveCount, 0.25f);
    EXPECT_FLOAT_EQ(state.published.mobDamage, table.rows[2].mobDamage);
    EXPECT_FLOAT_EQ(state.published.timingFloor, 0.6f);

    ApplyChallenge(state, table, 1);
    EXPECT_FLOAT_EQ(state.activeRow.xp, 3.0f);
    EXPECT_FLOAT_EQ(state.published.timingFloor, 0.0f);
    // Row 2 publishes a timing floor of 0.6. Going from it to row 0 shows that the floor drops
    // back to 0 instead of lingering.
    ApplyChallenge(state, table, 2);
    ApplyChallenge(state, table, 0);
    EXPECT_FLOAT_EQ(state.published.timingFloor, 0.0f);
    EXPECT_FLOAT_EQ(state.published.mobHealth, 1.25f);
}

TEST(SessionChallenge, AnUnknownChallengeUsesRowZeroButKeepsItsByte)
{
    const ChallengeRules table = DistinctRows();
    SessionChallenge state;
    // Applying row 2 first leaves a floor of 0.6 behind, so the 0 expected below proves that
    // number 3 really published row 0 over it.
    ApplyChallenge(state, table, 2);
    ApplyChallenge(state, table, 3);
    EXPECT_EQ(state.challenge, 3);
    EXPECT_FLOAT_EQ(state.activeRow.mobHealth, 1.25f);
    EXPECT_FLOAT_EQ(state.published.mobHealth, 1.25f);
    EXPECT_FLOAT_EQ(state.published.timingFloor, 0.0f);
}

TEST(SessionChallenge, TheHardWorldSwitchesCheatsOffExceptOnAJoinedClient)
{
    const ChallengeRules table = DistinctRows();
    struct Case {
        std::uint8_t challenge;
        bool joined;
        bool creativeAfter;
    };
    // Challenge 2 clears both flags unless the player joined someone else's world; challenge 1
    // leaves them on.
    const Case cases[] = {{2, false, false}, {2, true, true}, {1, false, true}};
    for (const Case& c : cases) {
        SessionChallenge state;
        bool creative = true;
        bool cheats = true;
        game::ApplyWorldChallenge(state, table, c.challenge, c.joined, creative, cheats);
        EXPECT_EQ(state.challenge, c.challenge);
        EXPECT_EQ(creative, c.creativeAfter) << int(c.challenge) << c.joined;
        EXPECT_EQ(cheats, c.creativeAfter) << int(c.challenge) << c.joined;
    }
}

TEST(SessionChallenge, TheHostsChallengeAppliesOnlyWhenItDiffers)
{
    const ChallengeRules table = DistinctRows();
    SessionChallenge state;
    ApplyChallenge(state, table, 1);
    // Challenge 1 is already in force, so the call returns false. Challenge 2 differs, so it is
    // applied and the call returns true.
    EXPECT_FALSE(game::ApplyHostChallenge(state, table, 1));
    EXPECT_TRUE(game::ApplyHostChallenge(state, table, 2));
    EXPECT_EQ(state.challenge, 2);
    EXPECT_FLOAT_EQ(state.published.timingFloor, 0.6f);
}

}  // namespace
