/*
 * Runs hits, on-hit effects, loot, damage over time and statuses against a scripted creature world
 * and checks the numbers. HitCreature is the main path: it reads the target through the context,
 * works out the damage, applies the effects, and leaves kills, drops, number events and totals in
 * the lists and fields of that same context. Totals such as critCount and healTotal add up over
 * calls, so a test that reuses a context has to reset them or allow for earlier hits. Random draws
 * come from one seeded state, and the exact cases use chances that cannot vary.
 */
#include "rules/hit_resolution.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/effect_list.h"
#include "core/vector_math.h"
#include "effect_maker.h"
#include "scripted_creature_world.h"

namespace {

using rules_testing::ScriptedCreatureWorld;

// Current and maximum health start equal. Level 1 and no armour are the neutral values with which
// a level 1 attacker's damage passes through unchanged.
game::CombatStats Stats(float health, std::int32_t level = 1, float armor = 0.0f)
{
    game::CombatStats stats;
    stats.level = level;
    stats.maxHealth = health;
    stats.health = health;
    stats.armor = armor;
    return stats;
}

// One call of the context's dropLoot, kept so that tests can check order, amount and origin.
struct Drop {
    std::uint16_t item;
    std::uint16_t count;
    game::LootOrigin origin;
};

// A world with one species and a context wired to record what the hit code gives out.
struct HitFixture {
    ScriptedCreatureWorld world;
    game::SpeciesTable species;
    game::CombatRules rules;
    // A fixed start for the random state makes even the chance-based tests repeat exactly.
    std::uint32_t rng = 12345;
    std::vector<game::HitEvent> events;
    std::vector<game::KillRecord> kills;
    std::vector<Drop> drops;
    std::vector<std::int32_t> dotTargets;
    struct Status {
        std::uint32_t id;
        game::StatusKind kind;
        float seconds;
        float factor;
    };
    std::vector<Status> statuses;
    game::HitContext context;

    // The context receives pointers to this object's own members, and the callbacks capture this.
    // A copied or moved fixture would still write into the old one, so tests build it in place.
    HitFixture()
    {
        game::HitSpecies wolf;
        wolf.temper = game::kHostileTemper;
        wolf.stats = {50, 0, 5, 0, 1};
        // Chance 1 with an equal minimum and maximum of 2: a rewarded kill drops exactly two of
        // item 7, whatever the random state is.
        wolf.loot = {{7, 2, 2, 1.0f}};
        wolf.bodyStyle = game::kQuadrupedBody;
        wolf.tags = {"animal"};
        species.species.push_back(wolf);
        context.world = &world;
        context.species = &species;
        context.rules = &rules;
        context.rng = &rng;
        context.hitEvents = &events;
        context.kills = &kills;
        context.dotTargets = &dotTargets;
        // Becomes bit 3 of the attacker mask, the value 8 in a kill record.
        context.attackerSlot = 3;
        context.dropLoot = [this](const Vector3&, std::uint16_t item, std::uint16_t count,
                                  const game::LootOrigin& origin) { drops.push_back({item, count, origin}); };
        context.onStatus = [this](std::uint32_t id, game::StatusKind kind, float seconds, float factor) {
            statuses.push_back({id, kind, seconds, factor});
        };
    }
};

TEST(HitResolution, SeededTableOfHits)
{
    const game::EffectList lifesteal = {MakeEffect(game::EffectTrigger::kHit, game::EffectType::kLifesteal, 1.0f)};
    struct Case {
        const char* name;
        game::CombatStats target;
        std::int32_t attackerLevel;
        float critChance;
        const game::EffectList* effects;
        float dealt;
        float heal;
    };
    // The base hit is 100, so the dealt column reads as a percentage except in the last row, where
    // the target has only 10 health to lose. A critical multiplies by 1.5. Level 1 against level
    // 100 still deals 20, so a huge level gap does not bring the damage to nothing.
    const Case cases[] = {
        {"armour 100 halves", Stats(1000, 1, 100), 1, 0, nullptr, 50.0f, 0},
        {"level 10 on level 1", Stats(1000, 1), 10, 0, nullptr, 127.0f, 0},
        {"level 1 on level 100", Stats(1000, 100), 1, 0, nullptr, 20.0f, 0},
        {"crit chance 2.5 always crits", Stats(1000, 1), 1, 2.5f, nullptr, 150.0f, 0},
        {"lifesteal 1.0 on 100 heals 15", Stats(1000, 1), 1, 0, &lifesteal, 100.0f, 15.0f},
        {"capped by health", Stats(10, 1), 1, 0, nullptr, 10.0f, 0},
    };
    for (const Case& c : cases) {
        // The results must be the same for each seed, because a chance of 0 or of 2.5 leaves
        // nothing to luck. Seed 0 is included because xorshift cannot leave zero unaided.
        for (std::uint32_t seed : {1u, 0u, 0xDEADBEEFu}) {
            // A new fixture for each run, so that health, healTotal and critCount start fresh.
            HitFixture f;
            f.rng = seed;
            f.world.Add(1, c.target, {});
            f.context.critChance = c.critChance;
            f.context.effects = c.effects;
            const game::DamageResult result =
                game::HitCreature(f.context, 1, 100, c.attackerLevel, game::DamageKind::kPhysical, {});
            EXPECT_NEAR(result.dealt, c.dealt, 1e-4f) << c.name;
            EXPECT_NEAR(f.context.healTotal, c.heal, 1e-4f) << c.name;
            EXPECT_EQ(f.context.critCount, c.critChance > 0 ? 1 : 0) << c.name;
        }
    }
}

TEST(HitResolution, SureCriticalAboveTwoIsNeverCapped)
{
    HitFixture f;
    // Enough health for both loops: 250 hits of at most 15 take no more than 3750, so the dealt
    // damage is not cut by what is left.
    f.world.Add(1, Stats(100000), {0, 0, 0});
    f.context.critChance = 2.5f;
    for (int i = 0; i < 50; ++i) {
        EXPECT_FLOAT_EQ(game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {}).dealt, 15.0f);
    }
    EXPECT_EQ(f.context.critCount, 50);
    EXPECT_TRUE(f.events.back().emphasised);

