// How the pirate captain looks and sounds near the local player: sea water dripping from it
// and bubbles rising along it (not while it hides in the mist), and each attack's own show:
// the sabre's arcs, the hook's throw, the cannon ports' sparks and smoke, the swirl where the
// whirlpools will rise, and the mist it vanishes into and steps out of.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/van_der_meer_whirlpools.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kSabre;
using boss_moves::kHook;
using boss_moves::kCannons;
using boss_moves::kWhirlpools;
using boss_moves::kMist;
constexpr std::uint8_t kHiddenMistStep = 1;

// Must stay above 1, because the arc divides by this number less one.
constexpr std::int32_t kSabreArcPoints = 12;
constexpr std::uint32_t kDefaultPorts = 4;
constexpr std::uint32_t kMostPorts = 6;

// What the attack looks share for one pass. It holds the frame by reference, so it must not
// outlive the AttackLookFrame that PresentVanDerMeer measures.
struct CaptainLook {
    const AttackLookFrame& look;
    Vector3 hand;      // where the sabre is held
    float tall = 0.0f;  // the body's height at its size
    float progress = 0.0f;
};

// Gives writable marks from a const frame, because the frame refers to the creature instead of
// holding a copy. The drips, bubbles and attack looks keep their timers there between passes.
creatures::BossState& Marks(const AttackLookFrame& look) { return look.boss.boss; }

// Sea water running off the body.
void Drips(const CaptainLook& captain, bool hidden)
{
    const AttackLookFrame& look = captain.look;
    float& timer = Marks(look).secondEmitTimer;
    // The timer is run before the hidden test, so it goes on counting in the mist. A hidden pass
    // returns without setting a new wait, so dripping can resume as soon as the captain shows
    // again.
    if (!RunsOut(timer, look.dt) || hidden) return;
    timer = Random(look, 0.1f, 0.25f);
    // The height is a share of `tall`, which already includes the size, while the side and forward
    // offsets are plain distances and need the scale applied here.
    const Vector3 at = look.position + kLookUp * (Random(look, 0.45f, 0.98f) * captain.tall) +
                       look.side * (Random(look, -0.45f, 0.45f) * look.scale) + look.forward * (0.15f * look.scale);
    Emit(look, at, kLookUp * -0.6f, {0.03f, 0.02f, 0.03f}, 0.1f, 0.6f, 0.05f * look.scale, 9.0f,
         blocks::kCoralCyanPlaced, 1);
}

// Works as Drips does, but on thirdEmitTimer, so the slower bubbles and the drips keep separate
// rhythms.
void Bubbles(const CaptainLook& captain, bool hidden)
{
    const AttackLookFrame& look = captain.look;
    float& timer = Marks(look).thirdEmitTimer;
    if (!RunsOut(timer, look.dt) || hidden) return;
    timer = Random(look, 0.35f, 0.8f);
    const Vector3 at = look.position + kLookUp * (Random(look, 0.2f, 0.9f) * captain.tall) +
                       look.side * (Random(look, -0.4f, 0.4f) * look.scale);
    Emit(look, at, kLookUp * 0.6f, 0.05f, 0.15f, 1.2f, 0.06f * look.scale, -0.4f, blocks::kCoralPinkPlaced, 1);
}

