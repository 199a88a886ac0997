// Lightning fences crackle between their two coils for their seconds and shock each player
// who touches them once.
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/state/boss_players.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::LightningFence;

// Bounds only the height of the sparks here; the hit test is not given this value.
constexpr float kFenceHeight = 4.5f;

void Crackle(const EffectContext& context, const LightningFence& fence, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    // At most one burst per step: with steps of 0.05 s the chance is 0.6, which makes about 12 a
    // second. Steps longer than a twelfth of a second give fewer.
    if (!HazardChance(creatures, 12.0f * dt)) return;
    const float along = creatures.RandomUnit();
    // A random point on the line between the coils, lifted by a random height, so the sparks fill
    // the whole upright face of the fence.
    const Vector3 at = fence.coilA + (fence.coilB - fence.coilA) * along +
                       Vector3{0.0f, creatures.RandomRange(0.0f, kFenceHeight), 0.0f};
    const BlockId colour = HazardChance(creatures, 0.5f) ? blocks::kBubbleCoralPlaced : blocks::kBambooPlaced;
    EmitBurst(context, at, {0.0f, 1.0f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.06f, 0.25f, 0.0f, colour, 2);
}

}  // namespace

void UpdateLightningFences(const EffectContext& context, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& fences = creatures.bossEffects.fences;
    std::size_t i = 0;
    while (i < fences.size()) {
        LightningFence& fence = fences[i];
        fence.remaining -= dt;
        // Expiry is tested before the hit test, so a fence shocks nobody in the step in which it
        // runs out.
        if (fence.remaining <= 0.0f) {
            RemoveRecordAt(fences, i);
            continue;
        }
        // The distance is taken from the middle, so a long fence can stay dark for a player who
        // stands near one of its coils.
        const Vector3 middle = (fence.coilA + fence.coilB) * 0.5f;
        if (HazardNearLocalPlayer(creatures, middle)) Crackle(context, fence, dt);
        // A fence without damage still crackles but tests no player, and a joined client only
        // shows it.
        if (creatures.joinedClient == 0 && fence.damage > 0.0f) {
            for (const BossPlayer& player : BossPlayers(creatures)) {
                // The player's bit goes along with the fence so that the test can tell the players
                // apart.
                HitTestLightningFence(creatures, fence, BossPlayerBit(player.index), player.point);
            }
        }
        ++i;
    }
}

}  // namespace game
