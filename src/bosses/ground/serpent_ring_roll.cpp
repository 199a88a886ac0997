// The ring serpent's roll: it leaves the Mordida, rolls once round the ring tunnel running over
// the players it meets, and comes back. Each roll is faster than the one before.
#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/geometry/arena_frame.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/ring_serpent_steps.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kSettleSeconds = 4.0f;  // the walk to the ring
// Horizontal distance to the chosen ring point at which the walk counts as done.
constexpr float kOnTheRing = 1.5f;
constexpr float kGiveUpBlocked = 0.5f;
constexpr float kWalkEaseIn = 3.0f;
// Not the roll's real length: RingRollRoll starts this time again until the turn is complete.
constexpr float kRollStepSeconds = 6.3f;
constexpr float kEaseInSeconds = 0.6f;
// Limit in seconds, counted in attackValue, so that a roll which hardly advances still finishes.
constexpr float kLongestRoll = 150.0f;
constexpr float kEndSlack = 0.0001f;
constexpr float kNearestHeard = 110.0f;
constexpr float kLonelyRollSpeed = 90.0f;
constexpr float kLapSpeedUp = 0.15f;
// The speed-up reaches this cap after four counted laps, 1 + 4 × 0.15 = 1.6, although the counter
// itself goes on to six.
constexpr float kFastestLapFactor = 1.6f;
constexpr std::uint8_t kMostLaps = 6;
constexpr float kSlowPointShare = 0.6f;
// Radians to each side of a slow point. The points are about 1.05 apart, so the zones never
// overlap and the slowdown applies once at most.
constexpr float kSlowPointWidth = 0.13f;
constexpr std::array<float, 4> kSlowPoints{2.0943951f, 3.1415927f, 4.1887902f, 5.2359878f};  // 120..300 degrees
constexpr float kAheadShare = 0.9f;
constexpr float kBehindShare = 0.5f;
constexpr float kMordidaWidthPerScale = 2.7f;
constexpr float kMordidaWidthExtra = 1.2f;
constexpr float kTunnelWidthShare = 0.75f;
constexpr float kBelowPath = 1.5f;
constexpr float kBlowBack = 1.5f;
constexpr float kBlowRaise = 0.9f;
constexpr std::uint8_t kEffectRolledOver = 52;

// The floor of 1 keeps the divisions by this radius from meeting zero.
float RingRadius(const Creature& boss) { return std::max(1.0f, boss.boss.arenaFrame.ringRadius); }

// No ring arena: the roll ends at once and the ordinary creature step runs.
bool NoRingArena(const BossStep& step)
{
    if (FindBossArena(step.boss, step.species, step.world)) return false;
    EndBossAttack(step);
    return true;
}

float RingAngleOf(const Creature& boss, const Vector3& point)
{
    float distance = 0.0f;
    return ArenaLocalPolar(boss, point, distance);
}

// The speed of the roll at the angle: the boss's own pace sped up per lap while a player is
// within 110 blocks, 90 blocks a second otherwise, slowed at the four slow points.
float RollSpeed(const BossStep& step, const ScriptTerms& terms, float angle)
{
    const Creature& boss = step.boss;
    BossPlayer nearest;
    const bool anyone = NearestBossPlayer(step.creatures, boss.position, nearest);
    // With no player the distance is beyond any hearing range, which selects the lonely speed.
    const float near = anyone ? HorizontalLength(nearest.point - boss.position) : 1e9f;
    float v = kLonelyRollSpeed;
    if (near <= kNearestHeard) {
        const float laps = std::min(kFastestLapFactor, 1.0f + kLapSpeedUp * static_cast<float>(boss.boss.kindCounter));
        v = WalkSpeed(step) * terms.entry->speed * BossSpeedMultiplier(boss) * laps;
    }
    // The roll's angle climbs up to 2 pi, and both it and the slow points can pass pi. Wrapping
    // the difference compares them the short way round.
    const float wrapped = WrapAngle(angle);
    for (const float slow : kSlowPoints) {
        if (std::fabs(WrapAngle(wrapped - slow)) < kSlowPointWidth) v *= kSlowPointShare;
    }
    return v;
}

