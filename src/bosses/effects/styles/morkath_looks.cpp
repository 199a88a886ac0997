// How the mud drowned looks and sounds near the local player: the nest he keeps on the ground
// before him and its fumes, his rattle when he wakes, his idle calls, his heavy steps, the
// sulphur haze about him once his cloud is offered, and his orbs, mud hands, cloud and drain.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/desert_look_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kOrbs;
using boss_moves::kMudHands;
using boss_moves::kCloud;
using boss_moves::kDrain;

constexpr EngageReaches kMorkathReaches{12.0f, 20.0f};
constexpr float kWalkingSpeed = 0.5f;
constexpr float kNestAheadShare = 1.3f;
// Kept squared because NestFumes compares it with a squared distance and so needs no square root.
constexpr float kNestFumesReachSq = 48.0f * 48.0f;
constexpr float kHazeNearest = 0.3f;
constexpr float kMudHandsRadiusWithoutEntry = 1.8f;

// What the looks of one pass share, worked out once in PresentMorkath. It holds a reference to the
// frame, so it must not outlive it.
struct MorkathTerms {
    const AttackLookFrame& look;
    Vector3 orbs;  // where his orbs gather and leave
    float tall = 0.0f;
    bool clouded = false;  // his own cloud hides him (its step 1)
};

// The nest lives in the rest point of the presence marks, on the boss's own record, so it lasts
// from pass to pass. The reference is writable, and FixNest changes the record through it.
creatures::StylePresenceMarks& Nest(const AttackLookFrame& look) { return look.boss.boss.styleMarks.presence; }

// The nest is the ground 1.3 sizes ahead of him, the first time that column has ground.
void FixNest(const AttackLookFrame& look)
{
    creatures::StylePresenceMarks& nest = Nest(look);
    // Once set, the nest stays where it is, however far he walks or turns afterwards.
    if (nest.restSet != 0) return;
    const Vector3 ahead = look.position + look.forward * (kNestAheadShare * look.scale);
    std::int32_t ground = 0;
    // The column is the one ahead of him, but the search starts from his own height, one block
    // under his feet: at y 64.0 it starts at 63.
    if (!effects::FindGroundBelow(look.effects.context.world, static_cast<std::int32_t>(std::floor(ahead.x)),
                                  static_cast<std::int32_t>(std::floor(look.position.y)) - 1,
                                  static_cast<std::int32_t>(std::floor(ahead.z)), ground)) {
        // The mark stays unset, so the next pass tries again from wherever he then stands and
        // faces.
        return;
    }
    // The found ground is a block index, and adding 1 gives its top face: ground 63 puts the nest
    // at y 64.
    nest.restPoint = Vector3{ahead.x, static_cast<float>(ground) + 1.0f, ahead.z};
    nest.restSet = 1;
}

void NestFumes(const AttackLookFrame& look)
{
    const creatures::StylePresenceMarks& nest = Nest(look);
    if (nest.restSet == 0 || !ChanceThisPass(look, 5.0f)) return;
    // Measured from the player to the nest and not to him, since he may have left it behind.
    if (HorizontalDistanceSqXZ(nest.restPoint, look.effects.context.creatures.playerPos) > kNestFumesReachSq) return;
    const float dx = Random(look, -0.25f, 0.25f);
    const float dz = Random(look, -0.25f, 0.25f);
    const BlockId colour = RandomColour(look, 0.5f, blocks::kSulfur, blocks::kSpireCrystalCyanPlaced);
    Emit(look, nest.restPoint + kLookUp * 0.85f + Vector3{dx, 0.0f, dz}, kLookUp * 1.2f, Vector3{0.05f, 0.0f, 0.05f},
         0.2f, 0.9f, 0.08f, -0.3f, colour, 1);
}

void IdleCalls(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    // Each recurring look has a timer of its own: idle calls use the third, steps the second and
    // the attack looks the first. Sharing one would let one look delay another.
    float& timer = look.boss.boss.thirdEmitTimer;
    if (!RunsOut(timer, look.dt)) return;
    timer = Random(look, 2.5f, 4.0f);
    Sound(look, look.mouth, audio::kSoundGhostWail, 0.3f, 0.6f, 20.0f);
    const creatures::StylePresenceMarks& nest = Nest(look);
    // The nest answers his call from its own place, and stays silent while no ground has been
    // found for it.
    if (nest.restSet != 0) Sound(look, nest.restPoint, audio::kSoundSlimeSquish, 0.5f, 0.6f, 20.0f);
}

