// How a dragon's moves look and sound: embers drawn into the jaws and the flame that sweeps
// the ground, the strafe's fire and smoke, the landing's blast and lava, the take-off's
// downdraught, the tail's sweep, the geysers' steam and eruption, the snap, and the cauldron
// that makes the whole body glow before it bursts.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kFireBreath;
using boss_moves::kStrafe;
using boss_moves::kLand;
using boss_moves::kTakeoff;
using boss_moves::kTailWhip;
using boss_moves::kGeysers;
using boss_moves::kSnap;
using boss_moves::kCauldron;

// One timer serves the embers, the burner sounds, the steam and the eruption. It sits in the
// boss's record so that it lasts from frame to frame.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

// Lowered by dt; on the new step or once run out, restarted at the interval: true then.
bool RestartsOnNewStep(const AttackLookFrame& look, float interval)
{
    // The timer is lowered before either test, so it runs on every call, including those that
    // return false. With an interval of 0.35 the first call of a step returns true, then one about
    // every 0.35 seconds. Callers must reach this once per frame for that to hold.
    const bool ranOut = RunsOut(EmitTimer(look), look.dt);
    if (!look.newStep && !ranOut) return false;
    EmitTimer(look) = interval;
    return true;
}

// Quarter 1 is the wind-up, with sounds and indrawn embers, and quarter 2 is the flame. The other
// quarters show nothing.
void FireBreathLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewQuarterIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundSpellCharge, 1.0f, 0.4f, 80.0f);
        Sound(look, look.mouth, audio::kSoundDragonRoar, 0.6f, 0.55f, 80.0f);
    }
    if (look.quarter == 1 && Fires(EmitTimer(look), look.dt, 0.05f)) {
        // Embers drawn into the jaws, smoke rising.
        const float r = 1.2f * sc;
        constexpr BlockId kEmbers[] = {blocks::kStoneSlab, blocks::kPlanksStairs, blocks::kPlanksStairs};
        for (const BlockId colour : kEmbers) {
            const float c = Random(look, 0.0f, 2.0f * kPi);
            // The ember starts on a ring facing the way the boss looks, flattened to 0.7 of its
            // width in height. Its velocity is the offset times -2.4, so it gets back to the
            // middle in about 1 / 2.4 = 0.42 seconds whatever the ring's size.
            const Vector3 o = look.side * (r * std::cos(c)) + kLookUp * (r * std::sin(c) * 0.7f);
            Emit(look, look.mouth - look.forward * (0.6f * sc) + o, o * -2.4f, 0.05f, 0.1f, 0.4f, 0.08f * sc, -0.5f,
                 colour, 1);
        }
        Emit(look, look.mouth, kLookUp * 1.2f + look.forward * 0.4f, 0.1f, 0.3f, 1.0f, 0.1f * sc, -0.4f,
             blocks::kCobblestoneStairs, 1);
    }
    // The flame takes its angle and radius straight from the entry, with no fallback values, so
    // without an entry it isn't drawn.
    if (look.quarter != 2 || look.entry == nullptr) return;
    // The flame sweeps the ground as the burning strips do, reaching it in about half a second.
    const float half = look.entry->angle * 0.5f * kRadiansPerDegree;
    // An angle of 90 degrees sweeps from 45 on one side of the boss's yaw to 45 on the other,
    // passing straight ahead halfway through the step.
    const float heading = look.boss.Yaw() - half + 2.0f * half * StepShareAtLeast(look, 0.05f);
    // The aim is at ground height beneath the boss and not at its own height, so the flame slopes
    // down correctly from a raised head or a dragon in the air.
    const Vector3 ground = GroundPointBelow(look.effects.context.world, look.boss, look.position.x, look.position.z);
    const Vector3 target = ground + FacingDirection(heading) * (0.5f * look.entry->radius + look.mouthReach);
    const Vector3 v = target - look.mouth;
    // The floor of 0.5 keeps the division below finite when the mouth is almost at the target.
    const float length = std::max(0.5f, v.Length());
    const Vector3 u = v * (1.0f / length);
    constexpr BlockId kFlame[] = {blocks::kStoneSlab, blocks::kStoneSlab, blocks::kLimestoneBricksSlab,
                                  blocks::kLimestoneBricksSlab, blocks::kRoofTilesSlab};
    for (const BlockId colour : kFlame) {
        // Starting anywhere in the first 30 percent of the path fills the jet out instead of
        // bunching the grains at the mouth.
        const float out = Random(look, 0.0f, 0.3f * length);
        // Speed grows with distance, so near and far targets are reached in about the same time:
        // 10 blocks gives 16 to 22 blocks per second.
        const float speed = Random(look, 0.8f, 1.1f) * 2.0f * length;
        Emit(look, look.mouth + u * out, u * speed, 0.2f, 1.2f, 0.55f, 0.16f * sc, -0.6f, colour, 2);
    }
    // The embers of the quarter before ran on this same timer; zeroing it keeps their leftover
    // time out of the burner sound's rhythm.
    if (look.newStep) EmitTimer(look) = 0.0f;
    if (Fires(EmitTimer(look), look.dt, 0.35f)) Sound(look, look.mouth, audio::kSoundAirshipBurner, 1.0f, 0.5f, 90.0f);
}

