#pragma once

#include <cstdint>
#include <vector>

#include "creatures/world/creature_record.h"
#include "rules/projectiles.h"

// What the weapon in the hand keeps between frames: its factor, latches and arrows in flight.
// The attack cooldown and the struck flag are the hand's; the shield-raised state is the
// creature hits'.

struct SessionWeapons {
    float heldWeaponFactor = 1.0f;
    bool flareLatch = false;
    bool attackLatch = false;
    float lastProjectileDamage = 0.0f;
    game::ProjectileList arrows;  // the player's arrows in flight
    std::vector<creatures::CreatureProjectile> drawnArrows;  // the drawing's scratch list
};
