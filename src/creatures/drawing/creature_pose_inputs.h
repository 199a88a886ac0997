// What the posing of one creature is told this pass: how it moves and faces, what it holds and
// swings, and the warning and stagger states a player reads an attack by.
#pragma once

#include "core/vector_math.h"
#include "creatures/drawing/pose_test_probe.h"
#include "creatures/world/creature_record.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/pose/pose_params.h"

namespace creatures {

class BossPort;

struct CreaturePoseInputs {
    PoseParams params;
    HeldModel rightHand;
    HeldModel leftHand;
};

// What the pass knows besides the creature.
struct PoseInputContext {
    Vector3 player;                // the player position of the last tick
    float telegraphWindow = 0.0f;  // the difficulty's wind-up warning, seconds; 0 shows none
    const PoseTestProbe* probe = nullptr;  // none: off
    float probeClock = 0.0f;
    bool shadowPass = false;
    const BossPort* port = nullptr;  // the session's boss engine; none: the looks that need a body point stay plain
    float effectClock = 0.0f;        // the boss attack effects' clock
};

// True when the body swims: not flying, with its water share at the swimming threshold.
bool BodySwims(const PhysicsBody& body);

// Fills the inputs from the creature and its species. In the main pass a pending swing start
// of an armed creature is consumed (cleared); the shadow pass changes nothing.
void FillCreaturePoseInputs(Creature& creature, const game::CreatureSpecies& species, const PoseInputContext& context,
                            CreaturePoseInputs& out);

}  // namespace creatures
