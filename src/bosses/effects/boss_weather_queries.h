// What the bosses near a point tell the weather: how strongly a giant's presence darkens the
// sky, and whether a storm flyer is overhead.
#pragma once

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// 0.7 near an awake giant boss whose spikes have come (by its phase), 0.4 near any other awake
// giant boss, 0 when none stands within 48 blocks.
float BossPresenceNear(const creatures::CreatureWorld& creatures, const Vector3& point);

// True when an awake flying boss whose tempest has come (by its phase) stands within twice the
// tempest's radius of the point.
bool StormBossOverhead(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
