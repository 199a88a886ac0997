// How the steam excavator looks and sounds near the local player: the aim line of its ram,
// its engine starting with a whistle when it wakes and stopping with a clank after six idle
// seconds, the smoke it puffs while the engine runs, and each attack's show: the boiler
// overheating at its chimney, the ram's drill and impact, the steam jets from both flanks and
// the drill spraying gravel while it runs wild.
#include <cstdint>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/style_presence.h"
#include "bosses/effects/styles/harbour_looks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using boss_moves::kOverheat;
using boss_moves::kRam;
using boss_moves::kSteam;
using boss_moves::kFrenzy;

// The machine wakes with the player this near (or an attack, or a chase) and its engine stops
// after this long without.
constexpr float kEngineReach = 12.0f;
constexpr float kEngineIdleSeconds = 6.0f;
constexpr float kMovingSpeed = 0.5f;
// SteamLook sends the jets out at twice the reach per second, so a reach of 4 gives 8 blocks per
// second.
constexpr float kDefaultJetReach = 4.0f;
constexpr float kDefaultSprayReach = 5.0f;

// Values of one pass, worked out once in PresentExcavadora and shared by the engine, the smoke and
// the attack shows. It refers to the frame and must not outlive it.
struct MachineLook {
    const AttackLookFrame& look;
    Vector3 whistle;  // the fixed voxel of the body where the engine smokes
    Vector3 vent;     // just above it
    float wide = 0.0f;  // the body's width at its size
    // The running step's progress; it makes the overheating hiss come faster and shapes the hiss
    // before the steam jets.
    float progress = 0.0f;
};

// The frame is passed as const, yet the boss's state behind it can be written: the timers below
// must last longer than a pass.
creatures::BossState& Marks(const AttackLookFrame& look) { return look.boss.boss; }
// 0 means stopped and 1 running. The byte belongs to the presence marks, so whatever else writes
// it also switches the engine and its smoke.
std::uint8_t& EngineRuns(const AttackLookFrame& look) { return look.boss.boss.styleMarks.presence.awakeSound; }

// A two-state switch with a delay on one side: it starts in the first active pass but stops only
// after more than six idle seconds, so a player stepping in and out of reach does not make it
// whistle again and again.
void Engine(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    // Unlike the other timers in this namespace, this one counts up: it holds the seconds since
    // the machine was last active.
    float& idleSeconds = Marks(look).thirdEmitTimer;
    const bool active = IsStyleEngaged(look.effects, kEngineReach);
    idleSeconds = active ? 0.0f : idleSeconds + look.dt;
    std::uint8_t& running = EngineRuns(look);
    // The flag is tested together with the activity so that the start plays once; while the engine
    // runs, an active pass merely resets the idle count.
    if (active && running == 0) {
        running = 1;
        Sound(look, look.position, audio::kSoundAirshipBurner, 1.0f, 0.55f, 60.0f);
        Sound(look, machine.whistle, audio::kSoundPetWhistle, 1.0f, 0.5f, 70.0f);
        Emit(look, machine.vent, kLookUp * 4.0f, 0.2f, 1.0f, 1.5f, 0.25f, -0.8f, blocks::kCobblestoneStairs, 16);
    } else if (running != 0 && idleSeconds > kEngineIdleSeconds) {
        // Clearing the flag keeps the clank from repeating, as the idle count goes on growing past
        // six seconds.
        running = 0;
        Sound(look, look.position, audio::kSoundGolemClank, 0.6f, 0.4f, 40.0f);
        Emit(look, machine.vent, kLookUp * 1.5f, 0.2f, 0.6f, 2.0f, 0.3f, -0.4f, blocks::kCobblestoneStairs, 12);
    }
}

// Puffs from the vent while the engine runs: heavy when it works hard, quicker when it moves.
void Smoke(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    float& timer = Marks(look).secondEmitTimer;
    // RunsOut comes first, so the timer is also served while the engine is off, but it is reloaded
    // only when a puff really leaves.
    if (!RunsOut(timer, look.dt) || EngineRuns(look) == 0) return;
    // The whole frenzy counts as hard work, but of the ram only step 1, the drive forward.
    const bool heavy = look.attack == kFrenzy || (look.attack == kRam && look.step == 1);
    // Hard work wins over speed. It gives 6 puffs every 0.18 s, about 33 a second, against 3 every
    // 0.7 s, about 4 a second, when standing.
    timer = heavy ? 0.18f : (HorizontalSpeed(look.boss) > kMovingSpeed ? 0.3f : 0.7f);
    Emit(look, machine.vent, kLookUp * (heavy ? 4.0f : 2.5f), {0.15f, 0.1f, 0.15f}, 0.5f, heavy ? 2.0f : 1.4f,
         heavy ? 0.3f : 0.22f, -0.6f, heavy ? blocks::kCobblestoneStairs : blocks::kStoneStairs, heavy ? 6 : 3);
    Sound(look, machine.whistle, audio::kSoundSnakeHiss, 0.3f, 0.45f, 25.0f);
}

