/*
 * Checks who is paid for a kill, how much, and what else the kill sets off. KillExperience is
 * tested alone as a calculation; the other tests push records into the session and run
 * RunSessionKillRewards. Own kills wait in frameKills, while kills told by another machine come in
 * through HandleKillEventBytes and wait in receivedKills if they deserve a reward. From there a
 * kill can reach the player's experience, the pet, the defeats, the messages on screen and the
 * goal counters.
 */
#include "session/play/combat/kill_rewards.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/kill_rewards_phase.h"

#include <gtest/gtest.h>

#include "session/kill_fixture.h"
#include "rules/goals.h"
#include "session/play/combat/kill_event_message.h"
#include "session/play/combat/kill_records.h"
#include "support/lan_loopback.h"

namespace {

using kill_testing::CombatSession;
using kill_testing::kFloor;

TEST(KillRewards, KillExperienceFollowsTheKindOfCreatureTheDifficultyAndTheCap)
{
    game::XpRules rules;
    // Zero does not mean a reward of zero levels: the hostile case below still expects the full
    // amount.
    rules.maxLevelsPerKill = 0;
    const game::LevelProgress progress{10, 0};
    const std::uint64_t levelTen = game::KillXp(10, 0, 10, rules);
    const std::uint64_t levelForty = game::KillXp(40, 0, 10, rules);
    const auto share = [](std::uint64_t xp, float part) {
        // A share is rounded to the nearest whole number and never falls below 1, so a tiny kill
        // still pays something. With a part of 0.25, 30 experience gives 7.5 and so 8, while 1
        // gives 0.25 and is lifted to 1.
        return static_cast<std::uint64_t>(std::max<long long>(1, std::llrint(static_cast<double>(xp) * part)));
    };
    struct Case {
        const char* what;
        KillXpFacts facts;
        std::uint64_t xp;
    };
    // The facts are the creature's level and rank, the player's level, the villager, passive and
    // town guard flags, and the difficulty factor. Passive creatures and guards of level 40 are
    // paid from the level 10 amount, the player's own level, before their share is taken.
    // Villagers and a factor of 0 give a true 0, without the minimum of 1.
    const Case cases[] = {
        {"hostile", {40, 0, 10, false, false, false, 1.0f}, levelForty},
        {"passive deer of 40 counts at 10", {40, 0, 10, false, true, false, 1.0f}, share(levelTen, rules.passiveShare)},
        {"town guard", {40, 0, 10, false, false, true, 1.0f}, share(levelTen, rules.townGuardShare)},
        {"villager", {40, 0, 10, true, false, false, 1.0f}, 0},
        {"difficulty 0", {40, 0, 10, false, false, false, 0.0f}, 0},
        {"difficulty 1.5",
         {40, 0, 10, false, false, false, 1.5f},
         static_cast<std::uint64_t>(std::llrint(1.5 * static_cast<double>(levelForty)))},
    };
    for (const Case& c : cases) EXPECT_EQ(KillExperience(c.facts, progress, rules), c.xp) << c.what;

    rules.maxLevelsPerKill = 2;
    const game::LevelProgress partway{3, 10};
    // The 10 experience already earned in level 3 count toward the limit, so they are taken off.
    // The kill then ends exactly at the start of level 5, with nothing left over.
    const std::uint64_t twoLevels = game::XpToNextLevel(3, rules) + game::XpToNextLevel(4, rules) - 10;
    const KillXpFacts huge{400, 4, 3, false, false, false, 1.0f};
    EXPECT_EQ(KillExperience(huge, partway, rules), twoLevels) << "stops exactly at two levels";
}

game::KillRecord KillNearPlayer(const CombatSession& fixture, std::uint32_t species, std::uint32_t mask)
{
    game::KillRecord record;
    record.targetId = 77;
    record.speciesIndex = static_cast<std::int32_t>(species);
    record.level = 5;
    record.position = fixture.session.player.playerBody.position + Vector3(3.0f, 0.0f, 0.0f);
    // Bit n of the mask stands for player slot n, so a test picks who took part by the mask it
    // passes: 1 is slot 0 alone, 0b11 is slots 0 and 1.
    record.attackerMask = mask;
    return record;
}

TEST(KillRewards, AGuestIsRewardedForAHostsKillHeHelpedWith)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    const auto bytes = EncodeKillEvent(KillNearPlayer(fixture, kill_testing::kBandit, 0b11), 1);
    HandleKillEventBytes(CombatWorldOf(session), bytes);
    // Receiving the event only queues the kill; the experience comes when the rewards run.
    ASSERT_EQ(session.combat.receivedKills.size(), 1u);
    RunSessionKillRewards(session);
    EXPECT_TRUE(session.combat.receivedKills.empty());
    EXPECT_GT(session.combat.xpEarned, 0u);
}

