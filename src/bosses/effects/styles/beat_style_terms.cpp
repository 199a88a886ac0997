/*
 * Binds the general presence and beat window helpers to one set of reaches and to the look's own
 * clock, and fills the boss's fan clearance from its attack entry and strike point.
 */
#include "bosses/effects/styles/beat_style_terms.h"

#include "bosses/effects/effect_ground.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kGoldenRays;
using boss_moves::kSeismicWaves;

}  // namespace

StylePresence NoteBeatStylePresence(const CreatureEffects& effects)
{
    FixRestPointOnGround(effects);
    return NoteStylePresence(effects, kBeatStyleReaches);
}

bool MomentCrossed(const AttackLookFrame& look, float moment)
{
    return InBeatWindow(moment, look.boss.attackElapsed, look.dt);
}

void RefreshFanClearanceOnClient(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    // Scans once a step, on its first pass; without an entry or a strike point nothing is scanned
    // and the clearance stays as it was.
    if (effects.context.creatures.joinedClient == 0 || !effects.newStep || boss.attackStep != 1) return;
    if (boss.attackId != kGoldenRays && boss.attackId != kSeismicWaves) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    if (entry == nullptr || !StrikePointSet(boss)) return;
    ScanAttackFanClearance(boss, effects.context.world, *entry);
}

}  // namespace game
