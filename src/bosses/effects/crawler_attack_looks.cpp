// How a crawling boss's moves look and sound: its skitter, the hiss and dripping venom of the
// bite, the coil's squeeze once a second, the tail's sweep, the spit's spray and the dust
// thrown up when it settles to rest.
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/generic_attack_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kCrawl;
using boss_moves::kBite;
using boss_moves::kCoil;
using boss_moves::kLash;
using boss_moves::kSpit;
using boss_moves::kRest;

// The bite, the coil, the lash's neighbours and the spit all count on the boss's single timer, so
// a look may find time left over from an earlier one.
float& EmitTimer(const AttackLookFrame& look) { return look.boss.boss.emitTimer; }

// Where the raised head is while it bites or spits.
Vector3 RaisedHead(const AttackLookFrame& look)
{
    // Only the height follows the boss's scale here; mouthReach is used as it comes.
    return look.position + look.forward * (0.8f * look.mouthReach) + kLookUp * (1.6f * look.height * look.scale);
}

// The mirror of the raised head's forward distance, taken behind the boss and left at the height
// of its position.
Vector3 TailPoint(const AttackLookFrame& look) { return look.position - look.forward * (0.8f * look.mouthReach); }

void BiteLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3 head = RaisedHead(look);
    // The bite runs by quarters: hiss and dripping venom in 0, the strike's sound in 1 and a
    // splash of venom at the mouth in 2. The first two effects come from the raised head, the
    // later two from the mouth.
    if (NewQuarterIs(look, 0)) Sound(look, head, audio::kSoundSnakeHiss, 1.0f, 0.5f, 50.0f);
    if (look.quarter == 0 && Fires(EmitTimer(look), look.dt, 0.1f)) {
        // Venom dripping.
        Emit(look, head, kLookUp * -0.5f, {0.3f * sc, 0.1f, 0.3f * sc}, 0.2f, 0.7f, 0.06f * sc, 9.8f,
             blocks::kSpireCrystalCyanPlaced, 1);
    }
    if (NewQuarterIs(look, 1)) Sound(look, look.mouth, audio::kSoundInsectAttack, 1.0f, 0.55f, 50.0f);
    if (NewQuarterIs(look, 2)) {
        Emit(look, look.mouth, kLookUp * 2.0f, {0.5f, 0.3f, 0.5f}, 2.5f, 0.6f, 0.07f * sc, 12.0f,
             blocks::kSpireCrystalCyanPlaced, 12);
    }
}

void CoilLook(const AttackLookFrame& look)
{
    if (NewQuarterIs(look, 0)) Sound(look, look.position, audio::kSoundInsectSkitter, 1.0f, 0.45f, 50.0f);
    // The timer is zeroed on a new step so that a count left by another look can't shift the first
    // squeeze.
    if (look.quarter == 1) {
        // The squeeze, once a second.
        if (look.newStep) EmitTimer(look) = 0.0f;
        if (Fires(EmitTimer(look), look.dt, 1.0f)) {
            // The same point HeldPlayerAnchor uses for a coiled player, so the sound and sparks
            // surround him.
            const Vector3 centre = CoilCentrePoint(look.species, look.position, look.boss.Yaw(), look.scale);
            Sound(look, centre, audio::kSoundHitArmor, 1.0f, 0.45f, 40.0f);
            for (std::int32_t i = 0; i < 5; ++i) {
                // The five puffs stand 1.3 rad apart on a circle of 0.9 blocks, and adding the
                // elapsed time turns the circle between squeezes. Their heights run 1, 1.25, 1.5,
                // 1.75 and back to 1.
                const float b = 1.3f * static_cast<float>(i) + look.boss.attackElapsed;
                const Vector3 at = centre + Vector3{0.9f * std::cos(b), static_cast<float>(i % 4) * 0.25f + 1.0f,
                                                    0.9f * std::sin(b)};
                Emit(look, at, kLookUp * 0.5f, 0.1f, 0.6f, 0.5f, 0.08f, 0.0f, blocks::kStoneSlab, 2);
            }
        }
    }
    if (NewQuarterIs(look, 2)) {
        const float sc = look.scale;
        Emit(look, look.position + kLookUp * 0.3f, kLookUp * 2.0f, {2.0f * sc, 0.2f, 2.0f * sc}, 2.0f, 0.7f,
             0.1f * sc, 12.0f, DustUnder(look, look.position), 14);
    }
}

