// Creature projectiles: fired at a player in an arc, moved in short sub-steps, stopped by solid
// blocks and by players. They pass through creatures and horde units.
#include <cmath>

#include "audio/sound_requests.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/combat/projectile_kinds.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace creatures {

namespace {

// A full list refuses new shots; those in flight are not replaced.
constexpr std::size_t kMaxProjectiles = 128;
constexpr float kLaunchHeightShare = 0.75f;
constexpr float kLaunchReach = 0.3f;     // beyond half the body's width
constexpr float kTargetRise = 1.1f;      // from the feet to the chest
constexpr float kMinTargetDistance = 0.5f;
constexpr float kJitterShare = 0.03f;    // of the distance, on each axis
constexpr float kLifetimeSeconds = 5.0f;
constexpr float kSpinRate = 9.0f;
constexpr float kPlayerHalfWidth = 0.35f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kHitPointBack = 1.0f;
constexpr float kStillSpeed = 0.01f;
constexpr float kShotSwingSeconds = 0.35f;

constexpr std::uint16_t kLightningZapSound = 31;
constexpr float kZapVolume = 0.95f;
constexpr float kZapPitchShot = 1.2f;
constexpr float kZapPitchImpact = 1.05f;
constexpr float kZapReference = 3.0f;
constexpr float kZapMaximum = 45.0f;
constexpr std::uint8_t kLightningKind = static_cast<std::uint8_t>(game::RangedKind::kLightning);

// Box test with the player's position at the feet. A shot of radius 0.2 hits within 0.55 blocks on
// x and z, and from 0.2 below the feet to 2.0 above them.
bool HitsPlayer(const Vector3& p, const Vector3& player, float radius)
{
    const float rise = p.y - player.y;
    return std::fabs(p.x - player.x) < radius + kPlayerHalfWidth &&
           std::fabs(p.z - player.z) < radius + kPlayerHalfWidth && rise > -radius && rise < radius + kPlayerHeight;
}

}  // namespace

// Returns false, with nothing added, when the list is full or the target is too near. `aim` is a
// feet position, as the chest height is added here; null aims at the local player.
bool CreatureWorld::FireProjectile(const game::CreatureSpecies& shooter, EntityId owner, float damage,
                                   std::int32_t level, const Vector3& from, float yaw, const Vector3* aim)
{
    if (projectiles.size() >= kMaxProjectiles) return false;
    const std::uint8_t kind = static_cast<std::uint8_t>(shooter.rangedKind);
    const ProjectileFlight& flight = FlightOfKind(kind);

    // Starts the shot outside the shooter's body, along its yaw: a body 1 wide and 2 high fires
    // from 0.8 blocks ahead and 1.5 above its feet.
    const float reach = 0.5f * shooter.width + kLaunchReach;
    const Vector3 launch =
        from + Vector3{std::sin(yaw) * reach, kLaunchHeightShare * shooter.height, std::cos(yaw) * reach};
    const Vector3 target = (aim != nullptr ? *aim : playerPos) + Vector3{0.0f, kTargetRise, 0.0f};
    const Vector3 span = target - launch;
    const float distance = span.Length();
    // Measured from the launch point to the chest. It also keeps a near-zero span away from the
    // division and normalizing below.
    if (distance < kMinTargetDistance) return false;

    // The spread grows with distance: at 20 blocks it is up to 0.6 on x and z, and half that on y.
    const float jitter = kJitterShare * distance;
    const float jx = RandomRange(-jitter, jitter);
    const float jy = 0.5f * RandomRange(-jitter, jitter);
    const float jz = RandomRange(-jitter, jitter);
    Vector3 direction = span + Vector3{jx, jy, jz};
    // Aims high enough that the fall over the flight time brings it back onto the target.
    const float flightTime = distance / flight.speed;
    // With speed 20, gravity 10 and 20 blocks to go, the flight takes 1 s and the aim is raised by
    // 5 blocks. The normalizing below then keeps the launch speed at flight.speed, however large
    // the lift.
    direction.y += 0.5f * flight.gravity * flightTime * flightTime;

    CreatureProjectile shot = InitCreatureProjectile();
    shot.position = launch;
    shot.velocity = direction.Normalized() * flight.speed;
    shot.gravity = flight.gravity;
    shot.radius = flight.radius;
    // Damage and level are copied at launch and the owner is kept as an id, so the shot does not
    // depend on the shooter still existing when it lands.
    shot.damage = damage;
    shot.level = level;
    shot.lifetime = kLifetimeSeconds;
    shot.spin = 0.0f;
    shot.owner = owner;
    shot.model = shooter.rangedModel;
    shot.kind = kind;
    projectiles.push_back(shot);
    return true;
}

