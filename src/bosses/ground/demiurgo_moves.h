// The steps of the void architect's attacks, shared between its files, and the small terms they
// are written in: its body's width and height, the blow, and the probe's species name.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

inline constexpr float kDemiurgoNobodyNear = 1.0e9f;
inline constexpr float kDemiurgoShortestRecover = 0.3f;

// The boss's body width and height: its species' movement size × its size scale.
float DemiurgoBodyWidth(const BossStep& step);
float DemiurgoBodyHeight(const BossStep& step);
// (3 − 2p) × p².
float Smoothstep(float p);
// The recovery: the next step, lasting max(0.3, `recover`).
ScriptEnd StartDemiurgoRecovery(const BossStep& step, const ScriptTerms& terms);

// Void weave: the glide to the boss's place on the circle, then the six shadow lunges.
ScriptEnd WeaveGlide(const BossStep& step, const ScriptTerms& terms);
ScriptEnd WeaveLunge(const BossStep& step, const ScriptTerms& terms);
// Divine fury: the wind-up, the leap, the four waves along the cross.
ScriptEnd FuryWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd FuryLeap(const BossStep& step, const ScriptTerms& terms);
ScriptEnd FuryWaves(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
