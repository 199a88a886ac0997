// The dwarf king's attacks: a charge along its drill that stuns whoever it catches, and a
// tunnel under the target that throws the players above it when the king bursts out. The
// shells and the seismic fan are in dwarf_king_volleys.cpp.
#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/dwarf_king_moves.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kDrillCharge;
using boss_moves::kExcavate;
using boss_moves::kShrapnel;
using boss_moves::kSeismicWaves;

// Floor in seconds for the recovery steps and for the rumble, so a table value of zero still
// leaves a step of 0.3 s.
constexpr float kShortestRecover = 0.3f;

// Drill charge.
constexpr float kDrillTurnRate = 3.0f;
constexpr float kDrillSlowest = 0.5f;
constexpr float kDrillLongest = 2.5f;
// Measured on the horizontal plane from the line between the king's position and the drill's tip.
// The miss line in DrillRun spells this value out in its text, so the two change together.
constexpr float kDrillReach = 2.2f;
constexpr float kDrillBelow = 1.5f;
constexpr float kDrillAbove = 3.5f;
constexpr float kDrillSourceBack = 1.5f;
constexpr float kDrillSourceRise = 0.9f;
constexpr std::uint8_t kDrillEffect = 32;

// Excavate.
constexpr float kDigTurnRate = 2.0f;
// Keeps the divisor in DigIn above zero even when the entry's speed is zero.
constexpr float kSlowestDig = 2.0f;
// Renewed on each call of Tunnel and Rumble, so it has to outlast the gap between two calls.
constexpr float kUndergroundGrace = 0.25f;
constexpr float kShortestTunnel = 0.5f;
constexpr float kLongestTunnel = 6.0f;
constexpr float kArrived = 0.6f;
constexpr float kTunnelTurnRate = 6.0f;
constexpr float kTurnAfterSurfacing = 0.8f;
constexpr float kSurfaceBelow = 1.5f;
constexpr float kSurfaceAbove = 3.5f;
constexpr std::uint8_t kSurfaceEffect = 33;

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

bool HeightWithin(float y, float base, float below, float above) { return y >= base - below && y <= base + above; }

ScriptEnd RecoverWhenTimeUp(const BossStep& step, const ScriptTerms& terms)
{
    if (StepTimeUp(step.boss)) NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- drill charge ------------------------------------------------------------------------------

ScriptEnd DrillWindUp(const BossStep& step, const ScriptTerms& terms)
{
    ChargeWindUp(step, terms, {kDrillTurnRate, kDrillSlowest, terms.entry->max, kDrillLongest});
    return ScriptEnd::kHandled;
}

// Every player near the line from the king to the drill's tip is caught once per charge.
void DrillTest(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    Vector3 grip;
    Vector3 tip;
    // Without a weapon segment nothing is tested on this call, and the hit mask and the tally keep
    // their values.
    if (!HeldWeaponSegment(boss, step.species, grip, tip)) return;
    const Vector3 facing = BossFacing(step);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceToSegmentXZ(player.point, boss.position, tip);
        // Taken before the filters below, so the tally also counts players outside the height
        // band. It feeds the miss line and decides no hit.
        boss.boss.attackTally = std::min(boss.boss.attackTally, d);
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0 || d > kDrillReach) continue;
        if (!HeightWithin(player.point.y, boss.position.y, kDrillBelow, kDrillAbove)) continue;
        // The bit is taken after the reach and height checks, so a player who was too high on one
        // call can still be caught later in the same charge.
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el taladro pilla a un jugador (a %.1f bloques de la línea de su pecho a la broca)",
                      SpeciesName(step), d);
        }
        // The source lies 1.5 blocks from the player against the king's facing, so the blow comes
        // from the king's side even when the drill has already passed him. Facing +z with a player
        // at z = 10, it is at z = 8.5.
        const Vector3 source = player.point - facing * kDrillSourceBack + Vector3{0.0f, kDrillSourceRise, 0.0f};
        BossHitPlayer(step, player.point, source, HitDamage(step, terms), kDrillEffect, terms.entry->stun);
    }
}

