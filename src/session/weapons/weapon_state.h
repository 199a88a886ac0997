#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "rules/projectiles.h"

// What the weapon in the hand keeps between frames, and the calls into rooms that are not
// built yet (each does nothing while empty). The attack cooldown and the struck flag are
// the hand's; the shield-raised state is the creature hits'.

// An arrow as the bow fires it.
struct ArrowShot {
    Vector3 from;
    Vector3 direction;  // unit length
    float speed = 0.0f;
    float damage = 0.0f;
    float gravity = 0.0f;
    std::uint8_t style = 0;
    float secondaryDamage = 0.0f;
};

struct WeaponHooks {
    // A flare thrown from the point with the velocity. Empty: it joins the session's own flares.
    std::function<void(const Vector3& from, const Vector3& velocity)> launchFlare;
    // Empty: the rocket flies as a bomb of the block-particle system.
    std::function<void(const Vector3& from, const Vector3& direction, float speed, float craterRadius)> fireRocket;
    // Empty: the arrow joins the session's own arrows.
    std::function<void(const ArrowShot&)> fireArrow;
    // A melee hit on another player's slot.
    std::function<void(std::uint8_t slot, float damage, const Vector3& at)> strikePlayer;
};

// A flare in flight.
struct ThrownFlare {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;  // seconds since it was thrown
};

struct SessionWeapons {
    float heldWeaponFactor = 1.0f;
    bool flareLatch = false;
    bool attackLatch = false;
    float lastProjectileDamage = 0.0f;
    game::ProjectileList arrows;  // the player's arrows in flight
    std::vector<creatures::CreatureProjectile> drawnArrows;  // the drawing's scratch list
    std::vector<ThrownFlare> flares;
    WeaponHooks hooks;
};