void Steps(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    float& timer = look.boss.boss.secondEmitTimer;
    // Counts down even while he stands, so the first step after a rest sounds at once. While he
    // walks, steps come about 0.45 seconds apart.
    timer -= look.dt;
    if (WalkSpeed(look) <= kWalkingSpeed || timer > 0.0f || m.clouded) return;
    timer = 0.45f;
    Sound(look, look.position + look.side * (0.6f * look.scale) + look.forward * (0.5f * look.scale),
          audio::kSoundStepStone, 0.6f, 0.7f, 25.0f);
    Emit(look, look.position + kLookUp * 0.3f, kLookUp * 0.6f, Vector3{0.3f, 0.1f, 0.3f}, 0.3f, 1.8f, 0.14f, -0.2f,
         blocks::kSulfur, 3);
}

// The haze shows from the phase that offers his cloud, and not while the cloud itself hides him.
const BossAttack* HazeEntry(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    const BossAttack* cloud = FindBossAttack(look.species.boss, kCloud);
    if (cloud == nullptr || m.clouded) return nullptr;
    const std::uint32_t phase = BossPhaseForHealth(look.species.boss, BossLifeShare(look.boss));
    // The unsigned phase is widened to a signed 64-bit value, so the comparison with a signed
    // first phase is not made in unsigned arithmetic, where a negative number would turn huge.
    return static_cast<std::int64_t>(phase) >= cloud->from ? cloud : nullptr;
}

void Haze(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    const BossAttack* cloud = HazeEntry(m);
    // The null test has to come first, because the radius of the entry bounds the haze below.
    if (cloud == nullptr || !ChanceThisPass(look, 22.0f)) return;
    const float a = Random(look, 0.0f, kTwoPi);
    // The distance is drawn evenly, not by area, so the haze is thicker close to him and thins out
    // toward the cloud's radius.
    const float r = Random(look, kHazeNearest, cloud->radius);
    const float up = Random(look, 0.2f, m.tall);
    const BlockId colour = RandomColour(look, 0.6f, blocks::kSulfur, blocks::kStoneStairs);
    Emit(look, look.position + Vector3{r * std::sin(a), up, r * std::cos(a)}, kLookUp * 0.4f, 0.1f, 0.3f, 1.6f, 0.16f,
         -0.1f, colour, 1);
}

void Orbs(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    if (look.step != 0) return;
    if (look.newStep) Sound(look, m.orbs, audio::kSoundSpellCharge, 1.0f, 0.7f, 50.0f);
    const float p = StepProgressOf(look);
    if (ChanceThisPass(look, 40.0f)) {
        // The glow grows as the orbs gather: its half-width goes from 0.1 at the start of the step
        // to 0.45 at the end, and its bits from 0.08 to 0.2.
        const float r = 0.35f * p + 0.1f;
        const float dx = Random(look, -r, r);
        const float dy = Random(look, -r, r);
        const float dz = Random(look, -r, r);
        Emit(look, m.orbs + Vector3{dx, dy, dz}, Vector3{}, 0.02f, 0.05f, 0.25f, 0.12f * p + 0.08f, 0.0f,
             blocks::kSpireCrystalCyanPlaced, 1);
    }
    // Tests for crossing 60% of the step rather than being past it, so the wail does not repeat in
    // every later pass.
    if (CrossesProgress(look, 0.6f)) Sound(look, look.mouth, audio::kSoundGhostWail, 0.6f, 1.4f, 40.0f);
}

void MudHands(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSlimeSquish, 1.0f, 0.5f, 45.0f);
    // Placed after the opening squish, which sounds at his own position and needs no target.
    // Everything below is drawn at the strike point.
    if (!HasStrikePoint(look)) return;
    const Vector3& strike = StrikePoint(look.boss);
    if (look.step == 0) {
        const float p = StepProgressOf(look);
        // The squishes climb with the step, from 1.2 at its start to 2.2 at its end, warning that
        // the hands are about to burst out.
        if (Fires(look.boss.boss.emitTimer, look.dt, 0.2f))
            Sound(look, strike, audio::kSoundSlimeSquish, 0.6f, p + 1.2f, 30.0f);
        if (ChanceThisPass(look, 45.0f)) {
            // The mud bubbles over the same radius the attack entry gives, or 1.8 without an
            // entry, so the warning follows the entry's size.
            const float reach = EntryOr(look, &BossAttack::radius, kMudHandsRadiusWithoutEntry);
            const float a = Random(look, 0.0f, kTwoPi);
            const float r = Random(look, 0.0f, reach);
            const BlockId colour = RandomColour(look, 0.7f, blocks::kMud, blocks::kSpireCrystalCyanPlaced);
            Emit(look, strike + Vector3{r * std::sin(a), 0.1f, r * std::cos(a)}, kLookUp * 1.5f,
                 Vector3{0.05f, 0.0f, 0.05f}, 0.3f, 0.5f, 0.1f, 4.0f, colour, 1);
        }
    }
    if (NewStepIs(look, 1)) {
        Sound(look, strike, audio::kSoundSlimeSquish, 1.0f, 0.45f, 50.0f);
        Emit(look, strike + kLookUp * 0.2f, kLookUp * 3.0f, Vector3{0.5f, 0.1f, 0.5f}, 2.0f, 0.8f, 0.12f, 12.0f,
             blocks::kMud, 18);
        Sound(look, look.mouth, audio::kSoundGhostWail, 0.8f, 1.35f, 45.0f);
    }
}

