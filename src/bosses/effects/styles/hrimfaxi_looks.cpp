// How the glacial mammoth looks and sounds near the local player: its heavy steps (shedding
// ice while its crust holds), its awakening out of the ice, the sweep of its tusks, its trunk,
// the frost it blows, the crust it shakes off and the ground it breaks at the end of a stampede.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kTusks;
using boss_moves::kTrunk;
using boss_moves::kFrostBlow;
using boss_moves::kShakeOff;
using boss_moves::kStampede;

constexpr EngageReaches kMammothReaches{12.0f, 20.0f};
// She must be faster than this, in no attack, for the footsteps to be heard.
constexpr float kWalkingSpeed = 0.6f;
// These three stand in when the attack's entry is absent; the blow's angle is the full opening in
// degrees.
constexpr float kTuskRadiusWithoutEntry = 7.5f;
constexpr float kBlowRadiusWithoutEntry = 10.0f;
constexpr float kBlowAngleWithoutEntry = 50.0f;
// The sweep divides by this count less one so that bursts land on both ends of the arc; it must be
// at least 2.
constexpr std::int32_t kTuskSweepBursts = 14;
// Half the tusks' sweep, radians either side of the facing.
constexpr float kTuskHalfSweep = 1.05f;

// One pass's measurements, handed to every look. The frame is held by value, so this can be
// returned from MeasureMammoth without tying it to a local there.
struct MammothLook {
    AttackLookFrame frame;
    float progress = 0.0f;
    float bodyHeight = 0.0f;
    bool iceShed = false;  // its crust is gone: no more ice falls from it
};

// The crust is gone once the shake-off's phase has come, except while it is being shaken.
bool IceShed(const AttackLookFrame& f)
{
    // Without a shake-off entry the crust never goes. With one that starts from phase 2, ice still
    // falls at phase index 1 and has stopped at 2, apart from step 0 of the shake-off itself,
    // which needs the crust still on.
    const BossAttack* shakeOff = FindBossAttack(f.species.boss, kShakeOff);
    if (shakeOff == nullptr || (f.attack == kShakeOff && f.step == 0)) return false;
    return static_cast<std::int64_t>(BossPhaseIndex(f.boss, f.species)) >= shakeOff->from;
}

MammothLook MeasureMammoth(const CreatureEffects& effects)
{
    const AttackLookFrame frame = MeasureAttackLook(effects);
    // The height is multiplied by the scale here, so looks that use bodyHeight must not scale it
    // again.
    return MammothLook{frame, StepProgress(frame.boss), frame.height * frame.scale, IceShed(frame)};
}

// Called only while the mammoth walks outside an attack, so the timer stands still at other times
// and carries on from where it was.
void Footsteps(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    float& timer = f.boss.boss.thirdEmitTimer;
    if (!RunsOut(timer, f.dt)) return;
    // Each step draws its own wait of 0.7 to 1.1 seconds, which keeps the gait from sounding
    // mechanical.
    timer = Random(f, 0.7f, 1.1f);
    Sound(f, f.position, audio::kSoundStepSnow, 0.9f, 0.45f, 45.0f);
    AddShakeSource(f.effects.context.creatures, f.position, 0.15f, 10.0f);
    // Comes after the step sound and the shake, so a mammoth without its crust still treads
    // heavily and loses only the crack and the falling ice.
    if (look.iceShed) return;
    Sound(f, f.position, audio::kSoundBlockBreak, 0.35f, Random(f, 1.4f, 1.8f), 25.0f);
    Emit(f, f.position + kLookUp * look.bodyHeight, kLookUp * 0.5f, {0.8f * f.scale, 0.2f, 1.2f * f.scale}, 0.6f,
         0.8f, 0.07f, 8.0f, blocks::kBlueIce, 3);
}

// Step 2 breaks the ice and step 3 bellows. Nothing is played here for the other steps.
void AwakenLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 3)) BellowRing(f.effects.context, f.mouth);
    if (!NewStepIs(f, 2)) return;
    // The ice bursts from the rest point, not from the body, so the pieces come from where it lay
    // even if it has already moved. PresentHrimfaxi deals with that point before any look reads
    // it.
    const Vector3& rest = f.boss.boss.styleMarks.presence.restPoint;
    Sound(f, f.position, audio::kSoundBlockBreak, 1.0f, 0.35f, 100.0f);
    Emit(f, rest + kLookUp * 3.0f, kLookUp * 2.0f, {2.0f, 2.5f, 0.6f}, 4.0f, 1.2f, 0.25f, 14.0f, blocks::kBlueIce, 36);
    Emit(f, rest + kLookUp * 2.0f, kLookUp * 1.5f, {2.0f, 2.0f, 0.6f}, 3.0f, 1.4f, 0.12f, 10.0f, blocks::kSnow, 24);
}

