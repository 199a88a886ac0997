/*
 * Queues hits on the local player in the creatures' playerHits list and checks what
 * ApplyCreatureHitsToPlayer makes of them: damage, parry, dodge, block, thorns, knock-back, death,
 * and the choice between a LAN host and his guest. The usual path is to spawn an attacker, push a
 * hit that carries its id, apply the list once, and read the results from the session and the
 * attacker's combat stats. The player starts with 30 health, which is why that number marks an
 * untouched player throughout. Where several hits follow one another in a session, the timers and
 * health they share are put back by hand when they would disturb the next check. The last test
 * runs whole fixed steps instead and lets the creature bring the hit itself.
 */
#include "core/vector_math.h"
#include "session/play/hits/creature_hits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/difficulty.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/frame_phases.h"
#include "session/play/hits/attack_effects.h"
#include "session/combat_fixture.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;
using combat_testing::kFloor;

// Leaves the projectile and side effect fields at their defaults, so the result is a plain melee
// bite; tests that need an arrow or a web set those fields afterwards. The point is where the bite
// comes from and need not be where the attacker stands.
creatures::PlayerHitEvent Bite(std::int32_t attacker, const Vector3& from, float damage = 5.0f)
{
    creatures::PlayerHitEvent hit;
    hit.attacker = attacker;
    hit.damage = damage;
    hit.point = from;
    return hit;
}

// A point `distance` blocks from the feet, `degrees` off the view (+z), on the feet's level.
Vector3 Around(float distance, float degrees)
{
    // Angle 0 gives (0, 0, 1), straight ahead, and 90 gives (1, 0, 0), so positive angles turn
    // towards +x.
    const float a = degrees * kPi / 180.0f;
    return CombatSession::Feet() + Vector3(std::sin(a), 0.0f, std::cos(a)) * distance;
}

TEST(CreatureHits, ABiteLandsFromUnderSixteenBlocksAndNotFromSixteen)
{
    struct Case {
        float distance;
        bool lands;
    };
    for (const Case c : {Case{1.0f, true}, Case{15.9f, true}, Case{16.0f, false}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.distance);
        CombatSession fixture;
        // The wolf stays 2 blocks away in every case while the point of the bite moves, so the
        // outcome hangs on the distance of the hit and not on the attacker's.
        const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(2.0f, 0.0f));
        fixture.Creatures().playerHits.push_back(Bite(wolf, Around(c.distance, 90.0f)));
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(fixture.session));
        // Full health is 30 and the bite deals 5, so any loss means that it landed.
        EXPECT_EQ(fixture.Health() < 30.0f, c.lands);
        EXPECT_TRUE(fixture.Creatures().playerHits.empty()) << "the list is emptied either way";
    }
}

// The cases at 55 and 65 degrees put the edge of the parry cone between them, and -55 shows that
// it holds on the other side too. A ranged hit from straight ahead and a challenge other than
// kHardChallenge both go through an open window.
TEST(CreatureHits, ADarkVelkParryStopsOnlyMeleeFromTheFrontHalfCone)
{
    struct Case {
        float degrees;
        bool ranged;
        std::uint8_t challenge;
        bool parried;
    };
    const Case cases[] = {
        {0.0f, false, game::kHardChallenge, true},   {55.0f, false, game::kHardChallenge, true},
        {-55.0f, false, game::kHardChallenge, true}, {65.0f, false, game::kHardChallenge, false},
        {180.0f, false, game::kHardChallenge, false}, {0.0f, true, game::kHardChallenge, false},
        {0.0f, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        CombatSession fixture;
        GameSession& session = fixture.session;
        session.rules.challenge.challenge = c.challenge;
        // Opens the window by hand with time left on it, as if the player had just begun to parry;
        // without it no case could be parried.
        session.hits.parryWindow = 0.3f;
        session.hits.parryClock = 0.1f;
        // The wolf and the point of its bite share one place, so the angle is the same whichever
        // of the two is measured.
        const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, c.degrees));
        creatures::PlayerHitEvent hit = Bite(wolf, Around(1.5f, c.degrees));
        hit.projectile = c.ranged ? 1 : 0;
        fixture.Creatures().playerHits.push_back(hit);
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
        // The stats are found by id and may be null, hence the assert before they are read.
        const game::CombatStats* attacker = fixture.Creatures().GetCombatStats(wolf);
        ASSERT_NE(attacker, nullptr);
        if (c.parried) {
            EXPECT_FLOAT_EQ(fixture.Health(), 30.0f);
            // One window stops one bite: with both values back at zero, a second bite would not be
            // parried by it.
            EXPECT_FLOAT_EQ(session.hits.parryWindow, 0.0f) << "a parry closes the window";
            EXPECT_FLOAT_EQ(session.hits.parryClock, 0.0f);
            EXPECT_GE(attacker->frozenTimer, 1.5f) << "the attacker cannot move for 1.5 s";
            EXPECT_GE(attacker->stunTimer, 1.5f);
        } else {
            EXPECT_LT(fixture.Health(), 30.0f);
            // A hit that is not parried must not use the window up, so a later bite from the front
            // can still be parried.
            EXPECT_GT(session.hits.parryWindow, 0.0f);
            EXPECT_FLOAT_EQ(attacker->frozenTimer, 0.0f);
        }
    }
}

