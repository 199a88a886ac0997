// The flying spell bodies' pass of a spell step: flight, homing, impacts and trails.
// Touches the system, the creatures and, through the blasts, the device and particles.
#pragma once

#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

struct ParticleSystem;
struct World;

// The projectile pass of the step: gravity, homing, the zaps of ball lightning, the flight in
// sub-steps of at most half a block, the impact of each kind, the trails and the expiry.
void UpdateSpellProjectiles(SpellEffectSystem& system, float dt, World* world,
                            ParticleSystem* blockParticles, game::HitTargets* creatures);