// Step 0 bellows, steps 1 and 2 are one sweep each, and step 3 is a tired snort with a puff of
// breath.
void TusksLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 0)) BellowRing(f.effects.context, f.mouth);
    if (NewStepIs(f, 3)) {
        Sound(f, f.mouth, audio::kSoundHorseWhinny, 0.6f, 0.3f, 40.0f);
        Emit(f, f.mouth, f.forward * 1.5f - kLookUp, 0.2f, 0.5f, 1.0f, 0.12f, -0.2f, kCloudBlock, 10);
    }
    if (!f.newStep || (f.step != 1 && f.step != 2)) return;
    Sound(f, f.position, audio::kSoundMeleeSwing, 1.0f, 0.4f, 55.0f);
    const float reach = EntryOr(f, &BossAttack::radius, kTuskRadiusWithoutEntry);
    // The first sweep runs from one side to the other, the second back.
    const float way = f.step == 1 ? 1.0f : -1.0f;
    for (std::int32_t k = 0; k < kTuskSweepBursts; ++k) {
        // Falls from 1 to -1 over the bursts. Times the half sweep of 1.05 radians, that spans
        // about 120 degrees centred on the facing, with a burst every 9 degrees or so.
        const float share = 1.0f - 2.0f * static_cast<float>(k) / static_cast<float>(kTuskSweepBursts - 1);
        const float a = f.boss.Yaw() + share * way * kTuskHalfSweep;
        const Vector3 out{std::sin(a), 0.0f, std::cos(a)};
        // The bursts sit a little inside the blow's reach: a radius of 7.5 puts them about 6.4
        // blocks out, and their outward speed carries them on.
        Emit(f, f.position + out * (0.85f * reach) + kLookUp * 1.2f, (out + kLookUp * 0.3f) * 2.0f, 0.1f, 0.4f, 0.6f,
             0.1f, 2.0f, blocks::kCoralPinkPlaced, 1);
    }
}

// Sounds only, each once as its step begins. Step 2 has none and falls to the default.
void TrunkLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (!f.newStep) return;
    switch (f.step) {
    case 0: Sound(f, f.mouth, audio::kSoundBeastRoar, 0.6f, 0.9f, 45.0f); break;
    case 1: Sound(f, f.mouth, audio::kSoundHitFlesh, 1.0f, 0.6f, 40.0f); break;
    case 3:
        Sound(f, f.mouth, audio::kSoundMeleeSwing, 1.0f, 0.5f, 50.0f);
        Sound(f, f.mouth, audio::kSoundHorseWhinny, 0.8f, 0.5f, 70.0f);
        break;
    case 4: Sound(f, f.mouth, audio::kSoundHorseWhinny, 0.6f, 0.3f, 40.0f); break;
    default: break;
    }
}

// Step 0 draws snow in toward the trunk, and step 1 blows it out over the cone the entry
// describes.
void FrostBlowLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (f.step == 0) {
        if (f.newStep) Sound(f, f.mouth, audio::kSoundOceanWaves, 0.8f, 1.6f, 50.0f);
        if (!ChanceThisPass(f, 40.0f)) return;
        // Air drawn into the trunk.
        const float a = Random(f, 0.0f, kTwoPi);
        const float r = Random(f, 1.5f, 4.0f);
        const Vector3 from = f.mouth + Vector3{r * std::cos(a), -2.0f, r * std::sin(a)} + f.forward;
        // The speed is 1.6 times the gap and the life 0.6 seconds, so a flake covers 96 percent of
        // the way and ends just short of the trunk, however far off it started.
        Emit(f, from, (f.mouth - from) * 1.6f, 0.05f, 0.1f, 0.6f, 0.07f, 0.0f, blocks::kSnow, 1);
        return;
    }
    if (f.step != 1) return;
    if (f.newStep) Sound(f, f.mouth, audio::kSoundOceanWaves, 1.0f, 1.3f, 70.0f);
    const float reach = EntryOr(f, &BossAttack::radius, kBlowRadiusWithoutEntry);
    // The entry holds the full opening in degrees, so it is halved and turned to radians: 50 gives
    // 25 degrees, about 0.44 radians, to either side.
    const float half = 0.5f * EntryOr(f, &BossAttack::angle, kBlowAngleWithoutEntry) * kRadiansPerDegree;
    for (std::int32_t k = 0; k < 3; ++k) {
        const float a = f.boss.Yaw() + Random(f, -half, half);
        // Speed and life are matched to the reach: for a radius of 10 the frost leaves at about 16
        // blocks a second and lives 0.65 seconds, some 10.4 blocks. This runs on every pass of
        // step 1, with one pink burst to two of snow.
        Emit(f, f.mouth, Vector3{std::sin(a), -0.15f, std::cos(a)} * (1.6f * reach), 0.1f, 0.6f, 0.65f, 0.12f, 0.5f,
             k == 0 ? blocks::kCoralPinkPlaced : blocks::kSnow, 2);
    }
}

