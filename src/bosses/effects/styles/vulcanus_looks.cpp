// How vulcanus looks and sounds near the local player: the smoke and steam of the two vents on
// his back, his heavy walk, the hammer's charge and blow, the anvil ringing in beats under a
// rain of sparks, the vents' jets, the columns' stamp and the lava floor's warning.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/forge_style_terms.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

constexpr EngageReaches kReaches{14.0f, 24.0f};

using boss_moves::kHammer;
using boss_moves::kAnvil;
using boss_moves::kVent;
using boss_moves::kColumns;
using boss_moves::kLava;
// Matches the value vulcanus_effects.cpp writes into anvilState once a spot is found. The two
// constants must stay equal, or AnvilLook misreads whether there is an anvil to ring.
constexpr std::uint8_t kAnvilStands = 1;

constexpr float kHammerRadius = 6.0f;
constexpr float kWalkingSpeed = 0.3f;
// Tied to the angle step of kPi / 16 in HammerLook: 32 steps make exactly one full circle, so
// changing one without the other leaves a gap or doubles some bursts.
constexpr std::int32_t kBlowBursts = 32;
constexpr float kBeatsPerSecond = 2.0f;
constexpr std::int32_t kBeatsPerBar = 3;

// Holds references, not copies, for the frame and the hammer point, so it must not outlive the
// frame it was measured from. The vents are worked out afresh for each pass.
struct VulcanusLook {
    const AttackLookFrame& frame;
    Vector3 vents[2];  // the pipes on his back, left and right
    const Vector3& hammer;
};

// Offsets are counted in voxels and multiplied by voxel size times scale, so the vents stay on the
// back of a boss of any size. With vs at 0.1 they sit 2.8 up, 0.75 behind and 0.3 to each side of
// the middle.
VulcanusLook MeasureVulcanus(const AttackLookFrame& frame)
{
    const float vs = frame.species.voxelSize * frame.scale;
    const Vector3 middle = frame.position + kLookUp * (28.0f * vs) - frame.forward * (7.5f * vs);
    return VulcanusLook{frame,
                        {middle - frame.side * (3.0f * vs), middle + frame.side * (3.0f * vs)},
                        frame.boss.boss.styleMarks.forge.hammerPoint};
}

// Runs on each pass, ahead of the look of the current attack. Its two timers live in the boss
// state, because nothing in this function survives from one pass to the next.
void Body(const VulcanusLook& v, const StylePresence& presence)
{
    const AttackLookFrame& look = v.frame;
    creatures::BossState& marks = look.boss.boss;
    // The awakeSound test comes first, so the smoke timer is not even touched while that mark is
    // zero.
    if (marks.styleMarks.presence.awakeSound != 0 && RunsOut(marks.secondEmitTimer, look.dt)) {
        marks.secondEmitTimer = Random(look, 0.25f, 0.5f);
        for (const Vector3& vent : v.vents)
            Emit(look, vent, kLookUp * 1.5f, {0.1f, 0.05f, 0.1f}, 0.4f, 1.6f, 0.18f * look.scale, -0.3f,
                 blocks::kCobblestoneStairs, 1);
    }
    if (presence.firstEngaged) {
        Sound(look, v.vents[0], audio::kSoundSnakeHiss, 1.0f, 1.9f, 60.0f);
        Sound(look, look.position, audio::kSoundGolemClank, 0.8f, 0.5f, 60.0f);
        for (const Vector3& vent : v.vents)
            Emit(look, vent, kLookUp * 3.0f, {0.2f, 0.1f, 0.2f}, 1.0f, 1.0f, 0.15f, -0.5f, blocks::kStoneStairs, 10);
    }
    // Footsteps belong to walking outside attacks. Leaving before the timer is touched means it
    // pauses while he stands or attacks, and carries on from the same value afterwards.
    if (look.attack != 0 || HorizontalSpeed(look.boss) <= kWalkingSpeed) return;
    if (!RunsOut(marks.thirdEmitTimer, look.dt)) return;
    marks.thirdEmitTimer = Random(look, 0.8f, 1.0f);
    Sound(look, look.position, audio::kSoundOgreStep, 1.0f, 0.5f, 50.0f);
    Emit(look, look.position + kLookUp * 0.2f, kLookUp * 2.5f, {1.5f * look.scale, 0.1f, 1.5f * look.scale}, 1.5f,
         0.7f, 0.1f, 12.0f, DustUnder(look, look.position), 8);
    AddShakeSource(look.effects.context.creatures, look.position, 0.25f, 14.0f);
}

