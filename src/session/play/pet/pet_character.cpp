/*
 * Converts a pet between the character's record, the save form and the live pet, and moves it into
 * the session and back. PetSave is the middle form that the conversions pass through.
 * TakeCharacterPet brings the pet in, and KeepPetInCharacter later writes the session's pet over
 * the character's.
 */
#include "session/play/pet/pet_character.h"

#include <algorithm>
#include <limits>

creatures::PetSave PetSaveFromInfo(const PetInfo& info, std::int32_t maxLevel)
{
    creatures::PetSave save;
    save.speciesId = info.species;
    save.name = info.name;
    // std::clamp needs its upper bound to be no less than its lower one, so a maxLevel of 0 is
    // raised to 1 and gives level 1.
    save.level = std::clamp(info.level, 1, std::max(maxLevel, 1));
    // A negative value cast to unsigned would turn into an enormous amount of xp.
    save.xp = info.xp > 0 ? static_cast<std::uint64_t>(info.xp) : 0;
    save.health = info.storedHealth;
    save.variant = static_cast<std::int32_t>(std::min<std::uint32_t>(
        info.variant, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())));
    return save;
}

PetInfo PetInfoFromSave(const creatures::PetSave& save)
{
    PetInfo info;
    info.species = save.speciesId;
    info.name = save.name;
    info.level = save.level;
    info.xp = static_cast<std::int64_t>(
        std::min<std::uint64_t>(save.xp, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
    info.storedHealth = save.health;
    // A negative variant becomes 0, as the cast would otherwise wrap it to a huge number.
    info.variant = static_cast<std::uint32_t>(std::max(save.variant, 0));
    return info;
}

creatures::PetSave PetSaveFromPet(const creatures::Pet& pet)
{
    creatures::PetSave save;
    save.speciesId = pet.speciesId;
    save.name = pet.name;
    save.level = pet.level;
    save.xp = pet.xp;
    save.health = pet.savedHealth;
    save.variant = pet.variant;
    return save;
}

// True means the caller has a pet to place from `out`. A stored pet goes into the session instead,
// and `out` stays untouched. The check is marked done in every case, even without a pet.
bool TakeCharacterPet(const Character& hero, std::int32_t maxLevel, SessionPet& pets, creatures::PetSave& out)
{
    pets.characterPetChecked = true;
    if (!hero.hasPet)
        return false;
    const creatures::PetSave save = PetSaveFromInfo(hero.pet, maxLevel);
    if (hero.petStored) {
        pets.storedPresent = true;
        pets.stored = save;
        return false;
    }
    out = save;
    return true;
}

void KeepPetInCharacter(const SessionPet& pets, Character& hero)
{
    // An active pet wins over a stored one, as the character holds a single pet.
    if (pets.pet.active) {
        hero.hasPet = true;
        hero.pet = PetInfoFromSave(PetSaveFromPet(pets.pet));
        hero.petStored = false;
    } else if (pets.storedPresent) {
        hero.hasPet = true;
        hero.pet = PetInfoFromSave(pets.stored);
        hero.petStored = true;
    } else if (!pets.characterPetUnplaced) {
        hero.hasPet = false;
        hero.pet = PetInfo{};
        hero.petStored = false;
    }
}
