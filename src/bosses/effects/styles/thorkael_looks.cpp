// How the storm lord looks and sounds near the local player: the crackle of its crown, the
// sparks it sheds as it walks, the halberd's bolt, the flash of a lightning step, the hum and
// the landings of the tesla coils and the javelins' charge and joining bolt.
#include <algorithm>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kHalberdStorm;
using boss_moves::kLightningStep;
using boss_moves::kTeslaCoils;
using boss_moves::kPlasmaJavelins;

constexpr float kCrownHeight = 12.0f;  // at size 1
constexpr float kWalkingSpeed = 1.0f;
constexpr float kHalberdHumSeconds = 0.25f;
constexpr float kCoilHumSeconds = 0.6f;
constexpr std::int32_t kLandedCoils = 4;
constexpr float kJavelinChargeSeconds[] = {0.15f, 0.3f};

// The lift grows with the boss: at size 1.5 the crown sits 18 above look.position, so sounds and
// sparks placed from it keep to the body.
Vector3 Crown(const AttackLookFrame& look) { return look.position + kLookUp * (kCrownHeight * look.scale); }

void Awaken(const AttackLookFrame& look)
{
    const Vector3 crown = Crown(look);
    Sound(look, crown, audio::kSoundThunder, 1.0f, 1.0f, 120.0f);
    Sound(look, crown, audio::kSoundLightningZap, 1.0f, 0.9f, 90.0f);
    Emit(look, crown + kLookUp * 2.0f, kLookUp * 2.0f, 0.3f, 3.0f, 0.4f, 0.12f, 0.0f, blocks::kBubbleCoralPlaced, 18);
}

void AlwaysAround(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    // The speed test comes first, so a boss standing still draws no random number here. The sparks
    // start between 2 and 8 times the size up, below the crown at 12.
    if (HorizontalSpeed(boss) > kWalkingSpeed && ChanceThisPass(look, 6.0f)) {
        Emit(look,
             look.position + kLookUp * (Random(look, 2.0f, 8.0f) * look.scale) +
                 look.side * (Random(look, -1.5f, 1.5f) * look.scale),
             kLookUp, 0.1f, 2.5f, 0.2f, 0.05f, 0.0f, blocks::kBubbleCoralPlaced, 3);
    }
    // This quieter thunder is kept for the time between attacks, and a nonzero awakeSound mark
    // mutes it.
    if (boss.boss.styleMarks.presence.awakeSound == 0 && look.attack == 0 && ChanceThisPass(look, 0.4f))
        Sound(look, Crown(look) + kLookUp * 4.0f, audio::kSoundThunder, 0.4f, 1.3f, 60.0f);
}

void HalberdStormLook(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0)) Sound(look, Crown(look), audio::kSoundSpellCharge, 1.0f, 0.8f, 80.0f);
    // The hum runs on secondEmitTimer. The step test stands first so that Fires is not called, and
    // the timer not touched, outside step 0.
    if (look.step == 0 && Fires(boss.boss.secondEmitTimer, look.dt, kHalberdHumSeconds))
        Sound(look, Crown(look) + kLookUp * 2.0f, audio::kSoundSpellCast, 0.5f, 1.6f, 40.0f);
    // The charge sounds above stand on the crown and play with or without a target. Everything
    // below is placed at the strike point, which must not be read before it is set.
    if (!StrikePointSet(boss)) return;
    const Vector3& strike = StrikePoint(boss);
    if (NewStepIs(look, 1)) {
        Sound(look, strike, audio::kSoundThunder, 1.0f, 0.9f, 140.0f);
        Sound(look, strike, audio::kSoundLightningZap, 1.0f, 0.7f, 100.0f);
        Emit(look, strike + kLookUp * 0.3f, kLookUp * 4.0f, {0.5f, 0.1f, 0.5f}, 5.0f, 0.5f, 0.12f, 6.0f,
             blocks::kBubbleCoralPlaced, 30);
        Emit(look, strike + kLookUp * 0.3f, kLookUp * 2.0f, {1.0f, 0.2f, 1.0f}, 2.0f, 0.9f, 0.14f, 8.0f,
             DustUnder(look, strike + kLookUp * 0.5f), 18);
        AddShakeSource(look.effects.context.creatures, strike, 0.9f, 24.0f);
    }
    if (look.step == 2 && ChanceThisPass(look, 10.0f)) {
        Emit(look, strike + kLookUp, kLookUp * 1.5f, 0.3f, 0.3f, 1.4f, 0.12f, -0.3f, blocks::kCobblestoneStairs, 1);
    }
}

