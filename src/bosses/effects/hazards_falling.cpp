// Falling hazards: dynamite and cannon balls fly on an arc and blow up after their fuse; rocks,
// ice chunks and anvil sparks hang, drop and strike once, then lie for their ground time. A
// drop shows a warning ring on the ground that grows until it lands.
#include <algorithm>

#include "audio/sound_types.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/geometry/hazard_points.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::FallingHazard;

// Drawn warning cells of one step, for every falling hazard together.
constexpr std::size_t kMaxWarningCells = 600;

// Covers both the flight and the wait on the ground, since StepHazard calls it until the fuse
// ends. Cannon balls have no fuse effects.
void FizzleFuse(const EffectContext& context, const FallingHazard& hazard, float previous, bool near, float dt)
{
    if (hazard.cannonball != 0 || !near) return;
    creatures::CreatureWorld& creatures = context.creatures;
    // Scaling by dt keeps the rate near 22 bursts a second whatever the step length, as long as
    // the product stays below one.
    if (HazardChance(creatures, 22.0f * dt)) {
        const BlockId colour = HazardChance(creatures, 0.5f) ? blocks::kStoneSlab : blocks::kLimestoneBricksSlab;
        EmitBurst(context, MovingHazardPoint(hazard) + Vector3{0.0f, 0.35f, 0.0f}, {0.0f, 1.2f, 0.0f}, kUnstatedBox,
                  kUnstatedJitter, 0.05f, 0.3f, 0.0f, colour, 1);
    }
    // True in the one step that crosses the landing time: with a flight time of 1.2, a step from
    // 1.19 to 1.21 plays the hiss and the next one, from 1.21, does not.
    const bool landsNow = previous < hazard.flightTime && hazard.flightTime <= hazard.elapsed;
    if (landsNow) PlaySoundAt(context, hazard.landing, audio::kSoundSnakeHiss, 0.7f, 1.8f, 30.0f);
}

// Near decides only about particles and sounds. The shake source is added at any distance, and the
// hit test runs wherever this is not a joined client, even if nobody local sees the blast.
void Explode(const EffectContext& context, const FallingHazard& hazard, bool near)
{
    creatures::CreatureWorld& creatures = context.creatures;
    const Vector3& at = hazard.landing;
    const float r = hazard.radius;
    if (hazard.cannonball != 0) {
        if (near) {
            const Vector3 box{0.5f * r, 0.3f, 0.5f * r};
            EmitBurst(context, at, {0.0f, 4.0f, 0.0f}, box, kUnstatedJitter, 0.14f, 0.8f, 0.0f,
                      blocks::kCoralCyanPlaced, 22);
            EmitBurst(context, at, {0.0f, 2.0f, 0.0f}, box, kUnstatedJitter, 0.08f, 1.4f, 0.0f,
                      blocks::kCoralPinkPlaced, 16);
            EmitBurst(context, at, {0.0f, 3.0f, 0.0f}, box, kUnstatedJitter, 0.12f, 0.7f, 0.0f, blocks::kBasalt, 6);
            PlaySoundAt(context, at, audio::kSoundStepWater, 1.0f, 0.5f, 50.0f);
            PlaySoundAt(context, at, audio::kSoundOgreSmash, 0.8f, 0.9f, 50.0f);
        }
        AddShakeSource(creatures, at, 0.4f, 10.0f);
        if (creatures.joinedClient == 0) HitTestNamedProjectile(creatures, hazard, DamageKind::kPhysical, "una bala de cañón");
        // Keeps a cannon ball from also setting off the dynamite blast below.
        return;
    }
    if (near) {
        const Vector3 box{0.4f * r, 0.3f, 0.4f * r};
        EmitBurst(context, at, {0.0f, 4.0f, 0.0f}, box, kUnstatedJitter, 0.2f, 0.6f, 0.0f, blocks::kLimestoneBricksSlab,
                  26);
        EmitBurst(context, at, {0.0f, 3.0f, 0.0f}, box, kUnstatedJitter, 0.16f, 0.5f, 0.0f, blocks::kStoneSlab, 18);
        EmitBurst(context, at + Vector3{0.0f, 1.0f, 0.0f}, {0.0f, 1.5f, 0.0f}, box, kUnstatedJitter, 0.3f, 2.0f, 0.0f,
                  blocks::kCobblestoneStairs, 16);
        // These flying pieces take their block from the ground at the landing point, so the debris
        // fits the place.
        EmitBurst(context, at, {0.0f, 5.0f, 0.0f}, box, kUnstatedJitter, 0.12f, 1.0f, 14.0f,
                  GroundColourBlock(context.world, at), 12);
        PlaySoundAt(context, at, audio::kSoundExplosion, 1.0f, 1.0f, 80.0f);
    }
    AddShakeSource(creatures, at, 0.9f, 14.0f);
    if (creatures.joinedClient == 0) HitTestNamedProjectile(creatures, hazard, DamageKind::kFire, "la dinamita");
}