ScriptEnd DrillRun(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Moving comes first, so the test measures from where the king now stands, and the call on
    // which the charge ends still tests the players.
    ChargeMove(step, terms);
    DrillTest(step, terms);
    if (!ChargeOver(boss)) return ScriptEnd::kHandled;
    // An empty mask means the whole run caught nobody, and the tally then holds the closest
    // approach. DrillTest only adds to the mask and lowers the tally, so both must start fresh for
    // each charge.
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el taladro no pilla a nadie (el jugador más cerca de la línea de su pecho a la "
                  "broca, a %.1f bloques; pega a 2,2)%s",
                  SpeciesName(step), boss.boss.attackTally, ChargeWallSuffix(boss));
    }
    NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- excavate ----------------------------------------------------------------------------------

float DigSpeed(const BossStep& step, const ScriptTerms& terms)
{
    return std::max(kSlowestDig, WalkSpeed(step) * terms.entry->speed);
}

// Under the ground the players' blows find nothing to hit.
void StayUnderground(const BossStep& step)
{
    float& grace = step.boss.stats.graceTimer;
    // The maximum leaves a longer grace period untouched.
    grace = std::max(grace, kUndergroundGrace);
    // PlaceBoss carries the king through the tunnel, so no velocity may be left to move the body
    // as well.
    step.boss.body.velocity = Vector3{};
}

ScriptEnd DigIn(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kDigTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Both marks start at the entrance. attackStart stays there as the last resort for surfacing,
    // while Tunnel moves attackAim forward to the latest spot where the body fits.
    boss.boss.attackStart = boss.position;
    boss.boss.attackAim = boss.position;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se mete en el suelo con el taladro (un jugador a %.1f bloques)", SpeciesName(step),
                  terms.dist);
    }
    // One second of margin on top of the straight run. At 5 blocks per second, a target 20 blocks
    // away gives 1 + 4 = 5 s, and one 40 blocks away gives 9 s, cut to 6.
    NextBossStep(step, std::clamp(1.0f + terms.dist / DigSpeed(step, terms), kShortestTunnel, kLongestTunnel));
    return ScriptEnd::kHandled;
}

// One move of the tunnel along the ground surface toward the target; true once there (or
// where the ground cannot be followed).
bool TunnelMove(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 offset{terms.target.x - boss.position.x, 0.0f, terms.target.z - boss.position.z};
    const float d = HorizontalLength(offset);
    // Returning here also keeps the division by d below away from zero.
    if (d < kArrived) return true;
    // Capped at the remaining distance so the king cannot overshoot. At speed 5 with dt 0.05 he
    // travels 0.25 blocks, which is 0.025 of an offset 10 blocks long.
    const float travel = std::min(DigSpeed(step, terms) * step.dt, d);
    const Vector3 next = boss.position + offset * (travel / d);
    float ground = 0.0f;
    // The search starts from the king's present height. When it fails he stays where he is, and
    // Tunnel treats that as an arrival.
    if (!FindGroundBelow(step, next.x, boss.position.y, next.z, ground)) return true;
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), std::atan2(offset.x, offset.z), kTunnelTurnRate, step.dt);
    // The wanted yaw follows the smoothed one, so no older turn is left pending.
    boss.targetYaw = boss.view.yaw;
    PlaceBoss(step, {next.x, ground, next.z});
    return false;
}

ScriptEnd Tunnel(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    StayUnderground(step);
    // The move runs before the fit test, so attackAim records the spot just reached. A spot that
    // is too tight leaves the earlier mark in place.
    const bool arrived = TunnelMove(step, terms);
    if (BodyFitsAtPoint(step, boss.position, BossBodyWidth(step), BossBodyHeight(step))) {
        boss.boss.attackAim = boss.position;
    }
    // Whichever comes first ends the tunnel: a target who keeps running cannot hold the king below
    // past the time set in DigIn.
    if (!arrived && !StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s retumba bajo tierra a %.1f bloques de un jugador: sale en %.1f s", SpeciesName(step),
                  terms.dist, terms.entry->delay);
    }
    NextBossStep(step, std::max(kShortestRecover, terms.entry->delay));
    return ScriptEnd::kHandled;
}

