/*
 * Advances the horde by one time step. Tick first renews the floor map, path field and unit hash
 * when due, then gives each living unit its nearest target and a step time and hands it to
 * UpdateUnit, and finally resolves overlaps over the moved crowd. UpdateUnit decides between
 * attacking and steering, blends that into the velocity, and then moves the body, so later stages
 * rely on the reach, sight and wind-up results of earlier ones. Blows and shots are not applied
 * here but appended to the caller's lists.
 */
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/horde_terrain.h"
#include "creatures/hordes/horde_unit_body.h"
#include "creatures/hordes/scoped_timer.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "world/block_ids.h"
#include "world/world.h"

// One step of every living horde unit: its target, far stepping, status timers, the boss
// stun guard, sight, reach, wind-up and the blow or shot, steering along the path field
// around the crowd, facing, the blocked horizontal move, ground and falling, and light.

namespace creatures {

namespace {

constexpr std::int32_t kFieldMiddleColumns = 8;
constexpr std::int32_t kFieldMiddleHeight = 4;
constexpr float kBossFreezeLimit = 1.5f;
constexpr float kBossFreezeImmunity = 6.0f;
constexpr float kBodyMargin = 0.55f;
constexpr float kTargetBodyHeight = 2.0f;
constexpr float kReachExtra = 0.8f;
constexpr float kSightSeconds = 0.5f;
constexpr float kEyeShare = 0.8f;
constexpr float kAimRise = 1.1f;
constexpr float kMeleeHeightFloor = 2.6f;
constexpr float kBlowReachExtra = 0.4f;
constexpr float kBlowHeightExtra = 0.2f;
constexpr float kBlowHeightFloor = 2.8f;
constexpr float kShotSwingSeconds = 0.35f;
constexpr float kSwingAfterWindUp = 0.35f;
constexpr float kCoolDownBase = 0.85f;
constexpr float kCoolDownSpread = 0.3f;
// Cosine and sine of a turn of about 50 degrees, used to try a way round a blocked path.
constexpr float kTurnCos = 0.64f;
constexpr float kTurnSin = 0.77f;
constexpr float kSideStepCrowd = 0.7f;
constexpr float kJammedCrowd = 0.15f;
constexpr float kSteerRate = 10.0f;
constexpr float kKnockBackDecay = 6.0f;
constexpr float kTurnRate = 10.0f;
constexpr float kLeastTurnMotion = 0.3f;
constexpr float kGravity = 22.0f;
constexpr float kRiseSpeed = 7.0f;
constexpr float kLostBelowY = -464.0f;

float HorizontalDistanceSq(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Brings an angle into -pi to pi so that a turn takes the short way: from yaw 3.0 to -3.0 the
// difference -6.0 becomes about 0.28.
float WrapAngle(float angle)
{
    while (angle > kPi) angle -= 2.0f * kPi;
    while (angle < -kPi) angle += 2.0f * kPi;
    return angle;
}

// Whether every point of the sight line from the eye to the aim, every half block, is passable.
bool SeesTarget(HordeBlockReader& blocks, const Vector3& eye, const Vector3& aim, float distance)
{
    // Both end points are left out: 5 blocks give 10 shares, of which 1 to 9 are tested. Below one
    // block nothing is tested and the target counts as seen.
    const auto samples = static_cast<std::int32_t>(2.0f * distance);
    for (std::int32_t k = 1; k < samples; ++k) {
        const float share = static_cast<float>(k) / static_cast<float>(samples);
        const Vector3 at = eye + (aim - eye) * share;
        if (!IsPassableBlock(blocks.At(BlockOf(at.x), BlockOf(at.y), BlockOf(at.z)))) return false;
    }
    return true;
}

// A falling unit; `landing` stops it on the floor g.
void Fall(HordeUnit& unit, float dt, bool landing, float floor)
{
    // Negative speed is downward, and speed changes before height: from rest, a step of 0.05 s
    // gives -1.1 and a drop of 0.055 blocks.
    unit.fallSpeed -= kGravity * dt;
    unit.position.y += unit.fallSpeed * dt;
    // A unit still moving upward is not caught by the floor.
    if (landing && unit.position.y <= floor && unit.fallSpeed <= 0.0f) {
        unit.position.y = floor;
        unit.fallSpeed = 0.0f;
    }
}

}  // namespace

void HordeSystem::Tick(float dt, World& world, const std::vector<game::CreatureSpecies>& speciesTable,
                       const game::CombatRules* rulesOfCombat, const Vector3& playerPos,
                       std::vector<PlayerHitEvent>& playerHits, std::vector<HordeShot>& shots)
{
    ScopedTimerMs timer{tickMs};
    // Kept in members because UpdateUnit reads both without getting them as parameters; either may
    // be null there and is checked.
    combatRules = rulesOfCombat;
    species = &speciesTable;
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones; the refresh timers then stay as they are.
    if (livingCount == 0 || !(dt > 0.0f)) return;
    floorTimer -= dt;
    fieldTimer -= dt;
    // Origin plus radius is the middle column. With origin -48 and radius 48 the middle is 0, so a
    // player in column 8 keeps the maps and one in column 9 forces a refresh.
    const bool leftMiddle =
        std::abs(BlockOf(playerPos.x) - fieldOriginX - rules.fieldRadius) > kFieldMiddleColumns ||
        std::abs(BlockOf(playerPos.z) - fieldOriginZ - rules.fieldRadius) > kFieldMiddleColumns ||
        std::abs(FeetRowOf(playerPos.y) - fieldOriginY) > kFieldMiddleHeight;
    if (floorValid == 0 || floorTimer <= 0.0f || leftMiddle) {
        RefreshFloor(world, playerPos);
        RefreshField(playerPos);
    } else if (fieldTimer <= 0.0f) {
        RefreshField(playerPos);
    }
    BuildUnitHash();

    const float farSq = rules.farDistance * rules.farDistance;
    for (std::uint32_t slot = 0; slot < units.size(); ++slot) {
        HordeUnit& unit = units[slot];
        if (unit.gone != 0) continue;
        Vector3 target = playerPos;
        float bestSq = HorizontalDistanceSq(unit.position, playerPos);
        for (const Vector3& other : targets) {
            const float sq = HorizontalDistanceSq(unit.position, other);
            // The strict comparison keeps the player on a tie.
            if (sq < bestSq) {
                bestSq = sq;
                target = other;
            }
        }
        float stepTime = dt;
        if (rules.farStep > 0.0f && bestSq > farSq) {
            // Distant units save up time instead of losing it: with a farStep of 0.1 and ticks of
            // 0.04 s, the third tick runs one step of 0.12 s.
            unit.farTime += dt;
            if (unit.farTime < rules.farStep) continue;
            stepTime = unit.farTime;
        }
        unit.farTime = 0.0f;
        UpdateUnit(slot, stepTime, world, target, playerHits, shots);
    }
    // Runs after the loop, when the units stepped this tick have their new positions.
    ResolveOverlaps(world, playerPos);
    ResolveOverlaps(world, playerPos);
}

void HordeSystem::UpdateUnit(std::uint32_t slot, float dt, World& world, const Vector3& target,
                             std::vector<PlayerHitEvent>& playerHits, std::vector<HordeShot>& shots)
{
    HordeUnit& unit = units[slot];
    HordeBlockReader blocks{world};
    // Over a column that is not there the unit is held in place: no timers run, and its fall speed
    // is cleared so that it does not resume an old fall later.
    if (!blocks.HasColumn(BlockOf(unit.position.x), BlockOf(unit.position.z))) {
        unit.fallSpeed = 0.0f;
        return;
    }
    if (combatRules != nullptr) game::TickStatusTimers(unit.stats, dt, *combatRules);

    game::CombatStats& stats = unit.stats;
    if (stats.rank == kHordeBossRank) {
        // The guard covers the freeze and the immunity after it. A 4 s freeze is cut to 1.5 and
        // sets the guard to 7.5; once the guard is down to 6, freeze and stun are cleared on each
        // step until it reaches 0.
        if (unit.bossGuard > 0.0f) {
            unit.bossGuard = std::max(unit.bossGuard - dt, 0.0f);
            if (unit.bossGuard <= kBossFreezeImmunity) {
                stats.frozenTimer = 0.0f;
                stats.stunTimer = 0.0f;
            }
        } else if (stats.frozenTimer > 0.0f) {
            stats.frozenTimer = std::min(stats.frozenTimer, kBossFreezeLimit);
            unit.bossGuard = stats.frozenTimer + kBossFreezeImmunity;
        }
    }
    const bool frozen = stats.frozenTimer > 0.0f;
    const float slow = std::clamp(stats.speedFactor, 0.0f, 1.0f);

    const float dx = target.x - unit.position.x;
    const float dz = target.z - unit.position.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const float dy = target.y - unit.position.y;
    const float bodyRadius = unit.width * 0.5f + kBodyMargin;
    // The target push further down keeps a unit bodyRadius away, so the reach must exceed that or
    // a wide unit could not hit. At scale 1 and width 4 the radius is 2.55 and the reach at least
    // 3.35, not 1.7.
    const float meleeReach =
        std::max(unit.scale * rules.reach, std::max(bodyRadius, unit.reachWidth * 0.5f + kBodyMargin) + kReachExtra);
    const bool ranged = unit.range > 0.0f;

    if (ranged) {
        unit.sightTimer -= dt;
        // The block walk is costly, so its result is kept in hasSight for half a second; the range
        // is compared first to skip walks that cannot matter.
        if (unit.sightTimer <= 0.0f) {
            unit.sightTimer = kSightSeconds;
            const Vector3 eye{unit.position.x, unit.position.y + unit.height * kEyeShare, unit.position.z};
            const Vector3 aim{target.x, target.y + kAimRise, target.z};
            const float sightDistance = (aim - eye).Length();
            unit.hasSight = unit.range > sightDistance && SeesTarget(blocks, eye, aim, sightDistance) ? 1 : 0;
        }
    }
    const bool inReach = ranged ? unit.hasSight != 0 && unit.range * rules.rangeFactor > dist
                                : dist < meleeReach && std::fabs(dy) < std::max(unit.height * 0.5f, kMeleeHeightFloor);
    // Both timers also run while the unit is frozen, and slowing does not stretch them, unlike the
    // wind-up.
    unit.coolDown -= dt;
    unit.swingTimer -= dt;

    Vector3 wanted;
    bool windingUp = false;
    if (!frozen) {
        bool steer = false;
        if (unit.windUp > 0.0f) {
            windingUp = true;
            unit.windUp -= slow * dt;
            if (unit.windUp <= 0.0f) {
                unit.windUp = 0.0f;
                windingUp = false;
                if (ranged) {
                    // Losing sight during the wind-up cancels the shot, yet the cool-down is still
                    // paid. The shot uses the target's position at release, not at the start.
                    if (unit.hasSight != 0) {
                        shots.push_back({unit.id, static_cast<std::uint32_t>(unit.speciesIndex), stats.damage,
                                         stats.level, unit.position, std::atan2(dx, dz), unit.scale, target});
                        unit.swingTimer = kShotSwingSeconds;
                    }
                    unit.coolDown = (kCoolDownBase + kCoolDownSpread * Draw()) * rules.rangedInterval;
                } else {
                    // The distance is tested again when the blow lands, with some slack over the
                    // starting reach: a target that backed off slightly is hit, one farther away
                    // makes the blow miss.
                    if (dist < meleeReach + kBlowReachExtra &&
                        std::fabs(dy) < std::max(unit.height * 0.5f + kBlowHeightExtra, kBlowHeightFloor)) {
                        PlayerHitEvent hit;
                        hit.attacker = unit.id;
                        hit.damage = stats.damage;
                        hit.attackerLevel = stats.level;
                        hit.point = {unit.position.x, unit.position.y + unit.height * 0.5f, unit.position.z};
                        playerHits.push_back(hit);
                        if (species != nullptr) PickCreatureAttackVoice(sounds, unit.speciesIndex, unit, *species);
                    }
                    // With an attackInterval of 1.3, a draw of 0 waits 1.105 s and a draw of 1
                    // waits 1.495 s, which spreads out the blows of a crowd.
                    unit.coolDown = (kCoolDownBase + kCoolDownSpread * Draw()) * rules.attackInterval;
                }
                steer = !inReach;
            }
        } else if (inReach) {
            if (unit.coolDown <= 0.0f) {
                // Only the melee wind-up is held to the challenge's lower limit; the ranged one is
                // taken from the rules as it is.
                unit.windUp = ranged ? rules.rangedWindup : std::max(rules.windup, Challenge().timingFloor);
                unit.attackStarted = 1;
                unit.swingTimer = unit.windUp + kSwingAfterWindUp;
                windingUp = unit.windUp > 0.0f;
            }
        } else {
            steer = true;
        }
        // Needed even when the unit does not steer, as the separation push below uses the same
        // list.
        GatherNeighbours(slot, nearBodies);
        if (steer) {
            Vector3 direction;
            if (!FlowDirection(unit, direction)) {
                // Without a flow direction the unit heads straight for the target; standing on it
                // gives no direction, which avoids dividing by zero.
                direction = dist > 0.001f ? Vector3{dx / dist, 0.0f, dz / dist} : Vector3{};
            }
            float crowd = 1.0f;
            if (IsBlockedAhead(slot, direction, nearBodies)) {
                // Odd and even slots try opposite sides first, so a blocked crowd splits both
                // ways. For direction (1, 0, 0) and side 1, turnA is (0.64, 0, 0.77) and turnB
                // (0.64, 0, -0.77).
                const float side = (slot & 1u) != 0 ? 1.0f : -1.0f;
                const Vector3 turnA{kTurnCos * direction.x - kTurnSin * side * direction.z, 0.0f,
                                    kTurnSin * side * direction.x + kTurnCos * direction.z};
                const Vector3 turnB{kTurnCos * direction.x + kTurnSin * side * direction.z, 0.0f,
                                    kTurnCos * direction.z - kTurnSin * side * direction.x};
                if (!IsBlockedAhead(slot, turnA, nearBodies)) {
                    direction = turnA;
                    crowd = kSideStepCrowd;
                } else if (!IsBlockedAhead(slot, turnB, nearBodies)) {
                    direction = turnB;
                    crowd = kSideStepCrowd;
                } else {
                    crowd = kJammedCrowd;
                }
            }
            // The stat block carries no speed multiplier of its own: it counts as 1.
            wanted = direction * (slow * unit.speed * crowd);
        }
        // Added for attacking and waiting units too, so they still make room for each other; only
        // frozen ones get no push.
        wanted = wanted + SeparationPush(slot, target, nearBodies) * rules.pushStrength;
    }

    // A step of 0.05 s closes half the gap to the wanted velocity; the cap at 1 stops long steps
    // from overshooting it.
    const float blend = std::min(kSteerRate * dt, 1.0f);
    unit.velocity.x += (wanted.x - unit.velocity.x) * blend;
    unit.velocity.z += (wanted.z - unit.velocity.z) * blend;
    // Floored at 0, since a step over 1/6 s would otherwise reverse the knock-back.
    const float keep = std::max(1.0f - kKnockBackDecay * dt, 0.0f);
    unit.knockback = unit.knockback * keep;
    if (species != nullptr) {
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(*species, static_cast<std::uint32_t>(unit.speciesIndex));
        // Must come before mx and mz are formed, so that knock-back never moves a boss or unique
        // species.
        if (kind != nullptr && (kind->boss.present || kind->unique.valid)) unit.knockback = {};
    }
    const float mx = unit.knockback.x + unit.velocity.x;
    const float mz = unit.knockback.z + unit.velocity.z;

    if (!frozen) {
        // Slow drift keeps the old yaw, as the direction of a tiny motion would make the unit
        // twitch.
        float wantedYaw = unit.yaw;
        if (inReach || windingUp)
            wantedYaw = std::atan2(dx, dz);
        else if (std::sqrt(mx * mx + mz * mz) > kLeastTurnMotion)
            wantedYaw = std::atan2(mx, mz);
        unit.yaw += WrapAngle(wantedYaw - unit.yaw) * std::min(kTurnRate * dt, 1.0f);
    }

    const std::int32_t feet = FeetRowOf(unit.position.y);
    // Whole blocks of headroom, at least 2: a height of 2.4 needs 3.
    const auto clearance = std::max(2, static_cast<std::int32_t>(std::ceil(unit.height - 0.05f)));
    const float halfWidth = unit.width * 0.5f - 0.05f;
    std::int32_t stepFloor = 0;
    {
        const float x = unit.position.x + mx * dt;
        const float edge = mx > 0.0f ? x + halfWidth : x - halfWidth;
        // Only the leading edge is tested, and only when it enters another column. The axes move
        // one after the other, so a unit stopped in x can still slide along the wall in z.
        if (BlockOf(edge) == BlockOf(unit.position.x) ||
            FindStepFloor(blocks, BlockOf(edge), BlockOf(unit.position.z), feet, stepFloor, clearance)) {
            unit.position.x = x;
        } else {
            unit.velocity.x = 0.0f;
            unit.knockback.x = 0.0f;
        }
    }
    {
        const float z = unit.position.z + mz * dt;
        const float edge = mz > 0.0f ? z + halfWidth : z - halfWidth;
        if (BlockOf(edge) == BlockOf(unit.position.z) ||
            FindStepFloor(blocks, BlockOf(unit.position.x), BlockOf(edge), feet, stepFloor, clearance)) {
            unit.position.z = z;
        } else {
            unit.velocity.z = 0.0f;
            unit.knockback.z = 0.0f;
        }
    }

    {
        const float bx = unit.position.x - target.x;
        const float bz = unit.position.z - target.z;
        const float d = std::sqrt(bx * bx + bz * bz);
        // Moves a unit that is too close out to bodyRadius along the line from the target; the
        // lower limit on d guards the division.
        if (d < bodyRadius && d > 0.0001f && std::fabs(unit.position.y - target.y) < kTargetBodyHeight) {
            unit.position.x = target.x + bx / d * bodyRadius;
            unit.position.z = target.z + bz / d * bodyRadius;
        }
    }

    std::int32_t ground = 0;
    // Looked up again because the moves above may have changed the column.
    if (FindStepFloor(blocks, BlockOf(unit.position.x), BlockOf(unit.position.z), feet, ground, clearance)) {
        const auto floor = static_cast<float>(ground);
        if (unit.fallSpeed > 0.0f || unit.position.y > floor + 0.001f) {
            Fall(unit, dt, true, floor);
        } else {
            // Climbing is gradual: a one-block step takes about 0.14 s at 7 blocks per second, and
            // min stops it at the floor.
            unit.position.y = std::min(unit.position.y + kRiseSpeed * dt, floor);
            unit.fallSpeed = 0.0f;
        }
    } else if (IsOpenAt(blocks, BlockOf(unit.position.x), feet, BlockOf(unit.position.z))) {
        // No floor within step range but open space at the feet: the unit falls with no landing
        // height this step.
        Fall(unit, dt, false, 0.0f);
    }

    // Follows the last position change of this step, so that the hash gets the final place.
    SyncHashBody(slot);
    if (unit.position.y < kLostBelowY) {
        // The mark makes Tick pass over this slot from now on, and the living count is adjusted
        // through LoseLivingUnit.
        unit.gone = 1;
        LoseLivingUnit();
        return;
    }

    SampleUnitLight(unit, world, dt);
}

}  // namespace creatures
