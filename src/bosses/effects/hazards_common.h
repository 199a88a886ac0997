// What the hazard lists share: the 96-block range of their particles and sounds, random
// picks from the creature world's generator and the ground cells under a round area.
#pragma once

#include <cstddef>

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"

struct World;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// Particles and sounds of a hazard show only this near the local player (horizontally).
inline constexpr float kHazardShowRangeSq = 96.0f * 96.0f;
// Where a look gives no spread of its own, a little, so the particles do not stack.
inline const Vector3 kUnstatedBox{0.15f, 0.15f, 0.15f};
inline constexpr float kUnstatedJitter = 0.4f;

inline float HorizontalDistanceSqXZ(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

bool HazardNearLocalPlayer(const creatures::CreatureWorld& creatures, const Vector3& point);

// True with the probability (per call) from the creature world's generator.
bool HazardChance(creatures::CreatureWorld& creatures, float probability);

// The top of a random cell of the (non-empty) list: the cell's corner moved (0.5, rise, 0.5).
Vector3 RandomCellTop(creatures::CreatureWorld& creatures, const creatures::GroundCells& cells, float rise);

// Appends, while the list holds fewer than the limit, the ground cell of every column whose
// centre lies within the radius of the centre and that has ground from one block below it.
void CollectGroundCells(const World& world, const Vector3& centre, float radius, std::size_t limit,
                        creatures::GroundCells& cells);

}  // namespace game
