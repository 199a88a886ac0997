// The looks of the generic boss attacks near the local player, one function per family of
// moves; each shows only its own attack ids and leaves the others alone.
#pragma once

#include "bosses/effects/attack_look_frame.h"

namespace game {

// pounce, breath, howl, dodge and frost_howl.
void PresentBeastAttack(const AttackLookFrame& look);
// soar, dive, grab, gale, lightning, tempest and perch.
void PresentWingedAttack(const AttackLookFrame& look);
// crawl, bite, coil, lash, spit and rest.
void PresentCrawlerAttack(const AttackLookFrame& look);
// burrow and emerge.
void PresentBurrowAttack(const AttackLookFrame& look);
// smash, sweep, stomp, boulder and exhaust.
void PresentGiantAttack(const AttackLookFrame& look);
// awaken and spikes.
void PresentGiantIceAttack(const AttackLookFrame& look);
// fire_breath, strafe, land, takeoff, tail_whip, geysers, snap and cauldron.
void PresentDragonAttack(const AttackLookFrame& look);

}  // namespace game
