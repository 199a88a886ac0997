// What the player throws or fires that flies on its own: rockets ride the block-particle
// system's bombs and blast where they strike; flares fall and burn where they come to rest.
// It touches the weapons' flares, the particles, the blocks and drops where flares settle,
// and the combat world through the blasts' hits.
#pragma once

#include <vector>

#include "core/vector_math.h"

struct CombatWorld;
struct Explosion;
struct GroundDrops;
struct ParticleSystem;
struct SessionWeapons;
struct World;
namespace game {
struct ItemRegistry;
}

// A rocket from the point along the direction; its blast takes the last rocket's damage.
void LaunchSessionRocket(ParticleSystem& particles, const Vector3& from, const Vector3& direction, float speed,
                         float craterRadius);
// A flare thrown from the point with the velocity.
void LaunchSessionFlare(SessionWeapons& weapons, const Vector3& from, const Vector3& velocity);

// Moves the thrown flares by one fixed step; a flare that meets a solid block becomes a flare
// block in the open cell it stands in, or a dropped flare when that cell is taken. Without a
// world the flares are gone.
void StepThrownFlares(SessionWeapons& weapons, World* world, GroundDrops& drops, const game::ItemRegistry* items,
                      ParticleSystem& particles, float dt);
// The blasts of the step's rockets: the creatures around each are hit with the player's
// explosive damage and the camera shakes with the distance. The list is emptied.
void RunRocketBlasts(std::vector<Explosion>& blasts, CombatWorld fight, float damage);
