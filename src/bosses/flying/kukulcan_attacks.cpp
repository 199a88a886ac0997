// The feathered serpent's attacks step by step: the acid spits, the spiral dive and its crash,
// the fly-by with its tail lash and the swooping bite, with the tests of who they hit.
#include <algorithm>
#include <cmath>

#include "bosses/flying/winged_entry.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/kukulcan_terms.h"
#include "bosses/geometry/body_points.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;
using namespace kukulcan_moves;

constexpr float kSinkLift = 0.4f;
constexpr float kSinkRate = 8.0f;
// Horizontal blocks kept from the player while it takes its place for the acid.
constexpr float kAcidKeep = 6.0f;
constexpr std::uint32_t kMostSpits = 8;
constexpr float kSpitFrom = 1.5f;
constexpr float kSpiralRadius = 6.0f;
constexpr float kSpiralLead = 0.6f;
constexpr float kDiveAim = 0.8f;     // the mouth aims this far above the mark
constexpr float kDiveDone = 1.5f;
constexpr float kDiveLow = 1.2f;
constexpr float kDiveBelow = 3.5f;
constexpr float kDiveAbove = 1.0f;
constexpr float kShortestStun = 0.5f;
constexpr float kFlybyBack = 8.0f;
constexpr float kFlybyRise = 5.0f;
constexpr float kFlybyAhead = 12.0f;
constexpr float kFlybyArrived = 2.5f;
constexpr float kBodyLength = 11.0f;
constexpr float kLashBelow = 10.0f;
constexpr float kFangAbove = 3.5f;
constexpr float kFangBack = 4.0f;
constexpr float kBiteReach = 2.5f;
constexpr float kBiteBelowFeet = 0.5f;
constexpr float kBiteAboveFeet = 4.0f;

constexpr std::uint8_t kStatusNone = 0;
constexpr std::uint8_t kStatusThrown = 11;

// What one call needs, built afresh by RunKukulcanAttack and not to be kept beyond it, since it
// holds references. Its methods are const and still change the boss, because const does not reach
// through reference members.
struct Attack {
    FlyingBossFrame& frame;
    const KukulcanTerms& terms;
    Creature& boss;
    const BossAttack* entry;  // null only in the stunned state

    // RunKukulcanAttack has already moved the clock on when this is asked, so a step does its last
    // flight and tests in the same call that ends it.
    bool Ends() const { return boss.attackElapsed >= boss.attackDuration; }
    void Next(float seconds) const { NextBossAttackStep(frame, seconds); }
    void End() const { EndBossAttack(frame.step); }
    void Fly(const Vector3& goal, float share, float responsiveness) const
    {
        NestFlyToward(frame, goal, share * frame.flightSpeed, responsiveness);
    }
    void Hold(float turnRate) const
    {
        // Aiming at its own position makes it brake and hover while it turns.
        Fly(boss.position, 0.3f, 3.0f);
        TurnTowardPoint(frame, frame.target, turnRate);
    }
    Vector3 Facing() const { return {std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())}; }
    Vector3 Mouth() const { return AttackOriginPoint(frame.step.species, boss.position, boss.Yaw(), boss.scale); }
    // Reads the entry without a test, so the stunned state must not use it.
    float Damage() const { return entry->damage * boss.stats.damage; }
    const char* Name() const { return frame.step.species.id.c_str(); }
    // The unit vector from the target to the boss, horizontally.
    Vector3 AwayFromTarget() const
    {
        // The floor avoids a division by zero. Right over the target the vector shrinks toward
        // zero, and goals built on it fall close to the target itself.
        const float d = std::max(0.1f, frame.targetDistance);
        return Vector3{-frame.toTargetX / d, 0.0f, -frame.toTargetZ / d};
    }
};

float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

// Moves the marker and restarts its age. The spiral calls this on every call of its hover and
// plunge, which keeps the age from building up until the marking stops.
void MarkStrike(const Attack& a, const Vector3& point)
{
    SetAttackMarker(a.boss, point);
    a.boss.boss.flying.strikeAge = 0.0f;
}

// Works without an entry. It sets the height itself instead of flying, easing down to 0.4 above
// the ground height in the terms.
void Stunned(const Attack& a)
{
    a.boss.velocity = Vector3{};
    a.boss.position.y = ExpApproach(a.boss.position.y, a.terms.ground + kSinkLift, kSinkRate, a.frame.step.dt);
    if (a.Ends()) a.End();
}

