// The dragon's running attack, step by step: how it flies or stands, when it strikes and when
// each step gives way to the next.
#include <algorithm>
#include <cmath>

#include "bosses/flying/dragon_flyer_terms.h"
#include "bosses/flying/winged_entry.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;
using namespace dragon_moves;

// Without a soar entry.
constexpr float kSoarRadius = 16.0f;
constexpr float kSoarLow = 10.0f;
constexpr float kSoarHigh = 18.0f;
constexpr float kSoarLead = 0.5f;

constexpr float kArrived = 3.0f;
constexpr float kTouchDown = 0.3f;
// Floor for the time left in a fall, which would otherwise reach zero and then go negative as a
// divisor.
constexpr float kShortestFall = 0.08f;
constexpr float kLateTouchDown = 1.0f;
constexpr float kGroundPauseLow = 18.0f;  // without a take-off entry
constexpr float kGroundPauseHigh = 26.0f;
constexpr float kAirPauseLow = 20.0f;
constexpr float kAirPauseHigh = 30.0f;
constexpr float kCauldronKeep = 5.0f;     // after the cauldron it walks no farther from it
constexpr float kTailMoment = 0.18f;
constexpr float kSnapMoment = 0.12f;
constexpr float kGeyserFrom = 0.05f;

// Bundles one call's arguments for the move functions below. It holds references and a pointer and
// owns nothing, so it must not be kept after the call.
struct Step {
    FlyingBossFrame& frame;
    const DragonTerms& terms;
    Creature& boss;
    const BossAttack* entry;  // null only for the soar and the grounded state

    bool Ends() const { return boss.attackElapsed >= boss.attackDuration; }
    // A descent held off its spot (by a wall beside it) comes down where it is a second late.
    bool Overdue() const { return boss.attackElapsed >= boss.attackDuration + kLateTouchDown; }
    void Next(float seconds) const { NextBossAttackStep(frame, seconds); }
    void End() const { EndBossAttack(frame.step); }
    void Hover(float share) const { DragonFly(frame, boss.position, share, 3.0f, 4.0f); }
    void Turn(float rate) const { TurnTowardPoint(frame, frame.target, rate); }
    float Horizontal(const Vector3& point) const
    {
        return std::hypot(point.x - boss.position.x, point.z - boss.position.z);
    }
    // The unit vector from the target to the boss, horizontally.
    Vector3 AwayFromTarget() const
    {
        // The floor avoids dividing by zero straight over the target. Nearer than 0.1 the result
        // is shorter than one: a distance of 0.05 gives length 0.5.
        const float d = std::max(0.1f, frame.targetDistance);
        return Vector3{-frame.toTargetX / d, 0.0f, -frame.toTargetZ / d};
    }
    float Random(float low, float high) const { return frame.step.creatures.RandomRange(low, high); }
};

// Circles the target by chasing a goal that stays ahead of the dragon. The step number is not a
// stage here but the circling sense that StartSoar drew: 1 turns one way, 0 the other.
void Soar(const Step& s)
{
    const float radius = s.entry != nullptr ? s.entry->radius : kSoarRadius;
    const float low = s.entry != nullptr ? s.entry->min : kSoarLow;
    const float high = s.entry != nullptr ? s.entry->max : kSoarHigh;
    const float sense = s.boss.attackStep == 1 ? -1.0f : 1.0f;
    // wave runs from 0 to 1 and back about every 9 seconds, and the id shifts its phase so that
    // dragons do not all bob together. With heights 10 and 18, a wave of 0.5 asks for 14.
    const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(s.boss.id) + 0.7f * s.boss.attackElapsed);
    // The negated offset points from the target to the dragon. atan2 takes x first, so the goal
    // uses sin for x and cos for z. At radius 16 the lead is an arc of 8 blocks.
    const float a = std::atan2(-s.frame.toTargetX, -s.frame.toTargetZ) + kSoarLead * sense;
    const Vector3 goal = s.frame.target + Vector3{radius * std::sin(a), low + wave * (high - low), radius * std::cos(a)};
    DragonFly(s.frame, goal, 0.9f, 1.4f, 4.0f);
    TurnWithFlight(s.frame, 2.5f);
    if (!s.Ends()) return;
    s.End();
    // Lets ChooseInAir offer a strafe or a breath next; without it the dragon could only soar
    // again or land.
    s.boss.boss.flying.specialTurn = 1;
}