TEST(CreatureHits, DodgeIsCappedByTheRulesAndNeverWhileInvulnerable)
{
    struct Case {
        float dodge;
        float cap;
        float grace;
        float least;
        float most;
    };
    const Case cases[] = {
        {0.5f, 0.3f, 0.0f, 0.26f, 0.34f},
        {0.2f, 0.6f, 0.0f, 0.16f, 0.24f},
        {0.5f, 0.3f, 5.0f, 0.0f, 0.0f},
    };
    // At a share of 0.3, 2000 draws have a standard deviation of sqrt(0.3 * 0.7 / 2000), about
    // 0.01, so the margin of 0.04 is nearly four deviations wide. Fewer hits would need a wider
    // band, or the test would fail now and then by chance.
    constexpr int kHits = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dodge);
        CombatSession fixture;
        GameSession& session = fixture.session;
        fixture.rules.dodgeMax = c.cap;
        const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
        int dodged = 0;
        for (int i = 0; i < kHits; ++i) {
            // Every bite starts from the same dodge, grace and health, so nothing left by the one
            // before can shift the share.
            session.player.playerCombat.dodge = c.dodge;
            session.player.playerCombat.graceTimer = c.grace;
            session.player.playerCombat.health = 30.0f;
            // A dodge is recognised by this flash; if it were not cleared, one dodge would be
            // counted again on the following passes.
            session.hits.dodgeFlash = 0.0f;
            fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f), 0.01f));
            ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
            if (session.hits.dodgeFlash > 0.0f)
                ++dodged;
        }
        const float share = static_cast<float>(dodged) / kHits;
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

// The shield is worn in both passes and only shieldRaised differs, so wearing it is shown to block
// nothing by itself. Raised, it halves the bite of 10, leaving 25 health instead of 20, keeps the
// web off and costs 8 stamina.
TEST(CreatureHits, ABlockingShieldKeepsTheSideEffectOffAndCostsStamina)
{
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        CombatSession fixture;
        GameSession& session = fixture.session;
        game::ItemDefinition shield;
        shield.category = game::ItemCategory::kEquipment;
        shield.slot = game::EquipSlot::kOffhand;
        shield.equipStats[game::StatId::kBlock] = 0.5f;
        // The bite comes from straight ahead, inside this arc whichever way it is measured.
        shield.equipStats[game::StatId::kBlockArc] = 120.0f;
        const std::uint16_t item = fixture.AddItem("wooden_shield", shield);
        session.character.hero.inventory.equipment[game::kWornOffhand] = combat_testing::Stack(item, 1);
        session.hits.shieldRaised = raised;
        // Read before the hit, since the cost is checked as a difference from it.
        const float stamina = session.player.step.stamina.stamina;

        const std::int32_t spider = fixture.SpawnAt(combat_testing::kSpider, Around(1.5f, 0.0f));
        creatures::PlayerHitEvent hit = Bite(spider, Around(1.5f, 0.0f), 10.0f);
        hit.sideEffect = 1;  // a web
        hit.sideEffectSeconds = 2.0f;
        fixture.Creatures().playerHits.push_back(hit);
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));

        const game::CombatStats& combat = session.player.playerCombat;
        if (raised) {
            EXPECT_FLOAT_EQ(combat.frozenTimer, 0.0f) << "the shield kept the web off";
            EXPECT_FLOAT_EQ(session.player.step.stamina.stamina, stamina - 8.0f);
            EXPECT_NEAR(fixture.Health(), 25.0f, 0.01f) << "half of the bite";
        } else {
            // The whole sideEffectSeconds goes into the timer that holds the player.
            EXPECT_FLOAT_EQ(combat.frozenTimer, 2.0f) << "caught in the web";
            EXPECT_FLOAT_EQ(session.player.step.stamina.stamina, stamina);
            EXPECT_NEAR(fixture.Health(), 20.0f, 0.01f);
        }
    }
}

