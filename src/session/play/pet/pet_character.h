#pragma once

#include <cstdint>

#include "creatures/pet/pet.h"
#include "saves/character_record.h"
#include "session/state/pet/session_pet.h"

// Between the character file's pet section and the session's pet.

// The save of a stored description. The level is kept within 1..maxLevel: a file's level
// scales the pet's body and stats, so an edited or damaged file must not grow it unbounded.
creatures::PetSave PetSaveFromInfo(const PetInfo& info, std::int32_t maxLevel);
PetInfo PetInfoFromSave(const creatures::PetSave& save);
creatures::PetSave PetSaveFromPet(const creatures::Pet& pet);

// Reads the character's pet section into the session: a stored pet goes into the whistle,
// a pet that was out is returned for bringing out. False when the character has none out.
bool TakeCharacterPet(const Character& hero, std::int32_t maxLevel, SessionPet& pets, creatures::PetSave& out);

// Writes the pet that is out, else the whistle's pet, into the character's pet section; with
// neither the section is cleared. A pet that could not be brought out keeps its section.
void KeepPetInCharacter(const SessionPet& pets, Character& hero);
