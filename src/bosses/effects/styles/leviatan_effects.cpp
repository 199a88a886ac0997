// Leviatan's gameplay: the pull of its swallow toward its mouth, rebuilt every pass of the
// swallowing step.
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kSwallow;
constexpr float kSwallowRadius = 16.0f;
constexpr float kSwallowPull = 6.0f;

}  // namespace

void LeviatanHazards(const CreatureEffects& effects)
{
    const creatures::Creature& boss = effects.creature;
    if (boss.attackId != kSwallow || boss.attackStep != 1) return;
    std::vector<creatures::PullZone>& zones = effects.context.creatures.bossEffects.swallowZones;
    if (zones.size() >= creatures::kMaxSwallowZones) return;
    const AttackLookFrame look = MeasureAttackLook(effects);
    creatures::PullZone zone;
    zone.centre = look.mouth;
    zone.radius = EntryOr(look, &BossAttack::radius, kSwallowRadius);
    zone.pull = EntryOr(look, &BossAttack::pull, kSwallowPull);
    zones.push_back(zone);
}

}  // namespace game
