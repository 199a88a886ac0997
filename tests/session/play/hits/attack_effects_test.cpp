/*
 * Checks what a creature's attack does to the player: timers, slows, pushes, grabs and thefts,
 * with the hint shown and the log line returned. A test builds a CombatSession and sends a kind
 * and a value through Apply, which calls ApplyCreatureAttacksToPlayer with a fixed source; the
 * effects are then read from the session. Grabs and thefts last beyond the blow, so their tests go
 * on with HoldPlayerAt or StepThieves, which act on the state the attack left in the session.
 */
#include "session/play/hits/attack_effects.h"

#include <gtest/gtest.h>

#include "session/play/forces/environment_forces.h"
#include "session/frame/step/force_world_of.h"
#include "session/play/hits/thieves.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/combat_fixture.h"

namespace {

using combat_testing::CombatSession;

// Two blocks from the player's feet towards +z, so a push away from it is negative in z and a pull
// towards it positive.
const Vector3 kSource = CombatSession::Feet() + Vector3(0.0f, 0.0f, 2.0f);

// Returns the log line, which is empty when the attack did nothing. The world is built anew for
// each call, so what carries over between calls lives in the session.
std::string Apply(CombatSession& fixture, std::uint8_t kind, float value, std::int32_t attacker = 0,
                  std::string_view name = {})
{
    PlayerHitWorld world = PlayerHitWorldOf(fixture.session);
    return ApplyCreatureAttacksToPlayer(world, kind, value, name, kSource, attacker);
}

TEST(AttackEffects, KindsOutsideOneToSixtySixAreIgnored)
{
    // 0 and 67 sit just outside the range. The loop uses int because a std::uint8_t would be
    // printed as a character in the trace.
    for (const int kind : {0, 67, 200, 255}) {
        SCOPED_TRACE(kind);
        CombatSession fixture;
        EXPECT_TRUE(Apply(fixture, static_cast<std::uint8_t>(kind), 5.0f).empty());
        const game::CombatStats& combat = fixture.session.player.playerCombat;
        EXPECT_FLOAT_EQ(combat.frozenTimer, 0.0f);
        EXPECT_FLOAT_EQ(combat.speedFactor, 1.0f);
        EXPECT_TRUE(fixture.session.panels.hudMessages.entries.empty());
        EXPECT_TRUE(AttackHintText(static_cast<std::uint8_t>(kind), {}).empty());
    }
}

TEST(AttackEffects, ValuesAreClampedAndAWebRootsAndDisables)
{
    struct Case {
        float value;
        float seconds;
    };
    // Values are held to 0 to 30 seconds: 100 becomes 30 and -4 becomes 0. NaN needs care of its
    // own, since comparisons with it are false and a plain clamp would let it through into the
    // timers.
    for (const Case c : {Case{2.5f, 2.5f}, Case{100.0f, 30.0f}, Case{-4.0f, 0.0f}, Case{NAN, 0.0f}}) {
        SCOPED_TRACE(c.value);
        CombatSession fixture;
        const std::string log = Apply(fixture, 1, c.value);
        const game::CombatStats& combat = fixture.session.player.playerCombat;
        EXPECT_FLOAT_EQ(combat.frozenTimer, c.seconds);
        EXPECT_FLOAT_EQ(combat.stunTimer, c.seconds);
        // Finding the text at position 0 means the log starts with it; the rest of the line is not
        // compared.
        EXPECT_EQ(log.rfind("Fauna: telaraña ", 0), 0u) << log;
    }
}

TEST(AttackEffects, ASecondStunWithinItsImmunityIsIgnored)
{
    CombatSession fixture;
    game::CombatStats& combat = fixture.session.player.playerCombat;
    Apply(fixture, 14, 2.0f);
    EXPECT_FLOAT_EQ(combat.frozenTimer, 2.0f);
    // The immunity runs from the start of the stun, so of its 5 s the last 3 outlast the 2 s stun.
    EXPECT_FLOAT_EQ(combat.stunImmunity, 5.0f);
    // The first stun is over, its immunity still runs.
    combat.frozenTimer = 0.0f;
    combat.stunTimer = 0.0f;
    // The timers are set by hand instead of stepping time. With 2.5 s of immunity left the next
    // stun is dropped whole, not shortened.
    combat.stunImmunity = 2.5f;
    Apply(fixture, 14, 4.0f);
    EXPECT_FLOAT_EQ(combat.frozenTimer, 0.0f);
    combat.stunImmunity = 0.0f;
    Apply(fixture, 14, 4.0f);
    EXPECT_FLOAT_EQ(combat.frozenTimer, 4.0f);
}

// Factor and time are chosen separately: 0.4 for 2 s and 0.7 for 5 s give 0.4 for 5 s, whichever
// blow brought which.
TEST(AttackEffects, OfTwoSlowsTheStrongerFactorAndTheLongerTimeWin)
{
    CombatSession fixture;
    game::CombatStats& combat = fixture.session.player.playerCombat;
    Apply(fixture, 26, 2.0f);  // 0.4 for 2 s
    Apply(fixture, 7, 5.0f);   // 0.7 for 5 s
    EXPECT_FLOAT_EQ(combat.speedFactor, 0.4f);
    EXPECT_FLOAT_EQ(combat.chillTimer, 5.0f);
    // speedFactor still holds 0.4 here. The timer decides whether an old slow counts, so once it
    // is 0 the weaker 0.7 replaces the factor.
    combat.chillTimer = 0.0f;
    Apply(fixture, 7, 3.0f);
    EXPECT_FLOAT_EQ(combat.speedFactor, 0.7f) << "no slow ran any more";
}

TEST(AttackEffects, TheFourWayBlowsPickTheirVariantFromTheValue)
{
    // The value is rounded, not cut off: 2.4 picks the variant of 2, but 3.6 picks that of 4
    // (magma) and not that of 3 (vacío).
    struct Case {
        std::uint8_t kind;
        float value;
        const char* log;
    };
    const Case cases[] = {
        {58, 2.4f, "Jefe: un origen del Kraken (tormenta)"}, {58, 3.6f, "Jefe: un origen del Kraken (magma)"},
        {58, 1.0f, "Jefe: un origen del Kraken (hielo)"},    {58, 3.0f, "Jefe: un origen del Kraken (vacío)"},
        {66, 3.0f, "Jefe: una onda de la furia divina (ácido)"}, {66, 2.0f, "Jefe: una onda de la furia divina (rayo)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        CombatSession fixture;
        EXPECT_EQ(Apply(fixture, c.kind, c.value), c.log);
    }
    CombatSession fixture;
    const game::CombatStats& combat = fixture.session.player.playerCombat;
    // The storm variant stuns for a fixed second with 3 s of immunity; the value 2.4 selects it
    // and is not its duration.
    Apply(fixture, 58, 2.4f);
    EXPECT_FLOAT_EQ(combat.frozenTimer, 1.0f);
    EXPECT_FLOAT_EQ(combat.stunImmunity, 3.0f);
    Apply(fixture, 58, 3.6f);
    EXPECT_GT(combat.dotSeconds, 0.0f);
    EXPECT_EQ(combat.dotKind, game::DamageKind::kFire);
    // 1.2 % of 30 is 0.36, so the lower limit of 1 per second applies.
    EXPECT_FLOAT_EQ(combat.dotDps, 1.0f) << "1.2 % of 30 health is below 1 per second";
}

TEST(AttackEffects, ThriceHintsShowThreeTimesARunAndLogEveryTime)
{
    CombatSession fixture;
    HudMessageList& messages = fixture.session.panels.hudMessages;
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        // Emptied before each blow, so any entry left afterwards is that blow's own hint. The log
        // line must come back all five times, though the hint shows in three.
        messages.entries.clear();
        EXPECT_EQ(Apply(fixture, 29, 0.0f), "Jefe: la onda del Carillón te pilla en el suelo");
        shown += messages.entries.empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 3);
    messages.entries.clear();
    Apply(fixture, 8, 1.0f);
    Apply(fixture, 8, 1.0f);
    Apply(fixture, 8, 1.0f);
    Apply(fixture, 8, 1.0f);
    EXPECT_EQ(messages.entries.size(), 3u) << "an ordinary hint every time (the list keeps three)";
}

// The attacker's name goes into the hint; without one a sentence that needs no name is used.
TEST(AttackEffects, ARoarNamesItsAttacker)
{
    EXPECT_EQ(AttackHintText(7, "Grork"), "¡Grork ruge! Te hiela la sangre");
    EXPECT_EQ(AttackHintText(7, {}), "¡Un rugido te hiela la sangre!");
}

TEST(AttackEffects, PushesGoAwayFromTheSourceAndLaunchesReachTheirHeight)
{
    CombatSession fixture;
    PhysicsBody& body = fixture.session.player.playerBody;
    body.onGround = 1;
    Apply(fixture, 45, 0.0f);  // push 6
    EXPECT_NEAR(body.push.z, -6.0f, 1e-4f) << "the source stands in front (+z)";
    EXPECT_FLOAT_EQ(body.velocity.y, 4.0f) << "off the ground";
    // Only the push is cleared. The upward speed of 4 stays, and the next blow must end at 10 and
    // not 14, so a lift does not add to the speed already there.
    body.push = {};
    Apply(fixture, 56, 10.0f);  // pulled 18 towards the source, lifted 10
    EXPECT_NEAR(body.push.z, 18.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body.velocity.y, 10.0f);
    body.velocity = {};
    body.onGround = 0;
    // The value is a height, turned into the speed that reaches it under a gravity of 26: sqrt(2 *
    // 26 * 8) is about 20.4. It works with the player off the ground too.
    Apply(fixture, 37, 8.0f);
    EXPECT_NEAR(body.velocity.y, std::sqrt(2.0f * 26.0f * 8.0f), 1e-3f);
}

TEST(AttackEffects, AGrabHoldsThePlayerUntilTheHolderLetsGo)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    EXPECT_EQ(Apply(fixture, 12, 0.1f), "Jefe: se te enrosca (0.5 s)") << "held at least half a second";
    EXPECT_FLOAT_EQ(session.forces.holdTimer, 0.5f);
    EXPECT_TRUE(session.forces.holdOnGround);

