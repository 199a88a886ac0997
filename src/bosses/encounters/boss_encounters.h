// The bosses near the local player, tracked by the session: how far each is, whether the
// player has walked away from the fight, and the phase each has reached as its life falls.
// New encounters and new phases come out as events for the session to announce.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace creatures {

class CreatureWorld;

struct BossEncounter {
    EntityId entityId = 0;           // a creature (0 or more) or a horde unit (negative)
    std::uint32_t speciesIndex = 0;
    std::uint32_t phase = 0;         // phases entered so far, 1-based; 0 before the first
    float baseDamage = 0.0f;         // the stats when the boss was first tracked
    float baseArmour = 0.0f;
    float distance = 0.0f;           // boss centre to the player at the last step
    float awayTimer = 0.0f;          // seconds spent between half and twice the radius
    std::uint8_t away = 0;           // the player has left the fight
};

inline constexpr std::uint8_t kBossEncounterBegins = 0;
inline constexpr std::uint8_t kBossPhaseBegins = 1;

struct BossEncounterEvent {
    std::uint8_t kind = kBossEncounterBegins;
    std::int32_t entityId = 0;
    std::int32_t speciesIndex = 0;
    std::int32_t phase = 0;  // 0 for an encounter, the phase 1-4 for a phase
};

static_assert(sizeof(BossEncounterEvent) == 16, "an event is four words");

// One per session, empty at the start.
struct BossEncounterTracker {
    std::vector<BossEncounter> entries;  // in meeting order until a removal reorders it
    std::vector<EntityId> scratchIds;    // the radius search of every step
};

// One fixed step: follows the tracked bosses, drops the dead and the lost (without an event),
// moves the living into new phases with their factors, and starts tracking the bosses that
// came within their radius. Appends to `events`, which the caller empties before each call.
void UpdateBossEncounters(BossEncounterTracker& tracker, CreatureWorld& world,
                          const std::vector<game::CreatureSpecies>& species, const Vector3& playerPosition,
                          std::vector<BossEncounterEvent>& events, float dt);

// The nearest boss the player has not walked away from (the earlier entry on a tie); null when none.
const BossEncounter* NearestEngagedBoss(const BossEncounterTracker& tracker);

}  // namespace creatures
