// How a dungeon boss's attacks look and sound near the local player: the swipes' arcs, the
// charge's snort, the guard's call, falling apart, the pick rush's dust, the cave-in's creak
// and the dynamite's fuse; and the sparks one style throws from its head all the time.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/later_attack_effects.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

const Vector3 kUp{0.0f, 1.0f, 0.0f};

using boss_moves::kSwipe;
using boss_moves::kDoubleSwipe;
using boss_moves::kCharge;
using boss_moves::kMuster;
using boss_moves::kCollapse;
using boss_moves::kRush;
using boss_moves::kCaveIn;
using boss_moves::kBomb;

// Must stay above 1, because SwipeLook divides by one less than this.
constexpr std::int32_t kSwipeArcPoints = 14;
constexpr float kRushStepSeconds = 0.18f;
constexpr float kRushTrailSeconds = 0.12f;
constexpr float kRushImpactSeconds = 0.12f;
// Life and gravity for the particles whose look leaves them open.
constexpr float kPlainLife = 0.6f;
constexpr float kPlainGravity = 6.0f;

// Measurements for one frame's look, built afresh on each call. It holds references to the effects
// and the creature, so it must not be kept beyond that call. The creature is not const because the
// rush and the head sparks count down timers stored in it.
struct LookTerms {
    const CreatureEffects& effects;
    Creature& boss;
    Vector3 position;
    Vector3 forward;
    Vector3 right;
    Vector3 head;        // the head point the charge and the fuse show at
    float scale = 1.0f;
    float width = 0.0f;  // scaled
    float height = 0.0f;
    float reach = 0.0f;
    float progress = 0.0f;   // of the running step, 0..1
    float stepShare = 0.0f;  // dt over the step's length
    std::uint8_t step = 0;
};

// The head point is 95% of the way up and 12% of the width forward: a boss 3 high and 2 wide has
// it 2.85 up and 0.24 ahead.
LookTerms MeasureLook(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    const Vector3 forward = FacingDirection(boss.Yaw());
    const float width = effects.species.width * boss.scale;
    const float height = effects.species.height * boss.scale;
    // The step length is held to at least 0.05 seconds in the stepShare division below, so a step
    // with no length cannot divide by zero.
    return LookTerms{effects,
                     boss,
                     boss.position,
                     forward,
                     {forward.z, 0.0f, -forward.x},
                     boss.position + kUp * (0.95f * height) + forward * (0.12f * width),
                     boss.scale,
                     width,
                     height,
                     width * 0.5f + 1.1f,
                     StepProgress(boss),
                     effects.dt / std::max(0.05f, boss.attackDuration),
                     boss.attackStep};
}

const EffectContext& Context(const LookTerms& look) { return look.effects.context; }
creatures::CreatureWorld& Creatures(const LookTerms& look) { return look.effects.context.creatures; }

// True on the frame that enters the given step, which is what keeps one-off sounds and bursts from
// repeating through it.
bool NewStep(const LookTerms& look, std::uint8_t step) { return look.effects.newStep && look.step == step; }
// True on the frame in which progress passes the mark, found by taking this frame's share back
// off. In a one-second step with dt 0.1, progress 0.35 passes 0.3 because the frame before stood
// at 0.25; at 0.45 the frame before was already past, so it stays false.
bool Crosses(const LookTerms& look, float at) { return look.progress >= at && look.progress - look.stepShare < at; }
// Takes a rate per second and scales it by the frame's length, so a rate of 20 with dt 0.02 asks
// for a chance of 0.4. Callers emit one burst at most per frame, so long frames thin the effect
// out.
bool Chance(const LookTerms& look, float perSecond) { return HazardChance(Creatures(look), perSecond * look.effects.dt); }

void Sound(const LookTerms& look, const Vector3& at, std::uint16_t id, float volume, float pitch, float range)
{
    PlaySoundAt(Context(look), at, id, volume, pitch, range);
}

void Burst(const LookTerms& look, const Vector3& at, const Vector3& velocity, float jitter, float size, float life,
           float gravity, BlockId block, std::int32_t count)
{
    EmitBurst(Context(look), at, velocity, kUnstatedBox, jitter, size, life, gravity, block, count);
}

