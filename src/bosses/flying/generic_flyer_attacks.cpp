/*
 * Flies a winged boss through its running attack, one simulation step per call.
 * RunGenericFlyerAttack picks the routine by attackId, and each routine is a small state machine
 * over attackStep that steers, turns and then moves to the next step or ends the attack. The
 * caller advances the attack clock first and passes the outcome as stepEnds. What must survive
 * between calls lives in the boss: anchorPoint is the dive mark, the start of a climb or the
 * perch, depending on the move. The meaning of attackFlag changes too: a hit already made, a first
 * bolt already dropped or an idle perch.
 */
#include "bosses/flying/generic_flyer_attacks.h"

#include <algorithm>
#include <cmath>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/player_blows.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr std::uint8_t kGrabStatus = 10;
constexpr std::uint8_t kDiveStatus = 11;
constexpr float kPlayerHeight = 1.9f;
constexpr std::uint8_t kMaxBolts = 12;
constexpr float kBoltSpacing = 0.4f;
// Squared, because GrabContact compares it with dx² + dz² and takes no root.
constexpr float kGrabReachSq = 5.76f;  // 2.4 blocks
// Radians ahead of the boss on its circle: at a radius of 20 blocks the goal lies 11 blocks of arc
// ahead.
constexpr float kSoarLead = 0.55f;

float Flight(const FlyingBossFrame& frame, float share) { return share * frame.flightSpeed; }

Vector3 Facing(const Creature& boss) { return FacingDirection(boss.Yaw()); }

// The soar circles until its random length is over; the next choice may then be a special.
void Soar(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    // The goal is recomputed ahead of the boss on each call, so it is not reached and the path
    // bends into a circle.
    FlyToward(frame, SoarPoint(frame, entry, kSoarLead), Flight(frame, 0.9f), 1.4f, 4.0f);
    TurnWithFlight(frame, 2.5f);
    if (!stepEnds) return;
    EndBossAttack(frame.step);
    // Starting a special clears this again, so after a dive or a grab another soar comes first.
    frame.step.boss.boss.flying.specialTurn = 1;
}

// Ground under the boss or the dive mark, whichever is higher: the dive pulls out 1.2 above it.
bool DiveBottomReached(const FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    const float ground = FlyerGroundHeight(frame.step.world, boss.position.x, boss.position.z, boss.position.y + 0.5f);
    // With the mark at 64 and a roof at 70 under the boss, the pull-out comes at 71.2 instead of
    // 65.2, so the dive does not press on into the roof.
    return boss.position.y <= std::max(boss.boss.flying.anchorPoint.y, ground) + 1.2f;
}

// Climbs over the player, hovers for the windup, plunges at a fixed mark, lifts off the bottom and
// climbs away. The flag is cleared once, before the plunge, so a whole dive hits one player at
// most.
void Dive(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    switch (boss.attackStep) {
    case 0: {
        // A boss already 20 blocks above the player keeps that height; one only 5 above climbs to
        // 14.
        const float above = std::clamp(boss.position.y - frame.target.y, 14.0f, 30.0f);
        FlyToward(frame, frame.target + Vector3{0.0f, above, 0.0f}, Flight(frame, 1.3f), 2.0f, 4.0f);
        TurnTowardPoint(frame, frame.target, 4.0f);
        // The time limit also moves it on, so a boss that cannot get over the player still goes
        // into the windup.
        if (frame.targetDistance < 2.5f || stepEnds) NextBossAttackStep(frame, entry.windup);
        return;
    }
    case 1:
        FlyToward(frame, {frame.target.x, boss.position.y, frame.target.z}, Flight(frame, 0.3f), 1.5f, 4.0f);
        TurnTowardPoint(frame, frame.target, 4.0f);
        if (!stepEnds) return;
        // The mark is frozen here and the plunge does not follow the player, who can still step
        // away from it.
        flying.anchorPoint = frame.target;
        boss.boss.attackFlag = 0;
        NextBossAttackStep(frame, 2.5f);
        return;
    case 2: {
        // The entry may speed the dive up but not slow it below normal flight: with flight speed
        // 12, species speed 8 and pace 1, a factor of 2 gives 16 and a factor of 1 gives 12.
        const float speed = std::max(frame.flightSpeed, frame.step.species.speed * entry.speed * frame.pace);
        FlyToward(frame, flying.anchorPoint + Vector3{0.0f, 0.5f, 0.0f}, speed, 6.0f, 0.5f);
        TurnTowardPoint(frame, flying.anchorPoint, 3.0f);
        DiveContact(frame, entry.damage);
        if (DiveBottomReached(frame) || stepEnds) NextBossAttackStep(frame, 0.35f);
        return;
    }
    case 3:
        FlyToward(frame, boss.position + Vector3{0.0f, 1.5f, 0.0f}, Flight(frame, 0.5f), 6.0f, 0.5f);
        // Contact still counts during this first lift, so a player missed on the way down can be
        // hit for another 0.35 s.
        DiveContact(frame, entry.damage);
        if (stepEnds) NextBossAttackStep(frame, 1.4f);
        return;
    default:
        FlyToward(frame, boss.position + Facing(boss) * 8.0f + Vector3{0.0f, 10.0f, 0.0f}, Flight(frame, 1.1f), 3.0f,
                  2.0f);
        TurnWithFlight(frame, 3.0f);
        if (stepEnds) EndBossAttack(frame.step);
        return;
    }
}

