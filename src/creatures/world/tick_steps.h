#pragma once

#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

struct World;

// The passes the creature tick is made of, shared by its source files only.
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

}  // namespace creatures