// Step 1 gives the roar as a warning, and step 2 is the pass with its fire and smoke.
void StrafeLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 1)) Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.42f, 160.0f);
    if (NewStepIs(look, 2)) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.3f, 80.0f);
    if (look.step != 2) return;
    // Mostly downwards with a lean ahead, about 31 degrees off the vertical.
    const Vector3 down = look.forward * 0.6f - kLookUp;
    const Vector3& v = look.boss.velocity;
    constexpr BlockId kFire[] = {blocks::kStoneSlab, blocks::kLimestoneBricksSlab, blocks::kLimestoneBricksSlab,
                                 blocks::kRoofTilesSlab};
    for (const BlockId colour : kFire) {
        // Half the boss's own velocity is added so that the fire keeps along with the flight
        // instead of dropping straight behind it.
        Emit(look, look.mouth, down * Random(look, 8.0f, 12.0f) + v * 0.5f, 0.2f, 1.0f, 0.45f, 0.16f * sc, -0.4f,
             colour, 2);
    }
    // The smoke drifts against the flight at a tenth of its speed and so trails behind the body.
    Emit(look, look.position + kLookUp * (0.6f * look.height * sc), v * -0.1f, {sc, 0.5f * sc, sc}, 0.4f, 1.0f,
         0.12f * sc, -0.3f, blocks::kCobblestoneStairs, 1);
    // Sounds at once when the pass starts, then about every 0.35 seconds while it lasts.
    if (RestartsOnNewStep(look, 0.35f)) Sound(look, look.mouth, audio::kSoundAirshipBurner, 1.0f, 0.55f, 90.0f);
}

void LandLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3& p = look.position;
    if (NewStepIs(look, 1)) Sound(look, p, audio::kSoundMeleeSwing, 1.0f, 0.3f, 80.0f);
    if (NewStepIs(look, 2)) {
        Sound(look, p, audio::kSoundOgreSmash, 1.0f, 0.3f, 140.0f);
        Sound(look, p, audio::kSoundExplosion, 0.8f, 0.6f, 120.0f);
        // The blast is counted from the body's edge, not its centre: a scaled width of 6 and a
        // radius of 6 give 9, and the ring then flies out at 18.
        const float reach = 0.5f * look.width * sc + EntryOr(look, &BossAttack::radius, 6.0f);
        const BlockId dust = DustUnder(look, p);
        for (std::int32_t i = 0; i < 40; ++i) {
            const Vector3 d = RingDirection(i, 40);
            // Fire, smoke and dust colours take turns round the ring, so each third direction
            // shows the same one and no side has a single colour.
            const BlockId colour = i % 3 == 0 ? blocks::kLimestoneBricksSlab
                                              : (i % 3 == 1 ? blocks::kCobblestoneStairs : dust);
            Emit(look, p + d * 2.0f + kLookUp * 0.4f, d * (2.0f * reach) + kLookUp, {0.2f, 0.1f, 0.2f}, 0.4f, 0.6f,
                 0.14f * sc, 2.0f, colour, 2);
        }
        Emit(look, p + kLookUp * 0.5f, kLookUp * 7.0f, {0.4f * reach, 0.2f, 0.4f * reach}, 3.0f, 1.0f, 0.15f * sc,
             14.0f, blocks::kMagma, 18);
    }
    if (NewStepIs(look, 3)) Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.4f, 150.0f);
}

