// The storm knight's attacks: a halberd blow that calls lightning onto the spot it marks, a
// step out of the spark left behind a player, hops from coil to coil and back, and three
// javelins whose lightning joins them round whoever stands inside the triangle.
#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/target_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/storm_knight_points.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kHalberdStorm;
using boss_moves::kLightningStep;
using boss_moves::kTeslaCoils;
using boss_moves::kPlasmaJavelins;

constexpr float kShortestRecover = 0.3f;
// Below this horizontal distance a direction is too uncertain to turn to.
constexpr float kShortestAim = 0.1f;

// Halberd storm.
constexpr float kRaiseTurnRate = 3.0f;
constexpr float kRaiseTurnShare = 0.75f;
constexpr float kBlowAhead = 4.5f;
constexpr float kStrikeSeconds = 0.25f;
constexpr float kStrikeBelow = 2.0f;
constexpr float kStrikeAbove = 4.0f;
constexpr std::uint8_t kHalberdEffect = 43;

// Lightning step.
constexpr float kStepTurnRate = 2.0f;
constexpr float kSparkBelow = 1.5f;
constexpr float kSparkAbove = 3.5f;
constexpr float kSparkSightRise = 1.2f;
constexpr float kPauseSeconds = 0.35f;
constexpr std::uint8_t kStepEffect = 44;

// Tesla coils.
constexpr float kCoilsTurnRate = 2.0f;
constexpr std::uint32_t kFewestHops = 2;
constexpr std::uint32_t kMostHops = 4;
constexpr float kShortestHop = 0.5f;
// Each hop moves for this share of its slot and rests on the coil for the remainder.
constexpr float kHopShare = 0.7f;
// Longer than kHopBackSeconds, so the boss has landed 0.1 s before the step ends.
constexpr float kHopBackStep = 0.7f;
constexpr float kHopBackSeconds = 0.6f;
constexpr float kHopArc = 2.0f;
constexpr float kCoilTop = 4.5f;
constexpr float kCoilPhase = 0.39f;
constexpr float kFirstCoil = 0.7853982f;
constexpr float kCoilTurn = 1.5707963f;

// Plasma javelins.
constexpr float kThrowTurnRate = 2.5f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kShortestClosing = 0.5f;
constexpr float kClosingShown = 0.65f;
constexpr float kTriangleBelow = 1.5f;
constexpr float kTriangleAbove = 3.0f;
constexpr float kBoltRise = 1.6f;
// Floor for a side's length in InsideTriangle, which divides by it.
constexpr float kShortestSide = 0.01f;
constexpr std::uint8_t kJavelinEffect = 46;

const Vector3 kSightRaise{0.0f, 1.0f, 0.0f};

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