// Step 0 shakes loose pieces off the back, and step 1 throws the whole crust off at once.
void ShakeOffLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 0)) BellowRing(f.effects.context, f.mouth);
    // The first quarter of the step stays clear of ice, leaving the bellow alone before the pieces
    // start to fly.
    if (f.step == 0 && look.progress > 0.25f && ChanceThisPass(f, 25.0f)) {
        Emit(f, f.position + kLookUp * look.bodyHeight + f.side * (Random(f, -1.5f, 1.5f) * f.scale),
             kLookUp * 2.0f + f.side * Random(f, -3.0f, 3.0f), 0.2f, 0.5f, 0.8f, 0.1f, 10.0f, blocks::kBlueIce, 2);
    }
    if (!NewStepIs(f, 1)) return;
    Sound(f, f.position, audio::kSoundBlockBreak, 1.0f, 0.3f, 100.0f);
    Sound(f, f.position, audio::kSoundBlockBreak, 0.9f, 0.5f, 90.0f);
    // Placed just under the top of the back, so the large pieces start on the body and not above
    // it.
    const Vector3 crust = f.position + kLookUp * (0.9f * look.bodyHeight);
    const Vector3 spread{1.5f * f.scale, 0.8f, 2.0f * f.scale};
    Emit(f, crust, kLookUp * 3.0f, spread, 7.0f, 1.3f, 0.3f, 14.0f, blocks::kBlueIce, 40);
    Emit(f, crust, kLookUp * 2.5f, spread, 6.0f, 1.3f, 0.22f, 14.0f, blocks::kFossilIce, 24);
    Emit(f, f.mouth, kLookUp * 0.5f, {0.6f, 0.4f, 0.6f}, 0.6f, 0.9f, 0.06f, 0.0f, blocks::kCoralPinkPlaced, 16);
}

// Step 0 bellows and paws, step 1 runs and step 2 is the crash. The shaking during the run is not
// added here but by HrimfaxiHazards, which does not depend on this look.
void StampedeLook(const MammothLook& look)
{
    const AttackLookFrame& f = look.frame;
    if (NewStepIs(f, 0)) BellowRing(f.effects.context, f.mouth);
    if (f.step == 0 && look.progress > 0.4f && ChanceThisPass(f, 18.0f)) {
        // Pawing the ground.
        Emit(f, f.position + f.forward * (2.0f * f.scale) + f.side * (0.8f * f.scale) + kLookUp * 0.2f,
             kLookUp * 2.0f - f.forward * 2.0f, {0.2f, 0.05f, 0.2f}, 0.6f, 0.6f, 0.08f, 10.0f, blocks::kSnow, 2);
    }
    if (NewStepIs(f, 1)) Sound(f, f.position, audio::kSoundOgreRoar, 1.0f, 0.5f, 80.0f);
    if (f.step == 1 && ChanceThisPass(f, 30.0f)) {
        // Snow is thrown up and back against the facing, from a random spot across the body's
        // width, so it trails behind the run.
        Emit(f, f.position + f.side * (Random(f, -1.0f, 1.0f) * f.scale) + kLookUp * 0.2f,
             kLookUp * 2.0f - f.forward * 3.0f, {0.3f, 0.05f, 0.3f}, 0.8f, 0.7f, 0.1f, 10.0f, blocks::kSnow, 2);
    }
    if (!NewStepIs(f, 2)) return;
    // The break lies ahead of the body by the mouth's reach, where the head meets the ground,
    // while the sound and the shake stay at the body.
    FrostImpact(f.effects.context, f.position + f.forward * f.mouthReach, kLookUp, 1.0f);
    Sound(f, f.position, audio::kSoundOgreSmash, 1.0f, 0.4f, 120.0f);
    // Far stronger than a footstep: strength 1 over 30 blocks against 0.15 over 10.
    AddShakeSource(f.effects.context.creatures, f.position, 1.0f, 30.0f);
}

}  // namespace

// Runs once for each pass: notes the player's presence, settles the rest point, measures the
// mammoth, then plays either its footsteps or the look of its attack.
void PresentHrimfaxi(const CreatureEffects& effects)
{
    NoteStylePresence(effects, kMammothReaches);
    // Kept ahead of the looks because AwakenLook takes the place of its ice burst from the rest
    // point.
    FixRestPointOnGround(effects);
    const MammothLook look = MeasureMammoth(effects);
    // Attack 0 means no attack is running. The attacks bring their own sounds, so the ordinary
    // steps stay silent during them.
    if (look.frame.attack == 0 && HorizontalSpeed(look.frame.boss) > kWalkingSpeed) Footsteps(look);
    switch (look.frame.attack) {
    case kAwaken: AwakenLook(look); break;
    case kTusks: TusksLook(look); break;
    case kTrunk: TrunkLook(look); break;
    case kFrostBlow: FrostBlowLook(look); break;
    case kShakeOff: ShakeOffLook(look); break;
    case kStampede: StampedeLook(look); break;
    default: break;
    }
}

}  // namespace game