// Steps run as charge at the weak point, swing, blow, then smoke. The blow has no shake here
// because HammerBlow in vulcanus_effects.cpp adds it on the same step.
void HammerLook(const VulcanusLook& v)
{
    const AttackLookFrame& look = v.frame;
    if (look.step == 0) {
        const Vector3 heart = WeakPointPosition(look.boss, look.species);
        if (look.newStep) Sound(look, heart, audio::kSoundSpellCharge, 1.0f, 0.5f, 60.0f);
        if (ChanceThisPass(look, 25.0f))
            Emit(look, heart, kLookUp * 1.5f + look.forward, {0.4f, 0.4f, 0.2f}, 1.0f, 0.5f, 0.08f, 4.0f,
                 RandomColour(look, 0.5f, blocks::kStoneSlab, blocks::kLimestoneBricksSlab), 1);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.35f, 60.0f);
    if (NewStepIs(look, 2)) {
        const float r = EntryOr(look, &BossAttack::radius, kHammerRadius);
        Sound(look, v.hammer, audio::kSoundOgreSmash, 1.0f, 0.35f, 120.0f);
        Sound(look, v.hammer, audio::kSoundExplosion, 0.7f, 0.6f, 100.0f);
        Emit(look, v.hammer + kLookUp * 0.5f, kLookUp * 6.0f, {0.6f, 0.3f, 0.6f}, 4.0f, 0.7f, 0.1f, 8.0f,
             blocks::kStoneSlab, 30);
        // A flat ring of bursts thrown outwards, magma on even k and limestone on odd. The push
        // grows with the blow's radius: 6 gives 2.2 * 6 = 13.2. The last angle is 31/16 pi, one
        // step short of the first.
        for (std::int32_t k = 0; k < kBlowBursts; ++k) {
            const float a = static_cast<float>(k) * kPi / 16.0f;
            Emit(look, v.hammer + Vector3{std::cos(a), 0.3f, std::sin(a)},
                 Vector3{std::cos(a), 0.25f, std::sin(a)} * (2.2f * r), 0.05f, 0.3f, 0.45f, 0.12f, 2.0f,
                 k % 2 == 0 ? blocks::kMagma : blocks::kLimestoneBricksSlab, 1);
        }
    }
    // FollowHammer no longer updates the hammer point in this step, so the smoke rises from where
    // the blow came down even if the boss turns or moves.
    if (look.step == 3 && ChanceThisPass(look, 8.0f))
        Emit(look, v.hammer + kLookUp * 0.5f, kLookUp * 1.2f, {0.5f, 0.1f, 0.5f}, 0.3f, 1.4f, 0.16f, -0.3f,
             blocks::kCobblestoneStairs, 1);
}

// Two beats a second, the middle one of every three struck hard.
void AnvilLook(const VulcanusLook& v)
{
    const AttackLookFrame& look = v.frame;
    const creatures::Creature& boss = look.boss;
    // A boss that found no spot for an anvil leaves here too, so he gets neither the ringing nor
    // the sparks.
    if (look.step != 2 || boss.boss.anvilState != kAnvilStands) return;
    const float elapsed = boss.attackElapsed;
    const auto beat = static_cast<std::int32_t>(std::floor(kBeatsPerSecond * elapsed));
    // A beat rings when its number differs from that of one pass earlier. With elapsed 0.52 and dt
    // 0.05 the numbers are floor(1.04) = 1 and floor(0.94) = 0, so beat 1 rings. The clamp at zero
    // keeps beat 0 silent, and a pass long enough to cross two beats rings just the later one.
    const auto before = static_cast<std::int32_t>(std::floor(kBeatsPerSecond * std::max(0.0f, elapsed - look.dt)));
    if (beat != before) {
        // Beats 1, 4 and 7 are the strong ones, at 0.5, 2.0 and 3.5 seconds of elapsed time.
        const bool strong = beat % kBeatsPerBar == 1;
        const Vector3 anvil = boss.boss.anvilPoint;
        const Vector3 top = anvil + kLookUp * 2.3f;
        Sound(look, top, audio::kSoundGolemClank, strong ? 1.0f : 0.6f, strong ? 0.7f : 1.1f, strong ? 90.0f : 45.0f);
        Sound(look, top, audio::kSoundStepMetal, strong ? 1.0f : 0.5f, 0.6f, 40.0f);
        Emit(look, top, kLookUp * 3.0f, {0.2f, 0.1f, 0.2f}, strong ? 4.0f : 2.0f, 0.5f, 0.07f, 9.0f,
             blocks::kStoneSlab, strong ? 30 : 10);
        if (strong) AddShakeSource(look.effects.context.creatures, anvil, 0.3f, 16.0f);
    }
    if (!ChanceThisPass(look, 14.0f)) return;
    // The sparks fall around the boss, not the anvil. The distance is drawn evenly between 2 and
    // 14 rather than by area, so they lie thicker close to him.
    const float a = Random(look, 0.0f, 2.0f * kPi);
    const float r = Random(look, 2.0f, 14.0f);
    const float up = Random(look, 6.0f, 10.0f);
    Emit(look, look.position + Vector3{r * std::cos(a), up, r * std::sin(a)}, kLookUp * -4.0f, 0.05f, 0.2f, 1.6f,
         0.07f, 4.0f, RandomColour(look, 0.5f, blocks::kStoneSlab, blocks::kLimestoneBricksSlab), 1);
}