// Shared ending for steps whose work is already done: it waits out the step, then starts a
// recovery of at least kShortestRecover even if the entry asks for less.
ScriptEnd RecoverWhenTimeUp(const BossStep& step, const ScriptTerms& terms)
{
    if (StepTimeUp(step.boss)) NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// Turns the boss to face from one point toward another when they lie apart.
void FaceAlong(Creature& boss, const Vector3& from, const Vector3& to)
{
    // Sets both yaws at once, so the turn is immediate, unlike the rate-limited turns of the
    // wind-ups. Points closer than kShortestAim leave the facing alone.
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (dx * dx + dz * dz <= kShortestAim * kShortestAim) return;
    boss.targetYaw = std::atan2(dx, dz);
    boss.view.yaw = boss.targetYaw;
}

// A blast centred on a point: who is within the radius, at the height band and in sight is hit.
// The nearest distance and the reason the last spared player gave.
struct BlastTally {
    float nearest = kNoMissYet;
    const char* suffix = "";
    bool hit = false;
};

// Carries what differs between the halberd's blast and the spark's. The radius and the damage come
// from the attack's terms instead. The line of sight and the blow have separate origins, so a
// sight line can start at another height than the point the blow comes from.
struct BlastShape {
    Vector3 centre;
    float below = 0.0f;
    float above = 0.0f;
    Vector3 sightFrom;
    Vector3 source;
    std::uint8_t effect = 0;
    float amount = 0.0f;
};

BlastTally BlastPlayers(const BossStep& step, const ScriptTerms& terms, const BlastShape& shape)
{
    BlastTally tally;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceXZ(player.point, shape.centre);
        // The distance is horizontal and is recorded before any test, so the probe can report a
        // player who was then spared. The tests run from radius to height to sight, and the suffix
        // names the first of the last two that failed; a player out of radius leaves it unchanged.
        tally.nearest = std::min(tally.nearest, d);
        if (d > terms.entry->radius) continue;
        if (player.point.y < shape.centre.y - shape.below || player.point.y > shape.centre.y + shape.above) {
            tally.suffix = " (a otra altura)";
            continue;
        }
        if (!SeesPlayer(step, shape.sightFrom, player.point)) {
            tally.suffix = " (una pared en medio)";
            continue;
        }
        BossHitPlayer(step, player.point, shape.source, HitDamage(step, terms), shape.effect, shape.amount);
        tally.hit = true;
    }
    return tally;
}

// The blast's probe: what it did to a player, or what missed, how near the nearest player was
// and how far it reaches, with the reason the last spared player gave.
void LogBlast(const BossStep& step, const ScriptTerms& terms, const BlastTally& tally, const char* hit,
              const char* miss, const char* reach)
{
    if (!IsBossProbeOn()) return;
    // One hit is enough for the hit line; the nearest distance and the suffix are printed only
    // when nobody was struck.
    if (tally.hit) {
        LogPrintf("SONDA jefe: %s: %s", SpeciesName(step), hit);
        return;
    }
    LogPrintf("SONDA jefe: %s: %s (el jugador más cerca, a %.1f bloques %s %.1f)%s", SpeciesName(step), miss,
              tally.nearest, reach, terms.entry->radius, tally.suffix);
}

// --- halberd storm -----------------------------------------------------------------------------

// The spot the blade will come down on: ahead of the knight, short of a wall, on the ground.
void AimHalberd(const BossStep& step)
{
    Creature& boss = step.boss;
    // The reach grows with the boss: at scale 2 the blade aims 9 blocks ahead. The trace then cuts
    // that short, and the ground height is taken at the point it reached, not at the full
    // distance.
    const Vector3 ahead = boss.position + BossFacing(step) * (kBlowAhead * boss.scale);
    const Vector3 reached = creatures::TraceWalkXZ(step.world, boss.position, ahead);
    const float ground = GroundHeightOr(step, reached.x, boss.position.y, reached.z, boss.position.y);
    SetAttackMarker(boss, {reached.x, ground, reached.z});
}

ScriptEnd HalberdRaise(const BossStep& step, const ScriptTerms& terms)
{
    TurnWhileShare(step, terms.target, kRaiseTurnRate, kRaiseTurnShare);
    // Runs in every tick of the raise, the last included, so the marked spot follows the turning
    // knight and stays put once the strike step begins.
    AimHalberd(step);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    step.boss.boss.attackFlag = 0;
    NextBossStep(step, kStrikeSeconds);
    return ScriptEnd::kHandled;
}

void HalberdStrike(const BossStep& step, const ScriptTerms& terms)
{
    // Reads the marked spot, not the knight's position, so the blast lands where the marker was
    // shown.
    const Vector3 strike = step.boss.leapTarget;
    const BlastShape shape{strike,          kStrikeBelow, kStrikeAbove, strike + kSightRaise,
                           strike + Vector3{0.0f, 0.5f, 0.0f}, kHalberdEffect, terms.entry->stun};
    LogBlast(step, terms, BlastPlayers(step, terms, shape), "la alabarda descarga el rayo y la onda alcanza a un jugador",
             "la descarga de la alabarda no llega", "de donde baja; la onda llega a");
}

