// How the hole lurker looks and sounds near the local player: bubbles from its mouth (a
// stream while it winds up, none while it hides), a glowing lure it twirls while nobody is
// near, each attack's own show (the lunge, the second jaw, breaking out of its shell, the tail
// sweeping behind it, the stun), and a glint at its neck while the harpoon there is open.
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/harbour_looks.h"
#include "bosses/geometry/attack_windows.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kStunned;  // "aturdida"
using boss_moves::kLurk;
using boss_moves::kJaw;
using boss_moves::kBreakout;
using boss_moves::kTailLash;
// In this step of the lurk attack Bubbles stays silent, and its first pass plays the creak in
// LurkLook.
constexpr std::uint8_t kHiddenLurkStep = 4;

// The lure shows only while the local player is farther than this.
constexpr float kLureReach = 12.0f;
constexpr std::int32_t kLureLights = 3;
// Both ends of the arc get a point, so 16 points leave 15 gaps of 2/15, about 0.13 radians.
constexpr std::int32_t kTailArcPoints = 16;
// Handed to EntryOr beside the attack's radius; a reach of 7 puts the arc 0.7 * 7 = 4.9 blocks
// from the body.
constexpr float kDefaultTailReach = 7.0f;

// Holds a reference to the frame, so it must not outlive the pass: PresentEscila builds both on
// its own stack.
struct LurkerLook {
    const AttackLookFrame& look;
    Vector3 throat;  // just behind the mouth
};

// The tail lash is left out on purpose of the test: its first step has a hiss of its own in
// TailLashLook, and a second one from PresentEscila would double it.
bool WindingUp(const AttackLookFrame& look)
{
    const bool windsUp = look.attack == kLurk || look.attack == kJaw || look.attack == kBreakout;
    return windsUp && look.step == 0;
}

void Bubbles(const AttackLookFrame& look, bool windingUp)
{
    // A reference into the boss's own state, because the wait between bubbles has to survive from
    // one pass to the next.
    float& timer = look.boss.boss.secondEmitTimer;
    const bool hidden = look.attack == kLurk && look.step == kHiddenLurkStep;
    // RunsOut stands first so that it gets this pass's time even while the lurker hides; swapping
    // the two tests would skip it then.
    if (!RunsOut(timer, look.dt) || hidden) return;
    // Winding up, two bubbles come about every 0.05 s; otherwise one comes about every 0.7 s. The
    // timer is reloaded here and not by RunsOut, and at most one batch leaves in a pass.
    timer = windingUp ? Random(look, 0.03f, 0.07f) : Random(look, 0.4f, 1.0f);
    const Vector3 at = look.mouth + look.side * (Random(look, -0.3f, 0.3f) * look.scale);
    Emit(look, at, kLookUp * 1.2f, {0.08f, 0.05f, 0.08f}, 0.2f, windingUp ? 1.0f : 1.6f, 0.06f * look.scale, -2.0f,
         blocks::kCoralPinkPlaced, windingUp ? 2 : 1);
}

// Three lights circling just behind the mouth, each lurker on its own beat.
void Lure(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    const creatures::CreatureWorld& world = look.effects.context.creatures;
    if (look.attack != 0) return;
    // Squared distances are compared, which spares a root, and height is ignored. At exactly 12
    // blocks the lure is still off.
    if (HorizontalDistanceSqXZ(look.position, world.playerPos) <= kLureReach * kLureReach) return;
    // One roll decides for the whole trio, so the three lights appear together or not at all.
    if (!ChanceThisPass(look, 12.0f)) return;
    // The angle grows by 1.6 radians per clock second, a lap in about 3.9 s. The id shifts the
    // start: id 9 gives 2 radians, and ids 7 apart circle in step.
    const float base = static_cast<float>(world.bossEffects.effectsClock) * 1.6f + static_cast<float>(look.boss.id % 7);
    for (std::int32_t k = 0; k < kLureLights; ++k) {
        // 2.1 radians is close to a third of a turn (2.094), which spaces the three lights evenly
        // round the circle.
        const float a = base + 2.1f * static_cast<float>(k);
        const float circle = 1.1f * look.scale;
        const Vector3 at = lurker.throat + Vector3{circle * std::sin(a), 0.3f * std::sin(1.3f * a), circle * std::cos(a)};
        const BlockId colour = k % 2 == 0 ? blocks::kCoralYellowPlaced : blocks::kStoneSlab;
        // The velocity (cos a, -sin a) is the tangent of the circle (sin a, cos a), so a light
        // drifts along its path instead of outwards.
        Emit(look, at, {1.5f * std::cos(a), 0.0f, -1.5f * std::sin(a)}, 0.01f, 0.05f, 0.35f, 0.07f, 0.0f, colour, 1);
    }
}

