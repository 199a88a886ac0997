// The steps of the two volcanic bosses that share one family table: the lava heart's four
// attacks live with the table, the void behemoth's in a file of their own.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// The magma charge: wind-up, charge that runs the players over, skid.
ScriptEnd MagmaChargeWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd MagmaChargeRun(const BossStep& step, const ScriptTerms& terms);
ScriptEnd MagmaChargeSkid(const BossStep& step, const ScriptTerms& terms);
// The void grasp: wind-up, then the core bites whoever is near it once a second.
ScriptEnd VoidGraspWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd VoidGraspHold(const BossStep& step, const ScriptTerms& terms);
// The antimatter checkerboard: wind-up, the holes of one colour, then of the other.
ScriptEnd AntimatterWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd AntimatterHoles(const BossStep& step, const ScriptTerms& terms);
// The torn arena: wind-up, then the run through it.
ScriptEnd TearArenaWindUp(const BossStep& step, const ScriptTerms& terms);
ScriptEnd TearArenaRun(const BossStep& step, const ScriptTerms& terms);

// The player's cell colour on a checkerboard of cells `cell` wide centred on the point:
// cells are centred on it, and the centre cell is colour 0.
unsigned CheckerColour(const Vector3& centre, const Vector3& point, float cell);

}  // namespace game
