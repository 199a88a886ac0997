// What the crawling boss's attacks share with the attack choice and with each other: the
// point in front of its head that coils and grabs, its underground travel, and the rest and
// awakening that many bosses use to lie in wait.
#pragma once

#include "bosses/scripts/script_frame.h"
#include "core/vector_math.h"

namespace game {

struct CreatureSpecies;

// The ground in front of the head, where a coil closes: the head part's point plus the mouth
// offset, taken flat (voxels, scaled by the voxel size and the size scale, turned by the yaw),
// at the height of the position.
Vector3 FrontGroundPoint(const CreatureSpecies& species, const Vector3& position, float yaw, float scale);

// One step of travel under the ground toward the goal at the speed. True when the boss has
// arrived (within 0.6 blocks) or cannot go on: the next column is unloaded, has no ground in
// reach, or its top block is not soft ground a burrower digs through.
bool BurrowStep(const BossStep& step, const Vector3& goal, float speed);

// The centipede's attacks, one script each (ids 20 to 26).
ScriptEnd CrawlScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd BurrowScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd BiteScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd CoilScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd LashScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd SpitScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd EmergeScript(const BossStep& step, const ScriptTerms& terms);

// Lying in wait until a player comes near or strikes (ids 27 and 28); both answer unhandled
// when the target is more than 120 blocks away, so the boss goes back to its ordinary ways.
ScriptEnd RestScript(const BossStep& step, const ScriptTerms& terms);
ScriptEnd AwakenScript(const BossStep& step, const ScriptTerms& terms);

}  // namespace game
