/*
 * Works out creature stats and applies damage, healing and timed effects to a CombatStats. Stats
 * grow linearly with level and are multiplied per rank, then by the current challenge. TakeDamage
 * runs a hit through DamageAfterDefence and lowers health, while TickStatusTimers counts effects
 * down and regenerates once sinceHit is long enough. Damage over time stands apart:
 * StepDamageOverTime only advances it and returns an amount, and leaves dealing it to the caller.
 * Dodge and fall damage are likewise only calculated here.
 */
#include "rules/combat_stats.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Float subtraction can leave a sliver of health; anything below this counts as dead.
constexpr float kDeadBelowHealth = 0.001f;
constexpr std::uint8_t kMostChillStacks = 255;

float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// The resistance a kind meets; null for kinds no resistance stops.
const float* ResistanceFor(const CombatStats& target, DamageKind kind)
{
    switch (kind) {
    case DamageKind::kFire:
        return &target.resistFire;
    case DamageKind::kIce:
        return &target.resistIce;
    case DamageKind::kLightning:
        return &target.resistLightning;
    case DamageKind::kPoison:
        return &target.resistPoison;
    case DamageKind::kShadow:
        return &target.resistShadow;
    default:
        return nullptr;
    }
}

void LowerTimer(float& timer, float dt)
{
    if (timer > 0.0f) {
        timer = std::max(0.0f, timer - dt);
    }
}

}  // namespace

float LevelGrowthFactor(std::int32_t level, const CombatRules& rules)
{
    // Level 1 gives 1, and level 11 with the default growth of 0.08 gives 1.8.
    return static_cast<float>(std::max(level, 1) - 1) * rules.levelGrowth + 1.0f;
}

CombatStats CreatureStatsForLevel(const BaseStats& base, std::int32_t level, std::uint8_t rank,
                                  const CombatRules& rules)
{
    CombatStats stats;
    stats.level = std::max(level, 1);
    stats.rank = rank < kRankCount ? rank : 0;
    const float growth = LevelGrowthFactor(stats.level, rules);
    const RankMultipliers& row = rules.ranks[stats.rank];
    const float maxHealth = growth * base.health * row.health;
    stats.maxHealth = maxHealth >= 1.0f ? maxHealth : 1.0f;  // NaN fails the test too
    stats.health = stats.maxHealth;
    stats.armor = growth * base.armor * row.armor;
    stats.damage = growth * base.damage * row.damage;
    // Uses the health multiplier, so a higher rank regenerates about the same share of its health
    // per second.
    stats.regen = growth * base.regen * row.health;
    return stats;
}

CombatStats ScaledCreatureStats(const BaseStats& base, std::int32_t level, std::uint8_t rank,
                                const CombatRules& rules, bool isBoss, const CurrentChallengeRules& challenge)
{
    CombatStats stats = CreatureStatsForLevel(base, level, rank, rules);
    const float healthFactor = isBoss ? challenge.bossHealth : challenge.mobHealth;
    const float damageFactor = isBoss ? challenge.bossDamage : challenge.mobDamage;
    // A factor that is not finite or not above 0 is ignored, leaving the health as it was. The
    // damage factor below may be 0, which makes the creature's damage 0.
    if (std::isfinite(healthFactor) && healthFactor > 0.0f && healthFactor != 1.0f) {
        stats.maxHealth = std::max(1.0f, stats.maxHealth * healthFactor);
        stats.health = stats.maxHealth;
        stats.regen *= healthFactor;
    }
    if (std::isfinite(damageFactor) && damageFactor >= 0.0f && damageFactor != 1.0f) {
        stats.damage *= damageFactor;
    }
    return stats;
}

float DamageAfterDefence(const CombatStats& target, const IncomingHit& hit, const CombatRules& rules)
{
    if (!std::isfinite(hit.amount) || hit.amount <= 0.0f) {
        return 0.0f;
    }
    // Pure damage skips armour, resistance and the level gap alike.
    if (hit.kind == DamageKind::kPure) {
        return hit.amount;
    }
    const float pierce = std::clamp(FiniteOr(hit.armorPierce, 0.0f), 0.0f, 1.0f);
    float armorFactor = 1.0f;
    if (hit.kind != DamageKind::kPoison) {
        const float effectiveArmor = (1.0f - pierce) * target.armor;
        if (effectiveArmor > 0.0f) {
            // With the default rules a level 11 attacker has a base of 180, so 60 effective armour
            // lets 180 / 240 = 0.75 through.
            const float base =
                (static_cast<float>(std::max(hit.attackerLevel, 1) - 1) * rules.levelGrowth * rules.armorScaling +
                 1.0f) *
                rules.armorConstant;
            armorFactor = base / (base + effectiveArmor);
        }
    }
    float resistFactor = 1.0f;
    if (const float* resistance = ResistanceFor(target, hit.kind)) {
        // A resistance may be negative down to -1, which doubles the damage; the default cap of
        // 0.8 lets a fifth through.
        const float r = std::max(-1.0f, std::min(FiniteOr(*resistance, 0.0f), rules.resistMax));
        resistFactor = 1.0f - r;
    }
    // Subtracted as doubles, since two extreme integer levels could overflow.
    const auto levelGap = static_cast<float>(static_cast<double>(hit.attackerLevel) - target.level);
    const float raw = 1.0f + levelGap * rules.levelStep;
    // At the default step a gap of 10 gives 1.3, while an attacker 40 levels below the target
    // gives -0.2, raised to 0.2.
    const float levelFactor = raw < rules.levelMin ? rules.levelMin : std::min(raw, rules.levelMax);
    return hit.amount * armorFactor * resistFactor * levelFactor;
}

