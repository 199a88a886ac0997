/*
 * Spreads area attacks over their targets and gathers the resulting damage numbers. Impacts strike
 * at once through HitCreature, while lingering areas deal damage per second scaled by the time
 * step. Poison areas deal nothing themselves: they store a cloud in the target's stats and list
 * its id, and TickPoisonClouds later takes the health. Damage from areas and clouds collects in
 * the pending list until FlushPendingDamageNumbers turns it into hit events, which AgeHitEvents
 * lifts and expires. The caller owns the id, pending and event lists and must keep them between
 * steps.
 */
#include "rules/area_hits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

// Share of the damage lost at the edge of a blast.
constexpr float kEdgeFalloff = 0.5f;
constexpr float kConeNearDistance = 0.3f;
constexpr float kShortDirection = 0.0001f;
constexpr float kBloomReach = 1.0f;  // blocks below the base and above the top
constexpr float kAreaHeightReach = 0.25f;
constexpr float kPendingNumberSeconds = 0.3f;
constexpr float kHitEventRisePerSecond = 1.2f;

const CombatRules kDefaultRules{};

// A context without rules falls back to one shared default, so the returned reference stays valid
// either way.
const CombatRules& RulesOf(const HitContext& context)
{
    return context.rules != nullptr ? *context.rules : kDefaultRules;
}

// A spell past the table has no power, and the callers skip damage that is not above zero.
float SpellPowerOf(const SpellPowerTable& table, SpellId spell)
{
    const auto index = static_cast<std::size_t>(spell);
    return index < table.size() ? table[index] : 0.0f;
}

DamageKind SpellDamageKind(SpellId spell)
{
    return ElementDamageKind(DamageKindGroup(static_cast<std::uint8_t>(spell)));
}

void ReportStatus(HitContext& context, std::int32_t id, StatusKind kind, float seconds)
{
    if (context.onStatus) {
        context.onStatus(static_cast<std::uint32_t>(id), kind, seconds, 0.0f);
    }
}

// Keeps one entry per target and damage kind, so fire and shadow on the same creature show as two
// numbers. The position follows the latest hit, while the age runs on from the first one; steady
// damage therefore still produces a number at intervals instead of postponing it forever.
void AddPendingNumber(std::vector<PendingDamageNumber>& pending, std::int32_t id, DamageKind kind, float dealt,
                      bool killed, const Vector3& centre)
{
    auto entry = std::find_if(pending.begin(), pending.end(), [id, kind](const PendingDamageNumber& number) {
        return number.targetId == id && number.kind == kind;
    });
    if (entry == pending.end()) {
        pending.push_back({id, kind, 0.0f, 0.0f, centre, 0});
        entry = pending.end() - 1;
    }
    entry->amount += dealt;
    entry->position = centre;
    if (killed) {
        entry->killed = 1;
        // A kill makes the entry old enough to be shown at the next flush, without waiting for
        // more damage.
        entry->age = kPendingNumberSeconds;
    }
}

// Runs a hit with the reported flag set: area ticks skip the boss dodge, the
// boss multiplier and thorns.
DamageResult ReportedHit(HitContext& context, std::int32_t id, float amount, std::int32_t level, DamageKind kind,
                         const Vector3& point)
{
    // The earlier value is put back afterwards, because the context is shared and the caller may
    // already have set the flag.
    const bool reported = context.reported;
    context.reported = true;
    const DamageResult result = HitCreature(context, static_cast<std::uint32_t>(id), amount, level, kind, point);
    context.reported = reported;
    return result;
}

// Removes the entries `keep` rejects in one pass, without preserving order. `keep` runs once per
// entry and may change the entry or have side effects, but it must not add to or remove from the
// list.
template <typename T, typename Keep>
void RemoveBySwapping(std::vector<T>& list, Keep keep)
{
    std::size_t i = 0;
    while (i < list.size()) {
        if (keep(list[i])) {
            ++i;
            continue;
        }
        // The last entry takes the freed place and the index stays put, so that entry is tested
        // next. With A, B, C and A rejected, the order of tests is A, C, B.
        list[i] = list.back();
        list.pop_back();
    }
}

}  // namespace

