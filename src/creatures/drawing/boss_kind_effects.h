// Each dungeon boss's own attack effects, built in the main pass for every awake living boss
// of an animation set within its set's range of the camera: rings, columns, strands and beams
// of effect blocks and marker boxes tied to the attack, its step and the boss's body points.
#pragma once

#include "core/vector_math.h"
#include "creatures/drawing/effect_blocks.h"
#include "creatures/world/boss_effect_records.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace creatures {

class BossPort;

// Horizontal blocks from the camera within which an animation set's effects are built; 0 for
// a species with none.
float BossKindEffectRange(game::BossAnimation kind);

// The attack-effect lists give the whirlwinds and falling hazards that belong to the boss;
// the player (of the last tick) is the one its grasp can chain; some sets show part of their
// effects only nearer the camera than their whole range.
void AddBossKindEffects(EffectBlockLists& lists, const Creature& boss, const game::CreatureSpecies& species,
                        const BossEffectLists& effects, const BossPort& port, const ModelLibrary& library,
                        const Vector3& player, float effectClock, float cameraDistance);

}  // namespace creatures
