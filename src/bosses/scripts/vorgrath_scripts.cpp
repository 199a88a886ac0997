// The bone dragon's attacks: a bite along its neck that catches one player, a leap on broken
// wings that lands with a wave (and, stopped by a wall, crashes through it), bone walls rising
// round the target, and a cone of caustic ash breathed from the base of its neck.
#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/dungeon_boss_scripts.h"
#include "bosses/scripts/landing_wave.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/scripts/wall_breach.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/species_geometry.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kBoneBite;
using boss_moves::kBrokenFlight;
using boss_moves::kBoneWalls;
using boss_moves::kCausticAsh;

// Larger than any distance in play, so the first player measured replaces it.
constexpr float kNobodyNear = 1.0e9f;
constexpr std::uint8_t kEffectNone = 0;

// Bone bite.
constexpr float kBiteTurnRate = 2.0f;
constexpr float kBiteTurnShare = 0.8f;
constexpr float kBiteSeconds = 0.3f;
constexpr float kBiteAt = 0.12f;
constexpr float kJawsBeyondMouth = 1.5f;
constexpr float kBiteBelow = 3.0f;
constexpr float kBiteAbove = 5.0f;
constexpr float kShortestBiteRecover = 0.3f;

// Broken flight.
constexpr float kAimTurnRate = 2.5f;
constexpr float kAimShare = 0.5f;
constexpr float kShortestAim = 0.1f;
constexpr float kBlockedSlack = 0.5f;
constexpr float kCeilingGap = 0.3f;
constexpr float kShortestFlight = 0.4f;
constexpr float kLandingSeconds = 0.35f;
constexpr float kShortestLandingRecover = 0.5f;
constexpr float kArcShape = 4.0f;  // the height at mid-flight is the arc: 4 × arc × p × (1 − p)

// Bone walls.
constexpr float kStampTurnRate = 3.0f;
constexpr float kWallsRiseSeconds = 0.8f;
constexpr float kWallsProbeAt = 0.45f;
constexpr float kInsideRingMargin = 0.6f;

// Caustic ash.
constexpr float kAshTurnRate = 2.0f;
constexpr float kAshTurnShare = 0.8f;
constexpr float kShortestBreath = 0.5f;
constexpr float kBreathTurnRate = 0.7f;
constexpr float kAshPuffSeconds = 0.5f;
constexpr float kApexBehindNeck = 2.0f;
constexpr float kAshHalfWidthLeast = 2.5f;
constexpr float kAshBelow = 3.0f;
constexpr float kAshAboveApex = 1.0f;
constexpr float kAshHitRise = 1.2f;
constexpr float kNearApex = 0.3f;
constexpr float kShortestAshRecover = 0.5f;
constexpr float kLoggedDegreesPerRadian = 57.2958f;  // the probe line's angle, to four places

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

float Dot2(const Vector3& a, const Vector3& b) { return a.x * b.x + a.z * b.z; }

// --- bone bite ---------------------------------------------------------------------------------

ScriptEnd BiteWindUp(const BossStep& step, const ScriptTerms& terms)
{
    TurnWhileShare(step, terms.target, kBiteTurnRate, kBiteTurnShare);
    if (StepTimeUp(step.boss)) {
        // Cleared ahead of BiteStrike, whose bite goes through OnceAt.
        step.boss.boss.attackFlag = 0;
        NextBossStep(step, kBiteSeconds);
    }
    return ScriptEnd::kHandled;
}

