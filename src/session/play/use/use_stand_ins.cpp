/*
 * Returns the pet's name while it is ridden, otherwise an empty string.
 */
#include "session/play/use/use_stand_ins.h"

#include "session/play/pet/pet_step.h"
#include "session/state/pet/session_pet.h"

std::string RiddenPetName(const SessionPet& pets) { return IsRidingPet(pets) ? pets.pet.name : std::string(); }