ScriptEnd HalberdDown(const BossStep& step, const ScriptTerms& terms)
{
    // The strike belongs to the start of this step, and OnceAt keeps it from repeating in the
    // ticks that follow. The rest of kStrikeSeconds only plays out before the recovery.
    if (OnceAt(step.boss, 0.0f)) HalberdStrike(step, terms);
    return RecoverWhenTimeUp(step, terms);
}

// --- lightning step ----------------------------------------------------------------------------

void StepOutOfSpark(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const Vector3 spark = boss.leapTarget;
    // The fit is tested before the move, so a spark that no longer has room leaves the boss where
    // it was and deals no blast. StepWindUp goes on to the pause in either case.
    if (!BodyFitsAtPoint(step, spark, BossBodyWidth(step), BossBodyHeight(step))) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el paso de rayo no salta (donde estaba la chispa ya no cabe)", SpeciesName(step));
        }
        return;
    }
    PlaceBoss(step, spark);
    // The facing is worked out from the spark, since the boss has just moved there and its earlier
    // direction to the target no longer holds.
    FaceAlong(boss, spark, terms.target);
    const BlastShape shape{spark,         kSparkBelow, kSparkAbove, spark + Vector3{0.0f, kSparkSightRise, 0.0f},
                           spark + kSightRaise, kStepEffect, terms.entry->push};
    LogBlast(step, terms, BlastPlayers(step, terms, shape), "el paso de rayo aparece detrás de un jugador y le pega",
             "el paso de rayo no pilla a nadie", "de la chispa; pega a");
}

ScriptEnd StepWindUp(const BossStep& step, const ScriptTerms& terms)
{
    TurnBossToward(step, terms.target, kStepTurnRate);
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    // The jump and its blast happen on the last tick of the wind-up. They must come before
    // NextBossStep, so that the pause begins with the boss already at the spark.
    StepOutOfSpark(step, terms);
    NextBossStep(step, kPauseSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd StepPause(const BossStep& step, const ScriptTerms& terms)
{
    // The flag is cleared before the call below, which tests the same time and then changes the
    // step; in the other order the test here would look at the new step.
    if (StepTimeUp(step.boss)) step.boss.attackAnimating = 0;
    return RecoverWhenTimeUp(step, terms);
}

// --- tesla coils -------------------------------------------------------------------------------

std::uint32_t CoilHops(const BossAttack& entry) { return std::clamp(entry.count, kFewestHops, kMostHops); }

// CoilsWindUp uses this and CoilHops to set the length of the hopping step, and CoilHopping uses
// them again to find the current hop, so both must work from the same values.
float HopSeconds(const BossAttack& entry) { return std::max(kShortestHop, entry.delay); }

void HopBetween(const BossStep& step, const Vector3& from, const Vector3& to, float progress)
{
    // Progress beyond 1 is held at the destination, which is what makes the boss rest on a coil
    // until the next hop. The sine adds up to kHopArc of height halfway and nothing at the ends.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    PlaceBoss(step, from + (to - from) * t + Vector3{0.0f, kHopArc * std::sin(kPi * t), 0.0f});
    FaceAlong(step.boss, from, to);
}

ScriptEnd CoilsWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, boss.leapTarget, kCoilsTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The place to come back to: the first hop starts here and CoilHopBack ends here, so it must
    // not be overwritten in between.
    boss.boss.attackStart = boss.position;
    const std::uint32_t n = CoilHops(*terms.entry);
    const float g = HopSeconds(*terms.entry);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s salta de bobina en bobina (%u saltos, uno cada %.1f s)", SpeciesName(step), n, g);
    }
    // Exactly n slots of g seconds: a count of 3 and a delay of 0.8 give 2.4 s.
    NextBossStep(step, g * static_cast<float>(n));
    return ScriptEnd::kHandled;
}