DamageResult TakeDamage(CombatStats& target, const IncomingHit& hit, const CombatRules& rules)
{
    if (target.health <= 0.0f || target.graceTimer > 0.0f) {
        return {};
    }
    float dealt = DamageAfterDefence(target, hit, rules);
    // Written this way so that NaN is refused too.
    if (!(dealt > 0.0f)) {
        return {};
    }
    dealt = std::min(dealt, target.health);
    target.health -= dealt;
    if (target.health < kDeadBelowHealth) {
        target.health = 0.0f;
    }
    target.sinceHit = 0.0f;
    return {dealt, target.health == 0.0f};
}

void CopyCritDodgeAndResists(CombatStats& target, const CombatStats& source)
{
    target.critChance = source.critChance;
    target.critDamage = source.critDamage;
    target.dodge = source.dodge;
    target.resistFire = source.resistFire;
    target.resistIce = source.resistIce;
    target.resistLightning = source.resistLightning;
    target.resistPoison = source.resistPoison;
    target.resistShadow = source.resistShadow;
    target.resistHoly = source.resistHoly;
}

void Heal(CombatStats& target, float amount)
{
    // A target at 0 health stays dead, so healing and regeneration cannot revive it.
    if (target.health > 0.0f && std::isfinite(amount) && amount > 0.0f) {
        target.health = std::min(target.health + amount, target.maxHealth);
    }
}

void TickStatusTimers(CombatStats& target, float dt, const CombatRules& rules)
{
    if (!(dt > 0.0f)) {
        return;
    }
    LowerTimer(target.stunImmunity, dt);
    LowerTimer(target.graceTimer, dt);
    // Not left to LowerTimer because the end of the chill must also restore speed and clear the
    // stacks.
    if (target.chillTimer > 0.0f) {
        target.chillTimer -= dt;
        if (target.chillTimer <= 0.0f) {
            target.speedFactor = 1.0f;
            target.chillTimer = 0.0f;
            target.chillStacks = 0;
        }
    }
    LowerTimer(target.frozenTimer, dt);
    LowerTimer(target.stunTimer, dt);
    LowerTimer(target.exposedTimer, dt);
    LowerTimer(target.parriedTimer, dt);
    target.sinceHit += dt;
    if (target.sinceHit >= rules.regenDelay && target.regen > 0.0f) {
        Heal(target, target.regen * dt);
    }
}

void ApplyChill(CombatStats& target, const CombatRules& rules)
{
    if (target.health <= 0.0f) {
        return;
    }
    // A stronger slow that is still running is kept; only its time is renewed.
    if (target.speedFactor > rules.chillSlow || target.chillTimer <= 0.0f) {
        target.speedFactor = rules.chillSlow;
    }
    target.chillTimer = rules.chillSeconds;
    if (target.chillStacks < kMostChillStacks) {
        ++target.chillStacks;
    }
    if (rules.chillsToFreeze > 0 && target.chillStacks >= rules.chillsToFreeze) {
        target.frozenTimer = rules.freezeSeconds;
        target.chillStacks = 0;
    }
}

void ApplyDamageOverTime(CombatStats& target, float dps, float seconds, std::int32_t level, DamageKind kind)
{
    if (target.health <= 0.0f || !std::isfinite(dps) || !std::isfinite(seconds) || dps <= 0.0f ||
        seconds <= 0.0f) {
        return;
    }
    // The stronger effect decides rate, level and kind, and the longer one the time: 5 per second
    // with 2 seconds left, joined by 3 per second for 6, becomes 5 per second for 6.
    if (target.dotSeconds <= 0.0f || dps >= target.dotDps) {
        target.dotDps = dps;
        target.dotLevel = level;
        target.dotKind = kind;
    }
    target.dotSeconds = std::max(target.dotSeconds, seconds);
}

float StepDamageOverTime(CombatStats& target, float dt)
{
    if (target.dotSeconds <= 0.0f || !(dt > 0.0f)) {
        return 0.0f;
    }
    // The last step covers only the time left: 0.2 seconds at 10 per second gives 2 even when dt
    // is 0.5.
    const float step = std::min(dt, target.dotSeconds);
    // Read before the block below clears it on the final step.
    const float dps = target.dotDps;
    target.dotSeconds -= step;
    if (target.dotSeconds <= 0.0f) {
        target.dotDps = 0.0f;
        target.dotSeconds = 0.0f;
    }
    return target.health > 0.0f ? step * dps : 0.0f;
}

bool RollDodge(const CombatStats& target, float roll, const CombatRules& rules)
{
    const float chance = std::min(rules.dodgeMax, FiniteOr(target.dodge, 0.0f));
    return chance > 0.0f && roll < chance;
}

float FallDamage(const CombatStats& target, float fallSpeed, const CombatRules& rules)
{
    if (!std::isfinite(fallSpeed) || fallSpeed <= rules.safeFallSpeed) {
        return 0.0f;
    }
    // At the defaults a fall at speed 23 costs 10 * 0.05, half of maximum health; armour has no
    // part in it.
    return (fallSpeed - rules.safeFallSpeed) * rules.fallDamagePerSpeed * target.maxHealth;
}

}  // namespace game
