// What the ground and the air round the bosses' effects do to a player standing at a point:
// whether frozen ground makes him slide, and how hard the stomps and blasts of this step
// shake his view. Read-only over the creature world's effect lists.
#pragma once

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// True when the point stands on one of the danger zones (frozen rings and cones), each shrinking
// over its last two seconds.
bool PointInDangerZones(const creatures::CreatureWorld& creatures, const Vector3& point);

// The strongest shake of this step's shake sources at the point, fading to 0 at each source's
// radius; 0 when none reaches it.
float ScreenShakeAt(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
