// What the bosses do to the local player's sight: a gaze that turns him to stone when he looks
// into it, and the sandstorm that veils his screen.
#pragma once

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// Judges each running gaze once on this instance (the boss keeps the mark until its gaze step
// ends): the seconds of stone of the strongest gaze that caught the eye looking into it with
// a clear line, 0 when none did.
float GazePetrifyCheck(creatures::CreatureWorld& creatures, const World& world, const Vector3& eye,
                       const Vector3& viewDirection);

// How thick the bosses' sandstorms are at the point, 0 to 1.
float SandstormIntensityAt(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