    // Just below 2 the chance is capped at critChanceMax: some hits are not critical.
    f.context.critChance = 1.99f;
    // The count still holds the 50 criticals from above and would spoil the limits below.
    f.context.critCount = 0;
    for (int i = 0; i < 200; ++i) {
        game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {});
    }
    // Wide limits: more than half must be critical, yet not the full 200. The exact number depends
    // on the seed and is left open.
    EXPECT_GT(f.context.critCount, 100);
    EXPECT_LT(f.context.critCount, 200);
}

TEST(HitResolution, KillGivesLootCreditAndTheNumberShowsWhatWasDealt)
{
    HitFixture f;
    // The last argument ties the creature to species 0, the wolf, which is where its loot comes
    // from. The mask says that the player in slot 0 has already hit it.
    f.world.Add(4, Stats(10, 6), {1, 2, 3}, 0).stats.attackerMask = 1u;
    const game::DamageResult result = game::HitCreature(f.context, 4, 50, 6, game::DamageKind::kPhysical, {});
    EXPECT_EQ(result.dealt, 10.0f);
    EXPECT_TRUE(result.killed);
    ASSERT_EQ(f.events.size(), 1u);
    // The number shown is the 10 health that was really taken, not the 50 that was struck.
    EXPECT_EQ(f.events[0].amount, 10.0f);
    EXPECT_TRUE(f.events[0].killed);
    EXPECT_EQ(f.events[0].life, 1.1f);
    ASSERT_EQ(f.kills.size(), 1u);
    EXPECT_EQ(f.kills[0].targetId, 4);
    EXPECT_EQ(f.kills[0].level, 6);
    // Credit goes to both players who hit it: slot 3 from this blow and slot 0 from before, 8 | 1
    // = 9.
    EXPECT_EQ(f.kills[0].attackerMask, (1u << 3) | 1u);
    EXPECT_EQ(f.kills[0].position.y, 2.0f);
    ASSERT_EQ(f.drops.size(), 1u);
    EXPECT_EQ(f.drops[0].item, 7);
    EXPECT_EQ(f.drops[0].count, 2);
    // The origin carries the level of the dead creature on to whoever receives the drop.
    EXPECT_EQ(f.drops[0].origin.level, 6);
    EXPECT_EQ(f.context.lastTarget, 4);

    // A rewardless creature dies without loot or credit.
    f.world.Add(5, Stats(10), {}, 0).noReward = true;
    EXPECT_TRUE(game::HitCreature(f.context, 5, 50, 1, game::DamageKind::kPhysical, {}).killed);
    EXPECT_EQ(f.kills.size(), 1u);
    EXPECT_EQ(f.drops.size(), 1u);
    // A dead or missing target takes nothing.
    EXPECT_EQ(game::HitCreature(f.context, 5, 50, 1, game::DamageKind::kPhysical, {}).dealt, 0.0f);
    EXPECT_EQ(game::HitCreature(f.context, 99, 50, 1, game::DamageKind::kPhysical, {}).dealt, 0.0f);
}

