// What the hazards and looks of the four star styles (ankhor, behemoth, aethelgard, kraken)
// share beyond the forge styles' terms (the ground block under a point, the horizontal speed):
// the running attack's entry, a moment of the step met in this pass and a point round a centre.
#pragma once

#include "bosses/effects/later_attack_effects.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

// The species' entry of the running attack; null between attacks or without an entry.
const BossAttack* RunningAttackEntry(const CreatureEffects& effects);

// The moment (seconds into the step) falls in (elapsed - dt, elapsed].
bool MomentMetThisPass(const creatures::Creature& boss, float moment, float dt);

// (radius sin a, height, radius cos a): a point round a centre at the heading a.
Vector3 HeadingOffset(float radius, float angle, float height);

}  // namespace game