// Gets 9 blocks over the player, swoops during the entry's windup, climbs and flies off. The catch
// is tested once, as the swoop ends, so unlike the dive it takes nobody in passing.
void Grab(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    switch (boss.attackStep) {
    case 0: {
        FlyToward(frame, frame.target + Vector3{0.0f, 9.0f, 0.0f}, Flight(frame, 1.3f), 2.0f, 3.0f);
        TurnTowardPoint(frame, frame.target, 4.0f);
        const bool above = frame.targetDistance < 3.0f && std::fabs(boss.position.y - frame.target.y - 9.0f) < 3.0f;
        if (above || stepEnds) NextBossAttackStep(frame, entry.windup);
        return;
    }
    case 1: {
        // Timed to meet the player just as the swoop's time runs out.
        const Vector3 goal = frame.target + Vector3{0.0f, 2.1f, 0.0f};
        // With 6 blocks to go and 0.5 s left the speed is 12 blocks/s. The floor of 0.1 keeps the
        // last call from dividing by zero.
        const float left = std::max(0.1f, boss.attackDuration - boss.attackElapsed);
        FlyToward(frame, goal, std::max(2.0f, (goal - boss.position).Length() / left), 8.0f, 2.0f);
        TurnTowardPoint(frame, frame.target, 4.0f);
        if (!stepEnds) return;
        // Must come before the test, since GrabContact refuses while the flag is set.
        boss.boss.attackFlag = 0;
        const bool caught = GrabContact(frame, entry);
        // The climb builds its goals on this fixed point and not on the moving boss, which keeps
        // the height gained within entry.height.
        flying.anchorPoint = boss.position;
        if (caught) {
            NextBossAttackStep(frame, entry.seconds);
        } else {
            SetBossStep(frame.step, 3, 0.9f);  // nobody to carry: straight to the release
        }
        return;
    }
    case 2: {
        const float f = std::clamp(boss.attackElapsed / std::max(0.1f, boss.attackDuration), 0.0f, 1.0f);
        // The goal runs 0.15 ahead of the clock and stops at the full height: halfway through a
        // 12-block climb it is 7.8 up and 1.5 forward.
        const Vector3 goal =
            flying.anchorPoint + Vector3{0.0f, entry.height * std::min(1.0f, f + 0.15f), 0.0f} + Facing(boss) * (3.0f * f);
        // Climbing 12 blocks in 2 s takes 6 blocks/s on average; the cap is 1.6 times that, 9.6,
        // which leaves room for easing in and for the forward drift.
        FlyToward(frame, goal, entry.height / std::max(0.3f, boss.attackDuration) * 1.6f, 6.0f, 2.0f);
        if (stepEnds) NextBossAttackStep(frame, 1.0f);
        return;
    }
    default:
        FlyToward(frame, boss.position + Facing(boss) * 8.0f + Vector3{0.0f, 6.0f, 0.0f}, frame.flightSpeed, 3.0f,
                  3.0f);
        TurnWithFlight(frame, 3.0f);
        if (stepEnds) EndBossAttack(frame.step);
        return;
    }
}

// Takes its place, braces for the windup, blows for the entry's seconds and settles for 0.6 s. It
// only places, turns and times the boss and touches no player itself.
void Gale(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    if (boss.attackStep == 0) {
        // Upwind of the player, at half the gale's reach from him.
        const float inverse = 1.0f / std::max(0.1f, frame.targetDistance);
        // Straight above the player both parts shrink toward zero, and the goal then lies over
        // him.
        const Vector3 away{-frame.toTargetX * inverse, 0.0f, -frame.toTargetZ * inverse};
        // A gale radius of 16 and a body radius of 2 put the boss 10 blocks from the player and 6
        // up.
        const Vector3 goal =
            frame.target + away * (0.5f * entry.radius + frame.bodyRadius) + Vector3{0.0f, 6.0f, 0.0f};
        FlyToward(frame, goal, Flight(frame, 1.2f), 2.0f, 3.0f);
        TurnTowardPoint(frame, frame.target, 4.0f);
        if ((goal - boss.position).Length() < 2.5f || stepEnds) NextBossAttackStep(frame, entry.windup);
        return;
    }
    // Flying toward its own position makes it brake and hover, while the clearance still holds it
    // 3 blocks off the ground.
    FlyToward(frame, boss.position, Flight(frame, 0.3f), 4.0f, 3.0f);
    TurnTowardPoint(frame, frame.target, boss.attackStep == 1 ? 4.0f : 2.0f);
    if (!stepEnds) return;
    switch (boss.attackStep) {
    case 1: NextBossAttackStep(frame, entry.seconds); return;
    case 2: NextBossAttackStep(frame, 0.6f); return;
    default: EndBossAttack(frame.step); return;
    }
}