// One-shot cues on the first pass of steps 1, 2 and 4. Step 0 needs none here, since PresentEscila
// plays the wind-up hiss.
void LurkLook(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    if (NewStepIs(look, 1)) {
        Sound(look, look.mouth, audio::kSoundMeleeSwing, 1.0f, 0.5f, 45.0f);
        Emit(look, lurker.throat, look.forward * 2.0f, 0.3f, 1.0f, 0.8f, 0.07f, -2.0f, blocks::kCoralPinkPlaced, 12);
    }
    if (NewStepIs(look, 2)) Sound(look, look.mouth, audio::kSoundSlimeSquish, 1.0f, 0.6f, 45.0f);
    if (NewStepIs(look, kHiddenLurkStep)) Sound(look, look.position, audio::kSoundBoatCreak, 0.8f, 1.2f, 40.0f);
}

void JawLook(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    if (NewStepIs(look, 1)) Sound(look, look.mouth, audio::kSoundSlimeSquish, 1.0f, 0.5f, 45.0f);
    if (NewStepIs(look, 2)) Sound(look, look.mouth, audio::kSoundSnakeHiss, 1.0f, 0.4f, 50.0f);
    // Unlike the cues above, this tests the step itself, so it rolls on every pass that step 2
    // lasts.
    if (look.step == 2 && ChanceThisPass(look, 10.0f)) {
        Emit(look, look.mouth + look.forward * (0.6f * look.scale), {}, 0.3f, 0.6f, 0.6f, 0.07f, 0.5f,
             blocks::kRoofTilesSlab, 1);
    }
}

void BreakoutLook(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    creatures::CreatureWorld& creatures = look.effects.context.creatures;
    const Vector3& m = look.mouth;
    // While it still strains in step 0 the cracking repeats on a 0.4 s timer kept in the boss's
    // state.
    if (look.step == 0 && Fires(look.boss.boss.emitTimer, look.dt, 0.4f)) {
        Sound(look, m, audio::kSoundBlockBreak, 1.0f, 0.5f, 60.0f);
        Sound(look, m, audio::kSoundBoatCreak, 1.0f, 0.6f, 60.0f);
        AddShakeSource(creatures, m, 0.5f, 18.0f);
    }
    // Past this point the code is the single burst of step 1; without the return it would repeat
    // the explosion and the strong shake in later passes.
    if (!NewStepIs(look, 1)) return;
    const BlockId debris = DebrisColourAt(look.effects.context.world, m, blocks::kPlanks);
    Emit(look, m, kLookUp * 4.0f, 1.0f, 3.0f, 2.0f, 0.3f, 3.0f, blocks::kPlanks, 18);
    Emit(look, m, kLookUp * 3.0f, 1.0f, 2.5f, 1.6f, 0.25f, 4.0f, debris, 14);
    Emit(look, m, kLookUp * 2.0f, 1.2f, 1.0f, 1.5f, 0.1f, -2.0f, blocks::kCoralPinkPlaced, 20);
    Sound(look, m, audio::kSoundExplosion, 0.8f, 0.6f, 80.0f);
    Sound(look, m, audio::kSoundBoatCreak, 1.0f, 0.4f, 80.0f);
    AddShakeSource(creatures, m, 1.2f, 30.0f);
}

