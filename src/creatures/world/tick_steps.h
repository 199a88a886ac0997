// The passes the creature tick is made of, shared by its source files only.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

struct World;

namespace creatures {

// What the creature pass knows of the step beyond the creature world itself.
struct CreaturePassStep {
    World& world;
    const SpeciesList& speciesList;
    float dt = 0.0f;
    bool oldReserve = false;
    bool refreshed = false;    // the local player's track was refreshed in this step
    bool underground = false;  // the local player is underground
};

// The joined client's pass: ages and drops dead records, follows the host's snapshots.
void RunClientPass(CreatureWorld& creatures, World& world, float dt);
// The host's pass over every record: sleep, leash, sounds, chases, bosses and the AI.
void RunCreaturePass(CreatureWorld& creatures, const CreaturePassStep& step);

inline float HorizontalDistanceSq(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

// Block and sky light at the point, each over 15.
void SampleCreatureLight(Creature& creature, World& world, const Vector3& at);

// A guard of a settlement whose alarm is up.
bool IsAlarmedGuard(const CreatureWorld& creatures, const Creature& creature);
// The kind's step sound while it walks and its voice now and then (random pitches drawn).
void PlayKindSounds(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species);
// Starts a 12 s chase of a hostile creature, an encounter or an alarmed guard within reach.
void StartChaseWhenDue(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                       const Vector3& nearest);
// Bosses and encounter creatures: a stun lasts at most 1.5 s and none holds for 6 s after it;
// a boss in its last quarter of health shakes off every stun and every slow-down.
void GuardAgainstStuns(Creature& creature, const game::CreatureSpecies& species, float dt);

// Every living member of the group falls asleep.
void SleepGroup(CreatureWorld& creatures, std::int32_t groupId);
// Counts the leash's placement of one of the host's own groups.
void CountOwnerPlacement(CreatureWorld& creatures, std::uint8_t ownerSlot, bool placed);
// Places the record's group again near its owner; when that fails the group sleeps.
bool PlaceGroupAgain(CreatureWorld& creatures, const CreaturePassStep& step, std::uint32_t index);
// After the AI, for a creature that follows nobody: despawn, return home or rejoin the group.
void LeashAfterAi(CreatureWorld& creatures, const CreaturePassStep& step, std::uint32_t index,
                  const game::CreatureSpecies& species);

}  // namespace creatures
