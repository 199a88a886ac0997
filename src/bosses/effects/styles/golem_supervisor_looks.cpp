// How the golem overseer looks and sounds near the local player: the aim line of its mine cart
// and ram, its heavy footfalls on alternating feet, the hammering and resting of its work while
// nobody troubles it, and each attack's show: the ceiling it brings down, the three pick
// strikes (the last with a ring of dust and a shake), the rails clicking before a cart and the
// steam of its overheating.
#include <cmath>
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

using boss_moves::kCaveIn;
using boss_moves::kPickaxe;
using boss_moves::kMinecart;
using boss_moves::kOverheat;

constexpr float kWalkingSpeed = 0.6f;
constexpr float kFootfallSeconds = 0.55f;
// It works only while it stands still with nobody within this reach.
constexpr float kWorkReach = 12.0f;
constexpr float kStandingSpeed = 0.3f;
// Of every six seconds of its pose clock it hammers three and a half and rests the rest.
constexpr float kWorkCycleSeconds = 6.0f;
constexpr float kHammerSeconds = 3.5f;
// The rock starts to fall at this share of the cave-in's first step.
constexpr float kCeilingGivesShare = 0.35f;
// Each pick strike lands this far into its step.
constexpr float kPickStrikeSeconds = 0.12f;
constexpr std::uint8_t kLastPickStep = 3;
constexpr std::int32_t kDustRingPoints = 28;
constexpr float kDustRingTurn = 0.22439948f;  // a full turn in 28 steps
constexpr float kDefaultDustReach = 3.0f;

creatures::BossState& Marks(const AttackLookFrame& look) { return look.boss.boss; }

// The attack clock passes the moment in this pass.
bool Crosses(const AttackLookFrame& look, float moment)
{
    const float elapsed = look.boss.attackElapsed;
    return elapsed >= moment && elapsed - look.dt < moment;
}

void Footfalls(const AttackLookFrame& look)
{
    creatures::BossState& marks = Marks(look);
    marks.secondEmitTimer -= look.dt;
    if (HorizontalSpeed(look.boss) <= kWalkingSpeed || marks.secondEmitTimer > 0.0f) return;
    marks.secondEmitTimer = kFootfallSeconds;
    const float s = marks.footSide != 0 ? 1.0f : -1.0f;
    marks.footSide = marks.footSide != 0 ? 0 : 1;
    const Vector3 foot = look.position + look.side * (0.9f * look.scale * s);
    Emit(look, foot + kLookUp * 0.15f, kLookUp * 1.2f, {0.4f, 0.05f, 0.4f}, 1.0f, 0.7f, 0.08f, 3.0f,
         DustUnder(look, foot), 6);
    Sound(look, foot, audio::kSoundOgreStep, 0.6f, 0.7f, 35.0f);
    Sound(look, look.position, audio::kSoundGolemClank, 0.25f, 1.3f, 25.0f);
}

void WorkWhileIdle(const AttackLookFrame& look)
{
    if (IsStyleEngaged(look.effects, kWorkReach) || HorizontalSpeed(look.boss) >= kStandingSpeed) return;
    float& timer = Marks(look).emitTimer;
    if (!RunsOut(timer, look.dt)) return;
    const Vector3 work = look.position + look.forward * (1.8f * look.scale) + kLookUp * (2.4f * look.scale);
    if (std::fmod(look.boss.pose.clock, kWorkCycleSeconds) < kHammerSeconds) {
        timer = 0.35f;
        Sound(look, work, audio::kSoundGolemClank, 0.35f, 1.8f, 20.0f);
        Emit(look, work, look.forward * -0.5f, 0.1f, 0.3f, 0.5f, 0.05f, 2.0f, blocks::kStone, 2);
        return;
    }
    timer = 0.9f;
    Emit(look, work + look.side * 0.3f, {}, {0.15f, 0.15f, 0.05f}, 0.1f, 2.5f, 0.06f, 0.0f, blocks::kCoralPinkPlaced,
         3);
}

void CaveInLook(const AttackLookFrame& look)
{
    const Vector3 rock = look.position + look.forward * (0.6f * look.scale) + kLookUp * (7.5f * look.scale);
    const float gives = kCeilingGivesShare * look.boss.attackDuration;
    if (look.step == 0 && Crosses(look, gives)) {
        Sound(look, rock, audio::kSoundGolemClank, 1.0f, 0.5f, 70.0f);
        Sound(look, rock, audio::kSoundBlockBreak, 1.0f, 0.4f, 70.0f);
        Emit(look, rock, kLookUp * -2.0f, {0.6f, 0.2f, 0.6f}, 2.0f, 1.2f, 0.12f, 9.0f, blocks::kStone, 14);
        AddShakeSource(look.effects.context.creatures, look.position, 0.7f, 24.0f);
    }
    const bool falling = (look.step == 0 && look.boss.attackElapsed >= gives) || look.step == 1;
    if (falling && ChanceThisPass(look, 25.0f)) {
        const Vector3 at = rock + look.side * Random(look, -1.5f, 1.5f) + look.forward * Random(look, -1.5f, 1.5f);
        Emit(look, at, kLookUp * -1.5f, {0.2f, 0.1f, 0.2f}, 0.3f, 1.4f, 0.1f, 7.0f,
             RandomColour(look, 0.5f, blocks::kGravel, blocks::kStone), 1);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundBlockBreak, 1.0f, 0.35f, 80.0f);
}