void SabreLook(const CaptainLook& captain)
{
    const AttackLookFrame& look = captain.look;
    const float sc = look.scale;
    // The wind-up repeats through the whole of step 0 and returns before the newStep test, which
    // would otherwise cut it down to a single pass.
    if (look.step == 0) {
        if (Fires(Marks(look).emitTimer, look.dt, 0.22f)) {
            Sound(look, captain.hand, audio::kSoundMeleeSwing, 0.6f, 1.4f, 30.0f);
        }
        if (ChanceThisPass(look, 25.0f)) {
            // The spark's angle turns at 15 radians per second, one circle in about 0.42 seconds,
            // in the upright plane made by the forward and up directions.
            const float a = look.boss.attackElapsed * 15.0f;
            const Vector3 at =
                captain.hand + look.forward * (std::cos(a) * 0.9f * sc) + kLookUp * (std::sin(a) * 0.9f * sc);
            Emit(look, at, {}, 0.02f, 0.1f, 0.3f, 0.06f * sc, 0.0f, blocks::kCoralPinkPlaced, 1);
        }
        return;
    }
    if (!look.newStep) return;
    if (look.step == 4) {
        Sound(look, look.position, audio::kSoundGhostWail, 0.9f, 1.5f, 45.0f);
        return;
    }
    // Steps 0 and 4 have already returned, so this leaves 1 to 3 and keeps the step within the
    // four entries of kCutSide.
    if (look.step > 3) return;
    Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.8f + 0.1f * static_cast<float>(look.step), 45.0f);
    // The first cut runs straight ahead, the second from the right and the third from the left.
    constexpr float kCutSide[] = {0.0f, 0.0f, 1.0f, -1.0f};
    const float s = kCutSide[look.step];
    for (std::int32_t j = 0; j < kSabreArcPoints; ++j) {
        // Dividing by 11 rather than 12 puts a point on both ends of the arc: j = 0 gives 0 and j
        // = 11 gives 1.
        const float u = static_cast<float>(j) / static_cast<float>(kSabreArcPoints - 1);
        // The first cut pushes steadily forward, from 1.0 to 1.8 sizes ahead. The side cuts follow
        // half a sine wave, starting and ending at 1.0 and reaching furthest near the middle.
        const float k = look.step == 1 ? u : std::sin(u * kPi);
        // In step 2, s is 1, so the arc passes from 0.9 sizes on the positive side to 0.9 on the
        // other while dropping from 0.55 to 0.35 of the height. Step 3 mirrors it. In step 1, s is
        // 0, so it neither swings nor drops.
        const Vector3 at = look.position + look.forward * ((0.8f * k + 1.0f) * sc) +
                           look.side * ((0.9f - 1.8f * u) * s * sc) +
                           kLookUp * ((0.55f - 0.2f * u * std::fabs(s)) * captain.tall);
        Emit(look, at, look.forward * 0.4f, 0.02f, 0.1f, 0.3f, 0.07f * sc, 0.0f, blocks::kGlowCapPlaced, 1);
    }
}

void HookLook(const CaptainLook& captain)
{
    const AttackLookFrame& look = captain.look;
    if (look.step == 0) {
        if (Fires(Marks(look).emitTimer, look.dt, 0.3f)) {
            Sound(look, look.position, audio::kSoundMeleeSwing, 0.7f, 0.7f, 35.0f);
        }
        return;
    }
    if (!look.newStep) return;
    if (look.step == 1) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.6f, 50.0f);
        Sound(look, look.position, audio::kSoundSkeletonRattle, 0.8f, 1.6f, 40.0f);
    } else if (look.step == 2) {
        Vector3 hand;
        Vector3 tip;
        // Both points are filled in by HookPoints, and only the tip is used here. When it returns
        // false there is no place to show the hit, so the sound and sparks are skipped.
        if (!HookPoints(look.boss, look.species, hand, tip)) return;
        Sound(look, tip, audio::kSoundHitArmor, 1.0f, 0.8f, 40.0f);
        Emit(look, tip, {}, 0.2f, 1.5f, 0.4f, 0.07f, 0.0f, blocks::kGlowCapPlaced, 10);
    } else if (look.step == 3) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.9f, 45.0f);
    }
}

void CannonsLook(const CaptainLook& captain)
{
    const AttackLookFrame& look = captain.look;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundGhostWail, 1.0f, 0.7f, 70.0f);
    // Aiming lasts through step 0 and firing takes the first pass of step 1. They cannot both
    // hold, so one loop serves both and the fuses spark at the same ports that fire.
    const bool aiming = look.step == 0;
    const bool firing = NewStepIs(look, 1);
    if (!aiming && !firing) return;
    const std::uint32_t ports = std::clamp(EntryCountOr(look, kDefaultPorts), 1u, kMostPorts);
    // The fuses spark more often as the step runs: 4 at its start, 14 half way and 24 at full
    // progress. Each port draws its own chance, so they do not flicker together.
    const float fuseRate = 20.0f * captain.progress + 4.0f;
    for (std::uint32_t i = 0; i < ports; ++i) {
        const Vector3 port = HullCannonPoint(look.effects.context.world, look.position, look.boss.Yaw(), captain.tall,
                                             static_cast<std::int32_t>(i));
        if (aiming) {
            if (!ChanceThisPass(look, fuseRate)) continue;
            const BlockId spark = RandomColour(look, 0.5f, blocks::kLimestoneBricksSlab, blocks::kGlowCapPlaced);
            Emit(look, port, kLookUp * 0.5f, 0.15f, 0.3f, 0.4f, 0.08f, -0.5f, spark, 2);
            continue;
        }
        Emit(look, port, {}, 0.3f, 2.0f, 0.5f, 0.15f, -0.5f, blocks::kStoneSlab, 8);
        Emit(look, port, kLookUp * 0.8f, 0.4f, 1.0f, 1.5f, 0.25f, -0.3f, blocks::kStoneStairs, 8);
        Sound(look, port, audio::kSoundExplosion, 0.7f, 1.3f, 70.0f);
    }
    // One shake stands for the whole volley, however many ports fired, so it stays outside the
    // loop.
    if (firing) AddShakeSource(look.effects.context.creatures, look.position, 0.5f, 20.0f);
}