void LightningStepLook(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    // During step 0 the sparks mark the stored strike point. Once step 1 begins, the burst further
    // down uses the boss's own current position instead.
    if (look.step == 0 && StrikePointSet(boss)) {
        const Vector3& strike = StrikePoint(boss);
        if (look.newStep) Sound(look, strike, audio::kSoundLightningZap, 0.7f, 2.0f, 50.0f);
        if (ChanceThisPass(look, 25.0f)) {
            Emit(look, strike + kLookUp * 0.2f, kLookUp * 2.0f, {0.2f, 0.05f, 0.2f}, 2.5f, 0.25f, 0.06f, 4.0f,
                 blocks::kBubbleCoralPlaced, 2);
        }
    }
    if (!NewStepIs(look, 1)) return;
    Sound(look, look.position, audio::kSoundThunder, 1.0f, 1.2f, 120.0f);
    Sound(look, look.position, audio::kSoundLightningZap, 1.0f, 1.0f, 90.0f);
    Emit(look, look.position + kLookUp * 2.0f, kLookUp, {0.8f, 1.5f, 0.8f}, 3.0f, 0.4f, 0.1f, 0.0f,
         blocks::kBubbleCoralPlaced, 24);
}

void TeslaCoilsLook(const AttackLookFrame& look)
{
    creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSpellCast, 1.0f, 0.5f, 90.0f);
    // The hum spans steps 0 and 1 on one timer, so the change of step does not restart its
    // 0.6-second beat here.
    if (look.step <= 1 && StrikePointSet(boss) && Fires(boss.boss.emitTimer, look.dt, kCoilHumSeconds))
        Sound(look, StrikePoint(boss), audio::kSoundSpellCharge, 0.6f, 1.8f, 60.0f);
    // The landing times are worked out from the entry, which is dereferenced in the loop, so
    // without one the landings are left out.
    if (look.step != 1 || look.entry == nullptr) return;
    for (std::int32_t i = 0; i < kLandedCoils; ++i) {
        // Each landing has its own time, checked against the stretch of attackElapsed this pass
        // covers, so a long pass spanning two landings shows both. The sound and sparks come from
        // the boss's position, not from a coil's.
        if (!InBeatWindow(CoilLandingSeconds(*look.entry, i), boss.attackElapsed, look.dt)) continue;
        Sound(look, look.position, audio::kSoundLightningZap, 1.0f, 1.1f, 80.0f);
        Emit(look, look.position, kLookUp * -2.0f, {0.4f, 0.2f, 0.4f}, 3.0f, 0.3f, 0.08f, 0.0f,
             blocks::kBubbleCoralPlaced, 10);
    }
}

void PlasmaJavelinsLook(const AttackLookFrame& look)
{
    const creatures::Creature& boss = look.boss;
    if (NewStepIs(look, 0)) Sound(look, Crown(look), audio::kSoundSpellCharge, 1.0f, 1.3f, 80.0f);
    if (look.step == 1) {
        bool charge = look.newStep;
        // The flag gathers the step's first pass and the two later beats, so the charge sounds at
        // most once in a pass even when a long one covers several of them.
        for (const float at : kJavelinChargeSeconds) charge = charge || InBeatWindow(at, boss.attackElapsed, look.dt);
        if (charge) Sound(look, Crown(look), audio::kSoundSpellCast, 0.9f, 1.4f, 80.0f);
    }
    if (!NewStepIs(look, 3) || !StrikePointSet(boss)) return;
    Sound(look, StrikePoint(boss), audio::kSoundThunder, 1.0f, 1.0f, 120.0f);
    // The thunder sounds once at the strike point, while the sparks rise from every stored javelin
    // point. Those points are read from the boss's marks, so they must be filled in before step 3
    // begins.
    for (const Vector3& p : boss.boss.styleMarks.sky.javelinPoints) {
        Emit(look, p + kLookUp * 1.5f, kLookUp * 3.0f, 0.3f, 3.0f, 0.4f, 0.1f, 0.0f, blocks::kBubbleCoralPlaced, 14);
    }
}

}  // namespace

void PresentThorkael(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The presence is noted on every pass, whatever the attack, and the awakening it may set off
    // comes before the pass's other effects.
    if (NoteStylePresence(effects, kSkyEngageReaches).firstEngaged) Awaken(look);
    AlwaysAround(look);
    switch (look.attack) {
    case kHalberdStorm: HalberdStormLook(look); break;
    case kLightningStep: LightningStepLook(look); break;
    case kTeslaCoils: TeslaCoilsLook(look); break;
    case kPlasmaJavelins: PlasmaJavelinsLook(look); break;
    default: break;
    }
}

}  // namespace game
