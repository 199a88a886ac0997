/*
 * Decides whether a boss hazard reaches a player and, if so, appends a hit event to the playerHits
 * list; no health is changed here. Most tests take the same path: leave on a joined client,
 * compare horizontal distance and height with the hazard, pick a hit point, queue the event. Some
 * are called once per player, while poison and named projectiles go through all players
 * themselves. Carts and fences remember whom they struck in a mask on their own record. The basalt
 * and scarab tests also report back through reference arguments, which are partly written on
 * joined clients too.
 */
#include "bosses/effects/player_hit_tests.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::CreatureWorld;

constexpr float kBodyLift = 1.2f;
constexpr float kChestLift = 0.9f;
constexpr float kScarabBiteLift = 0.4f;
constexpr float kWhirlwindDragSeconds = 1.5f;
constexpr float kCartKnockDownSeconds = 0.8f;
constexpr float kFenceReach = 0.9f;
constexpr float kColumnReachMargin = 0.4f;
// Compared with a squared distance, so the reach is 0.8 blocks.
constexpr float kScarabReachSq = 0.64f;
// The highest bit of a 32-bit hit mask.
constexpr std::uint32_t kLastSharedBit = 31;

// The hazard probe is looked at on every hit, so it can be switched on in a running server.
bool HazardProbeOn() { return IsProbeVariableSet("VELK_SONDA_JEFE"); }

// Height is left out on purpose: the tests check it separately, with bands that often reach
// further up than down.
float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The point moved `length` toward the target when farther than `threshold` from it; else
// `otherwise`.
Vector3 MovedToward(const Vector3& from, const Vector3& target, float length, float threshold,
                    const Vector3& otherwise)
{
    const Vector3 offset = target - from;
    const float distance = offset.Length();
    // With a threshold above zero this also prevents dividing by a zero distance. A target 2
    // blocks away and a length of 0.5 scale the offset by 0.25. Callers keep the threshold at
    // least as large as the length, so the point does not pass the target.
    if (distance <= threshold) return otherwise;
    return from + offset * (length / distance);
}

Vector3 Raised(const Vector3& point, float lift) { return {point.x, point.y + lift, point.z}; }

// What reactionParam means depends on the reaction: a duration in seconds for the drag and the
// knock-down, the launch value plus 1 for the basalt throw. It travels in sideEffectSeconds in
// each case.
void QueueHit(CreatureWorld& creatures, std::int32_t sourceId, float damage, std::int32_t sourceLevel,
              const Vector3& point, DamageKind kind, std::uint8_t reaction = 0, float reactionParam = 0.0f)
{
    creatures::PlayerHitEvent hit;
    hit.attacker = sourceId;
    hit.damage = damage;
    hit.attackerLevel = sourceLevel;
    hit.point = point;
    hit.kind = kind;
    hit.projectile = 0;
    hit.sideEffect = reaction;
    hit.sideEffectSeconds = reactionParam;
    creatures.playerHits.push_back(hit);
}

// Zero means a host or a solo game, the only instances that queue damage.
bool Queues(const CreatureWorld& creatures) { return creatures.joinedClient == 0; }

// The local player first (unless this instance has none), then the remote players in order.
template <typename Visit>
void ForEachPlayer(const CreatureWorld& creatures, Visit&& visit)
{
    visit(creatures.playerPos);
    for (const Vector3& remote : creatures.remotePlayers) visit(remote);
}

void PoisonOne(CreatureWorld& creatures, const Vector3& centre, float radius, float damage, std::int32_t sourceLevel,
               std::int32_t sourceId, const Vector3& player)
{
    const float rise = player.y - centre.y;
    // The limits themselves count as inside: a player exactly at the radius, or exactly 2.5 above
    // the centre, is poisoned.
    if (HorizontalDistance(player, centre) > radius || rise < -1.5f || rise > 2.5f) return;
    QueueHit(creatures, sourceId, damage, sourceLevel, Raised(player, kBodyLift), DamageKind::kPoison);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: el veneno alcanza a un jugador (%.0f de daño)", damage);
}

