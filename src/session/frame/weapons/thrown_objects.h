#pragma once

#include "core/vector_math.h"

struct GameSession;

// What the player throws or fires that flies on its own: rockets ride the block-particle
// system's bombs and blast where they strike; flares fall and burn where they come to rest.

// A rocket from the point along the direction; its blast takes the last rocket's damage.
void LaunchSessionRocket(GameSession& session, const Vector3& from, const Vector3& direction, float speed,
                         float craterRadius);
// A flare thrown from the point with the velocity.
void LaunchSessionFlare(GameSession& session, const Vector3& from, const Vector3& velocity);

// Moves the thrown flares by one fixed step; a flare that meets a solid block becomes a flare
// block in the open cell it stands in, or a dropped flare when that cell is taken.
void StepThrownFlares(GameSession& session, float dt);
// The blasts of the step's rockets: the creatures around each are hit with the player's
// explosive damage and the camera shakes with the distance. The list is emptied.
void RunRocketBlasts(GameSession& session);