ScriptEnd CoilHopping(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const std::uint32_t n = CoilHops(*terms.entry);
    const float g = HopSeconds(*terms.entry);
    // The hop under way, counted from 0. With g = 0.8 and 1.9 s elapsed, k is 2 and the progress
    // is (1.9 - 1.6) / 0.56 = 0.54; at 2.2 s it passes 1 and the boss rests. The cap at n - 1
    // matters on the last tick, when the elapsed time can reach n slots and would otherwise begin
    // a hop to another coil.
    const auto k = std::min(n - 1, static_cast<std::uint32_t>(std::max(0.0f, boss.attackElapsed / g)));
    // The first hop leaves from the ground where the wind-up ended, each later one from the coil
    // before.
    const Vector3 from = k == 0 ? boss.boss.attackStart : CoilTopPoint(boss, k - 1);
    HopBetween(step, from, CoilTopPoint(boss, k), (boss.attackElapsed - g * static_cast<float>(k)) / (g * kHopShare));
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Records the coil the boss ended on as the start of the way back.
    boss.leapStart = boss.position;
    NextBossStep(step, kHopBackStep);
    return ScriptEnd::kHandled;
}

ScriptEnd CoilHopBack(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    HopBetween(step, boss.leapStart, boss.boss.attackStart, boss.attackElapsed / kHopBackSeconds);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Puts the boss exactly on its starting place, without the tiny rest the sine leaves at the
    // end of the arc or a last hop cut short by a long tick.
    PlaceBoss(step, boss.boss.attackStart);
    boss.attackAnimating = 0;
    NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- plasma javelins ---------------------------------------------------------------------------

float ClosingSeconds(const BossAttack& entry) { return std::max(kShortestClosing, entry.delay); }

ScriptEnd JavelinThrow(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kThrowTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const Vector3& target = terms.target;
    // The centre is fixed at the end of the aim, on the ground under the target. The flight and
    // closing steps never move it, so the player can walk out of the triangle before it closes.
    SetAttackMarker(boss, {target.x, GroundHeightOr(step, target.x, target.y, target.z, target.y), target.z});
    if (terms.dist > kShortestAim) FaceAlong(boss, boss.position, target);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s lanza tres jabalinas en triángulo (a %.1f bloques) alrededor de un jugador: se cierra "
                  "en %.1f s",
                  SpeciesName(step), terms.entry->radius, ClosingSeconds(*terms.entry) + kClosingShown);
    }
    NextBossStep(step, kFlightSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd JavelinFlight(const BossStep& step, const ScriptTerms& terms)
{
    // Nothing is tested during the flight; this step only holds the time before the closing
    // starts.
    if (StepTimeUp(step.boss)) NextBossStep(step, ClosingSeconds(*terms.entry));
    return ScriptEnd::kHandled;
}

void CloseTriangle(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    std::array<Vector3, 3> corners{};
    for (std::int32_t i = 0; i < 3; ++i) {
        // The corners are worked out afresh at the moment of closing, from the boss, the entry and
        // the world.
        corners[static_cast<std::size_t>(i)] = TriadPointAroundTarget(boss, *terms.entry, step.world, i);
    }
    const Vector3& strike = boss.leapTarget;
    // Starts far below zero because the largest value is wanted: the player deepest inside, or the
    // one least far outside.
    float deepest = -kNoMissYet;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float inside = InsideTriangle(corners, player.point);
        deepest = std::max(deepest, inside);
        // A player exactly on a side counts as outside.
        if (inside <= 0.0f) continue;
        if (player.point.y < strike.y - kTriangleBelow || player.point.y > strike.y + kTriangleAbove) continue;
        // The blow's source is above the player's own position, so it comes from overhead wherever
        // the boss stands.
        BossHitPlayer(step, player.point, player.point + Vector3{0.0f, kBoltRise, 0.0f}, HitDamage(step, terms),
                      kJavelinEffect, 0.0f);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: el rayo une las jabalinas con un jugador dentro del triángulo", SpeciesName(step));
        return;
    }
    // Outside the triangle the depth is negative, and the subtraction turns -2.5 into 2.5 blocks
    // beyond the edge.
    LogPrintf("SONDA jefe: %s: el rayo une las jabalinas sin nadie dentro (el jugador más dentro, a %.1f bloques fuera "
              "del borde)",
              SpeciesName(step), 0.0f - deepest);
}