SpellElement DamageKindGroup(std::uint8_t spell)
{
    // The position in this table is the spell's number, so entries must stay in that order. If
    // kLastSpell grows without a new entry here, the added spell silently becomes fire, the
    // element with value 0.
    static constexpr SpellElement kElements[kLastSpell + 1] = {
        SpellElement::kFire,      SpellElement::kFire,      SpellElement::kFire,      SpellElement::kIce,
        SpellElement::kIce,       SpellElement::kLightning, SpellElement::kLightning, SpellElement::kPoison,
        SpellElement::kPoison,    SpellElement::kShadow,    SpellElement::kShadow,    SpellElement::kFire,
        SpellElement::kIce,       SpellElement::kLightning, SpellElement::kPoison,    SpellElement::kShadow,
        SpellElement::kHoly,      SpellElement::kHoly,      SpellElement::kHoly,      SpellElement::kFire,
        SpellElement::kPoison,    SpellElement::kIce,       SpellElement::kLightning, SpellElement::kShadow,
    };
    return spell <= kLastSpell ? kElements[spell] : SpellElement::kFire;
}

DamageKind ElementDamageKind(SpellElement element)
{
    // Listed in the order of SpellElement, whose value is the index. A new element needs its kind
    // at the same position; past the end the result is fire.
    static constexpr DamageKind kKinds[] = {DamageKind::kFire,   DamageKind::kIce,    DamageKind::kLightning,
                                            DamageKind::kPoison, DamageKind::kShadow, DamageKind::kHoly};
    const auto index = static_cast<std::size_t>(element);
    return index < std::size(kKinds) ? kKinds[index] : DamageKind::kFire;
}

void SetSpellPower(SpellPowerTable& table, std::uint8_t spell, float value)
{
    if (spell < table.size()) {
        table[spell] = std::max(value, 0.0f);
    }
}

int HitCreaturesInRadius(HitContext& context, const Vector3& centre, float radius, float amount,
                         std::int32_t level, DamageKind kind)
{
    // Written as negated comparisons so that NaN is rejected as well as zero and negative values.
    // A positive radius also keeps the division below valid.
    if (!(radius > 0.0f) || !(amount > 0.0f) || context.world == nullptr) {
        return 0;
    }
    std::vector<std::int32_t> ids;
    context.world->CollectEntitiesInRadius(centre, radius, ids);
    int killed = 0;
    for (const std::int32_t id : ids) {
        Vector3 target;
        if (!context.world->GetEntityCentre(id, target)) {
            continue;
        }
        // The blocking test is optional; without one nothing shields a target.
        if (context.blocked && context.blocked(centre, target)) {
            continue;
        }
        const float distance = (target - centre).Length();
        // With amount 40 and radius 4, a target at distance 2 takes 40 * (1 - 0.5 * 0.5) = 30. The
        // min holds the loss at half even for a listed entity whose centre lies beyond the radius.
        const float scaled = amount * (1.0f - std::min(1.0f, distance / radius) * kEdgeFalloff);
        if (HitCreature(context, static_cast<std::uint32_t>(id), scaled, level, kind, centre).killed) {
            ++killed;
        }
    }
    return killed;
}

void HitCreaturesInRadiusChilling(HitContext& context, const Vector3& centre, float radius, float amount,
                                  std::int32_t level, DamageKind kind, bool chill)
{
    if (!chill || context.world == nullptr) {
        HitCreaturesInRadius(context, centre, radius, amount, level, kind);
        return;
    }
    // The list is taken before the hits, so the chill goes to those who stood in the radius when
    // the blast struck, whatever the hits change.
    std::vector<std::int32_t> ids;
    context.world->CollectEntitiesInRadius(centre, radius, ids);
    HitCreaturesInRadius(context, centre, radius, amount, level, kind);
    const CombatRules& rules = RulesOf(context);
    for (const std::int32_t id : ids) {
        CombatStats* stats = context.world->GetCombatStats(id);
        if (stats == nullptr) {
            continue;
        }
        // Only survivors are slowed, but the status is reported for every listed entity that has
        // combat stats, including one the blast just killed.
        if (stats->health > 0.0f) {
            ApplyChill(*stats, rules);
        }
        ReportStatus(context, id, StatusKind::kChill, 0.0f);
    }
}

