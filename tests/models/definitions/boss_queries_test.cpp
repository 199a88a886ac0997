/*
 * Checks the boss lookups on definitions built in memory, so no file or parser is involved.
 * ThreePhases supplies descending thresholds for the phase count, and a short list of attack kinds
 * feeds the searches by kind and by index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "models/definitions/boss_queries.h"

namespace {

game::BossDefinition ThreePhases()
{
    game::BossDefinition boss;
    boss.present = true;
    for (const float below : {0.75f, 0.5f, 0.25f}) {
        game::BossPhase phase;
        phase.below = below;
        boss.phases.push_back(phase);
    }
    return boss;
}

TEST(BossQueries, PhaseCountsOnlyThresholdsStrictlyAboveTheShare)
{
    const game::BossDefinition boss = ThreePhases();
    struct Case {
        float share;
        std::uint32_t phase;
    };
    // A threshold equal to the share does not count: 0.75 is still phase 0, while 0.7499 has
    // passed one threshold and gives 1. A share below zero stays at the last phase, 3.
    const Case cases[] = {
        {1.0f, 0}, {0.75f, 0}, {0.7499f, 1}, {0.5f, 1}, {0.3f, 2}, {0.25f, 2}, {0.1f, 3}, {0.0f, 3}, {-1.0f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::BossPhaseForHealth(boss, c.share), c.phase) << c.share;
    }
    EXPECT_EQ(game::BossPhaseForHealth(game::BossDefinition{}, 0.0f), 0u);
}

TEST(BossQueries, PhaseCountStopsAtTheFirstThresholdNotAboveTheShare)
{
    // Out of order thresholds (never parsed, but the count must not skip a phase).
    game::BossDefinition boss = ThreePhases();
    // The thresholds become 0.75, 0.1, 0.25. For a share of 0.2 only 0.75 counts before 0.1 ends
    // the walk, so the result is 1; counting every threshold above the share would give 2.
    boss.phases[1].below = 0.1f;
    EXPECT_EQ(game::BossPhaseForHealth(boss, 0.2f), 1u);
}

TEST(BossQueries, FindsTheFirstAttackOfAKindAndCountsByIndex)
{
    game::BossDefinition boss;
    for (const std::uint8_t kind : {3, 7, 7}) {
        game::BossAttack attack;
        attack.kind = kind;
        boss.attacks.push_back(attack);
    }
    boss.attacks[2].damage = 9.0f;
    // Kind 7 occurs twice, so comparing addresses proves which entry was returned.
    EXPECT_EQ(game::FindBossAttack(boss, 7), &boss.attacks[1]);
    EXPECT_EQ(game::FindBossAttack(boss, 3), &boss.attacks[0]);
    EXPECT_EQ(game::FindBossAttack(boss, 4), nullptr);
    ASSERT_EQ(game::BossAttackCount(boss.attacks), 3u);
    EXPECT_EQ(&game::BossAttackAt(boss.attacks, 2), &boss.attacks[2]);
    EXPECT_EQ(game::BossAttackCount({}), 0u);
}

}  // namespace