ScriptEnd JavelinClosing(const BossStep& step, const ScriptTerms& terms)
{
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    // The lightning strikes at the end of the closing time, not at its start, so that whole time
    // is left for getting out; ClosingSeconds grants at least 0.5 s even for a shorter delay.
    CloseTriangle(step, terms);
    NextBossStep(step, std::max(kShortestRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- the family ---------------------------------------------------------------------------------

constexpr std::array kHalberdSteps{AttackStepSpec{HalberdRaise}, AttackStepSpec{HalberdDown}};
constexpr std::array kLightningSteps{AttackStepSpec{StepWindUp}, AttackStepSpec{StepPause}};
constexpr std::array kCoilSteps{AttackStepSpec{CoilsWindUp}, AttackStepSpec{CoilHopping, false},
                                AttackStepSpec{CoilHopBack, false}};
constexpr std::array kJavelinSteps{AttackStepSpec{JavelinThrow}, AttackStepSpec{JavelinFlight},
                                   AttackStepSpec{JavelinClosing}};

// Pairs each attack id with its steps. The steps stand in the order they are played, and the
// handlers rely on it: each leaves points in the boss's state for the one after, so reordering an
// array breaks the attack.
constexpr std::array kStormKnightAttacks{
    SteppedAttack{kHalberdStorm, kHalberdSteps},
    SteppedAttack{kLightningStep, kLightningSteps},
    SteppedAttack{kTeslaCoils, kCoilSteps},
    SteppedAttack{kPlasmaJavelins, kJavelinSteps},
};

}  // namespace

Vector3 CoilTopPoint(const creatures::Creature& boss, std::uint32_t i)
{
    // Only the low three bits of the id turn the ring, which gives eight possible starts. Id 10
    // gives 2 * 0.39 + 0.785 = 1.565 radians, so coil 0 lies almost exactly toward +x and coil 1
    // toward -z. The index wraps after 3.
    const float a = static_cast<float>(boss.id & 7u) * kCoilPhase + kFirstCoil + static_cast<float>(i & 3u) * kCoilTurn;
    // The centre and the radius are read from the boss on every call, so both must stay unchanged
    // while it hops, or the coils would shift under it.
    const Vector3& centre = boss.leapTarget;
    const float r = boss.boss.attackRadius;
    return {centre.x + std::sin(a) * r, centre.y + kCoilTop, centre.z + std::cos(a) * r};
}

float InsideTriangle(const std::array<Vector3, 3>& corners, const Vector3& point)
{
    float inside = kNoMissYet;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % 3];
        const Vector3& opposite = corners[(i + 2) % 3];
        const float sx = b.x - a.x;
        const float sz = b.z - a.z;
        // Two corners on the same spot give a zero normal instead of a division by zero. That side
        // then contributes 0, so no point counts as inside such a triangle.
        const float length = std::max(kShortestSide, std::sqrt(sx * sx + sz * sz));
        // The side's normal, turned toward the opposite corner.
        float nx = -sz / length;
        float nz = sx / length;
        // Flipping the normal toward the third corner makes the result the same whether the
        // corners run clockwise or not.
        if ((opposite.x - a.x) * nx + (opposite.z - a.z) * nz < 0.0f) {
            nx = -nx;
            nz = -nz;
        }
        inside = std::min(inside, (point.x - a.x) * nx + (point.z - a.z) * nz);
    }
    return inside;
}

ScriptEnd StormKnightScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kStormKnightAttacks);
}

}  // namespace game
