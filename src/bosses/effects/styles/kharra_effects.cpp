// The blood caster's sacrifice: its window opens for the sacrifice's seconds, and the next
// blood spell cast inside it spends it and is empowered for that spell. A blow taken meanwhile
// ends both (the boss's reaction to hits reads them); a stun clears them.
#include <algorithm>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kStunned;
using boss_moves::kBloodOrbs;
using boss_moves::kBloodCircle;
using boss_moves::kSacrifice;

constexpr float kWindowSecondsWithoutEntry = 8.0f;

bool IsBloodSpell(std::uint8_t attack) { return attack == kBloodOrbs || attack == kBloodCircle; }

}  // namespace

void KharraHazards(const CreatureEffects& effects)
{
    creatures::Creature& boss = effects.creature;
    float& window = boss.boss.auraTime;
    std::uint8_t& empowered = boss.boss.auraOn;
    if (boss.attackId == kSacrifice && boss.attackStep == 1) {
        const BossAttack* sacrifice = FindBossAttack(effects.species.boss, kSacrifice);
        window = sacrifice != nullptr ? sacrifice->seconds : kWindowSecondsWithoutEntry;
        empowered = 0;
        return;
    }
    if (boss.attackId == kStunned) {
        window = 0.0f;
        empowered = 0;
        return;
    }
    if (!IsBloodSpell(boss.attackId)) {
        empowered = 0;
    } else if (window > 0.0f) {
        empowered = 1;
        window = 0.0f;
    }
    window = std::max(0.0f, window - effects.dt);
}

}  // namespace game