// Water swirling up where one of the whirlpools will rise, faster as the step runs on.
void WhirlpoolsLook(const CaptainLook& captain)
{
    const AttackLookFrame& look = captain.look;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundOceanWaves, 1.0f, 0.8f, 60.0f);
    if (look.step != 0 || !ChanceThisPass(look, 30.0f)) return;
    const std::int32_t n = WhirlpoolCount(look.entry);
    // The draw is cut down to a whole index: with three whirlpools, 0.5 gives 1.5 and so index 1.
    // The remainder below brings a draw of exactly 1 back to index 0, and n is at least 1, so it
    // never divides by zero.
    const auto drawn = static_cast<std::int32_t>(look.effects.context.creatures.RandomUnit() * static_cast<float>(n));
    const std::int32_t k = drawn % n;
    const Vector3 centre = WhirlpoolPoint(look.position, look.boss.Yaw(), k, n);
    const float p = captain.progress;
    // Adding k sets neighbouring swirls one radian apart, so they do not turn in step.
    const float a = look.boss.attackElapsed * 9.0f + static_cast<float>(k);
    // The swirl widens from 0.6 to 2.0 blocks while its height above the centre goes from 0.3 to
    // 1.8 over the step.
    const float r = 1.4f * p + 0.6f;
    const Vector3 at = centre + Vector3{r * std::sin(a), 1.5f * p + 0.3f, r * std::cos(a)};
    // The level part of this velocity is at right angles to the spoke from the centre, with length
    // 2, and points the way the angle grows, so the drops circle instead of flying outwards.
    Emit(look, at, {2.0f * std::cos(a), 0.5f, -2.0f * std::sin(a)}, 0.05f, 0.2f, 0.5f, 0.08f, 0.0f,
         blocks::kCoralCyanPlaced, 1);
}

void MistLook(const CaptainLook& captain)
{
    const AttackLookFrame& look = captain.look;
    const float sc = look.scale;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundGhostWail, 1.0f, 1.4f, 50.0f);
    // The chance starts at zero and grows with the step's progress, so the mist thickens until the
    // captain vanishes.
    if (look.step == 0 && ChanceThisPass(look, 40.0f * captain.progress)) {
        const Vector3 at = look.position + kLookUp * (Random(look, 0.0f, 1.0f) * captain.tall) +
                           look.side * (Random(look, -0.5f, 0.5f) * sc);
        Emit(look, at, kLookUp * 1.5f, 0.1f, 0.4f, 1.0f, 0.08f * sc, -1.0f, blocks::kCoralPinkPlaced, 1);
    }
    if (!look.newStep || (look.step != 1 && look.step != 2)) return;
    // A puff as it vanishes (step 1) and again as it steps out (step 2).
    const Vector3 middle = look.position + kLookUp * (0.5f * captain.tall);
    const float h = 0.4f * captain.tall;
    Emit(look, middle, kLookUp, {0.5f * sc, h, 0.5f * sc}, 1.0f, 1.4f, 0.18f, -0.6f, blocks::kStoneStairs, 26);
    Emit(look, middle, kLookUp * 0.6f, {0.4f * sc, h, 0.4f * sc}, 0.8f, 1.0f, 0.1f, -0.5f, blocks::kCoralPinkPlaced,
         16);
    Sound(look, look.position, audio::kSoundGhostWail, 0.9f, look.step == 1 ? 0.6f : 1.0f, 45.0f);
    if (look.step == 2) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.9f, 45.0f);
}

struct AttackRow {
    std::uint8_t attack;
    void (*show)(const CaptainLook&);
};

constexpr AttackRow kAttackRows[] = {
    {kSabre, &SabreLook},           {kHook, &HookLook}, {kCannons, &CannonsLook},
    {kWhirlpools, &WhirlpoolsLook}, {kMist, &MistLook},
};

}  // namespace

void PresentVanDerMeer(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    const float sc = look.scale;
    const float tall = look.height * sc;
    // The values follow the order of CaptainLook's fields. The hand is a fixed offset from the
    // body, not read from the pose, so it does not follow the arm's swing.
    const CaptainLook captain{look,
                              look.position + kLookUp * (0.45f * tall) + look.side * (0.7f * sc) +
                                  look.forward * (0.4f * sc),
                              tall, StepProgress(look.boss)};
    const bool hidden = look.attack == kMist && look.step == kHiddenMistStep;
    // Both are called even while hidden, because they still have timers to run.
    Drips(captain, hidden);
    Bubbles(captain, hidden);
    for (const AttackRow& row : kAttackRows) {
        if (row.attack == look.attack) row.show(captain);
    }
}

}  // namespace game
