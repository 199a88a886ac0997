// How the blood caster looks and sounds near the local player: the charge in its raised hand,
// the orbs flying to their row and bursting, the circle traced on the floor and its eruption,
// the sacrifice, the column of blood of its red core with the bursts round it, and the aura
// while its sacrifice window is open or its spell is fed by one.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

using boss_moves::kBloodOrbs;
using boss_moves::kBloodCircle;
using boss_moves::kSacrifice;
using boss_moves::kRedCore;

// Draws the caster's spells from one measured frame and one raised-hand point, bundled as a
// CasterLook so that each spell's look gathers at the same place. PresentKharra picks the look by
// attack id, then adds the sacrifice aura whatever the attack. Steps start the one-off cues,
// moments within a step time the orbs, and chances per second feed the trails. The aura reads
// auraTime and auraOn, which KharraHazards keeps in the boss record; nothing here writes them.
constexpr std::uint32_t kMostOrbs = 3;
// The gap is shorter than the flight, so orbs overlap in the air: casts at 0, 0.3 and 0.6 seconds
// burst at 0.45, 0.75 and 1.05.
constexpr float kOrbGapSeconds = 0.3f;
constexpr float kOrbFlightSeconds = 0.45f;
constexpr float kCircleRadiusWithoutEntry = 3.5f;
constexpr float kCoreCallSeconds = 1.2f;

// Shared by the orbs, the traced circle, the sacrifice, the core and the aura; the circle's
// eruption uses another block.
constexpr BlockId kBlood = blocks::kRoofTilesSlab;

// Holds the frame by reference, so it must not outlive it. PresentKharra keeps both as locals of
// one call.
struct CasterLook {
    const AttackLookFrame& look;
    Vector3 hand;  // raised, where the spells gather
};

Vector3 Up(float amount) { return kLookUp * amount; }

void BloodOrbsLook(const CasterLook& caster)
{
    const AttackLookFrame& look = caster.look;
    if (NewStepIs(look, 0)) Sound(look, caster.hand, audio::kSoundSpellCharge, 0.9f, 0.7f, 50.0f);
    if (look.step != 1 || look.entry == nullptr) return;
    // Between one and three orbs are drawn: a count of 0 becomes 1 and a count of 5 becomes 3.
    const auto n = static_cast<std::int32_t>(std::clamp(look.entry->count, 1u, kMostOrbs));
    for (std::int32_t k = 0; k < n; ++k) {
        const float cast = kOrbGapSeconds * static_cast<float>(k);
        if (MomentCrossed(look, cast)) {
            // Each cast sounds higher than the one before, at pitch 1.3, 1.45 and 1.6.
            Sound(look, caster.hand, audio::kSoundSpellCast, 0.7f, 1.3f + 0.15f * static_cast<float>(k), 40.0f);
        }
        // The burst needs a strike point because its place is worked out round the target; the
        // cast sound above comes from the hand and does without.
        if (MomentCrossed(look, cast + kOrbFlightSeconds) && StrikePointSet(look.boss)) {
            // Both k and n are passed, since an orb's place in the row depends on how many share
            // it. The burst is then lifted off that point.
            const Vector3 burst = SpreadPointAroundTarget(look.boss, k, n) + kLookUp;
            Sound(look, burst, audio::kSoundSlimeSquish, 0.9f, 0.6f, 40.0f);
            Emit(look, burst, Up(2.0f), 0.3f, 2.0f, 0.6f, 0.09f, 9.0f, kBlood, 12);
        }
        Vector3 orb;
        // The orb point is filled in by the call, so it is used only when the call returns true.
        // The chance is rolled second, and only for an orb that has a point.
        if (BloodOrbPoint(look.boss, look.species, k, orb) && ChanceThisPass(look, 25.0f)) {
            Emit(look, orb, Up(0.2f), 0.1f, 0.2f, 0.5f, 0.07f, 3.0f, kBlood, 1);
        }
    }
}

void BloodCircleLook(const CasterLook& caster)
{
    const AttackLookFrame& look = caster.look;
    const bool aimed = StrikePointSet(look.boss);
    // Step 0 always leaves through a return in this branch, so the tracing and the eruption never
    // mix.
    if (look.step == 0) {
        if (look.newStep) Sound(look, caster.hand, audio::kSoundSpellCharge, 0.9f, 0.5f, 50.0f);
        if (!aimed || look.entry == nullptr || !ChanceThisPass(look, 20.0f)) return;
        // The circle being traced: one turn over the step.
        const float a = StepProgress(look.boss) * kTwoPi + look.boss.Yaw();
        // Angles start at the boss's heading: the trace begins on the side it faces and is on the
        // opposite side at half the step.
        const float r = look.entry->radius;
        Emit(look, StrikePoint(look.boss) + Vector3{r * std::sin(a), 0.15f, r * std::cos(a)}, Up(0.6f),
             {0.1f, 0.05f, 0.1f}, 0.3f, 0.6f, 0.08f, 4.0f, kBlood, 2);
        return;
    }
    if (!NewStepIs(look, 1) || !aimed) return;
    const Vector3& centre = StrikePoint(look.boss);
    // The eruption still shows without an entry, using 3.5, whereas the trace above is skipped.
    const float r = EntryOr(look, &BossAttack::radius, kCircleRadiusWithoutEntry);
    Sound(look, centre, audio::kSoundBlockBreak, 1.0f, 0.6f, 50.0f);
    Sound(look, centre, audio::kSoundGolemClank, 0.9f, 0.8f, 50.0f);
    // The spread follows the radius, so a circle of 3.5 gives 2.1 along x and z and the blood
    // rises mostly from inside the traced line.
    Emit(look, centre + Up(0.3f), Up(4.0f), {0.6f * r, 0.1f, 0.6f * r}, 3.0f, 0.7f, 0.1f, 10.0f, blocks::kIronBlood,
         20);
}

