// The ring serpent's steps that the family table lists, split by file: the wall climb and the
// roll round its ring each have their own, and its body measures are shared by all of them.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"

namespace game {

// Its body lies 13.7 blocks long and stands 27.4 high per unit of size scale.
inline constexpr float kSerpentLengthPerScale = 13.7f;
inline constexpr float kSerpentHeightPerScale = 27.4f;

// One step of the serpent's walk toward a point: it turns to it and goes at its walk pace × 1.6,
// slowing to `easeIn` × the distance close to it; after 0.2 s, moving under 30 % of that counts
// as blocked time (`attackValue`).
void SerpentWalkStep(const BossStep& step, const Vector3& point, float easeIn);

// The wall climb: walk to the wall's foot, climb, hang, fall on its side.
ScriptEnd WallClimbWalk(const BossStep& step, const ScriptTerms& terms);
ScriptEnd WallClimbRise(const BossStep& step, const ScriptTerms& terms);
ScriptEnd WallClimbHang(const BossStep& step, const ScriptTerms& terms);
ScriptEnd WallClimbFall(const BossStep& step, const ScriptTerms& terms);

// The roll once round the ring tunnel: settle, go to the ring, roll. Every step ends the attack
// (unhandled) when the boss knows no ring arena.
ScriptEnd RingRollSettle(const BossStep& step, const ScriptTerms& terms);
ScriptEnd RingRollGo(const BossStep& step, const ScriptTerms& terms);
ScriptEnd RingRollRoll(const BossStep& step, const ScriptTerms& terms);
ScriptEnd RingRollRecover(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
