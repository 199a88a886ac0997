/*
 * Carries one blow from its raw amount to everything that follows from it. HitCreature scales the
 * amount by criticals and effects, applies it through TakeDamage, runs the on-hit effects and then
 * records numbers, reactions, loot and kill credit. Targets left with damage over time are listed
 * in the context, and TickDamageOverTime works through that list step by step, sharing the same
 * reward path. When forwardHit is set, damage is tried on a copy of the stats and passed on, so no
 * kill is credited here. Random draws come from the one state behind the context's rng, so adding,
 * removing or reordering a draw shifts the later ones.
 */
#include "rules/hit_resolution.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kExposedFactor = 3.0f;
constexpr float kSureCritChance = 2.0f;  // at or above this a critical is never capped
constexpr float kRecentHitSeconds = 0.5f;
// Caps the sum of all lifesteal entries of a blow. With 100 dealt and two entries of 0.1, the
// first gives 10 and the second stops at 15 instead of 20.
constexpr float kLifestealCapShare = 0.15f;
constexpr float kStunImmunityExtraSeconds = 3.0f;
constexpr float kLongestStatusSeconds = 60.0f;
constexpr int kBossAlwaysRolls = 5;
constexpr std::uint16_t kMostOfOneItem = 999;
constexpr std::uint32_t kZeroStateReplacement = 0x9E3779B9u;

// Lives as long as the program, so RulesOf can return a reference to it.
const CombatRules kDefaultRules{};

const CombatRules& RulesOf(const HitContext& context)
{
    return context.rules != nullptr ? *context.rules : kDefaultRules;
}

// Null when the context lacks a table or a world, and possibly when the lookup finds nothing, so
// callers test the result before using it.
const HitSpecies* SpeciesOf(const HitContext& context, std::int32_t id)
{
    if (context.species == nullptr || context.world == nullptr) {
        return nullptr;
    }
    return GetHitSpecies(*context.species, context.world->GetSpeciesIndex(id));
}

Vector3 CentreOf(const HitContext& context, std::int32_t id, const Vector3& fallback)
{
    Vector3 centre = fallback;
    // The fallback is written again on failure, because the call may have changed the vector
    // before returning false.
    if (context.world != nullptr && !context.world->GetEntityCentre(id, centre)) {
        centre = fallback;
    }
    return centre;
}

// Uses the world without a null test; its callers have already returned if there is none.
void ReactToHit(HitContext& context, std::int32_t id, const Vector3& point, float dealt, bool killed, bool local)
{
    context.world->ReactToHit(id, point, dealt, killed, local);
}

// Loot and kill credit of a kill made here.
void RewardKill(HitContext& context, std::int32_t id, std::int32_t level, std::uint8_t rank,
                const CombatStats& target, const Vector3& centre)
{
    // A rewardless target gives neither loot nor a kill record. For the others the two are
    // independent: a kill is recorded even when no drop callback is set.
    if (IsRewardlessKill(*context.world, id)) {
        return;
    }
    const std::int32_t speciesIndex = context.world->GetSpeciesIndex(id);
    if (context.dropItem || context.dropLoot) {
        DropLoot(context, id, SpeciesOf(context, id), centre);
    }
    if (context.kills != nullptr) {
        context.kills->push_back({id, speciesIndex, level, rank, centre, target.attackerMask});
    }
}

struct RolledItem {
    std::uint16_t item;
    std::uint16_t count;
};

// Adds the entries that win their roll to `out`, which is not cleared, so several lists can be
// gathered into one. Each entry takes one draw for its chance and a second for its count only if
// it wins.
void RollLootList(HitContext& context, const LootList& loot, std::vector<RolledItem>& out)
{
    for (const CreatureLootEntry& entry : loot) {
        // Without a generator the draw counts as 0, so an entry with a positive chance passes and
        // yields its minimum count.
        const float r = context.rng != nullptr ? NextRandomFloat(*context.rng) : 0.0f;
        // Written as a negated "less than" so that a chance that is not a number also skips the
        // entry.
        if (!(r < entry.chance)) {
            continue;
        }
        const float r2 = context.rng != nullptr ? NextRandomFloat(*context.rng) : 0.0f;
        // Both ends are included: min 2 and max 4 give a span of 3, so a draw of 0.5 adds 1 and
        // yields 3. The outer minimum keeps rounding from passing the maximum.
        const int span = static_cast<int>(entry.max) - static_cast<int>(entry.min) + 1;
        const int count =
            std::min<int>(entry.max, entry.min + static_cast<int>(static_cast<float>(span) * r2));
        if (count <= 0) {
            continue;
        }
        out.push_back({entry.item, static_cast<std::uint16_t>(count)});
    }
}

