// The void architect's two moving attacks: the void weave, where it glides onto a circle round
// its target and three shadows of it lunge through the centre one after another, and the
// divine fury, a leap with the sword that sends four waves out along a cross.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bosses/geometry/clearance_ring.h"
#include "bosses/ground/demiurgo_moves.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

const Vector3 kRaise{0.0f, 1.0f, 0.0f};
// Half of pi: the angle between one arm of the cross and the next.
constexpr float kQuarterTurn = 1.5707964f;

// Void weave.
constexpr std::uint8_t kShadowEffect = 65;
// Limits for the circle's radius: an entry of 2 is raised to 3 and one of 14 is cut to 10.
constexpr float kLeastWeaveRadius = 3.0f;
constexpr float kMostWeaveRadius = 10.0f;
constexpr float kShortestLungeGap = 0.5f;
// Keeps the glide's division away from zero when the step has no duration.
constexpr float kShortestGlide = 0.05f;
constexpr float kGlideTurnRate = 3.0f;
constexpr float kLungeTurnRate = 2.0f;
// Each lunge sweeps a strip 4.4 blocks wide, with its edges included.
constexpr float kLungeHalfWidth = 2.2f;
constexpr float kLungeBelow = 1.5f;
constexpr float kLungeAbove = 3.0f;
// These two follow the weave's step table, where the glide is step 0 and the six lunges are 1 to
// 6; recovery is the number after the last lunge.
constexpr std::uint8_t kLastLungeStep = 6;
constexpr std::uint8_t kWeaveRecoveryStep = 7;

// Divine fury.
constexpr std::uint8_t kFuryWaveEffect = 66;
constexpr float kFuryTurnRate = 2.0f;
constexpr float kLeapSeconds = 0.7f;
constexpr float kLeapArc = 6.0f;
// Shortest time the waves may take. It is also what keeps the divisor in FuryFront above zero when
// the entry gives no seconds.
constexpr float kShortestFuryTravel = 0.3f;
// Extra time after the fronts reach full radius; they stand still there and can still catch a
// player.
constexpr float kFuryWavesTail = 0.2f;
constexpr float kLeastFuryRadius = 2.0f;
constexpr float kFuryBelow = 1.5f;
constexpr float kFuryAbove = 3.0f;
constexpr float kArmBehind = -1.0f;
constexpr float kArmHalfWidth = 1.5f;
constexpr float kArmEndSlack = 0.5f;
// The band around the moving front in which a player is caught: 0.8 ahead of its present place and
// 1.2 behind its place one tick ago.
constexpr float kFrontAhead = 0.8f;
constexpr float kFrontBehind = 1.2f;
constexpr std::uint32_t kArms = 4;

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

// --- void weave ----------------------------------------------------------------------------------

float WeaveRadius(const BossAttack& entry) { return std::clamp(entry.radius, kLeastWeaveRadius, kMostWeaveRadius); }
// Time before each lunge, the first included: WeaveGlide sets it for the first and WeaveLunge for
// the other five.
float LungeGap(const BossAttack& entry) { return std::max(kShortestLungeGap, entry.delay); }

// Quarter point i of the circle round the centre, turned so that point 0 lies toward the boss
// where it stands now; at the centre's height.
Vector3 WeavePoint(const Creature& boss, const Vector3& centre, float radius, std::int32_t i)
{
    // Angles here run from the z axis towards x, as in FuryWaves: a boss 5 blocks along x from the
    // centre is seen at a quarter turn. Moving straight in or out keeps the angle, so point 0
    // holds still while the boss glides to it. The lunges measure it again from wherever the boss
    // then stands.
    const float seen = std::atan2(boss.position.x - centre.x, boss.position.z - centre.z);
    return creatures::QuarterTurnPoint(centre, seen, radius, i);
}

// The lunge of shadow s from its quarter point through the centre.
void ShadowLunge(const BossStep& step, const ScriptTerms& terms, std::uint32_t shadow)
{
    const Creature& boss = step.boss;
    const Vector3 centre = boss.leapTarget;
    // The start point is not stored but worked out again from the boss's position and the centre,
    // so moving the boss between lunges also moves the shadows.
    const Vector3 from = WeavePoint(boss, centre, WeaveRadius(*terms.entry), static_cast<std::int32_t>(shadow));
    float nearest = kNoMissYet;
    bool hit = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The segment ends at the centre, so a player on the far side is struck only within 2.2
        // blocks of it. No marks are kept between lunges: the same player can be hit by each of
        // the six.
        const float d = creatures::DistanceToSegmentXZ(player.point, from, centre);
        nearest = std::min(nearest, d);
        if (d > kLungeHalfWidth || player.point.y < centre.y - kLungeBelow || player.point.y > centre.y + kLungeAbove ||
            !SeesPlayer(step, from + kRaise, player.point))
            continue;
        BossHitPlayer(step, player.point, from + kRaise, HitDamage(step, terms), kShadowEffect, 0.0f);
        hit = true;
    }
    if (!IsBossProbeOn()) return;
    if (hit) {
        LogPrintf("SONDA jefe: %s: la sombra %u se lanza y alcanza a un jugador", SpeciesName(step), shadow);
        return;
    }
    LogPrintf("SONDA jefe: %s: la sombra %u se lanza y no pilla a nadie (el jugador más cerca, a %.1f bloques de su "
              "camino; pega a %.1f)",
              SpeciesName(step), shadow, nearest, kLungeHalfWidth);
}