TEST(CreatureHits, ArmourPierceAndTheRangedGuardShapeTheDamage)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    // So much armour that any part of the bite left to it would show in the health.
    session.player.playerCombat.armor = 1000.0f;
    game::EffectSpec pierce;
    pierce.type = game::EffectType::kArmorPierce;
    pierce.value = 0.7f;
    // The two effects add up before the cap: 0.7 + 0.7 = 1.4, which counts as 1. A sum left above
    // 1 would have to show as more than the 10 damage of the bite.
    fixture.models.creatureDefinitions[combat_testing::kSpider].effects = {pierce, pierce};  // 1.4, capped at 1
    game::ItemDefinition charm;
    charm.category = game::ItemCategory::kEquipment;
    charm.slot = game::EquipSlot::kAmulet;
    game::EffectSpec guard;
    guard.on = game::EffectTrigger::kHurt;
    guard.type = game::EffectType::kGuardRanged;
    guard.value = 0.5f;
    charm.effects = {guard};
    // The charm is already worn for the melee bite below, which still takes its full 10, so the
    // guard is shown to leave melee alone.
    session.character.hero.inventory.equipment[game::kWornAmulet] = combat_testing::Stack(fixture.AddItem("charm", charm), 1);

    const std::int32_t spider = fixture.SpawnAt(combat_testing::kSpider, Around(1.5f, 0.0f));
    fixture.Creatures().playerHits.push_back(Bite(spider, Around(1.5f, 0.0f), 10.0f));
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_NEAR(fixture.Health(), 20.0f, 0.01f) << "a full pierce goes through any armour";

    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
    // Armour is taken away so that the guard alone shapes the arrow, and grace time is cleared so
    // that none can stop it. Health carries on from 20, and half of 10 brings it to 15.
    session.player.playerCombat.armor = 0.0f;
    session.player.playerCombat.graceTimer = 0.0f;
    creatures::PlayerHitEvent arrow = Bite(wolf, Around(1.5f, 0.0f), 10.0f);
    arrow.projectile = 1;
    fixture.Creatures().playerHits.push_back(arrow);
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_NEAR(fixture.Health(), 15.0f, 0.01f) << "the guard takes half of an arrow";
}

// A biter with a knock-back effect throws the player away from its mouth, with the hop.
TEST(CreatureHits, AKnockBackBitePushesThePlayerAwayAndLiftsHimOffTheGround)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    game::EffectSpec shove;
    shove.type = game::EffectType::kKnockback;
    shove.value = 8.0f;
    fixture.models.creatureDefinitions[combat_testing::kWolf].effects = {shove};
    PhysicsBody& body = session.player.playerBody;
    // The body starts at rest, so the push and the upward speed read below come from the bite
    // alone.
    body.push = {};
    body.onGround = 1;
    body.velocity.y = 0.0f;
    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
    fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f)));
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    // The push has the effect's full value of 8 along the line from the mouth to the player, hence
    // the minus sign and nothing sideways.
    EXPECT_NEAR(body.push.z, -8.0f, 1e-3f) << "the wolf bites from in front (+z)";
    EXPECT_NEAR(body.push.x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body.velocity.y, 4.0f);
}

// No chance is set on the effect, so its default has to make the thorns strike; three bites in a
// row must each cost the wolf health. The bites deal 2, at most 6 together, so the player lives
// through all of them.
TEST(CreatureHits, ThornsWithChanceOneAlwaysStrikeTheAttacker)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition mail;
    mail.category = game::ItemCategory::kEquipment;
    mail.slot = game::EquipSlot::kChest;
    game::EffectSpec thorns;
    thorns.on = game::EffectTrigger::kHurt;
    thorns.type = game::EffectType::kThorns;
    thorns.value = 3.0f;
    mail.effects = {thorns};
    session.character.hero.inventory.equipment[game::kWornChest] = combat_testing::Stack(fixture.AddItem("thorn_mail", mail), 1);
    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
    for (int i = 0; i < 3; ++i) {
        const float before = fixture.Creatures().GetCombatStats(wolf)->health;
        // Cleared before each bite so that no grace time left over can keep it from landing and
        // setting off the thorns.
        session.player.playerCombat.graceTimer = 0.0f;
        fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f), 2.0f));
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
        EXPECT_LT(fixture.Creatures().GetCombatStats(wolf)->health, before) << "strike " << i;
    }
    EXPECT_FALSE(session.combat.damageNumbers.empty()) << "a thorn's strike is an own hit and shows its number";
}

