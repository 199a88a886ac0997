// What the player fires that flies on its own: rockets ride the block-particle system's bombs
// and blast where they strike. It touches the particles and the combat world through the
// blasts' hits. (Thrown flares are the world's cave effects.)
#pragma once

#include <vector>

#include "core/vector_math.h"

struct CombatWorld;
struct Explosion;
struct ParticleSystem;

// A rocket from the point along the direction; its blast takes the last rocket's damage.
void LaunchSessionRocket(ParticleSystem& particles, const Vector3& from, const Vector3& direction, float speed,
                         float craterRadius);
// The blasts of the step's rockets: the creatures around each are hit with the player's
// explosive damage and the camera shakes with the distance. The list is emptied.
void RunRocketBlasts(std::vector<Explosion>& blasts, CombatWorld fight, float damage);
