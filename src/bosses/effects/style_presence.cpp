/*
 * Works out whether a boss is engaged and keeps two marks in its record, one for an awakening
 * already heard and one for a fixed rest point. NoteStylePresence builds on IsStyleEngaged and
 * writes the first mark. The two rest point functions share the second, so whichever runs first
 * decides the point and later calls of either change nothing.
 */
#include "bosses/effects/style_presence.h"

#include <cmath>

#include "bosses/effects/hazards_common.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

void FixRestPoint(creatures::Creature& boss, const Vector3& point)
{
    creatures::StylePresenceMarks& marks = boss.boss.styleMarks.presence;
    marks.restPoint = point;
    marks.restYaw = boss.Yaw();
    marks.restSet = 1;
}

}  // namespace

bool IsStyleEngaged(const CreatureEffects& effects, float engageReach)
{
    const creatures::Creature& boss = effects.creature;
    const float playerDistanceSq = HorizontalDistanceSqXZ(boss.position, effects.context.creatures.playerPos);
    return boss.attackId != 0 || boss.chaseTimer > 0.0f || playerDistanceSq <= engageReach * engageReach;
}

StylePresence NoteStylePresence(const CreatureEffects& effects, EngageReaches reaches)
{
    creatures::Creature& boss = effects.creature;
    creatures::StylePresenceMarks& marks = boss.boss.styleMarks.presence;
    const float playerDistanceSq = HorizontalDistanceSqXZ(boss.position, effects.context.creatures.playerPos);
    StylePresence presence;
    presence.engaged = IsStyleEngaged(effects, reaches.engageReach);
    if (presence.engaged) {
        // Must be read before the mark is set below, or no pass would ever count as the first.
        presence.firstEngaged = marks.awakeSound == 0;
        marks.awakeSound = 1;
    } else if (playerDistanceSq > reaches.forgetReach * reaches.forgetReach) {
        // Between the two reaches the mark stays as it is: with 12 and 20, a player at 15 blocks
        // neither engages an idle boss nor rearms its awakening.
        marks.awakeSound = 0;
    }
    return presence;
}

void FixRestPointHere(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    if (boss.boss.styleMarks.presence.restSet == 0) FixRestPoint(boss, boss.position);
}

void FixRestPointOnGround(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    if (boss.boss.styleMarks.presence.restSet != 0) return;
    const float x = boss.position.x;
    const float z = boss.position.z;
    // Only the height comes from the floored column; the rest point keeps the boss's exact x and
    // z.
    const float ground = creatures::FindStandingHeight(effects.context.world, std::floor(x), std::floor(z),
                                                       boss.position.y + 0.5f);
    FixRestPoint(boss, Vector3{x, ground, z});
}

}  // namespace game
