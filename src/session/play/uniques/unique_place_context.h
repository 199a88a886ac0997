// The session's facts about one point for the unique monsters' rules: read from the world, its
// clock and the weather's precipitation the caller gives (0..1).
#pragma once

#include "core/vector_math.h"
#include "session/play/gameplay/uniques/unique_places.h"

struct SessionWorld;

inline constexpr float kWetPrecipitation = 0.3f;

// The weather counts as wet above this precipitation.
bool UniquePlaceIsWet(float precipitation);

// The point's two biome ids from the terrain column, the world clock, the weather, the height,
// the region cell and the zone level; `cosmic` as the caller knows it.
game::UniqueSpawnContext BuildUniqueSpawnContext(const SessionWorld& session, const game::UniqueRules& rules,
                                                 float precipitation, const Vector3& point, bool cosmic);
