// The lingering zones' pass of a spell step: ageing, particles, strikes and pulls. Touches
// the system and the creatures it is handed; the world is read only.
#pragma once

#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

struct World;

// The zone pass of the step: ageing and fading, the particles of each kind, and the strikes of
// thunderstorms, blizzards, tesla orbs and grave hands, the pull of the shadow vortex and the
// life drain that follows its victim. The steady area damage is read by the rules instead.
void UpdateSpellZones(SpellEffectSystem& system, float dt, const World* world, game::HitTargets* creatures);
