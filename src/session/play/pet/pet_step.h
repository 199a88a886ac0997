// The pet in the session: brought out from the character, stepped after the creatures, kept
// in the character for saving, and drawn in the shadow and main passes. It touches the pet's
// record, the hero who keeps it, and through the fight's records the world, the player and
// the creatures it bites.
#pragma once

#include "creatures/pet/pet.h"
#include "session/play/combat/combat_context.h"
#include "session/play/pet/pet_riding.h"

struct AppContext;
struct Character;
struct NamingEntry;
struct SessionCharacter;
struct SessionPet;
namespace platform {
struct AppWindow;
}  // namespace platform

// What a step of the pet reads and changes: the pet's record, the fight's records (the
// species and rules, the world and its creatures, the player, the hero and the target bar)
// and the step's length. The frame builds it (PetWorldOf).
struct PetWorld {
    SessionPet& pets;
    CombatWorld fight;
    float stepSeconds = 0.0f;
};

// Makes the pet from a save two blocks behind the player and half a block up; false when its
// species is unknown or cannot be tamed.
bool BringOutPet(const PetWorld& world, const creatures::PetSave& save);

// A creature just tamed becomes the pet at its place; its level is kept within the rules.
bool AdoptTamedCreature(SessionPet& pets, SessionCharacter& character, const AppContext& app,
                        const creatures::PetSave& save, const Vector3& at, float facing);

// One fixed step: the character's pet on the first step, a pet called from the whistle,
// then the pet's behaviour; the character's pet section follows.
void StepSessionPet(const PetWorld& world);

// The pet's share of a kill's experience; the level it reached when it gained one, else 0.
std::int32_t GrantPetXp(SessionPet& pets, const AppContext& app, std::uint64_t xp);
// The naming entry's name for the active pet, kept in the hero.
void RenamePet(SessionPet& pets, Character& hero, const std::string& name);

// The player sits on his pet.
bool IsRidingPet(const SessionPet& pets);

// The rider's race as drawn now (its evolved form when it has one); neutral without one.
RiderRace RiderRaceOf(const AppContext& app, const SessionCharacter& character);

// The ridden pet's effect on the player's next step; the rider's race goes on the pet and
// a changed overload is announced.
MountMotion PrepareMountMotion(const PetWorld& world);

// The naming of a freshly tamed pet opens empty, with the window's typed text dropped.
void OpenPetNaming(NamingEntry& naming, platform::AppWindow* window);