void Bite(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    // The jaws reach 1.5 blocks past the attack origin along the facing, so the bite extends
    // beyond the mouth itself.
    const Vector3 jaws = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale) +
                         terms.facing * kJawsBeyondMouth;
    float nearest = kNobodyNear;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The distance is to the whole line from the boss's position to the jaws, so a player
        // beside the neck can be bitten as well as one in front of the mouth.
        const float d = creatures::DistanceToSegmentXZ(player.point, boss.position, jaws);
        // Kept before the tests below, so the probe line can tell how near the closest player was
        // when the bite misses.
        nearest = std::min(nearest, d);
        if (d > terms.entry->radius) continue;
        // The height window is uneven and counted from the boss's feet: with the boss at 64,
        // players from 61 to 69 can be bitten.
        if (player.point.y < boss.position.y - kBiteBelow || player.point.y > boss.position.y + kBiteAbove) continue;
        BossHitPlayer(step, player.point, {jaws.x, player.point.y + 1.0f, jaws.z}, HitDamage(step, terms),
                      kEffectNone, 0.0f);
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s muerde a un jugador", SpeciesName(step));
        // Leaving here is what limits the bite to one player. It is the first match in the order
        // of BossPlayers, not the nearest one.
        return;
    }
    if (!IsBossProbeOn()) return;
    LogPrintf("SONDA jefe: %s: el mordisco no llega (el jugador más cerca, a %.1f bloques de su cuello y sus fauces; "
              "muerde a %.1f; tus pies, %.1f por encima de los suyos)",
              SpeciesName(step), nearest, terms.entry->radius, step.creatures.playerPos.y - boss.position.y);
}

