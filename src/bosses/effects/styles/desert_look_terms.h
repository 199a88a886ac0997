// What the looks of the desert bosses (the gorgon, the mud drowned, the sun priest) measure on
// top of the shared look frame: how far the running step has got, the moments it crosses in
// this pass, the body's height and how fast the boss walks.
#pragma once

#include "bosses/effects/attack_look_frame.h"

namespace game {

// The running step's progress p, 0..1; 1 for a step of 0.05 s or less.
float StepProgressOf(const AttackLookFrame& look);
// The progress reaches the share in this pass.
bool CrossesProgress(const AttackLookFrame& look, float share);
// The step's clock reaches the second in this pass.
bool CrossesSecond(const AttackLookFrame& look, float second);

// The body's height at its size, in blocks.
float BodyTall(const AttackLookFrame& look);
// The boss's horizontal speed, blocks per second.
float WalkSpeed(const AttackLookFrame& look);

// The step's strike point, when the script has set one.
bool HasStrikePoint(const AttackLookFrame& look);

}  // namespace game
