// The trident colossus's attacks: the solar trident falling on a mark that follows the target,
// the statue pose that only its chest sun can be hurt in and that it breaks with a trident
// blow, the golden rays running out in a fan along the ground, and the stamp that raises the
// whirlpools (the effects pass raises and moves them).
#include <algorithm>
#include <cmath>

#include "bosses/choice/kind_lists.h"
#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/ground/ray_masks.h"
#include "bosses/ground/shock_waves.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kSolarTrident;
using boss_moves::kStatuePose;
using boss_moves::kGoldenRays;
using boss_moves::kCrushingWhirlpools;

constexpr std::uint8_t kEffectNone = 0;
// Far above any real distance, so the first std::min in BurnAlongRay replaces it with a measured
// one.
constexpr float kNoMiss = 1e9f;
// Closer than this the offset to the target is too short to give atan2 a meaningful direction, so
// the boss keeps its yaw.
constexpr float kFacesTargetBeyond = 0.1f;
// Length of the falling step for both the solar trident and the blow that breaks the pose. It must
// stay above kPoseBlowAt, or that blow's moment would lie past the end of its step.
constexpr float kTridentFallSeconds = 0.6f;

// Solar trident.
constexpr float kTridentTurnRate = 1.2f;
// Share of the aim during which the mark still moves. With an aim of 2 s it follows for 1.5 s,
// then stays fixed for the last 0.5 s and the 0.3 s hold, which leaves the target 0.8 s to get
// out.
constexpr float kMarkFollowsShare = 0.75f;
constexpr float kTridentHoldSeconds = 0.3f;
const char* const kTridentName = "el tridente";

// Statue pose.
constexpr float kPoseTurnRate = 1.0f;
constexpr float kShortestPose = 0.5f;
constexpr float kPoseBlowAt = 0.25f;
const char* const kPoseBlowName = "el tridentazo que rompe la pose";

// Golden rays.
constexpr float kRaysTurnRate = 2.0f;
constexpr float kShortestRays = 0.4f;
constexpr float kSweepFloorSeconds = 0.05f;
constexpr float kRayStart = 3.0f;
// Horizontal reach of a ray's tip. The probe text in RaysRun spells this number out, so the two
// change together.
constexpr float kRayBurnRadius = 1.6f;
// Height is tested apart from the horizontal distance, up to this many blocks above or below the
// tip.
constexpr float kRayHeightSpan = 3.0f;
const Vector3 kOneUp{0.0f, 1.0f, 0.0f};

// Whirlpools.
constexpr float kStampTurnRate = 1.5f;
constexpr float kShortestStampRecover = 0.5f;
constexpr std::uint32_t kMostWhirlpools = 6;

// The yaw turns to the target at once (no turning), unless the target stands on the boss.
void FaceTargetAtOnce(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (terms.dist <= kFacesTargetBeyond) return;
    // Yaw 0 looks along +Z, hence x before z: a target straight along +X gives pi/2. RaysAim turns
    // the yaw back into a direction with the matching sin and cos.
    boss.targetYaw = std::atan2(terms.target.x - boss.position.x, terms.target.z - boss.position.z);
    SnapToAim(boss);
}

// Solar trident: the choice has marked the first landing point already.