BlockId Dust(const LookTerms& look, const Vector3& at) { return GroundColourBlock(Context(look).world, at); }

// Step 0 only rattles; steps 1 and 3 each draw a full arc on their first frame. Both swipe attacks
// come here, and an attack that never gets to step 3 simply shows one arc.
void SwipeLook(const LookTerms& look)
{
    if (NewStep(look, 0)) Sound(look, look.position, audio::kSoundSkeletonRattle, 0.9f, 0.8f, 40.0f);
    if (!look.effects.newStep || (look.step != 1 && look.step != 3)) return;
    Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.7f, 45.0f);
    for (std::int32_t k = 0; k < kSwipeArcPoints; ++k) {
        // Runs from exactly 0 to exactly 1 across the points, so both ends of the arc are drawn.
        const float w = static_cast<float>(k) / static_cast<float>(kSwipeArcPoints - 1);
        // The sine pushes the middle of the arc out to full reach while the ends stay at 0.7 of
        // it. Meanwhile the points run from 0.9 on the right to 0.9 on the left, times scale, and
        // sink from 0.8 to 0.25 of the height, which makes a slanting cut.
        const Vector3 at = look.position + look.forward * ((0.3f * std::sin(kPi * w) + 0.7f) * look.reach) +
                           look.right * ((0.9f - 1.8f * w) * look.scale) + kUp * ((0.8f - 0.55f * w) * look.height);
        Burst(look, at, look.forward * 0.5f, 0.0f, 0.08f * look.scale, 0.35f, kPlainGravity,
              blocks::kCoralPinkPlaced, 1);
    }
}

void ChargeLook(const LookTerms& look)
{
    if (NewStep(look, 0)) Sound(look, look.head, audio::kSoundSkeletonRattle, 1.0f, 0.6f, 60.0f);
    // The snort waits until 35% of the wind-up has gone, then puffs at about 20 a second from a
    // point ahead of and below the head.
    if (look.step == 0 && look.progress > 0.35f && Chance(look, 20.0f)) {
        Burst(look, look.head + (look.forward - kUp) * (0.2f * look.scale), kUp * 0.8f, kUnstatedJitter,
              0.06f * look.scale, kPlainLife, kPlainGravity, blocks::kRoofTilesSlab, 1);
    }
    if (NewStep(look, 1)) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.5f, 50.0f);
}

// This style gets neither sound nor dust from here. For the others, step 0 gives a warning noise
// and the first frame of step 1 shows the call itself.
void MusterLook(const LookTerms& look)
{
    if (HasBossStyle(look.effects.species, "rey_triton")) return;
    if (NewStep(look, 0)) Sound(look, look.position, audio::kSoundBlockBreak, 0.9f, 0.6f, 40.0f);
    if (!NewStep(look, 1)) return;
    Sound(look, look.position, audio::kSoundSkeletonRattle, 1.0f, 0.5f, 70.0f);
    const BossAttack* entry = FindBossAttack(look.effects.species.boss, kMuster);
    // One burst pair per called guard, held to 1 to 4: an entry count of 0 shows one, 9 shows
    // four, and a boss without the entry shows two.
    const std::uint32_t called = entry != nullptr ? std::min(std::max(entry->count, 1u), 4u) : 2u;
    for (std::uint32_t i = 0; i < called; ++i) {
        // Slot i depends on the boss's position, yaw and scale, so the bursts follow its facing at
        // the moment step 1 begins.
        const Vector3 slot =
            creatures::FlankSlotPoint(look.position, look.boss.Yaw(), look.scale, static_cast<std::int32_t>(i));
        Burst(look, slot, kUp * 3.5f, 2.0f, 0.12f, 0.8f, 12.0f, Dust(look, slot), 14);
        Burst(look, slot, kUp * 1.5f, kUnstatedJitter, 0.1f, 1.2f, 6.0f, blocks::kBone, 6);
    }
}

