// How a beast boss's moves look and sound: the pounce's roar, snow and bark, the breath drawn
// in and blown out as a frozen fan, the howls with their rings of breath (the frost howl
// freezes a disc round the boss) and the dodge's puff.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kPounce;
using boss_moves::kBreath;
using boss_moves::kHowl;
using boss_moves::kDodge;
using boss_moves::kFrostHowl;

// The bit just above the two that make the quarter. Step 6 is quarter 2 with this bit set, so its
// bark also throws blue ice; step 2 is the same quarter with the bark alone.
constexpr std::uint8_t kStepBitFour = 4;

// The countdown lives in the boss because the frame is measured anew for each pass. The indrawn
// breath and the howl's rings share it, so time left over from one delays the first burst of the
// other.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

// coneCos is the cosine of half the opening: the breath passes its fan's, while the howl passes
// -1, which takes in the whole circle. The part nearer than inner stays free of frost.
void LayFrostRing(const AttackLookFrame& look, float facing, float outer, float coneCos, float inner, float seconds)
{
    BuildFrostRing(look.effects.context.creatures, look.effects.context.world, look.position, facing, outer, coneCos,
                   inner, seconds);
}

// Works by quarter, so steps 0 to 3 and 4 to 7 run the same sequence apart from the extra ice.
// Quarter 3 shows nothing.
void PounceLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewQuarterIs(look, 0)) Sound(look, look.position, audio::kSoundBeastRoar, 0.65f, 0.8f, 40.0f);
    if (NewQuarterIs(look, 1)) {
        Emit(look, look.position + kLookUp * 0.2f, kLookUp * 2.5f, {0.5f * sc, 0.1f, 0.5f * sc}, 1.5f, 0.6f,
             0.08f * sc, 14.0f, blocks::kSnow, 10);
    }
    if (NewQuarterIs(look, 2)) {
        Sound(look, look.mouth, audio::kSoundDogBark, 1.0f, 0.5f, 50.0f);
        if ((look.step & kStepBitFour) != 0) {
            Emit(look, look.mouth, kLookUp * 2.0f, 0.4f, 3.0f, 0.6f, 0.06f * sc, 12.0f, blocks::kBlueIce, 16);
        }
    }
    // One burst on each pass with no countdown, ending at 80 % of the step: a 0.5 s leap kicks up
    // snow until 0.4 s. Multiplying the duration instead of dividing by it lets a zero duration
    // simply give no snow.
    if (look.quarter == 2 && look.boss.attackElapsed < 0.8f * look.boss.attackDuration) {
        // Snow kicked up by the leap.
        Emit(look, look.position + look.forward * (0.45f * look.mouthReach) + kLookUp * 0.1f,
             kLookUp * 2.0f + look.forward * 2.0f, {0.5f * sc, 0.05f, 0.3f * sc}, 1.0f, 0.5f, 0.07f * sc, 14.0f,
             blocks::kSnow, 1);
    }
}

// Quarter 0 draws the breath in and quarter 1 blows it out. A pass has a single quarter, so the
// order of the blocks below has no effect.
void BreathLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    if (NewQuarterIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundSpellCast, 1.0f, 0.5f, 60.0f);
        // The ring takes its size and lifetime from the entry. Without one the sound and the jet
        // still play, the jet with fallback values, but nothing is frozen.
        if (look.entry != nullptr) {
            // The frozen fan in front of the boss.
            LayFrostRing(look, look.boss.Yaw(), look.mouthReach + look.entry->radius,
                         std::cos(look.entry->angle * 0.5f * kRadiansPerDegree), 0.5f * look.mouthReach,
                         look.entry->ice);
        }
    }
    if (look.quarter == 1) {
        // The entry's angle is the whole fan in degrees, so the fallback of 40 gives 20 degrees,
        // about 0.35 radians, to either side.
        const float half = EntryOr(look, &BossAttack::angle, 40.0f) * 0.5f * kRadiansPerDegree;
        const float reach = EntryOr(look, &BossAttack::radius, 8.0f);
        constexpr BlockId kJetColours[] = {blocks::kSnow, blocks::kBlueIce, kCloudBlock};
        for (const BlockId colour : kJetColours) {
            const float heading = look.boss.Yaw() + Random(look, -half, half);
            // The jet lives about 0.7 s, so this speed carries it about as far as the reach: 8
            // blocks need 11.4 blocks per second, and the random factor spreads the ends between
            // 6.4 and 8.8.
            const float speed = reach / 0.7f * Random(look, 0.8f, 1.1f);
            Emit(look, look.mouth, {std::sin(heading) * speed, -0.45f * reach, std::cos(heading) * speed}, 0.15f, 0.6f,
                 0.7f, 0.09f * sc, 1.0f, colour, 2);
        }
    }
    if (NewQuarterIs(look, 0)) Sound(look, look.mouth, audio::kSoundSpellCharge, 0.9f, 0.55f, 45.0f);
    if (look.quarter == 0 && Fires(EmitTimer(look), look.dt, 0.05f)) {
        // A shrinking ring drawn into the mouth.
        const float p = StepShareAtLeast(look, 0.1f);
        // The radius shrinks from 1.0 to 0.3 times the scale over the step; halfway through it is
        // 0.65.
        const float r = ((1.0f - p) * 0.7f + 0.3f) * sc;
        for (int k = 0; k < 4; ++k) {
            const float c = Random(look, 0.0f, 2.0f * kPi);
            const Vector3 o = look.side * (r * std::cos(c)) + kLookUp * (r * std::sin(c) * 0.7f);
            // The velocity grows with the offset, so motes from a wide or a narrow ring close in
            // together. At 2.6 times the offset they would need 0.38 s to reach the mouth and fade
            // just before it, at about 0.35 s.
            Emit(look, look.mouth + o, o * -2.6f, 0.05f, 0.1f, 0.35f, 0.06f * sc, 0.05f, kCloudBlock, 1);
        }
    }
}