// The last strike throws a ring of dust that reaches about as far as the blow.
void PickDustRing(const AttackLookFrame& look, const Vector3& strike)
{
    const float reach = EntryOr(look, &BossAttack::radius, kDefaultDustReach);
    const BlockId dust = DustUnder(look, strike);
    for (std::int32_t j = 0; j < kDustRingPoints; ++j) {
        const float a = static_cast<float>(j) * kDustRingTurn;
        const Vector3 d{std::cos(a), 0.0f, std::sin(a)};
        Emit(look, strike + d * 0.5f + kLookUp * 0.2f, d * (reach / 0.4f) + kLookUp * 0.6f, 0.05f, 0.2f, 0.4f, 0.1f,
             2.0f, dust, 1);
    }
    Sound(look, strike, audio::kSoundOgreSmash, 1.0f, 0.6f, 70.0f);
    AddShakeSource(look.effects.context.creatures, strike, 0.8f, 16.0f);
}

void PickaxeLook(const AttackLookFrame& look)
{
    if (NewStepIs(look, 0)) Sound(look, look.mouth, audio::kSoundRailClick, 0.9f, 1.5f, 35.0f);
    if (look.step < 1 || look.step > kLastPickStep || !Crosses(look, kPickStrikeSeconds)) return;
    const Vector3 strike = FrontStrikePoint(look.boss, look.species);
    const bool last = look.step == kLastPickStep;
    const Vector3 low = strike + kLookUp * 0.2f;
    Emit(look, low, kLookUp * 3.0f, {0.3f, 0.1f, 0.3f}, 3.0f, 0.4f, 0.06f, 10.0f, blocks::kStoneSlab, last ? 18 : 8);
    Emit(look, low, kLookUp * 2.0f, {0.4f, 0.1f, 0.4f}, 2.0f, 0.9f, 0.1f, 8.0f, DustUnder(look, strike),
         last ? 16 : 6);
    Sound(look, strike, audio::kSoundGolemClank, last ? 1.0f : 0.8f, last ? 0.55f : 0.85f, last ? 70.0f : 45.0f);
    if (last) PickDustRing(look, strike);
}

void MineCartLook(const AttackLookFrame& look)
{
    if (look.step == 0 && Fires(Marks(look).emitTimer, look.dt, 0.3f)) {
        Sound(look, look.position + look.forward * 2.0f, audio::kSoundRailClick, 0.8f,
              0.6f + 0.6f * StepProgress(look.boss), 40.0f);
    }
    if (NewStepIs(look, 1)) Sound(look, look.position, audio::kSoundCartRoll, 1.0f, 0.8f, 60.0f);
}

// Steam from both shoulders, rising as the heat builds, then from the bared heart.
void OverheatLook(const AttackLookFrame& look)
{
    if (look.step > 1) return;
    const float sc = look.scale;
    if (look.newStep) Sound(look, look.position, audio::kSoundSnakeHiss, 1.0f, look.step == 0 ? 0.6f : 0.9f, 45.0f);
    const float rate = look.step == 0 ? 20.0f * StepProgress(look.boss) + 10.0f : 14.0f;
    if (ChanceThisPass(look, rate)) {
        const float h = Random(look, 1.5f, 5.5f) * sc;
        const float s = RandomSign(look);
        Emit(look, look.position + kLookUp * h + look.side * (s * 1.4f * sc), kLookUp * 1.5f + look.side * (s * 1.5f),
             0.1f, 0.4f, 1.2f, 0.12f, -1.0f, blocks::kCoralPinkPlaced, 2);
    }
    if (look.step == 1 && ChanceThisPass(look, 10.0f)) {
        Emit(look, WeakPointPosition(look.boss, look.species) + look.forward * 0.3f, look.forward * 1.5f + kLookUp,
             0.1f, 0.3f, 1.0f, 0.1f, -1.0f, blocks::kCoralPinkPlaced, 2);
    }
}

struct AttackRow {
    std::uint8_t attack;
    void (*show)(const AttackLookFrame&);
};

constexpr AttackRow kAttackRows[] = {
    {kCaveIn, &CaveInLook},
    {kPickaxe, &PickaxeLook},
    {kMinecart, &MineCartLook},
    {kOverheat, &OverheatLook},
};

}  // namespace

void PresentGolemSupervisor(const CreatureEffects& effects)
{
    const AttackLookFrame look = MeasureAttackLook(effects);
    UpdateChargeAimLine(look);
    Footfalls(look);
    WorkWhileIdle(look);
    for (const AttackRow& row : kAttackRows) {
        if (row.attack == look.attack) row.show(look);
    }
}

}  // namespace game