// The first bolt falls on the player, every later one 3 to 10 blocks around him.
void DropBolt(FlyingBossFrame& frame)
{
    Creature& boss = frame.step.boss;
    // Here the flag means that the first bolt of the volley has been dropped; Lightning clears it
    // before the volley.
    if (boss.boss.attackFlag == 0) {
        MarkLightningStrike(frame, frame.target.x, frame.target.z, frame.target.y + 2.0f);
        boss.boss.attackFlag = 1;
        return;
    }
    creatures::CreatureWorld& creatures = frame.step.creatures;
    const float a = creatures.RandomUnit() * kTwoPi;
    const float r = creatures.RandomRange(3.0f, 10.0f);
    MarkLightningStrike(frame, frame.target.x + r * std::sin(a), frame.target.z + r * std::cos(a),
                        frame.target.y + 6.0f);
}

void Lightning(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    FlyToward(frame, boss.position, Flight(frame, 0.3f), 3.0f, 4.0f);
    TurnTowardPoint(frame, frame.target, 3.0f);
    switch (boss.attackStep) {
    case 0: {
        if (!stepEnds) return;
        const auto k = static_cast<std::int32_t>(std::floor(3.0f * frame.step.creatures.RandomUnit()));
        // k is 0, 1 or 2, so a count of 4 gives 3, 4 or 5 bolts. The clamp below lifts the -1 that
        // a count of 0 can give, which would wrap in the byte counter.
        const std::int32_t bolts = static_cast<std::int32_t>(entry.count) - 1 + k;
        flying.shotCounter = static_cast<std::uint8_t>(std::clamp<std::int32_t>(bolts, 1, kMaxBolts));
        boss.boss.attackFlag = 0;
        NextBossAttackStep(frame, 8.0f);
        return;
    }
    case 1: {
        bool lastFell = false;
        // The lasting storm checks strikeAge as well before it marks a bolt, so both sources share
        // one spacing clock.
        if (flying.shotCounter > 0 && flying.strikeAge >= kBoltSpacing) {
            DropBolt(frame);
            --flying.shotCounter;
            lastFell = flying.shotCounter == 0;
        }
        if (lastFell || stepEnds) NextBossAttackStep(frame, 0.3f + entry.delay);
        return;
    }
    default:
        if (stepEnds) EndBossAttack(frame.step);
        return;
    }
}

// Climbs for the windup, hovers for 2 s and ends. The bolts come from RunLastingStorm, which the
// script arms as it starts this move. Setting specialTurn lets a special follow without a soar
// between.
void Tempest(FlyingBossFrame& frame, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    if (boss.attackStep == 0) {
        FlyToward(frame, frame.target + Vector3{0.0f, 30.0f, 0.0f}, Flight(frame, 0.8f), 1.5f, 6.0f);
        TurnTowardPoint(frame, frame.target, 2.0f);
        if (stepEnds) NextBossAttackStep(frame, 2.0f);
        return;
    }
    FlyToward(frame, boss.position, Flight(frame, 0.2f), 3.0f, 6.0f);
    TurnTowardPoint(frame, frame.target, 2.0f);
    if (!stepEnds) return;
    EndBossAttack(frame.step);
    boss.boss.flying.specialTurn = 1;
}

// The creature and its body each hold a position, so both are pinned; a leftover velocity could
// carry it off the spot.
void HoldOnPerch(Creature& boss)
{
    boss.position = boss.boss.flying.anchorPoint;
    boss.body.position = boss.position;
    boss.velocity = Vector3{};
}

