// The void behemoth: a charge that runs the players over and skids, the abyss core that bites
// whoever it drags close, the checkerboard of antimatter holes and the run through the torn
// arena. The pull, the burning trail and the lava are the attack effects' work.
#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/volcanic_boss_steps.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

// This floor also guards the division in the skid, so a recover time of 0 still gives a divisor of
// 0.3.
constexpr float kShortestRecover = 0.3f;
constexpr float kShortestHold = 0.5f;
constexpr float kLongestHold = 6.3f;

// Running the players over (magma charge, torn arena).
constexpr float kRunOverPerScale = 3.2f;
constexpr float kBelowRun = 1.5f;
constexpr float kAboveRun = 5.0f;
// These two place the source point of a run-over blow relative to the player, not to the boss.
constexpr float kBlowBack = 1.5f;
constexpr float kBlowRaise = 0.9f;
constexpr std::uint8_t kEffectRunOver = 49;

// Magma charge.
constexpr float kSkidShare = 0.6f;
constexpr float kSkidMoving = 0.1f;
constexpr float kSkidDriving = 0.05f;

// Void grasp.
constexpr float kGraspTurnRate = 2.0f;
constexpr float kHoldTurnRate = 1.0f;
constexpr float kBiteEvery = 1.0f;
constexpr float kCoreReachPerScale = 3.5f;
constexpr float kCoreReachExtra = 1.0f;
constexpr float kBelowCore = 1.5f;  // below the boss's feet
constexpr float kAboveCore = 2.0f;
constexpr std::uint8_t kEffectCoreBite = 50;
constexpr float kCoreBiteSlowSeconds = 1.5f;

// Antimatter.
constexpr float kSmallestCell = 2.0f;
constexpr float kLargestCell = 8.0f;
constexpr float kBoardHeight = 2.0f;
constexpr std::uint8_t kEffectHole = 51;
constexpr float kHoleSlowSeconds = 3.0f;

// Torn arena.
constexpr float kTearTurnRate = 1.5f;
constexpr float kRunTurnRate = 2.5f;
constexpr float kStandWithin = 2.5f;
constexpr std::uint32_t kFewestSlabs = 3;
constexpr std::uint32_t kMostSlabs = 9;
constexpr float kShortestRun = 1.0f;
constexpr float kLongestRun = 6.3f;

float Recovery(const ScriptTerms& terms) { return std::max(kShortestRecover, terms.entry->recover); }

// An entry of 0 seconds still holds for 0.5 and one of 8 is cut to 6.3. The void hold and each
// antimatter colour take their length from here.
float HoldSeconds(const ScriptTerms& terms) { return std::clamp(terms.entry->seconds, kShortestHold, kLongestHold); }

// A scale under 1 counts as 1, so the reach is at least 3.2 blocks; a scale of 1.5 gives 4.8.
float RunOverReach(const Creature& boss) { return std::max(boss.scale, 1.0f) * kRunOverPerScale; }

// The players within the run-over reach of the line from the boss to its snout, once each per
// attack. The charge keeps the nearest distance in the tally; the run through the torn arena
// does not.
void RunOverPlayers(const BossStep& step, const ScriptTerms& terms, bool charge)
{
    Creature& boss = step.boss;
    const Vector3 snout = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    const Vector3 facing = BossFacing(step);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // During a charge a player already hit is still measured for the tally, but can't be hit
        // again. In the torn arena it is skipped at once.
        const bool marked = (boss.boss.hitMask & BossPlayerBit(player.index)) != 0;
        if (marked && !charge) continue;
        const float d = creatures::DistanceToSegmentXZ(player.point, boss.position, snout);
        // The distance is taken before the height test, so a player far above the boss can bring
        // the tally below the reach without being hit.
        if (charge) boss.boss.attackTally = std::min(boss.boss.attackTally, d);
        if (marked || d > RunOverReach(boss)) continue;
        if (player.point.y < boss.position.y - kBelowRun || player.point.y > boss.position.y + kAboveRun) continue;
        // This runs every frame of the run, so the bit is what keeps one contact from turning into
        // a blow per frame.
        TakeHitBit(boss, player.index);
        if (charge && IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: la carga arrolla a un jugador (a %.1f bloques de la línea de su centro a su morro)",
                      step.species.id.c_str(), static_cast<double>(d));
        } else if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s arrolla a un jugador corriendo por la arena rota", step.species.id.c_str());
        }
        // The source lies behind the player along the boss's facing, and a little higher. For a
        // facing of (0, 0, 1) and a player at (4, 0, 10) it is (4, 0.9, 8.5).
        const Vector3 source = player.point - facing * kBlowBack + Vector3{0.0f, kBlowRaise, 0.0f};
        BossHitPlayer(step, player.point, source, HitDamage(step, terms), kEffectRunOver, 0.0f);
    }
}

}  // namespace