void NamedProjectileOne(CreatureWorld& creatures, const creatures::FallingHazard& projectile, DamageKind kind,
                        const char* name, const Vector3& player)
{
    // Tested against the landing point, not against a position in flight.
    const Vector3& target = projectile.landing;
    const float rise = player.y - target.y;
    if (HorizontalDistance(player, target) > projectile.radius || rise < -1.5f || rise > 3.0f) return;
    const Vector3 chest = Raised(player, kChestLift);
    // Places the hit on the side of the chest that faces the impact, half a block out. Within 0.6
    // of the impact the chest itself is used.
    const Vector3 point = MovedToward(chest, Raised(target, 0.5f), 0.5f, 0.6f, chest);
    QueueHit(creatures, projectile.sourceId, projectile.damage, projectile.sourceLevel, point, kind);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: %s alcanza a un jugador (%.0f de daño)", name, projectile.damage);
}

// The strip's present half-width: ramping in, then fading over its last 1.5 s.
float EffectFadeFactor(const creatures::BurningGround& strip)
{
    // Starts at a quarter of the width and grows evenly: with a rampIn of 2 and 1 second gone,
    // 0.25 + 0.75 * 0.5 = 0.625. A rampIn of zero gives full width at once and avoids the
    // division.
    const float ramp =
        strip.rampIn > 0.0f ? std::clamp(0.25f + 0.75f * (strip.total - strip.remaining) / strip.rampIn, 0.25f, 1.0f)
                            : 1.0f;
    // With 0.75 seconds remaining the last factor is 0.5, so a fully grown strip with half-width 2
    // reaches 1 block to each side.
    return ramp * strip.halfWidth * std::clamp(strip.remaining / 1.5f, 0.0f, 1.0f);
}

// A point standing on a basalt column that has risen for a quarter second.
bool PointOnRisenColumn(const CreatureWorld& creatures, const Vector3& point)
{
    for (const creatures::BasaltColumn& column : creatures.bossEffects.basaltColumns) {
        // A column still in its warning, or in the first quarter second after it, gives no shelter
        // yet.
        if (column.elapsed < column.warningTime + 0.25f) continue;
        if (HorizontalDistance(point, column.position) > column.radius + 0.35f) continue;
        if (point.y > column.position.y - 1.5f && point.y < column.position.y + 4.0f) return true;
    }
    return false;
}

// Whether the strip reaches the player, by height, by its present half-width and, for a
// strip that needs sight, by a clear line from its start to a player not on a risen column.
bool StripReaches(const CreatureWorld& creatures, const World& world, const creatures::BurningGround& strip,
                  const Vector3& player)
{
    if (strip.damage <= 0.0f) return false;
    // The band covers both ends of the strip, so a sloping one reaches players along its whole
    // length.
    const float low = std::min(strip.start.y, strip.end.y) - 2.5f;
    const float high = std::max(strip.start.y, strip.end.y) + 2.0f;
    if (player.y < low || player.y > high) return false;
    if (creatures::DistanceToSegmentXZ(player, strip.start, strip.end) > EffectFadeFactor(strip)) return false;
    if (strip.sight == 0) return true;
    // Standing on a risen column protects only from strips that need sight; the others have
    // already returned true.
    if (PointOnRisenColumn(creatures, player)) return false;
    // Both ends of the line are lifted off the ground, and it is traced last, once the simpler
    // tests have left the answer open.
    return creatures::HasLineOfSight(world, Raised(strip.start, 1.2f), Raised(player, 1.0f));
}

}  // namespace

// Index 3 gives 8. Indices 31 and 40 both give the top bit, since shifting a 32-bit value by 32 or
// more is undefined; players who share that bit count as one for hazards that strike once.
std::uint32_t PlayerHitBit(std::uint32_t playerIndex) { return 1u << std::min(playerIndex, kLastSharedBit); }

void HitTestLightning(CreatureWorld& creatures, const creatures::PendingLightning& strike, const Vector3& player)
{
    if (!Queues(creatures)) return;
    const float rise = player.y - strike.position.y;
    if (HorizontalDistance(player, strike.position) > strike.radius || rise < -1.5f || rise > 3.0f) return;
    QueueHit(creatures, strike.sourceId, strike.damage, strike.sourceLevel, Raised(player, kBodyLift),
             DamageKind::kLightning);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: un rayo alcanza a un jugador (%.0f de daño)", strike.damage);
}

