// How the bell looks and sounds near the local player: a metal tick on every beat while it is
// awake, its dazed ringing when stunned, the tolls at its heart, the counter-note cue while a
// blow would send the note back, and the staff's shards bursting up one note after another.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/beat_style_terms.h"
#include "bosses/geometry/attack_windows.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

using boss_moves::kStunned;
using boss_moves::kToll;
using boss_moves::kAmethystStaff;
using boss_moves::kTempo;

// Upper bound on the shards shown, whatever count the attack's entry asks for.
constexpr std::uint32_t kMostShards = 12;
constexpr float kTollPitch = 0.55f;
constexpr float kHighTollPitch = 0.62f;  // the tempo's odd tolls

// What one pass needs, measured once in PresentCarillon. It refers to the frame instead of holding
// it, so it must not outlive that frame.
struct BellLook {
    const AttackLookFrame& look;
    Vector3 heart;
    float beat = 0.0f;         // seconds per beat
    float bodyHeight = 0.0f;   // scaled
};

Vector3 Up(float amount) { return kLookUp * amount; }

// A tick whenever the beat count reaches a new whole beat, or went back (a reset or the wrap).
void BeatTicks(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    creatures::BossState& state = look.boss.boss;
    float& shown = state.styleMarks.beat.shownBeat;
    const float phase = state.beatClock;
    // Going from 3.98 to 4.02 changes the whole beat and ticks. A reset from 0.6 to 0 stays within
    // beat 0, so only the second test catches it.
    const bool tick = std::floor(phase) != std::floor(shown) || shown > phase;
    // Stored before the returns below, so the mark keeps up while the bell sleeps or is stunned
    // and no stale tick sounds afterwards.
    shown = phase;
    if (!tick || state.styleMarks.presence.awakeSound == 0 || look.attack == kStunned) return;
    // Even and odd beats alternate between two pitches: beat 4 sounds at 1.7, beat 5 at 1.25. A
    // negative count is taken as beat 0.
    const bool oddBeat = static_cast<std::int64_t>(std::floor(std::fmax(phase, 0.0f))) % 2 == 1;
    Sound(look, look.position + Up(bell.bodyHeight), audio::kSoundStepMetal, 0.7f, oddBeat ? 1.25f : 1.7f, 45.0f);
    if (HorizontalSpeed(look.boss) > 0.3f) {
        Emit(look, look.position + Up(0.2f), Up(1.5f), {look.scale, 0.1f, look.scale}, 1.0f, 0.6f, 0.08f, 8.0f,
             DustUnder(look, look.position), 4);
    }
}

void StunnedLook(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    if (look.newStep) {
        Sound(look, bell.heart, audio::kSoundAlarmBell, 1.0f, 0.33f, 90.0f);
        Sound(look, bell.heart, audio::kSoundGolemClank, 0.8f, 0.45f, 60.0f);
    }
    if (!ChanceThisPass(look, 14.0f)) return;
    const float a = Random(look, 0.0f, kTwoPi);
    const float rise = Random(look, -1.5f, 1.5f);
    // A point on a ring of radius 2 round the heart, up to 1.5 above or below it, all scaled; the
    // spark then flies inwards at 1.6 times its distance.
    const Vector3 q = bell.heart + Vector3{2.0f * std::sin(a), rise, 2.0f * std::cos(a)} * look.scale;
    Emit(look, q, (bell.heart - q) * 1.6f, 0.05f, 0.1f, 0.6f, 0.08f, 0.0f, blocks::kLimestoneBricksStairs, 1);
}

// While a blow would send the note back, sparks hang round the heart.
void CounterNoteCue(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    if (!BellCounterWindow(look.boss, look.species) || !ChanceThisPass(look, 20.0f)) return;
    const float x = Random(look, -1.0f, 1.0f);
    const float y = Random(look, -1.0f, 1.0f);
    const float z = Random(look, -1.0f, 1.0f);
    Emit(look, bell.heart + Vector3{x, y, z} * look.scale, Up(0.5f), 0.1f, 0.5f, 0.5f, 0.06f, 0.0f,
         blocks::kRoofTilesStairs, 1);
}

// The toll rings once, as step 1 begins, but the cue is asked for on every pass of the attack,
// because the counter window decides for itself when it is open.
void TollLook(const BellLook& bell)
{
    if (NewStepIs(bell.look, 1)) BoneWallBurst(bell.look.effects.context, bell.heart, kTollPitch);
    CounterNoteCue(bell);
}

