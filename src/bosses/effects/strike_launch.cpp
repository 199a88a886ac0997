/*
 * Keeps one mark per creature, a point and a flag, that turns a strike point held over many passes
 * into single launches. Both functions clear the flag while no point is set, so the next placement
 * launches even on the old spot.
 */
#include "bosses/effects/strike_launch.h"

#include "bosses/geometry/body_frame.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

// Squared horizontal distance the strike point must move past before it launches again.
constexpr float kRelaunchDistanceSq = 0.25f;

}  // namespace

void ForgetLaunchWithoutStrikePoint(creatures::Creature& creature)
{
    if (!StrikePointSet(creature)) creature.boss.lastLaunchSet = 0;
}

bool TakeStrikeLaunch(creatures::Creature& creature)
{
    creatures::BossState& state = creature.boss;
    if (!StrikePointSet(creature)) {
        state.lastLaunchSet = 0;
        return false;
    }
    const Vector3& point = StrikePoint(creature);
    if (state.lastLaunchSet != 0) {
        const float dx = point.x - state.lastLaunchPoint.x;
        const float dz = point.z - state.lastLaunchPoint.z;
        if (dx * dx + dz * dz <= kRelaunchDistanceSq) return false;
    }
    // The mark moves only on a launch, so small moves add up: of three 0.2 block steps in a line,
    // the third launches (0.36 against 0.25).
    state.lastLaunchPoint = point;
    state.lastLaunchSet = 1;
    return true;
}

}  // namespace game