// Goes through the players itself, so the caller should call it once per poison tick and not once
// per player.
void HitTestPoison(CreatureWorld& creatures, const Vector3& centre, float radius, float damage,
                   std::int32_t sourceLevel, std::int32_t sourceId)
{
    if (!Queues(creatures)) return;
    ForEachPlayer(creatures, [&](const Vector3& player) {
        PoisonOne(creatures, centre, radius, damage, sourceLevel, sourceId, player);
    });
}

void HitTestBurningGround(CreatureWorld& creatures, const World& world, const Vector3& player)
{
    if (!Queues(creatures)) return;
    const creatures::BurningGround* chosen = nullptr;
    for (const creatures::BurningGround& strip : creatures.bossEffects.burningGround) {
        // Only the strongest strip that reaches the player burns, so overlapping strips do not add
        // up. With damages 4, 6 and 6 all in reach, one hit of 6 is queued, from the first of the
        // two equals. Comparing damage first spares the reach test for strips that could not win.
        if (chosen != nullptr && strip.damage <= chosen->damage) continue;
        if (StripReaches(creatures, world, strip, player)) chosen = &strip;
    }
    if (chosen == nullptr) return;
    // The pointer into burningGround stays valid, because queueing appends to a different list.
    QueueHit(creatures, chosen->sourceId, chosen->damage, chosen->sourceLevel, Raised(player, kBodyLift),
             DamageKind::kFire);
    if (HazardProbeOn()) {
        LogPrintf("SONDA jefe: %s quema a un jugador (%.0f de daño)", chosen->lava != 0 ? "la lava" : "el suelo que arde",
                  chosen->damage);
    }
}

void HitTestIceBlock(CreatureWorld& creatures, const creatures::FallingIceBlock& block, const Vector3& player)
{
    if (!Queues(creatures)) return;
    const float rise = player.y - block.landing.y;
    if (HorizontalDistance(player, block.landing) > block.radius || rise < -1.5f || rise > 3.0f) return;
    QueueHit(creatures, block.sourceId, block.damage, block.sourceLevel, Raised(player, kBodyLift),
             DamageKind::kPhysical);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: un bloque de hielo alcanza a un jugador (%.0f de daño)", block.damage);
}

// The caller chooses the damage kind; the name appears only in the probe's log line.
void HitTestNamedProjectile(CreatureWorld& creatures, const creatures::FallingHazard& projectile, DamageKind kind,
                            const char* name)
{
    if (!Queues(creatures)) return;
    ForEachPlayer(creatures, [&](const Vector3& player) {
        NamedProjectileOne(creatures, projectile, kind, name, player);
    });
}

void HitTestWhirlwind(CreatureWorld& creatures, const creatures::Whirlwind& whirlwind, const Vector3& player)
{
    if (!Queues(creatures)) return;
    const Vector3& axis = whirlwind.centre;
    const float d = HorizontalDistance(player, axis);
    if (d > whirlwind.radius || std::fabs(player.y - axis.y) > 3.5f) return;
    // Moves the hit point 0.4 blocks toward the axis: at distance 2, f is 0.2 and 2 * 0.2 = 0.4.
    // Nearer than 0.5, f stays at 0.8, so the point stops short of the axis and a player right on
    // it causes no division by zero.
    const float f = 0.4f / std::max(d, 0.5f);
    const Vector3 point(player.x - f * (player.x - axis.x), player.y + kChestLift, player.z - f * (player.z - axis.z));
    QueueHit(creatures, whirlwind.sourceId, whirlwind.damage, whirlwind.sourceLevel, point, DamageKind::kPhysical,
             kReactionDragged, kWhirlwindDragSeconds);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: un torbellino arrastra a un jugador");
}

void HitTestMineCart(CreatureWorld& creatures, creatures::MineCart& cart, std::uint32_t playerBit,
                     const Vector3& direction, const Vector3& player)
{
    if (!Queues(creatures) || (cart.hitMask & playerBit) != 0) return;
    if (HorizontalDistance(player, cart.position) > cart.radius || std::fabs(player.y - cart.position.y) > 2.0f) return;
    // Marked only once the cart really reaches the player, so a miss leaves later passes free to
    // hit. Joined clients return earlier and leave the mask unchanged.
    cart.hitMask |= playerBit;
    // Steps back against the cart's travel, so the hit lies on the side it came from.
    const Vector3 point = Raised(player, kChestLift) - direction * 0.5f;
    QueueHit(creatures, cart.sourceId, cart.damage, cart.sourceLevel, point, DamageKind::kPhysical,
             kReactionKnockedDown, kCartKnockDownSeconds);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: la vagoneta arrolla a un jugador");
}

