// The generic flyer: it circles the nearest player and, after each soar, may dive on him,
// snatch him up, blow a gale, call lightning, start its lasting storm once or land on a perch.
// Away from the fight it rests on a perch near home.
#include "bosses/flying/flying_boss_scripts.h"

#include <cmath>
#include <optional>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/generic_flyer_attacks.h"
#include "bosses/state/attack_cycle.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::FlyingBossState;

constexpr float kApproachSeconds = 3.5f;
constexpr float kIdlePerchSeconds = 10.0f;
constexpr float kFightPerchSeconds = 8.0f;
constexpr float kPerchSearchSeconds = 2.0f;
constexpr float kPerchAfterEngaged = 15.0f;
constexpr float kFirstStormBolt = 2.5f;
constexpr float kStormBoltAfterStrike = 0.45f;
constexpr float kFarGale = 14.0f;

std::int32_t Slot(const FlyingBossFrame& frame, std::uint8_t move, bool ready)
{
    return FindBossAttackEntry(frame.step, move, ready);
}

const BossAttack& EntryAt(const FlyingBossFrame& frame, std::int32_t slot) { return *FlyingAttackEntry(frame, slot); }

// After the first tempest, bolts keep falling round the player every `seconds` ± 0.5.
void RunLastingStorm(FlyingBossFrame& frame)
{
    FlyingBossState& flying = frame.step.boss.boss.flying;
    const std::int32_t slot = Slot(frame, flyer_moves::kTempest, false);
    if (slot < 0 || flying.onceFlag == 0 || !frame.engaged) return;
    flying.tempestBoltTimer -= frame.step.dt;
    if (flying.tempestBoltTimer > 0.0f || flying.strikeAge <= kStormBoltAfterStrike) return;
    const BossAttack& tempest = EntryAt(frame, slot);
    creatures::CreatureWorld& creatures = frame.step.creatures;
    flying.tempestBoltTimer = creatures.RandomRange(std::max(0.5f, tempest.seconds - 0.5f), tempest.seconds + 0.5f);
    const float a = creatures.RandomUnit() * kTwoPi;
    const float r = creatures.RandomUnit() < 0.35f ? creatures.RandomRange(0.0f, 5.0f)
                                                   : creatures.RandomRange(5.0f, std::max(6.0f, tempest.radius));
    MarkLightningStrike(frame, frame.target.x + r * std::sin(a), frame.target.z + r * std::cos(a),
                        frame.target.y + 8.0f);
}

// A perch within `radius` of the player, from 3 below him to 10 above.
bool StartFightPerch(FlyingBossFrame& frame, std::int32_t slot)
{
    const std::optional<Vector3> spot = FindPerchSpot(frame, frame.target, EntryAt(frame, slot).radius,
                                                      frame.target.y - 3.0f, frame.target.y + 10.0f);
    if (!spot) return false;
    frame.step.boss.boss.flying.anchorPoint = *spot;
    StartFlyingBossAttack(frame, slot, flyer_moves::kPerch, kFightPerchSeconds);
    return true;
}

void StartSpecial(FlyingBossFrame& frame, std::int32_t slot, std::uint8_t move, float duration)
{
    StartFlyingBossAttack(frame, slot, move, duration);
    frame.step.boss.boss.flying.specialTurn = 0;
}

// The forced move first, where it may start: it ignores its cool-down but not its conditions.
bool StartForcedSpecial(FlyingBossFrame& frame, bool openSky)
{
    const std::uint8_t move = ForcedFlyerAttackId();
    if (move == 0) return false;
    const std::int32_t slot = Slot(frame, move, false);
    if (slot < 0) return false;
    switch (move) {
    case flyer_moves::kPerch:
        if (!StartFightPerch(frame, slot)) return false;
        frame.step.boss.boss.flying.specialTurn = 0;
        return true;
    case flyer_moves::kLightning: StartSpecial(frame, slot, move, EntryAt(frame, slot).windup); return true;
    default:
        if (!openSky) return false;
        StartSpecial(frame, slot, move, kApproachSeconds);
        return true;
    }
}

