// How the effect zones of the bosses move a player or a dropped thing at a point: the magnets'
// pull (on the body and on the metal it carries) and the push of every wind, vortex, whirlwind,
// swallowing mouth, sandstorm, current, bone wall, blueprint wall and tornado that reaches it.
// Read-only; the session applies the answers to the local player and to the drops.
#pragma once

#include <optional>

#include "core/vector_math.h"

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// The magnets' pull at a point: the part that draws every body, and the part that draws only
// metal (the session scales it by the metal pieces the player carries).
struct MagnetPull {
    Vector3 metalPull;
    Vector3 bodyPull;
};

// The summed pull of the magnet zones that reach the point; none when no zone does.
std::optional<MagnetPull> PullZonesAt(const creatures::CreatureWorld& creatures, const Vector3& point);

// The summed push (blocks per second) of every zone that reaches the point; none when no zone does.
std::optional<Vector3> CurrentPushAt(const creatures::CreatureWorld& creatures, const Vector3& point);

}  // namespace game