void Cloud(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    if (look.step == 0 && ChanceThisPass(look, 60.0f)) {
        const float up = Random(look, 0.2f, m.tall);
        const float aside = Random(look, -0.6f, 0.6f) * look.scale;
        Emit(look, look.position + kLookUp * up + look.side * aside, kLookUp * 0.8f, 0.1f, 0.5f, 1.0f, 0.16f, -0.4f,
             blocks::kSulfur, 1);
    }
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSnakeHiss, 1.0f, 0.5f, 45.0f);
    // The same burst covers both changes: step 1, when the cloud hides him, and step 2, when he
    // comes out of it. The new-step test keeps it to one burst for each.
    if (!look.newStep || (look.step != 1 && look.step != 2)) return;
    // Half his height, with a spread scaled by his size and height, so the puff covers the body of
    // a larger boss too.
    const Vector3 middle = look.position + kLookUp * (0.5f * m.tall);
    Emit(look, middle, kLookUp, Vector3{0.5f * look.scale, 0.4f * m.tall, 0.5f * look.scale}, 1.2f, 1.5f, 0.2f, -0.5f,
         blocks::kSulfur, 30);
    Emit(look, middle, kLookUp * 0.6f, Vector3{0.4f * look.scale, 0.4f * m.tall, 0.4f * look.scale}, 0.8f, 1.2f, 0.14f,
         -0.4f, blocks::kStoneStairs, 16);
    Sound(look, look.position, audio::kSoundSpellCast, 0.9f, look.step == 1 ? 0.5f : 0.8f, 50.0f);
    // The rattle and wail belong to his return; at step 1 he vanishes with the cast sound alone.
    if (look.step == 2) {
        Sound(look, look.mouth, audio::kSoundSkeletonRattle, 1.0f, 1.5f, 55.0f);
        Sound(look, look.mouth, audio::kSoundGhostWail, 0.9f, 1.4f, 55.0f);
    }
}

void Drain(const MorkathTerms& m)
{
    const AttackLookFrame& look = m.look;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSpellCharge, 1.0f, 0.4f, 55.0f);
    // The timer call stands last on purpose: it is reached only in step 1 with a strike point set,
    // so the half-second beat does not run outside the drain.
    if (look.step != 1 || !HasStrikePoint(look) || !Fires(look.boss.boss.emitTimer, look.dt, 0.5f)) return;
    Sound(look, look.position, audio::kSoundGhostWail, 0.7f, 0.5f, 45.0f);
    Emit(look, StrikePoint(look.boss) + kLookUp * 1.1f, Vector3{}, 0.2f, 0.8f, 0.4f, 0.07f, 1.0f,
         blocks::kRoofTilesSlab, 6);
}

}  // namespace

void PresentMorkath(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const StylePresence presence = NoteStylePresence(effects, kMorkathReaches);
    // The look must be a named local that lives to the end of this function, since the terms refer
    // to it. The last value is true in step 1 of the cloud alone, and silences both the steps and
    // the haze.
    const MorkathTerms m{look, OrbLaunchPoint(look.boss, look.species), BodyTall(look),
                         InAttackSteps(look.boss, kCloud, 1, 1)};
    // Goes before the fumes and the idle calls, so a nest found in this pass can already smoke and
    // sound in it.
    FixNest(look);
    if (presence.firstEngaged) {
        Sound(look, look.mouth, audio::kSoundSkeletonRattle, 1.0f, 1.4f, 50.0f);
        Sound(look, look.mouth, audio::kSoundGhostWail, 0.8f, 1.3f, 50.0f);
        Emit(look, look.mouth + look.forward * (0.15f * look.scale), kLookUp * 0.6f, Vector3{0.1f, 0.05f, 0.1f}, 0.3f,
             0.6f, 0.06f, -0.5f, blocks::kLimestoneBricksStairs, 10);
    }
    NestFumes(look);
    // Idle calls stop while he is engaged, whereas steps and haze go on through a fight and
    // alongside any attack.
    if (!presence.engaged) IdleCalls(m);
    Steps(m);
    Haze(m);
    switch (look.attack) {
    case kOrbs: Orbs(m); break;
    case kMudHands: MudHands(m); break;
    case kCloud: Cloud(m); break;
    case kDrain: Drain(m); break;
    default: break;
    }
}

}  // namespace game
