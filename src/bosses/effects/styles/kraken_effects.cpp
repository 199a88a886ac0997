// The kraken's attack geometry on a joined client, where its script does not run: the
// clearance ring the four origins strike within, and which plasma jets of the spiral can be
// seen from the strike point. The host's script measures both itself, the same way.
#include <algorithm>
#include <cstdint>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kFourOrigins;
using boss_moves::kPlasmaWater;

constexpr std::uint32_t kMostJets = 16;
const Vector3 kJetEyeLift{0.0f, 1.5f, 0.0f};

void FindVisibleJets(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    const Vector3& strike = StrikePoint(boss);
    std::uint32_t& mask = boss.boss.seaScripts.openColumns;
    mask = 0;
    const std::uint32_t n = std::clamp(entry.count, 1u, kMostJets);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Vector3 jet = creatures::SpiralPoint(strike, boss.Yaw(), static_cast<std::int32_t>(i)) + kJetEyeLift;
        if (creatures::HasLineOfSight(effects.context.world, strike + kJetEyeLift, jet)) mask |= 1u << i;
    }
}

}  // namespace

void KrakenHazards(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    if (effects.context.creatures.joinedClient == 0) return;
    const BossAttack* entry = RunningAttackEntry(effects);
    if (entry == nullptr || !effects.newStep || !StrikePointSet(boss) || boss.attackStep != 0) return;
    if (boss.attackId == kFourOrigins) ScanClearanceRing(boss, effects.context.world, entry->radius);
    if (boss.attackId == kPlasmaWater) FindVisibleJets(effects, *entry);
}

}  // namespace game
