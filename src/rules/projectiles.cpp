/*
 * Moves projectiles in time steps and resolves what they strike. Each step casts a ray over the
 * whole distance to be covered, against blocks and bodies, so a fast projectile can't jump over
 * something thin. A body hit ends the projectile, a block hit pins it for a while, and either may
 * leave a ProjectileImpact, which must be read before the next UpdateProjectiles clears the list.
 */
#include "rules/projectiles.h"

#include "world/ray_pick.h"

namespace game {
namespace {

constexpr float kShortestStep = 0.00001f;
constexpr float kStickDepth = 0.15f;       // how far a projectile sinks into the block it hits
constexpr float kBlockImpactBack = 0.3f;   // the impact stands this far before the block
constexpr float kLowestHeight = -458.0f;   // below the world's floor a projectile is gone

}  // namespace

void LaunchProjectile(ProjectileList& list, const Vector3& position, const Vector3& direction, float speed,
                      float damage, std::int32_t level, float gravity, std::uint8_t impactKind, float impactValue)
{
    // The list keeps launch order, so the first projectile is always the oldest.
    if (list.projectiles.size() >= kMaxProjectiles) {
        // Frees exactly one place for the new entry: at 256 projectiles it removes 1, and at 300
        // it would remove 45.
        list.projectiles.erase(list.projectiles.begin(),
                               list.projectiles.begin() +
                                   static_cast<std::ptrdiff_t>(list.projectiles.size() - kMaxProjectiles + 1));
    }
    Projectile projectile;
    projectile.position = position;
    projectile.velocity = direction.Normalized() * speed;
    projectile.damage = damage;
    projectile.level = level;
    projectile.gravity = gravity;
    projectile.impactKind = impactKind;
    projectile.impactValue = impactValue;
    list.projectiles.push_back(projectile);
}

void UpdateProjectiles(ProjectileList& list, float dt, const World& world, HitContext& context)
{
    list.impacts.clear();
    for (Projectile& projectile : list.projectiles) {
        // Runs before the stuck test, so pinned projectiles age as well and leave in time.
        projectile.life -= dt;
        if (projectile.stuck != 0) {
            continue;
        }
        projectile.velocity.y -= dt * projectile.gravity;
        const Vector3 step = projectile.velocity * dt;
        const float length = step.Length();
        // Avoids dividing by a length near zero; the negation makes a NaN length take this branch
        // too.
        if (!(length > kShortestStep)) {
            projectile.position = projectile.position + step;
            continue;
        }
        const Vector3 direction = step * (1.0f / length);
        const BlockRayHit block = RayPickBlock(world, projectile.position, direction, length, true);
        std::int32_t entity = -1;
        float entityDistance = 0.0f;
        const bool bodyHit =
            context.world != nullptr &&
            context.world->RayPickEntity(projectile.position, direction, length, entity, entityDistance);
        // The nearer hit wins, and at equal distance the block does.
        if (bodyHit && (!block.hit || entityDistance < block.distance)) {
            HitCreature(context, static_cast<std::uint32_t>(entity), projectile.damage, projectile.level,
                        DamageKind::kPhysical, projectile.position);
            // Marks it for the erase at the end of this call; erasing it here would invalidate the
            // loop over the vector.
            projectile.life = 0.0f;
            if (projectile.impactKind != 0) {
                list.impacts.push_back({projectile.position + direction * entityDistance, direction,
                                        projectile.impactKind, projectile.impactValue});
            }
        } else if (block.hit) {
            projectile.position = block.point + direction * kStickDepth;
            projectile.stuck = 1;
            // Replaces the flight time left, so even a projectile whose life ran out in this very
            // step stays for 8 seconds.
            projectile.life = kStuckProjectileLifeSeconds;
            if (projectile.impactKind != 0) {
                list.impacts.push_back({block.point - direction * kBlockImpactBack, direction, projectile.impactKind,
                                        projectile.impactValue});
            }
        } else {
            projectile.position = projectile.position + step;
        }
    }
    // Spent projectiles leave in place, so the others keep their launch order.
    std::erase_if(list.projectiles, [](const Projectile& projectile) {
        return projectile.life <= 0.0f || projectile.position.y < kLowestHeight;
    });
}

}  // namespace game
