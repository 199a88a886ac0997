// How the sun priest looks and sounds near the local player: the sand his steps throw up, his
// awakening in the sarcophagus, the khopesh's cuts, the light gathering into the sun on his
// chest and the beam's sparks where it ends, the bandages' whip, the sand of his storm and the
// scarabs pouring out of his mouth.
#include <cmath>
#include <iterator>

#include "audio/sound_types.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/desert_look_terms.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kAwaken;
using boss_moves::kKhopesh;
using boss_moves::kSunbeam;
using boss_moves::kWraps;
using boss_moves::kSandstorm;
using boss_moves::kScarabs;

constexpr EngageReaches kPriestReaches{12.0f, 20.0f};
constexpr float kWalkingSpeed = 0.5f;

constexpr std::int32_t kKhopeshArcPoints = 12;
constexpr std::int32_t kAwakeningRingPoints = 24;
constexpr float kAwakeningShakeStrength = 0.8f;
constexpr float kAwakeningShakeRadius = 30.0f;

// The storm's reach without an entry, its sand per second, and the most grains in one pass.
constexpr float kStormRadiusWithoutEntry = 18.0f;
constexpr float kStormGrainsPerSecond = 90.0f;
constexpr float kGatheringGrainsPerSecond = 30.0f;
// At 90 grains a second a pass of 1/15 s owes exactly 6; a longer pass leaves the rest in the debt
// for the passes after it.
constexpr std::int32_t kMostGrainsPerPass = 6;

// Lives for one pass only: look is a reference to the frame measured in PresentAkhenSun, so a
// stored copy of this would dangle.
struct PriestTerms {
    const AttackLookFrame& look;
    Vector3 sun;  // on his chest
    float tall = 0.0f;
    float p = 0.0f;
};

const Vector3& BeamEnd(const AttackLookFrame& look) { return look.boss.boss.attackPoint; }

void SandSteps(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    float& timer = look.boss.boss.secondEmitTimer;
    // The count goes down even while he stands or attacks, so the first puff comes at once when he
    // walks after 0.4 s or more without one.
    timer -= look.dt;
    if (look.attack != 0 || WalkSpeed(look) <= kWalkingSpeed || timer > 0.0f) return;
    timer = 0.4f;
    Emit(look, look.position + kLookUp * 0.2f, kLookUp * 0.8f - look.forward * 0.6f,
         Vector3{0.4f * look.scale, 0.05f, 0.4f * look.scale}, 0.6f, 0.9f, 0.08f, 3.0f,
         DustUnder(look, look.position), 4);
    Sound(look, look.position, audio::kSoundStepSand, 0.6f, 0.7f, 30.0f);
}

// Step 0 trickles sand by timer, and steps 1, 2 and 3 each play one burst on their first pass:
// stone breaking, the sun charging, then the roar with its ring of light.
void Awaken(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    float& timer = look.boss.boss.emitTimer;
    if (look.step == 0 && RunsOut(timer, look.dt)) {
        timer = Random(look, 1.0f, 2.0f);
        const float behind = Random(look, 0.5f, 6.5f);
        Emit(look, look.position + kLookUp * 1.6f - look.forward * behind, kLookUp * 0.4f, Vector3{0.6f, 0.1f, 0.3f},
             0.3f, 1.5f, 0.06f, -0.1f, blocks::kSandstone, 3);
    }
    if (!look.newStep) return;
    if (look.step == 1) {
        Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.35f, 70.0f);
        Sound(look, look.position, audio::kSoundGolemClank, 0.7f, 0.4f, 60.0f);
        // Centred 3.5 blocks behind him, the middle of the 0.5 to 6.5 blocks over which step 0 let
        // its sand fall.
        Emit(look, look.position + kLookUp * 1.4f - look.forward * 3.5f, look.side * 2.0f, Vector3{1.0f, 0.2f, 3.0f},
             1.0f, 1.4f, 0.12f, 2.0f, blocks::kSandstone, 30);
    } else if (look.step == 2) {
        Sound(look, t.sun, audio::kSoundSpellCharge, 1.0f, 0.5f, 80.0f);
        Emit(look, t.sun, Vector3{}, 0.3f, 2.5f, 0.6f, 0.1f, 0.0f, blocks::kStoneSlab, 18);
        Emit(look, look.mouth, look.forward * 0.5f, Vector3{0.1f, 0.05f, 0.1f}, 0.3f, 0.5f, 0.06f, 0.0f,
             blocks::kCoralCyanPlaced, 8);
    } else if (look.step == 3) {
        Sound(look, look.mouth, audio::kSoundDragonRoar, 1.0f, 0.75f, 140.0f);
        Sound(look, look.position, audio::kSoundOgreRoar, 0.9f, 0.5f, 120.0f);
        for (std::int32_t j = 0; j < kAwakeningRingPoints; ++j) {
            const Vector3 ray = RingDirection(j, kAwakeningRingPoints) + Vector3{0.0f, 0.15f, 0.0f};
            Emit(look, t.sun, ray * 7.0f, 0.05f, 0.2f, 0.9f, 0.12f, 0.0f, blocks::kStoneSlab, 1);
        }
        AddShakeSource(look.effects.context.creatures, look.position, kAwakeningShakeStrength, kAwakeningShakeRadius);
    }
}