// Bones scatter once as step 0 begins, step 1 shows nothing, and step 2 rattles at a higher pitch
// while bits appear all over the body.
void CollapseLook(const LookTerms& look)
{
    if (NewStep(look, 0)) {
        Sound(look, look.position, audio::kSoundSkeletonRattle, 1.0f, 0.5f, 60.0f);
        Sound(look, look.position, audio::kSoundBlockBreak, 0.9f, 0.8f, 40.0f);
        Burst(look, look.position + kUp * (0.6f * look.height), kUp * 3.0f, 2.5f, 0.09f * look.scale, kPlainLife,
              12.0f, blocks::kBone, 14);
    }
    if (NewStep(look, 2)) Sound(look, look.position, audio::kSoundSkeletonRattle, 1.0f, 1.2f, 50.0f);
    if (look.step == 2 && Chance(look, 30.0f)) {
        creatures::CreatureWorld& creatures = Creatures(look);
        // A random height between the feet and the top, and up to 0.8 times scale to either side,
        // so the bits fill the boss's outline instead of rising from one spot.
        const Vector3 at = look.position + kUp * creatures.RandomRange(0.0f, look.height) +
                           look.right * (creatures.RandomRange(-0.8f, 0.8f) * look.scale);
        Burst(look, at, kUp, kUnstatedJitter, 0.08f * look.scale, kPlainLife, kPlainGravity, blocks::kBambooPlaced, 1);
    }
}

// Each step keeps time in its own way: a countdown for the footfalls in step 0, the step's clock
// for the trail in step 1, a single moment for the blow in step 2, and the step change for the
// swing in step 3.
void RushLook(const LookTerms& look)
{
    Creature& boss = look.boss;
    const float dt = look.effects.dt;
    if (look.step == 0) {
        // The countdown lives in the boss's state because it has to last between frames. It is set
        // anew, not added to, so a long frame gives one footfall and leaves no backlog to catch up
        // on.
        boss.boss.emitTimer -= dt;
        if (boss.boss.emitTimer > 0.0f) return;
        boss.boss.emitTimer = kRushStepSeconds;
        const Vector3 foot = look.position + look.right * (0.3f * look.scale) - look.forward * (0.2f * look.scale);
        Sound(look, foot, audio::kSoundStepStone, 0.8f, 0.8f, 25.0f);
        Burst(look, foot, kUp * 1.4f - look.forward * 1.5f, kUnstatedJitter, 0.08f, kPlainLife, kPlainGravity,
              Dust(look, foot), 4);
        return;
    }
    if (look.step == 1) {
        // The remainder is smaller than dt just after the clock passes a multiple of 0.12 seconds:
        // at 0.25 with dt 0.02 it is 0.01, so dust appears. This needs no stored timer. Frames of
        // 0.12 seconds or longer emit once each.
        if (std::fmod(boss.attackElapsed, kRushTrailSeconds) < dt) {
            Burst(look, look.position, kUp * 1.2f - look.forward * 2.0f, kUnstatedJitter, 0.08f, kPlainLife,
                  kPlainGravity, Dust(look, look.position), 3);
        }
        return;
    }
    // Fires on the one frame whose span takes in 0.12 seconds: elapsed 0.13 with dt 0.016 came
    // from 0.114, so it counts. The mark is in seconds, not a share of the step as in Crosses, so
    // the blow does not shift when the step's length changes.
    if (look.step == 2 && boss.attackElapsed >= kRushImpactSeconds && boss.attackElapsed - dt < kRushImpactSeconds) {
        const Vector3 impact = look.position + look.forward * (0.9f * look.reach);
        Sound(look, impact, audio::kSoundBlockBreak, 1.0f, 0.7f, 50.0f);
        Burst(look, impact, kUp * 4.0f, 3.0f, 0.06f, 0.45f, kPlainGravity, blocks::kStoneSlab, 18);
        Burst(look, impact, kUp * 3.0f, kUnstatedJitter, 0.1f, kPlainLife, kPlainGravity, Dust(look, impact), 12);
        AddShakeSource(Creatures(look), impact, 0.4f, 12.0f);
    }
    if (NewStep(look, 3)) Sound(look, look.position, audio::kSoundMeleeSwing, 0.9f, 0.6f, 35.0f);
}