TEST(KillRewards, HostileOrForeignKillEventsGiveNothing)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    auto bytes = EncodeKillEvent(KillNearPlayer(fixture, kill_testing::kBandit, 0), 1);
    // Both bytes of the species are set to the same value, so the result does not depend on their
    // order.
    bytes[7] = 0xFF;
    bytes[8] = 0xFF;  // species 65535
    HandleKillEventBytes(CombatWorldOf(session), bytes);
    // The own slot's kill was rewarded when it was made; slot 2 alone hit the other.
    HandleKillEventBytes(CombatWorldOf(session), EncodeKillEvent(KillNearPlayer(fixture, kill_testing::kBandit, 0), 0));
    HandleKillEventBytes(CombatWorldOf(session), EncodeKillEvent(KillNearPlayer(fixture, kill_testing::kBandit, 0b100), 2));
    // The list is checked before the rewards run, which shows that the events are turned away on
    // arrival and not merely paid nothing later.
    EXPECT_TRUE(session.combat.receivedKills.empty());
    RunSessionKillRewards(session);
    EXPECT_EQ(session.combat.xpEarned, 0u);
}

TEST(KillRewards, AUniqueKillThatIsNotOursStillRecordsItsDefeat)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.world.clock.day = 12;
    game::KillRecord far = KillNearPlayer(fixture, kill_testing::kWraith, 0b10);
    far.position = far.position + Vector3(500.0f, 0.0f, 0.0f);
    // The kill is 500 blocks away and its mask holds only slot 1, so it earns no reward and is not
    // queued. The defeat is still written during this call, without waiting for
    // RunSessionKillRewards.
    HandleKillRecord(CombatWorldOf(session), far, 1);
    EXPECT_TRUE(session.combat.receivedKills.empty());
    ASSERT_EQ(session.rules.uniques.defeats.size(), 1u);
    EXPECT_EQ(session.rules.uniques.defeats[0].speciesId, "espectro");
    EXPECT_EQ(session.rules.uniques.defeats[0].day, 12u);
}

TEST(KillRewards, KillingAUniqueTellsWhenItReturnsAndClosesItsContracts)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.combat.frameKills.push_back(KillNearPlayer(fixture, kill_testing::kWraith, 1));
    RunSessionKillRewards(session);
    EXPECT_EQ(session.rules.uniques.defeats.size(), 1u);
    const std::vector<HudMessage>& shown = session.panels.hudMessages.entries;
    ASSERT_EQ(shown.size(), 1u) << "no hunting contract is open";
    EXPECT_EQ(shown[0].text, "¡Has derrotado a Espectro! Volverá en 7 días o con la Luna Carmesí");
}

TEST(KillRewards, ThePetTakesItsShareAndAnnouncesItsLevel)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    creatures::Pet& pet = session.pet.pet;
    pet.active = true;
    pet.name = "Lobo";
    pet.level = 1;
    pet.xp = game::XpToNextLevel(1, fixture.xpRules) - 1;  // any share is a level
    session.rules.pets.xpShare = 0.5f;
    session.combat.frameKills.push_back(KillNearPlayer(fixture, kill_testing::kBandit, 1));
    // Level 5 and rank 0 must match the record built by KillNearPlayer, and 1 is the player's
    // level. The difficulty factor is read from the session, so the expected amount follows the
    // fixture's challenge.
    const std::uint64_t xp = KillExperience({5, 0, 1, false, false, false, session.rules.challenge.activeRow.xp},
                                            session.character.state.experienceCurve, fixture.xpRules);
    // This copy has to be taken before the rewards run, because pet refers to the session's own
    // pet, which is then changed in place. Half of the experience is a whole-number division: 21
    // gives the pet 10.
    game::LevelProgress expected{pet.level, pet.xp};
    game::AddXp(expected, xp / 2, fixture.xpRules);
    RunSessionKillRewards(session);
    EXPECT_EQ(pet.level, expected.level);
    EXPECT_EQ(pet.xp, expected.xp);
    ASSERT_FALSE(session.panels.hudMessages.entries.empty());
    EXPECT_EQ(session.panels.hudMessages.entries.back().text, "Lobo sube al nivel " + std::to_string(pet.level));
}

}  // namespace

namespace {

TEST(KillRewards, AKillIsCountedInTheHerosJournalForTheGoalsThatReadIt)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.combat.frameKills.push_back(KillNearPlayer(fixture, kill_testing::kBandit, 1));
    // Both records carry the same targetId, yet each adds one, so the count goes by records and
    // not by distinct targets.
    session.combat.frameKills.push_back(KillNearPlayer(fixture, kill_testing::kBandit, 1));
    RunSessionKillRewards(session);
    const game::GoalCounters& goals = session.character.hero.goals;
    const std::string bandit = fixture.models.creatureDefinitions[kill_testing::kBandit].id;
    EXPECT_EQ(game::GoalCounter(goals, "kill", bandit), 2u);
    // A kill is counted under the creature's own id and under "*", so a goal can ask for one kind
    // or for any kill.
    EXPECT_EQ(game::GoalCounter(goals, "kill", "*"), 2u);
    EXPECT_GE(goals.changes, 2u) << "the loop re-checks goals after a count";
    game::Goal goal;
    goal.event = "kill";
    goal.targets = {bandit};
    goal.count = 2;
    EXPECT_TRUE(game::IsGoalComplete(goals, goal));
}

}  // namespace