TEST(HitResolution, ForwardingClientLeavesHealthToTheHost)
{
    HitFixture f;
    f.world.Add(2, Stats(10), {}, 0);
    // The context stores only a pointer to this list, so it has to outlive the call to
    // HitCreature.
    const game::EffectList effects = {MakeEffect(game::EffectTrigger::kHit, game::EffectType::kStun, 0, 1.5f)};
    f.context.effects = &effects;
    struct Forwarded {
        std::uint32_t id;
        float amount;
        bool reported;
    };
    std::vector<Forwarded> forwarded;
    // Setting this callback is what switches HitCreature to the client's side: the blow is handed
    // over instead of being taken from the creature's health.
    f.context.forwardHit = [&](std::uint32_t id, float amount, std::int32_t, game::DamageKind, float, const Vector3&,
                               bool reported) { forwarded.push_back({id, amount, reported}); };
    const game::DamageResult result = game::HitCreature(f.context, 2, 50, 1, game::DamageKind::kPhysical, {});
    // The client gets 10, what the health allows, as a preview. The host is sent the full 50, and
    // the kill is left undecided here even though the preview would empty the health.
    EXPECT_EQ(result.dealt, 10.0f);
    EXPECT_FALSE(result.killed);
    EXPECT_EQ(f.world.entities[2].stats.health, 10.0f);
    // Credit is not marked locally either, in line with the untouched health.
    EXPECT_EQ(f.world.entities[2].stats.attackerMask, 0u);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].amount, 50.0f);
    EXPECT_TRUE(f.drops.empty());
    EXPECT_TRUE(f.kills.empty());
    // The stun still holds locally and goes to the host as a status.
    EXPECT_EQ(f.world.entities[2].stats.stunTimer, 1.5f);
    ASSERT_EQ(f.statuses.size(), 1u);
    EXPECT_EQ(f.statuses[0].kind, game::StatusKind::kStun);
    EXPECT_EQ(f.statuses[0].seconds, 1.5f);
}

