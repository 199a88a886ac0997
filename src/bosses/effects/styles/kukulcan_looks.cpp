// How the feathered serpent looks and sounds near the local player: the jade and violet motes
// falling from its body, its hiss, its cry when the fight finds it, the venom of its fang and
// acid, the cloud of its fly-by and the crash of its spiral dive, and its fall when stunned.
#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using boss_moves::kStunned;
using boss_moves::kFang;
using boss_moves::kFlyby;
using boss_moves::kAcid;
using boss_moves::kSpiral;

// Turns each pass of the serpent's state into motes, hisses and attack cues. PresentKukulcan notes
// presence, settles the rest point and measures the frame; the body's own effects then play before
// the look of the running attack. Attack sounds and bursts wait for a new step, while drips and
// wisps of cloud are rolled for at a rate per second. The marked disc and the dragging wake are
// not made here but in KukulcanHazards, which follows the same steps.
constexpr EngageReaches kSerpentReaches{12.0f, 20.0f};
constexpr float kMoteSeconds = 0.9f;
// The fly-by's sounds come from behind the serpent, this many blocks per size.
constexpr float kFlybyTailReach = 7.0f;
constexpr std::int32_t kFlybyCloudBursts = 14;

// Takes a positive speed and turns it downwards, so callers pass how fast a drop falls.
Vector3 Down(float speed) { return kLookUp * -speed; }

void FallingMotes(const AttackLookFrame& f)
{
    // Sound and motes share one timer, so the soft swish is heard together with the motes every
    // 0.9 seconds.
    if (!Fires(f.boss.boss.secondEmitTimer, f.dt, kMoteSeconds)) return;
    Sound(f, f.position, audio::kSoundMeleeSwing, 0.35f, 0.35f, 30.0f);
    Emit(f, f.position + kLookUp * (0.8f * f.height * f.scale), Down(1.5f), {1.5f * f.scale, 0.3f, 1.5f * f.scale},
         0.6f, 1.6f, 0.08f, 0.6f, RandomColour(f, 0.5f, blocks::kJade, blocks::kSpireCrystalVioletPlaced), 2);
}

void Hiss(const AttackLookFrame& f)
{
    // Has its own timer beside the motes' one, as the two repeat at different lengths.
    float& timer = f.boss.boss.thirdEmitTimer;
    if (!RunsOut(timer, f.dt)) return;
    // Each hiss picks the wait until the next, 2.5 to 5 seconds, so the rhythm never settles as a
    // fixed period would.
    timer = Random(f, 2.5f, 5.0f);
    Sound(f, f.mouth, audio::kSoundSnakeHiss, 0.5f, Random(f, 0.8f, 1.1f), 25.0f);
}

void Awakening(const AttackLookFrame& f)
{
    Sound(f, f.mouth, audio::kSoundSnakeHiss, 1.0f, 0.55f, 70.0f);
    Sound(f, f.mouth, audio::kSoundDragonRoar, 0.5f, 1.4f, 60.0f);
    // The crest is taken as 0.8 × scale behind the mouth, and both colours use one spread so that
    // they mix, six jade to four red.
    const Vector3 crest = f.mouth - f.forward * (0.8f * f.scale);
    const Vector3 spread{0.6f, 0.6f, 0.2f};
    Emit(f, crest, kLookUp, spread, 1.5f, 1.0f, 0.1f, 1.0f, blocks::kJade, 6);
    Emit(f, crest, kLookUp, spread, 1.5f, 1.0f, 0.1f, 1.0f, blocks::kClothRed, 4);
}

// Drops of venom or acid falling from the mouth.
void Drip(const AttackLookFrame& f, float perSecond, float fall, float jitter, float life, float size)
{
    // The rate is per second, not per pass, so drops come equally thick at different frame rates.
    if (!ChanceThisPass(f, perSecond)) return;
    Emit(f, f.mouth, Down(fall), {0.1f, 0.05f, 0.1f}, jitter, life, size, 6.0f,
         blocks::kSpireCrystalCyanPlaced, 1);
}

void FangLook(const AttackLookFrame& f)
{
    if (NewStepIs(f, 1)) Sound(f, f.mouth, audio::kSoundSnakeHiss, 1.0f, 0.5f, 60.0f);
    // Venom drips through the whole of step 1, while the cues around it mark only the beginnings
    // of steps 1, 2 and 3.
    if (f.step == 1) Drip(f, 12.0f, 1.0f, 0.2f, 0.7f, 0.06f);
    if (NewStepIs(f, 2)) Sound(f, f.position, audio::kSoundMeleeSwing, 1.0f, 0.5f, 55.0f);
    if (NewStepIs(f, 3)) Sound(f, f.mouth, audio::kSoundSnakeHiss, 0.6f, 0.8f, 40.0f);
}

