// How the void behemoth looks and sounds near the local player: the smoke and embers of its
// maw (a torrent while it charges), its heavy footsteps, its awakening roar, and each attack's
// roars, dust, the void drawn into its weak point and the blast of the torn arena.
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kMagmaCharge;
using boss_moves::kVoidGrasp;
using boss_moves::kAntimatter;
using boss_moves::kTearArena;

constexpr EngageReaches kBeastReaches{16.0f, 26.0f};
// A speed of 0.8 or less counts as standing, so slow drift makes no footsteps.
constexpr float kStridingSpeed = 0.8f;
constexpr float kStepSoundSeconds = 0.6f;
// Outer reach of the grasp's motes when the attack has no entry to read a radius from.
constexpr float kGraspReachWithoutEntry = 12.0f;

// The maw's smoke: heavy and fast while it charges, a wisp while it sleeps.
void ShowMaw(const AttackLookFrame& look, const Vector3& maw)
{
    const float sc = look.scale;
    // With no awake sound noted yet the beast counts as asleep: it gets the thin wisp, and the
    // return keeps the charge and idle smoke below from showing.
    if (look.boss.boss.styleMarks.presence.awakeSound == 0) {
        if (ChanceThisPass(look, 1.5f)) {
            Emit(look, maw, kLookUp * 0.8f, 0.2f, 0.3f, 2.0f, 0.18f, -0.2f, blocks::kCobblestoneStairs, 1);
        }
        return;
    }
    // Only step 0 of the charge brings the torrent; its later steps fall back to the ordinary
    // smoke at rate 4 instead of 30.
    const bool charging = look.attack == kMagmaCharge && look.step == 0;
    if (!ChanceThisPass(look, charging ? 30.0f : 4.0f)) return;
    // Spreads the smoke across the width of the maw: at scale 2 a puff leaves up to 3 blocks to
    // either side.
    const Vector3 at = maw + look.side * (Random(look, -1.5f, 1.5f) * sc);
    if (charging) {
        Emit(look, at, kLookUp * 6.0f, 0.2f, 1.2f, 0.6f, 0.16f, -1.0f, blocks::kLimestoneBricksSlab, 3);
    } else {
        Emit(look, at, kLookUp * 1.5f, 0.2f, 0.4f, 1.6f, 0.16f, -0.3f, blocks::kCobblestoneStairs, 1);
    }
}

void StompAlong(const AttackLookFrame& look)
{
    // Tested before the timer, so while the beast stands the step timer is not touched and carries
    // on from its old value when it strides again.
    if (HorizontalSpeed(look.boss) <= kStridingSpeed) return;
    if (!Fires(look.boss.boss.styleMarks.star.stepSoundTimer, look.dt, kStepSoundSeconds)) return;
    const float sc = look.scale;
    Sound(look, look.position, audio::kSoundOgreStep, 0.9f, 0.5f, 40.0f);
    Emit(look, look.position + kLookUp * 0.2f, kLookUp * 1.5f, {1.5f * sc, 0.1f, 1.5f * sc}, 0.8f, 1.2f, 0.12f, 2.0f,
         blocks::kVolcanicAsh, 8);
    // The shake goes to the creature world as a source at the feet, beside the local sound and
    // ash.
    AddShakeSource(look.effects.context.creatures, look.position, 0.25f, 16.0f);
}

void ShowMagmaCharge(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundDragonRoar, 0.8f, 0.7f, 90.0f);
    if (look.step == 0 && ChanceThisPass(look, 20.0f)) {
        // Step 0 scrapes dust from one fixed spot, ahead and to one side, and throws it backwards;
        // step 2 below scatters it across the body and throws it forwards.
        Emit(look, look.position + look.forward * (3.0f * sc) + look.side * (1.5f * sc), kLookUp * 2.0f - look.forward * 2.0f,
             {0.3f, 0.1f, 0.3f}, 1.0f, 0.6f, 0.12f, 8.0f, DustUnder(look, look.position), 2);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundBeastRoar, 1.0f, 0.5f, 90.0f);
    if (look.step == 2 && ChanceThisPass(look, 25.0f)) {
        Emit(look, look.position + look.side * (Random(look, -2.0f, 2.0f) * sc), kLookUp * 1.5f + look.forward * 2.0f,
             {0.4f, 0.1f, 0.4f}, 1.0f, 0.7f, 0.12f, 8.0f, DustUnder(look, look.position), 2);
    }
}