// Takes its place at cruise height 6 blocks from the player, hovers for the windup, spits at
// intervals and sinks away. Damage is not dealt here: a spit only marks its spot.
void Acid(const Attack& a)
{
    const BossAttack& entry = *a.entry;
    creatures::FlyingBossState& flying = a.boss.boss.flying;
    const Vector3& target = a.frame.target;
    switch (a.boss.attackStep) {
    case 0: {
        const Vector3 u = a.AwayFromTarget();
        a.Fly(Vector3{target.x + kAcidKeep * u.x, a.terms.cruise, target.z + kAcidKeep * u.z}, 1.0f, 3.0f);
        TurnTowardPoint(a.frame, target, 3.0f);
        if (a.Ends()) a.Next(entry.windup);
        return;
    }
    case 1:
        a.Hold(3.0f);
        if (!a.Ends()) return;
        flying.shotCounter = 0;
        a.Next(std::max(0.5f, entry.seconds));
        return;
    case 2: {
        a.Hold(2.0f);
        // At least 1, so a count of 0 still spits once and the division below has a divisor; at
        // most 8.
        const std::uint32_t n = std::clamp<std::uint32_t>(entry.count, 1u, kMostSpits);
        const std::uint32_t c = flying.shotCounter;
        // Four spits in a step of 2 s fall due at 0, 0.5, 1.0 and 1.5 s. One call makes one spit
        // at most, so after a long time step the overdue ones follow on the next calls.
        if (c < n && a.boss.attackElapsed >= a.boss.attackDuration / static_cast<float>(n) * static_cast<float>(c)) {
            // The first spit lands where the player stands; the later spots come from the boss's
            // id and the spit's index.
            const Vector3 spot =
                c == 0 ? target
                       : creatures::ScatterPointThirds(target, static_cast<std::uint32_t>(a.boss.id),
                                                       static_cast<std::int32_t>(c));
            MarkStrike(a, Vector3{spot.x,
                                  creatures::FindStandingHeight(a.frame.step.world, spot.x, spot.z, target.y + kSpitFrom),
                                  spot.z});
            flying.shotCounter = static_cast<std::uint8_t>(c + 1);
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s escupe ácido (%u/%u)", a.Name(), c + 1, n);
        }
        if (a.Ends()) a.Next(0.8f);
        return;
    }
    default:
        // The goal stays 2 blocks under the boss wherever it is, so it keeps sinking until the
        // time is up.
        a.Fly(a.boss.position - Vector3{0.0f, 2.0f, 0.0f}, 0.5f, 2.0f);
        if (a.Ends()) a.End();
        return;
    }
}

// The first player the diving mouth reaches is thrown; one per dive.
void DiveContact(const Attack& a, const Vector3& mouth)
{
    for (const BossPlayer& player : BossPlayers(a.frame.step.creatures)) {
        // Tested inside the loop, so that a hit ends the search before the next player and a
        // plunge that has already hit does nothing.
        if (a.boss.boss.attackFlag != 0) return;
        const Vector3& p = player.point;
        // With the mouth at 70, feet between 66.5 and 71 are within reach in height.
        if (Horizontal(mouth, p) > a.entry->radius || p.y < mouth.y - kDiveBelow || p.y > mouth.y + kDiveAbove) {
            continue;
        }
        a.boss.boss.attackFlag = 1;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s cae en picado: te lanza", a.Name());
        BossHitPlayer(a.frame.step, p, mouth, a.Damage(), kStatusThrown, 0.0f);
    }
}