void LashLook(const AttackLookFrame& look)
{
    const Vector3 tail = TailPoint(look);
    if (NewQuarterIs(look, 0)) Sound(look, tail, audio::kSoundInsectSkitter, 1.0f, 0.35f, 50.0f);
    // Everything below belongs to the sweep itself, including the swing sound; the skitter above
    // is its warning.
    if (look.quarter != 1) return;
    // The tail sweeps 2.4 rad behind the boss.
    const float reach = EntryOr(look, &BossAttack::radius, 13.0f);
    // Share 0 would point 1.2 rad to one side of straight behind, 0.5 is straight behind and 1 is
    // 1.2 rad to the other side.
    const float p = StepShareAtLeast(look, 0.05f);
    const Vector3 d = FacingDirection(look.boss.Yaw() + kPi + (2.4f * p - 1.2f));
    for (int k = 0; k < 3; ++k) {
        // The inner 40 percent of the reach stays bare, so the dust marks the tail's outer
        // stretch. Sand takes one of the three puffs and the ground's colour the other two.
        const float out = Random(look, 0.4f * reach, reach);
        const BlockId colour = k == 0 ? blocks::kSand : DustUnder(look, look.position);
        Emit(look, look.position + d * out + kLookUp * 0.3f, d * 4.0f + kLookUp * 3.0f, {0.4f, 0.2f, 0.4f}, 1.5f,
             0.8f, 0.1f * look.scale, 12.0f, colour, 2);
    }
    if (look.newStep) Sound(look, tail, audio::kSoundMeleeSwing, 1.0f, 0.35f, 60.0f);
}

void SpitLook(const AttackLookFrame& look)
{
    const float sc = look.scale;
    const Vector3 head = RaisedHead(look);
    if (NewQuarterIs(look, 0)) Sound(look, head, audio::kSoundSnakeHiss, 1.0f, 0.4f, 60.0f);
    // Shorter interval and twice the grains of the bite's drip, and they move upwards, so the
    // spit's wind-up can be told from the bite's.
    if (look.quarter == 0 && Fires(EmitTimer(look), look.dt, 0.06f)) {
        Emit(look, head, kLookUp * 0.8f, {0.3f * sc, 0.2f * sc, 0.3f * sc}, 0.4f, 0.5f, 0.07f * sc, 2.0f,
             blocks::kSpireCrystalCyanPlaced, 2);
    }
}

void RestLook(const AttackLookFrame& look)
{
    // The dust and the chitter come once, on entering quarter 1, because neither has a timer to
    // hold it back.
    if (!NewQuarterIs(look, 1)) return;
    const float sc = look.scale;
    Emit(look, look.position + kLookUp * 0.3f, kLookUp * 2.5f, {2.0f * sc, 0.2f, 2.0f * sc}, 2.0f, 0.8f, 0.1f * sc,
         12.0f, DustUnder(look, look.position), 18);
    Sound(look, look.position, audio::kSoundInsectChitter, 1.0f, 0.5f, 50.0f);
}

}  // namespace

// Runs the look for the boss's current attack; an attack outside these six draws and plays nothing
// here.
void PresentCrawlerAttack(const AttackLookFrame& look)
{
    switch (look.attack) {
    case kCrawl:
        if (look.newStep) Sound(look, look.position, audio::kSoundInsectSkitter, 0.9f, 0.5f, 40.0f);
        break;
    case kBite: BiteLook(look); break;
    case kCoil: CoilLook(look); break;
    case kLash: LashLook(look); break;
    case kSpit: SpitLook(look); break;
    case kRest: RestLook(look); break;
    default: break;
    }
}

}  // namespace game