// Only the moment of the cut is shown here; the drops that follow it for the rest of the window
// come from SacrificeAura.
void SacrificeLook(const CasterLook& caster)
{
    const AttackLookFrame& look = caster.look;
    if (NewStepIs(look, 0)) Sound(look, caster.hand, audio::kSoundSpellCharge, 0.7f, 0.9f, 40.0f);
    if (!NewStepIs(look, 1)) return;
    Sound(look, caster.hand, audio::kSoundHitFlesh, 1.0f, 0.7f, 45.0f);
    Sound(look, look.position, audio::kSoundSpellCast, 0.9f, 0.6f, 50.0f);
    Emit(look, caster.hand - kLookUp, Up(0.5f), 0.2f, 0.6f, 0.7f, 0.08f, 12.0f, kBlood, 14);
}

void RedCoreLook(const CasterLook& caster)
{
    const AttackLookFrame& look = caster.look;
    if (NewStepIs(look, 0)) Sound(look, caster.hand, audio::kSoundSpellCharge, 1.0f, 0.4f, 80.0f);
    if (look.step >= 1 && look.step <= 3) {
        // The repeating call uses a timer in the boss record, so its 1.2 second rhythm carries on
        // from step 1 through step 3 instead of restarting.
        if (Fires(look.boss.boss.emitTimer, look.dt, kCoreCallSeconds)) {
            Sound(look, caster.hand, audio::kSoundSpellCast, 0.8f, 0.35f, 90.0f);
        }
        if (ChanceThisPass(look, 30.0f)) {
            // A column of blood above the hand.
            Emit(look, caster.hand + Up(Random(look, 0.0f, 12.0f)), Up(6.0f), 0.2f, 0.5f, 0.6f, 0.12f, 0.0f, kBlood,
                 1);
        }
    }
    // A burst opens each of steps 2, 3 and 4. The last one comes after the column has stopped,
    // which ends with step 3.
    if (!look.newStep || look.step < 2 || look.step > 4) return;
    const float a = Random(look, 0.0f, kTwoPi);
    // The burst sits on a circle round the body at just over half its height: at scale 2 it is 6
    // blocks out.
    const Vector3 q = look.position + Vector3{3.0f * std::sin(a) * look.scale, 0.55f * look.height * look.scale,
                                              3.0f * std::cos(a) * look.scale};
    Sound(look, q, audio::kSoundBlockBreak, 1.0f, 1.4f, 50.0f);
    Sound(look, q, audio::kSoundSlimeSquish, 1.0f, 0.5f, 50.0f);
    Emit(look, q, Up(2.0f), 0.3f, 3.5f, 0.7f, 0.1f, 9.0f, kBlood, 18);
    if (look.step == 4) Sound(look, caster.hand, audio::kSoundGhostWail, 0.9f, 0.6f, 70.0f);
}

// Drops round the feet while the sacrifice window is open or a spell is fed by it.
void SacrificeAura(const AttackLookFrame& look)
{
    const creatures::BossState& state = look.boss.boss;
    // Both fields are needed. When a blood spell spends the window, KharraHazards sets auraTime to
    // 0 and auraOn to 1 together, so testing the time alone would put the aura out just as the
    // empowered spell begins.
    if (!(state.auraTime > 0.0f || state.auraOn != 0) || !ChanceThisPass(look, 18.0f)) return;
    const float a = Random(look, 0.0f, kTwoPi);
    Emit(look, look.position + Vector3{0.9f * std::sin(a) * look.scale, 0.2f, 0.9f * std::cos(a) * look.scale},
         Up(2.0f), 0.05f, 0.2f, 0.9f, 0.08f, 0.0f, kBlood, 1);
}

}  // namespace

void PresentKharra(const CreatureEffects& effects)
{
    NoteBeatStylePresence(effects);
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The hand is measured once per pass, after the frame it depends on, and shared by all four
    // spells.
    const CasterLook caster{look, RaisedHandPoint(look.boss, look.species)};
    switch (look.attack) {
    case kBloodOrbs: BloodOrbsLook(caster); break;
    case kBloodCircle: BloodCircleLook(caster); break;
    case kSacrifice: SacrificeLook(caster); break;
    case kRedCore: RedCoreLook(caster); break;
    default: break;
    }
    // Stands outside the switch because the window stays open between attacks, when no spell look
    // runs.
    SacrificeAura(look);
}

}  // namespace game
