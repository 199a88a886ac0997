// How the sea king looks and sounds near the local player: the bubbles he trails, his roar
// when the fight finds him, the tap of his trident's butt while he waits, the conch that calls
// his guard, the trident's thrusts and throw, the water he sends sideways and the tidal wave.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using boss_moves::kMuster;
using boss_moves::kTrident;
using boss_moves::kThrow;
using boss_moves::kCurrent;
using boss_moves::kTidalWave;

// Engaged within 12 blocks, and heard waking again beyond 20; the gap keeps a player pacing near
// 12 blocks from setting off the roar over and over.
constexpr EngageReaches kKingReaches{12.0f, 20.0f};

// Swimming faster than this, he trails more bubbles, more often.
constexpr float kFastSwimSpeed = 0.5f;
constexpr float kFastBubbleSeconds = 0.15f;
constexpr float kSlowBubbleSeconds = 0.6f;
// The trident's butt lies this many voxels below the hand.
constexpr float kTridentButtVoxels = 12.0f;
constexpr float kTridentTipVoxels = 8.0f;
constexpr float kChargeSwingSeconds = 0.22f;
constexpr float kCurrentSoundSeconds = 0.8f;
constexpr std::uint32_t kMusterFlanksWithoutEntry = 2;
constexpr std::uint32_t kMostMusterFlanks = 4;
constexpr float kCurrentReachWithoutEntry = 14.0f;
constexpr float kCurrentPushWithoutEntry = 6.0f;
constexpr float kWaveReachWithoutEntry = 18.0f;

// What the king's looks measure beyond the common frame.
struct KingLook {
    AttackLookFrame frame;
    float progress = 0.0f;  // of the running step
    float bodyHeight = 0.0f;
    float voxel = 0.0f;     // one model voxel, in blocks
    Vector3 hand;           // the trident hand
};

// The frame comes first because the other measures are derived from it. The braces fill KingLook
// in the order its members are declared, so swapping two floats there but not here would compile
// and silently mix them up.
KingLook MeasureKing(const CreatureEffects& effects)
{
    const AttackLookFrame frame = MeasureAttackLook(effects);
    return KingLook{frame, StepProgress(frame.boss), frame.height * frame.scale,
                    effects.species.voxelSize * frame.scale, TridentGripPoint(frame.boss, frame.species)};
}

// The look is const, yet this hands out writable state: the frame refers to the live creature, so
// a timer changed through here is kept for the next pass.
creatures::BossState& Marks(const KingLook& look) { return look.frame.boss.boss; }

// The step's progress passed the share in this pass.
bool Crosses(const KingLook& look, float share)
{
    // The share of the step this pass covers, with the duration held at 0.05 s or more so a zero
    // never divides. In a 2 s step with 0.1 s passes it is 0.05: at progress 0.52 the last pass
    // stood at 0.47, so 0.5 is crossed now, and at 0.57 no longer.
    const float passShare = look.frame.dt / std::max(0.05f, look.frame.boss.attackDuration);
    return look.progress >= share && look.progress - passShare < share;
}

// A countdown that fires on the step's first pass as well as when it runs out.
bool FiresOrNewStep(const KingLook& look, float& timer, float interval)
{
    // The trident and current looks share one timer, so the new-step case also wipes what the
    // other left in it. With 0.22 s and passes of 0.1 s it goes 0.12, 0.02, -0.08 and fires on the
    // third pass; the overshoot is dropped.
    timer -= look.frame.dt;
    if (!look.frame.newStep && timer > 0.0f) return false;
    timer = interval;
    return true;
}

void Bubbles(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    const bool fast = HorizontalSpeed(f.boss) > kFastSwimSpeed;
    // A timer of its own, because this runs in every pass whatever attack is on; sharing emitTimer
    // would let the attack looks upset its rhythm.
    if (!Fires(Marks(look).secondEmitTimer, f.dt, fast ? kFastBubbleSeconds : kSlowBubbleSeconds)) return;
    Emit(f, f.position + kLookUp * (0.2f * look.bodyHeight) - f.forward * (1.2f * f.scale), kLookUp * 1.2f,
         {0.3f, 0.2f, 0.3f}, 0.3f, 1.4f, 0.06f, -2.0f, blocks::kCoralPinkPlaced, fast ? 2 : 1);
}

