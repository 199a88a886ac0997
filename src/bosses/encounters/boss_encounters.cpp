/*
 * Keeps a list of the bosses the player has met and reports meetings and new phases as events.
 * Each update first follows the entries it already holds, dropping bosses that are dead or gone,
 * and then searches around the player for new ones, so a boss met in one update has its phase
 * checked from the next. Negative ids are horde units and the others creature records; small
 * lookup helpers hide that split. NearestEngagedBoss relies on the distance and away mark left by
 * the latest update.
 */
#include "bosses/encounters/boss_encounters.h"

#include <algorithm>

#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace creatures {
namespace {

// Beyond twice the radius the player has left the fight at once; between half the radius
// and twice it, after this long.
constexpr float kFarRadiusFactor = 2.0f;
constexpr float kNearRadiusFactor = 0.5f;
constexpr float kAwayAfterSeconds = 10.0f;
// Set just past the limit on purpose: a player who returns only to the middle band is still away,
// and has to come within half the radius to engage again.
constexpr float kAwayAtOnceTimer = 11.0f;

// Gives a pointer to the live stats, so FollowBoss changes the boss itself through it; null when
// the id is not found.
game::CombatStats* StatsOf(CreatureWorld& world, EntityId id)
{
    if (id < 0) {
        return world.hordes.UnitStats(id);
    }
    Creature* creature = world.FindCreatureById(id);
    return creature != nullptr ? &creature->stats : nullptr;
}

bool CentreOf(const CreatureWorld& world, EntityId id, Vector3& centre)
{
    if (id < 0) {
        return world.hordes.UnitCenter(id, centre);
    }
    return world.GetEntityCentre(id, centre);
}

std::int32_t SpeciesIndexOf(const CreatureWorld& world, EntityId id)
{
    if (id < 0) {
        return world.hordes.UnitSpecies(id);
    }
    const Creature* creature = world.FindCreatureById(id);
    return creature != nullptr ? static_cast<std::int32_t>(creature->speciesIndex) : -1;
}

// The radius query lists creatures in record order, horde units after them: one walk along
// the records from `cursor` finds each in turn, where a search from the start for every id
// made the scan grow with the creatures times the ids round the player.
std::int32_t SpeciesIndexAlong(const CreatureWorld& world, EntityId id, std::size_t& cursor)
{
    if (id < 0) {
        return world.hordes.UnitSpecies(id);
    }
    const std::vector<Creature>& records = world.creatures;
    // The cursor stops just after each match, so the next id continues from there. An id that is
    // out of order runs it to the end, and the full lookup below then answers for it and for later
    // creature ids: slower, but with the same result.
    for (; cursor < records.size(); ++cursor) {
        const Creature& creature = records[cursor];
        if (creature.id == id && creature.removed == 0) {
            ++cursor;
            return static_cast<std::int32_t>(creature.speciesIndex);
        }
    }
    return SpeciesIndexOf(world, id);
}

const game::CreatureSpecies* BossSpecies(const std::vector<game::CreatureSpecies>& species, std::int32_t index)
{
    if (index < 0) {
        return nullptr;
    }
    const game::CreatureSpecies* found = game::GetCreatureSpecies(species, static_cast<std::uint32_t>(index));
    return found != nullptr && found->boss.present ? found : nullptr;
}

// Keeps a boss from being entered twice, which would announce it again and take damage already
// raised by a phase as its base.
bool IsTracked(const BossEncounterTracker& tracker, EntityId id)
{
    return std::any_of(tracker.entries.begin(), tracker.entries.end(),
                       [id](const BossEncounter& entry) { return entry.entityId == id; });
}

void PushPhaseEvent(std::vector<BossEncounterEvent>& events, const BossEncounter& entry, std::uint32_t phase)
{
    events.push_back({kBossPhaseBegins, entry.entityId, static_cast<std::int32_t>(entry.speciesIndex),
                      static_cast<std::int32_t>(phase)});
}

// Follows one tracked boss; false when it is dead or gone and its entry must go.
bool FollowBoss(BossEncounter& entry, CreatureWorld& world, const std::vector<game::CreatureSpecies>& species,
                const Vector3& playerPosition, std::vector<BossEncounterEvent>& events, float dt)
{
    game::CombatStats* stats = StatsOf(world, entry.entityId);
    const game::CreatureSpecies* kind = game::GetCreatureSpecies(species, entry.speciesIndex);
    Vector3 centre;
    if (stats == nullptr || stats->health <= 0.0f || kind == nullptr ||
        !CentreOf(world, entry.entityId, centre)) {
        return false;
    }
    entry.distance = (centre - playerPosition).Length();
    // With a radius of 40, beyond 80 blocks the boss is away at once, between 20 and 80 the timer
    // runs, and at 20 or less the boss is engaged and the timer starts over.
    const float radius = kind->boss.radius;
    if (entry.distance > kFarRadiusFactor * radius) {
        entry.away = 1;
        entry.awayTimer = kAwayAtOnceTimer;
        return true;  // the phase waits until the player is back in range
    }
    if (entry.distance > kNearRadiusFactor * radius) {
        entry.awayTimer += dt;
        if (entry.awayTimer > kAwayAfterSeconds) {
            entry.away = 1;
        }
    } else {
        entry.awayTimer = 0.0f;
        entry.away = 0;
    }

    // A maximum health of zero counts as an empty share and avoids the division.
    const float share = stats->maxHealth > 0.0f ? stats->health / stats->maxHealth : 0.0f;
    const std::uint32_t phase = game::BossPhaseForHealth(kind->boss, share);
    if (phase <= entry.phase) {
        return true;  // a phase is never left, even when the boss heals
    }
    // One heavy hit can cross several thresholds. Going from phase 1 to 3 reports 2 and then 3, so
    // no phase's line is lost, but only the factors of phase 3 are applied.
    for (std::uint32_t skipped = entry.phase + 1; skipped < phase; ++skipped) {
        PushPhaseEvent(events, entry, skipped);
    }
    entry.phase = phase;
    PushPhaseEvent(events, entry, phase);
    // The phase is above the stored one here, so it is at least 1 and the index does not wrap; it
    // must also not exceed the number of phases.
    const game::BossPhase& factors = kind->boss.phases[phase - 1];
    // Scaled from the values noted at the meeting, so phases do not multiply each other: a base of
    // 10 with factors 1.5 and then 2 ends at 20, not 30.
    stats->damage = factors.damage * entry.baseDamage;
    stats->armor = factors.armor * entry.baseArmour;
    stats->speedFactor = factors.speed;
    return true;
}

float LargestBossRadius(const std::vector<game::CreatureSpecies>& species)
{
    float largest = 0.0f;
    for (const game::CreatureSpecies& kind : species) {
        if (kind.boss.present) {
            largest = std::max(largest, kind.boss.radius);
        }
    }
    return largest;
}

}  // namespace

