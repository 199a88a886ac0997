#pragma once

#include <cstdint>

#include "creatures/pet/pet.h"

// The session's pet: the one that is out, the one kept in the whistle, and the taming and
// release state of its keys.
struct SessionPet {
    creatures::Pet pet;
    // The pet kept in the whistle, as the character file keeps it.
    bool storedPresent = false;
    creatures::PetSave stored;
    bool petCallRequest = false;  // the next fixed step brings the stored pet out
    bool characterPetChecked = false;  // the character's pet was brought out (or could not be)
    // The character's pet could not be made (its species is gone): its record is kept as read.
    bool characterPetUnplaced = false;
    float petReleaseWindow = 0.0f;  // seconds left to confirm a release
    // The creature the food in a crouching player's hand draws near: chosen in the fixed
    // step, fed with the use key. A change of candidate starts its bites again.
    std::int32_t tameCandidate = -1;
    std::uint32_t tameBites = 0;
    float scareTimer = 0.0f;     // no creature is drawn near while it runs (sprint, hurt)
    float lureSendTimer = 0.0f;  // a joined client reports its candidate to the host
    std::int32_t lastMountLoad = 0;  // the mount overload last announced
    bool useItemHeld = false;  // the use key in the previous frame, for feeding
};