// Serves both howls. The frost howl has a deeper wail and adds the disc, while the rings of breath
// are common to both.
void HowlLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const bool frost = look.attack == kFrostHowl;
    if (NewQuarterIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundGhostWail, 1.0f, frost ? 0.42f : 0.55f, 90.0f);
        if (frost && look.entry != nullptr) {
            // A frozen disc round the boss, and the frost thrown out over it.
            const float radius = look.entry->radius;
            // With the cone open to the whole circle the facing makes no difference, so 0 will do;
            // an inner radius of 0 leaves no gap under the boss.
            LayFrostRing(look, 0.0f, radius, -1.0f, 0.0f, look.entry->ice);
            for (std::int32_t i = 0; i < 40; ++i) {
                const Vector3 d = RingDirection(i, 40);
                // The speed covers the radius in the 1.5 s life: a radius of 9 gives 6 blocks per
                // second. Snow and blue ice alternate round the 40 points.
                Emit(look, look.position + d * 2.0f + kLookUp * 0.4f, d * (radius / 1.5f) + kLookUp * 0.8f,
                     {0.2f, 0.1f, 0.2f}, 0.4f, 1.5f, 0.1f * sc, 1.0f, i % 2 == 0 ? blocks::kSnow : blocks::kBlueIce,
                     2);
            }
        }
    }
    if (look.quarter == 1 && Fires(EmitTimer(look), look.dt, 0.22f)) {
        // Rings of breath.
        for (std::int32_t i = 0; i < 12; ++i) {
            const Vector3 d = RingDirection(i, 12);
            Emit(look, look.mouth + kLookUp * (0.3f * sc), d * 2.4f + kLookUp * 1.4f, 0.05f, 0.15f, 1.0f, 0.07f * sc,
                 0.05f, kCloudBlock, 1);
        }
    }
}

void DodgeLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const float m = look.mouthReach;
    if (NewQuarterIs(look, 0)) {
        // A puff the size of the body.
        Sound(look, look.position, audio::kSoundMeleeSwing, 0.9f, 0.6f, 30.0f);
        // The spread is the same along x and z, so the puff fits the body at any yaw without being
        // turned.
        Emit(look, look.position + kLookUp * (0.5f * look.height * sc) + look.forward * (0.3f * m), {},
             {0.5f * m, 0.3f * look.height * sc, 0.5f * m}, 0.3f, 1.0f, 0.1f * sc, 0.05f, kCloudBlock, 26);
    }
    if (NewQuarterIs(look, 3)) {
        Sound(look, look.mouth, audio::kSoundDogBark, 1.0f, 0.55f, 50.0f);
        Emit(look, look.mouth, kLookUp * 2.0f, 0.4f, 3.0f, 0.6f, 0.06f * sc, 12.0f, blocks::kBlueIce, 10);
    }
}

}  // namespace

// An attack without a look here falls through to the default and shows nothing. The looks notice a
// new step through the frame, so this has to run on each pass.
void PresentBeastAttack(const AttackLookFrame& look)
{
    switch (look.attack) {
    case kPounce: PounceLook(look); break;
    case kBreath: BreathLook(look); break;
    case kHowl:
    case kFrostHowl: HowlLook(look); break;
    case kDodge: DodgeLook(look); break;
    default: break;
    }
}

}  // namespace game