void Awakening(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    Sound(f, f.mouth, audio::kSoundOgreRoar, 1.0f, 0.7f, 70.0f);
    Sound(f, f.mouth, audio::kSoundBeastRoar, 0.6f, 0.9f, 60.0f);
    Emit(f, f.position + kLookUp * (0.5f * look.bodyHeight), kLookUp * 1.5f,
         {0.6f * f.scale, 0.3f * look.bodyHeight, 0.6f * f.scale}, 1.0f, 1.2f, 0.07f, -2.0f, blocks::kCoralPinkPlaced,
         16);
}

void IdleTap(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    float& timer = Marks(look).thirdEmitTimer;
    // Counts down while he is idle and unengaged, as the method isn't called otherwise, so an
    // attack pauses it. The fresh random wait keeps the taps from falling into a steady beat.
    if (!RunsOut(timer, f.dt)) return;
    timer = Random(f, 1.4f, 2.0f);
    const Vector3 butt = look.hand - kLookUp * (kTridentButtVoxels * look.voxel);
    Sound(f, butt, audio::kSoundStepStone, 0.6f, 0.6f, 25.0f);
    Emit(f, butt, kLookUp * 0.6f, {0.1f, 0.0f, 0.1f}, 0.3f, 0.6f, 0.05f, -1.0f, blocks::kCoralPinkPlaced, 3);
}

void MusterLook(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 0)) Sound(f, f.mouth, audio::kSoundGhostWail, 1.0f, 0.42f, 120.0f);
    if (f.step == 0 && Crosses(look, 0.5f)) Sound(f, f.mouth, audio::kSoundGhostWail, 1.0f, 0.5f, 120.0f);
    if (!NewStepIs(f, 1)) return;
    // Held to 1 to 4, so an entry's count of 0 still shows one burst and 9 shows four.
    const std::uint32_t flanks = std::clamp(EntryCountOr(f, kMusterFlanksWithoutEntry), 1u, kMostMusterFlanks);
    for (std::uint32_t i = 0; i < flanks; ++i) {
        const Vector3 slot =
            creatures::FlankSlotPoint(f.position, f.boss.Yaw(), f.scale, static_cast<std::int32_t>(i));
        Emit(f, slot + kLookUp * 0.8f, kLookUp * 1.5f, 0.6f, 1.5f, 1.0f, 0.08f, -2.0f, blocks::kCoralPinkPlaced, 16);
    }
    Sound(f, f.position, audio::kSoundOceanWaves, 0.8f, 0.9f, 60.0f);
}

void TridentLook(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (f.step == 0) {
        if (FiresOrNewStep(look, Marks(look).emitTimer, kChargeSwingSeconds)) {
            Sound(f, look.hand, audio::kSoundMeleeSwing, 0.7f, 1.1f + 0.3f * look.progress, 40.0f);
        }
        if (ChanceThisPass(f, 25.0f)) {
            const Vector3 spark{Random(f, -1.0f, 1.0f), Random(f, 0.0f, 1.0f), Random(f, -1.0f, 1.0f)};
            Emit(f, look.hand + kLookUp * (kTridentTipVoxels * look.voxel) + spark, {}, 0.03f, 0.1f, 0.3f, 0.06f,
                 0.0f, blocks::kCoralCyanPlaced, 1);
        }
        return;
    }
    // Steps 1 to 3 are the thrusts, shown in their first pass at pitches 0.85, 0.95 and 1.05. The
    // eight puffs line up from 0.5 to 3.65 blocks ahead of the hand, and the third thrust adds a
    // burst at 3.5.
    if (!f.newStep || f.step > 3) return;
    Sound(f, f.position, audio::kSoundMeleeSwing, 1.0f, 0.75f + 0.1f * static_cast<float>(f.step), 45.0f);
    for (std::int32_t j = 0; j < 8; ++j) {
        Emit(f, look.hand + f.forward * (0.45f * static_cast<float>(j) + 0.5f), f.forward * 2.0f, 0.05f, 0.2f, 0.5f,
             0.07f, -1.0f, blocks::kCoralPinkPlaced, 1);
    }
    if (f.step == 3) {
        Emit(f, look.hand + f.forward * 3.5f, f.forward * 3.0f, 0.4f, 1.5f, 0.6f, 0.08f, -1.0f,
             blocks::kCoralPinkPlaced, 14);
    }
}

