#pragma once

#include "creatures/pet/pet.h"
#include "session/play/pet/pet_riding.h"

struct GameSession;
struct SessionPet;
class IRenderDevice;

// The pet in the session: brought out from the character, stepped after the creatures, kept
// in the character for saving, and drawn in the shadow and main passes.

// Makes the pet from a save two blocks behind the player and half a block up; false when its
// species is unknown or cannot be tamed.
bool BringOutPet(GameSession& session, const creatures::PetSave& save);

// A creature just tamed becomes the pet at its place; its level is kept within the rules.
bool AdoptTamedCreature(GameSession& session, const creatures::PetSave& save, const Vector3& at, float facing);

// One fixed step: the character's pet on the first step, a pet called from the whistle,
// then the pet's behaviour; the character's pet section follows.
void StepSessionPet(GameSession& session);

// The pet's share of a kill's experience; the level it reached when it gained one, else 0.
std::int32_t GrantPetXp(GameSession& session, std::uint64_t xp);
// The naming entry's name for the active pet, kept in the character.
void RenamePet(GameSession& session, const std::string& name);

// The player sits on his pet.
bool IsRidingPet(const SessionPet& pets);

// The rider's race as drawn now (its evolved form when it has one); neutral without one.
RiderRace RiderRaceOf(const GameSession& session);

// The ridden pet's effect on the player's next step; the rider's race goes on the pet and
// a changed overload is announced.
MountMotion PrepareMountMotion(GameSession& session);

// The naming of a freshly tamed pet opens empty, with the window's typed text dropped.
void OpenPetNaming(GameSession& session);

void DrawSessionPet(GameSession& session, IRenderDevice& device, bool shadowPass);
