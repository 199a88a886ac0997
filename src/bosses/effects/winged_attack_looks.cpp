// How a winged boss's moves look and sound: wisps off its wing tips while it soars, the
// screech, wake and impact of the dive, the grab's wing beats, the dust and leaves of the
// gale, sparks along the wings while lightning gathers, and the dust of a perch.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

// The species.flight value that goes without the soaring wisps and the perch screech.
constexpr std::uint8_t kDragonFlight = 2;

using boss_moves::kSoar;
using boss_moves::kDive;
using boss_moves::kGrab;
using boss_moves::kGale;
using boss_moves::kLightning;
using boss_moves::kTempest;
using boss_moves::kPerch;

// Returned by reference so that callers can both run it down and set it again. Soar, grab, gale
// and storm share this one timer; only one of them runs in a pass, and what one leaves on it
// carries over to the next.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

// The cry and the ring of small puffs from the mouth.
void Screech(const AttackLookFrame& look, float pitch, float range)
{
    GustRing(look.effects.context, look.mouth, pitch, range, look.scale);
}

// A point out along one wing, at three quarters of the body's height.
Vector3 WingPoint(const AttackLookFrame& look, float along)
{
    // The sign of along picks the wing. With a height of 4 and a scale of 1.5 the point lies 4.5
    // blocks above the position.
    return look.position + look.side * along + kLookUp * (0.75f * look.height * look.scale);
}

void SoarLook(const AttackLookFrame& look)
{
    // The flight test comes first, so for a dragon flier the timer is not touched here at all.
    if (look.species.flight == kDragonFlight || !RunsOut(EmitTimer(look), look.dt)) return;
    // A fresh random wait each time keeps the wisps from falling into a steady beat.
    EmitTimer(look) = Random(look, 0.5f, 1.2f);
    const float sign = RandomSign(look);
    Emit(look, WingPoint(look, sign * 1.6f * look.width * look.scale), kLookUp * 0.5f, {0.6f, 0.2f, 0.6f}, 1.5f,
         0.25f, 0.07f * look.scale, 0.0f, blocks::kBubbleCoralPlaced, 5);
}

// Step 1 is the screech, step 2 the dive with its wake and step 3 the impact. The sounds and the
// sand burst belong to the start of their step, while the wake is emitted on every pass of step 2
// and so thickens with the pass rate.
void DiveLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 1)) Screech(look, 0.55f, 110.0f);
    if (NewStepIs(look, 2)) Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.35f, 60.0f);
    const Vector3& v = look.boss.velocity;
    // Below this speed there is no clear direction to trail along. At 20 blocks per second the
    // wake starts 2 blocks behind the body and drifts backward at 3.
    if (look.step == 2 && v.Length() > 1.0f) {
        // A wake behind the diving body.
        Emit(look, look.position + kLookUp * (0.5f * look.height * sc) - v * 0.1f, v * -0.15f,
             {1.2f * sc, 0.8f * sc, 1.2f * sc}, 0.4f, 0.4f, 0.07f * sc, 0.0f, kCloudBlock, 3);
    }
    if (NewStepIs(look, 3)) {
        Sound(look, look.position, audio::kSoundOgreSmash, 0.9f, 0.9f, 60.0f);
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 2.5f, {2.0f * sc, 0.2f, 2.0f * sc}, 3.0f, 0.8f,
             0.1f * sc, 6.0f, blocks::kSand, 26);
    }
}

void GrabLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 1)) Screech(look, 0.6f, 100.0f);
    // The swing and the dark burst come once as step 2 begins; the beats further down repeat for
    // as long as that step lasts.
    if (NewStepIs(look, 2)) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.5f, 50.0f);
        Emit(look, look.position + kLookUp * (0.6f * look.height * sc), kLookUp, {2.0f * sc, 0.6f, 2.0f * sc}, 1.5f,
             1.4f, 0.09f * sc, 1.5f, blocks::kDarkStone, 14);
    }
    // Wing beats while carrying.
    if (look.step == 2 && Fires(EmitTimer(look), look.dt, 0.45f)) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 0.8f, 0.4f, 50.0f);
    }
}

void GaleLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 1)) Screech(look, 0.65f, 100.0f);
    if (look.step != 2) return;
    // Leaves, sand and air blown along the gust.
    const float reach = EntryOr(look, &BossAttack::radius, 12.0f);
    // The entry's angle is the whole width of the gust, so half of it goes to either side of the
    // facing: 70 degrees becomes 35, about 0.61 radians.
    const float half = EntryOr(look, &BossAttack::angle, 70.0f) * 0.5f * kRadiansPerDegree;
    // The pieces fly faster than the entry's push so that the gust reads clearly: a push of 9
    // gives 16.2.
    const float speed = EntryOr(look, &BossAttack::push, 9.0f) * 1.8f;
    // One piece of each entry is emitted per pass. Cloud stands twice, which makes half of the
    // pieces air.
    constexpr BlockId kColours[] = {blocks::kLeaves, blocks::kSand, kCloudBlock, kCloudBlock};
    for (const BlockId colour : kColours) {
        const Vector3 d = FacingDirection(look.boss.Yaw() + Random(look, -half, half));
        const float out = Random(look, 2.0f, 0.6f * reach);
        const float below = Random(look, 0.5f, 6.0f);
        // Pieces start between 2 blocks and 0.6 of the reach ahead (7.2 for a reach of 12), and
        // lower than the boss, which puts the gust beneath it.
        const Vector3 at = look.position + d * out - kLookUp * below;
        Emit(look, at, d * speed + kLookUp * 0.4f, 0.4f, 0.6f, 0.9f, 0.07f * look.scale, 0.5f, colour, 1);
    }
    if (Fires(EmitTimer(look), look.dt, 0.3f)) Sound(look, look.position, audio::kSoundMeleeSwing, 0.9f, 0.4f, 60.0f);
}

// Serves both lightning and tempest. The tempest screeches lower and farther, adds thunder at step
// 1 and sparks more often.
void StormLook(const AttackLookFrame& look)
{
    const bool tempest = look.attack == kTempest;
    if (NewStepIs(look, 0)) {
        Screech(look, tempest ? 0.42f : 0.5f, tempest ? 160.0f : 120.0f);
        Sound(look, look.position, audio::kSoundSpellCharge, 0.9f, 0.6f, 60.0f);
    }
    if (tempest && NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundThunder, 1.0f, 0.8f, 160.0f);
    // Lightning sparks only through steps 0 and 1, while it gathers; the tempest goes on sparking
    // in its later steps.
    if (!tempest && look.step > 1) return;
    // Sparks along the wings.
    if (!Fires(EmitTimer(look), look.dt, tempest ? 0.08f : 0.12f)) return;
    const float sign = RandomSign(look);
    const BlockId colour = RandomColour(look, 0.5f, blocks::kBubbleCoralPlaced, blocks::kStoneSlab);
    // The sparks spread from 1 block out to twice the scaled width, on a wing chosen anew each
    // time: a width of 3 at scale 1 gives 1 to 6 blocks.
    const float along = sign * Random(look, 1.0f, 2.0f * look.width * look.scale);
    Emit(look, WingPoint(look, along), kLookUp * 1.5f, 0.3f, 2.0f, 0.3f, 0.08f * look.scale, 0.0f, colour, 4);
}

// Steps 1 and 3 each raise one ring of stone dust, the second narrower and faster; the screech
// between them is left out for dragon fliers.
void PerchLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewStepIs(look, 1)) {
        Emit(look, look.position + kLookUp * 0.2f, kLookUp * 1.5f, {1.5f * sc, 0.1f, 1.5f * sc}, 1.5f, 0.6f,
             0.08f * sc, 9.0f, blocks::kStone, 12);
    }
    if (NewStepIs(look, 2) && look.species.flight != kDragonFlight) Screech(look, 0.55f, 110.0f);
    if (NewStepIs(look, 3)) {
        Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.4f, 50.0f);
        Emit(look, look.position + kLookUp * 0.2f, kLookUp * 2.0f, {1.2f * sc, 0.1f, 1.2f * sc}, 2.0f, 0.6f,
             0.08f * sc, 9.0f, blocks::kStone, 10);
    }
}

}  // namespace

// An attack that is not listed here shows nothing and leaves the timer alone.
void PresentWingedAttack(const AttackLookFrame& look)
{
    switch (look.attack) {
    case kSoar: SoarLook(look); break;
    case kDive: DiveLook(look); break;
    case kGrab: GrabLook(look); break;
    case kGale: GaleLook(look); break;
    case kLightning:
    case kTempest: StormLook(look); break;
    case kPerch: PerchLook(look); break;
    default: break;
    }
}

}  // namespace game