void ThrowLook(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 0)) Sound(f, look.hand, audio::kSoundSpellCharge, 0.8f, 0.6f, 50.0f);
    if (NewStepIs(f, 1)) Sound(f, look.hand, audio::kSoundMeleeSwing, 1.0f, 0.5f, 60.0f);
    if (NewStepIs(f, 3)) {
        Sound(f, look.hand, audio::kSoundHitArmor, 1.0f, 0.8f, 45.0f);
        Emit(f, look.hand, kLookUp, 0.3f, 1.0f, 0.7f, 0.07f, -1.5f, blocks::kCoralPinkPlaced, 10);
    }
    Vector3 trident;
    Vector3 pointing;
    // The hand's own sounds come before this, since they must play even when TridentPoints gives
    // nothing. The flight and return below read both values it fills in.
    if (!TridentPoints(f.boss, f.species, trident, pointing)) return;
    if (f.step == 1 && ChanceThisPass(f, 50.0f)) {
        Emit(f, trident, pointing * -1.0f, 0.1f, 0.2f, 0.6f, 0.07f, -1.5f, blocks::kCoralPinkPlaced, 1);
    }
    if (f.step != 2) return;
    if (f.newStep) {
        const Vector3& struck = StrikePoint(f.boss);
        Sound(f, struck, audio::kSoundBlockBreak, 1.0f, 0.6f, 60.0f);
        Sound(f, struck, audio::kSoundHitArmor, 0.9f, 0.6f, 60.0f);
        Emit(f, struck + pointing * 2.0f, pointing * -2.0f, 0.3f, 2.0f, 0.7f, 0.1f, 6.0f, blocks::kAbyssalPearl, 12);
    }
    // The return trail starts after 0.4 of the step. Points are spread at random along the line
    // from trident to hand, and their speed is 0.8 of the gap left: 8 at 10 blocks, slower as the
    // gap closes.
    if (look.progress > 0.4f && ChanceThisPass(f, 35.0f)) {
        const Vector3 back = look.hand - trident;
        Emit(f, trident + back * Random(f, 0.0f, 1.0f), back * 0.8f, 0.2f, 0.3f, 0.6f, 0.07f, -1.0f,
             blocks::kCoralCyanPlaced, 1);
    }
}

void CurrentLook(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    // Reach and push come from the same entry fields as the current that moves players, and across
    // is built by the same formula as its direction; change one side alone and the water seen no
    // longer matches the water felt. Facing (0, 0, 1), across is (-1, 0, 0).
    const float reach = EntryOr(f, &BossAttack::radius, kCurrentReachWithoutEntry);
    const float push = EntryOr(f, &BossAttack::push, kCurrentPushWithoutEntry);
    const Vector3 across{-f.forward.z, 0.0f, f.forward.x};
    if (f.step == 0) {
        if (f.newStep) Sound(f, f.position, audio::kSoundOceanWaves, 0.8f, 0.8f, 60.0f);
        if (!ChanceThisPass(f, 45.0f)) return;
        const float a = Random(f, 0.0f, kTwoPi);
        const Vector3 swirl = f.position + f.side * (0.5f * f.width * f.scale + 1.5f) +
                              kLookUp * (0.6f * look.bodyHeight);
        // The velocity is the tangent of the circle the point sits on, with a slight lift, so the
        // bubbles swirl round the centre instead of flying outward.
        Emit(f, swirl + Vector3{std::cos(a), 0.0f, std::sin(a)} * 1.2f, Vector3{-std::sin(a), 0.3f, std::cos(a)} * 3.0f,
             0.05f, 0.1f, 0.5f, 0.07f, 0.0f, blocks::kCoralPinkPlaced, 1);
        return;
    }
    if (f.step != 1) return;
    if (FiresOrNewStep(look, Marks(look).emitTimer, kCurrentSoundSeconds)) {
        Sound(f, f.position + f.forward * (reach * 0.5f), audio::kSoundOceanWaves, 0.9f, 0.7f, 70.0f);
    }
    const Vector3 at = f.position + f.forward * Random(f, 1.0f, reach) +
                       across * Random(f, -reach * 0.5f, reach * 0.5f) + kLookUp * Random(f, 0.3f, 3.0f);
    Emit(f, at, across * (1.5f * push), 0.2f, 0.3f, 0.8f, 0.07f, 0.0f,
         RandomColour(f, 0.5f, blocks::kCoralPinkPlaced, blocks::kCoralCyanPlaced), 2);
}