// TickDamageOverTime steps a target once per list entry, so an id listed twice would burn twice as
// fast.
void AddUnique(std::vector<std::int32_t>& ids, std::int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

}  // namespace

float NextRandomFloat(std::uint32_t& state)
{
    // Zero is a fixed point of the xorshift steps: without the replacement the state would stay 0
    // and every draw would be 0.
    std::uint32_t x = state != 0 ? state : kZeroStateReplacement;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    // Twenty-four bits fit a float exactly, so the largest result is 16777215/16777216. Converting
    // all 32 bits could round up to 1.0 and break the half-open range.
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

DamageResult HitCreature(HitContext& context, std::uint32_t targetId, float amount, std::int32_t attackerLevel,
                         DamageKind kind, const Vector3& point)
{
    if (context.world == nullptr) {
        return {};
    }
    const auto id = static_cast<std::int32_t>(targetId);
    CombatStats* target = context.world->GetCombatStats(id);
    if (target == nullptr || target->health <= 0.0f) {
        return {};
    }
    const CombatRules& rules = RulesOf(context);
    // Level and rank are read before the damage, so the kill record describes the target as it was
    // when struck.
    const std::int32_t level = target->level;
    const std::uint8_t rank = target->rank;

    float critFactor = 1.0f;
    if (context.critChance > 0.0f && context.rng != nullptr) {
        // The draw is taken whenever the chance is positive, before that chance is checked or
        // capped.
        const float r = NextRandomFloat(*context.rng);
        float chance = std::isfinite(context.critChance) ? context.critChance : 0.0f;
        // Chances between the rules' maximum and 2 are cut to the maximum. A chance of 2 or more
        // escapes the cap and beats any draw, which makes the critical certain.
        if (chance > rules.critChanceMax && chance < kSureCritChance) {
            chance = rules.critChanceMax;
        }
        if (chance > 0.0f && chance > r) {
            const float bonus = std::isfinite(context.critBonus) && context.critBonus > 0.0f ? context.critBonus : 0.0f;
            critFactor = rules.critMultiplier + bonus;
        }
    }

    // Exposure raises the factor to at least 3 and does not multiply it: a critical of 1.5 becomes
    // 3, not 4.5. Both values written to the timer fail the test above zero, so one exposure pays
    // only once; the negative one is used when the hit is forwarded.
    if (context.exposedHit && target->exposedTimer > 0.0f) {
        critFactor = std::max(critFactor, kExposedFactor);
        target->exposedTimer = context.forwardHit ? -1.0f : 0.0f;
        target->frozenTimer = 0.0f;
        context.exposedConsumed = true;
    }

    const HitSpecies* species = SpeciesOf(context, id);
    float bonusFactor = 1.0f;
    float pierceSum = 0.0f;
    if (context.effects != nullptr) {
        for (const EffectSpec& effect : *context.effects) {
            if (effect.on != EffectTrigger::kHit) {
                continue;
            }
            if (effect.type == EffectType::kBonusVs && species != nullptr && CreatureHasTag(*species, effect.tag)) {
                // Bonuses add up before multiplying: two matching entries of 0.5 give a factor of
                // 2, not 2.25.
                bonusFactor += effect.value;
            } else if (effect.type == EffectType::kArmorPierce) {
                pierceSum += effect.value;
            }
        }
    }
    // The cap of 1 covers only the pierce from effects; the base pierce is added on top of it.
    const float pierce = std::min(1.0f, pierceSum) + context.basePierce;
    const DamageKind dealtKind = context.forcePure ? DamageKind::kPure : kind;
    const float boosted = amount * critFactor * bonusFactor;
    const Vector3& testPoint = context.useContextOrigin ? context.origin : point;
    const bool forwarding = static_cast<bool>(context.forwardHit);

    // A dodge ends the hit before any damage, effect or number. The test is left out when
    // forwarding and for reported hits.
    if (!forwarding && !context.reported && context.world->BossDodgeFrontalHit(id, testPoint)) {
        return {};
    }

    // A joined client only computes the damage: the host owns the real health.
    CombatStats copy;
    // When forwarding, `damaged` refers to the copy and the target keeps its health. Otherwise it
    // is the target itself, so later code must choose deliberately between the two names.
    CombatStats& damaged = forwarding ? (copy = *target) : *target;

    bool skipMark = false;
    float multiplier = 1.0f;
    // A reported hit within half a second of the last marked one still does damage but causes no
    // flinch. Its sinceHit is put back below, so the window is not extended: with reported hits at
    // 0, 0.2, 0.4 and 0.6 seconds, the last one reacts again.
    if (context.reported && damaged.sinceHit < kRecentHitSeconds) {
        skipMark = true;
    } else if (!context.reported) {
        multiplier = context.world->BossHitMultiplier(id, testPoint);
    }

    const float sinceHitBefore = damaged.sinceHit;
    const DamageResult result = TakeDamage(damaged, {boosted * multiplier, attackerLevel, dealtKind, pierce}, rules);
    // Also true for a result that is not a number. A blow that deals nothing leaves here, with no
    // effects, thorns, damage number or reaction.
    if (!(result.dealt > 0.0f)) {
        return result;
    }
    if (skipMark && !result.killed) {
        damaged.sinceHit = sinceHitBefore;
    }
    if (forwarding) {
        // Passes on the amount with criticals and bonuses included but without the boss
        // multiplier, which is only in the locally computed result.
        context.forwardHit(targetId, boosted, attackerLevel, dealtKind, pierce, point, context.reported);
    } else if (context.attackerSlot < kNoAttackerSlot) {
        target->attackerMask |= 1u << context.attackerSlot;
    }

    // A death computed on the copy is no kill, so a forwarded hit takes the survivor's path from
    // here on.
    const bool killedHere = result.killed && !forwarding;
    context.lastTarget = id;
    if (critFactor > 1.0f) {
        ++context.critCount;
    }

    if (context.effects != nullptr) {
        // The timers are remembered so that only a status that really grew is reported; a weaker
        // stun or slow leaves them unchanged and sends nothing.
        const float stunBefore = target->stunTimer;
        const float chillBefore = target->chillTimer;
        std::function<float()> draw;
        if (context.rng != nullptr) {
            // Captures the context by reference, which is fine because the function object does
            // not outlive this call. Without a generator it stays empty, and entries with a chance
            // below 1 are skipped.
            draw = [&context] { return NextRandomFloat(*context.rng); };
        }
        const HitEffectOutcome outcome =
            ApplyHitEffects(*target, *context.effects, result.dealt, killedHere, critFactor > 1.0f, draw);
        if (!killedHere && context.onStatus) {
            if (target->stunTimer > stunBefore) {
                context.onStatus(targetId, StatusKind::kStun, target->stunTimer, 0.0f);
            }
            if (target->chillTimer > chillBefore) {
                context.onStatus(targetId, StatusKind::kSlow, target->chillTimer, target->speedFactor);
            }
        }
        // Heal and thorns are only summed in the context, across all hits made with it; the caller
        // has to apply them.
        context.healTotal += outcome.heal;
        if (outcome.knockback > 0.0f) {
            context.world->KnockBack(id, point, outcome.knockback);
        }
        if (outcome.spell != SpellId::kNone && context.castSpell) {
            context.castSpell(outcome.spell, outcome.spellPower, CentreOf(context, id, point));
        }
        if (outcome.dotApplied && context.dotTargets != nullptr) {
            AddUnique(*context.dotTargets, id);
        }
    }

    if (species != nullptr && !context.reported) {
        for (const EffectSpec& effect : species->effects) {
            if (effect.on != EffectTrigger::kHurt || effect.type != EffectType::kThorns) {
                continue;
            }
            // A certain entry takes no draw, since the random part is evaluated only for chances
            // below 1.
            if (effect.chance >= 1.0f ||
                (context.rng != nullptr && NextRandomFloat(*context.rng) < effect.chance)) {
                context.thornsTotal += effect.value;
            }
        }
    }

    const Vector3 centre = CentreOf(context, id, point);
    if (context.hitEvents != nullptr) {
        context.hitEvents->push_back(
            {centre, result.dealt, kHitEventLifeSeconds, kind, killedHere, critFactor > 1.0f || multiplier > 1.0f});
    }

    if (killedHere) {
        RewardKill(context, id, level, rank, *target, centre);
        ReactToHit(context, id, point, result.dealt, true, !context.reported);
    } else if (!skipMark && !(forwarding && context.reported)) {
        ReactToHit(context, id, point, result.dealt, false, !context.reported);
    }
    return {result.dealt, killedHere};
}

// Applies the timed effects straight to the target and returns the rest for the caller to carry
// out. Entries are handled in list order, which matters for the draws and for the spell. On a
// killing blow only lifesteal and spells still count.
HitEffectOutcome ApplyHitEffects(CombatStats& target, const EffectList& effects, float dealt, bool killed,
                                 bool critical, const std::function<float()>& draw)
{
    HitEffectOutcome outcome;
    if (!(dealt > 0.0f)) {
        return outcome;
    }
    for (const EffectSpec& effect : effects) {
        // Entries for being hurt belong to the defender and are never used here; critical entries
        // need a critical blow.
        if (effect.on == EffectTrigger::kHurt || (effect.on == EffectTrigger::kCrit && !critical)) {
            continue;
        }
        if (effect.chance < 1.0f && !(draw && draw() < effect.chance)) {
            continue;
        }
        switch (effect.type) {
        case EffectType::kBleed:
        case EffectType::kBurn:
        case EffectType::kPoison: {
            if (killed) {
                break;
            }
            const DamageKind kind = effect.type == EffectType::kBleed  ? DamageKind::kPhysical
                                    : effect.type == EffectType::kBurn ? DamageKind::kFire
                                                                       : DamageKind::kPoison;
            // The amount is a share of the damage dealt, so 40 dealt with a value of 0.5 passes
            // 20, together with the entry's duration.
            ApplyDamageOverTime(target, dealt * effect.value, effect.seconds, target.level, kind);
            outcome.dotApplied = true;
            break;
        }
        case EffectType::kStun:
            // Immunity is set to the stun's length plus 3 seconds, so a 2 second stun sets 5.
            // Further stuns are ignored until it has run out, which prevents a target from being
            // held by chained stuns.
            if (!killed && target.stunImmunity <= 0.0f) {
                target.frozenTimer = std::max(target.frozenTimer, effect.seconds);
                target.stunTimer = std::max(target.stunTimer, effect.seconds);
                target.stunImmunity = effect.seconds + kStunImmunityExtraSeconds;
            }
            break;
        case EffectType::kSlow:
            if (!killed) {
                // The stronger slow, meaning the lower factor, wins while one is running; once the
                // timer has ended the old factor is stale and is replaced. A new 0.7 over a
                // running 0.5 leaves 0.5 but can still lengthen the timer.
                if (target.speedFactor > effect.value || target.chillTimer <= 0.0f) {
                    target.speedFactor = effect.value;
                }
                target.chillTimer = std::max(target.chillTimer, effect.seconds);
            }
            break;
        case EffectType::kKnockback:
            if (!killed) {
                outcome.knockback += effect.value;
            }
            break;
        case EffectType::kLifesteal:
            // Lifesteal never returns more than a share of the blow, however strong.
            outcome.heal = std::min(dealt * kLifestealCapShare, outcome.heal + dealt * effect.value);
            break;
        case EffectType::kSpell:
            // One blow casts at most one spell: the first entry to pass its roll wins and later
            // ones are ignored.
            if (outcome.spell == SpellId::kNone) {
                outcome.spell = effect.spell;
                outcome.spellPower = effect.value;
            }
            break;
        default:
            break;
        }
    }
    return outcome;
}

// Works on a copy, so the species' shared list is never changed. A factor above 1 raises the
// counts and leaves the chance alone; any other factor lowers the chance and leaves the counts.
LootList ScaleLootEntries(const HitContext& context, const LootList& loot)
{
    LootList scaled = loot;
    if (!context.lootFactor) {
        return scaled;
    }
    for (CreatureLootEntry& entry : scaled) {
        const float factor = context.lootFactor(entry.item);
        if (factor > 1.0f) {
            const auto scale = [factor](std::uint16_t count) {
                // Halves round away from zero: 3 times 1.5 gives 5. The limit of 999 is applied
                // before the cast, so the result fits 16 bits.
                const float grown = std::round(static_cast<float>(count) * factor);
                return static_cast<std::uint16_t>(std::min(grown, static_cast<float>(kMostOfOneItem)));
            };
            entry.min = scale(entry.min);
            entry.max = scale(entry.max);
        } else {
            // A factor that is zero, negative or not a number makes the chance 0, so the entry
            // cannot drop.
            entry.chance *= factor > 0.0f ? factor : 0.0f;
        }
    }
    return scaled;
}

// Expects the limits in ascending order. With 10, 20 and 30, level 15 gives index 1 and level 35
// gives 2. The 0 for an empty list is no valid index, so DropLoot checks for emptiness first.
std::size_t ZoneIndexForLevel(const std::vector<std::int32_t>& zoneMaxLevels, std::int32_t level)
{
    for (std::size_t i = 0; i < zoneMaxLevels.size(); ++i) {
        if (zoneMaxLevels[i] >= level) {
            return i;
        }
    }
    return zoneMaxLevels.empty() ? 0 : zoneMaxLevels.size() - 1;
}

void DropLoot(HitContext& context, std::int32_t targetId, const HitSpecies* species, const Vector3& point)
{
    if (species == nullptr || context.world == nullptr) {
        return;
    }
    const CombatStats* target = context.world->GetCombatStats(targetId);
    const bool oneOff = context.world->IsOneOff(targetId);
    std::vector<RolledItem> rolled;
    // The creature's own list is scaled by the loot factor; the zone lists below are rolled as
    // they are.
    RollLootList(context, ScaleLootEntries(context, species->loot), rolled);

    const ZoneLoot* zones = context.zoneLoot;
    // Zone loot is for hostile species only. The loot and always lists are indexed with a zone
    // found in maxLevels, so both need an entry for each limit.
    if (zones != nullptr && !zones->maxLevels.empty() && species->temper == kHostileTemper) {
        const std::int32_t level = target != nullptr ? target->level : species->stats.level;
        const std::size_t zone = ZoneIndexForLevel(zones->maxLevels, level);
        const bool special = species->boss || oneOff;
        // An ordinary creature also rolls the zone's list when its level lies at least two zones
        // above its species' base level. With limits 10, 20 and 30 and a base level of 5, level 25
        // qualifies and level 15 does not.
        const bool upgrade = !special && zone >= ZoneIndexForLevel(zones->maxLevels, species->stats.level) + 2;
        if (species->loot.empty() || upgrade) {
            RollLootList(context, zones->loot[zone], rolled);
        }
        if (!zones->always[zone].empty()) {
            const int rolls = special ? kBossAlwaysRolls : 1;
            for (int i = 0; i < rolls; ++i) {
                RollLootList(context, zones->always[zone], rolled);
            }
        }
    }

    const LootOrigin origin{target != nullptr ? target->level : 1, target != nullptr ? target->rank : std::uint8_t{0},
                            species->boss, oneOff};
    // The callback that takes the origin is preferred; the plain one is used only when that is
    // empty, so an item is never dropped twice.
    for (const RolledItem& item : rolled) {
        if (context.dropLoot) {
            context.dropLoot(point, item.item, item.count, origin);
        } else if (context.dropItem) {
            context.dropItem(point, item.item, item.count);
        }
    }
}

void TickDamageOverTime(HitContext& context, std::vector<std::int32_t>& ids, float dt)
{
    if (context.world == nullptr) {
        return;
    }
    // The ticks are no blows of the attacker: no on-hit effects, no criticals.
    const EffectList* effects = context.effects;
    const float critChance = context.critChance;
    const float critBonus = context.critBonus;
    // The attack's own values are put back at the end of the function, so no return may be added
    // in between.
    context.effects = nullptr;
    context.critChance = 0.0f;
    context.critBonus = 0.0f;
    const CombatRules& rules = RulesOf(context);
    const bool forwarding = static_cast<bool>(context.forwardHit);

    std::size_t i = 0;
    while (i < ids.size()) {
        const std::int32_t id = ids[i];
        CombatStats* target = context.world->GetCombatStats(id);
        if (target != nullptr) {
            const std::int32_t level = target->level;
            const std::uint8_t rank = target->rank;
            const float damage = StepDamageOverTime(*target, dt);
            if (damage > 0.0f) {
                const Vector3 centre = CentreOf(context, id, Vector3());
                const float sinceHitBefore = target->sinceHit;
                CombatStats copy;
                CombatStats& damaged = forwarding ? (copy = *target) : *target;
                // Ticks pass a full pierce of 1 and use the level and kind stored with the effect,
                // not those of the current attack.
                const DamageResult result =
                    TakeDamage(damaged, {damage, target->dotLevel, target->dotKind, 1.0f}, rules);
                if (result.dealt > 0.0f) {
                    const auto targetId = static_cast<std::uint32_t>(id);
                    // The final argument marks the tick as reported, so a receiver that resolves
                    // it that way leaves out the boss dodge, the boss multiplier and thorns.
                    if (forwarding) {
                        context.forwardHit(targetId, damage, target->dotLevel, target->dotKind, 1.0f,
                                           context.useContextOrigin ? context.origin : centre, true);
                    } else if (!result.killed && sinceHitBefore < kRecentHitSeconds) {
                        // Ticks close to an earlier hit do not count as a fresh one; sinceHit
                        // keeps the value it had before the damage.
                        target->sinceHit = sinceHitBefore;
                    }
                    if (result.killed && !forwarding) {
                        RewardKill(context, id, level, rank, *target, centre);
                        ReactToHit(context, id, centre, result.dealt, true, true);
                    }
                }
            }
            if (target->health > 0.0f && target->dotSeconds > 0.0f) {
                ++i;
                continue;
            }
        }
        // Removes by moving the last id into the gap, so the order of the list is not kept. The
        // index stays put, because the moved id has not been stepped yet.
        ids[i] = ids.back();
        ids.pop_back();
    }

    context.effects = effects;
    context.critChance = critChance;
    context.critBonus = critBonus;
}

// The values may come from another machine, so they are bounded before use: seconds to 0 through
// 60, the factor to 0 through 1. Values that are not finite become 0 seconds and a factor of 1,
// which slows nothing.
void ApplyStatus(HitTargets& world, const CombatRules& rules, std::int32_t id, StatusKind kind, float seconds,
                 float factor)
{
    CombatStats* target = world.GetCombatStats(id);
    if (target == nullptr || target->health <= 0.0f) {
        return;
    }
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestStatusSeconds) : 0.0f;
    factor = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 1.0f;
    switch (kind) {
    case StatusKind::kChill:
        ApplyChill(*target, rules);
        break;
    case StatusKind::kTimeStop:
        // One-off creatures cannot be frozen by a time stop, and for others the rules' own
        // duration limits the seconds asked for.
        if (!world.IsOneOff(id)) {
            target->frozenTimer = std::max(target->frozenTimer, std::min(seconds, rules.timeStopSeconds));
        }
        break;
    case StatusKind::kStun:
        target->frozenTimer = std::max(target->frozenTimer, seconds);
        target->stunTimer = std::max(target->stunTimer, seconds);
        break;
    case StatusKind::kSlow:
        if (factor < target->speedFactor || target->chillTimer <= 0.0f) {
            target->speedFactor = factor;
        }
        target->chillTimer = std::max(target->chillTimer, seconds);
        break;
    default:
        break;
    }
}

bool CreatureHasTag(const HitSpecies& species, std::string_view tag)
{
    // Quadrupeds count as beasts through their body alone, even if their tag list does not say so.
    if (tag == "beast" && species.bodyStyle == kQuadrupedBody) {
        return true;
    }
    return std::find(species.tags.begin(), species.tags.end(), tag) != species.tags.end();
}

bool IsRewardlessKill(const HitTargets& world, std::int32_t id)
{
    return world.GivesNoReward(id);
}

}  // namespace game
