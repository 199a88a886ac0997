// The weapon in the hand on each frame: the held-weapon factor, the raised shield, the
// flare, and the hitscan, rocket, staff, melee and bow weapons fired or swung by the attack
// key, each limited by its cooldown. It touches only what the hand's view below holds.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/hit_resolution.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/player_damage.h"
#include "session/state/input/hand_aim.h"

struct ParticleSystem;
struct SessionHand;
struct SessionHits;
struct SessionProgression;
struct SessionSpells;
struct SessionWeapons;
struct World;

namespace game {
struct ItemDefinition;
}

// What the weapon in the hand reads and changes: the fight's records (the hero's inventory
// with the held stack, the world, the player, the rules), the hand's keys and cooldown, the
// weapons' and spells' records, the shield, the particles, and this frame's view, input and
// attack factors. The frame's input builds it (WeaponHandOf) once a frame, for the state and the attack.
struct WeaponHand {
    CombatWorld fight;
    SessionHand& hand;
    SessionWeapons& weapons;
    SessionSpells& spells;
    SessionHits& hits;  // the raised shield
    const SessionProgression& progression;  // the worn shield and the pieces the hand may use
    ParticleSystem& particles;
    HandAim aim;
    bool playInput = false;  // no pause menu, panel or dialog stands in front of the game
    PlayerAttackFactors attack;
};

// Every frame before the attack: the factor of the held weapon, the shield raised by the use
// key with an off-hand piece, and the latches, which a released attack key clears.
void UpdateHeldWeaponState(const WeaponHand& held);

// The attack of a held flare or weapon. True when the hand held one (fired or waiting for
// its cooldown), so the bare-hand and tool attack is skipped for the frame.
bool UseHeldWeapon(WeaponHand& held);

// The creatures within reach of the eye, inside the arc around the view and in clear line
// of sight, each hit once through the context with the damage; the number hit.
int SweepMeleeHits(const CombatWorld& fight, game::HitContext& context, const Vector3& eye, const Vector3& view,
                   float reach, float arcDegrees, float damage);

// Whether a swing from the eye along the view reaches a point: within the reach (and not
// nearer than 0.01), and inside the arc when both the horizontal view and the horizontal
// offset are long enough to tell a direction.
bool SwingReaches(const Vector3& eye, const Vector3& view, float reach, float arcDegrees, const Vector3& point);

// One fixed step of `dt` seconds of the player's arrows; what they hit is his hit.
void StepPlayerArrows(SessionWeapons& weapons, CombatWorld fight, float dt);

// The melee bonus of a plunging branch weapon while falling faster than 4 blocks a second.
float PlungeBonus(bool plunge, float verticalSpeed);
