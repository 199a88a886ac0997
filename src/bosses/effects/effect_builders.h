// The two ground hazards whose cells are gathered when they are made: a ring (or cone) of
// frozen ground and a burning strip along a segment; their cell lists come from the lists'
// spare ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// A frozen annulus between the two radii around the centre, cut to the cone round the facing
// when the cone cosine is above -1. A seventh ring drops the oldest.
// The breath and howl looks and the golem's element shift lay it.
void BuildFrostRing(creatures::CreatureWorld& creatures, const World& world, const Vector3& centre, float facing,
                    float outerRadius, float coneCos, float innerRadius, float seconds);

// A burning strip from start to end. At the limit the oldest strip of 100 s or less makes
// room; when every strip is a longer one (a lava floor) the new strip is not added. The
// answer is where the new strip now lies in the list, none when it was not added.
std::optional<std::size_t> BuildBurningStrip(creatures::CreatureWorld& creatures, const World& world,
                                             const Vector3& start, const Vector3& end, float halfWidth,
                                             float seconds, float damage, std::int32_t sourceLevel,
                                             std::int32_t sourceId, bool lava, float rampIn);

}  // namespace game