// Motes of the void drawn in from round the body to the weak point.
void ShowVoidGrasp(const AttackLookFrame& look, const Vector3& heart)
{
    if (NewStepIs(look, 0)) {
        Sound(look, look.position, audio::kSoundDragonRoar, 1.0f, 0.35f, 110.0f);
        Sound(look, look.position, audio::kSoundGhostWail, 0.8f, 0.5f, 80.0f);
    }
    if (look.step <= 1 && ChanceThisPass(look, 30.0f)) {
        const float a = Random(look, 0.0f, 2.0f * kPi);
        // The ring starts 3 blocks out, so no mote is born inside the body's centre, and ends at
        // the attack's own radius. Neither bound is multiplied by the body's scale.
        const float r = Random(look, 3.0f, EntryOr(look, &BossAttack::radius, kGraspReachWithoutEntry));
        const Vector3 mote = look.position + HeadingOffset(r, a, Random(look, 0.5f, 4.0f));
        // The velocity is 1.2 times the gap to the heart, so far motes start faster and close in
        // at the same rate as near ones: 10 blocks away starts at 12, 5 blocks away at 6.
        Emit(look, mote, (heart - mote) * 1.2f, 0.05f, 0.2f, 0.7f, 0.1f, 0.0f,
             RandomColour(look, 0.5f, blocks::kLimestoneBricksStairs, blocks::kGlassPane), 1);
    }
    if (NewStepIs(look, 1)) Sound(look, heart, audio::kSoundGhostWail, 1.0f, 0.4f, 90.0f);
}

void ShowAntimatter(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSpellCharge, 1.0f, 0.4f, 90.0f);
    // Passes on only at the start of step 1 or step 2, so each blast sounds once per step, and
    // only with a strike point set, since both sounds are placed there.
    if (!look.newStep || (look.step != 1 && look.step != 2) || !StrikePointSet(look.boss)) return;
    const Vector3& strike = StrikePoint(look.boss);
    Sound(look, strike, audio::kSoundExplosion, 0.6f, 0.4f, 80.0f);
    Sound(look, strike, audio::kSoundGhostWail, 0.7f, 0.7f, 70.0f);
}

void ShowTearArena(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundDragonRoar, 1.0f, 0.45f, 120.0f);
    // Everything below belongs to the single pass on which step 1 begins; without this return the
    // blast would repeat on every pass of the attack.
    if (!NewStepIs(look, 1)) return;
    const float sc = look.scale;
    Sound(look, look.position, audio::kSoundExplosion, 1.0f, 0.5f, 120.0f);
    Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.4f, 100.0f);
    // Two layers make the blast: basalt thrown up at 6 from a patch of 4 times the scale, then
    // magma at 3 from a wider one of 5 times the scale.
    Emit(look, look.position + kLookUp * 0.5f, kLookUp * 6.0f, {4.0f * sc, 0.3f, 4.0f * sc}, 4.0f, 1.0f, 0.18f, 12.0f,
         blocks::kBasalt, 36);
    Emit(look, look.position + kLookUp * 0.3f, kLookUp * 3.0f, {5.0f * sc, 0.2f, 5.0f * sc}, 2.0f, 0.8f, 0.12f, 8.0f,
         blocks::kMagma, 24);
}

}  // namespace

// Measures the frame once and hands it to every helper. Maw smoke and footsteps run whatever the
// attack is; the attack's own look is added on top, and an attack without a case adds nothing.
void PresentBehemoth(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const StylePresence presence = NoteStylePresence(effects, kBeastReaches);
    // The maw sits above and behind the body's position, against its facing: at scale 1.5 that is
    // 18 blocks up and 3 back.
    const Vector3 maw = look.position + kLookUp * (12.0f * look.scale) - look.forward * (2.0f * look.scale);
    ShowMaw(look, maw);
    StompAlong(look);
    if (presence.firstEngaged) {
        Sound(look, look.position, audio::kSoundDragonRoar, 1.0f, 0.5f, 110.0f);
        Emit(look, maw, kLookUp * 6.0f, {0.5f, 0.3f, 0.5f}, 1.5f, 0.7f, 0.16f, -1.0f, blocks::kLimestoneBricksSlab, 20);
    }
    switch (look.attack) {
    case kMagmaCharge: ShowMagmaCharge(look); break;
    case kVoidGrasp: ShowVoidGrasp(look, WeakPointPosition(look.boss, look.species)); break;
    case kAntimatter: ShowAntimatter(look); break;
    case kTearArena: ShowTearArena(look); break;
    default: break;
    }
}

}  // namespace game