    const Vector3 anchor(12.0f, 80.0f, 12.0f);
    // While the holder gives an anchor the player is moved to it and the hold goes on;
    // std::nullopt means there is no holder, which ends the hold at once and tells the player.
    HoldPlayerAt(ForceWorldOf(session), anchor);
    EXPECT_FLOAT_EQ(session.player.playerBody.position.y, 80.0f);
    EXPECT_GT(session.forces.holdTimer, 0.0f);
    // Emptied so that the single entry found below is the release text and not the hint of the
    // grab.
    session.panels.hudMessages.entries.clear();
    HoldPlayerAt(ForceWorldOf(session), std::nullopt);  // the boss died
    EXPECT_FLOAT_EQ(session.forces.holdTimer, 0.0f);
    ASSERT_EQ(session.panels.hudMessages.entries.size(), 1u);
    EXPECT_EQ(session.panels.hudMessages.entries[0].text, kHoldEndsLowText);

    // A seated player cannot be grabbed: the attempt still returns a log line, but the hold timer
    // stays at 0.
    session.use.seatedOnFurniture = true;
    EXPECT_EQ(Apply(fixture, 10, 3.0f), "Jefe: no te puede atrapar (montado o sentado)");
    EXPECT_FLOAT_EQ(session.forces.holdTimer, 0.0f);
}