void RollOverPlayers(const BossStep& step, const ScriptTerms& terms, const Vector3& travel)
{
    Creature& boss = step.boss;
    const creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    const float r = RingRadius(boss);
    const float length = kSerpentLengthPerScale * boss.scale;
    // Half the angle that the arena covers on the ring, centred on angle 0. An arena radius of 20
    // on a ring of 40 gives asin(0.5), about 0.52 radians to each side. The clamp keeps the
    // argument within what asin accepts when the arena is larger than the ring.
    const float mordida = std::asin(std::clamp(frame.arenaRadius / r, 0.0f, 1.0f));
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        float distance = 0.0f;
        const float angle = ArenaLocalPolar(boss, player.point, distance);
        // Arc length from the boss to the player, positive ahead of the roll and negative behind:
        // 0.1 radians on a ring of 40 is 4 blocks. Wrapping stops a player just across the turn
        // from seeming a whole lap away.
        const float along = WrapAngle(angle - boss.boss.attackAngle) * r;
        const bool inMordida = mordida > std::fabs(WrapAngle(angle));
        // Inside the arena the width follows the boss's size, 2.7 + 1.2 = 3.9 blocks at scale 1.
        // In the tunnel it is three quarters of the tube's radius, 3 blocks for a tube of 4.
        const float width =
            inMordida ? kMordidaWidthPerScale * boss.scale + kMordidaWidthExtra : kTunnelWidthShare * frame.tubeRadius;
        const float radial = std::fabs(distance - r);
        if (radial <= width) boss.boss.attackTally = std::min(boss.boss.attackTally, std::fabs(along));
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0) continue;
        // At scale 1 the body strikes from about 12.3 blocks ahead of its centre to 6.85 behind
        // it.
        if (along > length * kAheadShare || along < -length * kBehindShare || radial > width) continue;
        if (player.point.y < frame.ringY - kBelowPath ||
            player.point.y > frame.ringY + kSerpentHeightPerScale * boss.scale) {
            continue;
        }
        // One blow per player for the whole roll, since the mask is only cleared in StartRoll.
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: rodando por %s arrolla a un jugador (a %.1f bloques de la línea del anillo)",
                      step.species.id.c_str(), inMordida ? "la Mordida" : "el túnel", static_cast<double>(radial));
        }
        // The blow's source lies behind the player along the direction of travel and a little
        // above, instead of at the boss's centre.
        const Vector3 source = player.point - travel * kBlowBack + Vector3{0.0f, kBlowRaise, 0.0f};
        BossHitPlayer(step, player.point, source, HitDamage(step, terms), kEffectRolledOver, terms.entry->push);
    }
}

void StartRoll(const BossStep& step)
{
    Creature& boss = step.boss;
    // Where the walk ended, perhaps off the ring; the first 0.6 s of the roll blends from here.
    boss.leapStart = boss.position;
    const float a = RingAngleOf(boss, boss.position);
    // From here the angle grows without wrapping, so it can be compared with rollEndAngle.
    // Starting at 0.3 the roll covers 2 pi - 0.3 radians, and starting at -0.2 it covers 2 pi +
    // 0.2.
    boss.boss.attackAngle = a;
    // The next whole turn: 2 pi for every angle in [-pi, pi).
    boss.boss.rollEndAngle = (std::floor((a + kPi) / kTwoPi) + 1.0f) * kTwoPi;
    boss.boss.hitMask = 0;
    boss.boss.attackTally = 1e9f;
    // This field held the blocked time during the walk; from now on it counts the seconds rolled.
    boss.boss.attackValue = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s sale de la Mordida rodando por el túnel (%.0f grados de vuelta; vuelta %u)",
                  step.species.id.c_str(), static_cast<double>((boss.boss.rollEndAngle - a) * kDegreesPerRadianRounded),
                  static_cast<unsigned>(boss.boss.kindCounter + 1));
    }
    NextBossStep(step, kRollStepSeconds);
}

