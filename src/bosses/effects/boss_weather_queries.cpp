/*
 * Derives two weather signals from the awake bosses around a point: a darkness level for giants
 * and a yes or no for storm flyers. Both first narrow each creature to an awake boss with a known
 * species, then ask whether its current phase has unlocked a certain attack. They measure distance
 * on the horizontal plane only, so a boss high above counts as near. Nothing is changed or
 * remembered between calls.
 */
#include "bosses/effects/boss_weather_queries.h"

#include <algorithm>
#include <cstdint>

#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kTempest;
using boss_moves::kAwaken;
using boss_moves::kSpikes;

constexpr float kPresenceReach = 48.0f;
constexpr float kGiantPresence = 0.4f;
constexpr float kSpikedGiantPresence = 0.7f;
constexpr float kStormReachShare = 2.0f;  // of the tempest's radius

// An awake boss of the species list; null for anything else.
const CreatureSpecies* AwakeBoss(const creatures::CreatureWorld& creatures, const Creature& creature)
{
    if (creature.awake == 0 || creature.removed != 0 || creatures.species == nullptr) return nullptr;
    const CreatureSpecies* species = GetCreatureSpecies(*creatures.species, creature.speciesIndex);
    return species != nullptr && species->boss.present ? species : nullptr;
}

// The entry of the move once the boss's phase has come to it; null before or without one.
const BossAttack* ReachedEntry(const Creature& boss, const CreatureSpecies& species, std::uint8_t move)
{
    const BossAttack* entry = FindBossAttack(species.boss, move);
    // An entry with from 2 is withheld in phases 0 and 1 and returned from phase 2 on, whether or
    // not the boss is using the move.
    if (entry == nullptr || static_cast<std::int64_t>(BossPhaseIndex(boss, species)) < entry->from) return nullptr;
    return entry;
}

}  // namespace

float BossPresenceNear(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    float presence = 0.0f;
    for (const Creature& creature : creatures.creatures) {
        const CreatureSpecies* species = AwakeBoss(creatures, creature);
        if (species == nullptr || species->giant == 0) continue;
        // A giant in the first step of its awakening doesn't darken the sky yet.
        if (creature.attackId == kAwaken && creature.attackStep == 0) continue;
        if (HorizontalDistance(creature.position, point) > kPresenceReach) continue;
        const bool spiked = ReachedEntry(creature, *species, kSpikes) != nullptr;
        // The largest value wins, so a second giant neither adds to the darkness nor lowers a
        // spiked one's 0.7.
        presence = std::max(presence, spiked ? kSpikedGiantPresence : kGiantPresence);
    }
    return presence;
}

bool StormBossOverhead(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    return std::any_of(creatures.creatures.begin(), creatures.creatures.end(), [&](const Creature& creature) {
        const CreatureSpecies* species = AwakeBoss(creatures, creature);
        if (species == nullptr || species->movementType != MovementType::kAir) return false;
        const BossAttack* tempest = ReachedEntry(creature, *species, kTempest);
        // A tempest of radius 20 counts as overhead up to and including 40 blocks away.
        return tempest != nullptr && HorizontalDistance(creature.position, point) <= kStormReachShare * tempest->radius;
    });
}

}  // namespace game
