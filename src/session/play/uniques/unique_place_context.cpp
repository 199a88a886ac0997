/*
 * Gathers what the session knows about one point into the context that the unique rules judge,
 * changing nothing in the session.
 */
#include "session/play/uniques/unique_place_context.h"

#include <cmath>
#include <string>

#include "rules/biome_table.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

// Strictly above the threshold: a precipitation equal to kWetPrecipitation is still dry.
bool UniquePlaceIsWet(float precipitation) { return precipitation > kWetPrecipitation; }

game::UniqueSpawnContext BuildUniqueSpawnContext(const SessionWorld& session, const game::UniqueRules& rules,
                                                 float precipitation, const Vector3& point, bool cosmic)
{
    game::UniqueSpawnContext context;
    const World* world = session.world.get();
    // Without a world the biome ids and the danger keep the context's defaults; the remaining
    // facts need no terrain and are filled in regardless.
    if (world != nullptr) {
        TerrainSample sample;
        // Floor, not a plain cast, picks the column: x = -0.5 lies in column -1, while a cast
        // would give 0.
        world->SampleColumn(static_cast<std::int32_t>(std::floor(point.x)),
                            static_cast<std::int32_t>(std::floor(point.z)), sample);
        context.biome = std::string(game::BiomeIdName(sample.biome));
        context.baseBiome = std::string(game::BiomeIdName(sample.baseBiome));
        context.danger = world->ZoneLevelAtPosition(point, false);
    }
    context.hour = session.clock.Hour();
    context.day = session.clock.Day();
    context.wet = UniquePlaceIsWet(precipitation);
    context.y = point.y;
    context.cell = game::UniqueRegionCell(point.x, point.z, rules);
    context.cosmic = cosmic;
    return context;
}
