// How the dwarf king looks and sounds near the local player: his heavy metal steps, the glow at
// his heart while awake, the drill's spinning tip and its blow, the digging with its heaving
// ground and burst, the shoulder cannons' shots and landings, and the seismic wave fronts.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_record.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kDrillCharge;
using boss_moves::kExcavate;
using boss_moves::kShrapnel;
using boss_moves::kSeismicWaves;

constexpr float kMovingSpeed = 0.3f;
constexpr std::uint32_t kMostShells = 12;
// Added to a shot's firing time to find the moment its landing is shown.
constexpr float kShellFlightSeconds = 0.7f;
constexpr std::uint32_t kMostWaves = 7;
constexpr float kWaveStart = 4.0f;
// A floor under the wave's duration, which also keeps the division by it away from zero when an
// entry gives 0 seconds.
constexpr float kShortestWaveSeconds = 0.4f;
constexpr float kDigRadiusWithoutEntry = 3.0f;
constexpr std::int32_t kDigBlocks = 8;

// The shoulders: at the head's height (2.5 heights without a head), out to the side by 0.75 of
// the body part's pivot across (10 voxels without a body part), side 0 to the right.
constexpr float kShoulderHeightsWithoutHead = 2.5f;
constexpr float kShoulderOutShare = 0.75f;
constexpr float kShoulderOutWithoutBody = 10.0f;

// What the drill and heart looks share for one pass. The frame is held by reference and must
// outlive this. The drill tip may be used only while drillHeld is true.
struct KingLook {
    const AttackLookFrame& look;
    Vector3 heart;
    Vector3 drillTip;
    bool drillHeld = false;  // the weapon line was found
};

Vector3 Up(float amount) { return kLookUp * amount; }

// Height and offset are both turned from voxels into blocks by the voxel size and the scale. A
// body pivot of 8 voxels at size 0.1 and scale 1 puts each shoulder 0.6 blocks out. A missing head
// or body part falls back on its own, without affecting the other.
Vector3 ShoulderPoint(const AttackLookFrame& look, std::int32_t side)
{
    const CreatureSpecies& species = look.species;
    const float voxels = species.voxelSize * look.scale;
    const ModelPart* head = BonePart(species, BoneId::kHead);
    const ModelPart* body = BonePart(species, BoneId::kBody);
    const float up = head != nullptr ? head->at.y * voxels : kShoulderHeightsWithoutHead * look.height * look.scale;
    const float out = body != nullptr ? kShoulderOutShare * body->pivot.x * voxels : kShoulderOutWithoutBody * voxels;
    return look.position + Up(up) + look.side * (side == 0 ? out : -out);
}

void Footsteps(const AttackLookFrame& look)
{
    const float speed = HorizontalSpeed(look.boss);
    if (look.attack != 0 || speed <= kMovingSpeed) return;
    // Speed 2 gives a step every 0.8 seconds. Speed 4 would give 0.4 but is held at 0.6, and
    // speeds below 0.5 count as 0.5, so the longest wait is 3.2 seconds.
    if (!Fires(look.boss.boss.secondEmitTimer, look.dt, std::max(0.6f, 1.6f / std::max(0.5f, speed)))) return;
    Sound(look, look.position, audio::kSoundStepMetal, 1.0f, 0.45f, 60.0f);
    Sound(look, look.position, audio::kSoundGolemClank, 0.6f, 0.7f, 40.0f);
    AddShakeSource(look.effects.context.creatures, look.position, 0.25f, 16.0f);
    Emit(look, look.position + Up(0.2f), Up(1.2f), {1.2f * look.scale, 0.1f, 1.2f * look.scale}, 1.5f, 0.6f, 0.1f,
         8.0f, DustUnder(look, look.position), 6);
}

void HeartGlow(const KingLook& king)
{
    const AttackLookFrame& look = king.look;
    // The awake mark is tested first, so a king whose mark is still 0 never reaches the chance
    // roll.
    if (look.boss.boss.styleMarks.presence.awakeSound == 0 || !ChanceThisPass(look, 4.0f)) return;
    Emit(look, king.heart + look.forward * 0.4f, look.forward, 0.3f, 1.5f, 0.3f, 0.06f, 0.0f, blocks::kBambooPlaced, 2);
}

