/*
 * Turns the cells requested for a boss's trench into water, then wakes the water simulation on
 * them and shakes the local player's camera.
 */
#include "session/play/world_changes/boss_floods.h"

#include <algorithm>

#include "net/lan_session.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/liquid_simulation.h"
#include "world/world.h"

namespace {

constexpr float kFloodShakeRange = 24.0f;
constexpr float kFloodShakeShare = 0.35f;

}  // namespace

std::size_t RunBossFloods(CombatWorld& fight, std::vector<Vector3i>& list)
{
    if (fight.lan.Role() == LanRole::kClient || fight.world.world == nullptr) {
        list.clear();
        return 0;
    }
    World& world = *fight.world.world;
    // Removes refused cells before the first block is set, so flooding one cell cannot sway the
    // verdict on another. The list then holds exactly the flooded cells, which the count,
    // NotifyChanges and the shake rely on.
    std::erase_if(list, [&world](const Vector3i& cell) { return !world.BossMayOpenTrench(cell.x, cell.y, cell.z); });
    for (const Vector3i& cell : list) {
        world.SetBlock(cell.x, cell.y, cell.z, blocks::kWater, BlockEditCause::kWorldBreak);
    }
    const std::size_t flooded = list.size();
    if (flooded > 0) {
        NotifyChanges(fight.world.water, list, world);
        const Vector3 first{static_cast<float>(list.front().x) + 0.5f, static_cast<float>(list.front().y) + 0.5f,
                            static_cast<float>(list.front().z) + 0.5f};
        const Vector3 away = fight.player.playerBody.position - first;
        // Fades in a straight line with distance from the first cell: at 12 blocks the factor is 1
        // - 12/24 = 0.5, and the maximum holds it at 0 beyond the range.
        StartCameraShake(fight.player.shake, fight.rules.tuning.juice,
                         fight.rules.tuning.juice.shakeHurt * kFloodShakeShare *
                             std::max(0.0f, 1.0f - away.Length() / kFloodShakeRange),
                         away);
    }
    list.clear();
    return flooded;
}