// Step 0 gathers light at the sun, steps 1 and 2 are two mirrored cuts and step 3 a low wail; only
// the gathering runs on past a step's first pass.
void Khopesh(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    if (look.step == 0) {
        if (look.newStep) Sound(look, t.sun, audio::kSoundSpellCharge, 1.0f, 0.8f, 55.0f);
        // The rate climbs with the step's progress, from 15 at the start through 30 halfway to 45
        // at the end.
        if (ChanceThisPass(look, 30.0f * t.p + 15.0f)) {
            const float a = Random(look, 0.0f, 2.0f * kPi);
            const float rise = Random(look, -0.3f, 0.6f);
            Emit(look, t.sun, Vector3{std::cos(a), rise, std::sin(a)} * 3.0f, 0.03f, 0.1f, 0.35f, 0.07f, 0.0f,
                 blocks::kStoneSlab, 1);
        }
    }
    if (!look.newStep) return;
    if (look.step == 1 || look.step == 2) {
        const bool first = look.step == 1;
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, first ? 0.75f : 0.9f, 45.0f);
        // Flips the arc: the first cut runs from the positive side to the negative, the second
        // back again, both from high to low.
        const float side = first ? 1.0f : -1.0f;
        // Half the scaled body width plus one block keeps the arc in front of his body: a width of
        // 2 at scale 1.5 gives 2.5 blocks.
        const float ahead = 0.5f * look.width * look.scale + 1.0f;
        for (std::int32_t j = 0; j < kKhopeshArcPoints; ++j) {
            // Dividing by one less than the count puts u at exactly 0 and 1 on the end points, so
            // the count must stay above 1. Along the arc the height falls from 0.85 to 0.35 of his
            // own, and the middle bulges 0.6 further forward.
            const float u = static_cast<float>(j) / static_cast<float>(kKhopeshArcPoints - 1);
            const Vector3 at = look.position + look.forward * (0.6f * std::sin(u * kPi) + ahead) +
                               look.side * ((1.0f - 2.0f * u) * side * look.scale) +
                               kLookUp * ((0.85f - 0.5f * u) * t.tall);
            Emit(look, at, look.forward * 0.4f, 0.02f, 0.1f, 0.35f, 0.08f, 0.0f, blocks::kStoneSlab, 1);
        }
    } else if (look.step == 3) {
        Sound(look, look.mouth, audio::kSoundGhostWail, 0.5f, 0.45f, 35.0f);
    }
}

void Sunbeam(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    if (look.step == 0) {
        if (look.newStep) {
            Sound(look, t.sun, audio::kSoundSpellCharge, 1.0f, 0.4f, 90.0f);
            Sound(look, t.sun, audio::kSoundGhostWail, 0.7f, 1.8f, 70.0f);
        }
        if (CrossesProgress(look, 0.5f)) Sound(look, t.sun, audio::kSoundSpellCharge, 1.0f, 0.6f, 90.0f);
        if (ChanceThisPass(look, 50.0f * t.p + 20.0f)) {
            // One draw serves twice: the grain starts at offset v from the sun and moves at -2v,
            // which would bring it to the centre in half a second.
            const float vx = Random(look, -2.0f, 2.0f);
            const float vy = Random(look, -1.0f, 2.0f);
            const float vz = Random(look, -2.0f, 2.0f);
            const Vector3 v{vx, vy, vz};
            Emit(look, t.sun + v, v * -2.0f, 0.02f, 0.05f, 0.45f, 0.08f, 0.0f, blocks::kCobblestoneSlab, 1);
        }
    } else if (look.step == 1) {
        if (look.newStep) {
            Sound(look, t.sun, audio::kSoundSpellCast, 1.0f, 0.5f, 100.0f);
            Sound(look, BeamEnd(look), audio::kSoundLightningZap, 0.9f, 0.6f, 70.0f);
        }
        // Awaken and Sandstorm count on this same timer; the switch runs just one of them in a
        // pass, so it is not counted down twice.
        float& timer = look.boss.boss.emitTimer;
        if (Fires(timer, look.dt, 0.25f)) {
            Sound(look, BeamEnd(look), audio::kSoundLightningZap, 0.5f, Random(look, 0.5f, 0.8f), 50.0f);
        }
        if (ChanceThisPass(look, 40.0f)) {
            const BlockId colour = RandomColour(look, 0.5f, blocks::kStoneSlab, blocks::kLimestoneBricksSlab);
            Emit(look, BeamEnd(look) + kLookUp * 0.2f, kLookUp * 2.0f, Vector3{0.3f, 0.1f, 0.3f}, 1.5f, 0.5f, 0.09f,
                 6.0f, colour, 2);
        }
        if (look.boss.boss.styleMarks.desert.beamBlocked != 0 && ChanceThisPass(look, 10.0f)) {
            Emit(look, BeamEnd(look), kLookUp, 0.2f, 1.5f, 0.6f, 0.1f, 10.0f, blocks::kSandstone, 2);
        }
    } else if (NewStepIs(look, 2)) {
        Sound(look, t.sun, audio::kSoundSnakeHiss, 0.6f, 0.4f, 50.0f);
    }
}

