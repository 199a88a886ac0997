// What every swimming boss's script works with in one step: the boss, its species, the world,
// the step length, the target and the values the sea step measures once before the script runs.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct BossAttack;
struct CreatureSpecies;

struct SeaBossFrame {
    creatures::CreatureWorld& creatures;
    creatures::Creature& boss;
    const CreatureSpecies& species;
    const World& world;
    float dt = 0.0f;
    Vector3 target;              // the nearest player's feet
    std::uint8_t entryCount = 0; // attack entries in use, at most 12
    float lifeShare = 1.0f;
    std::uint8_t phase = 0;
    bool fighting = false;       // the chase timer runs
    float bodyHeight = 0.0f;     // species height × size scale
    float reach = 0.0f;          // body radius + 1.1
    float pace = 1.0f;           // speed and slow multipliers of the boss's combat stats
    float mouthForward = 0.5f;   // the mouth's forward offset at yaw 0, at least 0.5
    float mouthHeight = 0.0f;
    Vector3 facing;              // (sin yaw, 0, cos yaw)
    float yawToTarget = 0.0f;
    // The same step as the walking bosses' helpers take it (ending an attack, sounds, bursts).
    BossStep step;
    // While an attack runs, the sea step has already advanced its elapsed time: the running
    // slot's entry (null for slot 255 or beyond the entries in use) and whether the step's
    // time is up this call.
    const BossAttack* entry = nullptr;
    bool stepEnds = false;
};

}  // namespace game