// The host compares how far he and the guest are from the point of the bite. A guest at 11 blocks
// east is 1 away from it and the host 10, so the guest gets it; a guest at 30 is 20 away, and the
// host takes it himself. The sending is seen here through the host's unhurt health.
TEST(CreatureHits, AHostHandsABiteToANearerGuestAndTakesNothing)
{
    struct Case {
        Vector3 guest;
        bool sent;
    };
    // The bite comes from 10 blocks east of the host.
    const Vector3 east = CombatSession::Feet() + Vector3(10.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {east + Vector3(1.0f, 0.0f, 0.0f), true},
        {CombatSession::Feet() + Vector3(30.0f, 0.0f, 0.0f), false},  // farther than the host
    };
    for (const Case& c : cases) {
        CombatSession fixture;
        GameSession& session = fixture.session;
        // The role has to be set and the guest listed before the hits are applied, or the host
        // would have nobody to hand the bite to.
        GiveLanRole(session.lanSession, LanRole::kHost, LanClientState::kIdle);
        ListPlayer(session.lanSession, 7, true, c.guest);
        const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, east);
        fixture.Creatures().playerHits.push_back(Bite(wolf, east));
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
        if (c.sent) {
            EXPECT_FLOAT_EQ(fixture.Health(), 30.0f) << "the host's player takes nothing";
        } else {
            EXPECT_LT(fixture.Health(), 30.0f);
        }
    }
}

TEST(CreatureHits, AGuestTwentyBlocksOffButNearerThanTheHostGetsNothingFromIt)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    GiveLanRole(session.lanSession, LanRole::kHost, LanClientState::kIdle);
    // The bite is 40 blocks from the host and 20 from the guest. Being nearer makes it the
    // guest's, but both distances are past the sixteen blocks a bite reaches, so the host keeps
    // his 30 health.
    const Vector3 far = CombatSession::Feet() + Vector3(40.0f, 0.0f, 0.0f);
    ListPlayer(session.lanSession, 3, true, far + Vector3(20.0f, 0.0f, 0.0f));
    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, far);
    fixture.Creatures().playerHits.push_back(Bite(wolf, far));
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_FLOAT_EQ(fixture.Health(), 30.0f);
}

TEST(CreatureHits, AKillingBiteLeavesThePlayerDeadAndWithoutTheSideEffect)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
    creatures::PlayerHitEvent hit = Bite(wolf, Around(1.5f, 0.0f), 500.0f);
    // The side effect would hold the player for 3 seconds if he lived; the zero timer below shows
    // that death is settled before it is applied.
    hit.sideEffect = 1;
    hit.sideEffectSeconds = 3.0f;
    fixture.Creatures().playerHits.push_back(hit);
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_TRUE(session.player.playerDead);
    EXPECT_FLOAT_EQ(session.player.playerCombat.frozenTimer, 0.0f);
    EXPECT_GT(session.player.hurtFlash, 0.0f);

    fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f)));
    // Health is filled up again by hand while playerDead stays set, so it is the flag, and not the
    // empty health, that must turn this bite away.
    session.player.playerCombat.health = 30.0f;
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_FLOAT_EQ(fixture.Health(), 30.0f) << "the dead take no more hits";
}

TEST(CreatureHits, OnlyTheKillingBlowNamesItsAttackerForTheDeath)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t wolf = fixture.SpawnAt(combat_testing::kWolf, Around(1.5f, 0.0f));
    const std::int32_t spider = fixture.SpawnAt(combat_testing::kSpider, Around(1.5f, 90.0f));
    // The default 5 damage leaves the player at 25, alive, so the killer must stay 0, which stands
    // for nobody.
    fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f)));
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_EQ(session.player.killer, 0) << "a bite that does not kill names nobody";
    // Both bites would kill and wait in one list. They are taken in the order they were pushed:
    // the spider's kills, and the wolf's must not overwrite the name.
    fixture.Creatures().playerHits.push_back(Bite(spider, Around(1.5f, 90.0f), 500.0f));
    fixture.Creatures().playerHits.push_back(Bite(wolf, Around(1.5f, 0.0f), 500.0f));
    ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
    EXPECT_TRUE(session.player.playerDead);
    EXPECT_EQ(session.player.killer, spider) << "the wolf bit a dead man";
}

// No hit is pushed here: the wolf has to wake, attack and fill the list in the course of the step,
// and the same step has to apply and empty it. This covers the joining of the phases, which the
// other tests pass by.
TEST(CreatureHits, AWolfBesideThePlayerBitesHimInTheFixedStep)
{
    CombatSession fixture;
    // An id of 0 is no creature, and without the wolf the loop below would run to its end for
    // nothing.
    ASSERT_NE(fixture.SpawnAt(combat_testing::kWolf, Around(1.2f, 0.0f)), 0);
    // Stops at the first wound; the 600 steps are a bound that keeps a wolf which does not bite
    // from hanging the test.
    for (int step = 0; step < 600 && fixture.Health() >= 30.0f; ++step)
        RunFixedStepBody(fixture.session);
    EXPECT_LT(fixture.Health(), 30.0f);
    EXPECT_TRUE(fixture.Creatures().playerHits.empty());
}

}  // namespace