// The roar belongs to step 0 and the gust to step 1. Both are held to the first frame of their
// step, since the ring of 28 has no timer.
void TakeoffLook(const AttackLookFrame& look)
{
    const Vector3& p = look.position;
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundDragonRoar, 0.7f, 0.5f, 100.0f);
    if (!NewStepIs(look, 1)) return;
    // The downdraught.
    Sound(look, p, audio::kSoundMeleeSwing, 1.0f, 0.25f, 80.0f);
    const BlockId dust = DustUnder(look, p);
    for (std::int32_t i = 0; i < 28; ++i) {
        // The ring opens 3 blocks out and moves at 9 blocks per second, almost level, so it reads
        // as air pushed along the ground.
        const Vector3 d = RingDirection(i, 28);
        Emit(look, p + d * 3.0f + kLookUp * 0.3f, d * 9.0f + kLookUp * 0.8f, {0.3f, 0.1f, 0.3f}, 0.5f, 0.9f,
             0.14f * look.scale, 1.0f, i % 2 == 1 ? blocks::kCobblestoneStairs : dust, 2);
    }
}

void TailWhipLook(const AttackLookFrame& look)
{
    const Vector3 tail = look.position - look.forward * (0.9f * look.mouthReach);
    if (NewStepIs(look, 0)) Sound(look, tail, audio::kSoundGolemClank, 0.9f, 0.45f, 60.0f);
    // Step 0 has only the clank as a warning; the sweep and its sound belong to step 1.
    if (look.step != 1) return;
    const float reach = EntryOr(look, &BossAttack::radius, 12.0f);
    // The sweep takes a fixed 0.3 seconds however long the step is. At 0.15 seconds it points
    // straight behind, and after 0.3 it stays 1.2 rad to the far side until the step ends.
    const float q = std::clamp(look.boss.attackElapsed / 0.3f, 0.0f, 1.0f);
    const Vector3 d = FacingDirection(look.boss.Yaw() + kPi + (2.4f * q - 1.2f));
    const BlockId colours[] = {blocks::kStoneSlab, blocks::kPlanksStairs, DustUnder(look, look.position)};
    for (const BlockId colour : colours) {
        // Debris appears only over the outer half of the reach, where the tail's end passes.
        const float out = Random(look, 0.5f * reach, reach);
        const float up = Random(look, 0.4f, 1.6f);
        Emit(look, look.position + d * out + kLookUp * up, d * 4.0f + kLookUp * 2.5f, {0.3f, 0.2f, 0.3f}, 2.0f, 0.5f,
             0.09f * look.scale, 6.0f, colour, 2);
    }
    if (look.newStep) Sound(look, tail, audio::kSoundMeleeSwing, 1.0f, 0.3f, 70.0f);
}

void GeysersLook(const AttackLookFrame& look)
{
    // Bounded to 1 to 12, so an entry count of 0 still gives one vent and one of 40 gives 12. This
    // limits how many grains a single pass can emit.
    const auto vents = static_cast<std::int32_t>(std::clamp<std::uint32_t>(EntryCountOr(look, 7), 1u, 12u));
    const float reach = EntryOr(look, &BossAttack::radius, 12.0f);
    const Vector3& p = look.position;
    const float yaw = look.boss.Yaw();
    if (NewStepIs(look, 0)) {
        Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.45f, 120.0f);
        Sound(look, p, audio::kSoundOgreSmash, 0.9f, 0.5f, 80.0f);
    }
    if (look.step == 0 && Fires(EmitTimer(look), look.dt, 0.1f)) {
        // Steam over the vents.
        for (std::int32_t i = 0; i < vents; ++i) {
            // The eruption below calls RingPoint with the same arguments, so lava bursts where the
            // steam warned, as long as the boss stays put and doesn't turn.
            const Vector3 vent = creatures::RingPoint(p, yaw, reach, i, vents);
            Emit(look, vent + kLookUp * 0.3f, kLookUp * 2.0f, {0.6f, 0.05f, 0.6f}, 0.6f, 0.5f, 0.08f, -0.5f,
                 i % 2 == 0 ? blocks::kCobblestoneStairs : blocks::kPlanksStairs, 2);
        }
    }
    if (NewStepIs(look, 1)) {
        Sound(look, p, audio::kSoundExplosion, 1.0f, 0.55f, 130.0f);
        // The shaking is felt 10 blocks beyond the ring of vents, and the source is added once per
        // eruption.
        AddShakeSource(look.effects.context.creatures, p, 1.0f, reach + 10.0f);
    }
    // The new step restarts the timer, so the steam's leftover time doesn't delay the first spurt;
    // after that one follows about every 0.05 seconds.
    if (look.step != 1 || !RestartsOnNewStep(look, 0.05f)) return;
    // The eruption rises and falls over the step.
    const float b = std::sin(kPi * StepShareAtLeast(look, 0.1f));
    // The sine is near 0 at both ends of the step and 1 in the middle. Fire therefore rises at
    // about 2, then 16, then 2 again, while the lava peaks at 12. The added 2 keeps the vents
    // spouting at the ends.
    for (std::int32_t i = 0; i < vents; ++i) {
        const Vector3 vent = creatures::RingPoint(p, yaw, reach, i, vents) + kLookUp * 0.5f;
        Emit(look, vent, kLookUp * (14.0f * b + 2.0f), {0.5f, 0.3f, 0.5f}, 1.0f, 0.9f, 0.2f, 9.0f,
             i % 2 == 0 ? blocks::kLimestoneBricksSlab : blocks::kStoneSlab, 3);
        Emit(look, vent, kLookUp * (10.0f * b + 2.0f), {0.4f, 0.3f, 0.4f}, 2.0f, 1.0f, 0.18f, 12.0f, blocks::kMagma, 1);
    }
}

void SnapLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundBeastRoar, 0.9f, 0.45f, 60.0f);
    // The roar warns in step 0; the clash and sparks come once, on the first frame of step 1.
    if (!NewStepIs(look, 1)) return;
    Sound(look, look.mouth, audio::kSoundHitArmor, 1.0f, 0.5f, 60.0f);
    Emit(look, look.mouth, kLookUp * 2.0f, {0.4f, 0.3f, 0.4f}, 2.5f, 0.5f, 0.08f * look.scale, 4.0f,
         blocks::kStoneSlab, 12);
}

void CauldronLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3& p = look.position;
    if (NewStepIs(look, 0)) {
        Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.35f, 200.0f);
        Sound(look, p, audio::kSoundSpellCharge, 1.0f, 0.3f, 120.0f);
    }
    // The glow covers both steps before the burst and uses no timer, so it is renewed on every
    // call. Each colour picks its own random body point, which spreads the light over the body.
    if (look.step <= 1) {
        // The body glows and sheds embers.
        constexpr BlockId kGlow[] = {blocks::kStoneSlab, blocks::kRoofTilesSlab, blocks::kLimestoneBricksSlab,
                                     blocks::kLimestoneBricksSlab};
        for (const BlockId colour : kGlow) {
            Emit(look, RandomBodyPoint(look), kLookUp * 3.0f, 0.3f, 1.0f, 0.5f, 0.18f * sc, -1.0f, colour, 2);
        }
    }
    // The burst happens once, on the first frame of step 2; later frames of that step add nothing.
    if (!NewStepIs(look, 2)) return;
    Sound(look, p, audio::kSoundExplosion, 1.0f, 0.4f, 200.0f);
    Sound(look, p, audio::kSoundOgreSmash, 1.0f, 0.3f, 160.0f);
    for (std::int32_t i = 0; i < 48; ++i) {
        // Fire and lava alternate over 48 directions, flying out at 12 and up at 5, so the wave
        // arcs instead of hugging the ground like the landing's.
        const Vector3 d = RingDirection(i, 48);
        Emit(look, p + d * 3.0f + kLookUp * 0.5f, d * 12.0f + kLookUp * 5.0f, {0.3f, 0.2f, 0.3f}, 1.0f, 1.0f,
             0.2f * sc, 12.0f, i % 2 == 0 ? blocks::kLimestoneBricksSlab : blocks::kMagma, 2);
    }
}

}  // namespace

// Each look reads its step or quarter from the frame and keeps only the timer between frames, so
// this is meant to run every frame of the attack. Other attacks pass through without effect.
void PresentDragonAttack(const AttackLookFrame& look)
{
    switch (look.attack) {
    case kFireBreath: FireBreathLook(look); break;
    case kStrafe: StrafeLook(look); break;
    case kLand: LandLook(look); break;
    case kTakeoff: TakeoffLook(look); break;
    case kTailWhip: TailWhipLook(look); break;
    case kGeysers: GeysersLook(look); break;
    case kSnap: SnapLook(look); break;
    case kCauldron: CauldronLook(look); break;
    default: break;
    }
}

}  // namespace game
