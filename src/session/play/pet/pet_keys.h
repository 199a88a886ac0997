#pragma once

#include <string>
#include <vector>

#include "models/definitions/creature_species.h"
#include "models/definitions/pet_rules.h"
#include "session/state/pet/session_pet.h"

namespace audio {
struct SoundRequests;
}  // namespace audio

// The pet's keys and the whistle: store and call back, release with a confirmation, and
// mount or get off. Each returns the line the player reads (empty: nothing to say) and
// changes the records only when the action happens.

struct PetKeyResult {
    std::string message;
    std::string log;
    bool whistleSound = false;
    float whistleVolume = 0.9f;
    bool released = false;  // the pet left the world (the session tells the character)
};

inline constexpr float kPetReleaseWindowSeconds = 3.0f;

// The whistle in the hand on a use press.
PetKeyResult UsePetWhistle(SessionPet& pets);

// The pet_release key, or Shift + mount when pet_release has no key (`shiftWording` then
// names the mount key for the confirmation).
struct PetReleaseKeys {
    std::string releaseKey;  // empty: unbound
    std::string mountKey;
};
PetKeyResult PressPetRelease(SessionPet& pets, const PetReleaseKeys& keys, bool throughShiftMount);

// The mount key for the pet: gets off a ridden pet, or mounts one within reach.
struct PetMountContext {
    const std::vector<game::CreatureSpecies>* species = nullptr;
    game::PetRules rules;
    Vector3 rider;
    std::string jumpKey;
    std::string sneakKey;
    bool noRoomToRide = false;  // the rider grown to the seat would not fit here
    audio::SoundRequests* sounds = nullptr;  // the saddle's; none: silent
};
PetKeyResult PressPetMount(SessionPet& pets, const PetMountContext& context);
