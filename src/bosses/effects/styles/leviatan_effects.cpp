// Leviatan's gameplay: the pull of its swallow toward its mouth, rebuilt every pass of the
// swallowing step.
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_points.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

constexpr std::uint8_t kSwallow = 107;
constexpr float kSwallowRadius = 16.0f;
constexpr float kSwallowPull = 6.0f;

}  // namespace

void LeviatanHazards(const CreatureEffects& effects)
{
    const creatures::Creature& boss = effects.creature;
    if (boss.attackId != kSwallow || boss.attackStep != 1) return;
    std::vector<creatures::PullZone>& zones = effects.context.creatures.bossEffects.swallowZones;
    if (zones.size() >= creatures::kMaxSwallowZones) return;
    const BossAttack* entry = RunningAttackEntry(effects);
    creatures::PullZone zone;
    zone.centre = AttackOriginPoint(effects.species, boss.position, boss.Yaw(), boss.scale);
    zone.radius = EntryValueOr(entry, &BossAttack::radius, kSwallowRadius);
    zone.pull = EntryValueOr(entry, &BossAttack::pull, kSwallowPull);
    zones.push_back(zone);
}

}  // namespace game