void FinishRoll(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Puts the boss exactly on the end angle, a whole turn and so the middle of the Mordida, even
    // when the time limit cut the roll short.
    PlaceBoss(step, ArenaPointAt(boss, boss.boss.rollEndAngle));
    // The sum is made as int and capped before it is narrowed, so the counter cannot wrap back to
    // zero. The next roll takes its speed from it.
    boss.boss.kindCounter = static_cast<std::uint8_t>(std::min<int>(boss.boss.kindCounter + 1, kMostLaps));
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s vuelve a la Mordida (vuelta %u en %.0f s)%s", step.species.id.c_str(),
                  static_cast<unsigned>(boss.boss.kindCounter), static_cast<double>(boss.boss.attackValue),
                  boss.boss.hitMask == 0 ? "; no pilló a nadie" : "");
    }
    StartRecoveryStep(step, terms);
}

}  // namespace

ScriptEnd RingRollSettle(const BossStep& step, const ScriptTerms& /*terms*/)
{
    if (NoRingArena(step)) return ScriptEnd::kUnhandled;
    Creature& boss = step.boss;
    if (StepTimeUp(boss)) {
        // Fixed once, so the walk heads for one ring point in the boss's own direction from the
        // centre.
        boss.boss.attackAngle = RingAngleOf(boss, boss.position);
        // SerpentWalkStep adds up blocked time here, so a leftover value could end the walk at
        // once.
        boss.boss.attackValue = 0.0f;
        NextBossStep(step, kSettleSeconds);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd RingRollGo(const BossStep& step, const ScriptTerms& /*terms*/)
{
    if (NoRingArena(step)) return ScriptEnd::kUnhandled;
    Creature& boss = step.boss;
    const Vector3 onRing = ArenaPointAt(boss, boss.boss.attackAngle);
    const Vector3 offset = onRing - boss.position;
    const float d = HorizontalLength(offset);
    // Arriving, running out of the 4 s or being blocked for half a second all start the roll from
    // where the boss stands. A blocked walk therefore never cancels the attack.
    if (d <= kOnTheRing || StepTimeUp(boss) || boss.boss.attackValue >= kGiveUpBlocked) {
        StartRoll(step);
        return ScriptEnd::kHandled;
    }
    SerpentWalkStep(step, onRing, kWalkEaseIn);
    return ScriptEnd::kHandled;
}

ScriptEnd RingRollRoll(const BossStep& step, const ScriptTerms& terms)
{
    if (NoRingArena(step)) return ScriptEnd::kUnhandled;
    Creature& boss = step.boss;
    const float v = RollSpeed(step, terms, boss.boss.attackAngle);
    // Speed over radius gives radians per second: 20 blocks a second on a ring of 40 advance 0.025
    // radians in 0.05 s. The min stops the last step from passing the end.
    boss.boss.attackAngle = std::min(boss.boss.rollEndAngle, boss.boss.attackAngle + v / RingRadius(boss) * step.dt);
    Vector3 point = ArenaPointAt(boss, boss.boss.attackAngle);
    // Read before the step's time is added, so the first step blends by zero and the boss does not
    // jump onto the ring.
    const float t = boss.boss.attackValue;
    if (t < kEaseInSeconds) point = boss.leapStart + (point - boss.leapStart) * Smoothstep(t / kEaseInSeconds);
    boss.boss.attackValue += step.dt;
    PlaceBoss(step, point);
    boss.moving = 1;
    const Vector3 travel = ArenaTurn(boss, boss.boss.attackAngle);
    boss.targetYaw = std::atan2(travel.x, travel.z);
    boss.view.yaw = boss.targetYaw;
    // Players are tested after the angle and the body have moved, so the blows match the boss's
    // new place.
    RollOverPlayers(step, terms, travel);
    // The slack accepts an angle that rounding leaves just short of the end.
    if (boss.boss.attackAngle >= boss.boss.rollEndAngle - kEndSlack || boss.boss.attackValue > kLongestRoll) {
        FinishRoll(step, terms);
    } else if (StepTimeUp(boss)) {
        // The roll never ends by its step's length.
        boss.attackElapsed = 0.0f;
    }
    return ScriptEnd::kHandled;
}

ScriptEnd RingRollRecover(const BossStep& step, const ScriptTerms& terms)
{
    // The arena is asked for again even in the recovery, so losing it ends the attack here as in
    // the other steps.
    if (NoRingArena(step)) return ScriptEnd::kUnhandled;
    return ClosingStep(step, terms);
}

}  // namespace game