// Circles home while rising, hovers by the mark and plunges mouth first. The attack flag then
// decides the ending: after a hit it climbs away, after a miss it crashes and is stunned.
void Spiral(const Attack& a)
{
    const BossAttack& entry = *a.entry;
    creatures::FlyingBossState& flying = a.boss.boss.flying;
    const Vector3& home = a.boss.homePoint;
    const Vector3& o = a.terms.mouthOffset;
    switch (a.boss.attackStep) {
    case 0: {
        const float f = std::clamp(a.boss.attackElapsed / a.boss.attackDuration, 0.0f, 1.0f);
        // Its present bearing from home plus 0.6 radians, so the goal stays ahead and draws it
        // round the circle.
        const float angle = std::atan2(a.boss.position.x - home.x, a.boss.position.z - home.z) + kSpiralLead;
        const float g = a.terms.ground;
        // The goal rises from 40% of the way up to cruise height to the whole of it: with ground
        // 64 and cruise 84, from 72 to 84.
        a.Fly(Vector3{home.x + kSpiralRadius * std::sin(angle), g + (a.terms.cruise - g) * (0.6f * f + 0.4f),
                      home.z + kSpiralRadius * std::cos(angle)},
              1.1f, 3.0f);
        TurnWithFlight(a.frame, 4.0f);
        if (!a.Ends()) return;
        const Vector3& t = a.frame.target;
        // The mark is taken once, before the hover, and later steps read only the anchor, so the
        // player has the hover and the plunge to get away from it.
        flying.anchorPoint = Vector3{t.x, creatures::FindStandingHeight(a.frame.step.world, t.x, t.z, t.y + 0.5f), t.z};
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s marca su picado en (%.0f, %.0f, %.0f)", a.Name(),
                      static_cast<double>(flying.anchorPoint.x), static_cast<double>(flying.anchorPoint.y),
                      static_cast<double>(flying.anchorPoint.z));
        }
        // A windup of 2 gives a hover of 0.8 s; short windups still give 0.3 s.
        a.Next(std::max(0.3f, 0.4f * entry.windup));
        return;
    }
    case 1: {
        const Vector3& anchor = flying.anchorPoint;
        TurnTowardPoint(a.frame, anchor, 4.0f);
        // Backing off by half the mouth offset puts the mark midway between body and mouth.
        a.Fly(Vector3{anchor.x - 0.5f * o.x, a.terms.cruise, anchor.z - 0.5f * o.z}, 1.0f, 3.0f);
        MarkStrike(a, anchor);
        if (!a.Ends()) return;
        // Cleared before the plunge, because both DiveContact and the choice of ending read it.
        a.boss.boss.attackFlag = 0;
        a.Next(1.5f);
        return;
    }
    case 2: {
        const Vector3 anchor = flying.anchorPoint;
        TurnTowardPoint(a.frame, anchor, 6.0f);
        // Subtracting the whole offset brings the mouth, not the body's own position, to 0.8 above
        // the mark.
        const Vector3 goal = anchor + Vector3{0.0f, kDiveAim, 0.0f} - o;
        const float dive = std::max(a.frame.flightSpeed, a.frame.step.species.speed * entry.speed * a.frame.pace);
        NestFlyToward(a.frame, goal, dive, 12.0f);
        MarkStrike(a, anchor);
        DiveContact(a, a.Mouth());
        const bool down = Horizontal(goal, a.boss.position) <= kDiveDone && a.boss.position.y <= a.terms.ground + kDiveLow;
        // A hit does not cut the plunge short: it ends on arrival or after 1.5 s, and only then is
        // the flag read.
        if (!down && !a.Ends()) return;
        if (a.boss.boss.attackFlag != 0) {
            a.Next(0.8f);
            return;
        }
        // Nobody under it: it hits the ground and lies stunned; the dive's cool-down starts now.
        a.boss.boss.attackCooldowns[a.boss.attackVariant] = entry.cooldown;
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s se estampa contra el suelo (aturdido %.1f s)", a.Name(),
                      static_cast<double>(entry.stun));
        }
        // The stunned state runs on no entry, so the cool-down above is stored while attackVariant
        // still names the dive's slot.
        StartFlyingBossAttack(a.frame, kNoBossAttackEntry, kStunned, std::max(kShortestStun, entry.stun));
        return;
    }
    default:
        a.Fly(a.boss.position + Vector3{0.0f, 5.0f, 0.0f} - a.Facing() * 2.0f, 0.6f, 3.0f);
        if (a.Ends()) a.End();
        return;
    }
}

// A player 1 to 6 blocks behind it, under it and within the lash's width.
bool PassedOver(const Attack& a)
{
    const Vector3 f = a.Facing();
    for (const BossPlayer& player : BossPlayers(a.frame.step.creatures)) {
        const float vx = player.point.x - a.boss.position.x;
        const float vz = player.point.z - a.boss.position.z;
        // The facing has length 1, so the dot product is the distance ahead, negative behind, and
        // the cross product the distance sideways. Facing (0, 0, 1), a player 3 behind and 1 aside
        // gives -3 and 1.
        const float along = f.x * vx + f.z * vz;
        const float across = std::fabs(f.x * vz - f.z * vx);
        // One block wider than the lash itself, so a player at the edge can set it off and still
        // not be hit.
        if (along > -6.0f && along < -1.0f && across < a.entry->radius + 1.0f &&
            player.point.y < a.boss.position.y + 1.0f) {
            return true;
        }
    }
    return false;
}