void Grounded(const Step& s)
{
    const creatures::FlyingBossState& flying = s.boss.boss.flying;
    Vector3 point = s.frame.target;
    // Once the cauldron has been used the walk is leashed to landingPoint. A target at (12, 16)
    // from it is 20 away, so the point becomes (3, 4), which is 5 away.
    if (flying.onceFlag != 0) {
        const float dx = point.x - flying.landingPoint.x;
        const float dz = point.z - flying.landingPoint.z;
        const float d = std::hypot(dx, dz);
        if (d > kCauldronKeep) {
            point.x = flying.landingPoint.x + dx * kCauldronKeep / d;
            point.z = flying.landingPoint.z + dz * kCauldronKeep / d;
        }
    }
    // The second test stops the dragon from shuffling on the spot at the end of the leash, where
    // the target may still be out of reach.
    if (s.frame.targetDistance > 0.7f * s.terms.reach && s.Horizontal(point) > 1.0f) {
        DragonWalkToward(s.frame, point, 0.45f * s.frame.flightSpeed);
    } else {
        DragonStand(s.frame);
    }
    s.Turn(1.6f);
    // Choose is also called while this state runs, so a blow may replace it before its time is up.
    if (s.Ends()) s.End();
}

// Steps 0 to 3 in the air, 4 to 7 standing.
void FireBreath(const Step& s)
{
    const BossAttack& entry = *s.entry;
    const bool standing = s.boss.attackStep >= kGroundBreathStep;
    // Both forms share the cases: with the standing steps starting at 4, step 5 is the wind-up,
    // case 1, just as step 1 is in the air.
    const std::uint8_t at = s.boss.attackStep % kGroundBreathStep;
    if (standing) DragonStand(s.frame);
    switch (at) {
    case 0: {
        if (standing) {
            s.Turn(3.0f);
            s.Next(entry.windup);
            return;
        }
        // The hold point lies on the dragon's own side of the target: reach 6 and radius 10 put it
        // 10.5 blocks out and 7 up.
        const Vector3 goal = s.frame.target + s.AwayFromTarget() * (s.terms.reach + 0.45f * entry.radius) +
                             Vector3{0.0f, 7.0f, 0.0f};
        DragonFly(s.frame, goal, 1.2f, 2.0f, 4.0f);
        s.Turn(4.0f);
        // Time running out counts as arriving, so a blocked approach cannot hold the attack up.
        if ((goal - s.boss.position).Length() < kArrived || s.Ends()) s.Next(entry.windup);
        return;
    }
    case 1:
        if (!standing) s.Hover(0.3f);
        s.Turn(3.0f);
        if (!s.Ends()) return;
        s.boss.boss.hitMask = 0;
        s.Next(entry.seconds);
        return;
    case 2:
        if (!standing) s.Hover(0.2f);
        DragonFlameSweep(s.frame, s.terms, entry);
        if (s.Ends()) s.Next(0.7f);
        return;
    default:
        if (!standing) s.Hover(0.3f);
        if (s.Ends()) s.End();
        return;
    }
}

// Climbs and holds, fixes a straight run through the place where the target then stands, flies it
// low with fire, and pulls up. The run does not steer after him, so he can leave the line once
// step 1 ends.
void Strafe(const Step& s)
{
    const BossAttack& entry = *s.entry;
    creatures::FlyingBossState& flying = s.boss.boss.flying;
    const float runSpeed = s.frame.step.species.speed * entry.speed * s.frame.pace;
    switch (s.boss.attackStep) {
    case 0: {
        const Vector3 goal =
            s.frame.target + s.AwayFromTarget() * (0.6f * entry.radius) + Vector3{0.0f, 16.0f, 0.0f};
        DragonFly(s.frame, goal, 1.3f, 2.0f, 4.0f);
        s.Turn(4.0f);
        if ((goal - s.boss.position).Length() < kArrived || s.Ends()) s.Next(entry.windup);
        return;
    }
    case 1: {
        s.Hover(0.3f);
        s.Turn(4.0f);
        if (!s.Ends()) return;
        // The floor keeps the duration below from dividing by a tiny or zero speed.
        const float r = std::max(4.0f, runSpeed);
        Vector3 d = s.terms.facing;
        if (s.frame.targetDistance > 0.1f) {
            d = Vector3{s.frame.toTargetX / s.frame.targetDistance, 0.0f, s.frame.toTargetZ / s.frame.targetDistance};
        }
        s.boss.boss.flying.anchorPoint = s.frame.target;
        flying.originPoint = s.frame.target + d * (0.5f * entry.radius);
        // Turned at once, so the run starts along its line. s.terms still holds the facing
        // measured before this snap; the next call measures it anew.
        SnapDragonFacing(s.frame, d.x, d.z);
        s.boss.boss.hitMask = 0;
        // Time for the distance and the 16 blocks of height, with a second to spare, at most 6 s.
        // Radius 20, distance 12 and speed 19 give 1 + 38 / 19 = 3 s.
        s.Next(std::min(6.0f, 1.0f + (0.5f * entry.radius + s.frame.targetDistance + 16.0f) / r));
        return;
    }
    case 2:
        FlyToward(s.frame, flying.originPoint + Vector3{0.0f, 3.5f, 0.0f}, std::max(s.frame.flightSpeed, runSpeed),
                  7.0f, 3.0f);
        TurnWithFlight(s.frame, 4.0f);
        DragonFlameLine(s.frame, s.terms, entry);
        // Only the horizontal gap is tested, so passing near the end point at any height finishes
        // the run.
        if (s.Horizontal(flying.originPoint) < kArrived || s.Ends()) s.Next(1.4f);
        return;
    default:
        DragonFly(s.frame, s.boss.position + s.terms.facing * 10.0f + Vector3{0.0f, 10.0f, 0.0f}, 1.0f, 3.0f, 3.0f);
        TurnWithFlight(s.frame, 3.0f);
        if (s.Ends()) s.End();
        return;
    }
}

