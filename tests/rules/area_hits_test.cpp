/*
 * Runs blasts, spell impacts and lingering areas against a scripted world of creatures and reads
 * the results from their stats. The fixture ties that world, the combat rules, the damage numbers
 * and a log of statuses into one hit context, which the rules functions take as their first
 * argument. Tests change the context between calls, for instance to block a line of sight or to
 * switch off direct damage numbers. Damage adds up in the world, so later expectations in a test
 * include the earlier hits.
 */
#include "rules/area_hits.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/vector_math.h"
#include "scripted_creature_world.h"

namespace {

using rules_testing::ScriptedCreatureWorld;

game::CombatStats Stats(float health)
{
    game::CombatStats stats;
    stats.maxHealth = health;
    stats.health = health;
    return stats;
}

// The context points at this object's own members and the status callback captures `this`. A
// copied fixture would still report into the original one, so each test builds its own in place.
struct AreaFixture {
    ScriptedCreatureWorld world;
    game::CombatRules rules;
    std::vector<game::HitEvent> events;
    struct Status {
        std::uint32_t id;
        game::StatusKind kind;
        float seconds;
    };
    std::vector<Status> statuses;
    game::HitContext context;

    AreaFixture()
    {
        context.world = &world;
        context.rules = &rules;
        context.hitEvents = &events;
        context.onStatus = [this](std::uint32_t id, game::StatusKind kind, float seconds, float) {
            statuses.push_back({id, kind, seconds});
        };
    }
    // Damage taken so far, summed over all hits. An id that was not added makes `at` throw.
    float Lost(std::int32_t id) const
    {
        const auto& stats = world.entities.at(id).stats;
        return stats.maxHealth - stats.health;
    }
};

TEST(AreaHits, BlastFallsOffToHalfAtTheEdge)
{
    AreaFixture f;
    // A body radius of 0 leaves the plain distance to the position as the one that counts, which
    // keeps the falloff figures exact.
    f.world.Add(1, Stats(1000), {0, 0, 0}).bodyRadius = 0.0f;
    f.world.Add(2, Stats(1000), {4, 0, 0}).bodyRadius = 0.0f;
    f.world.Add(3, Stats(1000), {2, 0, 0}).bodyRadius = 0.0f;
    f.world.Add(4, Stats(10), {0, 1, 0}).bodyRadius = 0.0f;
    f.world.Add(5, Stats(1000), {9, 0, 0}).bodyRadius = 0.0f;
    // Damage falls in a straight line from full at the centre to half at the radius: 100 at
    // distance 0, 75 at 2, 50 at 4, nothing at 9. Four creatures are hit but the result is 1,
    // because it counts kills: only creature 4, with 10 health, dies.
    EXPECT_EQ(game::HitCreaturesInRadius(f.context, {0, 0, 0}, 4, 100, 1, game::DamageKind::kPhysical), 1);
    EXPECT_EQ(f.Lost(1), 100.0f);
    EXPECT_EQ(f.Lost(2), 50.0f);
    EXPECT_EQ(f.Lost(3), 75.0f);
    EXPECT_EQ(f.Lost(5), 0.0f);

    // Now whatever stands beyond x = 1 is shielded. Creature 1 takes a second 100, while creature
    // 2 stays at the 50 it lost before.
    f.context.blocked = [](const Vector3&, const Vector3& to) { return to.x > 1.0f; };
    game::HitCreaturesInRadius(f.context, {0, 0, 0}, 4, 100, 1, game::DamageKind::kPhysical);
    EXPECT_EQ(f.Lost(1), 200.0f);
    EXPECT_EQ(f.Lost(2), 50.0f);
    EXPECT_EQ(game::HitCreaturesInRadius(f.context, {0, 0, 0}, 0, 100, 1, game::DamageKind::kPhysical), 0);
}

TEST(AreaHits, IceNovaChillsEvenWhatItsBlastMissed)
{
    AreaFixture f;
    f.world.Add(1, Stats(1000), {1, 0, 0});
    f.world.Add(2, Stats(1000), {-1, 0, 0});
    // Creature 2 stands on the blocked side. It takes no damage, yet it gets its chill stack and
    // its status report like creature 1: the line of sight guards the damage, not the chill.
    f.context.blocked = [](const Vector3&, const Vector3& to) { return to.x < 0.0f; };
    game::SpellPowerTable power{};
    game::SetSpellPower(power, static_cast<std::uint8_t>(game::SpellId::kIceNova), 10);
    game::SetSpellPower(power, 40, 10);
    game::ApplySpellImpacts(f.context, {{game::SpellId::kIceNova, {0, 0, 0}, 3, 0, 2}}, power, 1);
    EXPECT_GT(f.Lost(1), 0.0f);
    EXPECT_EQ(f.Lost(2), 0.0f);
    EXPECT_EQ(f.world.entities[1].stats.chillStacks, 1);
    EXPECT_EQ(f.world.entities[2].stats.chillStacks, 1);
    ASSERT_EQ(f.statuses.size(), 2u);
    EXPECT_EQ(f.statuses[0].kind, game::StatusKind::kChill);
}

TEST(AreaHits, TimeStopIsCappedAndSparesOneOffs)
{
    AreaFixture f;
    f.world.Add(1, Stats(100), {1, 0, 0});
    f.world.Add(2, Stats(100), {0, 0, 1}).oneOff = true;
    // All spell powers are zero here, so the freeze does not depend on them.
    const game::SpellPowerTable power{};
    game::ApplySpellImpacts(f.context, {{game::SpellId::kTimeStop, {0, 0, 0}, 3, 0, 1.5f}}, power, 1);
    EXPECT_EQ(f.world.entities[1].stats.frozenTimer, 4.0f);
    EXPECT_EQ(f.world.entities[2].stats.frozenTimer, 0.0f);
    // The one-off creature is left out of the status reports as well as the freeze, and the
    // reported seconds match the timer that was set.
    ASSERT_EQ(f.statuses.size(), 1u);
    EXPECT_EQ(f.statuses[0].seconds, 4.0f);

    // Spells past the named ones deal nothing.
    game::SpellPowerTable full{};
    // Giving the spells power first means that unchanged health below cannot be put down to a
    // table of zeros.
    for (std::uint8_t spell = 1; spell <= game::kLastSpell; ++spell) {
        game::SetSpellPower(full, spell, 100.0f);
    }
    game::ApplySpellImpacts(f.context,
                            {{static_cast<game::SpellId>(30), {0, 0, 0}, 3, 1, 1},
                             {static_cast<game::SpellId>(40), {0, 0, 0}, 3, 0, 1}},
                            full, 1);
    EXPECT_EQ(f.world.entities[1].stats.health, 100.0f);
}

TEST(AreaHits, SpellElements)
{
    EXPECT_EQ(game::DamageKindGroup(0), game::SpellElement::kFire);
    EXPECT_EQ(game::DamageKindGroup(19), game::SpellElement::kFire);
    EXPECT_EQ(game::DamageKindGroup(21), game::SpellElement::kIce);
    EXPECT_EQ(game::DamageKindGroup(22), game::SpellElement::kLightning);
    EXPECT_EQ(game::DamageKindGroup(20), game::SpellElement::kPoison);
    EXPECT_EQ(game::DamageKindGroup(23), game::SpellElement::kShadow);
    EXPECT_EQ(game::DamageKindGroup(17), game::SpellElement::kHoly);
    // Kinds without a group of their own, such as 24 and 255, fall back to fire.
    EXPECT_EQ(game::DamageKindGroup(24), game::SpellElement::kFire);
    EXPECT_EQ(game::DamageKindGroup(255), game::SpellElement::kFire);
    EXPECT_EQ(game::ElementDamageKind(game::SpellElement::kShadow), game::DamageKind::kShadow);
    EXPECT_EQ(game::ElementDamageKind(game::SpellElement::kHoly), game::DamageKind::kHoly);
    game::SpellPowerTable power{};
    // A negative power is stored as 0, so it cannot turn damage into healing.
    game::SetSpellPower(power, 3, -5);
    EXPECT_EQ(power[3], 0.0f);
}

TEST(AreaHits, LingeringAreasGatherOneNumberAndHealThePlayer)
{
    AreaFixture f;
    // The session's area context draws no number per tick; the pending list gathers them.
    f.context.hitEvents = nullptr;
    f.world.Add(1, Stats(1000), {0, 1, 0});
    f.world.Add(2, Stats(1000), {20, 1, 0});
    game::SpellPowerTable power{};
    game::SetSpellPower(power, static_cast<std::uint8_t>(game::SpellId::kShadowVortex), 10);
    game::SetSpellPower(power, static_cast<std::uint8_t>(game::SpellId::kSporeCloud), 4);
    const std::vector<game::SpellArea> areas = {
        {game::SpellId::kShadowVortex, {0, 0, 0}, 2, 2, 0, 1, 0},
        {game::SpellId::kBloom, {0, 0, 0}, 3, 2, 0, 2, 0},
        {game::SpellId::kSporeCloud, {20, 0, 0}, 2, 2, 0, 1, 0},
    };
    std::vector<std::int32_t> clouds;
    std::vector<game::PendingDamageNumber> pending;
    float healed = 0.0f;
    for (int step = 0; step < 10; ++step) {
        // `healed` is overwritten, not summed: it holds the healing of the last step alone. The
        // flush runs after each tick with the same step length, so the pending numbers age in time
        // with the areas.
        healed = game::TickSpellAreas(f.context, areas, power, 1, 0.1f, {1, 1, 0}, 100, clouds, pending);
        game::FlushPendingDamageNumbers(pending, 0.1f, f.events);
    }
    // 0.1 s of shadow at 10 per second: 1 dealt, 0.3 back; bloom: 100 * 0.05 * 2 * 0.1.
    EXPECT_FLOAT_EQ(healed, 0.3f + 1.0f);
    EXPECT_FLOAT_EQ(f.Lost(1), 10.0f);
    // Three numbers of about 0.3 s each instead of ten.
    EXPECT_EQ(f.events.size(), 3u);
    EXPECT_NEAR(f.events[0].amount, 3.0f, 0.01f);
    EXPECT_EQ(f.events[0].kind, game::DamageKind::kShadow);

    // The spore cloud poisons rather than hits, then the clouds tick it.
    EXPECT_EQ(clouds, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(f.Lost(2), 0.0f);
    EXPECT_EQ(f.world.entities[2].stats.cloudSeconds, 4.0f);
    // 50 steps are 5 seconds, longer than the 4 the cloud lasts, so the list must empty itself.
    // Damage is 4 per second * 4 seconds = 16. Its numbers go to `pending`, which is not flushed
    // here, so `events` still holds three.
    for (int step = 0; step < 50; ++step) {
        game::TickPoisonClouds(f.context, clouds, 0.1f, pending);
    }
    EXPECT_TRUE(clouds.empty());
    EXPECT_NEAR(f.Lost(2), 16.0f, 0.01f);
    EXPECT_EQ(f.world.entities[2].stats.cloudDps, 0.0f);

    // Numbers age away, rising as they go.
    game::AgeHitEvents(f.events, 1.0f);
    ASSERT_EQ(f.events.size(), 3u);
    game::AgeHitEvents(f.events, 0.2f);
    EXPECT_TRUE(f.events.empty());
}

}  // namespace
