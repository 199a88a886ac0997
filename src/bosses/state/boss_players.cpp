/*
 * Finds the nearest player in one pass over BossPlayers, comparing squared horizontal distances.
 */
#include "bosses/state/boss_players.h"

namespace game {

bool NearestBossPlayer(const creatures::CreatureWorld& creatures, const Vector3& point, BossPlayer& nearest)
{
    bool found = false;
    float best = 0.0f;
    for (const BossPlayer& player : BossPlayers(creatures)) {
        const float dx = player.point.x - point.x;
        const float dz = player.point.z - point.z;
        const float distanceSq = dx * dx + dz * dz;
        // The first player is taken unconditionally, because best holds no real distance until
        // then.
        if (found && distanceSq >= best) continue;
        found = true;
        best = distanceSq;
        nearest = player;
    }
    return found;
}

}  // namespace game