void HitTestLightningFence(CreatureWorld& creatures, creatures::LightningFence& fence, std::uint32_t playerBit,
                           const Vector3& player)
{
    if (!Queues(creatures) || (fence.hitMask & playerBit) != 0) return;
    const Vector3& a = fence.coilA;
    const Vector3& b = fence.coilB;
    const float d = creatures::DistanceToSegmentXZ(player, a, b);
    // The height band is measured from coilA, whatever the height of coilB.
    if (d > kFenceReach || player.y < a.y - 1.5f || player.y > a.y + 4.5f) return;
    fence.hitMask |= playerBit;
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    // Share of the way from coil A to coil B nearest the player: with coils at x 0 and 10 and the
    // player at x 4, 40 / 100 = 0.4. The clamp keeps it between the coils, and the 0.0001 covers
    // coils standing at one spot.
    const float t = std::clamp(((player.z - a.z) * abz + (player.x - a.x) * abx) / std::max(abx * abx + abz * abz, 0.0001f),
                               0.0f, 1.0f);
    const Vector3 nearest(a.x + t * abx, player.y + kChestLift, a.z + t * abz);
    const Vector3 chest = Raised(player, kChestLift);
    // Unlike the other callers, this one falls back to the nearest point and not the chest, so a
    // player within 0.3 of the fence is hit on the fence line itself.
    const Vector3 point = MovedToward(chest, nearest, 0.3f, 0.3f, nearest);
    QueueHit(creatures, fence.sourceId, fence.damage, fence.sourceLevel, point, DamageKind::kPhysical,
             kReactionFenceJolt, 0.0f);
    if (HazardProbeOn()) LogPrintf("SONDA jefe: una valla de rayo de Thor'Kael pilla a un jugador (a %.1f bloques)", d);
}

void HitTestBasaltColumn(CreatureWorld& creatures, const creatures::BasaltColumn& column, float& nearest,
                         bool& launched, const Vector3& player)
{
    const Vector3& base = column.position;
    const float d = HorizontalDistance(player, base);
    // Updated before the joined-client return, so every instance learns the distance of the
    // closest player. The value carries over between calls, so the caller must start it high
    // enough.
    nearest = std::min(nearest, d);
    if (!Queues(creatures)) return;
    if (d > column.radius + kColumnReachMargin || player.y < base.y - 1.5f || player.y > base.y + 2.5f) return;
    const Vector3 chest = Raised(player, kChestLift);
    const Vector3 point = MovedToward(chest, Raised(base, 0.5f), 0.5f, 0.6f, chest);
    QueueHit(creatures, column.sourceId, column.damage, column.sourceLevel, point, DamageKind::kPhysical,
             kReactionThrownUp, column.launch + 1.0f);
    // Set but never cleared here, so after a loop over the players it tells whether at least one
    // was thrown.
    launched = true;
}

void HitTestScarab(CreatureWorld& creatures, const creatures::Scarab& scarab, bool& bitten, const Vector3& player)
{
    // The caller shares one flag across its players; once it is set, further calls do nothing.
    if (bitten) return;
    const float dx = player.x - scarab.position.x;
    const float dz = player.z - scarab.position.z;
    const float rise = player.y - scarab.position.y;
    if (dx * dx + dz * dz > kScarabReachSq || rise < -1.0f || rise > 1.2f) return;
    // Must come before the Queues test: on a joined client the flag still makes BiteWhenDue spend
    // a bite, play the sound and wait the longer pause, although no damage is queued.
    bitten = true;
    if (!Queues(creatures)) return;
    QueueHit(creatures, scarab.sourceId, scarab.damage, scarab.sourceLevel, Raised(player, kScarabBiteLift),
             DamageKind::kPhysical);
}

}  // namespace game
