// What the presentations of the named styles share about a boss and the local player: whether
// the boss is engaged (an attack, a chase, or the player close by), whether it became so in
// this pass (its awakening is heard once), and the rest point and heading it keeps.
#pragma once

#include "bosses/effects/later_attack_effects.h"

namespace game {

// The two reaches of a style: engaged with the player within `engageReach`; the awakening may
// be heard again only once the boss is not engaged and the player is beyond `forgetReach`.
struct EngageReaches {
    float engageReach = 12.0f;
    float forgetReach = 20.0f;
};

struct StylePresence {
    bool engaged = false;
    bool firstEngaged = false;  // engaged in this pass and not heard awakening since
};

// Engaged: in an attack, chasing, or the local player within the reach (horizontally).
bool IsStyleEngaged(const CreatureEffects& effects, float engageReach);

// Updates the boss's awakening mark.
StylePresence NoteStylePresence(const CreatureEffects& effects, EngageReaches reaches);

// The first time only: the rest point becomes the boss's position (or, on the ground, the height
// it stands at in its column) and the rest heading its yaw.
void FixRestPointHere(const CreatureEffects& effects);
void FixRestPointOnGround(const CreatureEffects& effects);

}  // namespace game
