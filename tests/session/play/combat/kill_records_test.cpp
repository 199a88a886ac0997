/*
 * Checks what outlasts a kill or a hit: the defeats of unique creatures and damage that goes on
 * over time. Kills are put straight into frameKills, so no creature has to be fought before
 * RunSessionKillRewards turns them into records. The damage test runs whole fixed steps instead.
 */
#include <gtest/gtest.h>

#include "session/kill_fixture.h"
#include "session/frame/loop/kill_rewards_phase.h"
#include "session/frame/loop/frame_phases.h"

using kill_testing::CombatSession;

namespace {

game::KillRecord OwnKill(const CombatSession& fixture, std::uint32_t species, const Vector3& offset)
{
    game::KillRecord record;
    record.targetId = 5;
    record.speciesIndex = static_cast<std::int32_t>(species);
    record.level = 3;
    // The place is relative to the player, so the kill stays close by wherever the fixture puts
    // them.
    record.position = fixture.session.player.playerBody.position + offset;
    record.attackerMask = 1;
    return record;
}

}  // namespace

TEST(KillRecords, AUniqueKillIsRecordedOnceInTheDefeatsAndTheWorldRecord)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.world.clock.day = 4;
    session.combat.frameKills.push_back(OwnKill(fixture, kill_testing::kWraith, {2.0f, 0.0f, 0.0f}));
    // The bandit goes in beside the unique and must add no entry, which is why both lists below
    // hold exactly one.
    session.combat.frameKills.push_back(OwnKill(fixture, kill_testing::kBandit, {1.0f, 0.0f, 0.0f}));
    RunSessionKillRewards(session);
    ASSERT_EQ(session.rules.uniques.defeats.size(), 1u);
    EXPECT_EQ(session.rules.uniques.defeats[0].speciesId, "espectro");
    EXPECT_EQ(session.rules.uniques.defeats[0].day, 4u);
    ASSERT_EQ(session.world.info.uniquesSlain.size(), 1u);

    // The same unique again in the same region on a later day keeps one entry with the new day.
    session.world.clock.day = 9;
    session.combat.frameKills.push_back(OwnKill(fixture, kill_testing::kWraith, {2.5f, 0.0f, 0.0f}));
    RunSessionKillRewards(session);
    ASSERT_EQ(session.rules.uniques.defeats.size(), 1u);
    EXPECT_EQ(session.rules.uniques.defeats[0].day, 9u);
    EXPECT_EQ(session.world.info.uniquesSlain.size(), 1u);
}

TEST(KillRecords, EveryFixedStepTicksTheLastingEffectsOfOwnHits)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, session.player.playerBody.position +
                                                                           Vector3(2.0f, 0.0f, 0.0f));
    game::CombatStats* stats = fixture.Creatures().GetCombatStats(bandit);
    ASSERT_NE(stats, nullptr);
    stats->dotSeconds = 1.0f;
    stats->dotDps = 6.0f;
    const float before = stats->health;
    // The creature's id is listed by hand because the effect was written into its stats without a
    // hit.
    session.combat.lastingEffects.push_back(bandit);
    RunFixedStepBody(session);
    RunFixedStepBody(session);
    stats = fixture.Creatures().GetCombatStats(bandit);
    ASSERT_NE(stats, nullptr);
    // The effect runs down by the step length each time. With a step of 1/60 s, for example, two
    // steps would leave about 0.967 of the 1 second.
    EXPECT_NEAR(stats->dotSeconds, 1.0f - 2.0f * static_cast<float>(session.timing.stepLength), 1e-4f);
    EXPECT_LT(stats->health, before);
}