ScriptEnd TridentAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Turning and marking stop together, so the boss keeps facing the place where the trident will
    // land.
    if (boss.attackElapsed < kMarkFollowsShare * boss.attackDuration) {
        TurnBossToward(step, terms.target, kTridentTurnRate);
        PlanBossLeap(step, terms.target, terms.entry->max);
    }
    if (StepTimeUp(boss)) NextBossStep(step, kTridentHoldSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd TridentHold(const BossStep& step, const ScriptTerms& /*terms*/)
{
    if (StepTimeUp(step.boss)) {
        // Both steps that lead into a FallShockTest clear this flag just before moving on, here
        // and in PoseHeld.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kTridentFallSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd TridentFalls(const BossStep& step, const ScriptTerms& terms)
{
    // The blow is due from the very start of the step. The rest of the 0.6 s only plays out before
    // the recovery begins.
    if (OnceAt(step.boss, 0.0f)) FallShockTest(step, *terms.entry, kTridentName);
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Statue pose: while it lasts the blows weigh by the hit multiplier (only the chest sun).

ScriptEnd PoseTurn(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kPoseTurnRate);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se queda en pose de estatua %.1f s: los golpes le rebotan, salvo en el sol del pecho "
                  "(x%.1f)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->seconds),
                  static_cast<double>(terms.entry->weak));
    }
    // An entry with 0 seconds still holds the pose for 0.5 s. The hit multiplier `weak` is only
    // reported in this step, not applied.
    NextBossStep(step, std::max(kShortestPose, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

ScriptEnd PoseHeld(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The statue does not turn while it holds, so the target may be behind it by now. The boss
    // snaps round and marks the landing point once, from where the target stands at this moment;
    // unlike the trident's aim, the mark does not follow before it.
    FaceTargetAtOnce(step, terms);
    PlanBossLeap(step, terms.target, terms.entry->max);
    boss.boss.attackFlag = 0;
    NextBossStep(step, kTridentFallSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd PoseBroken(const BossStep& step, const ScriptTerms& terms)
{
    // The blow waits for 0.25 s of the 0.6 s step, so a target still has that long to leave the
    // mark set at the end of the pose.
    if (OnceAt(step.boss, kPoseBlowAt)) FallShockTest(step, *terms.entry, kPoseBlowName);
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// Golden rays.

std::int32_t RayCount(const BossAttack& entry)
{
    // Clamping comes before the cast, so a huge count cannot turn negative. A count of 0 gives one
    // ray and 20 gives seven, which keeps every ray number inside the masks.
    return static_cast<std::int32_t>(std::clamp(entry.count, 1u, static_cast<std::uint32_t>(kMostRays)));
}

ScriptEnd RaysAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kRaysTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    // The snap comes before the yaw is read, because the marker is laid along that yaw. A boss
    // still short of its aim would otherwise send the fan beside the target.
    FaceTargetAtOnce(step, terms);
    const float a = boss.Yaw();
    // The marker lies on the middle line of the fan at its full length: yaw 0 and radius 20 put it
    // 20 blocks along +Z.
    SetAttackMarker(boss, boss.position + Vector3{std::sin(a), 0.0f, std::cos(a)} * entry.radius);
    ScanAttackFanClearance(boss, step.world, entry);
    // Bits left from an earlier cast would make RayHasBurned skip those players, so the masks are
    // emptied before the rays run.
    ClearRayMasks(boss);
    boss.boss.attackTally = kNoMiss;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s abre el sol del pecho: %u rayos en abanico de %.0f grados, hasta %.0f bloques en "
                  "%.1f s (un jugador a %.1f)",
                  step.species.id.c_str(), static_cast<unsigned>(RayCount(entry)), static_cast<double>(entry.angle),
                  static_cast<double>(entry.radius), static_cast<double>(entry.seconds),
                  static_cast<double>(terms.dist));
    }
    NextBossStep(step, std::max(kShortestRays, entry.seconds));
    return ScriptEnd::kHandled;
}

// Ray i's tip burns each player near it once; every ray keeps its own bit for every player.
void BurnAlongRay(const BossStep& step, const ScriptTerms& terms, std::int32_t i, std::int32_t n, const Vector3& tip)
{
    Creature& boss = step.boss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = HorizontalLength(player.point - tip);
        // Measured before the skips below, so the closest distance also counts players already
        // burned or standing too high or low.
        boss.boss.attackTally = std::min(boss.boss.attackTally, d);
        if (RayHasBurned(boss, i, player.index) || d > kRayBurnRadius) continue;
        if (std::fabs(player.point.y - tip.y) > kRayHeightSpan) continue;
        // The bit is set before the blow, so the ray cannot burn this player again in later steps
        // while its tip is still near. Another ray can, since it has its own mask.
        MarkRayBurned(boss, i, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el rayo %u/%u quema a un jugador (a %.1f bloques de la punta)",
                      step.species.id.c_str(), static_cast<unsigned>(i + 1), static_cast<unsigned>(n),
                      static_cast<double>(d));
        }
        // The blow starts one block above the tip and carries no effect and no push.
        BossHitPlayer(step, player.point, tip + kOneUp, HitDamage(step, terms), kEffectNone, 0.0f);
    }
}

ScriptEnd RaysRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const std::int32_t n = RayCount(entry);
    // Share of the sweep already run: 0.5 s into a 2 s step gives 0.25. The floor keeps a zero
    // duration from dividing by zero, and the clamp holds the tips at their end when the step
    // overruns.
    const float p = std::clamp(boss.attackElapsed / std::max(kSweepFloorSeconds, boss.attackDuration), 0.0f, 1.0f);
    for (std::int32_t i = 0; i < n; ++i) {
        Vector3 tip;
        Vector3 direction;
        // A ray for which AttackFanRay answers false burns nobody in this step; the others go on.
        if (AttackFanRay(boss, entry, i, p, kRayStart, tip, direction)) BurnAlongRay(step, terms, i, n, tip);
    }
    // Tested after the burning, so the last step still burns at its tips before the recovery
    // starts.
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (!AnyRayBurned(boss) && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: los rayos dorados no pillan a nadie (el jugador más cerca de una punta, a %.1f "
                  "bloques; queman a 1,6)",
                  step.species.id.c_str(), static_cast<double>(boss.boss.attackTally));
    }
    return StartRecoveryStep(step, terms);
}

// Crushing whirlpools: the stamp; the closing step that follows is when they rise.

ScriptEnd Stamp(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kStampTurnRate);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s pisa: %u remolinos aplastantes (%.0f s, arrastran %.1f bloques/s a %.1f bloques; un "
                  "jugador a %.1f)",
                  step.species.id.c_str(), std::clamp(entry.count, 1u, kMostWhirlpools),
                  static_cast<double>(entry.seconds), static_cast<double>(entry.pull),
                  static_cast<double>(entry.radius), static_cast<double>(terms.dist));
    }
    // Unlike the other three attacks, this one does not use StartRecoveryStep: the step that
    // follows takes `recover` with its own floor of 0.5 s. The entry's `seconds` and the clamped
    // count only go to the probe line.
    NextBossStep(step, std::max(kShortestStampRecover, entry.recover));
    return ScriptEnd::kHandled;
}

// A row's position is its step number, and NextBossStep moves to the next one. The recovery
// started from the last row therefore falls past the table, where the closing step ends the
// attack. Reordering rows changes the sequence.
constexpr AttackStepSpec kTridentSteps[] = {{TridentAim}, {TridentHold}, {TridentFalls}};
constexpr AttackStepSpec kPoseSteps[] = {{PoseTurn}, {PoseHeld}, {PoseBroken}};
constexpr AttackStepSpec kRaysSteps[] = {{RaysAim}, {RaysRun}};
constexpr AttackStepSpec kWhirlpoolSteps[] = {{Stamp}};

constexpr SteppedAttack kPoseidonAttacks[] = {
    {kSolarTrident, kTridentSteps},
    {kStatuePose, kPoseSteps},
    {kGoldenRays, kRaysSteps},
    {kCrushingWhirlpools, kWhirlpoolSteps},
};

}  // namespace

ScriptEnd PoseidonScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kPoseidonAttacks);
}

}  // namespace game