void OverheatLook(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    const Vector3 chimney = look.position + kLookUp * (4.2f * look.scale) - look.forward * (0.8f * look.scale);
    const float p = machine.progress;
    // The gap between hisses shrinks as pressure builds: 0.5 s at the step's start, 0.325 s
    // halfway and 0.15 s at its end.
    if (look.step == 0 && Fires(Marks(look).emitTimer, look.dt, 0.5f - 0.35f * p)) {
        Sound(look, chimney, audio::kSoundSnakeHiss, 0.7f, 1.0f + 0.8f * p, 40.0f);
    }
    if (NewStepIs(look, 1)) {
        Sound(look, chimney, audio::kSoundPetWhistle, 1.0f, 1.6f, 80.0f);
        Sound(look, chimney, audio::kSoundExplosion, 0.5f, 1.6f, 60.0f);
        Emit(look, chimney, kLookUp * 8.0f, 0.2f, 2.0f, 1.2f, 0.25f, -1.0f, blocks::kCoralPinkPlaced, 30);
    }
    // The burst above belongs to the first pass of step 1; the two leaks below roll separately on
    // every pass of that step, one at the chimney and one at the weak point.
    if (look.step != 1) return;
    if (ChanceThisPass(look, 14.0f)) {
        Emit(look, chimney, kLookUp * 4.0f, 0.1f, 0.6f, 1.0f, 0.15f, -1.0f, blocks::kCoralPinkPlaced, 1);
    }
    if (ChanceThisPass(look, 8.0f)) {
        Emit(look, WeakPointPosition(look.boss, look.species), kLookUp, {0.3f, 0.2f, 0.3f}, 0.5f, 0.7f, 0.05f, -0.5f,
             blocks::kPlanksStairs, 1);
    }
}

void RamImpact(const AttackLookFrame& look)
{
    // These offsets are fixed in blocks and do not grow with the body, unlike the chimney's.
    const Vector3 impact = look.mouth + look.forward * 0.6f + kLookUp * 0.6f;
    const BlockId debris = DebrisColourAt(look.effects.context.world, impact, blocks::kStone);
    // Thrown backwards and up, so the debris flies from the struck spot towards the machine.
    Emit(look, impact, look.forward * -2.0f + kLookUp * 2.0f, 0.6f, 3.0f, 1.0f, 0.15f, 12.0f, debris, 20);
    Emit(look, impact, kLookUp * 3.0f, 0.5f, 5.0f, 0.4f, 0.06f, 8.0f, blocks::kStoneSlab, 30);
    Sound(look, impact, audio::kSoundOgreSmash, 1.0f, 0.5f, 80.0f);
    Sound(look, impact, audio::kSoundBlockBreak, 1.0f, 0.6f, 70.0f);
    AddShakeSource(look.effects.context.creatures, impact, 1.0f, 22.0f);
}

// Step 0 builds pressure at the whistle, 1 drills forward, 2 hits, 4 cools down.
void RamLook(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    const Vector3& m = look.mouth;
    // Step 3 has no case and falls to the default, so the ram shows nothing of its own between the
    // hit and the cooling.
    switch (look.step) {
    case 0:
        if (look.newStep) Sound(look, machine.whistle, audio::kSoundPetWhistle, 1.0f, 0.45f, 80.0f);
        if (ChanceThisPass(look, 40.0f)) {
            Emit(look, machine.whistle + kLookUp * 0.4f, kLookUp * 7.0f, {0.08f, 0.05f, 0.08f}, 0.3f, 0.6f, 0.12f,
                 -1.0f, blocks::kCoralPinkPlaced, 1);
        }
        break;
    case 1:
        // The emit timer is shared with the other attacks' shows, which works because a single
        // attack runs at a time; a remainder may carry over into the next one.
        if (Fires(Marks(look).emitTimer, look.dt, 0.3f)) Sound(look, m, audio::kSoundDrillLoop, 0.8f, 0.9f, 50.0f);
        if (ChanceThisPass(look, 30.0f)) {
            Emit(look, m + kLookUp * 0.2f, kLookUp * 2.0f + look.forward * 2.0f, {0.5f, 0.1f, 0.3f}, 2.0f, 0.3f,
                 0.05f, 9.0f, blocks::kStoneSlab, 2);
        }
        break;
    case 2:
        // Limited to the first pass, or the smash and the camera shake would be added again for as
        // long as step 2 lasts.
        if (look.newStep) RamImpact(look);
        if (ChanceThisPass(look, 12.0f)) {
            Emit(look, m + kLookUp * 0.3f, kLookUp * 3.0f - look.forward, {0.4f, 0.3f, 0.2f}, 3.0f, 0.3f, 0.05f, 9.0f,
                 blocks::kLimestoneBricksSlab, 3);
        }
        break;
    case 4:
        if (look.newStep) Sound(look, look.position, audio::kSoundGolemClank, 0.8f, 0.5f, 45.0f);
        if (ChanceThisPass(look, 12.0f)) {
            Emit(look, machine.vent, kLookUp * 2.0f, {0.2f, 0.1f, 0.2f}, 0.6f, 1.6f, 0.3f, -0.5f,
                 blocks::kCobblestoneStairs, 2);
        }
        break;
    default: break;
    }
}