ScriptEnd BiteStrike(const BossStep& step, const ScriptTerms& terms)
{
    // The bite falls 0.12 seconds into a step of 0.3, not at its start.
    if (OnceAt(step.boss, kBiteAt)) Bite(step, terms);
    // The last listed step still asks for another one. That recovery lasts at least 0.3 seconds
    // and has no function in kBiteSteps, so RunSteppedAttack has to cope with a step past the
    // list.
    if (StepTimeUp(step.boss)) NextBossStep(step, std::max(kShortestBiteRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- broken flight -----------------------------------------------------------------------------

// Marks where the leap lands: toward the target, at most `max` away, and half the body short
// of a wall that cuts it off (the crash mark is then set).
void AimLeap(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kAimTurnRate);
    // Within 0.1 of the target toTarget is shorter than a unit vector and no longer serves as a
    // direction, so the facing takes its place.
    const Vector3 along = terms.dist > kShortestAim ? terms.toTarget : BossFacing(step);
    const float want = std::min(terms.dist, terms.entry->max);
    const Vector3 reached = creatures::TraceWalkXZ(step.world, boss.position, boss.position + along * want);
    const float free = HorizontalDistance(boss.position, reached);
    // The slack keeps a walk trace that falls a little short from counting as a wall: wanting 10
    // with 9.8 free is not blocked, with 6 free it is.
    const bool blocked = want > free + kBlockedSlack;
    // Blocked at 6 with a body 3 wide at scale 1, the leap is 6 - 1.5 = 4.5 long, so the body
    // stops short of the wall. A wall closer than half the body gives 0, a leap on the spot.
    const float length =
        std::max(0.0f, std::min(free, want) - (blocked ? 0.5f * boss.scale * step.species.width : 0.0f));
    Vector3 landing = boss.position + along * length;
    landing.y = GroundHeightOr(step, landing.x, boss.position.y, landing.z, boss.position.y);
    // This count carries the crash mark through the flight to Landing. It is set on both outcomes,
    // so an earlier aim that was blocked does not linger.
    boss.boss.attackCount = blocked ? 1 : 0;
    SetAttackMarker(boss, landing);
    boss.boss.attackClock = 0.0f;
}

// The free height above the middle of the leap, less a little, and never above `height`.
float ArcHeight(const BossStep& step, const ScriptTerms& terms)
{
    const Creature& boss = step.boss;
    // Headroom is checked in one column, at the middle of the leap, where the arc is highest.
    const Vector3 middle = (boss.leapStart + boss.leapTarget) * 0.5f;
    // The top of the boss's body at mid-leap before any lift; blocks above this height limit the
    // arc.
    const float base = middle.y + boss.scale * step.species.height;
    const float most = terms.entry->height;
    float arc = most;
    const auto x = creatures::FloorToInt(middle.x);
    const auto z = creatures::FloorToInt(middle.z);
    for (std::int32_t y = creatures::FloorToInt(base); y <= creatures::FloorToInt(base + most) + 1; ++y) {
        if (!IsPassableBlock(step.world.GetBlock(x, y, z))) {
            // With the top at 67 and a block at 70 the arc is 70 - 67 - 0.3 = 2.7. A block right
            // at 67 gives -0.3, which the clamp below turns into a flat leap.
            arc = static_cast<float>(y) - base - kCeilingGap;
            break;
        }
    }
    return std::clamp(arc, 0.0f, most);
}

ScriptEnd FlightAim(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The landing follows the target for the first half of the wind-up and then stays put, which
    // gives players the second half to get out of the way.
    if (boss.attackElapsed < kAimShare * boss.attackDuration) AimLeap(step, terms);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Measured only now, because the arc depends on the middle of the final line of the leap.
    const float arc = ArcHeight(step, terms);
    // The field serves as storage here: its x holds the arc height for Flight, and it is not a
    // position.
    boss.boss.attackStart = {arc, 0.0f, 0.0f};
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s salta con las alas rotas: cae a %.1f bloques (el arco, %.1f de alto)%s",
                  SpeciesName(step), HorizontalDistance(boss.position, boss.leapTarget), arc,
                  boss.boss.attackCount == 1 ? " (la pared le corta el salto: se estrellará)" : "");
    }
    NextBossStep(step, std::max(kShortestFlight, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

ScriptEnd Flight(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    // The share of the flight that has passed; the least divisor of 0.05 keeps a very short
    // duration from dividing by zero.
    const float p = std::clamp(boss.attackElapsed / std::max(0.05f, boss.attackDuration), 0.0f, 1.0f);
    // With an arc of 3 the lift is 2.25 at a quarter of the way, 3 at the middle and 0 at both
    // ends.
    const float lift = kArcShape * boss.boss.attackStart.x * p * (1.0f - p);
    // The place is worked out from start and end each time rather than added up, so the path does
    // not depend on the step length.
    PlaceBoss(step, boss.leapStart + (boss.leapTarget - boss.leapStart) * p + Vector3{0.0f, lift, 0.0f});
    boss.moving = 0;
    if (StepTimeUp(boss)) {
        // Setting the exact landing point drops any rounding left by the interpolation before the
        // wave starts from here.
        PlaceBoss(step, boss.leapTarget);
        // Cleared ahead of Landing, so that its OnceAt can act in the new step.
        boss.boss.attackFlag = 0;
        NextBossStep(step, kLandingSeconds);
    }
    return ScriptEnd::kHandled;
}

// Along the leap, or the facing when it went nowhere.
Vector3 LeapDirection(const BossStep& step)
{
    const Creature& boss = step.boss;
    const Vector3 offset{boss.leapTarget.x - boss.leapStart.x, 0.0f, boss.leapTarget.z - boss.leapStart.z};
    const float length = HorizontalLength(offset);
    // A leap shorter than 0.1 has no direction worth scaling, and one of length 0 would divide by
    // zero.
    return length > kShortestAim ? offset * (1.0f / length) : BossFacing(step);
}

ScriptEnd Landing(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // A time of 0 puts the wave and the breach at the very start of the landing, and OnceAt keeps
    // them from repeating while the step lasts.
    if (OnceAt(boss, 0.0f)) {
        RunLandingWave(step, *terms.entry, boss.position, kBrokenFlightWave);
        // The wall breaks only when both hold: the boss's definition allows it and AimLeap found
        // the leap cut short. A leap that ended in the open leaves the room whole.
        if (step.definition.breakRoom && boss.boss.attackCount == 1) {
            BreachRoomWall(step, LeapDirection(step), kBrokenFlightBreach);
        }
    }
    if (StepTimeUp(boss)) NextBossStep(step, std::max(kShortestLandingRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- bone walls --------------------------------------------------------------------------------

ScriptEnd WallsStamp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kStampTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The centre is fixed at the end of the stamp, at the ground searched from the target's
    // height. Nothing in this script moves it later, so the target can still run out while the
    // walls rise.
    const Vector3 centre{terms.target.x,
                         GroundHeightOr(step, terms.target.x, terms.target.y, terms.target.z, terms.target.y),
                         terms.target.z};
    SetAttackMarker(boss, centre);
    boss.boss.attackClock = 0.0f;
    boss.boss.attackFlag = 0;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s pisa: brotan muros de hueso a %.1f bloques alrededor de (%.0f, %.0f, %.0f)",
                  SpeciesName(step), terms.entry->radius, centre.x, centre.y, centre.z);
    }
    NextBossStep(step, kWallsRiseSeconds);
    return ScriptEnd::kHandled;
}

// The walls themselves are the effects pass's; the script only tells the probe who is inside.
ScriptEnd WallsRise(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // OnceAt stands first, so it is called whether or not the probe is on. The block only logs; no
    // player is hurt or held here.
    if (OnceAt(boss, kWallsProbeAt) && IsBossProbeOn()) {
        const float radius = terms.entry->radius;
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            const float d = HorizontalDistance(player.point, boss.leapTarget);
            // Standing within 0.6 of the ring does not count as inside: with a radius of 5 a
            // player must be closer than 4.4 to the centre.
            if (d < radius - kInsideRingMargin) {
                LogPrintf("SONDA jefe: %s encierra a un jugador en los muros de hueso (a %.1f bloques del centro: "
                          "busca el hueco)",
                          SpeciesName(step), d);
            } else {
                LogPrintf("SONDA jefe: %s: los muros de hueso no encierran a un jugador (a %.1f bloques del centro; "
                          "el anillo, a %.1f)",
                          SpeciesName(step), d, radius);
            }
        }
    }
    return ScriptEnd::kEndWhenTimeUp;
}

// --- caustic ash -------------------------------------------------------------------------------

ScriptEnd AshWindUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, kAshTurnRate, kAshTurnShare);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // An empty countdown makes the first puff come in the first step of the breath.
    boss.boss.attackTally = 0.0f;
    boss.boss.attackFlag = 0;
    if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s exhala la ceniza cáustica", SpeciesName(step));
    NextBossStep(step, std::max(kShortestBreath, terms.entry->seconds));
    return ScriptEnd::kHandled;
}