TEST(HitResolution, OnHitEffectsTable)
{
    using game::EffectTrigger;
    using game::EffectType;
    struct Case {
        const char* name;
        game::EffectList effects;
        float dealt;
        bool killed;
        bool critical;
        float heal;
        float knockback;
        bool dotApplied;
        game::SpellId spell;
        float dotDps;
        float stunTimer;
        float speedFactor;
    };
    // Two spells for one hit; the table checks that the first in the list wins. That row also
    // marks the target as killed, so a spell still goes off on a killing blow.
    game::EffectSpec fireball = MakeEffect(EffectTrigger::kHit, EffectType::kSpell, 2);
    fireball.spell = game::SpellId::kFireball;
    game::EffectSpec nova = MakeEffect(EffectTrigger::kHit, EffectType::kSpell, 3);
    nova.spell = game::SpellId::kIceNova;
    // Amounts follow the damage dealt: bleed 0.5 of 20 gives 10 per second, not 10 spread over its
    // 4 seconds, and lifesteal 1.0 of 20 is held at 15 percent, 3. A slow's value is the speed
    // that remains, 0.3, not the part taken away. Knockback passes its value on unchanged.
    const Case cases[] = {
        {"lifesteal is capped at 15 %", {MakeEffect(EffectTrigger::kHit, EffectType::kLifesteal, 1.0f)}, 100, false, false,
         15, 0, false, game::SpellId::kNone, 0, 0, 1},
        {"small lifesteal", {MakeEffect(EffectTrigger::kHit, EffectType::kLifesteal, 0.1f)}, 100, false, false, 10, 0,
         false, game::SpellId::kNone, 0, 0, 1},
        {"bleed", {MakeEffect(EffectTrigger::kHit, EffectType::kBleed, 0.5f, 4)}, 20, false, false, 0, 0, true,
         game::SpellId::kNone, 10, 0, 1},
        {"no dot on the dead, lifesteal still",
         {MakeEffect(EffectTrigger::kHit, EffectType::kBurn, 0.5f, 4),
          MakeEffect(EffectTrigger::kHit, EffectType::kLifesteal, 1)},
         20, true, false, 3, 0, false, game::SpellId::kNone, 0, 0, 1},
        {"crit effects need a critical", {MakeEffect(EffectTrigger::kCrit, EffectType::kKnockback, 2)}, 20, false, false,
         0, 0, false, game::SpellId::kNone, 0, 0, 1},
        {"crit effect on a critical", {MakeEffect(EffectTrigger::kCrit, EffectType::kKnockback, 2)}, 20, false, true, 0, 2,
         false, game::SpellId::kNone, 0, 0, 1},
        {"hurt effects never fire", {MakeEffect(EffectTrigger::kHurt, EffectType::kKnockback, 2)}, 20, false, true, 0, 0,
         false, game::SpellId::kNone, 0, 0, 1},
        {"only the first spell", {fireball, nova}, 20, true, false, 0, 0, false, game::SpellId::kFireball, 0, 0, 1},
        {"stun and slow",
         {MakeEffect(EffectTrigger::kHit, EffectType::kStun, 0, 2),
          MakeEffect(EffectTrigger::kHit, EffectType::kSlow, 0.3f, 5)},
         20, false, false, 0, 0, false, game::SpellId::kNone, 0, 2, 0.3f},
        {"nothing dealt", {MakeEffect(EffectTrigger::kHit, EffectType::kLifesteal, 1)}, 0, false, false, 0, 0, false,
         game::SpellId::kNone, 0, 0, 1},
        {"a chance below 1 without draws", {MakeEffect(EffectTrigger::kHit, EffectType::kKnockback, 2, 0, 0.99f)}, 20,
         false, false, 0, 0, false, game::SpellId::kNone, 0, 0, 1},
    };
    for (const Case& c : cases) {
        game::CombatStats target = Stats(100);
        const game::HitEffectOutcome outcome =
            game::ApplyHitEffects(target, c.effects, c.dealt, c.killed, c.critical, {});
        EXPECT_FLOAT_EQ(outcome.heal, c.heal) << c.name;
        EXPECT_EQ(outcome.knockback, c.knockback) << c.name;
        EXPECT_EQ(outcome.dotApplied, c.dotApplied) << c.name;
        EXPECT_EQ(outcome.spell, c.spell) << c.name;
        // Damage over time, stun and slow are written into the target itself; healing, knockback
        // and the spell come back in the outcome for the caller to carry out.
        EXPECT_EQ(target.dotDps, c.dotDps) << c.name;
        EXPECT_EQ(target.stunTimer, c.stunTimer) << c.name;
        EXPECT_EQ(target.speedFactor, c.speedFactor) << c.name;
    }

    // A running stun immunity stops a new stun.
    game::CombatStats target = Stats(100);
    // The stun is skipped while this timer runs, so the stun timer must stay at 0.
    target.stunImmunity = 1.0f;
    game::ApplyHitEffects(target, {MakeEffect(EffectTrigger::kHit, EffectType::kStun, 0, 2)}, 10, false, false, {});
    EXPECT_EQ(target.stunTimer, 0.0f);
}

TEST(HitResolution, LifestealThroughTheContext)
{
    HitFixture f;
    f.world.Add(1, Stats(1000), {});
    const game::EffectList effects = {MakeEffect(game::EffectTrigger::kHit, game::EffectType::kLifesteal, 1.0f)};
    f.context.effects = &effects;
    EXPECT_EQ(game::HitCreature(f.context, 1, 100, 1, game::DamageKind::kPhysical, {}).dealt, 100.0f);
    // The 15 percent limit also holds when the effect arrives through HitCreature, which adds the
    // healing to the context's total.
    EXPECT_FLOAT_EQ(f.context.healTotal, 15.0f);
}