// Magma charge.

ScriptEnd MagmaChargeWindUp(const BossStep& step, const ScriptTerms& terms)
{
    ChargeWindUp(step, terms, ChargeShape{2.5f, 1.0f, terms.entry->max, 2.5f});
    return ScriptEnd::kHandled;
}

// The boss moves first and the hits are tested from its new position, so the frame that ends the
// charge can still run somebody over. The step lasts until ChargeOver says so, not until a time is
// up.
ScriptEnd MagmaChargeRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    ChargeMove(step, terms);
    RunOverPlayers(step, terms, true);
    if (!ChargeOver(boss)) return ScriptEnd::kHandled;
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: la carga no pilla a nadie (el jugador más cerca de la línea de su centro a su morro, "
                  "a %.1f bloques; pega a 3,2)%s",
                  step.species.id.c_str(), static_cast<double>(boss.boss.attackTally), ChargeWallSuffix(boss));
    }
    NextBossStep(step, Recovery(terms));
    return ScriptEnd::kHandled;
}

// The skid is the closing step: the boss slides on, slowing to a stop.
ScriptEnd MagmaChargeSkid(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Falls from 1 to 0 over the step: with 1.2 s, it is 0.75 at 0.3 s and 0.25 at 0.9 s. The
    // outer max keeps a late frame from driving the boss backwards.
    const float k = std::max(0.0f, 1.0f - boss.attackElapsed / std::max(kShortestRecover, boss.attackDuration));
    const float speed = terms.entry->speed * WalkSpeed(step) * kSkidShare * k * BossSpeedMultiplier(boss);
    // The moving flag drops a little before the drive does: in a skid of 1.2 s the flag goes off
    // at about 1.08 s and the drive at about 1.14 s. The yaw passed is the boss's own, so it
    // slides on without turning to the target.
    boss.moving = k > kSkidMoving ? 1 : 0;
    DriveBossBody(step, speed, k > kSkidDriving ? 1.0f : 0.0f, false, boss.Yaw());
    return ScriptEnd::kEndWhenTimeUp;
}

// Void grasp.

ScriptEnd VoidGraspWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kGraspTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // A zero countdown makes the first frame of the hold bite at once.
    boss.boss.attackTally = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el vacío arrastra a %.0f bloques (%.1f bloques/s, %.1f s; un jugador a %.1f)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->radius),
                  static_cast<double>(terms.entry->pull), static_cast<double>(terms.entry->seconds),
                  static_cast<double>(terms.dist));
    }
    NextBossStep(step, HoldSeconds(terms));
    return ScriptEnd::kHandled;
}

// The tally is a countdown to the next bite here, not a distance. No hit mask is used, so a player
// who stays near the core is bitten again each time it runs out.
ScriptEnd VoidGraspHold(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kHoldTurnRate);
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // The countdown is set, not added to, so a late frame delays the following bites and two
        // never come less than a second apart.
        boss.boss.attackTally = kBiteEvery;
        const Vector3 core = WeakPointPosition(boss, step.species);
        // Measured level from the weak point, not from the boss's centre. At scale 2 the reach is
        // 8 blocks.
        const float reach = kCoreReachPerScale * boss.scale + kCoreReachExtra;
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            const float d = HorizontalLength(player.point - core);
            // The height window hangs from two points: its bottom from the boss's feet and its top
            // from the core, so it grows taller when the core sits higher.
            if (d > reach || player.point.y < boss.position.y - kBelowCore || player.point.y > core.y + kAboveCore) {
                continue;
            }
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s: el núcleo de abismo muerde a un jugador (a %.1f bloques)",
                          step.species.id.c_str(), static_cast<double>(d));
            }
            BossHitPlayer(step, player.point, core, HitDamage(step, terms), kEffectCoreBite, kCoreBiteSlowSeconds);
        }
    }
    // The time is checked after the bite, so a bite due on the last frame still lands.
    if (StepTimeUp(boss)) NextBossStep(step, Recovery(terms));
    return ScriptEnd::kHandled;
}

// Antimatter: each colour has a mask of its own (the hit mask, cleared when the second colour
// opens), so every player keeps its own bit in both and is hit at most once per colour.