// The base of the neck: the head part's joint, or the feet without a head.
Vector3 NeckPoint(const BossStep& step)
{
    // Not every species has a head part, so the pointer has to be tested before its joint is used.
    const ModelPart* head = step.species.FindPart(BoneId::kHead);
    const Creature& boss = step.boss;
    return head != nullptr ? creatures::ModelPointToWorld(step.species, boss.position, boss.Yaw(), boss.scale, head->at)
                           : boss.position;
}

// One puff: every player inside the cone from the apex behind the neck, at least 2.5 blocks
// wide from the apex on, is poisoned directly.
void AshPuff(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    // The entry's angle is the full opening of the cone, so half of it is used on each side of the
    // facing.
    const float c = std::cos(0.5f * entry.angle * kRadiansPerDegree);
    const Vector3 neck = NeckPoint(step);
    // The apex lies 2 blocks behind the boss's position at the height of the neck. The cone has
    // therefore already widened when it reaches the body.
    const Vector3 apex = Vector3{boss.position.x, neck.y, boss.position.z} - terms.facing * kApexBehindNeck;
    const Vector3 mouth = AttackOriginPoint(step.species, boss.position, boss.Yaw(), boss.scale);
    // The entry's radius counts from the mouth, not the apex: with the mouth 5 ahead of the apex
    // and a radius of 8, the cone is 13 long.
    const float length = Dot2(mouth - apex, terms.facing) + entry.radius;
    // The tangent of the half angle, derived from its cosine: an angle of 60 gives a cosine of
    // 0.866 and a spread of 0.577 per block. The lower bound of 0.05 keeps an angle near 180 from
    // dividing by zero.
    const float spread = std::sqrt(std::max(0.0f, 1.0f - c * c)) / std::max(0.05f, c);
    float nearest = kNobodyNear;
    float bestCosine = 1.0f;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const Vector3 offset = player.point - apex;
        const float d = HorizontalLength(offset);
        const float e = Dot2(offset, terms.facing);
        // Nearest player and cosine are kept for the probe line alone. Within 0.3 of the apex the
        // angle means little and is taken as straight ahead.
        if (d < nearest) {
            nearest = d;
            bestCosine = d > kNearApex ? e / d : 1.0f;
        }
        // The range is measured along the facing, not as a straight distance, so the far end of
        // the cone is flat. A negative value means the player is behind the apex.
        if (e < 0.0f || e > length) continue;
        // The cross product with the unit facing gives the player's distance to the side of the
        // cone's axis.
        const float sideways = std::fabs(offset.x * terms.facing.z - offset.z * terms.facing.x);
        // At 3 blocks the cone of 60 degrees would be 1.73 to each side, so the least width of 2.5
        // applies; at 10 blocks it is 5.77.
        if (sideways > std::max(e * spread, kAshHalfWidthLeast)) continue;
        // The lower limit counts from the boss's feet and the upper one from the apex, so a player
        // well above the neck escapes the ash.
        if (player.point.y < boss.position.y - kAshBelow || player.point.y > apex.y + kAshAboveApex) continue;
        // Sight is traced from the apex, and only for players who have passed the cheaper tests.
        if (!SeesPlayer(step, apex, player.point)) continue;
        creatures::PlayerHitEvent poison;
        poison.attacker = boss.id;
        poison.attackerLevel = boss.stats.level;
        poison.damage = HitDamage(step, terms);
        poison.point = player.point + Vector3{0.0f, kAshHitRise, 0.0f};
        poison.kind = DamageKind::kPoison;
        // The loop goes on after a hit, so unlike the bite one puff can poison several players.
        step.creatures.playerHits.push_back(poison);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: la ceniza alcanza a un jugador", SpeciesName(step));
        return;
    }
    LogPrintf("SONDA jefe: %s: la ceniza no te pilla (el jugador más cerca, a %.1f bloques de la base de su cuello y "
              "%.0f grados de su rumbo; el cono, %.1f bloques y %.0f grados)",
              SpeciesName(step), nearest, std::acos(std::clamp(bestCosine, -1.0f, 1.0f)) * kLoggedDegreesPerRadian, length,
              0.5f * entry.angle);
}