// A flank's vent: on the side s (-1 left, +1 right) half the body's width out.
Vector3 FlankVent(const MachineLook& machine, float s, float up)
{
    const AttackLookFrame& look = machine.look;
    // A body 4 blocks wide with s = 1 gives a point 2 blocks along the side vector. The height is
    // in plain blocks, not scaled.
    return look.position + look.side * (s * 0.5f * machine.wide) + kLookUp * up;
}

void SteamLook(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    if (look.step == 0) {
        if (Fires(Marks(look).emitTimer, look.dt, 0.25f)) {
            Sound(look, look.position, audio::kSoundSnakeHiss, 0.8f, 1.4f + 0.4f * machine.progress, 40.0f);
        }
        if (ChanceThisPass(look, 20.0f)) {
            // In the warning step one flank is picked per roll, while the blast in step 1 rolls
            // for both.
            const float s = RandomSign(look);
            Emit(look, FlankVent(machine, s, 1.2f), look.side * s + kLookUp * 0.5f, {0.1f, 0.2f, 0.3f}, 0.2f, 0.5f,
                 0.07f, -0.5f, blocks::kCoralPinkPlaced, 1);
        }
        return;
    }
    if (look.step != 1) return;
    if (look.newStep) {
        Sound(look, look.position, audio::kSoundSnakeHiss, 1.0f, 0.6f, 60.0f);
        Sound(look, look.position, audio::kSoundAirshipBurner, 0.8f, 1.4f, 50.0f);
    }
    const float reach = EntryOr(look, &BossAttack::radius, kDefaultJetReach);
    for (const float s : {-1.0f, 1.0f}) {
        // A miss skips to the other flank instead of leaving, so the right jet does not depend on
        // the left one's luck.
        if (!ChanceThisPass(look, 40.0f)) continue;
        const Vector3 at = FlankVent(machine, s, Random(look, 0.6f, 1.8f));
        // The sign s turns the jet away from the body on both sides, and the random forward part
        // fans it out.
        const Vector3 jet = look.side * (s * 2.0f * reach) + look.forward * Random(look, -1.5f, 1.5f);
        Emit(look, at, jet, 0.1f, 0.8f, 0.5f, 0.2f, -0.5f, blocks::kCoralPinkPlaced, 2);
    }
}

void FrenzyLook(const MachineLook& machine)
{
    const AttackLookFrame& look = machine.look;
    const Vector3& m = look.mouth;
    if (NewStepIs(look, 0)) Sound(look, m, audio::kSoundDrillLoop, 1.0f, 1.3f, 60.0f);
    if (look.step != 1) return;
    if (Fires(Marks(look).emitTimer, look.dt, 0.4f)) {
        // The gravel flies about as far as the spray reaches.
        const float reach = EntryOr(look, &BossAttack::radius, kDefaultSprayReach);
        // With the default reach of 5 the gravel leaves at 5 / 0.45, about 11 blocks per second,
        // so a longer spray is shown by faster gravel.
        Emit(look, m + kLookUp * 0.4f, look.forward * (reach / 0.45f) + kLookUp * 2.0f, {0.3f, 0.2f, 0.3f}, 3.0f,
             0.6f, 0.12f, 14.0f, blocks::kGravel, 16);
        Sound(look, m, audio::kSoundDrillLoop, 0.9f, 1.1f, 55.0f);
    }
    if (ChanceThisPass(look, 25.0f)) {
        const Vector3 at = look.position + look.side * (Random(look, -1.5f, 1.5f) * look.scale) + kLookUp * 0.2f;
        Emit(look, at, kLookUp * 2.5f, {0.2f, 0.1f, 0.2f}, 3.0f, 0.3f, 0.05f, 9.0f, blocks::kLimestoneBricksSlab, 1);
    }
}

struct AttackRow {
    std::uint8_t attack;
    void (*show)(const MachineLook&);
};

// A new attack show needs a row here. The loop in PresentExcavadora does not stop at a match, so
// two rows for one attack would both play.
constexpr AttackRow kAttackRows[] = {
    {kOverheat, &OverheatLook},
    {kRam, &RamLook},
    {kSteam, &SteamLook},
    {kFrenzy, &FrenzyLook},
};

}  // namespace

void PresentExcavadora(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    UpdateChargeAimLine(look);
    const Vector3 whistle = BodyVoxelPoint(look.boss, look.species);
    // The values are matched to the fields by position: frame, whistle, vent, width, progress.
    // Reordering the struct means reordering them here.
    const MachineLook machine{look, whistle, whistle + kLookUp * 0.3f, look.width * look.scale,
                              StepProgress(look.boss)};
    // Engine goes before Smoke because it settles the running flag, so smoke can start in the pass
    // that wakes the machine and ends in the one that stops it.
    Engine(machine);
    Smoke(machine);
    for (const AttackRow& row : kAttackRows) {
        if (row.attack == look.attack) row.show(machine);
    }
}

}  // namespace game