// --- divine fury ---------------------------------------------------------------------------------

// How far the fronts stand from the landing point at the step time t.
float FuryFront(float t, float travel, float radius)
{
    // The front starts one block out and grows evenly to the radius. With a radius of 9 and a
    // travel of 2 seconds, it stands at 5 after 1 second; before the start it stays at 1 and after
    // the end at 9.
    return 1.0f + (radius - 1.0f) * std::clamp(t / travel, 0.0f, 1.0f);
}

// Each arm keeps its own marks, every player its own bit min(index, 31): the wave slots' finished
// masks are free while the fury runs, one per arm.
bool ArmHasCaught(const Creature& boss, std::uint32_t arm, std::uint32_t playerIndex)
{
    return (boss.boss.waveMasks[arm].finished & BossPlayerBit(playerIndex)) != 0;
}

void MarkArmCaught(Creature& boss, std::uint32_t arm, std::uint32_t playerIndex)
{
    boss.boss.waveMasks[arm].finished |= BossPlayerBit(playerIndex);
    // The arm's mask stops a second blow from the same arm; hitMask gathers all arms and only
    // tells FuryWaves at the end whether anyone was caught.
    boss.boss.hitMask |= BossPlayerBit(playerIndex);
}

void ClearArmMarks(Creature& boss)
{
    boss.boss.waveMasks = {};
    boss.boss.hitMask = 0;
}

}  // namespace

// Moves the boss to its own quarter of the circle over the step, or leaves it where it is if that
// place is blocked. Either way the lunges follow, so the attack doesn't depend on the glide
// succeeding.
ScriptEnd WeaveGlide(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const Vector3 centre = boss.leapTarget;
    const Vector3 start = boss.boss.attackStart;
    Vector3 place = WeavePoint(boss, centre, WeaveRadius(entry), 0);
    // WeavePoint gives the centre's height, but the ground may be higher or lower where the boss
    // will stand, so the height is looked up there.
    place.y = GroundHeightOr(step, place.x, start.y, place.z, start.y);
    // No room on the circle, or no clear way to it: the boss stays and the shadows gather round it.
    if (creatures::BoxIsFree(step.world, place, BossBodyWidth(step), BossBodyHeight(step)) &&
        creatures::HasLineOfSight(step.world, start + kRaise, place + kRaise)) {
        // The position is worked out from the start point each tick, not added to the last one, so
        // no error builds up. A quarter of the way through the time, Smoothstep gives about 0.16
        // of the way: a slow start and a soft stop.
        const float p = std::clamp(boss.attackElapsed / std::max(kShortestGlide, boss.attackDuration), 0.0f, 1.0f);
        PlaceBoss(step, start + (place - start) * Smoothstep(p));
    } else {
        SettleBossBody(step);
    }
    TurnBossToward(step, centre, kGlideTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s teje el vacío: tres sombras te rodean (a %.0f bloques); atacan una cada %.1f s",
                  SpeciesName(step), WeaveRadius(entry), LungeGap(entry));
    }
    NextBossStep(step, LungeGap(entry));
    return ScriptEnd::kHandled;
}