// Puts the landed dragon on the ground with a fresh pause before it may take off.
void SettleLanded(const Step& s)
{
    DragonTouchDown(s.frame);
    creatures::FlyingBossState& flying = s.boss.boss.flying;
    flying.landed = 1;
    flying.restTimer = 0.0f;
    // In a take-off entry min and max are seconds to stay on the ground, not heights as in a soar
    // entry.
    const BossAttack* takeoff = FindBossAttack(s.frame.step.definition, kTakeoff);
    flying.restPause = takeoff != nullptr ? s.Random(takeoff->min, takeoff->max)
                                          : s.Random(kGroundPauseLow, kGroundPauseHigh);
}

void Land(const Step& s)
{
    const BossAttack& entry = *s.entry;
    creatures::FlyingBossState& flying = s.boss.boss.flying;
    switch (s.boss.attackStep) {
    case 0: {
        // Keeps 12 to 22 blocks over the target: a dragon 30 up comes down to 22, one 5 up climbs
        // to 12.
        const float rise = std::clamp(s.boss.position.y - s.frame.target.y, 12.0f, 22.0f);
        DragonFly(s.frame, s.frame.target + Vector3{0.0f, rise, 0.0f}, 1.3f, 2.0f, 4.0f);
        s.Turn(3.0f);
        if (s.frame.targetDistance >= kArrived && !s.Ends()) return;
        // The landing spot is fixed here, so the target has the wind-up, which is also the planned
        // time of the fall, to get clear.
        flying.anchorPoint = s.frame.target;
        s.Next(entry.windup);
        return;
    }
    case 1: {
        const Vector3& anchor = flying.anchorPoint;
        const Vector3 ground{anchor.x,
                             FlyerGroundHeight(s.frame.step.world, anchor.x, anchor.z, s.boss.position.y + 0.5f),
                             anchor.z};
        // The speed is the remaining distance over the remaining time, worked out anew each call,
        // so a slowed fall tries to catch up: 12 blocks with 0.8 s left ask for 15 a second.
        const float left = std::max(kShortestFall, s.boss.attackDuration - s.boss.attackElapsed);
        FlyToward(s.frame, ground, std::max(6.0f, (ground - s.boss.position).Length() / left), 12.0f, 0.0f);
        s.Turn(2.0f);
        if (s.boss.position.y > ground.y + kTouchDown && !s.Overdue()) return;
        SettleLanded(s);
        DragonLandingShock(s.frame, entry);
        s.Next(0.5f);
        return;
    }
    case 2:
        DragonStand(s.frame);
        if (s.Ends()) s.Next(1.2f);
        return;
    default:
        DragonStand(s.frame);
        s.Turn(2.0f);
        if (s.Ends()) s.End();
        return;
    }
}

void Takeoff(const Step& s)
{
    creatures::FlyingBossState& flying = s.boss.boss.flying;
    if (s.boss.attackStep == 0) {
        DragonStand(s.frame);
        s.Turn(2.0f);
        if (!s.Ends()) return;
        flying.landed = 0;
        flying.restTimer = 0.0f;
        const BossAttack* land = FindBossAttack(s.frame.step.definition, kLand);
        flying.restPause = land != nullptr ? s.Random(land->min, land->max) : s.Random(kAirPauseLow, kAirPauseHigh);
        s.Next(1.4f);
        return;
    }
    DragonFly(s.frame, s.boss.position + s.terms.facing * 4.0f + Vector3{0.0f, 8.0f, 0.0f}, 1.0f, 4.0f, 1.0f);
    if (!s.Ends()) return;
    s.End();
    // With this at 0 ChooseInAir passes over strafe and breath, so a take-off is followed by a
    // soar unless a landing is due.
    flying.specialTurn = 0;
}