// Unlike a blast, a strike leaves its record in the list, where it lies until its ground time is
// over.
void Strike(const EffectContext& context, FallingHazard& hazard, bool near)
{
    creatures::CreatureWorld& creatures = context.creatures;
    const Vector3& at = hazard.landing;
    // StepHazard tests this flag before it calls Strike, so the damage and effects come once
    // however long the hazard lies there.
    hazard.landed = 1;
    if (hazard.spark != 0) {
        if (near) {
            EmitBurst(context, at, {0.0f, 2.5f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.06f, 0.4f, 0.0f,
                      blocks::kStoneSlab, 10);
            EmitBurst(context, at, {0.0f, 1.0f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.1f, 0.6f, 0.0f,
                      blocks::kCobblestoneStairs, 2);
            PlaySoundAt(context, at, audio::kSoundSnakeHiss, 0.5f, 2.2f, 25.0f);
        }
        if (creatures.joinedClient == 0) HitTestNamedProjectile(creatures, hazard, DamageKind::kFire, "una chispa del yunque");
        // Sparks leave here, without the shake and the rubble of the heavier drops.
        return;
    }
    if (near) {
        const BlockId colour = hazard.ice != 0 ? blocks::kBlueIce : blocks::kStone;
        EmitBurst(context, at, {0.0f, 3.0f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.14f, 0.9f, 14.0f, colour, 16);
        const Vector3 box{0.5f * hazard.radius, 0.2f, 0.5f * hazard.radius};
        EmitBurst(context, at, {0.0f, 1.5f, 0.0f}, box, kUnstatedJitter, 0.12f, 1.4f, 0.0f, blocks::kGravel, 14);
        PlaySoundAt(context, at, audio::kSoundOgreSmash, 1.0f, 0.6f, 50.0f);
        PlaySoundAt(context, at, audio::kSoundBlockBreak, 0.9f, 0.5f, 50.0f);
    }
    AddShakeSource(creatures, at, 0.6f, 12.0f);
    if (creatures.joinedClient == 0) HitTestNamedProjectile(creatures, hazard, DamageKind::kPhysical, "una roca del derrumbe");
}

// While it falls: a trickle from where it hangs and the warning ring under it.
void WarnOfDrop(const EffectContext& context, const FallingHazard& hazard, bool near, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    if (near && HazardChance(creatures, 6.0f * dt)) {
        const BlockId colour = hazard.spark != 0 ? blocks::kPlanksStairs : hazard.ice != 0 ? blocks::kSnow : blocks::kGravel;
        EmitBurst(context, hazard.start - Vector3{0.0f, 0.3f, 0.0f}, {0.0f, -2.0f, 0.0f}, kUnstatedBox, 0.0f, 0.08f,
                  1.2f, 0.0f, colour, 2);
    }
    // The lower bound of 0.1 avoids a division by zero for a drop without flight time; the clamp
    // keeps the share within the ring's range.
    const float share = std::clamp(hazard.elapsed / std::max(0.1f, hazard.flightTime), 0.0f, 1.0f);
    // The ring starts at 35 % of the strike radius and reaches all of it on landing. With a radius
    // of 2, halfway down gives 0.675 * 2 = 1.35.
    const float reach = (0.35f + 0.65f * share) * hazard.radius;
    // Not tied to near, so distant drops use up the shared limit as well. Hazards late in the list
    // may get a partial ring or none when the earlier ones have filled it.
    CollectGroundCells(context.world, hazard.landing, reach, kMaxWarningCells, creatures.bossEffects.warningCells);
}

// Returns false when the hazard is gone.
bool StepHazard(const EffectContext& context, std::size_t index, float dt)
{
    auto& hazards = context.creatures.bossEffects.hazards;
    FallingHazard& hazard = hazards[index];
    const float previous = hazard.elapsed;
    hazard.elapsed += dt;
    // Measured at the landing point, not at the place in the air, so one answer serves the flight,
    // the warning and the impact.
    const bool near = HazardNearLocalPlayer(context.creatures, hazard.landing);
    // Lit hazards go through this branch alone: they have no warning ring, no strike and no ground
    // time.
    if (hazard.lit != 0) {
        // The fuse starts to count on landing: a flight of 1.5 s and a fuse of 2 s blow up at 3.5
        // s.
        if (hazard.elapsed < hazard.flightTime + hazard.fuse) {
            FizzleFuse(context, hazard, previous, near, dt);
            return true;
        }
        // The copy must be made before the removal: the reference points into the list, and its
        // place may then hold another hazard or none.
        const FallingHazard blown = hazard;
        RemoveRecordAt(hazards, index);
        Explode(context, blown, near);
        return false;
    }
    if (hazard.landed == 0) {
        // The landed flag makes the previous time unnecessary here: even a step that jumps far
        // past the landing still strikes.
        if (hazard.elapsed >= hazard.flightTime) {
            Strike(context, hazard, near);
        } else {
            WarnOfDrop(context, hazard, near, dt);
        }
    }
    // Checked after the strike, so a hazard with no ground time, or one overtaken by a long step,
    // still hits before it goes. The warning branch cannot end here unless the ground time is
    // negative.
    if (hazard.elapsed >= hazard.flightTime + hazard.groundTime) {
        RemoveRecordAt(hazards, index);
        return false;
    }
    return true;
}

}  // namespace

void UpdateFallingHazards(const EffectContext& context, float dt)
{
    std::size_t i = 0;
    while (i < context.creatures.bossEffects.hazards.size()) {
        // The index moves on only when the hazard stayed; after a removal the same place is looked
        // at again, so no hazard misses its step.
        if (StepHazard(context, i, dt)) ++i;
    }
}

}  // namespace game