void CaveInLook(const LookTerms& look)
{
    // The low two bits give the phase, so steps 0, 4 and 8 all show the same look and the attack
    // can repeat in groups of four steps.
    const std::uint8_t phase = look.step & 3;
    if (phase == 0 && Crosses(look, 0.3f)) {
        Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.5f, 60.0f);
        Sound(look, look.position, audio::kSoundBoatCreak, 1.0f, 0.7f, 60.0f);
        Burst(look, look.position + look.forward * look.reach + kUp * (0.5f * look.height), kUp * 2.0f,
              kUnstatedJitter, 0.1f, kPlainLife, kPlainGravity, blocks::kWood, 10);
    }
    // NewStep compares the whole step number and would match step 1 alone; testing the phase
    // shakes the view at steps 5 and 9 as well.
    if (look.effects.newStep && phase == 1) AddShakeSource(Creatures(look), look.position, 0.8f, 24.0f);
}

// The fuse burns in the first of each four steps, between 40% and 78% of it: in a two-second step,
// from 0.8 to 1.56 seconds. The hiss marks the start of that window and the second sound its end.
void BombLook(const LookTerms& look)
{
    if ((look.step & 3) != 0) return;
    if (look.progress > 0.4f && look.progress < 0.78f && Chance(look, 30.0f)) {
        Burst(look, look.head + look.forward * (0.5f * look.scale) - kUp * (0.3f * look.scale), kUp * 0.5f,
              kUnstatedJitter, 0.05f, 0.3f, kPlainGravity, blocks::kStoneSlab, 2);
    }
    if (Crosses(look, 0.4f)) Sound(look, look.head, audio::kSoundSnakeHiss, 0.8f, 1.7f, 35.0f);
    if (Crosses(look, 0.78f)) Sound(look, look.position, audio::kSoundInsectChitter, 1.0f, 1.5f, 50.0f);
}

// The one style that sparks from its head whatever it does.
void HeadSparks(const LookTerms& look)
{
    creatures::BossState& state = look.boss.boss;
    // Uses the second timer because RushLook runs emitTimer down; sharing one would let the
    // footfalls and the sparks upset each other's timing.
    state.secondEmitTimer -= look.effects.dt;
    if (state.secondEmitTimer > 0.0f) return;
    creatures::CreatureWorld& creatures = Creatures(look);
    // A fresh random gap each time, 0.12 to 0.3 seconds, keeps the sparks from falling into a
    // steady beat.
    state.secondEmitTimer = creatures.RandomRange(0.12f, 0.3f);
    const BlockId colour = creatures.RandomUnit() < 0.6f ? blocks::kStoneSlab : blocks::kLimestoneBricksSlab;
    // Calls EmitBurst directly because Burst has no parameter for the box the particles start in.
    // Gravity is negative here, unlike in the other bursts.
    EmitBurst(Context(look), look.head + kUp * (0.15f * look.scale), kUp * 0.7f, {0.03f, 0.02f, 0.03f}, 0.1f,
              0.05f * look.scale, 0.35f, -0.6f, colour, 1);
}

}  // namespace

// Meant to run each frame, since the looks rely on dt, newStep and running timers. The head sparks
// come before the switch so that they show during attacks without a look of their own too.
void PresentDungeonBossAttack(const CreatureEffects& effects)
{
    if (effects.species.dungeon == 0) return;
    const LookTerms look = MeasureLook(effects);
    if (HasBossStyle(effects.species, "griknash")) HeadSparks(look);
    switch (effects.creature.attackId) {
    case kSwipe:
    case kDoubleSwipe: SwipeLook(look); break;
    case kCharge: ChargeLook(look); break;
    case kMuster: MusterLook(look); break;
    case kCollapse: CollapseLook(look); break;
    case kRush: RushLook(look); break;
    case kCaveIn: CaveInLook(look); break;
    case kBomb: BombLook(look); break;
    default: break;
    }
}

}  // namespace game