TEST(HitResolution, BonusPierceExposedAndThorns)
{
    HitFixture f;
    f.species.species[0].effects = {MakeEffect(game::EffectTrigger::kHurt, game::EffectType::kThorns, 4)};
    // Armour 100 would halve the damage, so ignoring it is visible in the result: 45 instead of
    // 22.5.
    f.world.Add(1, Stats(10000, 1, 100), {}, 0).stats.exposedTimer = 1.0f;
    f.world.entities[1].stats.frozenTimer = 2.0f;
    game::EffectSpec beast = MakeEffect(game::EffectTrigger::kHit, game::EffectType::kBonusVs, 0.5f);
    // The wolf's tags hold only "animal". The bonus applies because its four-legged body counts as
    // a beast.
    beast.tag = "beast";
    const game::EffectList effects = {beast, MakeEffect(game::EffectTrigger::kHit, game::EffectType::kArmorPierce, 0.7f),
                                      MakeEffect(game::EffectTrigger::kHit, game::EffectType::kArmorPierce, 0.7f)};
    f.context.effects = &effects;
    f.context.exposedHit = true;
    // Exposed x3, beast bonus x1.5, pierce capped at 1: armour ignored.
    EXPECT_FLOAT_EQ(game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {}).dealt, 45.0f);
    EXPECT_TRUE(f.context.exposedConsumed);
    // The exposed hit uses up the opening and also ends the freeze, so a following hit cannot
    // profit from either.
    EXPECT_EQ(f.world.entities[1].stats.exposedTimer, 0.0f);
    EXPECT_EQ(f.world.entities[1].stats.frozenTimer, 0.0f);
    EXPECT_EQ(f.context.thornsTotal, 4.0f);
    // An exposed hit is counted as a critical, but its factor 3 replaces the usual 1.5: 10 * 3 *
    // 1.5 is 45, where the 1.5 is the beast bonus.
    EXPECT_EQ(f.context.critCount, 1);

    // Reported hits meet no thorns.
    f.context.reported = true;
    game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {});
    EXPECT_EQ(f.context.thornsTotal, 4.0f);
}

TEST(HitResolution, TargetsDodgeWeighAndReact)
{
    HitFixture f;
    f.world.Add(1, Stats(100), {});
    f.world.dodge = true;
    EXPECT_EQ(game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {}).dealt, 0.0f);
    f.world.dodge = false;
    f.world.multiplier = 2.0f;
    // The world's multiplier doubles the blow, and 20 health is gone. The next blow would be 200
    // but finds only 80 left.
    EXPECT_EQ(game::HitCreature(f.context, 1, 10, 1, game::DamageKind::kPhysical, {}).dealt, 20.0f);
    EXPECT_TRUE(f.events.back().emphasised);
    EXPECT_EQ(game::HitCreature(f.context, 1, 100, 1, game::DamageKind::kPhysical, {}).dealt, 80.0f);
    // One entry per hit that landed, true for the one that killed. The dodged hit leaves none, so
    // the creature does not react to it.
    EXPECT_EQ(f.world.reactions, (std::vector<bool>{false, true}));
}

