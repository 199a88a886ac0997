// How morrigan looks and sounds near the local player: the feathers she sheds and her cries,
// the scythe's edge turning round her, the crows leaving one by one, the dripping blood mark
// and the flock rising, flying its arc to the target and landing. Her rest point is the post
// her script keeps her to.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"

namespace game {

namespace {

constexpr EngageReaches kReaches{14.0f, 24.0f};

using boss_moves::kScythe;
using boss_moves::kCrows;
using boss_moves::kBloodMark;
using boss_moves::kFlock;

constexpr float kScytheRadius = 4.0f;
constexpr float kSheddingSpeed = 0.4f;
constexpr std::int32_t kCrowCount = 4;
// Crows leave at 0.35, 0.70, 1.05 and 1.40 seconds, so a throwing step shorter than 1.4 seconds
// would end before the last one.
constexpr float kCrowLeavesEvery = 0.35f;

// The frame of the pass plus the values several looks share. It keeps a reference to the frame,
// which must therefore outlive it.
struct MorriganLook {
    const AttackLookFrame& frame;
    float height = 0.0f;     // of the body, scaled
    float progress = 0.0f;   // of the running step
    bool flocking = false;   // the flock is in flight
    Vector3 head;            // the top of the body
};

MorriganLook MeasureMorrigan(const AttackLookFrame& frame)
{
    // The frame's height is for size 1, so it is scaled here once; a height of 2 at scale 1.5
    // gives 3. The looks below use this scaled value.
    const float height = frame.height * frame.scale;
    return MorriganLook{frame, height, StepProgress(frame.boss), frame.attack == kFlock && frame.step == 1,
                        frame.position + kLookUp * height};
}

// Copies the rest point and its facing into the post, once. A post already set is left alone, and
// without a rest point nothing happens, so a later pass can still do it.
void KeepPost(creatures::Creature& boss)
{
    creatures::BossState& state = boss.boss;
    const creatures::StylePresenceMarks& rest = state.styleMarks.presence;
    if (state.postSet != 0 || rest.restSet == 0) return;
    state.postPoint = rest.restPoint;
    state.postYaw = rest.restYaw;
    state.postSet = 1;
}

// The looks that do not depend on a particular attack: shed feathers, calls while awake and the
// burst when she is first engaged.
void Body(const MorriganLook& m, const StylePresence& presence)
{
    const AttackLookFrame& look = m.frame;
    creatures::BossState& marks = look.boss.boss;
    // She sheds only while moving faster than 0.4, and not in flight, when FlockLook draws
    // feathers along the arc instead.
    if (!m.flocking && HorizontalSpeed(look.boss) > kSheddingSpeed && ChanceThisPass(look, 18.0f)) {
        const Vector3 at = look.position + kLookUp * 0.15f + look.side * (Random(look, -0.4f, 0.4f) * look.scale);
        Emit(look, at, kLookUp * 0.3f, {0.1f, 0.02f, 0.1f}, 0.15f, 1.2f, 0.18f * look.scale, -0.1f,
             RandomColour(look, 0.5f, blocks::kPlanksSlab, blocks::kGlassPane), 1);
    }
    // The timer is tested last, so it does not run before she has woken or while the flock flies;
    // the wait picks up afterwards where it stopped.
    if (marks.styleMarks.presence.awakeSound != 0 && !m.flocking && RunsOut(marks.thirdEmitTimer, look.dt)) {
        marks.thirdEmitTimer = Random(look, 3.0f, 6.0f);
        Sound(look, m.head, audio::kSoundSeagullCry, 0.5f, 0.55f, 35.0f);
    }
    // Everything after this line belongs to the first engagement. Looks meant for every pass must
    // go above it.
    if (!presence.firstEngaged) return;
    Sound(look, m.head, audio::kSoundSeagullCry, 1.0f, 0.5f, 60.0f);
    Sound(look, m.head, audio::kSoundBatChirp, 0.8f, 0.6f, 50.0f);
    Emit(look, look.position + kLookUp * (1.1f * m.height), kLookUp * 2.0f, {0.6f, 0.3f, 0.6f}, 1.5f, 0.8f, 0.12f,
         0.0f, blocks::kPlanksSlab, 14);
}

// The blade's edge makes one full turn round her per step.
void ScytheLook(const MorriganLook& m)
{
    const AttackLookFrame& look = m.frame;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundMeleeSwing, 0.4f, 1.3f, 25.0f);
    // Steps 1 and 2 are the two swings. Progress restarts with the step, so the edge goes round
    // once in each.
    if (look.step != 1 && look.step != 2) return;
    if (look.newStep) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.6f, 50.0f);
    const float r = EntryOr(look, &BossAttack::radius, kScytheRadius);
    for (std::int32_t k = 0; k < 2; ++k) {
        // The turn starts from her facing, so progress 0.25 puts the edge a quarter turn from it.
        // The random part, up to 0.3 radians, is subtracted and leaves the bits trailing behind
        // the edge.
        const float a = m.progress * 2.0f * kPi + look.boss.Yaw() - Random(look, 0.0f, 0.3f);
        // Drawn at 85% of the attack's radius and 45% of her height: with the fallback radius of 4
        // that is 3.4 blocks out.
        const Vector3 edge{0.85f * r * std::sin(a), 0.45f * m.height, 0.85f * r * std::cos(a)};
        Emit(look, look.position + edge, {}, 0.05f, 0.1f, 0.35f, 0.12f, 0.0f,
             k == 0 ? blocks::kGlassPane : blocks::kLimestoneBricksStairs, 1);
    }
}

