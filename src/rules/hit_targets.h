// What the hit code asks of its targets (the creatures and horde units) and their species.
// Those live above the rules, so they answer through these small interfaces; the defaults
// answer as an empty world does: nothing is found, no boss dodges, every blow counts once,
// nothing reacts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/effect_list.h"
#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "rules/stats_loot.h"

namespace game {

// Creatures have ids from 0 up; horde units have negative ids.
class HitTargets {
public:
    virtual ~HitTargets() = default;

    // The stats of a creature or horde unit still in the world (the hit code checks
    // its health); null when there is none.
    virtual CombatStats* GetCombatStats(std::int32_t /*id*/) { return nullptr; }
    virtual std::int32_t GetSpeciesIndex(std::int32_t /*id*/) const { return -1; }
    // True with the body centre when the entity exists.
    virtual bool GetEntityCentre(std::int32_t /*id*/, Vector3& /*centre*/) const { return false; }
    // Appends the awake living creatures (and active horde units) whose bodies come within the radius.
    virtual void CollectEntitiesInRadius(const Vector3& /*centre*/, float /*radius*/,
                                         std::vector<std::int32_t>& /*ids*/) const
    {
    }
    // The nearest body the ray hits within the length.
    virtual bool RayPickEntity(const Vector3& /*origin*/, const Vector3& /*direction*/, float /*length*/,
                               std::int32_t& /*id*/, float& /*distance*/) const
    {
        return false;
    }
    // Pushes the entity away from the point horizontally (bosses and immovable species stay).
    virtual void KnockBack(std::int32_t /*id*/, const Vector3& /*point*/, float /*strength*/) {}
    // Pushes the creatures and horde units within the radius (not bosses or immovable species)
    // outward by push (negative pulls), round the centre by swirl and up by lift, all scaled by
    // 1 - distance / radius. Nothing is pushed until the creatures answer it.
    virtual void ApplyRadialImpulse(const Vector3& /*centre*/, float /*radius*/, float /*push*/, float /*swirl*/,
                                    float /*lift*/)
    {
    }
    // The creature's one-off flag (false for horde units).
    virtual bool IsOneOff(std::int32_t /*id*/) const { return false; }
    // A creature that belongs to another entity (owner set) or is marked for removal,
    // or a horde unit of an event horde: its death gives no reward.
    virtual bool GivesNoReward(std::int32_t /*id*/) const { return false; }

    // A boss's say in a hit. True when the boss dodges a frontal blow struck from the point;
    // the hit then does nothing.
    virtual bool BossDodgeFrontalHit(std::int32_t /*id*/, const Vector3& /*point*/) { return false; }
    // The multiplier of a blow at the point (0 when it rebounds).
    virtual float BossHitMultiplier(std::int32_t /*id*/, const Vector3& /*point*/) { return 1.0f; }
    // How the struck creature answers the blow or its death. `direct` is a player's own blow
    // (a hit spread by an effect is not).
    virtual void ReactToHit(std::int32_t /*id*/, const Vector3& /*point*/, float /*damage*/, bool /*killed*/,
                            bool /*direct*/)
    {
    }
};

// What the hit code reads of a creature species. The full record lives with the creature
// definitions above the rules; `FillHitSpeciesTable` there copies these fields out of it.
struct HitSpecies {
    std::uint8_t temper = 0;  // 0 passive, 1 defensive, 2 hostile
    BaseStats stats;
    LootList loot;
    bool boss = false;  // the species has a boss section
    std::vector<std::string> tags;
    std::uint8_t bodyStyle = 0;  // 1: drawn as a quadruped
    EffectList effects;
};

inline constexpr std::uint8_t kHostileTemper = 2;
inline constexpr std::uint8_t kQuadrupedBody = 1;

// The hit view of every creature species, by species index; empty until it is filled from
// the loaded species list.
struct SpeciesTable {
    std::vector<HitSpecies> species;
};

// The species at the index, or null when it is out of range.
const HitSpecies* GetHitSpecies(const SpeciesTable& table, std::int32_t index);

}  // namespace game
