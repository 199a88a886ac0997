/*
 * Steps a boss's leap as a state machine kept in the creature record: leapState 0 waits and tests
 * range and sight, 1 crouches, 2 flies. leapTime restarts with the crouch and again with the
 * flight, and leapStart and leapTarget fix the arc between them. The landing applies no damage
 * itself; it queues events in playerHits and groundImpacts. Leaps refused for lack of sight or cut
 * short by blocks are counted and, with the probe on, logged.
 */
#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/physics_probe.h"
#include "world/world.h"

// The leap of a wounded ground boss: a crouch it cannot be hurried out of, a flight along an
// arc, and a landing that hits every player close by.
namespace creatures {
namespace {

constexpr float kCrouchSeconds = 1.2f;
constexpr float kFlightSeconds = 0.9f;
constexpr float kArcBase = 2.0f;
constexpr float kArcFactor = 0.15f;
constexpr float kMinionSeconds = 25.0f;
constexpr BlockId kBareGround = 2;

float DistanceXZ(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vector3 Raised(const Vector3& p, float dy) { return {p.x, p.y + dy, p.z}; }

bool IsStunned(const Creature& creature) { return creature.stats.stunTimer > 0.0f; }

// Tier 0 is healthy, 1 is below 60 % of health, 2 below 25 %: 50 of 100 gives 1, 24 of 100 gives
// 2. A maximum of zero counts as full health, which avoids the division.
std::uint32_t HealthTier(const game::CombatStats& stats)
{
    const float fraction = stats.maxHealth > 0.0f ? stats.health / stats.maxHealth : 1.0f;
    return fraction < 0.25f ? 2u : (fraction < 0.6f ? 1u : 0u);
}

}  // namespace

// For a cut leap, leapTarget must already hold the shortened landing, since the log sets it
// against the planned point. The counters rise even when the probe is off.
void CreatureWorld::LogLeapProbe(const Creature& creature, const game::CreatureSpecies& species, const Vector3& point,
                                 bool noSight)
{
    ++(noSight ? physics.blindLeaps : physics.cutLeaps);
    if (!IsPhysicsProbeOn()) return;
    const Vector3 from = creature.leapState == 2 ? creature.leapStart : creature.position;
    if (noSight) {
        LogPrintf("SONDA física: %s no salta: no ve dónde caería (a %.1f bloques)", species.id.c_str(),
                  DistanceXZ(from, point));
    } else {
        LogPrintf("SONDA física: %s salto cortado: iba a %.1f bloques, cae a %.1f en (%.1f, %.1f, %.1f)",
                  species.id.c_str(), DistanceXZ(from, point), DistanceXZ(from, creature.leapTarget),
                  creature.leapTarget.x, creature.leapTarget.y, creature.leapTarget.z);
    }
}

// Returns true on a step that starts or holds the crouch, flies or lands, and false when the leap
// leaves the creature free.
bool CreatureWorld::UpdateBossLeap(Creature& creature, const game::CreatureSpecies& species, const World& world,
                                   float dt, const Vector3& target)
{
    const bool stunned = IsStunned(creature);
    const std::uint32_t tier = HealthTier(creature.stats);
    // rageTier only rises here, so healing and dropping again does not fire the same tier twice. A
    // tier reached while stunned is taken up after the stun, because rageTier is left unchanged
    // until then.
    if (tier > creature.rageTier && !stunned) {
        creature.rageTier = tier;
        creature.minionTimer = kMinionSeconds;
        creature.leapCooldown = std::min(creature.leapCooldown, 2.0f);
    }
    if (tier == 0) return false;
    if (!stunned && !species.minions.empty()) {
        creature.minionTimer -= dt;
        if (creature.minionTimer <= 0.0f) creature.minionTimer = kMinionSeconds;
    }
    if (!species.leap) return false;

    if (creature.leapState == 0) {
        if (stunned) return false;
        // The cooldown goes on falling below zero while the target is out of range, so the boss
        // can leap as soon as the target comes near enough.
        creature.leapCooldown -= dt;
        const float reach = DistanceXZ(creature.position, target);
        if (creature.leapCooldown > 0.0f || reach > 18.0f || std::fabs(target.y - creature.position.y) > 6.0f) {
            return false;
        }
        if (reach >= 4.0f) {
            // The eye sits at 0.6 of the body height but at most 2 blocks up: a body 5 high looks
            // from 2, one 2 high from 1.2.
            const Vector3 eye = Raised(creature.position, std::min(0.6f * creature.body.height, 2.0f));
            if (!HasLineOfSight(world, eye, Raised(target, 0.9f))) {
                // Waiting a second spaces out the sight traces and the probe lines; otherwise both
                // would repeat on each step behind a wall.
                creature.leapCooldown = 1.0f;
                LogLeapProbe(creature, species, target, true);
                return false;
            }
        }
        creature.leapState = 1;
        creature.leapTime = 0.0f;
        creature.leapStart = creature.position;
        // Too close to be worth a flight: it jumps in place and still hits whoever is near.
        creature.leapTarget = reach < 4.0f ? creature.position : target;
        creature.windUpTimer = kCrouchSeconds;
        return true;
    }

    if (creature.leapState == 1) {
        // A stun drops the crouch but leaves the cooldown spent, so a new crouch can start once
        // the stun ends.
        if (stunned) {
            creature.leapState = 0;
            return false;
        }
        creature.leapTime += dt;
        // A jump in place has its landing under the boss, which gives no usable heading, so it
        // faces the player instead.
        const Vector3 facing = DistanceXZ(creature.position, creature.leapTarget) <= 0.5f ? target : creature.leapTarget;
        const float heading = std::atan2(facing.x - creature.position.x, facing.z - creature.position.z);
        creature.view.yaw = heading;
        creature.targetYaw = heading;
        if (creature.leapTime >= kCrouchSeconds) {
            creature.leapState = 2;
            creature.leapTime = 0.0f;
            // The start is taken again because the boss may have been moved during the crouch. The
            // planned point is copied before LeapArcClear, which may change leapTarget.
            creature.leapStart = creature.position;
            const Vector3 planned = creature.leapTarget;
            LeapArcClear(world, creature.leapStart, creature.leapTarget, kArcBase, kArcFactor, creature.body.width,
                         creature.body.height);
            const Vector3& landing = creature.leapTarget;
            if (landing.x != planned.x || landing.y != planned.y || landing.z != planned.z) {
                LogLeapProbe(creature, species, planned, false);
            }
        }
        return true;
    }

    // Airborne.
    creature.leapTime += dt;
    float f = std::min(creature.leapTime / kFlightSeconds, 1.0f);
    const Vector3 span = creature.leapTarget - creature.leapStart;
    const float d = span.Length();
    if (f < 1.0f) {
        Vector3 next = creature.leapStart + span * f;
        // The sine is 0 at both ends and 1 at half time, so the full arc height is reached at f =
        // 0.5, after 0.45 seconds.
        next.y += (kArcFactor * d + kArcBase) * std::sin(f * kPi);
        // A body already inside blocks may keep moving; without the second test its flight would
        // be cut on the first step.
        if (BoxIsFree(world, next, creature.body.width, creature.body.height) ||
            !BoxIsFree(world, creature.position, creature.body.width, creature.body.height)) {
            creature.position = next;
        } else {
            const Vector3 planned = creature.leapTarget;
            // The last free position becomes the landing. It is stored before the log call that
            // reads it, and f = 1 makes the landing run in this same step.
            creature.leapTarget = creature.position;
            LogLeapProbe(creature, species, planned, false);
            f = 1.0f;
        }
    }
    creature.body.position = creature.position;
    creature.body.velocity = {};
    if (f < 1.0f) return true;

    // Landing.
    const Vector3 landing = creature.position;
    creature.leapState = 0;
    // For draws from 0 to 1 the wait is 7 to 11 seconds, or 4.9 to 7.7 in the last tier.
    creature.leapCooldown = (7.0f + 4.0f * RandomUnit()) * (creature.rageTier < 2 ? 1.0f : 0.7f);
    auto hitPlayer = [&](const Vector3& player) {
        // Hits need less than 6 blocks of flat distance, feet no more than 0.6 above the landing
        // and less than 2.5 below it, and a clear line. A player in mid-jump can therefore escape
        // the blow.
        if (DistanceXZ(landing, player) >= 6.0f || player.y - landing.y > 0.6f ||
            std::fabs(player.y - landing.y) >= 2.5f ||
            !HasLineOfSight(world, Raised(landing, 0.9f), Raised(player, 0.9f))) {
            return;
        }
        Vector3 point = landing;
        const Vector3 towards = player - landing;
        const float length = towards.Length();
        // Puts the hit point half a block short of the player: at 4 blocks the factor is 3.5 / 4 =
        // 0.875. Nearer than 0.6 the landing itself serves, which also avoids dividing by zero.
        if (length > 0.6f) point = landing + towards * ((length - 0.5f) / length);
        PlayerHitEvent hit;
        hit.attacker = creature.id;
        hit.damage = 1.8f * creature.stats.damage;
        hit.attackerLevel = creature.stats.level;
        hit.point = point;
        hit.kind = game::DamageKind::kPhysical;
        playerHits.push_back(hit);
    };
    hitPlayer(playerPosAfter);
    for (const Vector3& remote : remotePlayers) hitPlayer(remote);
    if (species.demolish) groundImpacts.push_back({Raised(landing, 1.0f), 2.6f, creature.id});
    if (particles != nullptr) {
        BlockId under = world.GetBlock(FloorToInt(landing.x), FloorToInt(landing.y) - 1, FloorToInt(landing.z));
        if (under == blocks::kAir) under = kBareGround;
        for (std::int32_t i = 0; i < 16; ++i) {
            // Sixteen steps of 0.3927 radians make one full turn, so the bursts form a ring of
            // radius 2.5.
            const float angle = static_cast<float>(i) * 0.3927f;
            const Vector3 at{landing.x + 2.5f * std::cos(angle), landing.y + 0.3f, landing.z + 2.5f * std::sin(angle)};
            particles->EmitBurst(at, under, 3, 1.0f);
        }
    }
    return true;
}

}  // namespace creatures
