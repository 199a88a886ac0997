// The secondary spell of a staff charged by holding the use key: the charge grows with the
// simulation time (full after 1.2 s) and releasing the key casts the spell where the player
// looks, with the charge as its power. Once per frame, after the attack. It touches the
// spells and the hand, and pays the mana through the combat world.
#pragma once

#include "core/vector_math.h"
#include "session/play/combat/player_damage.h"

struct CombatWorld;
struct SessionHand;
struct SessionSpells;
namespace game {
struct ItemDefinition;
}

// What the charge reads of this frame, gathered by the frame.
struct StaffFrame {
    const game::ItemDefinition* held = nullptr;  // the usable held item; null: none
    bool playing = false;       // no panel, dialog or pause menu takes the keys
    Vector3 tip;                // where the charge glows: the held item's tip as last drawn
    float simSeconds = 0.0f;    // the simulation time of the frame
    PlayerAttackFactors attack;  // what the player's stats make of the spell's damage
    float heldWeaponFactor = 1.0f;
};

void RunChargedStaff(SessionSpells& spells, SessionHand& hand, CombatWorld fight, const StaffFrame& frame);