unsigned CheckerColour(const Vector3& centre, const Vector3& point, float cell)
{
    // Adding 0.5 puts the middle of a cell, not a corner, on the centre. With cells of 4, an
    // offset of 1.9 falls in cell 0 and one of 2 in cell 1.
    const auto cx = static_cast<std::int32_t>(std::floor((point.x - centre.x) / cell + 0.5f));
    const auto cz = static_cast<std::int32_t>(std::floor((point.z - centre.z) / cell + 0.5f));
    // The lowest bit gives the parity on both sides of the centre: an offset of -3 with cells of 4
    // is cell -1, whose bit is 1, so the colours keep alternating. Cells (1, 0) and (0, 1) are
    // colour 1, (1, 1) is colour 0.
    return static_cast<unsigned>((cx & 1) ^ (cz & 1));
}

namespace {

// The entry's `pool` is the cell's side here. The lower bound also keeps CheckerColour from
// dividing by zero.
float CellSize(const BossAttack& entry) { return std::clamp(entry.pool, kSmallestCell, kLargestCell); }

}  // namespace

ScriptEnd AntimatterWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Bits left set here would spare those players from the first colour.
    boss.boss.hitMask = 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el damero de antimateria (casillas de %.0f bloques hasta %.0f; un jugador a %.1f): se "
                  "abren las de un color",
                  step.species.id.c_str(), static_cast<double>(CellSize(*terms.entry)),
                  static_cast<double>(terms.entry->radius), static_cast<double>(terms.dist));
    }
    NextBossStep(step, HoldSeconds(terms));
    return ScriptEnd::kHandled;
}

// Serves both colours: step 1 opens colour 0, the step after it colour 1. Players are tested on
// each frame, so one who walks onto an open cell late in the step is hit as well.
ScriptEnd AntimatterHoles(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const unsigned colour = boss.attackStep == 1 ? 0u : 1u;
    // The board is laid around this point, not around the boss, so the cells stay put if the boss
    // moves.
    const Vector3& centre = boss.leapTarget;
    const float cell = CellSize(*terms.entry);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        if (HorizontalLength(player.point - centre) > terms.entry->radius) continue;
        // The height counts both ways from the centre, so a player more than 2 blocks above or
        // below it escapes.
        if (std::fabs(player.point.y - centre.y) > kBoardHeight) continue;
        if (CheckerColour(centre, player.point, cell) != colour) continue;
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: un agujero de antimateria se abre bajo un jugador (color %u)",
                      step.species.id.c_str(), colour);
        }
        // The source sits 0.3 above the player's own point and not at the cell's middle, so it has
        // no sideways offset from the player.
        BossHitPlayer(step, player.point, player.point + Vector3{0.0f, 0.3f, 0.0f}, HitDamage(step, terms), kEffectHole,
                      kHoleSlowSeconds);
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (colour == 0) {
        boss.boss.hitMask = 0;
        NextBossStep(step, HoldSeconds(terms));
    } else {
        // The flag is lowered only after the second colour; between the two the attack is still
        // under way.
        boss.attackAnimating = 0;
        NextBossStep(step, Recovery(terms));
    }
    return ScriptEnd::kHandled;
}

// Torn arena.

ScriptEnd TearArenaWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kTearTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // RunOverPlayers skips marked players for the whole run, so an old bit would make its player
    // immune to it.
    boss.boss.hitMask = 0;
    boss.boss.attackValue = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s desgarra la arena: %u losas y lava hasta %.0f bloques; corre %.0f s (súbete a una "
                  "losa)",
                  step.species.id.c_str(), std::clamp(terms.entry->count, kFewestSlabs, kMostSlabs),
                  static_cast<double>(terms.entry->radius), static_cast<double>(terms.entry->seconds));
    }
    NextBossStep(step, std::clamp(terms.entry->seconds, kShortestRun, kLongestRun));
    return ScriptEnd::kHandled;
}

ScriptEnd TearArenaRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kRunTurnRate);
    // Unlike the skid's speed, this one also takes BossSlowFactor.
    const float speed = WalkSpeed(step) * terms.entry->speed * BossSpeedMultiplier(boss) * BossSlowFactor(boss);
    // Within 2.5 blocks of the target the boss stops driving but keeps turning, and it can still
    // run over whoever is in reach.
    const bool runs = terms.dist > kStandWithin;
    if (runs) boss.moving = 1;
    DriveBossBody(step, speed, runs ? 1.0f : 0.0f, false, boss.Yaw());
    RunOverPlayers(step, terms, false);
    if (StepTimeUp(boss)) {
        boss.attackAnimating = 0;
        NextBossStep(step, Recovery(terms));
    }
    return ScriptEnd::kHandled;
}

}  // namespace game