void UpdateBossEncounters(BossEncounterTracker& tracker, CreatureWorld& world,
                          const std::vector<game::CreatureSpecies>& species, const Vector3& playerPosition,
                          std::vector<BossEncounterEvent>& events, float dt)
{
    // A removal moves the last entry into the freed place, which is then looked at again.
    std::size_t i = 0;
    while (i < tracker.entries.size()) {
        if (FollowBoss(tracker.entries[i], world, species, playerPosition, events, dt)) {
            ++i;
            continue;
        }
        tracker.entries[i] = tracker.entries.back();
        tracker.entries.pop_back();
    }

    // One search wide enough for any boss species; each boss found is then held to its own radius.
    // With no boss species the radius is 0 and the search is skipped.
    const float searchRadius = LargestBossRadius(species);
    if (!(searchRadius > 0.0f)) {
        return;
    }
    tracker.scratchIds.clear();
    world.CollectEntitiesInRadius(playerPosition, searchRadius, tracker.scratchIds);
    // Starts over with each search, as the walk along the records only goes forward.
    std::size_t cursor = 0;
    for (const EntityId id : tracker.scratchIds) {
        const std::int32_t speciesIndex = SpeciesIndexAlong(world, id, cursor);
        const game::CreatureSpecies* kind = BossSpecies(species, speciesIndex);
        if (kind == nullptr || IsTracked(tracker, id)) {
            continue;
        }
        const game::CombatStats* stats = StatsOf(world, id);
        Vector3 centre;
        if (stats == nullptr || stats->health <= 0.0f || !CentreOf(world, id, centre)) {
            continue;
        }
        const float distance = (centre - playerPosition).Length();
        // With a largest radius of 60, a boss whose own radius is 30 is found at 45 blocks but not
        // yet met.
        if (distance > kind->boss.radius) {
            continue;
        }
        BossEncounter entry;
        entry.entityId = id;
        entry.speciesIndex = static_cast<std::uint32_t>(speciesIndex);
        // Noted before any phase factor has touched the stats, since every later phase is computed
        // from these two values.
        entry.baseDamage = stats->damage;
        entry.baseArmour = stats->armor;
        entry.distance = distance;
        tracker.entries.push_back(entry);
        events.push_back({kBossEncounterBegins, id, speciesIndex, 0});
    }
}

// The pointer leads into the tracker's own list, so it must not be kept across an update, which
// may move or remove entries. Null when no boss is engaged; on equal distances the earlier entry
// stays.
const BossEncounter* NearestEngagedBoss(const BossEncounterTracker& tracker)
{
    const BossEncounter* nearest = nullptr;
    for (const BossEncounter& entry : tracker.entries) {
        if (entry.away == 0 && (nearest == nullptr || entry.distance < nearest->distance)) {
            nearest = &entry;
        }
    }
    return nearest;
}

}  // namespace creatures
