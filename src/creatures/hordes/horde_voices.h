// The voices of horde units: an attack sound, and a hurt or death sound, by the family the
// species belongs to (ogre, zombie, skeleton, insect or any other).
#pragma once

#include <cstdint>

namespace game {
struct CreatureSpecies;
}  // namespace game

namespace creatures {

enum class HordeVoiceFamily : std::uint8_t { kOgre, kZombie, kSkeleton, kInsect, kOther };

// One sound as the audio engine plays it at a point; sound 0 with volume 0 is none.
struct HordeVoice {
    std::uint16_t sound = 0;
    float volume = 0.0f;
    float pitch = 1.0f;
    float referenceDistance = 2.0f;
    float maxDistance = 25.0f;

    bool Plays() const { return volume > 0.0f; }
};

// The first family whose test the species passes: ogres by id or faction, then zombies,
// skeletons and insects by id (insects also by body style).
HordeVoiceFamily VoiceFamilyOf(const game::CreatureSpecies& species);
HordeVoice AttackVoiceOf(HordeVoiceFamily family);
HordeVoice HurtVoiceOf(HordeVoiceFamily family, bool killed);

// PickCreatureAttackVoice and PickCreatureVoice (horde_system.h) play these at the unit's feet.

}  // namespace creatures