void FlybyLook(const AttackLookFrame& f)
{
    // At scale 2 the sounds come from 14 blocks behind the body.
    const Vector3 tail = f.position - f.forward * (kFlybyTailReach * f.scale);
    if (NewStepIs(f, 2)) Sound(f, tail, audio::kSoundInsectChitter, 0.8f, 0.5f, 45.0f);
    // The cloud is laid once, as step 3 begins, the step in which the hazards drag players along
    // the wake.
    if (!NewStepIs(f, 3)) return;
    Sound(f, tail, audio::kSoundMeleeSwing, 1.0f, 0.45f, 60.0f);
    for (std::int32_t i = 0; i < kFlybyCloudBursts; ++i) {
        // The distance back grows with size, 3 to 10 × scale, but the 4 blocks sideways and down
        // do not.
        const Vector3 at = f.position - f.forward * (Random(f, 3.0f, 10.0f) * f.scale) +
                           f.side * Random(f, -4.0f, 4.0f) - kLookUp * Random(f, 0.0f, 4.0f);
        // The puffs drift forwards along the heading, the same way the wake pushes.
        Emit(f, at, f.forward * 6.0f - kLookUp, 0.2f, 0.8f, 0.7f, 0.1f, 0.0f, kCloudBlock, 1);
    }
}

void AcidLook(const AttackLookFrame& f)
{
    if (NewStepIs(f, 1)) Sound(f, f.mouth, audio::kSoundSnakeHiss, 1.0f, 0.4f, 90.0f);
    // Acid runs through two steps where the fang's venom lasts one, and falls faster and thicker.
    if (f.step == 1 || f.step == 2) Drip(f, 15.0f, 2.0f, 0.3f, 0.8f, 0.08f);
}

void SpiralLook(const AttackLookFrame& f)
{
    // Wisps show in step 0 alone, before the ground disc appears in step 1.
    if (f.step == 0 && ChanceThisPass(f, 20.0f)) {
        const Vector3 at = f.position + f.side * (Random(f, -3.0f, 3.0f) * f.scale) + kLookUp * Random(f, 0.0f, 3.0f);
        Emit(f, at, kLookUp * 2.0f + f.side * 3.0f, 0.2f, 0.4f, 0.8f, 0.08f, 0.0f, kCloudBlock, 1);
    }
    if (NewStepIs(f, 1)) {
        Sound(f, f.mouth, audio::kSoundSnakeHiss, 1.0f, 0.45f, 90.0f);
        Sound(f, f.mouth, audio::kSoundDragonRoar, 0.6f, 1.2f, 80.0f);
    }
    if (NewStepIs(f, 2)) Sound(f, f.position, audio::kSoundMeleeSwing, 1.0f, 0.3f, 80.0f);
    // Step 3 is the crash, just after the last step in which the landing disc is marked.
    if (!NewStepIs(f, 3)) return;
    Sound(f, f.mouth, audio::kSoundOgreSmash, 1.0f, 0.6f, 70.0f);
    // Dust rises from 1.5 below the mouth, which leads the dive, and its colour is looked up a
    // little lower still.
    Emit(f, f.mouth - kLookUp * 1.5f, kLookUp * 3.0f, {1.5f, 0.3f, 1.5f}, 2.5f, 1.0f, 0.12f, 10.0f,
         DustUnder(f, f.mouth - kLookUp * 2.0f), 20);
    AddShakeSource(f.effects.context.creatures, f.mouth, 0.6f, 14.0f);
}

void StunnedLook(const AttackLookFrame& f)
{
    if (!f.newStep) return;
    Sound(f, f.position, audio::kSoundOgreSmash, 1.0f, 0.5f, 70.0f);
    Sound(f, f.position, audio::kSoundBlockBreak, 0.9f, 0.4f, 60.0f);
    // The dust is spread with the size of the body, unlike the dive's burst, because the whole
    // serpent comes down.
    Emit(f, f.position + kLookUp * 0.4f, kLookUp * 3.0f, {2.0f * f.scale, 0.3f, 2.0f * f.scale}, 3.0f, 1.2f, 0.14f,
         10.0f, DustUnder(f, f.position), 30);
    AddShakeSource(f.effects.context.creatures, f.position, 0.8f, 18.0f);
}

}  // namespace

void PresentKukulcan(const CreatureEffects& effects)
{
    const StylePresence presence = NoteStylePresence(effects, kSerpentReaches);
    // Done before the frame is measured, so the looks below work from the state after this call.
    FixRestPointOnGround(effects);
    const AttackLookFrame f = MeasureAttackLook(effects);
    // Motes need a fight and stop during a stun, while the hiss on the next line has neither
    // condition.
    if (presence.engaged && f.attack != kStunned) FallingMotes(f);
    Hiss(f);
    if (presence.firstEngaged) Awakening(f);
    switch (f.attack) {
    case kFang: FangLook(f); break;
    case kFlyby: FlybyLook(f); break;
    case kAcid: AcidLook(f); break;
    case kSpiral: SpiralLook(f); break;
    case kStunned: StunnedLook(f); break;
    default: break;
    }
}

}  // namespace game