// The tail sweeps a two-radian arc behind the body, at 0.7 of its reach.
void TailLashLook(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    if (NewStepIs(look, 0)) Sound(look, look.position, audio::kSoundSnakeHiss, 0.9f, 0.7f, 40.0f);
    if (!NewStepIs(look, 1)) return;
    Sound(look, look.position, audio::kSoundMeleeSwing, 1.0f, 0.4f, 55.0f);
    const float reach = EntryOr(look, &BossAttack::radius, kDefaultTailReach);
    // Half a turn from the yaw. Angles here go sin to x and cos to z, so a yaw of 0 puts the arc's
    // middle on the -z side.
    const float behind = look.boss.Yaw() + 3.14159f;
    for (std::int32_t j = 0; j < kTailArcPoints; ++j) {
        // The fraction j/15 runs from 0 to 1, so a runs from one radian before the middle (j = 0)
        // to one radian past it (j = 15).
        const float a = behind + (static_cast<float>(j) / static_cast<float>(kTailArcPoints - 1) - 0.5f) * 2.0f;
        const Vector3 at = look.position + Vector3{0.7f * reach * std::sin(a), 0.6f, 0.7f * reach * std::cos(a)};
        Emit(look, at, {2.0f * std::cos(a), 0.5f, -2.0f * std::sin(a)}, 0.1f, 0.3f, 0.6f, 0.08f, -1.5f,
             blocks::kCoralPinkPlaced, 1);
    }
}

void StunnedLook(const LurkerLook& lurker)
{
    const AttackLookFrame& look = lurker.look;
    // No step number is tested, so a stun with several steps would hiss and bubble at the start of
    // each.
    if (!look.newStep) return;
    Sound(look, look.mouth, audio::kSoundSnakeHiss, 1.0f, 1.6f, 45.0f);
    Emit(look, lurker.throat, kLookUp, {0.4f, 0.3f, 0.4f}, 0.6f, 1.0f, 0.07f, -2.0f, blocks::kCoralPinkPlaced, 14);
}

void NeckGlint(const AttackLookFrame& look)
{
    // Tied to the open harpoon and not to an attack, so the glint can show during any of them.
    if (!NeckHarpoonOpen(look.boss, look.species) || !ChanceThisPass(look, 8.0f)) return;
    Emit(look, look.position + kLookUp * (1.7f * look.scale), kLookUp * 0.4f, 0.1f, 0.2f, 0.5f, 0.05f, -0.3f,
         blocks::kStoneSlab, 1);
}

struct AttackRow {
    std::uint8_t attack;
    void (*show)(const LurkerLook&);
};

// An attack without a row here gets no show of its own; the bubbles and the neck glint still run
// for it.
constexpr AttackRow kAttackRows[] = {
    {kLurk, &LurkLook},           {kJaw, &JawLook},         {kBreakout, &BreakoutLook},
    {kTailLash, &TailLashLook}, {kStunned, &StunnedLook},
};

}  // namespace

void PresentEscila(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    // The throat lies 0.6 blocks behind the mouth at scale 1 and moves back in proportion for a
    // larger body.
    const LurkerLook lurker{look, look.mouth - look.forward * (0.6f * look.scale)};
    const bool windingUp = WindingUp(look);
    Bubbles(look, windingUp);
    if (windingUp && look.newStep) Sound(look, look.mouth, audio::kSoundSnakeHiss, 0.8f, 0.6f, 40.0f);
    Lure(lurker);
    for (const AttackRow& row : kAttackRows) {
        if (row.attack == look.attack) row.show(lurker);
    }
    NeckGlint(look);
}

}  // namespace game
