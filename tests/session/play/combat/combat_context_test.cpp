/*
 * Strikes creatures in a fixture session and checks what a hit leaves behind: kill records, loot,
 * damage numbers, experience and, for a joined client, hits waiting to be sent. The usual path is
 * CombatWorldOf to wrap the session, BuildHitContext to fill a HitContext from it, HitCreature to
 * deal the blow and AfterHit to finish. The session's combat state is where they meet: the hit
 * adds to frameKills, and RunKillRewards later drains that list into experience. Line of sight is
 * tested apart, on the world alone.
 */
#include "session/play/combat/combat_context.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/kill_fixture.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/kill_rewards_phase.h"
#include "session/play/combat/player_experience.h"
#include "session/frame/loop/frame_phases.h"
#include "support/lan_loopback.h"

namespace {

using kill_testing::CombatSession;
using kill_testing::kFloor;

std::uint32_t BoneCountOnGround(const GameSession& session, std::uint16_t bone)
{
    std::uint32_t count = 0;
    for (const GroundDrop& drop : session.world.groundObjects.drops.drops) {
        // Either id field may name the bone, and the single condition keeps a drop that matches on
        // both from being counted twice. The sum is of items, not piles: one drop with a count of
        // 3 adds 3.
        if (drop.itemId == bone || drop.stack.item == bone) count += drop.count;
    }
    return count;
}

TEST(CombatContext, ASwordKillGivesOneKillRecordItsLootAndExperienceWithRaceAndSkillBonuses)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {12.5f, kFloor + 1.0f, 10.5f});
    ASSERT_GE(bandit, 0);
    const game::CombatStats* stats = fixture.Creatures().GetCombatStats(bandit);
    ASSERT_NE(stats, nullptr);
    // Level and rank are copied before the blow, so the expected experience does not rest on the
    // creature's stats still being there after it dies.
    const std::int32_t level = stats->level;
    const std::uint8_t rank = stats->rank;

    CombatWorld fight = CombatWorldOf(session);
    game::HitContext context;
    BuildHitContext(fight, context, true);
    const game::DamageResult result = game::HitCreature(context, static_cast<std::uint32_t>(bandit), 10000.0f, 1,
                                                        game::DamageKind::kPhysical, {12.5f, kFloor + 2.0f, 10.5f});
    AfterHit(fight, context);
    ASSERT_TRUE(result.killed);

    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    const game::KillRecord& kill = session.combat.frameKills.front();
    EXPECT_EQ(kill.targetId, bandit);
    EXPECT_EQ(kill.speciesIndex, static_cast<std::int32_t>(kill_testing::kBandit));
    EXPECT_EQ(kill.attackerMask, 1u) << "bit 0: the local player's slot";
    EXPECT_EQ(BoneCountOnGround(session, fixture.bone), 1u) << "its loot lies on the ground";
    EXPECT_EQ(session.combat.shownTarget, bandit);
    EXPECT_FLOAT_EQ(session.combat.targetBarSeconds, kTargetBarSeconds);
    ASSERT_EQ(session.combat.damageNumbers.size(), 1u) << "an own hit shows its number";
    EXPECT_TRUE(session.combat.damageNumbers.front().killed);

    const std::uint64_t base = game::KillXp(level, rank, 1, fixture.xpRules);
    // Both bonuses are applied before one rounding. A base of 7 gives 12.6 and so 13, while
    // rounding after each factor would turn 10.5 into 10 (nearbyint goes to even by default) and
    // end at 12.
    const auto expected = static_cast<std::uint64_t>(std::nearbyint(static_cast<double>(base) * 1.5 * 1.2));
    RunKillRewards(session);
    EXPECT_TRUE(session.combat.frameKills.empty()) << "the frame's kills are consumed";
    EXPECT_EQ(session.combat.xpEarned, expected);
    EXPECT_EQ(session.hud.xpGainShown, expected);
    EXPECT_GT(session.hud.xpGainTimer, 0.0f);

    RunKillRewards(session);
    EXPECT_EQ(session.combat.xpEarned, expected) << "a kill rewards once";
}

TEST(CombatContext, AHitThatIsNotTheLocalPlayersMarksNoSlotAndShowsNoNumber)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {12.5f, kFloor + 1.0f, 10.5f});
    CombatWorld fight = CombatWorldOf(session);
    game::HitContext context;
    // The last argument says whether the blow is the local player's. With false the kill is still
    // recorded, but without a slot bit. AfterHit is not called in this test, so the record comes
    // from HitCreature itself.
    BuildHitContext(fight, context, false);
    game::HitCreature(context, static_cast<std::uint32_t>(bandit), 10000.0f, 1, game::DamageKind::kPhysical,
                      {12.5f, kFloor + 2.0f, 10.5f});
    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    EXPECT_EQ(session.combat.frameKills.front().attackerMask, 0u);
    EXPECT_TRUE(session.combat.damageNumbers.empty());
    EXPECT_EQ(context.effects, nullptr);
}