// Runs on each call of the 0.35 s lash and can hit several players, each of them once.
void TailLash(const Attack& a)
{
    const Vector3 f = a.Facing();
    for (const BossPlayer& player : BossPlayers(a.frame.step.creatures)) {
        const Vector3& p = player.point;
        const float vx = p.x - a.boss.position.x;
        const float vz = p.z - a.boss.position.z;
        const float along = f.x * vx + f.z * vz;
        // Covers the strip from the boss back along its body: 11 blocks at scale 1, 16.5 at scale
        // 1.5.
        if (along > 0.0f || along < -kBodyLength * a.boss.scale) continue;
        if (std::fabs(f.x * vz - f.z * vx) > a.entry->radius) continue;
        if (p.y < a.boss.position.y - kLashBelow || p.y > a.boss.position.y + 1.0f) continue;
        const std::uint32_t bit = BossPlayerBit(player.index);
        // Each player has a bit in the mask, which keeps the following calls of the same lash from
        // hitting him again.
        if ((a.boss.boss.hitMask & bit) != 0) continue;
        a.boss.boss.hitMask |= bit;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s azota con la cola al pasar", a.Name());
        // The blow starts 1.5 blocks behind the player along the boss's heading, so from there the
        // player lies in the direction of the pass.
        BossHitPlayer(a.frame.step, p, p - f * 1.5f + Vector3{0.0f, 1.5f, 0.0f}, a.Damage(), kStatusNone, 0.0f);
    }
}

// Lines up in front of the player, flies straight over him and lashes once somebody is behind it.
// With nobody passed over in 2.5 s it ends without a lash.
void Flyby(const Attack& a)
{
    creatures::FlyingBossState& flying = a.boss.boss.flying;
    switch (a.boss.attackStep) {
    case 0: {
        // Its own facing stands in when the target is within 0.5 blocks, where dividing by the
        // distance would give no steady direction.
        Vector3 u = a.Facing();
        if (a.frame.targetDistance > 0.5f) {
            u = Vector3{a.frame.toTargetX / a.frame.targetDistance, 0.0f, a.frame.toTargetZ / a.frame.targetDistance};
        }
        const Vector3 goal = a.frame.target - u * kFlybyBack + Vector3{0.0f, kFlybyRise, 0.0f};
        a.Fly(goal, 1.2f, 3.0f);
        TurnTowardPoint(a.frame, a.frame.target, 3.0f);
        if ((goal - a.boss.position).Length() >= kFlybyArrived && !a.Ends()) return;
        // Both the present and the wanted yaw take the run's direction, so no unfinished turn is
        // left to bend the start.
        a.boss.view.yaw = std::atan2(u.x, u.z);
        a.boss.targetYaw = a.boss.view.yaw;
        // Fixed 12 blocks beyond the player at the boss's present height. Starting 8 blocks before
        // him, that makes a straight run of about 20.
        flying.anchorPoint = Vector3{a.frame.target.x + kFlybyAhead * u.x, a.boss.position.y,
                                     a.frame.target.z + kFlybyAhead * u.z};
        a.Next(2.5f);
        return;
    }
    case 1:
        a.Fly(flying.anchorPoint, 1.5f, 4.0f);
        TurnWithFlight(a.frame, 4.0f);
        if (PassedOver(a)) {
            a.Next(a.entry->windup);
        } else if (a.Ends()) {
            a.End();
        }
        return;
    case 2:
    case 3:
        a.Fly(flying.anchorPoint, 0.7f, 4.0f);
        TurnWithFlight(a.frame, 3.0f);
        if (a.boss.attackStep == 3) TailLash(a);
        if (!a.Ends()) return;
        if (a.boss.attackStep == 2) {
            // Cleared as the lash begins, so hits from an earlier one do not shield anybody.
            a.boss.boss.hitMask = 0;
            a.Next(0.35f);
        } else {
            a.Next(0.9f);
        }
        return;
    default:
        a.Fly(flying.anchorPoint + Vector3{0.0f, 2.0f, 0.0f}, 1.0f, 3.0f);
        TurnWithFlight(a.frame, 3.0f);
        if (a.Ends()) a.End();
        return;
    }
}

