// What the evolution ceremony does to the world round the player besides its clock: the
// charge sound, the sparks and damage immunity of the rise, and the burst's sounds,
// particles and push on the creatures that are not passive. The frame keeps the clock.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct ParticleSystem;
namespace creatures {
class CreatureWorld;
}  // namespace creatures
namespace game {
struct CombatStats;
}  // namespace game

// 0.6 + 0.2 per evolution stage: how hard the burst pushes and how far its light runs.
float CeremonyStrength(std::int32_t evolutionStage);

// What the effects reach.
struct CeremonyEffectRecords {
    Vector3 feet;                           // the player's position
    game::CombatStats& playerCombat;        // its damage-immunity timer
    ParticleSystem& particles;              // the block particles
    creatures::CreatureWorld* creatures = nullptr;  // none: nobody is pushed
    audio::SoundRequests* sounds = nullptr;         // the burst's blast; none: silent
};

// The first frame: the charge sound.
void PlayCeremonyStart(const CeremonyEffectRecords& records);
// One frame of the rise: immunity kept up, and now and then a gold spark on the ground round the player.
void PlayCeremonyRise(const CeremonyEffectRecords& records);
// The frame that crosses into the burst.
void PlayCeremonyBurst(const CeremonyEffectRecords& records, float strength);

// A living creature or horde unit whose species is not passive.
bool IsNonPassiveCreature(const creatures::CreatureWorld& world, std::int32_t id);