void Perch(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    Creature& boss = frame.step.boss;
    creatures::FlyingBossState& flying = boss.boss.flying;
    const Vector3& anchor = flying.anchorPoint;
    switch (boss.attackStep) {
    case 0: {
        const float d = (anchor - boss.position).Length();
        // The aim sinks and the speed drops on the way in: 20 blocks out it aims 3 above the
        // perch, 4 blocks out 0.6 above at 6.8 blocks/s at most. Zero clearance lets it touch
        // down.
        FlyToward(frame, anchor + Vector3{0.0f, std::min(4.0f, 0.15f * d), 0.0f},
                  std::min(frame.flightSpeed, 1.2f * d + 2.0f), 2.5f, 0.0f);
        TurnTowardPoint(frame, anchor, 3.0f);
        if (d < 0.8f) {
            HoldOnPerch(boss);
            // An idle perch (the hit flag set) sits long; an attack's perch for its `seconds`.
            NextBossAttackStep(frame, boss.boss.attackFlag != 0 ? 30.0f : entry.seconds);
            return;
        }
        if (!stepEnds) return;
        // The approach ran out of time, so the perch is given up and another special may be chosen
        // at once.
        EndBossAttack(frame.step);
        flying.specialTurn = 1;
        return;
    }
    case 1:
    case 2:
        HoldOnPerch(boss);
        if (frame.engaged) TurnTowardPoint(frame, frame.target, boss.attackStep == 1 ? 1.2f : 5.0f);
        if (!stepEnds) return;
        if (boss.attackStep == 1 && !frame.engaged) {
            boss.attackElapsed = 0.0f;  // nobody near: it stays on its perch
            return;
        }
        // Step 1 leads to 0.9 s of faster turning, and step 2 to the take-off. Only step 1 can be
        // prolonged.
        NextBossAttackStep(frame, 0.9f);
        return;
    default: {
        // The goal rises from 4 to 13 blocks over the perch during the 0.9 s of take-off.
        const float rise = 4.0f + 10.0f * std::min(1.0f, boss.attackElapsed);
        FlyToward(frame, anchor + Facing(boss) * 6.0f + Vector3{0.0f, rise, 0.0f}, Flight(frame, 0.9f), 3.0f, 0.0f);
        TurnWithFlight(frame, 3.0f);
        if (stepEnds) EndBossAttack(frame.step);
        return;
    }
    }
}

}  // namespace

void RunGenericFlyerAttack(FlyingBossFrame& frame, const BossAttack& entry, bool stepEnds)
{
    switch (frame.step.boss.attackId) {
    case flyer_moves::kSoar: Soar(frame, entry, stepEnds); return;
    case flyer_moves::kDive: Dive(frame, entry, stepEnds); return;
    case flyer_moves::kGrab: Grab(frame, entry, stepEnds); return;
    case flyer_moves::kGale: Gale(frame, entry, stepEnds); return;
    case flyer_moves::kLightning: Lightning(frame, entry, stepEnds); return;
    case flyer_moves::kTempest: Tempest(frame, stepEnds); return;
    case flyer_moves::kPerch: Perch(frame, entry, stepEnds); return;
    default: EndBossAttack(frame.step); return;  // no move of this script
    }
}

bool DiveContact(FlyingBossFrame& frame, float damageFactor)
{
    Creature& boss = frame.step.boss;
    if (boss.boss.attackFlag != 0) return false;
    const float reach = 0.8f * frame.bodyRadius + 1.2f;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& feet = player.point;
        if (HorizontalDistance(feet, boss.position) > reach) continue;
        // Together with the next test this is a height window: a boss at 70 with a body height of
        // 3 hits feet between 67.6 and 71.8.
        if (feet.y > boss.position.y + 0.6f * frame.bodyHeight) continue;
        if (feet.y + kPlayerHeight < boss.position.y - 0.5f) continue;
        boss.boss.attackFlag = 1;
        BossHitPlayer(frame.step, feet, boss.position + Vector3{0.0f, 0.3f * frame.bodyHeight, 0.0f},
                      damageFactor * boss.stats.damage, kDiveStatus, 0.0f);
        return true;
    }
    return false;
}

bool GrabContact(FlyingBossFrame& frame, const BossAttack& entry)
{
    Creature& boss = frame.step.boss;
    if (boss.boss.attackFlag != 0) return false;
    for (const BossPlayer& player : BossPlayers(frame.step.creatures)) {
        const Vector3& feet = player.point;
        const float dx = feet.x - boss.position.x;
        const float dz = feet.z - boss.position.z;
        if (dx * dx + dz * dz > kGrabReachSq) continue;
        // The gap from the player's head up to the boss. Feet at 64 put the head at 65.9, so the
        // boss must be between 64.7 and 68.4; the swoop aims at 66.1.
        const float above = boss.position.y - (feet.y + kPlayerHeight);
        if (above < -1.2f || above > 2.5f) continue;
        boss.boss.attackFlag = 1;
        // The hold outlasts the climb, which takes the entry's seconds, by 0.3 s.
        BossHitPlayer(frame.step, feet, boss.position, entry.damage * boss.stats.damage, kGrabStatus,
                      entry.seconds + 0.3f);
        return true;
    }
    return false;
}

}  // namespace game