TEST(HitResolution, ZoneLootAndScaling)
{
    // The zone is the first whose maximum level is not below the given one: 10 still belongs to
    // the first and 11 to the second. Levels past the last maximum stay in the last zone, and an
    // empty table gives 0.
    EXPECT_EQ(game::ZoneIndexForLevel({}, 40), 0u);
    EXPECT_EQ(game::ZoneIndexForLevel({10, 30, 50}, 10), 0u);
    EXPECT_EQ(game::ZoneIndexForLevel({10, 30, 50}, 11), 1u);
    EXPECT_EQ(game::ZoneIndexForLevel({10, 30, 50}, 400), 2u);

    HitFixture f;
    game::ZoneLoot zones;
    zones.maxLevels = {10, 30, 50};
    // Chance 1 throughout, so the item numbers tell which lists were rolled: 20, 21 and 22 for the
    // three zones, and 30 for the always list, which only the last zone has.
    zones.loot = {{{20, 1, 1, 1.0f}}, {{21, 1, 1, 1.0f}}, {{22, 1, 1, 1.0f}}};
    zones.always = {{}, {}, {{30, 1, 1, 1.0f}}};
    f.context.zoneLoot = &zones;
    f.species.species[0].loot.clear();
    // No own loot: the zone of the target's level is rolled.
    f.world.Add(1, Stats(10, 20), {}, 0);
    game::DropLoot(f.context, 1, &f.species.species[0], {});
    ASSERT_EQ(f.drops.size(), 1u);
    EXPECT_EQ(f.drops[0].item, 21);

    // With own loot, two zones above the species' own: the zone list too, and the always list.
    f.drops.clear();
    f.species.species[0].loot = {{7, 1, 1, 1.0f}};
    f.world.Add(2, Stats(10, 45), {}, 0);
    game::DropLoot(f.context, 2, &f.species.species[0], {});
    ASSERT_EQ(f.drops.size(), 3u);
    EXPECT_EQ(f.drops[0].item, 7);
    EXPECT_EQ(f.drops[1].item, 22);
    EXPECT_EQ(f.drops[2].item, 30);

    // A one-off creature never upgrades but rolls the always list five times.
    f.drops.clear();
    f.world.entities[2].oneOff = true;
    game::DropLoot(f.context, 2, &f.species.species[0], {});
    // One own drop and five rolls of the always list make 6. A seventh would mean that the zone's
    // item 22 had been added after all.
    ASSERT_EQ(f.drops.size(), 6u);
    EXPECT_TRUE(f.drops[5].origin.oneOff);

    // A factor above 1 scales the amounts: 2 * 2.6 is cut to 5, and 500 * 2.6 is held at 999, with
    // the chance untouched. A factor below 1 scales the chance instead, 0.4 * 0.5 = 0.2, and the
    // largest amount stays 3.
    f.context.lootFactor = [](std::uint16_t item) { return item == 7 ? 2.6f : 0.5f; };
    const game::LootList scaled = game::ScaleLootEntries(f.context, {{7, 2, 500, 0.4f}, {8, 2, 3, 0.4f}});
    EXPECT_EQ(scaled[0].min, 5);
    EXPECT_EQ(scaled[0].max, 999);
    EXPECT_EQ(scaled[0].chance, 0.4f);
    EXPECT_EQ(scaled[1].max, 3);
    EXPECT_FLOAT_EQ(scaled[1].chance, 0.2f);
}

TEST(HitResolution, DamageOverTimeTicksUntilItEndsOrKills)
{
    HitFixture f;
    f.world.Add(1, Stats(100), {});
    f.world.Add(2, Stats(5), {}, 0);
    game::ApplyDamageOverTime(f.world.entities[1].stats, 10, 4, 1, game::DamageKind::kFire);
    // A second effect on the same creature merges with the first, keeping the stronger damage and
    // the longer time: 10 per second for 6 seconds takes 60 and leaves 40. Adding the two up would
    // take 70.
    game::ApplyDamageOverTime(f.world.entities[1].stats, 5, 6, 1, game::DamageKind::kFire);
    game::ApplyDamageOverTime(f.world.entities[2].stats, 10, 4, 1, game::DamageKind::kPoison);
    // Id 77 has no creature behind it. Ticking must drop it from the list just like effects that
    // have run out or killed.
    std::vector<std::int32_t> ids = {1, 2, 77};
    // Seven seconds in steps of 1/120, one second more than the longest effect lasts.
    for (int step = 0; step < 120 * 7; ++step) {
        game::TickDamageOverTime(f.context, ids, 1.0f / 120.0f);
    }
    EXPECT_TRUE(ids.empty());
    // The tolerance covers the rounding that builds up over hundreds of small float steps.
    EXPECT_NEAR(f.world.entities[1].stats.health, 40.0f, 0.01f);
    EXPECT_EQ(f.world.entities[2].stats.health, 0.0f);
    ASSERT_EQ(f.kills.size(), 1u);
    EXPECT_EQ(f.kills[0].targetId, 2);
    // The second creature dies of the poison and pays out as with a direct hit, with one kill
    // record and its loot.
    EXPECT_EQ(f.drops.size(), 1u);
}