TEST(AttackEffects, AThiefKilledAfterStealingThreeBreadsDropsOneStackOfThree)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition bread;
    bread.isFood = true;
    const std::uint16_t breadId = fixture.AddItem("bread", bread);
    session.character.hero.inventory.slots[4] = combat_testing::Stack(breadId, 5);
    const std::int32_t thief = fixture.SpawnAt(combat_testing::kWolf, kSource);
    // Each theft takes one bread, so 5 become 2. The three share one attacker id and are gathered
    // in a single thief entry, which is why one drop of 3 appears later.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Apply(fixture, 2, 3.0f, thief, "Urraca"), "Fauna: te roban bread");
    EXPECT_EQ(session.panels.hudMessages.entries.back().text,
              "Urraca te roba: bread (mátalo para recuperarlo)");
    EXPECT_EQ(session.character.hero.inventory.slots[4].count, 2);
    ASSERT_EQ(session.hits.thieves.size(), 1u);

    // The step is run once with the thief alive to show that death, and not the step itself,
    // releases the goods.
    StepThieves(PlayerHitWorldOf(session));
    EXPECT_EQ(session.hits.thieves.size(), 1u) << "alive, it keeps the goods";
    fixture.Creatures().GetCombatStats(thief)->health = 0.0f;
    StepThieves(PlayerHitWorldOf(session));
    EXPECT_TRUE(session.hits.thieves.empty());
    const std::vector<GroundDrop>& drops = session.world.groundObjects.drops.drops;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].stack.item, breadId);
    EXPECT_EQ(drops[0].count, 3);
    EXPECT_EQ(session.panels.hudMessages.entries.back().text, std::string(kThiefDropsText) + "3 bread");
}

// A tool is no food, so the theft finds nothing to take and must leave no log, hint or thief
// entry.
TEST(AttackEffects, ATheftWithoutFoodDoesNothing)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    session.character.hero.inventory.slots[0] = combat_testing::Stack(fixture.AddItem("stone_pick"), 1);
    EXPECT_TRUE(Apply(fixture, 2, 3.0f, 7).empty());
    EXPECT_TRUE(session.panels.hudMessages.entries.empty());
    EXPECT_TRUE(session.hits.thieves.empty());
    EXPECT_EQ(session.character.hero.inventory.slots[0].count, 1);
}

TEST(AttackEffects, AThiefGoneWithoutABodyKeepsItsLootForTenMinutesThenIsForgotten)
{
    CombatSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition apple;
    apple.isFood = true;
    session.character.hero.inventory.slots[0] = combat_testing::Stack(fixture.AddItem("apple", apple), 1);
    Apply(fixture, 2, 1.0f, 999);  // no creature has this id
    ASSERT_EQ(session.hits.thieves.size(), 1u);
    // At 60 steps a second this is 599 s, one second short of the ten minutes; the next loop goes
    // on to 601 s. The margin on both sides keeps rounding in the summed time from deciding the
    // result.
    for (int step = 0; step < 599 * 60; ++step)
        StepThieves(PlayerHitWorldOf(session));
    EXPECT_EQ(session.hits.thieves.size(), 1u);
    for (int step = 0; step < 2 * 60; ++step)
        StepThieves(PlayerHitWorldOf(session));
    EXPECT_TRUE(session.hits.thieves.empty());
    // A thief that is missing, unlike one found dead, leaves no drop: its loot is lost with the
    // entry.
    EXPECT_TRUE(session.world.groundObjects.drops.drops.empty());
}

}  // namespace