// Effects at the tip need the weapon to have been found. The clank that opens step 1 comes from
// his feet and sounds even without it.
void DrillChargeLook(const KingLook& king)
{
    const AttackLookFrame& look = king.look;
    const Vector3& tip = king.drillTip;
    if (king.drillHeld && NewStepIs(look, 0)) Sound(look, tip, audio::kSoundDrillLoop, 1.0f, 1.3f, 60.0f);
    if (king.drillHeld && look.step <= 1 && ChanceThisPass(look, 30.0f)) {
        Emit(look, tip, look.forward * 2.0f + kLookUp, 0.2f, 2.0f, 0.4f, 0.07f, 9.0f, blocks::kStoneSlab, 2);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundGolemClank, 1.0f, 0.5f, 70.0f);
    if (!king.drillHeld || look.step != 2) return;
    // The blow's sounds, burst and shake belong to the first pass of step 2 alone. The lighter
    // dust after this block goes on for as long as the step lasts.
    if (look.newStep) {
        Sound(look, tip, audio::kSoundBlockBreak, 1.0f, 0.5f, 70.0f);
        Sound(look, tip, audio::kSoundOgreSmash, 0.9f, 0.6f, 70.0f);
        Emit(look, tip, Up(3.0f), {0.6f, 0.4f, 0.6f}, 3.0f, 0.8f, 0.12f, 10.0f, DustUnder(look, tip), 20);
        AddShakeSource(look.effects.context.creatures, tip, 0.5f, 20.0f);
    }
    if (ChanceThisPass(look, 10.0f)) {
        Emit(look, tip, Up(1.5f), 0.3f, 1.0f, 0.5f, 0.08f, 9.0f, DustUnder(look, tip), 1);
    }
}

// Steps 1 and 2 heave the ground round him, wider and quicker in the second.
void DiggingGround(const AttackLookFrame& look)
{
    const bool deeper = look.step == 2;
    // Only the second digging step reads the radius from the attack's entry, with 3 blocks when
    // there is none. The first always heaves a ring of 2 blocks.
    const float radius = deeper ? EntryOr(look, &BossAttack::radius, kDigRadiusWithoutEntry) : 2.0f;
    // The shared effect clock is passed on as the last value, so the ring needs no timer of its
    // own on the boss.
    SpawnDebrisRing(look.effects.context, look.position, radius, deeper ? 0.9f : 0.5f, kDigBlocks,
                    static_cast<float>(look.effects.context.creatures.bossEffects.effectsClock));
    if (ChanceThisPass(look, 20.0f)) {
        const float x = Random(look, -1.5f, 1.5f);
        const float z = Random(look, -1.5f, 1.5f);
        Emit(look, look.position + Vector3{x, 0.3f, z}, Up(3.0f), {0.2f, 0.1f, 0.2f}, 1.5f, 0.5f, 0.1f, 12.0f,
             DustUnder(look, look.position), 1);
    }
    // The breaking sound quickens from every 0.6 seconds to every 0.35 in the deeper step. This
    // timer is not the one the footsteps use.
    if (Fires(look.boss.boss.emitTimer, look.dt, deeper ? 0.35f : 0.6f)) {
        Sound(look, look.position, audio::kSoundBlockBreak, 0.7f, 0.4f, 50.0f);
    }
    // The shake is added again on every pass of step 2, unlike the single shakes of the blow and
    // the burst, so it is kept weak and short in range.
    if (deeper) AddShakeSource(look.effects.context.creatures, look.position, 0.3f, 10.0f);
}

void ExcavateLook(const AttackLookFrame& look)
{
    const BlockId dust = DustUnder(look, look.position);
    // The steps are sorted by early returns: step 0 is the drilling, steps 1 and 2 the heaving
    // ground, and only the first pass of step 3 reaches the burst at the end. Keep that order,
    // because the test for step 2 or lower would also catch step 0.
    if (look.step == 0) {
        if (look.newStep) Sound(look, look.position, audio::kSoundDrillLoop, 1.0f, 0.8f, 70.0f);
        if (ChanceThisPass(look, 30.0f)) {
            Emit(look, look.position + look.forward * (2.0f * look.scale) + Up(0.3f), Up(3.0f), {1.0f, 0.2f, 1.0f},
                 2.0f, 0.6f, 0.1f, 10.0f, dust, 2);
        }
        return;
    }
    if (look.step <= 2) {
        DiggingGround(look);
        return;
    }
    if (!NewStepIs(look, 3)) return;
    Sound(look, look.position, audio::kSoundExplosion, 1.0f, 0.6f, 90.0f);
    Sound(look, look.position, audio::kSoundDrillLoop, 1.0f, 1.4f, 60.0f);
    Emit(look, look.position + Up(0.5f), Up(7.0f), {1.5f, 0.3f, 1.5f}, 4.0f, 1.0f, 0.16f, 12.0f, dust, 36);
    AddShakeSource(look.effects.context.creatures, look.position, 1.2f, 30.0f);
}