ScriptEnd WeaveLunge(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, boss.leapTarget, kLungeTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Steps 1-6 send the shadows 1, 2, 3, 1, 2, 3.
    const std::uint8_t lunge = boss.attackStep;
    // The step number gives the shadow: step 4 gives (4 - 1) % 3 + 1 = 1. Shadow 0 is not used
    // because that quarter point is the boss's own side.
    ShadowLunge(step, terms, (lunge - 1u) % 3u + 1u);
    if (lunge < kLastLungeStep) {
        NextBossStep(step, LungeGap(*terms.entry));
    } else {
        // The last lunge names its recovery step outright and keeps a minimum recovery time even
        // if the entry gives none.
        SetBossStep(step, kWeaveRecoveryStep, std::max(kShortestRecoverySeconds, terms.entry->recover));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd FuryWindUp(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    TurnBossToward(step, boss.leapTarget, kFuryTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // Taken on the last tick of the wind-up, because FuryLeap measures its whole path from this
    // point.
    boss.leapStart = boss.position;
    // Pulled back toward the take-off until the body fits along the whole arc; with no room at
    // all it leaps straight up.
    const float width = BossBodyWidth(step);
    const float height = BossBodyHeight(step);
    if (!creatures::LeapArcClear(step.world, boss.leapStart, boss.leapTarget, kLeapArc, 0.0f, width, height) &&
        !creatures::BoxIsFree(step.world, boss.leapStart, width, height))
        boss.leapTarget = boss.leapStart;
    NextBossStep(step, kLeapSeconds);
    return ScriptEnd::kHandled;
}

ScriptEnd FuryLeap(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const float p = std::clamp(boss.attackElapsed / kLeapSeconds, 0.0f, 1.0f);
    // A straight line from start to target plus a sine hump: halfway through the leap the boss is
    // 6 blocks above that line, and at both ends the hump is nil. When start and target are the
    // same, only the rise and fall remain.
    PlaceBoss(step, boss.leapStart + (boss.leapTarget - boss.leapStart) * p +
                        Vector3{0.0f, kLeapArc * std::sin(kPi * p), 0.0f});
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    // Puts the boss exactly on the target before the clearance and the angle are taken, since the
    // waves are measured from that point.
    PlaceBoss(step, boss.leapTarget);
    // Measured once, on landing; FuryWaves reads the ring on each tick to end an arm at a wall.
    creatures::RadialClearance24(step.world, boss.leapTarget, entry.radius, boss.boss.clearanceRing);
    // The marks must be empty before the first wave tick, or bits left in these shared masks would
    // make players immune to an arm.
    ClearArmMarks(boss);
    // The nearest miss is kept on the boss, not in a local as in the other attacks, because the
    // waves last many ticks.
    boss.boss.attackTally = kNoMissYet;
    // Fixes the direction of the cross at landing, so a later turn of the boss doesn't swing the
    // arms.
    boss.boss.attackAngle = boss.Yaw();
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s cae con la espada: cuatro ondas en cruz hasta %.0f bloques en %.1f s (quédate entre "
                  "dos)",
                  SpeciesName(step), entry.radius, entry.seconds);
    }
    NextBossStep(step, std::max(kShortestFuryTravel, entry.seconds) + kFuryWavesTail);
    return ScriptEnd::kHandled;
}

// Tests each player against the four arms on each tick. One arm strikes a player once, but arms
// overlap near the middle: at offsets of 1 and 1 from the landing along two arms, both can hit. At
// 3 and 3 the player is 3 blocks from either axis and neither does.
ScriptEnd FuryWaves(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const Vector3 landing = boss.leapTarget;
    const float travel = std::max(kShortestFuryTravel, entry.seconds);
    const float radius = std::max(kLeastFuryRadius, entry.radius);
    const float front = FuryFront(boss.attackElapsed, travel, radius);
    // Where the front stood one tick ago. Testing from there to the present place keeps a fast
    // wave from jumping over a player between ticks.
    const float before = FuryFront(boss.attackElapsed - step.dt, travel, radius);
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        if (player.point.y < landing.y - kFuryBelow || player.point.y > landing.y + kFuryAbove) continue;
        const Vector3 offset{player.point.x - landing.x, 0.0f, player.point.z - landing.z};
        for (std::uint32_t arm = 0; arm < kArms; ++arm) {
            if (ArmHasCaught(boss, arm, player.index)) continue;
            const float angle = boss.boss.attackAngle + static_cast<float>(arm) * kQuarterTurn;
            const Vector3 along{std::sin(angle), 0.0f, std::cos(angle)};
            // How far along the arm the player is; lateral below is the distance to its axis. With
            // the arm along z and an offset of 1 in x and 4 in z, these are 4 and 1.
            const float ahead = offset.x * along.x + offset.z * along.z;
            if (ahead < kArmBehind) continue;
            const float lateral = std::fabs(offset.x * along.z - offset.z * along.x);
            boss.boss.attackTally = std::min(boss.boss.attackTally, lateral);
            if (lateral > kArmHalfWidth) continue;
            const float reach = ClampToClearance(boss, angle, radius);
            // With the radius 9, travel 2 and tick 0.05 at 1 second, the front moved from 4.8 to
            // 5, so players from 3.6 to 5.8 along the arm are caught. The wall limit comes on top:
            // beyond it, plus half a block, the arm does nothing.
            if (ahead > reach + kArmEndSlack || ahead > front + kFrontAhead || ahead < before - kFrontBehind) continue;
            MarkArmCaught(boss, arm, player.index);
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s: la onda %u de la furia pilla a un jugador (a %.1f bloques)", SpeciesName(step),
                          arm + 1u, ahead);
            }
            // The blow comes from a point on the arm's axis one block short of the player, half a
            // block up. For a player less than a block out it starts over the landing point, not
            // behind it.
            BossHitPlayer(step, player.point,
                          landing + along * std::max(ahead - 1.0f, 0.0f) + Vector3{0.0f, 0.5f, 0.0f},
                          HitDamage(step, terms), kFuryWaveEffect, static_cast<float>(arm));
        }
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: las ondas de la furia no pillan a nadie (el jugador más cerca de un eje, a %.1f "
                  "bloques; pegan a %.1f)",
                  SpeciesName(step), boss.boss.attackTally, kArmHalfWidth);
    }
    return StartRecoveryStep(step, terms);
}

}  // namespace game
