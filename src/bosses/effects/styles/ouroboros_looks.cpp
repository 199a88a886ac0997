// How the ring serpent looks and sounds near the local player: the rumble and dust of its
// rolling, the drip of its bite, the ring of its rebirth, the grind up the wall and the crash
// down from it, and the roars of its rock rain and its roll along the ring.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kRingBite;
using boss_moves::kRebirth;
using boss_moves::kWallClimb;
using boss_moves::kRockRain;
using boss_moves::kRingRoll;

// The length of the body ahead of its feet and its height up the wall, at size 1.
constexpr float kBodyReach = 13.7f;
constexpr float kWallHeight = 27.4f;
constexpr float kRollSoundSeconds = 0.7f;
constexpr float kRebirthSoundSeconds = 1.0f;
// At 1.4 radians per second, the glow of the rebirth takes about 4.5 seconds to go once round its
// circle.
constexpr float kRebirthTurnRate = 1.4f;  // radians per second of the effect clock
constexpr float kRebirthCircle = 11.0f;
constexpr float kRebirthHeight = 2.8f;
constexpr float kRollingSpeed = 1.0f;

// Outside an attack the measured speed decides. Inside one, only the step counts: steps 0 and 1 of
// the rock rain and step 0 of the wall climb roll whatever the speed, and every other attack step
// gives false.
bool IsRolling(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    if (look.attack == 0) return HorizontalSpeed(boss) > kRollingSpeed;
    return (look.attack == kRockRain && look.step <= 1) || (look.attack == kWallClimb && look.step == 0);
}

// The rumble and the shake hang on one timer so that they come together every 0.7 seconds, while
// the dust is rolled separately on each pass and so looks uneven.
void RollingLook(const AttackLookFrame& look)
{
    if (Fires(look.boss.boss.secondEmitTimer, look.dt, kRollSoundSeconds)) {
        Sound(look, look.position, audio::kSoundCartRoll, 1.0f, 0.4f, 70.0f);
        AddShakeSource(look.effects.context.creatures, look.position, 0.3f, 18.0f);
    }
    if (ChanceThisPass(look, 25.0f)) {
        // The dust starts within one block to either side of the feet and is thrown up and
        // backward, against the heading, so it trails behind the body.
        Emit(look, look.position + kLookUp * 0.2f + look.side * Random(look, -1.0f, 1.0f),
             kLookUp * 1.5f - look.forward * 2.0f, {0.3f, 0.1f, 0.3f}, 1.0f, 0.8f, 0.12f, 6.0f,
             DustUnder(look, look.position), 2);
    }
}

// The reach grows with the size scale: at scale 2 the front lies 27.4 blocks ahead of the feet.
Vector3 BodyFront(const AttackLookFrame& look) { return look.position + look.forward * (kBodyReach * look.scale); }

void RingBiteLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position + kLookUp * 3.0f, audio::kSoundSnakeHiss, 1.0f, 0.5f, 80.0f);
    // The drip covers steps 0 and 1 and stops when step 2 brings the smash, whose sound sits 12
    // scaled blocks ahead, a little short of the body's front.
    if (look.step <= 1 && ChanceThisPass(look, 12.0f)) {
        Emit(look, BodyFront(look) + kLookUp * (4.0f * look.scale), {0.0f, -1.0f, 0.0f}, {0.6f, 0.2f, 0.6f}, 0.4f,
             1.0f, 0.12f, 12.0f, blocks::kSpireCrystalCyanPlaced, 2);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundBeastRoar, 1.0f, 0.5f, 90.0f);
    if (NewStepIs(look, 2))
        Sound(look, look.position + look.forward * (12.0f * look.scale), audio::kSoundOgreSmash, 0.8f, 0.6f, 60.0f);
}

void RebirthLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundSpellCharge, 1.0f, 0.6f, 70.0f);
    if (ChanceThisPass(look, 30.0f)) {
        // The angle comes from the shared effect clock, so no angle has to be stored on the boss.
        // The remainder is taken in double before narrowing to float, because a large clock value
        // would lose the fine steps of the turn. At clock 10 the product is 14 radians, which
        // leaves about 1.43.
        const double clock = look.effects.context.creatures.bossEffects.effectsClock;
        const float a = static_cast<float>(std::fmod(clock * kRebirthTurnRate, static_cast<double>(kTwoPi))) +
                        Random(look, -0.2f, 0.2f);
        const float r = kRebirthCircle * look.scale;
        // Sine goes to x and cosine to z, so angle 0 lies toward positive z. At scale 1 a quarter
        // turn puts the glow at (11, 2.8, 0) from the feet.
        Emit(look, look.position + Vector3{std::sin(a) * r, kRebirthHeight * look.scale, std::cos(a) * r},
             kLookUp * 1.5f, 0.4f, 0.5f, 0.7f, 0.1f, 0.0f, blocks::kGlowCapPlaced, 2);
    }
    // The step is tested first, so the timer is only touched during step 1.
    if (look.step == 1 && Fires(look.boss.boss.emitTimer, look.dt, kRebirthSoundSeconds))
        Sound(look, look.mouth, audio::kSoundSlimeSquish, 0.7f, 0.6f, 50.0f);
}

void WallClimbLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 1)) Sound(look, BodyFront(look), audio::kSoundBlockBreak, 1.0f, 0.4f, 80.0f);
    // Dust falls from a random height on the wall, between the feet's level and 27.4 scaled
    // blocks, straight above the body's front.
    if (look.step == 1 && ChanceThisPass(look, 20.0f)) {
        Emit(look, BodyFront(look) + kLookUp * Random(look, 0.0f, kWallHeight * look.scale), {0.0f, -2.0f, 0.0f},
             {0.5f, 0.3f, 0.5f}, 1.0f, 0.8f, 0.12f, 8.0f, DustUnder(look, look.position), 2);
    }
    if (NewStepIs(look, 2))
        Sound(look, look.position + kLookUp * (20.0f * look.scale), audio::kSoundSnakeHiss, 1.0f, 0.4f, 90.0f);
    // Everything below is the crash and must happen once, on the first pass of step 4. A new
    // effect for another step belongs above this return.
    if (!NewStepIs(look, 4)) return;
    Sound(look, look.position, audio::kSoundOgreSmash, 1.0f, 0.3f, 120.0f);
    Sound(look, look.position, audio::kSoundExplosion, 0.8f, 0.5f, 100.0f);
    // Only the sideways spread follows the size scale, so a larger serpent throws a wider ring of
    // dust but not a taller one.
    Emit(look, look.position + kLookUp * 0.5f, kLookUp * 5.0f, {4.0f * look.scale, 0.3f, 4.0f * look.scale}, 4.0f,
         1.0f, 0.15f, 10.0f, DustUnder(look, look.position), 40);
    AddShakeSource(look.effects.context.creatures, look.position, 1.6f, 40.0f);
}

void RockRainLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundBeastRoar, 1.0f, 0.35f, 100.0f);
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundCartRoll, 1.0f, 0.6f, 90.0f);
}

void RingRollLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundBeastRoar, 1.0f, 0.4f, 120.0f);
    if ((look.step == 1 || look.step == 2) && ChanceThisPass(look, 30.0f)) {
        // The dust starts 14 to 20 blocks up and sinks. These heights and the 6 blocks to each
        // side are plain distances that do not follow the size scale.
        Emit(look, look.position + kLookUp * Random(look, 14.0f, 20.0f) + look.side * Random(look, -6.0f, 6.0f),
             {0.0f, -3.0f, 0.0f}, {0.5f, 0.3f, 0.5f}, 0.5f, 1.2f, 0.12f, 8.0f, DustUnder(look, look.position), 2);
    }
}

}  // namespace

void PresentOuroboros(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    if (NoteStylePresence(effects, kSkyEngageReaches).firstEngaged)
        Sound(look, look.position + kLookUp * (look.height * look.scale), audio::kSoundSnakeHiss, 1.0f, 0.5f, 70.0f);
    // The rolling look runs beside the attack's own look, not instead of it, so the rock rain's
    // first two steps get both. The ring roll is not among the rolling steps and shows only its
    // own look.
    if (IsRolling(look)) RollingLook(look);
    switch (look.attack) {
    case kRingBite: RingBiteLook(look); break;
    case kRebirth: RebirthLook(look); break;
    case kWallClimb: WallClimbLook(look); break;
    case kRockRain: RockRainLook(look); break;
    case kRingRoll: RingRollLook(look); break;
    default: break;
    }
}

}  // namespace game