void ApplySpellImpacts(HitContext& context, const std::vector<SpellImpact>& impacts, const SpellPowerTable& power,
                       std::int32_t level)
{
    if (context.world == nullptr) {
        return;
    }
    const CombatRules& rules = RulesOf(context);
    std::vector<std::int32_t> ids;
    for (const SpellImpact& impact : impacts) {
        // Time stop is handled apart from damage and never reaches the power table. Its power is
        // clamped to 0 to 1 and works as a share of the full duration: 0.5 freezes for half of
        // timeStopSeconds.
        if (impact.spell == SpellId::kTimeStop) {
            const float strength = std::clamp(impact.power, 0.0f, 1.0f) * rules.timeStopSeconds;
            ids.clear();
            context.world->CollectEntitiesInRadius(impact.position, impact.radius, ids);
            for (const std::int32_t id : ids) {
                CombatStats* stats = context.world->GetCombatStats(id);
                // One-off entities cannot be frozen.
                if (stats == nullptr || context.world->IsOneOff(id)) {
                    continue;
                }
                // The longer freeze wins, so a weak second cast neither shortens the first nor
                // adds to it.
                stats->frozenTimer = std::max(stats->frozenTimer, strength);
                ReportStatus(context, id, StatusKind::kTimeStop, strength);
            }
            continue;
        }
        const float damage = SpellPowerOf(power, impact.spell) * impact.power;
        if (!(damage > 0.0f)) {
            continue;
        }
        const DamageKind kind = SpellDamageKind(impact.spell);
        const bool ice = kind == DamageKind::kIce;
        // These two burst over their radius even when they carry a target id, so this test has to
        // come before the single-target one.
        if (impact.spell == SpellId::kFireball || impact.spell == SpellId::kIceNova) {
            HitCreaturesInRadiusChilling(context, impact.position, impact.radius, damage, level, kind, ice);
        } else if (impact.targetId != 0) {
            // A direct hit deals the full damage, with no falloff by distance.
            HitCreature(context, impact.targetId, damage, level, kind, impact.position);
            if (ice) {
                const auto id = static_cast<std::int32_t>(impact.targetId);
                // The stats are looked up after the hit and may be missing by then; the chill
                // status is reported all the same.
                if (CombatStats* stats = context.world->GetCombatStats(id)) {
                    ApplyChill(*stats, rules);
                }
                ReportStatus(context, id, StatusKind::kChill, 0.0f);
            }
        } else if (impact.radius > 0.0f) {
            HitCreaturesInRadiusChilling(context, impact.position, impact.radius, damage, level, kind, ice);
        }
    }
}

// Handles each area in two parts: healing for a player standing in a bloom, then damage to the
// creatures in reach. Direct damage goes into `pending`, poison only into the stats and
// `cloudIds`.
float TickSpellAreas(HitContext& context, const std::vector<SpellArea>& areas, const SpellPowerTable& power,
                     std::int32_t level, float dt, const Vector3& playerCentre, float playerMaxHealth,
                     std::vector<std::int32_t>& cloudIds, std::vector<PendingDamageNumber>& pending)
{
    if (!(dt > 0.0f) || context.world == nullptr) {
        return 0.0f;
    }
    const CombatRules& rules = RulesOf(context);
    float bloomHeal = 0.0f;
    float lifesteal = 0.0f;
    std::vector<std::int32_t> targets;
    for (const SpellArea& area : areas) {
        const float perSecond = SpellPowerOf(power, area.spell) * area.power;
        const DamageKind kind = SpellDamageKind(area.spell);
        // The position is the base, so the search is centred halfway up.
        const Vector3 centre = area.position + Vector3(0.0f, area.height * 0.5f, 0.0f);
        if (area.spell == SpellId::kBloom) {
            const float dx = playerCentre.x - area.position.x;
            const float dz = playerCentre.z - area.position.z;
            // The bloom is an upright cylinder, extended by one block at both ends, so a base at y
            // 10 with height 2 reaches a player centre from 9 to 13.
            const bool inside = dx * dx + dz * dz <= area.radius * area.radius &&
                                playerCentre.y >= area.position.y - kBloomReach &&
                                playerCentre.y <= area.position.y + area.height + kBloomReach;
            if (inside) {
                // Overlapping blooms do not add up; only the strongest heals in a step. Lifesteal
                // is summed separately and added at the end.
                bloomHeal = std::max(bloomHeal, playerMaxHealth * rules.bloomHeal * area.power * dt);
            }
        }
        // This comes after the bloom part so that a bloom without damage power still heals.
        if (!(perSecond > 0.0f)) {
            continue;
        }
        targets.clear();
        if (area.targetId != 0) {
            targets.push_back(area.targetId);
        } else {
            // The search sphere grows with a quarter of the height to cover a tall area. Radius 3
            // and height 4 search 4 blocks around a point 2 above the base.
            context.world->CollectEntitiesInRadius(centre, area.radius + area.height * kAreaHeightReach, targets);
        }
        for (const std::int32_t id : targets) {
            if (kind == DamageKind::kPoison) {
                CombatStats* stats = context.world->GetCombatStats(id);
                if (stats == nullptr || stats->health <= 0.0f) {
                    continue;
                }
                // An equal or stronger cloud replaces the running one together with its level; a
                // weaker one leaves both alone. An expired cloud is replaced whatever its
                // strength.
                if (stats->cloudSeconds <= 0.0f || perSecond >= stats->cloudDps) {
                    stats->cloudDps = perSecond;
                    stats->cloudLevel = level;
                }
                // Each step inside the area renews the full duration, even when the cloud is
                // weaker, so the countdown effectively starts on leaving.
                stats->cloudSeconds = rules.poisonSeconds;
                // A duplicate id would make TickPoisonClouds charge the same creature twice per
                // step.
                if (std::find(cloudIds.begin(), cloudIds.end(), id) == cloudIds.end()) {
                    cloudIds.push_back(id);
                }
                continue;
            }
            const Vector3& point = context.useContextOrigin ? context.origin : area.position;
            // The rate is multiplied by the time step: 20 per second over 0.05 s is a hit of 1.
            // Only damage actually dealt counts for the number and the lifesteal.
            const DamageResult result = ReportedHit(context, id, perSecond * dt, level, kind, point);
            if (!(result.dealt > 0.0f)) {
                continue;
            }
            // Starts at the hit point so the number has a position even if the lookup supplies
            // none.
            Vector3 targetCentre = point;
            context.world->GetEntityCentre(id, targetCentre);
            AddPendingNumber(pending, id, kind, result.dealt, result.killed, targetCentre);
            if (kind == DamageKind::kShadow) {
                lifesteal += result.dealt * rules.lifesteal;
            }
        }
    }
    return bloomHeal + lifesteal;
}

