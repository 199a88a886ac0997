#include "bosses/effects/effect_lists.h"

#include "creatures/world/creature_world.h"

namespace game {

void AddShakeSource(creatures::CreatureWorld& creatures, const Vector3& point, float strength, float radius)
{
    std::vector<creatures::ShakeSource>& shakes = creatures.bossEffects.shakes;
    if (shakes.size() >= creatures::kMaxShakeSources) return;
    shakes.push_back({point, strength, radius});
}

}  // namespace game