TEST(CombatContext, TheSessionsPlainHitCarriesNoCriticals)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.combat.critChance = 5.0f;  // a sure critical for any hit that reads it
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {12.5f, kFloor + 1.0f, 10.5f});
    const float before = fixture.Creatures().GetCombatStats(bandit)->health;
    const game::DamageResult result = HitCreatureFromSession(CombatWorldOf(session), bandit, 1.0f, 1, {12.5f, kFloor + 2.0f, 10.5f});
    EXPECT_GT(result.dealt, 0.0f);
    // The blow is worth 1 before any critical, so a multiplied hit would show up above this bound.
    EXPECT_LE(result.dealt, 1.0f) << "not multiplied by a critical";
    EXPECT_LT(fixture.Creatures().GetCombatStats(bandit)->health, before);
    ASSERT_FALSE(session.combat.damageNumbers.empty());
    EXPECT_FALSE(session.combat.damageNumbers.back().emphasised);
}

TEST(CombatContext, LineOfSightIsClearBelowOnePointTwoAndBlockedByAWall)
{
    CombatSession fixture;
    World& world = *fixture.session.world.world;
    const float y = kFloor + 1.5f;
    // The stone fills x 5 to 6 and z 5 to 6, and the rays run at half its height. The long ray at
    // z 5.5 goes through it, while the one at z 7.5 passes 1.5 blocks to its side.
    world_testing::PutBlock(world, 5, kFloor + 1, 5, blocks::kStone);
    // 1.0 apart with the stone right between: never blocked.
    EXPECT_FALSE(CombatViewBlocked(world, {4.9f, y, 5.5f}, {5.9f, y, 5.5f}));
    // Over a longer span the stone stands in the way; beside it, nothing does.
    EXPECT_TRUE(CombatViewBlocked(world, {2.5f, y, 5.5f}, {8.5f, y, 5.5f}));
    EXPECT_FALSE(CombatViewBlocked(world, {2.5f, y, 7.5f}, {8.5f, y, 7.5f}));
    // The first 0.9 blocks of the ray are not looked at: a wall there is the attacker's own cell.
    EXPECT_FALSE(CombatViewBlocked(world, {4.5f, y, 5.5f}, {4.5f, y, 9.5f}));
}

TEST(CombatContext, AJoinedClientBatchesItsHitsByCreatureAndKindInSixtyFourBits)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {12.5f, kFloor + 1.0f, 10.5f});
    const float health = fixture.Creatures().GetCombatStats(bandit)->health;

    CombatWorld fight = CombatWorldOf(session);
    game::HitContext context;
    BuildHitContext(fight, context, true);
    // A connected client has a forwardHit in its context, through which the damage is handed on
    // instead of being taken from the local creature.
    ASSERT_TRUE(static_cast<bool>(context.forwardHit));
    context.reported = true;  // the batch flag
    for (int i = 0; i < 3; ++i) {
        game::HitCreature(context, static_cast<std::uint32_t>(bandit), 2.0f, 1, game::DamageKind::kFire,
                          {12.5f, kFloor + 2.0f, 10.5f});
    }
    EXPECT_FLOAT_EQ(fixture.Creatures().GetCombatStats(bandit)->health, health) << "the host owns the health";
    ASSERT_EQ(session.combat.clientHitBatch.size(), 1u) << "one pending record per creature and kind";
    const PendingClientHit& pending = session.combat.clientHitBatch.begin()->second;
    // Three hits of 2 share one key, so their amounts add up to 6 in a single record.
    EXPECT_FLOAT_EQ(pending.amount, 6.0f);
    EXPECT_EQ(pending.kind, game::DamageKind::kFire);
    SendClientHitBatch(session.combat, session.lanSession, session.player);
    EXPECT_TRUE(session.combat.clientHitBatch.empty());

    // Ids whose high bits differ never share a key.
    EXPECT_NE(ClientHitKey(0x01000005u, game::DamageKind::kFire), ClientHitKey(0x00000005u, game::DamageKind::kFire));
    // The id sits above the low 8 bits, which leaves those to tell the kinds apart, so a key needs
    // 40 bits. In 32 bits, 0x01000005 would lose its top byte when shifted and land on the same
    // 0x500 as id 5.
    EXPECT_EQ(ClientHitKey(0xFFFFFFFFu, game::DamageKind::kHoly) >> 8, 0xFFFFFFFFu);
    EXPECT_NE(ClientHitKey(7, game::DamageKind::kFire), ClientHitKey(7, game::DamageKind::kIce));
}

TEST(CombatContext, TheCrimsonMoonFlagAndTheDarkVelkStabFollowTheSession)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    CombatWorld fight = CombatWorldOf(session);
    game::HitContext context;
    BuildHitContext(fight, context, true);
    EXPECT_FALSE(context.exposedHit);
    EXPECT_TRUE(context.useContextOrigin);
    EXPECT_FLOAT_EQ(context.origin.y, kFloor + 1.0f + 0.5f * session.player.playerBody.height);
    session.rules.challenge.challenge = game::kHardChallenge;
    // The fight was made before the challenge changed, yet the rebuilt context sees the new value,
    // so the wrapper must not hold a stale copy. The context is reused too, so a build has to
    // clear exposedHit as well as set it.
    BuildHitContext(fight, context, true);
    EXPECT_TRUE(context.exposedHit);
    BuildHitContext(fight, context, false);
    EXPECT_FALSE(context.exposedHit) << "only the player's own blows stab from hiding";

    // No blow is struck here, so the flag is set by hand; AfterHit answers it by putting
    // sinceSneakAttack at 0.
    context.exposedConsumed = true;
    AfterHit(fight, context);
    EXPECT_EQ(session.combat.sinceSneakAttack, 0.0);
}

}  // namespace