// The tail whip, the geysers and the snap: standing, a wind-up, the blow, a recovery.
void GroundBlow(const Step& s)
{
    const BossAttack& entry = *s.entry;
    const std::uint8_t id = s.boss.attackId;
    DragonStand(s.frame);
    switch (s.boss.attackStep) {
    case 0:
        // Only the snap tracks the target while winding up; the tail whip is chosen with him to
        // the rear, and turning would bring him round to the front.
        if (id == kSnap) s.Turn(3.0f);
        if (!s.Ends()) return;
        s.boss.boss.attackFlag = 0;
        s.boss.boss.hitMask = 0;
        s.Next(id == kTailWhip ? 0.55f : id == kGeysers ? 1.2f : 0.35f);
        return;
    case 1:
        if (id == kGeysers) {
            if (s.boss.attackElapsed >= kGeyserFrom) DragonGeyserTest(s.frame, entry);
        } else {
            const float moment = id == kTailWhip ? kTailMoment : kSnapMoment;
            // Checked before Ends below, so a long call that passes the whole step at once still
            // strikes. attackFlag then holds it to one strike per blow.
            if (s.boss.boss.attackFlag == 0 && s.boss.attackElapsed >= moment) {
                s.boss.boss.attackFlag = 1;
                if (id == kTailWhip) {
                    DragonTailSweep(s.frame, s.terms, entry);
                } else {
                    DragonBite(s.frame, s.terms, entry);
                }
            }
        }
        if (s.Ends()) s.Next(id == kTailWhip ? 0.6f : id == kGeysers ? 0.8f : 0.5f);
        return;
    default:
        if (s.Ends()) s.End();
        return;
    }
}

void Cauldron(const Step& s)
{
    creatures::FlyingBossState& flying = s.boss.boss.flying;
    const Vector3& spot = flying.landingPoint;
    switch (s.boss.attackStep) {
    case 0:
        // The cauldron can be chosen on the ground, so the landed state is dropped for the climb.
        flying.landed = 0;
        DragonFly(s.frame, spot + Vector3{0.0f, 20.0f, 0.0f}, 1.1f, 2.5f, 4.0f);
        s.Turn(2.0f);
        if (s.Ends()) s.Next(1.0f);
        return;
    case 1: {
        const float left = std::max(kShortestFall, s.boss.attackDuration - s.boss.attackElapsed);
        FlyToward(s.frame, spot, std::max(8.0f, (spot - s.boss.position).Length() / left), 14.0f, 0.0f);
        if (s.boss.position.y > spot.y + kTouchDown && !s.Overdue()) return;
        SettleLanded(s);
        // The place where it really came down replaces the planned spot, because Grounded measures
        // its leash from here. spot is a reference to this field and changes with it.
        flying.landingPoint = s.boss.position;
        // Its fire first burns a second after the crash.
        flying.nearestMiss = 1.0f;
        DragonCauldronImpact(s.frame);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s cae sobre la caldera en (%.0f, %.0f, %.0f)", s.frame.step.species.id.c_str(),
                      static_cast<double>(s.boss.position.x), static_cast<double>(s.boss.position.y),
                      static_cast<double>(s.boss.position.z));
        }
        s.Next(2.0f);
        return;
    }
    default:
        DragonStand(s.frame);
        s.Turn(1.5f);
        if (s.Ends()) s.End();
        return;
    }
}

}  // namespace

// Returns false only for an attack id with no case below; a missing entry ends the attack but
// still returns true.
bool RunDragonAttack(FlyingBossFrame& frame, const DragonTerms& terms)
{
    Creature& boss = frame.step.boss;
    boss.attackElapsed += frame.step.dt;
    const BossAttack* entry = WingedEntryOf(frame, boss.attackVariant);
    const std::uint8_t id = boss.attackId;
    // The other moves dereference the entry without a test, so a missing one must stop here.
    if (entry == nullptr && id != kSoar && id != kGrounded) {
        EndBossAttack(frame.step);
        return true;
    }
    const Step s{frame, terms, boss, entry};
    switch (id) {
    case kSoar: Soar(s); return true;
    case kGrounded: Grounded(s); return true;
    case kFireBreath: FireBreath(s); return true;
    case kStrafe: Strafe(s); return true;
    case kLand: Land(s); return true;
    case kTakeoff: Takeoff(s); return true;
    case kTailWhip:
    case kGeysers:
    case kSnap: GroundBlow(s); return true;
    case kCauldron: Cauldron(s); return true;
    default: EndBossAttack(frame.step); return false;
    }
}

}  // namespace game