bool StartRandomSpecial(FlyingBossFrame& frame, bool openSky)
{
    creatures::CreatureWorld& creatures = frame.step.creatures;
    const std::int32_t perch = Slot(frame, flyer_moves::kPerch, true);
    if (perch >= 0 && frame.step.boss.boss.flying.engagedTime > kPerchAfterEngaged && StartFightPerch(frame, perch)) {
        frame.step.boss.boss.flying.specialTurn = 0;
        return true;
    }
    const std::int32_t lightning = Slot(frame, flyer_moves::kLightning, true);
    if (lightning >= 0 && creatures.RandomUnit() < 0.4f) {
        StartSpecial(frame, lightning, flyer_moves::kLightning, EntryAt(frame, lightning).windup);
        return true;
    }
    if (!openSky) return false;
    const std::int32_t gale = Slot(frame, flyer_moves::kGale, true);
    if (gale >= 0 && creatures.RandomUnit() < (frame.targetDistance > kFarGale ? 0.7f : 0.2f)) {
        StartSpecial(frame, gale, flyer_moves::kGale, kApproachSeconds);
        return true;
    }
    const std::int32_t grab = Slot(frame, flyer_moves::kGrab, true);
    if (grab >= 0 && creatures.RandomUnit() < 0.45f) {
        StartSpecial(frame, grab, flyer_moves::kGrab, kApproachSeconds);
        return true;
    }
    const std::int32_t dive = Slot(frame, flyer_moves::kDive, true);
    if (dive < 0) return false;
    StartSpecial(frame, dive, flyer_moves::kDive, kApproachSeconds);
    return true;
}

// Engaged and free: the tempest once, a special on the special turn, else another soar.
bool ChooseAttack(FlyingBossFrame& frame)
{
    FlyingBossState& flying = frame.step.boss.boss.flying;
    const std::int32_t tempest = Slot(frame, flyer_moves::kTempest, true);
    if (tempest >= 0 && flying.onceFlag == 0) {
        flying.onceFlag = 1;
        flying.tempestBoltTimer = kFirstStormBolt;
        StartSpecial(frame, tempest, flyer_moves::kTempest, EntryAt(frame, tempest).windup);
        return true;
    }
    if (flying.specialTurn != 0) {
        const bool openSky = HasOpenSky(frame);
        if (StartForcedSpecial(frame, openSky) || StartRandomSpecial(frame, openSky)) return true;
    }
    const std::int32_t soar = Slot(frame, flyer_moves::kSoar, false);
    if (soar < 0) return false;
    StartSoar(frame, soar, EntryAt(frame, soar).seconds);
    return true;
}

// Nobody near: the boss drops what it does and looks for a perch near home every 2 s.
bool RestAwayFromFight(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    FlyingBossState& flying = boss.boss.flying;
    if (boss.attackId != 0) EndBossAttack(frame.step);
    flying.specialTurn = 0;
    const std::int32_t slot = Slot(frame, flyer_moves::kPerch, false);
    if (slot < 0) return false;
    flying.perchSearchTimer -= frame.step.dt;
    if (flying.perchSearchTimer > 0.0f) return false;
    flying.perchSearchTimer = kPerchSearchSeconds;
    const std::optional<Vector3> spot = FindPerchSpot(frame, boss.homePoint, EntryAt(frame, slot).radius, -1e6f, 1e6f);
    if (!spot) return false;
    flying.anchorPoint = *spot;
    StartFlyingBossAttack(frame, slot, flyer_moves::kPerch, kIdlePerchSeconds);
    boss.boss.attackFlag = 1;  // an idle perch
    return true;
}

// A player comes near a boss resting on an idle perch: it wakes on the perch or gives up the
// approach.
void WakeFromIdlePerch(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    if (boss.attackId != flyer_moves::kPerch || boss.boss.attackFlag == 0 || boss.attackStep > 1) return;
    boss.boss.attackFlag = 0;
    if (boss.attackStep == 1) {
        NextBossAttackStep(frame, 0.9f);
    } else {
        EndBossAttack(frame.step);
    }
}

}  // namespace

bool RunGenericFlyerScript(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    RunLastingStorm(frame);
    if (!frame.engaged && boss.attackId != flyer_moves::kPerch) return RestAwayFromFight(frame);
    if (frame.engaged) WakeFromIdlePerch(frame);
    if (boss.attackId == 0) return ChooseAttack(frame);
    const bool stepEnds = AdvanceAttackClock(frame);
    const BossAttack* entry = FlyingAttackEntry(frame, boss.attackVariant);
    if (entry == nullptr) {
        EndBossAttack(frame.step);
        return true;
    }
    RunGenericFlyerAttack(frame, *entry, stepEnds);
    return true;
}

}  // namespace game
