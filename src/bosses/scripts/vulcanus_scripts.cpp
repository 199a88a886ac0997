// The smith of the forge: the hammer whose blow sends a wave round a marked point, the walk to
// his anvil and its ringing that rains sparks round the target, the steam of the pipes on his
// back, the basalt columns and the room flooded with lava.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/landing_wave.h"
#include "bosses/scripts/script_pieces.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

constexpr std::uint8_t kHammer = 91;
constexpr std::uint8_t kAnvil = 92;
constexpr std::uint8_t kVent = 93;
constexpr std::uint8_t kColumns = 94;
constexpr std::uint8_t kLava = 95;

constexpr std::uint8_t kEffectScalded = 19;
constexpr std::uint8_t kAnvilStands = 1;

// Hammer.
constexpr float kHammerTurnRate = 1.5f;
constexpr float kHammerAimShare = 0.75f;
constexpr float kNearestBlow = 2.5f;
constexpr float kRaiseSeconds = 0.4f;
constexpr float kBlowSeconds = 0.5f;
constexpr float kBlowAt = 0.08f;
constexpr float kShortestHammerRecover = 0.3f;

// Anvil.
constexpr float kRootTwo = 1.4142135f;
constexpr float kArrivedBeyond = 0.75f;
constexpr float kStandAside = 0.785398f;  // he stands at 45 degrees to the anvil
constexpr float kStandTurnRate = 2.0f;
constexpr float kWalkTurnRate = 3.0f;
constexpr float kFacedAnvil = 0.12f;
constexpr float kGiveUpStuck = 0.6f;
constexpr float kSlowestWalk = 0.5f;
constexpr float kStuckAfter = 0.3f;
constexpr float kStuckShare = 0.3f;
constexpr float kShortestHammering = 1.0f;
constexpr std::uint8_t kMostAnvilBlows = 32;
constexpr float kBlowTurn = 2.4f;
constexpr float kSparkSpread = 0.7f;
constexpr float kSparkReach = 28.0f;
constexpr float kSparkHeight = 6.0f;
constexpr float kAfterAnvilSeconds = 0.8f;
constexpr float kReachPartShare = 0.8f;
constexpr float kReachWithoutHand = 8.0f;

// Vent.
constexpr float kShortestSteam = 0.4f;
constexpr float kPuffSeconds = 0.2f;
constexpr float kSteamHeight = 4.0f;
constexpr float kNearAnyFacing = 0.5f;
constexpr float kSteamRise = 2.0f;
constexpr float kNoAim = 0.1f;
constexpr float kAfterSteamSeconds = 0.6f;

// Columns and lava.
constexpr float kColumnsTurnRate = 3.0f;
constexpr float kStampSeconds = 0.5f;
constexpr std::uint32_t kMostColumns = 8;
constexpr float kColumnSeconds = 0.45f;
constexpr float kColumnsAfter = 0.2f;
constexpr float kFloodSeconds = 1.0f;

// How far the smith's hammer arm reaches: from the right hand's place in the model.
float HammerArmReach(const BossStep& step)
{
    const ModelPart* hand = BonePart(step.species, BoneId::kHandR);
    const float length = hand != nullptr ? std::fabs(hand->at.x) : kReachWithoutHand;
    return step.boss.scale * step.species.voxelSize * kReachPartShare * length;
}

// Where the hammer falls aiming at the target: ahead no farther than the arm and no nearer
// than 2.5 blocks, to the side no farther than the arm's side, and short of any wall.
Vector3 HammerAimPoint(const BossStep& step, const Vector3& target)
{
    const Creature& boss = step.boss;
    const Vector3 facing = BossFacing(step);
    const Vector3 side{facing.z, 0.0f, -facing.x};
    const Vector3 arm = FlatOffset(boss.position, HandGroundPoint(step.species, boss.position, boss.Yaw(), boss.scale));
    const Vector3 toTarget = FlatOffset(boss.position, target);
    const float forward = Dot(arm, facing);
    const float sideways = Dot(arm, side);
    const float along = std::clamp(Dot(toTarget, facing), std::min(kNearestBlow, forward), forward);
    const float lateral = std::clamp(Dot(toTarget, side), std::min(0.0f, sideways), std::max(0.0f, sideways));
    const Vector3 wanted = boss.position + facing * along + side * lateral;
    return creatures::TraceWalkXZ(step.world, boss.position, wanted);
}