// Shot k leaves a shoulder (right and left in turn) at k delays and lands 0.7 s later on the
// bowed line across the strike point.
void ShrapnelLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, ShoulderPoint(look, 0), audio::kSoundGolemClank, 1.0f, 0.9f, 60.0f);
    // Landings are shown only while step 1 lasts, so the step must outlive the last flight. With 5
    // shells and a delay of 0.2 the last one fires at 0.8 and lands at 1.5 seconds.
    if (look.step != 1 || look.entry == nullptr || !StrikePointSet(look.boss)) return;
    const auto n = static_cast<std::int32_t>(std::clamp(look.entry->count, 1u, kMostShells));
    for (std::int32_t k = 0; k < n; ++k) {
        // With a delay of 0.2, shot 3 fires at 0.6 and lands at 1.3, after shot 6 has left at 1.2.
        // Flights overlap, so every pass checks both moments of every shot, and a long pass may
        // show both for the same one.
        const float fired = static_cast<float>(k) * look.entry->delay;
        if (MomentCrossed(look, fired)) {
            // Even shots leave the right shoulder and odd ones the left.
            const Vector3 q = ShoulderPoint(look, k % 2);
            Sound(look, q, audio::kSoundShootRocket, 1.0f, 0.6f, 90.0f);
            Emit(look, q, Up(2.0f), 0.3f, 1.0f, 0.8f, 0.15f, 0.0f, blocks::kCobblestoneStairs, 8);
        }
        if (!MomentCrossed(look, fired + kShellFlightSeconds)) continue;
        // The landing point is worked out from where the king and the strike point are on this
        // pass, not from a place stored when the shot was fired.
        const Vector3 l = creatures::LineFormationPoint(look.position, StrikePoint(look.boss), k, n);
        Sound(look, l, audio::kSoundExplosion, 0.8f, 1.2f, 60.0f);
        Emit(look, l + Up(0.4f), Up(4.0f), {0.5f, 0.2f, 0.5f}, 3.0f, 0.5f, 0.12f, 8.0f, blocks::kLimestoneBricksSlab,
             14);
        Emit(look, l + Up(0.3f), Up(3.0f), {0.6f, 0.1f, 0.6f}, 2.5f, 0.8f, 0.1f, 10.0f, DustUnder(look, l), 10);
    }
}

void SeismicWavesLook(const AttackLookFrame& look)
{
    if (look.step != 1) return;
    if (look.newStep) {
        Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.3f, 120.0f);
        Sound(look, look.position, audio::kSoundExplosion, 0.8f, 0.4f, 100.0f);
        Emit(look, look.position + look.forward * (3.0f * look.scale) + Up(0.3f), Up(4.0f), {1.5f, 0.2f, 1.5f}, 3.0f,
             0.9f, 0.14f, 10.0f, DustUnder(look, look.position), 24);
        AddShakeSource(look.effects.context.creatures, look.position, 1.3f, 36.0f);
    }
    // The opening smash needs neither entry nor target, but the running fronts need the entry for
    // their count and duration and the strike point for their direction.
    if (look.entry == nullptr || !StrikePointSet(look.boss)) return;
    // The share of the run already covered: 0.5 seconds into a 2-second wave gives 0.25. An entry
    // of 0.1 seconds is stretched to 0.4.
    const float front =
        std::clamp(look.boss.attackElapsed / std::max(kShortestWaveSeconds, look.entry->seconds), 0.0f, 1.0f);
    // Once the fronts have arrived the dust stops. Without this return it would keep rising at the
    // ends of the fan for the rest of the step.
    if (front >= 1.0f) return;
    const auto n = static_cast<std::int32_t>(std::clamp(look.entry->count, 1u, kMostWaves));
    for (std::int32_t k = 0; k < n; ++k) {
        Vector3 q;
        Vector3 direction;
        // A ray that yields no point is skipped by itself, and the other fronts still show. The
        // dust is taken from the ground under each front, not under the king.
        if (!AttackFanRay(look.boss, *look.entry, k, front, kWaveStart, q, direction)) continue;
        if (!ChanceThisPass(look, 20.0f)) continue;
        Emit(look, q + Up(0.5f), Up(4.0f), {0.3f, 0.2f, 0.3f}, 2.0f, 0.6f, 0.12f, 12.0f, DustUnder(look, q), 3);
    }
}

}  // namespace

void PresentReyEnano(const CreatureEffects& effects)
{
    NoteBeatStylePresence(effects);
    const AttackLookFrame look = MeasureAttackLook(effects);
    // Built with the drill marked as not held. The weapon lookup below then fills in the tip and
    // the mark, and it must run before the heart and drill looks receive this.
    KingLook king{look, WeakPointPosition(look.boss, look.species), {}, false};
    Vector3 grip;
    king.drillHeld = HeldWeaponSegment(look.boss, look.species, grip, king.drillTip);
    Footsteps(look);
    HeartGlow(king);
    // Only the drill charge needs the king's extra values. The other three attacks work from the
    // frame alone.
    switch (look.attack) {
    case kDrillCharge: DrillChargeLook(king); break;
    case kExcavate: ExcavateLook(look); break;
    case kShrapnel: ShrapnelLook(look); break;
    case kSeismicWaves: SeismicWavesLook(look); break;
    default: break;
    }
}

}  // namespace game
