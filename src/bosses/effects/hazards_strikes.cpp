// The two hazards that strike once at their moment: lightning waiting out its delay, and the
// thrown ice blocks shattering where they land.
#include "audio/sound_types.h"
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

// The bolt the weather draws, for at most this many strikes between two frames.
constexpr std::size_t kMaxLightningBolts = 16;

// The burst and the sound come before the joined-client return, so every instance shows the strike
// while only a host or solo game tests for damage.
void StrikeLightning(const EffectContext& context, const creatures::PendingLightning& strike)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& bolts = creatures.bossEffects.lightningBolts;
    // A strike beyond the limit loses only its drawn bolt; its burst, sound and damage still
    // follow.
    if (bolts.size() < kMaxLightningBolts) bolts.push_back(strike.position);
    EmitBurst(context, strike.position + Vector3{0.0f, 0.3f, 0.0f}, {0.0f, 4.0f, 0.0f}, {0.4f, 0.1f, 0.4f}, 3.0f,
              0.12f, 0.5f, 9.0f, blocks::kStoneSlab, 18);
    PlaySoundAt(context, strike.position, audio::kSoundLightningZap, 1.0f, 0.8f, 70.0f);
    if (creatures.joinedClient != 0) return;
    // There is no early exit: one strike can hit every player within its radius.
    for (const BossPlayer& player : BossPlayers(creatures)) HitTestLightning(creatures, strike, player.point);
}

// Everything is placed at the landing point stored in the record, so the look and the damage agree
// on where the block came down. As with lightning, the effects precede the joined-client return.
void ShatterIceBlock(const EffectContext& context, const creatures::FallingIceBlock& block)
{
    const Vector3& at = block.landing;
    EmitBurst(context, at + Vector3{0.0f, 0.6f, 0.0f}, {0.0f, 5.0f, 0.0f}, {0.6f, 0.4f, 0.6f}, 4.0f, 0.18f, 1.0f,
              14.0f, blocks::kBlueIce, 28);
    EmitBurst(context, at + Vector3{0.0f, 0.3f, 0.0f}, {0.0f, 2.5f, 0.0f}, {1.2f, 0.2f, 1.2f}, kUnstatedJitter, 0.1f,
              1.2f, 8.0f, blocks::kSnow, 18);
    PlaySoundAt(context, at, audio::kSoundBlockBreak, 1.0f, 0.5f, 70.0f);
    PlaySoundAt(context, at, audio::kSoundOgreSmash, 0.9f, 0.6f, 60.0f);
    AddShakeSource(context.creatures, at, 0.8f, 12.0f);
    creatures::CreatureWorld& creatures = context.creatures;
    if (creatures.joinedClient != 0) return;
    for (const BossPlayer& player : BossPlayers(creatures)) HitTestIceBlock(creatures, block, player.point);
}

}  // namespace

void UpdatePendingLightning(const EffectContext& context, float dt)
{
    auto& strikes = context.creatures.bossEffects.lightning;
    std::size_t i = 0;
    while (i < strikes.size()) {
        strikes[i].delayLeft -= dt;
        // A delay that reaches exactly zero strikes. With 0.03 left and a step of 0.05 it drops to
        // -0.02 and the strike falls in this pass, not the next.
        if (strikes[i].delayLeft > 0.0f) {
            ++i;
            continue;
        }
        // A copy is needed because the record leaves the list before the strike uses it; a
        // reference would then point at another record or past the end.
        const creatures::PendingLightning strike = strikes[i];
        RemoveRecordAt(strikes, i);
        StrikeLightning(context, strike);
    }
}

// Counts time up to flightTime, where lightning counts its delay down. Nothing here moves the
// block: only the elapsed time advances until it lands.
void UpdateFallingIceBlocks(const EffectContext& context, float dt)
{
    auto& flying = context.creatures.bossEffects.iceBlocks;
    std::size_t i = 0;
    while (i < flying.size()) {
        flying[i].elapsed += dt;
        if (flying[i].elapsed < flying[i].flightTime) {
            ++i;
            continue;
        }
        // Copied before removal for the same reason as a pending strike; the index stays, so the
        // record now at i is handled in this same pass.
        const creatures::FallingIceBlock block = flying[i];
        RemoveRecordAt(flying, i);
        ShatterIceBlock(context, block);
    }
}

}  // namespace game
