// What the glacial mammoth does to the world wherever it is: the ground shakes under its
// stampede for as long as it runs. Every instance shakes its own player.
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kStampede;
constexpr std::uint8_t kRunStep = 1;
constexpr float kRunShakeStrength = 0.45f;
constexpr float kRunShakeRadius = 18.0f;

}  // namespace

void HrimfaxiHazards(const CreatureEffects& effects)
{
    const creatures::Creature& mammoth = effects.creature;
    if (!InAttackSteps(mammoth, kStampede, kRunStep, kRunStep)) return;
    AddShakeSource(effects.context.creatures, mammoth.position, kRunShakeStrength, kRunShakeRadius);
}

}  // namespace game