void VentLook(const VulcanusLook& v)
{
    const AttackLookFrame& look = v.frame;
    if (look.step == 0) {
        if (look.newStep) Sound(look, v.vents[0], audio::kSoundSnakeHiss, 1.0f, 2.0f, 50.0f);
        // One vent is picked by a coin toss for each puff, so the warning flickers between the
        // two.
        if (ChanceThisPass(look, 20.0f))
            Emit(look, v.vents[ChanceOf(look, 0.5f) ? 0 : 1], kLookUp, 0.05f, 0.2f, 0.5f, 0.06f, 0.0f,
                 blocks::kCoralPinkPlaced, 1);
        return;
    }
    if (look.step != 1) return;
    if (look.newStep) Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 1.8f, 60.0f);
    // Unlike the warning, this runs on every pass of the step without a chance test: three puffs
    // from each vent, the first coral and the other two cloud.
    for (const Vector3& vent : v.vents) {
        for (std::int32_t k = 0; k < 3; ++k) {
            // The forward share is negated and the upward share subtracted, and both ranges stay
            // above zero, so the jets always slope backwards and down, fanning up to 0.8 to either
            // side.
            const Vector3 jet = look.forward * -Random(look, 0.4f, 1.0f) + look.side * Random(look, -0.8f, 0.8f) -
                                kLookUp * Random(look, 0.6f, 1.2f);
            Emit(look, vent, jet * Random(look, 5.0f, 9.0f), 0.1f, 0.6f, 0.9f, 0.35f * look.scale, -0.5f,
                 k == 0 ? blocks::kCoralPinkPlaced : kCloudBlock, 1);
        }
    }
}

void ColumnsLook(const AttackLookFrame& look)
{
    if (!NewStepIs(look, 1)) return;
    Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.45f, 90.0f);
    Emit(look, look.position + kLookUp * 0.3f, kLookUp * 3.0f, {2.0f * look.scale, 0.2f, 2.0f * look.scale}, 3.0f,
         1.0f, 0.14f, 10.0f, DustUnder(look, look.position), 24);
    AddShakeSource(look.effects.context.creatures, look.position, 1.0f, 22.0f);
}

// Follows the same steps as VulcanusHazards: step 0 goes with the growing cracks and step 1 with
// the pool. The shakes of both come from there, so a change of step numbers has to be made in both
// places.
void LavaLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) {
        Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.3f, 120.0f);
        Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.4f, 100.0f);
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 3.0f, {1.5f * look.scale, 0.2f, 1.5f * look.scale},
             3.0f, 1.0f, 0.14f, 10.0f, blocks::kBasalt, 24);
    }
    if (look.step == 0 && ChanceThisPass(look, 20.0f)) {
        // Picks a point in a square reaching 6 blocks each way from the boss, at his own height
        // plus 0.3; the ground there is not looked up.
        const Vector3 at = look.position + Vector3{Random(look, -6.0f, 6.0f), 0.3f, Random(look, -6.0f, 6.0f)};
        Emit(look, at, kLookUp * 2.0f, {0.1f, 0.0f, 0.1f}, 0.4f, 0.6f, 0.08f, 2.0f, blocks::kPlanksStairs, 2);
    }
    if (NewStepIs(look, 1)) {
        Sound(look, look.position, audio::kSoundExplosion, 0.8f, 0.4f, 120.0f);
        Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.5f, 100.0f);
    }
}

}  // namespace

void PresentVulcanus(const CreatureEffects& effects)
{
    const StylePresence presence = NoteStylePresence(effects, kReaches);
    FixRestPointOnGround(effects);
    // Must stay a named local: the look built from it keeps a reference to it through the whole
    // switch.
    const AttackLookFrame frame = MeasureAttackLook(effects);
    const VulcanusLook look = MeasureVulcanus(frame);
    Body(look, presence);
    switch (frame.attack) {
    case kHammer: HammerLook(look); break;
    case kAnvil: AnvilLook(look); break;
    case kVent: VentLook(look); break;
    case kColumns: ColumnsLook(frame); break;
    case kLava: LavaLook(frame); break;
    default: break;
    }
}

}  // namespace game