// Advances each listed cloud by one step and drops ids whose entity has no stats, is dead or has
// run out of poison. The time left lives in the stats; the list only says whom to visit.
void TickPoisonClouds(HitContext& context, std::vector<std::int32_t>& ids, float dt,
                      std::vector<PendingDamageNumber>& pending)
{
    if (context.world == nullptr) {
        return;
    }
    RemoveBySwapping(ids, [&](std::int32_t id) {
        CombatStats* stats = context.world->GetCombatStats(id);
        if (stats == nullptr) {
            return false;
        }
        float damage = 0.0f;
        if (stats->cloudSeconds > 0.0f && dt > 0.0f) {
            // The last step is cut to the time left, so the total does not depend on the frame
            // rate. With 0.2 s left, dt 0.5 and 10 per second, the damage is 2, not 5.
            const float step = std::min(dt, stats->cloudSeconds);
            // Copied before the reset below, which would otherwise wipe out the damage of the
            // final step.
            const float dps = stats->cloudDps;
            stats->cloudSeconds -= step;
            if (stats->cloudSeconds <= 0.0f) {
                stats->cloudSeconds = 0.0f;
                stats->cloudDps = 0.0f;
            }
            damage = stats->health > 0.0f ? step * dps : 0.0f;
        }
        if (damage > 0.0f) {
            Vector3 centre;
            context.world->GetEntityCentre(id, centre);
            const Vector3& point = context.useContextOrigin ? context.origin : centre;
            const DamageResult result = ReportedHit(context, id, damage, stats->cloudLevel, DamageKind::kPoison, point);
            if (result.dealt > 0.0f) {
                AddPendingNumber(pending, id, DamageKind::kPoison, result.dealt, result.killed, centre);
            }
        }
        // Tested after the hit, so a creature killed by this step leaves the list at once.
        return stats->health > 0.0f && stats->cloudSeconds > 0.0f;
    });
}

// Ages every pending number and turns those old enough into hit events with a full lifetime.
// Damage arriving later for the same target and kind starts a fresh entry.
void FlushPendingDamageNumbers(std::vector<PendingDamageNumber>& pending, float dt, std::vector<HitEvent>& events)
{
    RemoveBySwapping(pending, [&](PendingDamageNumber& number) {
        number.age += dt;
        if (number.age < kPendingNumberSeconds) {
            return true;
        }
        events.push_back(
            {number.position, number.amount, kHitEventLifeSeconds, number.kind, number.killed != 0, false});
        return false;
    });
}

// Moves each event upwards and removes it once its life reaches zero. At 1.2 blocks per second, a
// step of 0.5 s lifts it by 0.6.
void AgeHitEvents(std::vector<HitEvent>& events, float dt)
{
    RemoveBySwapping(events, [dt](HitEvent& event) {
        event.life -= dt;
        event.position.y += kHitEventRisePerSecond * dt;
        return event.life > 0.0f;
    });
}

}  // namespace game
