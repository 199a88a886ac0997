// Attacks that hit several targets or linger: blasts, cones, spell impacts,
// spell areas and poison clouds, each ending in HitCreature per target, and the
// damage numbers they gather.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/spell_names.h"
#include "core/vector_math.h"
#include "rules/hit_resolution.h"

namespace game {

enum class SpellElement : std::uint8_t {
    kFire = 0,
    kIce = 1,
    kLightning = 2,
    kPoison = 3,
    kShadow = 4,
    kHoly = 5,
};

// The element of a spell; fire for none and for values past the spells.
SpellElement DamageKindGroup(std::uint8_t spell);
// The damage kind an element deals.
DamageKind ElementDamageKind(SpellElement element);

// The damage one unit of a spell's power deals on impact, and per second in a
// lingering area, indexed by spell.
inline constexpr std::size_t kSpellPowerSlots = 32;
using SpellPowerTable = std::array<float, kSpellPowerSlots>;
// Stores max(value, 0) for a spell below 32.
void SetSpellPower(SpellPowerTable& table, std::uint8_t spell, float value);

struct SpellImpact {
    SpellId spell = SpellId::kNone;
    Vector3 position;
    float radius = 0.0f;
    std::uint32_t targetId = 0;  // 0: none
    float power = 0.0f;
};

// A lingering spell effect standing on its base.
struct SpellArea {
    SpellId spell = SpellId::kNone;
    Vector3 position;  // the base
    float radius = 0.0f;
    float height = 0.0f;
    float timeLeft = 0.0f;  // kept by the spell code; not read here
    float power = 0.0f;
    std::int32_t targetId = 0;  // 0: none
};

// Damage of several steps on one target, shown as one number once it is 0.3 s old.
struct PendingDamageNumber {
    std::int32_t targetId = 0;
    DamageKind kind = DamageKind::kPhysical;
    float amount = 0.0f;
    float age = 0.0f;
    Vector3 position;
    std::uint8_t killed = 0;
};

using BlockedTest = std::function<bool(const Vector3&, const Vector3&)>;

// Full damage at the centre, half at the edge; returns the number killed.
int HitCreaturesInRadius(HitContext& context, const Vector3& centre, float radius, float amount,
                         std::int32_t level, DamageKind kind);
// With chill, every entity listed in the radius is chilled afterwards, even one whose hit was blocked.
void HitCreaturesInRadiusChilling(HitContext& context, const Vector3& centre, float radius, float amount,
                                  std::int32_t level, DamageKind kind, bool chill);
void ApplySpellImpacts(HitContext& context, const std::vector<SpellImpact>& impacts, const SpellPowerTable& power,
                       std::int32_t level);
// Returns the health the areas give the player (bloom and shadow lifesteal).
float TickSpellAreas(HitContext& context, const std::vector<SpellArea>& areas, const SpellPowerTable& power,
                     std::int32_t level, float dt, const Vector3& playerCentre, float playerMaxHealth,
                     std::vector<std::int32_t>& cloudIds, std::vector<PendingDamageNumber>& pending);
void TickPoisonClouds(HitContext& context, std::vector<std::int32_t>& ids, float dt,
                      std::vector<PendingDamageNumber>& pending);
void FlushPendingDamageNumbers(std::vector<PendingDamageNumber>& pending, float dt, std::vector<HitEvent>& events);
void AgeHitEvents(std::vector<HitEvent>& events, float dt);

}  // namespace game
