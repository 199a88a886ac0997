// One hit of a player (or of anything the session lets hit like one) on a
// creature or horde unit: criticals, effect bonuses, boss dodges and weak
// points, the damage, on-hit effects, thorns, damage numbers, loot and kill
// credit. The session's wiring comes in through the context, so the same code
// runs solo, on a host and on a joined client.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/effect_list.h"
#include "content/spell_names.h"
#include "core/vector_math.h"
#include "rules/combat_rules.h"
#include "rules/combat_stats.h"
#include "rules/hit_targets.h"
#include "rules/stats_loot.h"

namespace game {

// A status the context's status callback reports (a joined client sends it to the host).
enum class StatusKind : std::uint8_t {
    kNone = 0,
    kChill = 1,     // one chill stack
    kTimeStop = 2,  // frozen for the seconds
    kStun = 3,      // frozen and stunned for the seconds
    kSlow = 4,      // the seconds and a speed factor
};

// Who the loot came from, for its rarity.
struct LootOrigin {
    std::int32_t level = 1;
    std::uint8_t rank = 0;
    bool boss = false;    // the species has a boss section
    bool oneOff = false;  // the creature's one-off flag
};

struct KillRecord {
    std::int32_t targetId = 0;
    std::int32_t speciesIndex = -1;
    std::int32_t level = 1;
    std::uint8_t rank = 0;
    Vector3 position;  // the target centre
    std::uint32_t attackerMask = 0;
};

// The life a damage number starts with, in seconds.
inline constexpr float kHitEventLifeSeconds = 1.1f;

// A damage number to draw.
struct HitEvent {
    Vector3 position;
    float amount = 0.0f;
    float life = kHitEventLifeSeconds;
    DamageKind kind = DamageKind::kPhysical;  // as given to the hit, before forcePure
    bool killed = false;
    bool emphasised = false;  // critical, or a boss multiplier above 1
};

// Attacker slots at or above this set no bit of the target's attacker mask.
inline constexpr std::uint8_t kNoAttackerSlot = 32;

// One attack's world, rules, callbacks and lists, built by the session. Every
// pointer may be null and every function object empty, unless noted.
struct HitContext {
    HitTargets* world = nullptr;
    const SpeciesTable* species = nullptr;
    const CombatRules* rules = nullptr;  // null: the default rules
    std::function<void(const Vector3&, std::uint16_t, std::uint16_t)> dropItem;
    std::vector<HitEvent>* hitEvents = nullptr;
    std::uint32_t* rng = nullptr;  // every random draw; without it nothing random happens
    std::int32_t lastTarget = -1;
    std::vector<KillRecord>* kills = nullptr;
    std::uint8_t attackerSlot = kNoAttackerSlot;
    bool forcePure = false;
    std::function<void(std::uint32_t, StatusKind, float, float)> onStatus;
    float critChance = 0.0f;
    float critBonus = 0.0f;
    bool exposedHit = false;
    bool exposedConsumed = false;
    std::int32_t critCount = 0;
    const EffectList* effects = nullptr;
    std::vector<std::int32_t>* dotTargets = nullptr;
    float healTotal = 0.0f;
    float thornsTotal = 0.0f;
    std::function<float(std::uint16_t)> lootFactor;
    const ZoneLoot* zoneLoot = nullptr;
    std::function<bool(const Vector3&, const Vector3&)> blocked;
    std::function<void(const Vector3&, std::uint16_t, std::uint16_t, const LootOrigin&)> dropLoot;
    // Set on a joined client: the hit is computed locally and reported to the host.
    std::function<void(std::uint32_t, float, std::int32_t, DamageKind, float, const Vector3&, bool)> forwardHit;
    float basePierce = 0.0f;
    // Without the boss dodge, the boss multiplier and the target's thorns.
    bool reported = false;
    bool useContextOrigin = false;
    Vector3 origin;
    std::function<void(SpellId, float, const Vector3&)> castSpell;
};

// What the on-hit effects of one hit came to.
struct HitEffectOutcome {
    float heal = 0.0f;
    float knockback = 0.0f;
    bool dotApplied = false;
    SpellId spell = SpellId::kNone;
    float spellPower = 0.0f;
};

// The session's uniform draw in [0, 1): a 32-bit xorshift step of the state (a state of 0 is
// replaced by 0x9E3779B9 first), its top 24 bits as the fraction.
float NextRandomFloat(std::uint32_t& state);

DamageResult HitCreature(HitContext& context, std::uint32_t targetId, float amount, std::int32_t attackerLevel,
                         DamageKind kind, const Vector3& point);
// `draw` may be empty: entries with a chance below 1 are then skipped.
HitEffectOutcome ApplyHitEffects(CombatStats& target, const EffectList& effects, float dealt, bool killed,
                                 bool critical, const std::function<float()>& draw);
void DropLoot(HitContext& context, std::int32_t targetId, const HitSpecies* species, const Vector3& point);
LootList ScaleLootEntries(const HitContext& context, const LootList& loot);
// The first zone whose highest level reaches the level; past the last, the last; empty: 0.
std::size_t ZoneIndexForLevel(const std::vector<std::int32_t>& zoneMaxLevels, std::int32_t level);
// One step of the damage-over-time effects of the listed targets; ids leave the
// list when their target is gone, dead or no longer affected.
void TickDamageOverTime(HitContext& context, std::vector<std::int32_t>& ids, float dt);
// The host's side of a status a client reported.
void ApplyStatus(HitTargets& world, const CombatRules& rules, std::int32_t id, StatusKind kind, float seconds,
                 float factor);
bool CreatureHasTag(const HitSpecies& species, std::string_view tag);
bool IsRewardlessKill(const HitTargets& world, std::int32_t id);

}  // namespace game