TEST(HitResolution, ReportedStatusesAreLimited)
{
    ScriptedCreatureWorld world;
    const game::CombatRules rules;
    game::CombatStats base;
    world.Add(1, base, {});
    world.Add(2, base, {}).oneOff = true;
    game::ApplyStatus(world, rules, 1, game::StatusKind::kStun, 120.0f, 0.0f);
    // Reported times are held at 60 seconds. A stun sets the freeze timer as well, to the same
    // length.
    EXPECT_EQ(world.entities[1].stats.stunTimer, 60.0f);
    EXPECT_EQ(world.entities[1].stats.frozenTimer, 60.0f);
    game::ApplyStatus(world, rules, 2, game::StatusKind::kTimeStop, 10.0f, 0.0f);
    // A one-off creature ignores a time stop altogether, while the slow below still works on it.
    EXPECT_EQ(world.entities[2].stats.frozenTimer, 0.0f);
    game::ApplyStatus(world, rules, 2, game::StatusKind::kSlow, 120.0f, 7.0f);
    // A factor of 7 would speed the creature up, so it is held at 1; the time is limited to 60 on
    // its own.
    EXPECT_EQ(world.entities[2].stats.speedFactor, 1.0f);
    EXPECT_EQ(world.entities[2].stats.chillTimer, 60.0f);
    game::ApplyStatus(world, rules, 2, game::StatusKind::kSlow, 1.0f, 0.25f);
    EXPECT_EQ(world.entities[2].stats.speedFactor, 0.25f);
    world.Add(3, base, {});
    game::ApplyStatus(world, rules, 3, game::StatusKind::kTimeStop, 10.0f, 0.0f);
    // An ordinary creature can be stopped, but for 4 seconds instead of the 10 reported.
    EXPECT_EQ(world.entities[3].stats.frozenTimer, 4.0f);
    // The third chill turns into a freeze and empties the stacks. It overwrites the 4 seconds left
    // by the time stop, even though its own time is shorter.
    for (int i = 0; i < 3; ++i) {
        game::ApplyStatus(world, rules, 3, game::StatusKind::kChill, 0.0f, 0.0f);
    }
    EXPECT_EQ(world.entities[3].stats.frozenTimer, 2.0f);  // the freeze sets its own length
    EXPECT_EQ(world.entities[3].stats.chillStacks, 0);
}

TEST(HitResolution, EmptyWorldFindsNothing)
{
    // The plain base class serves as a world in which no creature is found.
    game::HitTargets empty;
    game::SpeciesTable table;
    EXPECT_EQ(game::GetHitSpecies(table, 0), nullptr);
    EXPECT_EQ(game::GetHitSpecies(table, -1), nullptr);
    // Rules, random state and output lists are left unset, because a hit on a creature that is not
    // found has to end with zero damage before it needs them.
    game::HitContext context;
    context.world = &empty;
    context.species = &table;
    EXPECT_EQ(game::HitCreature(context, 0, 100, 1, game::DamageKind::kPhysical, {}).dealt, 0.0f);
    game::HitSpecies quadruped;
    quadruped.bodyStyle = game::kQuadrupedBody;
    quadruped.tags = {"undead"};
    // The beast tag comes from the body style, not from the list; listed tags must match in upper
    // and lower case.
    EXPECT_TRUE(game::CreatureHasTag(quadruped, "beast"));
    EXPECT_TRUE(game::CreatureHasTag(quadruped, "undead"));
    EXPECT_FALSE(game::CreatureHasTag(quadruped, "Undead"));
}

TEST(SessionRandom, AZeroStateStartsFromTheGoldenNumberAndNoDrawReachesOne)
{
    // Zero is the one state that xorshift maps to itself, so the generator has to replace it
    // before the first step.
    std::uint32_t state = 0;
    const float first = game::NextRandomFloat(state);
    std::uint32_t x = 0x9E3779B9u;  // one xorshift step by hand
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    EXPECT_EQ(state, x);
    // The top 24 bits are divided by 2^24. A float holds 24 bits exactly, so the largest draw is
    // 16777215 / 16777216; converting all 32 bits could round up to 1.
    EXPECT_FLOAT_EQ(first, static_cast<float>(x >> 8) / 16777216.0f);

    // The highest top 24 bits give the largest draw, still below 1.
    for (std::uint32_t seed : {0xFFFFFFFFu, 0x80000000u, 1u, 0x12345678u}) {
        std::uint32_t s = seed;
        for (int i = 0; i < 2000; ++i) {
            const float u = game::NextRandomFloat(s);
            // Fatal checks, so that a broken generator stops at the first bad draw instead of
            // reporting thousands.
            ASSERT_GE(u, 0.0f);
            ASSERT_LT(u, 1.0f) << seed << " draw " << i;
            ASSERT_NE(s, 0u) << "xorshift never falls to 0";
        }
    }
}

}  // namespace