// Where the king comes up: beside its spot when its body does not fit there, else farther back
// on its path, else where it went in. The reason the probe line gives.
const char* SurfacingPoint(const BossStep& step, Vector3& point)
{
    const Creature& boss = step.boss;
    const float w = BossBodyWidth(step);
    const float h = BossBodyHeight(step);
    switch (FindBodyFit(step, boss.position, w, h, point)) {
    case BodyFit::kHere:
        return "";
    case BodyFit::kAside:
        return " (no cabía justo ahí: sale al lado)";
    case BodyFit::kNowhere:
        break;
    }
    // Tested again because the mark may still be the entrance, which DigIn stored without a fit
    // test.
    if (BodyFitsAtPoint(step, boss.boss.attackAim, w, h)) {
        point = boss.boss.attackAim;
        return " (no cabía: sale más atrás en su camino)";
    }
    // Taken without a test, since the king stood there before he dug in.
    point = boss.boss.attackStart;
    return " (no cabía: sale donde se metió)";
}

void Surface(const BossStep& step, const ScriptTerms& terms)
{
    Vector3 point;
    const char* reason = SurfacingPoint(step, point);
    // The king is placed before the blows, and distances are measured from the final point, so a
    // king pushed aside hits around where he really comes up.
    PlaceBoss(step, point);
    const BossAttack& entry = *terms.entry;
    float nearest = kNoMissYet;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceXZ(player.point, point);
        nearest = std::min(nearest, d);
        if (d > entry.radius || !HeightWithin(player.point.y, point.y, kSurfaceBelow, kSurfaceAbove)) continue;
        // The surfacing point itself is the source, and the last argument is the entry's height,
        // where the drill passes its stun.
        BossHitPlayer(step, player.point, point, HitDamage(step, terms), kSurfaceEffect, entry.height);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s sale del suelo debajo de un jugador y lo lanza%s", SpeciesName(step), reason);
        return;
    }
    LogPrintf("SONDA jefe: %s sale del suelo sin pillar a nadie (el jugador más cerca, a %.1f bloques; pega a %.1f)%s",
              SpeciesName(step), nearest, entry.radius, reason);
}

ScriptEnd Rumble(const BossStep& step, const ScriptTerms& terms)
{
    StayUnderground(step);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    // Runs once per attack, because the step changes right after it. From then on the grace is no
    // longer renewed and the king can be hit once the remainder runs out.
    Surface(step, terms);
    NextBossStep(step, kTurnAfterSurfacing);
    return ScriptEnd::kHandled;
}

ScriptEnd TurnAfterSurfacing(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kDigTurnRate);
    return RecoverWhenTimeUp(step, terms);
}

// --- the family ---------------------------------------------------------------------------------

constexpr std::array kDrillSteps{AttackStepSpec{DrillWindUp}, AttackStepSpec{DrillRun, false}};
// The order matters: DigIn stores the marks that Tunnel updates, and Rumble surfaces by them. The
// recovery that follows the last turn has no function here.
constexpr std::array kExcavateSteps{AttackStepSpec{DigIn}, AttackStepSpec{Tunnel, false},
                                    AttackStepSpec{Rumble, false}, AttackStepSpec{TurnAfterSurfacing}};
// The aim zeroes the shell count that the volley advances.
constexpr std::array kShrapnelSteps{AttackStepSpec{ShrapnelAim}, AttackStepSpec{ShrapnelVolley}};
// The strike sets the aim, clearance and masks that the fronts read.
constexpr std::array kSeismicSteps{AttackStepSpec{SeismicStrike}, AttackStepSpec{SeismicFronts}};

constexpr std::array kDwarfKingAttacks{
    SteppedAttack{kDrillCharge, kDrillSteps},
    SteppedAttack{kExcavate, kExcavateSteps},
    SteppedAttack{kShrapnel, kShrapnelSteps},
    SteppedAttack{kSeismicWaves, kSeismicSteps},
};

}  // namespace

ScriptEnd DwarfKingScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kDwarfKingAttacks);
}

}  // namespace game
