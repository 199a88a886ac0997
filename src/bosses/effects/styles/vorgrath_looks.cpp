// How vorgrath looks and sounds near the local player: bones clattering as it walks, the beat
// of its heart, its awakening, the bite, the broken flight and its landing, the stamp that
// raises the bone walls and the caustic ash it draws in and spits.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kBoneBite;
using boss_moves::kBrokenFlight;
using boss_moves::kBoneWalls;
using boss_moves::kCausticAsh;

constexpr float kLandingRadius = 6.0f;
// Stands in when the entry gives no radius. It equals the default the wall itself uses in
// vorgrath_effects.cpp, and the two must stay equal or the dust would rise away from the walls.
// The 50 degrees below match the ash volley's default in the same way.
constexpr float kWallRadius = 4.5f;
constexpr float kAshAngleDegrees = 50.0f;
constexpr float kWalkingSpeed = 0.3f;
constexpr float kHeartHeardWithin = 30.0f;
constexpr float kHeartBright = 0.5f;
constexpr float kWallsRisingSeconds = 0.5f;
// Goes with the 10 degrees between bursts in BrokenFlightLook: 36 of them close the circle, so one
// cannot change without the other.
constexpr std::int32_t kLandingBursts = 36;

void Walk(const AttackLookFrame& look)
{
    creatures::BossState& marks = look.boss.boss;
    if (look.attack != 0 || HorizontalSpeed(look.boss) <= kWalkingSpeed) return;
    // The clatter timer is reached only while the boss walks without attacking, so it stands still
    // at other times. Each clatter then sets a new random wait to keep the rhythm uneven.
    if (!RunsOut(marks.thirdEmitTimer, look.dt)) return;
    marks.thirdEmitTimer = Random(look, 0.45f, 0.8f);
    Sound(look, look.position, audio::kSoundBlockBreak, 0.6f, Random(look, 1.3f, 1.7f), 35.0f);
    Emit(look, look.position + kLookUp * 0.3f + look.forward * (Random(look, -4.0f, 4.0f) * look.scale),
         kLookUp * 1.5f, {1.0f, 0.2f, 1.0f}, 1.0f, 0.9f, 0.08f, 6.0f, blocks::kBone, 6);
}

// The heart is heard each time its glow flares, from close by; the emit timer keeps the last
// glow.
void Heart(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    const bool waking = look.attack == kAwaken && look.step == 0;
    // The glow counts as dark during the first step of the awakening, so no beat is heard then.
    const float glow = waking ? 0.0f : creatures::BlinkFactor(boss.pose.clock);
    const float nearSq = kHeartHeardWithin * kHeartHeardWithin;
    // A beat needs the glow to cross 0.5 upwards: glows of 0.3, 0.6 and 0.8 on three passes sound
    // once, at 0.6. The distance is compared squared, 900 for 30 blocks, and leaves height out.
    if (glow > kHeartBright && boss.boss.emitTimer <= kHeartBright &&
        HorizontalDistanceSqXZ(look.position, look.effects.context.creatures.playerPos) <= nearSq) {
        Sound(look, WeakPointPosition(boss, look.species), audio::kSoundOgreStep, 0.35f, 0.4f, 25.0f);
    }
    // Stored even when the player is too far off to hear, so walking into range in the middle of a
    // flare does not set off a late beat.
    boss.boss.emitTimer = glow;
}

void AwakenLook(const AttackLookFrame& look)
{
    if (look.step == 1 && ChanceThisPass(look, 12.0f)) {
        Sound(look, look.position, audio::kSoundBlockBreak, 0.5f, Random(look, 1.4f, 1.9f), 35.0f);
        // The offset lies along the world's axes, not the boss's, so the bones jump up in a square
        // about it whichever way it faces.
        const Vector3 at{Random(look, -3.0f, 3.0f) * look.scale, 0.4f, Random(look, -3.0f, 3.0f) * look.scale};
        Emit(look, look.position + at, kLookUp * 2.0f, {0.3f, 0.2f, 0.3f}, 1.0f, 0.6f, 0.12f, 9.0f, blocks::kBone, 3);
    }
    if (!NewStepIs(look, 3)) return;
    Sound(look, look.mouth, audio::kSoundBeastRoar, 1.0f, 0.45f, 90.0f);
    Emit(look, look.position + kLookUp * 0.3f, kLookUp * 2.0f, {3.0f * look.scale, 0.2f, 3.0f * look.scale}, 2.0f,
         1.2f, 0.12f, 4.0f, blocks::kBone, 20);
}

void BoneBiteLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundBlockBreak, 0.8f, 0.6f, 40.0f);
    if (NewStepIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundDogBark, 1.0f, 0.35f, 60.0f);
        Emit(look, look.mouth, kLookUp * 1.5f, 0.5f, 1.5f, 0.6f, 0.08f, 6.0f, blocks::kSpireCrystalCyanPlaced, 8);
    }
    // The jaws snap half way through the bite.
    if (look.step == 2 && InBeatWindow(0.5f * look.boss.attackDuration, look.boss.attackElapsed, look.dt))
        Sound(look, look.mouth, audio::kSoundBlockBreak, 1.0f, 0.9f, 40.0f);
}

void BrokenFlightLook(const AttackLookFrame& look)
{
    const float height = look.height * look.scale;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundBoatCreak, 1.0f, 0.6f, 60.0f);
    // The same scraps fall in steps 0 and 1, but more thickly once the boss is in step 1.
    if (look.step <= 1 && ChanceThisPass(look, look.step == 0 ? 8.0f : 25.0f)) {
        // They start at 1.6 times the body's height. The sideways spread grows with the boss's
        // size, but the forward one is in plain blocks.
        const Vector3 at = look.position + kLookUp * (1.6f * height) +
                           look.side * (Random(look, -5.0f, 5.0f) * look.scale) + look.forward * Random(look, -2.0f, 3.0f);
        Emit(look, at, kLookUp * -0.5f + look.side * Random(look, -1.5f, 1.5f), 0.3f, 0.8f, 1.4f, 0.12f, 1.5f,
             blocks::kPlanksSlab, 2);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.3f, 60.0f);
    if (NewStepIs(look, 2)) {
        const float r = EntryOr(look, &BossAttack::radius, kLandingRadius);
        const BlockId dust = DustUnder(look, look.position);
        Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.3f, 120.0f);
        Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.5f, 90.0f);
        for (std::int32_t k = 0; k < kLandingBursts; ++k) {
            const float a = static_cast<float>(k) * 10.0f * kRadiansPerDegree;
            // Each burst starts one block from the centre and flies outwards at twice the landing
            // radius: 12 for the default 6, with 1.8 of lift. A wider landing therefore throws a
            // faster ring. Odd bursts take the ground's dust and even ones bone, 18 of each.
            Emit(look, look.position + Vector3{std::cos(a), 0.3f, std::sin(a)},
                 Vector3{std::cos(a), 0.15f, std::sin(a)} * (2.0f * r), {0.1f, 0.05f, 0.1f}, 0.3f, 0.6f, 0.18f, 2.0f,
                 k % 2 != 0 ? dust : blocks::kBone, 1);
        }
        Emit(look, look.position + kLookUp * 0.5f, kLookUp * 5.0f, {2.0f * look.scale, 0.5f, 2.0f * look.scale}, 4.0f,
             1.0f, 0.2f, 14.0f, blocks::kBone, 24);
        AddShakeSource(look.effects.context.creatures, look.position, 1.3f, 28.0f);
    }
    if (look.step == 3 && ChanceThisPass(look, 6.0f))
        Sound(look, look.position + look.side * (Random(look, -3.0f, 3.0f) * look.scale), audio::kSoundBlockBreak, 0.4f,
              Random(look, 1.6f, 2.0f), 25.0f);
}

void BoneWallsLook(const AttackLookFrame& look)
{
    if (look.step != 1) return;
    // The stamp at the boss's feet shows even without a strike point. The sounds and dust of the
    // walls need one, so they are tied to this flag.
    const bool aimed = StrikePointSet(look.boss);
    if (look.newStep) {
        Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.45f, 90.0f);
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 3.0f, {2.0f * look.scale, 0.2f, 2.0f * look.scale}, 3.0f,
             1.0f, 0.14f, 10.0f, DustUnder(look, look.position), 20);
        AddShakeSource(look.effects.context.creatures, look.position, 0.8f, 22.0f);
        if (aimed) {
            Sound(look, StrikePoint(look.boss), audio::kSoundBlockBreak, 1.0f, 0.4f, 70.0f);
            Sound(look, StrikePoint(look.boss), audio::kSoundBoatCreak, 0.8f, 0.5f, 50.0f);
        }
    }
    // Bone dust round the ring while the walls rise.
    if (!aimed || look.boss.attackElapsed >= kWallsRisingSeconds || !ChanceThisPass(look, 30.0f)) return;
    // The angle is drawn from the full circle, so dust also rises where the ring has its gap.
    const float a = Random(look, 0.0f, 2.0f * kPi);
    const float r = EntryOr(look, &BossAttack::radius, kWallRadius);
    Emit(look, StrikePoint(look.boss) + Vector3{r * std::sin(a), 0.3f, r * std::cos(a)}, kLookUp * 2.0f,
         {0.3f, 0.1f, 0.3f}, 1.0f, 0.7f, 0.1f, 6.0f, blocks::kBone, 2);
}