void TidalWaveLook(const KingLook& look)
{
    const AttackLookFrame& f = look.frame;
    const float reach = EntryOr(f, &BossAttack::radius, kWaveReachWithoutEntry);
    if (f.step == 0) {
        if (f.newStep) {
            Sound(f, f.position, audio::kSoundOceanWaves, 1.0f, 0.4f, 120.0f);
            Sound(f, f.mouth, audio::kSoundBeastRoar, 0.8f, 0.55f, 80.0f);
        }
        // The water drawn back toward the king.
        const float a = Random(f, 0.0f, kTwoPi);
        const float r = Random(f, 5.0f, reach);
        const Vector3 from = f.position + Vector3{r * std::sin(a), Random(f, 0.3f, 4.0f), r * std::cos(a)};
        // Velocity is 0.6 of the way to a point 2 blocks above his position, so water from 10
        // blocks off moves at 6 and nearer water slower.
        Emit(f, from, (f.position + kLookUp * 2.0f - from) * 0.6f, 0.1f, 0.2f, 1.0f, 0.07f, 0.0f,
             blocks::kCoralPinkPlaced, 2);
        return;
    }
    if (f.step != 1) return;
    if (f.newStep) {
        Sound(f, f.position, audio::kSoundOceanWaves, 1.0f, 0.6f, 160.0f);
        Sound(f, f.position, audio::kSoundThunder, 0.6f, 0.5f, 120.0f);
    }
    // The same sweep as the pushing front: with a reach of 18 it stands at -18 when the step
    // starts, at 0 halfway and at 18 at the end. The speed is those 36 blocks over the step's
    // length, 12 in a 3 s step, so the spray keeps pace with the front.
    const float front = 2.0f * reach * look.progress - reach;
    const float speed = 2.0f * reach / std::max(0.3f, f.boss.attackDuration);
    for (std::int32_t j = 0; j < 3; ++j) {
        const Vector3 at = f.position + f.forward * front + f.side * Random(f, -reach, reach) +
                           kLookUp * Random(f, 0.2f, 4.0f);
        Emit(f, at, f.forward * speed + kLookUp * Random(f, 0.0f, 2.0f), 0.3f, 0.5f, 0.5f, 0.12f, 1.0f,
             j == 0 ? blocks::kCoralPinkPlaced : blocks::kCoralYellowPlaced, 2);
    }
    // Centred on the front, not on the king, so the shake travels with the wave.
    AddShakeSource(f.effects.context.creatures, f.position + f.forward * front, 0.35f, reach);
}

}  // namespace

// Presence comes first, since the roar and the idle tap both hang on it; the measures are taken
// once and shared by the looks. Bubbles run alongside whatever else is on, then at most one attack
// look plays, and attack 0 gets none.
void PresentReyTriton(const CreatureEffects& effects)
{
    const StylePresence presence = NoteStylePresence(effects, kKingReaches);
    FixRestPointHere(effects);
    const KingLook look = MeasureKing(effects);
    Bubbles(look);
    if (presence.firstEngaged) Awakening(look);
    if (look.frame.attack == 0 && !presence.engaged) IdleTap(look);
    switch (look.frame.attack) {
    case kMuster: MusterLook(look); break;
    case kTrident: TridentLook(look); break;
    case kThrow: ThrowLook(look); break;
    case kCurrent: CurrentLook(look); break;
    case kTidalWave: TidalWaveLook(look); break;
    default: break;
    }
}

}  // namespace game
