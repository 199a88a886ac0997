// Flying projectiles: they fall, stick in blocks and hit the first body in their way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "rules/hit_resolution.h"

struct World;

namespace game {

inline constexpr std::size_t kMaxProjectiles = 256;
inline constexpr float kProjectileLifeSeconds = 6.0f;
inline constexpr float kStuckProjectileLifeSeconds = 8.0f;

struct Projectile {
    Vector3 position;
    Vector3 velocity;
    float damage = 0.0f;
    std::int32_t level = 1;
    float gravity = 0.0f;
    float life = kProjectileLifeSeconds;
    std::uint8_t stuck = 0;
    std::uint8_t impactKind = 0;  // 0: none
    float impactValue = 0.0f;
};

// Where a projectile with an impact kind struck, for the effects code.
struct ProjectileImpact {
    Vector3 point;
    Vector3 direction;
    std::uint8_t impactKind = 0;
    float impactValue = 0.0f;
};

// The projectiles in launch order (the first is the oldest) and the impacts of the last step.
struct ProjectileList {
    std::vector<Projectile> projectiles;
    std::vector<ProjectileImpact> impacts;
};

// A full list first drops its oldest projectile.
void LaunchProjectile(ProjectileList& list, const Vector3& position, const Vector3& direction, float speed,
                      float damage, std::int32_t level, float gravity, std::uint8_t impactKind, float impactValue);
// One step: flight, block and body rays, hits and removals (launch order kept).
void UpdateProjectiles(ProjectileList& list, float dt, const World& world, HitContext& context);

}  // namespace game