ScriptEnd Hammer(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        if (boss.attackElapsed < kHammerAimShare * boss.attackDuration) {
            TurnBossToward(step, terms.target, kHammerTurnRate);
            Vector3 mark = HammerAimPoint(step, terms.target);
            mark.y = GroundHeightOr(step, mark.x, boss.position.y, mark.z, boss.position.y);
            SetAttackMarker(boss, boss.position, mark);
            boss.boss.attackClock = 0.0f;
        }
        if (StepTimeUp(boss)) NextBossStep(step, kRaiseSeconds);
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) {
            boss.boss.attackFlag = 0;
            NextBossStep(step, kBlowSeconds);
        }
        return ScriptEnd::kHandled;
    case 2:
        if (OnceAt(boss, kBlowAt)) {
            const Vector3 impact =
                boss.attackAnimating != 0
                    ? boss.leapTarget
                    : creatures::TraceWalkXZ(step.world, boss.position,
                                             HandGroundPoint(step.species, boss.position, boss.Yaw(), boss.scale));
            RunLandingWave(step, entry, impact, kHammerWave);
        }
        if (StepTimeUp(boss)) NextBossStep(step, std::max(kShortestHammerRecover, entry.recover));
        return ScriptEnd::kHandled;
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

// The walk to the anvil: arrived, he turns to stand beside it; blocked too long, he gives up.
ScriptEnd WalkToAnvil(const BossStep& step, const BossAttack& entry, float dist, float need)
{
    Creature& boss = step.boss;
    const Vector3 toAnvil = FlatOffset(boss.position, boss.boss.anvilPoint);
    if (dist <= need + kArrivedBeyond) {
        SettleBossBody(step);
        boss.targetYaw = std::atan2(toAnvil.x, toAnvil.z) - kStandAside;
        boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kStandTurnRate, step.dt);
        if (std::fabs(WrapAngle(boss.targetYaw - boss.Yaw())) < kFacedAnvil || StepTimeUp(boss)) {
            NextBossStep(step, entry.windup);
        }
        return ScriptEnd::kHandled;
    }
    if (boss.boss.attackValue > kGiveUpStuck || StepTimeUp(boss)) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s no llega a su yunque (se queda a %.1f bloques; le hacen falta %.1f)",
                      step.species.id.c_str(), static_cast<double>(dist), static_cast<double>(need));
        }
        EndBossAttack(step);
        return ScriptEnd::kHandled;
    }
    boss.targetYaw = std::atan2(toAnvil.x, toAnvil.z);
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kWalkTurnRate, step.dt);
    const float speed = std::max(kSlowestWalk, step.species.speed * BossSlowFactor(boss));
    boss.moving = 1;
    const float moved = DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    if (boss.attackElapsed > kStuckAfter) {
        TrackStuck(step, moved, speed, kStuckShare);
    } else {
        boss.boss.attackValue = 0.0f;
    }
    return ScriptEnd::kHandled;
}

// Each ring of the anvil rains sparks round the target, a little off it each time.
void StrikeAnvil(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const std::uint8_t n = boss.boss.attackCount;
    const float a = kBlowTurn * static_cast<float>(n);
    const Vector3 offset{kSparkSpread * std::sin(a), 0.0f, kSparkSpread * std::cos(a)};
    boss.boss.attackCount = static_cast<std::uint8_t>(n + 1);
    if (terms.dist <= kSparkReach && std::fabs(terms.target.y - boss.position.y) < kSparkHeight) {
        Vector3 mark = terms.target + offset;
        mark.y = GroundHeightOr(step, mark.x, terms.target.y, mark.z, terms.target.y);
        SetAttackMarker(boss, boss.position, mark);
        boss.boss.attackClock = 0.0f;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: ¡TAN! llueven chispas (%u) alrededor de un jugador a %.1f bloques",
                      step.species.id.c_str(), static_cast<unsigned>(n + 1), static_cast<double>(terms.dist));
        }
    } else if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: ¡TAN!, pero las chispas no llegan (el jugador está a %.1f bloques)",
                  step.species.id.c_str(), static_cast<double>(terms.dist));
    }
}

