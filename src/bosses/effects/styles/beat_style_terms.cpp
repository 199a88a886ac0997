#include "bosses/effects/styles/beat_style_terms.h"

#include "bosses/effects/effect_ground.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

constexpr std::uint8_t kGoldenRaysAttack = 118;
constexpr std::uint8_t kSeismicWavesAttack = 123;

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
    if (effects.context.creatures.joinedClient == 0 || !effects.newStep || boss.attackStep != 1) return;
    if (boss.attackId != kGoldenRaysAttack && boss.attackId != kSeismicWavesAttack) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    if (entry == nullptr || !StrikePointSet(boss)) return;
    ScanAttackFanClearance(boss, effects.context.world, *entry);
}

}  // namespace game
