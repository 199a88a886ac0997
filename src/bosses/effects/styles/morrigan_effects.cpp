// Morrigan's gameplay: where her flock sets out when it takes off, which its flight is drawn
// from.
#include "bosses/effects/named_style_blocks.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

using boss_moves::kFlock;

}  // namespace

void MorriganHazards(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    if (effects.newStep && boss.attackId == kFlock && boss.attackStep == 1)
        boss.boss.styleMarks.forge.flockStart = boss.position;
}

}  // namespace game