ScriptEnd AshBreath(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The breath turns at 0.7 against 2.0 in the wind-up, so a player can get out of the cone by
    // moving round the boss.
    TurnBossToward(step, terms.target, kBreathTurnRate);
    boss.boss.attackTally -= step.dt;
    if (boss.boss.attackTally <= 0.0f) {
        // The countdown is set anew rather than topped up, so puffs come at least half a second
        // apart and a long step gives just one.
        boss.boss.attackTally = kAshPuffSeconds;
        // The terms are measured again because the boss has just been turned. The old facing would
        // no longer match the yaw that AshPuff uses to find the neck and the mouth.
        AshPuff(step, MeasureScriptTerms(step, terms.target));
    }
    // As with the bite, the recovery is a further step past the end of the list, here at least 0.5
    // seconds long.
    if (StepTimeUp(boss)) NextBossStep(step, std::max(kShortestAshRecover, terms.entry->recover));
    return ScriptEnd::kHandled;
}

// --- the family ---------------------------------------------------------------------------------

constexpr std::array kBiteSteps{AttackStepSpec{BiteWindUp}, AttackStepSpec{BiteStrike}};
constexpr std::array kFlightSteps{AttackStepSpec{FlightAim}, AttackStepSpec{Flight, false},
                                  AttackStepSpec{Landing}};
constexpr std::array kWallsSteps{AttackStepSpec{WallsStamp}, AttackStepSpec{WallsRise}};
constexpr std::array kAshSteps{AttackStepSpec{AshWindUp}, AttackStepSpec{AshBreath}};

constexpr std::array kVorgrathAttacks{
    SteppedAttack{kBoneBite, kBiteSteps},
    SteppedAttack{kBrokenFlight, kFlightSteps},
    SteppedAttack{kBoneWalls, kWallsSteps},
    SteppedAttack{kCausticAsh, kAshSteps},
};

}  // namespace

// The dispatch asks for an entry for ids 100 to 103, and the steps read it unchecked on that
// ground.
ScriptEnd VorgrathScript(const BossStep& step, const ScriptTerms& terms)
{
    // The walls stand once their step is over: any later step ends the attack at once.
    if (terms.entry != nullptr && step.boss.attackId == kBoneWalls && step.boss.attackStep > 1) {
        // Stamp and rise are steps 0 and 1, so a higher step is past the list. Returning handled
        // keeps the ordinary creature step from running in the same step.
        EndBossAttack(step);
        return ScriptEnd::kHandled;
    }
    return RunSteppedAttack(step, terms, kVorgrathAttacks);
}

}  // namespace game