ScriptEnd Anvil(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    if (boss.boss.anvilState != kAnvilStands) {
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
    if (boss.attackStep == 0) {
        const float dist = HorizontalDistance(boss.position, boss.boss.anvilPoint);
        return WalkToAnvil(step, entry, dist, HammerArmReach(step) * kRootTwo);
    }
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 1:
        if (StepTimeUp(boss)) {
            boss.boss.attackCount = 0;
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s martillea su yunque", step.species.id.c_str());
            NextBossStep(step, std::max(kShortestHammering, entry.seconds));
        }
        return ScriptEnd::kHandled;
    case 2: {
        const std::uint32_t n = boss.boss.attackCount;
        const auto beats = static_cast<std::uint32_t>(std::floor(2.0f * boss.attackElapsed));
        if (n < kMostAnvilBlows && beats >= 3 * n + 1) StrikeAnvil(step, terms);
        if (StepTimeUp(boss)) NextBossStep(step, kAfterAnvilSeconds);
        return ScriptEnd::kHandled;
    }
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

// The cosine between a direction and the horizontal offset; 0 for an offset of 0.1 or less.
float CosineToward(const Vector3& direction, const Vector3& offset)
{
    const float d = HorizontalLength(offset);
    return d > kNoAim ? Dot(offset, direction) / d : 0.0f;
}

void SteamPuff(const BossStep& step, const ScriptTerms& terms, const BossAttack& entry, const Vector3& back,
               float c, float reach)
{
    Creature& boss = step.boss;
    const float halfWidth = 0.5f * boss.scale * step.species.width;
    const Vector3 source = boss.position + back * halfWidth + Vector3{0.0f, kSteamRise, 0.0f};
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const std::uint32_t bit = BossPlayerBit(player.index);
        if ((boss.boss.hitMask & bit) != 0) continue;
        const Vector3 offset = FlatOffset(boss.position, player.point);
        const float d = HorizontalLength(offset);
        if (d > reach || std::fabs(player.point.y - boss.position.y) > kSteamHeight) continue;
        if (d > kNearAnyFacing && Dot(offset, back) / d < c) continue;
        if (!SeesPlayer(step, terms.chest, player.point)) continue;
        boss.boss.hitMask |= bit;
        boss.boss.attackFlag = 1;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s escalda con el vapor a un jugador a %.1f bloques", step.species.id.c_str(),
                      static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, source, EntryDamage(step, entry), kEffectScalded, entry.burn);
    }
}

ScriptEnd Vent(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        if (StepTimeUp(boss)) {
            boss.boss.hitMask = 0;
            boss.boss.attackTally = 0.0f;
            boss.boss.attackFlag = 0;
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s suelta el vapor de las tuberías", step.species.id.c_str());
            NextBossStep(step, std::max(kShortestSteam, entry.seconds));
        }
        return ScriptEnd::kHandled;
    case 1: {
        const Vector3 back = BossFacing(step) * -1.0f;
        const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
        const float reach = 0.5f * boss.scale * step.species.width + entry.radius;
        boss.boss.attackTally -= step.dt;
        if (boss.boss.attackTally <= 0.0f) {
            boss.boss.attackTally = kPuffSeconds;
            SteamPuff(step, terms, entry, back, c, reach);
        }
        if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
        if (boss.boss.attackFlag == 0 && IsBossProbeOn()) {
            const bool behind = CosineToward(back, FlatOffset(boss.position, terms.target)) >= c;
            LogPrintf("SONDA jefe: %s: el vapor no te pilla (a %.1f bloques, llega a %.1f; %s)",
                      step.species.id.c_str(), static_cast<double>(terms.dist), static_cast<double>(reach),
                      behind ? "detrás de él" : "fuera de su corro");
        }
        NextBossStep(step, kAfterSteamSeconds);
        return ScriptEnd::kHandled;
    }
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

std::uint32_t ColumnCount(const BossAttack& entry) { return std::clamp<std::uint32_t>(entry.count, 1, kMostColumns); }

ScriptEnd Columns(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    switch (boss.attackStep) {
    case 0:
        TurnBossToward(step, terms.target, kColumnsTurnRate);
        if (StepTimeUp(boss)) {
            Vector3 mark = terms.target;
            mark.y = GroundHeightOr(step, mark.x, mark.y, mark.z, terms.target.y);
            SetAttackMarker(boss, boss.position, mark);
            boss.boss.attackClock = 0.0f;
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s pisa fuerte: %u columnas de basalto alrededor de (%.0f, %.0f, %.0f)",
                          step.species.id.c_str(), ColumnCount(entry), static_cast<double>(mark.x),
                          static_cast<double>(mark.y), static_cast<double>(mark.z));
            }
            NextBossStep(step, kStampSeconds);
        }
        return ScriptEnd::kHandled;
    case 1:
        if (StepTimeUp(boss)) {
            NextBossStep(step, static_cast<float>(ColumnCount(entry)) * kColumnSeconds + entry.delay + kColumnsAfter);
        }
        return ScriptEnd::kHandled;
    default:
        return ScriptEnd::kEndWhenTimeUp;
    }
}

ScriptEnd Lava(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    SettleBossBody(step);
    if (boss.attackStep != 0) return ScriptEnd::kEndWhenTimeUp;
    if (StepTimeUp(boss)) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: ¡la sala se inunda de lava! (%.0f bloques, %.0f s)", step.species.id.c_str(),
                      static_cast<double>(entry.radius), static_cast<double>(entry.seconds));
        }
        NextBossStep(step, kFloodSeconds);
    }
    return ScriptEnd::kHandled;
}

}  // namespace

ScriptEnd VulcanusScript(const BossStep& step, const ScriptTerms& terms)
{
    switch (step.boss.attackId) {
    case kHammer: return Hammer(step, terms);
    case kAnvil: return Anvil(step, terms);
    case kVent: return Vent(step, terms);
    case kColumns: return Columns(step, terms);
    case kLava: return Lava(step, terms);
    default:
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
}

}  // namespace game
