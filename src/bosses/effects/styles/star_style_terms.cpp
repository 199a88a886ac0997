#include "bosses/effects/styles/star_style_terms.h"

#include <cmath>
#include <cstdint>

#include "bosses/effects/effect_ground.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

const BossAttack* RunningAttackEntry(const CreatureEffects& effects)
{
    const std::uint8_t attack = effects.creature.attackId;
    return attack != 0 ? FindBossAttack(effects.species.boss, attack) : nullptr;
}

bool MomentMetThisPass(const creatures::Creature& boss, float moment, float dt)
{
    return InBeatWindow(moment, boss.attackElapsed, dt);
}

Vector3 HeadingOffset(float radius, float angle, float height)
{
    return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

float HorizontalSpeed(const creatures::Creature& boss) { return std::hypot(boss.velocity.x, boss.velocity.z); }

bool FloorTopUnder(const World& world, const Vector3& point, float& floorTop)
{
    std::int32_t ground = 0;
    const auto x = static_cast<std::int32_t>(std::floor(point.x));
    const auto y = static_cast<std::int32_t>(std::floor(point.y));
    const auto z = static_cast<std::int32_t>(std::floor(point.z));
    if (!effects::FindGroundBelow(world, x, y - 1, z, ground)) return false;
    floorTop = static_cast<float>(ground) + 1.0f;
    return true;
}

}  // namespace game