void CausticAshLook(const AttackLookFrame& look)
{
    // Half the spread lies on each side of the heading: the default 50 degrees gives 25, about
    // 0.44 radians.
    const float halfSpread = EntryOr(look, &BossAttack::angle, kAshAngleDegrees) * 0.5f * kRadiansPerDegree;
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundOceanWaves, 0.8f, 1.6f, 50.0f);
    // The breath drawn in.
    if (look.step == 0 && ChanceThisPass(look, 15.0f)) {
        // The ash starts 2.5 blocks ahead of the mouth and is sent backwards, so it seems to be
        // sucked in.
        const Vector3 at = look.mouth + look.forward * 2.5f +
                           Vector3{Random(look, -1.0f, 1.0f), Random(look, -1.5f, 0.5f), Random(look, -1.0f, 1.0f)};
        Emit(look, at, look.forward * -3.0f, 0.1f, 0.3f, 0.8f, 0.1f, 0.0f, blocks::kStoneStairs, 1);
    }
    // The hiss belongs to the step's first pass, while the two streams below are emitted on every
    // pass of step 1.
    if (look.step == 1) {
        if (look.newStep) Sound(look, look.mouth, audio::kSoundSnakeHiss, 1.0f, 0.4f, 80.0f);
        // A model without a head has no throat to place, so the first stream is left out and the
        // fan from the mouth still shows.
        if (const ModelPart* head = look.species.FindPart(BoneId::kHead)) {
            const Vector3 throat =
                creatures::ModelPointToWorld(look.species, look.position, look.boss.Yaw(), look.scale, head->at);
            for (std::int32_t j = 0; j < 2; ++j) {
                // A random share of the way from throat to mouth, so the ash fills the neck
                // instead of leaving from one point.
                const Vector3 at = throat + (look.mouth - throat) * Random(look, 0.0f, 1.0f);
                const Vector3 velocity = look.forward * Random(look, 2.0f, 6.0f) - kLookUp * Random(look, 3.0f, 6.0f);
                Emit(look, at, velocity, 0.3f, 0.5f, 1.0f, 0.28f * look.scale, -0.3f,
                     j == 0 ? blocks::kSpireCrystalCyanPlaced : blocks::kCobblestoneStairs, 1);
            }
        }
        for (std::int32_t j = 0; j < 3; ++j) {
            // Sine goes to x and cosine to z, the same heading rule as the globs in
            // SpitCausticAsh, so the fan opens along the line they are spat on.
            const float a = look.boss.Yaw() + Random(look, -halfSpread, halfSpread);
            Emit(look, look.mouth, Vector3{std::sin(a), -0.25f, std::cos(a)} * Random(look, 8.0f, 14.0f), 0.2f, 0.4f,
                 1.1f, 0.3f * look.scale, -0.3f, j == 0 ? blocks::kSpireCrystalCyanPlaced : blocks::kCobblestoneStairs,
                 1);
        }
    }
    // These beats are drawn at random and come on top of those from Heart, which runs on every
    // pass.
    if (look.step == 2 && ChanceThisPass(look, 3.0f))
        Sound(look, WeakPointPosition(look.boss, look.species), audio::kSoundOgreStep, 0.4f, 0.35f, 25.0f);
}

}  // namespace

void PresentVorgrath(const CreatureEffects& effects)
{
    // Must come before Heart, which reads this field as the last glow. As -1 is below the 0.5
    // threshold, a step that begins with the heart already bright sounds a beat at once.
    if (effects.newStep) effects.creature.boss.emitTimer = -1.0f;
    const AttackLookFrame look = MeasureAttackLook(effects);
    Walk(look);
    Heart(look);
    // Walk and Heart have already run, so an attack without a case here still has its heartbeat.
    switch (look.attack) {
    case kAwaken: AwakenLook(look); break;
    case kBoneBite: BoneBiteLook(look); break;
    case kBrokenFlight: BrokenFlightLook(look); break;
    case kBoneWalls: BoneWallsLook(look); break;
    case kCausticAsh: CausticAshLook(look); break;
    default: break;
    }
}

}  // namespace game
