// The parts of the attack-effects pass that later work fills: the hazards and the looks of
// the dungeon bosses, the winged bosses and the named boss styles. Each is called where the
// pass runs it, for one boss in one step.
#pragma once

#include "bosses/effects/effect_context.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

// One taking part creature in one pass.
struct CreatureEffects {
    const EffectContext& context;
    creatures::Creature& creature;
    const CreatureSpecies& species;
    float dt = 0.0f;
    bool newStep = false;  // the attack or its step changed since the last pass
};

// Gameplay, wherever the boss is.
void LaunchBodyStyleHazards(const CreatureEffects& effects);
void LaunchStrikePointHazards(const CreatureEffects& effects);
void LaunchNamedStyleHazards(const CreatureEffects& effects);

// Presentation, near the local player only.
void PresentGenericAttack(const CreatureEffects& effects);
void PresentBodyStyle(const CreatureEffects& effects);
void PresentDungeonBossAttack(const CreatureEffects& effects);
void PresentNamedStyleAttack(const CreatureEffects& effects);
void RunFrostTrail(const CreatureEffects& effects);

}  // namespace game