void StaffShards(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    // The entry gives the shard count and is read just below, so a missing one must end here.
    if (look.entry == nullptr || !StrikePointSet(look.boss)) return;
    // A count of 0 still gives one shard, and 20 gives 12.
    const auto n = static_cast<std::int32_t>(std::clamp(look.entry->count, 1u, kMostShards));
    for (std::int32_t k = 0; k < n; ++k) {
        Vector3 q;
        // Each shard has its own moment, spaced by the beat. All are checked on every pass, so a
        // long pass that crosses two moments raises both shards.
        if (!MomentCrossed(look, creatures::ChainSegmentOffset(k, bell.beat))) continue;
        // Fills q; when no point can be given, that shard is skipped and the later ones still get
        // their turn.
        if (!PointOnLineToTarget(look.boss, look.species, k, n, q)) continue;
        // The pitch climbs 0.08 a shard, from 1.5 for the first to 2.38 for a twelfth.
        Sound(look, q, audio::kSoundStepMetal, 0.9f, 1.5f + 0.08f * static_cast<float>(k), 50.0f);
        Emit(look, q + Up(0.5f), Up(3.0f), {0.3f, 0.1f, 0.3f}, 1.5f, 0.6f, 0.09f, 9.0f, blocks::kResonantAmethyst,
             8);
    }
}

void StaffLook(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    if (look.step == 0) {
        if (look.newStep) Sound(look, look.position + Up(bell.bodyHeight), audio::kSoundSpellCharge, 0.9f, 1.4f, 60.0f);
        if (ChanceThisPass(look, 12.0f)) {
            Emit(look, look.position + Up(1.2f * bell.bodyHeight) - look.side * (1.5f * look.scale), Up(0.6f), 0.2f,
                 0.4f, 0.5f, 0.07f, 0.0f, blocks::kLimestoneBricksStairs, 1);
        }
        return;
    }
    if (look.step != 1) return;
    if (look.newStep) {
        Sound(look, look.position, audio::kSoundOgreSmash, 0.9f, 0.7f, 70.0f);
        Emit(look, look.position + look.forward * (1.5f * look.scale) + Up(0.3f), Up(3.0f), {0.5f, 0.1f, 0.5f}, 2.0f,
             0.6f, 0.1f, 10.0f, blocks::kResonantAmethyst, 14);
    }
    // Runs on every pass of step 1, not just the first, since the shards come up over time.
    StaffShards(bell);
}

// A toll every two beats, as many as fit the step, high and low in turn.
void TempoLook(const BellLook& bell)
{
    const AttackLookFrame& look = bell.look;
    if (look.step != 1) return;
    const float gap = 2.0f * bell.beat;
    const float elapsed = look.boss.attackElapsed;
    const auto k = static_cast<std::int32_t>(std::floor(elapsed / gap));
    // The toll number one pass earlier. With a beat of 0.5 s the gap is 1 s: at 2.03 s with a pass
    // of 0.05 s, k is 2 and this is 1, so a toll rings. Clamping at 0 keeps the first pass from
    // giving -1.
    const auto before = static_cast<std::int32_t>(std::floor(std::fmax(0.0f, elapsed - look.dt) / gap));
    const std::int32_t tolls = look.entry != nullptr ? TempoBeatCount(*look.entry, bell.beat) : 1;
    // The first toll needs newStep, as k and before are both 0 there. The bound on k silences the
    // rest of the step once its tolls are spent.
    if ((look.newStep || k != before) && k < tolls) {
        BoneWallBurst(look.effects.context, bell.heart, k % 2 == 1 ? kHighTollPitch : kTollPitch);
    }
    CounterNoteCue(bell);
}

}  // namespace

void PresentCarillon(const CreatureEffects& effects)
{
    NoteBeatStylePresence(effects);
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The beat's length depends on the share of life left, so it is measured afresh on every pass.
    const BellLook bell{look, WeakPointPosition(look.boss, look.species),
                        creatures::SegmentSpacing(look.species, BossLifeShare(look.boss)), look.height * look.scale};
    // Comes before the attack's look and runs for all of them, so the shown beat stays current
    // even while stunned.
    BeatTicks(bell);
    switch (look.attack) {
    case kStunned: StunnedLook(bell); break;
    case kToll: TollLook(bell); break;
    case kAmethystStaff: StaffLook(bell); break;
    case kTempo: TempoLook(bell); break;
    default: break;
    }
}

}  // namespace game
