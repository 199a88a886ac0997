// One simulation step of a spell effect system, its passes in order; the hits and blasts
// it leaves in the system are for the session's rules to apply.
#pragma once

#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

struct ParticleSystem;
struct World;

// One simulation step of a spell effect system: the projectiles and their impacts, the fire
// whirls, the zones, the ageing of every short-lived record and the particles' motion. The
// hits of the step (those queued by the spawn calls first) are in system.hits afterwards, the
// block blasts in system.blasts. The block particles serve only the blasts;
// a null creature world searches, homes, zaps and pushes nothing.
void UpdateParticles(SpellEffectSystem& system, float dt, World* world,
                     ParticleSystem* blockParticles, game::HitTargets* creatures);
