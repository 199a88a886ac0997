/*
 * Looks up the running attack's entry, tests whether a moment of the step is met in this pass, and
 * turns a heading into an offset.
 */
#include "bosses/effects/styles/star_style_terms.h"

#include <cmath>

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
    // Angle 0 points along +z: radius 3 gives (0, height, 3).
    return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

}  // namespace game