// Crow k leaves in the pass that crosses 0.35 (k + 1) seconds of the throwing step.
void CrowsLook(const MorriganLook& m)
{
    const AttackLookFrame& look = m.frame;
    if (NewStepIs(look, 0)) Sound(look, m.head, audio::kSoundSeagullCry, 0.9f, 0.6f, 50.0f);
    // The crows need a target, so without a strike point only the opening cry is heard.
    if (look.step != 1 || !StrikePointSet(look.boss)) return;
    for (std::int32_t k = 0; k < kCrowCount; ++k) {
        if (!InBeatWindow(kCrowLeavesEvery * static_cast<float>(k + 1), look.boss.attackElapsed, look.dt)) continue;
        Vector3 crow;
        float heading = 0.0f;
        // CrowPoint fills in the place and heading. When it gives no point, only that crow is
        // skipped and the others still get their turn.
        if (!CrowPoint(look.boss, look.species, k, crow, heading)) continue;
        Sound(look, crow, audio::kSoundSeagullCry, 0.8f, 0.7f, 40.0f);
        Emit(look, crow, kLookUp * 1.5f, 0.3f, 1.5f, 0.5f, 0.08f, 6.0f, blocks::kRoofTilesSlab, 5);
        Emit(look, crow, kLookUp, 0.3f, 1.0f, 0.8f, 0.1f, 2.0f, blocks::kPlanksSlab, 3);
    }
}

void BloodMarkLook(const MorriganLook& m)
{
    const AttackLookFrame& look = m.frame;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundMeleeSwing, 0.8f, 1.4f, 40.0f);
    if (look.step != 1 || !StrikePointSet(look.boss)) return;
    // Read again in every pass, so the drip follows the strike point if it moves.
    const Vector3& mark = StrikePoint(look.boss);
    if (look.newStep) Sound(look, mark, audio::kSoundHitFlesh, 0.8f, 0.8f, 30.0f);
    if (ChanceThisPass(look, 12.0f))
        Emit(look, mark + kLookUp * 1.1f, kLookUp * -1.0f, 0.15f, 0.3f, 0.6f, 0.06f, 6.0f, blocks::kRoofTilesSlab, 1);
}

// The flock gathers, flies in an arc from where it set out to the strike point over its step,
// and settles round her.
void FlockLook(const MorriganLook& m)
{
    const AttackLookFrame& look = m.frame;
    // Feathers gather only in the last 60% of the wind-up, which leaves its beginning still.
    if (look.step == 0 && m.progress > 0.4f && ChanceThisPass(look, 30.0f)) {
        const Vector3 at = look.position + kLookUp * Random(look, 0.3f, m.height) + look.side * Random(look, -0.5f, 0.5f);
        Emit(look, at, kLookUp + look.side * Random(look, -2.0f, 2.0f), 0.1f, 1.0f, 0.8f, 0.14f, -0.5f,
             blocks::kPlanksSlab, 1);
    }
    if (NewStepIs(look, 1)) {
        Sound(look, m.head, audio::kSoundSeagullCry, 1.0f, 0.45f, 90.0f);
        Sound(look, m.head, audio::kSoundBatChirp, 1.0f, 0.6f, 80.0f);
        Emit(look, look.position + kLookUp * (0.6f * m.height), kLookUp * 2.0f, {0.6f, 0.8f, 0.6f}, 3.0f, 1.0f, 0.16f,
             -0.3f, blocks::kPlanksSlab, 30);
    }
    if (look.step == 1 && StrikePointSet(look.boss) && ChanceThisPass(look, 25.0f)) {
        // Written by MorriganHazards in the pass where step 1 begins. Using it instead of her
        // current position keeps the start of the arc fixed for the whole flight.
        const Vector3& start = look.boss.boss.styleMarks.forge.flockStart;
        // The sine is zero at both ends and 1 halfway, so the arc rises 2.5 blocks over the
        // straight line. For a height of 3 the lift runs from 1.8 to 4.3 and back to 1.8.
        const float lift = 2.5f * std::sin(kPi * m.progress) + 0.6f * m.height;
        const Vector3 at = start + (StrikePoint(look.boss) - start) * m.progress + kLookUp * lift;
        Emit(look, at, kLookUp * 0.5f, {1.0f, 0.6f, 1.0f}, 0.5f, 0.9f, 0.14f, -0.2f, blocks::kPlanksSlab, 2);
    }
    // The landing is drawn at her position, not at the strike point, so it shows where she really
    // is.
    if (NewStepIs(look, 2)) {
        Sound(look, look.position, audio::kSoundHitFlesh, 1.0f, 0.7f, 40.0f);
        Sound(look, m.head, audio::kSoundSeagullCry, 0.9f, 0.5f, 60.0f);
        Emit(look, look.position + kLookUp * (0.5f * m.height), kLookUp * 0.5f, {0.5f, 0.8f, 0.5f}, 2.0f, 0.8f, 0.16f,
             0.0f, blocks::kPlanksSlab, 24);
    }
}

}  // namespace

void PresentMorrigan(const CreatureEffects& effects)
{
    const StylePresence presence = NoteStylePresence(effects, kReaches);
    FixRestPointOnGround(effects);
    // Needs the rest point, so it follows the call that fixes it; in the other order the post
    // would wait for a later pass.
    KeepPost(effects.creature);
    // A named local, because the look measured from it on the next line keeps a reference to it.
    const AttackLookFrame frame = MeasureAttackLook(effects);
    const MorriganLook look = MeasureMorrigan(frame);
    Body(look, presence);
    switch (frame.attack) {
    case kScythe: ScytheLook(look); break;
    case kCrows: CrowsLook(look); break;
    case kBloodMark: BloodMarkLook(look); break;
    case kFlock: FlockLook(look); break;
    default: break;
    }
}

}  // namespace game
