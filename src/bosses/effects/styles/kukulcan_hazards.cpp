// What the feathered serpent does to the world wherever it is: the disc of ground it marks
// where its spiral dive will land, growing while it circles, and the wake that drags players
// along its heading behind a fly-by. Every instance marks and drags from the synced attack.
#include <algorithm>

#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/tide_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kFlyby;
using boss_moves::kSpiral;
constexpr std::uint8_t kCirclingStep = 1;
constexpr std::uint8_t kDivingStep = 2;
constexpr std::uint8_t kWakeStep = 3;

// While it circles, the marked disc grows from this share of the body's width to all of it.
constexpr float kCirclingDiscShare = 0.4f;
constexpr float kSmallestDiscRadius = 1.0f;

// The wake: a band 12 × scale long trailing behind the serpent, this far below it.
constexpr float kWakeHalfLengthPerScale = 6.0f;
constexpr float kWakeDrop = 4.0f;
constexpr float kWakeHalfWidth = 4.5f;
constexpr float kWakePush = 6.0f;

void MarkDiveDisc(const CreatureEffects& effects)
{
    const creatures::Creature& serpent = effects.creature;
    const float share =
        serpent.attackStep == kCirclingStep ? kCirclingDiscShare + (1.0f - kCirclingDiscShare) * StepProgress(serpent)
                                            : 1.0f;
    const float radius = std::max(kSmallestDiscRadius, effects.species.width * serpent.scale * share);
    CollectGroundCells(effects.context.world, StrikePoint(serpent), radius, creatures::kMaxWarningCells,
                       effects.context.creatures.bossEffects.warningCells);
}

void AddWake(const CreatureEffects& effects)
{
    const creatures::Creature& serpent = effects.creature;
    const BossAttack* entry = FindBossAttack(effects.species.boss, kFlyby);
    const Vector3 forward = FacingDirection(serpent.Yaw());
    const float halfLength = kWakeHalfLengthPerScale * serpent.scale;
    creatures::CurrentStrip strip;
    strip.centre = serpent.position - forward * halfLength - Vector3{0.0f, kWakeDrop, 0.0f};
    strip.direction = forward;
    strip.halfLength = halfLength;
    strip.halfWidth = entry != nullptr ? entry->radius : kWakeHalfWidth;
    strip.push = entry != nullptr ? entry->push : kWakePush;
    AddCurrentStrip(effects.context.creatures, strip);
}

}  // namespace

void KukulcanHazards(const CreatureEffects& effects)
{
    const creatures::Creature& serpent = effects.creature;
    if (InAttackSteps(serpent, kSpiral, kCirclingStep, kDivingStep) && StrikePointSet(serpent)) {
        MarkDiveDisc(effects);
    }
    if (InAttackSteps(serpent, kFlyby, kWakeStep, kWakeStep)) AddWake(effects);
}

}  // namespace game