struct WrapsSound {
    std::uint16_t id;
    float volume;
    float pitch;
    float range;
};

// One whip of the bandages at the start of each of the four steps.
constexpr WrapsSound kWrapsSounds[] = {
    {audio::kSoundMeleeSwing, 0.8f, 0.5f, 45.0f},
    {audio::kSoundMeleeSwing, 1.0f, 0.6f, 55.0f},
    {audio::kSoundBoatCreak, 0.9f, 1.4f, 45.0f},
    {audio::kSoundMeleeSwing, 1.0f, 0.85f, 45.0f},
};

void Wraps(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    // The step indexes the table directly, so its rows must stay in step order; a step past the
    // fourth is turned away before the lookup.
    if (!look.newStep || look.step >= std::size(kWrapsSounds)) return;
    const WrapsSound& s = kWrapsSounds[look.step];
    Sound(look, look.position, s.id, s.volume, s.pitch, s.range);
}

// Sand is paid out of a running debt, so the amount per second does not hang on the frame rate
// while the cap is not reached. At 90 a second and 60 passes a second each pass adds 1.5, and the
// passes emit 1 and 2 grains in turn.
void Sandstorm(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    float& grains = look.boss.boss.thirdEmitTimer;  // sand owed to the storm, in grains
    // Comes before the return for later steps, and drops any debt left from the gathering so that
    // the storm starts from nothing.
    if (look.newStep) grains = 0.0f;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOceanWaves, 0.8f, 0.5f, 80.0f);
    if (look.step > 1) return;
    const bool blowing = look.step == 1;
    float& timer = look.boss.boss.emitTimer;
    // RunsOut comes first so the timer keeps running down through the gathering; with the test on
    // blowing in front, short-circuiting would hold it still until the storm.
    if (RunsOut(timer, look.dt) && blowing) {
        timer = 0.9f;
        Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, Random(look, 0.4f, 0.55f), 90.0f);
    }
    const float radius = blowing ? EntryOr(look, &BossAttack::radius, kStormRadiusWithoutEntry) : 4.0f * t.p + 2.0f;
    grains += look.dt * (blowing ? kStormGrainsPerSecond : kGatheringGrainsPerSecond * t.p);
    for (std::int32_t k = 0; k < kMostGrainsPerPass && grains >= 1.0f; ++k) {
        grains -= 1.0f;
        const float a = Random(look, 0.0f, 2.0f * kPi);
        const float r = Random(look, 1.5f, radius);
        const float up = Random(look, 0.2f, 5.0f);
        const Vector3 at{look.position.x + r * std::sin(a), look.position.y + up, look.position.z + r * std::cos(a)};
        const BlockId colour = RandomColour(look, 0.6f, blocks::kSand, blocks::kSandstone);
        // The velocity is at right angles to the offset (sin a, cos a), so the grains sweep round
        // him all the same way: at a = 0 one lies toward +z and moves toward -x at 6.
        Emit(look, at, Vector3{-6.0f * std::cos(a), 0.3f, 6.0f * std::sin(a)}, 0.3f, 0.5f, 1.4f, 0.12f, 0.2f, colour,
             1);
    }
}

void Scarabs(const PriestTerms& t)
{
    const AttackLookFrame& look = t.look;
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundInsectChitter, 1.0f, 0.6f, 50.0f);
    if (look.step != 1) return;
    // Played before the chance test below, which would otherwise swallow it on a pass that yields
    // no scarab.
    if (look.newStep) Sound(look, look.mouth, audio::kSoundInsectSkitter, 1.0f, 0.8f, 55.0f);
    if (!ChanceThisPass(look, 40.0f)) return;
    const BlockId colour = RandomColour(look, 0.6f, blocks::kJade, blocks::kObsidian);
    Emit(look, look.mouth + look.forward * 0.3f, look.forward - kLookUp * 3.0f, 0.1f, 0.4f, 0.5f, 0.09f, 6.0f, colour,
         1);
}

}  // namespace

void PresentAkhenSun(const CreatureEffects& effects)
{
    NoteStylePresence(effects, kPriestReaches);  // he plays nothing on it; it keeps the mark true
    FixRestPointHere(effects);
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The braces fill the fields in order, and tall and p are both floats, so swapping them would
    // compile without complaint.
    const PriestTerms t{look, WeakPointPosition(look.boss, look.species), BodyTall(look), StepProgressOf(look)};
    SandSteps(t);
    switch (look.attack) {
    case kAwaken: Awaken(t); break;
    case kKhopesh: Khopesh(t); break;
    case kSunbeam: Sunbeam(t); break;
    case kWraps: Wraps(t); break;
    case kSandstorm: Sandstorm(t); break;
    case kScarabs: Scarabs(t); break;
    default: break;
    }
}

}  // namespace game