void CreatureWorld::CreatureShoot(Creature& creature, const game::CreatureSpecies& speciesRecord)
{
    // A refused shot leaves the swing and the sound untouched, so neither is seen or heard without
    // a projectile.
    if (!FireProjectile(speciesRecord, creature.id, creature.stats.damage, creature.stats.level, creature.position,
                        creature.Yaw(), nullptr))
        return;
    creature.swingTime = kShotSwingSeconds;
    if (speciesRecord.rangedKind == game::RangedKind::kLightning) {
        audio::RequestSoundAt(sounds, kLightningZapSound, creature.position, kZapVolume, kZapPitchShot, kZapReference,
                              kZapMaximum, Vector3{});
    }
}

// Walks by index because finished shots are removed during the loop. Hits are queued in playerHits
// here; no health is changed.
void CreatureWorld::UpdateProjectiles(float dt, const World& world)
{
    std::size_t i = 0;
    while (i < projectiles.size()) {
        CreatureProjectile& shot = projectiles[i];
        shot.lifetime -= dt;
        shot.spin += kSpinRate * dt;
        shot.velocity.y -= shot.gravity * dt;
        const Vector3 move = shot.velocity * dt;
        // Testing only the end of the move could skip a wall: at 30 blocks a second and dt 0.05 a
        // shot covers 1.5 blocks. Each equal piece is therefore tested by itself, with the
        // velocity fixed for the whole step.
        const std::int32_t steps = ProjectileSubSteps(move.Length());
        const float pieces = static_cast<float>(steps);
        const Vector3 step{move.x / pieces, move.y / pieces, move.z / pieces};
        const ProjectileFlight& flight = FlightOfKind(shot.kind);

        // Run out of time: gone without a burst.
        bool gone = shot.lifetime <= 0.0f;
        // A shot whose time is up skips this loop, so it can no longer hit anything in its last
        // step.
        for (std::int32_t s = 0; s < steps && !gone; ++s) {
            const Vector3 p = shot.position + step;
            // The local player first, then the others in order.
            bool hit = HitsPlayer(p, playerPos, shot.radius);
            // Stops at the first player hit, so one shot harms one player at most.
            for (std::size_t r = 0; !hit && r < remotePlayers.size(); ++r) {
                hit = HitsPlayer(p, remotePlayers[r], shot.radius);
            }
            if (hit) {
                PlayerHitEvent event;
                event.attacker = shot.owner;
                event.damage = shot.damage;
                event.attackerLevel = shot.level;
                // The reported point lies one block back along the flight, on the side the shot
                // came from. A nearly still shot has no usable direction and reports its own
                // position.
                event.point = shot.velocity.Length() < kStillSpeed
                                  ? p
                                  : p - shot.velocity.Normalized() * kHitPointBack;
                event.kind = flight.damageKind;
                event.projectile = 1;
                event.sideEffect = 0;
                event.sideEffectSeconds = 0.0f;
                playerHits.push_back(event);
            } else if (IsPassableBlock(world.GetBlock(FloorToInt(p.x), FloorToInt(p.y), FloorToInt(p.z)))) {
                // Players were tested first, so one standing in this cell is hit even if its block
                // is solid. The position advances only through passable cells.
                shot.position = p;
                continue;
            }
            // The impact: at the player or in front of the block, without moving into it.
            if (particles != nullptr && flight.burstAmount > 0) {
                particles->EmitBurst(p, flight.burstBlock, flight.burstAmount, flight.burstSize);
            }
            if (shot.kind == kLightningKind) {
                audio::RequestSoundAt(sounds, kLightningZapSound, p, kZapVolume, kZapPitchImpact, kZapReference,
                                      kZapMaximum, Vector3{});
            }
            gone = true;
        }
        // Removal overwrites this slot, so `shot` must not be used from here on. The index stays
        // put so that the moved shot gets its own update; the list order is not kept.
        if (gone) {
            // The last one takes the place and is examined next.
            projectiles[i] = projectiles.back();
            projectiles.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace creatures