void Bite(const Attack& a, const Vector3& mouth)
{
    for (const BossPlayer& player : BossPlayers(a.frame.step.creatures)) {
        if (a.boss.boss.attackFlag != 0) return;
        const Vector3& p = player.point;
        // Feet at 64 can be bitten with the mouth between 63.5 and 68.
        if (Horizontal(mouth, p) > kBiteReach || mouth.y < p.y - kBiteBelowFeet || mouth.y > p.y + kBiteAboveFeet) {
            continue;
        }
        a.boss.boss.attackFlag = 1;
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s muerde a un jugador desde el aire", a.Name());
        BossHitPlayer(a.frame.step, p, mouth, a.Damage(), kStatusNone, 0.0f);
    }
}

// Hovers in front of the player, holds for the windup, lunges with the mouth at the spot where he
// stood, then recovers upward and backward.
void Fang(const Attack& a)
{
    const BossAttack& entry = *a.entry;
    creatures::FlyingBossState& flying = a.boss.boss.flying;
    const Vector3& target = a.frame.target;
    switch (a.boss.attackStep) {
    case 0: {
        const float towardTarget = std::atan2(a.frame.toTargetX, a.frame.toTargetZ);
        // The offset is taken for the yaw it will have when facing the target, not its present
        // one, so the goal does not shift while it turns.
        const Vector3 o = AttackOriginPoint(a.frame.step.species, a.boss.position, towardTarget, a.boss.scale) -
                          a.boss.position;
        // A mouth 3 blocks ahead of the body gives a distance of 3 + 4 = 7, leaving the mouth 4
        // blocks short of the player.
        const Vector3 goal =
            target + a.AwayFromTarget() * (std::hypot(o.x, o.z) + kFangBack) + Vector3{0.0f, kFangAbove, 0.0f};
        a.Fly(goal, 1.2f, 3.0f);
        TurnTowardPoint(a.frame, target, 4.0f);
        if ((goal - a.boss.position).Length() < 2.0f || a.Ends()) a.Next(entry.windup);
        return;
    }
    case 1:
        a.Hold(4.0f);
        if (!a.Ends()) return;
        // The lunge goes for this frozen spot, so moving after the windup can make it miss.
        flying.anchorPoint = target;
        a.boss.boss.attackFlag = 0;
        a.Next(1.0f);
        return;
    case 2: {
        const Vector3 anchor = flying.anchorPoint;
        TurnTowardPoint(a.frame, anchor, 6.0f);
        const Vector3 goal = anchor + Vector3{0.0f, 1.0f, 0.0f} - a.terms.mouthOffset;
        // A flight speed of 8 gives a lunge at 19.2 blocks/s; one of 5 would give 12 and is raised
        // to 16.
        NestFlyToward(a.frame, goal, std::max(16.0f, 2.4f * a.frame.flightSpeed), 10.0f);
        const Vector3 mouth = a.Mouth();
        Bite(a, mouth);
        // The lunge ends when the mouth is within 1.5 blocks of the spot sideways or after 1 s; a
        // bite alone does not end it.
        if (Horizontal(mouth, anchor) >= 1.5f && !a.Ends()) return;
        if (a.boss.boss.attackFlag == 0 && IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el mordisco no llega (fauces a %.1f bloques de lado y %.1f por encima de tus pies)",
                      a.Name(), static_cast<double>(Horizontal(target, mouth)), static_cast<double>(mouth.y - target.y));
        }
        a.Next(std::max(0.3f, entry.recover));
        return;
    }
    default:
        a.Fly(a.boss.position + Vector3{0.0f, 4.0f, 0.0f} - a.Facing() * 2.0f, 0.35f, 2.0f);
        if (a.Ends()) a.End();
        return;
    }
}

}  // namespace

// Moves the attack clock on itself, so a caller must not also advance it for the same step.
void RunKukulcanAttack(FlyingBossFrame& frame, const KukulcanTerms& terms)
{
    Creature& boss = frame.step.boss;
    boss.attackElapsed += frame.step.dt;
    const BossAttack* entry = WingedEntryOf(frame, boss.attackVariant);
    // Only the stunned state may go on without an entry; any other move ends here, before its
    // routine reads the null pointer.
    if (entry == nullptr && boss.attackId != kStunned) {
        EndBossAttack(frame.step);
        return;
    }
    const Attack a{frame, terms, boss, entry};
    switch (boss.attackId) {
    case kStunned: Stunned(a); return;
    case kAcid: Acid(a); return;
    case kSpiral: Spiral(a); return;
    case kFlyby: Flyby(a); return;
    case kFang: Fang(a); return;
    default: EndBossAttack(frame.step); return;
    }
}

}  // namespace game
